// The enemy skills' cores and bursts at fixed points of the screen: the collapsing core with its white-out, the
// swelling rings with rays, and the growing picture with turning rays.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/collapsing_core.h"
#include "spells/shapes/script_kit.h"
#include "spells/shapes/turning_rays.h"
#include "system/system.h"

namespace {

/// The core's size S (thousandths) and its decrement D live past the records.
enum : int { kCoreStep = 99998, kCoreSize = 99999 };

} // namespace

void CLateEnemySkill::DrawCollapsingCore(int frame)
{
    if (frame == 0)
        tumble::Smoke(AnimWork, 100 * TargetX(), 100 * TargetY(), 200, 200);
    PlayCollapsingCore(*system, AnimWork, pictures, frame, AnimWork[kCoreSize], AnimWork[kCoreStep]);
}

void CLateEnemySkill::DrawSwellingRings(int frame)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kAngle, kSpin, kStrength, kPhase };
    const Pool rings(AnimWork, 0, 499);
    if (frame <= 49) {
        if (int* p = rings.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kScale] = 1;
            p[kGrowth] = frame / 2 + 5;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 0;
            p[kStrength] = 0;
            p[kPhase] = 0;
        }
    }
    rings.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kAngle] += p[kSpin];
        // It brightens to 80 and then fades for good, while it keeps growing.
        p[kStrength] += p[kPhase] == 0 ? 10 : -10;
        if (p[kPhase] == 0 && p[kStrength] >= 80)
            p[kPhase] = 1;
    });
    enum : int { kHeading = 3, kSpeed, kRayStrength, kFade, kRayScale };
    const Pool rays(AnimWork, 1000, 1999);
    if (frame <= 49) {
        rays.Spawn(5, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = (2500 * frame + 50000) / (dx_get_rand(66) + 33);
            p[kRayStrength] = 128;
            p[kFade] = -dx_get_rand(6) - 6;
            p[kRayScale] = dx_get_rand(15) + 5;
        });
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kRayStrength]);
        Repeated(2,
            [&] { Draw(*system, p[kX] / 100, p[kY] / 100, p[kRayScale] / 100.0, Deg(p[kHeading] + 90), pictures[1]); });
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kRayStrength] += p[kFade];
    });
}

void CLateEnemySkill::DrawGrowingRays(int frame)
{
    AddDraw(*system, TargetX(), TargetY() - 40, 0.8 * frame, 0, pictures[1], 255 - frame);
    const Pool rays(AnimWork, 500, 599);
    if (frame >= 2 && frame <= 24)
        rays.Spawn(3, [](int* p) { turning_ray::Start(p, 400, 280); });
    turning_ray::Play(rays, *system, pictures[0]);
}
