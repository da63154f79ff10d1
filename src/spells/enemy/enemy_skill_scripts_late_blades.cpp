// The enemy skills that cut or pierce: the blades sweeping across the screen, the great blade through the target
// with its smoke and spikes, and the lance.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/blade_sweep.h"
#include "spells/shapes/script_kit.h"
#include "spells/shapes/turning_rays.h"
#include "system/system.h"

namespace {

// clang-format off
//                                     speed       scale   slow strength  fade
constexpr spark::Style kLanceSmoke{      500, 2500, 5, 50,  110, 300, 200, 15 };
constexpr spark::Style kBladeSmoke{     2600, 3000, 5, 50,  120, 300, 200, 12 };
// clang-format on

/// Eighty puffs scattered at once from around the target, yBelow - random(60) pixels from its height.
void ImpactSmoke(const Pool& smoke, int tx, int ty, int yBelow, const spark::Style& style)
{
    smoke.Spawn(80, [&](int* p) {
        const int x = (tx + 30 - dx_get_rand(60)) * 100;
        spark::Start(p, x, (ty + yBelow - dx_get_rand(60)) * 100, style);
    });
}

/// The lance flies along a line 24 degrees below the horizontal.
constexpr double kLanceLine = 0.41887896;

/// The lance's position in hundredths lives past the records.
enum : int { kLanceY = 99998, kLanceX = 99999 };

} // namespace

void CLateEnemySkill::DrawSweepingBlades(int frame)
{
    using namespace blade_sweep;
    if (frame < 32 && frame % 3 == 0) {
        if (int* p = Heads(AnimWork).Spawn())
            StartSweeping(p, 48000, 32000, frame);
    }
    Play(AnimWork, *system, pictures, 2);
    for (int start = 0; start <= 40; start += 8) {
        if (frame >= start && frame <= start + 9)
            WhiteFlash(80 - 8 * (frame - start));
    }
    system->ShakeAmplitude = frame <= 49 ? 18 : 0;
}

void CLateEnemySkill::DrawGreatBlade(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    const Pool smoke(AnimWork, 1200, 1499, kClearOnSpawn);
    if (frame == 10)
        ImpactSmoke(smoke, tx, ty, 0, kBladeSmoke);
    // Unlike the lance's, this smoke darkens: it is drawn under the alpha blend.
    smoke.ForEachLive([&](int* p) {
        using namespace spark;
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[4], p[kStrength]);
        Step(p, kBladeSmoke);
    });
    if (frame == 10)
        tumble::Smoke(AnimWork, tx * 100, ty * 100, 60, 60);
    tumble::PlayGlowing(AnimWork, *system, pictures[4]);
    if (frame == 10) {
        if (int* p = blade_sweep::Heads(AnimWork).Spawn())
            blade_sweep::StartGreat(p, tx, ty);
    }
    blade_sweep::Play(AnimWork, *system, pictures, 1);
    splinter::PlayFan(Pool(AnimWork, 1000, 1199), *system, pictures[2], tx * 100, ty * 100 - 3000, frame == 10);
    if (frame >= 10 && frame <= 29)
        WhiteFlash(160 - 8 * (frame - 10));
    system->ShakeAmplitude = frame >= 10 && frame <= 39 ? 40 - frame : 0;
}

void CLateEnemySkill::DrawLance(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    int& lanceX = AnimWork[kLanceX];
    int& lanceY = AnimWork[kLanceY];
    if (frame == 1) {
        // 800 pixels back along its line from the point 40 pixels above the target.
        const ScreenPoint start = Along(tx * 100, ty * 100 - 4000, kLanceLine, -80000);
        lanceX = start.x;
        lanceY = start.y;
    }
    const Pool smoke(AnimWork, 200, 499, kClearOnSpawn);
    if (frame == 18)
        ImpactSmoke(smoke, tx, ty, 30, kLanceSmoke);
    spark::Play(smoke, *system, pictures[5], kLanceSmoke);
    if (frame >= 10) {
        AddDraw(*system, tx, ty - 40, 4 + 0.03 * (frame - 10), 0, pictures[6], 255 - 5 * (frame - 10));
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool streaks(AnimWork, 500, 599);
    if (frame >= 17 && frame <= 23)
        streaks.Spawn(3, [&](int* p) { turning_ray::Start(p, tx, ty - 40); });
    turning_ray::Play(streaks, *system, pictures[7]);
    if (frame >= 10 && frame <= 49) {
        Blend(DX_BLEND_ADD, 320 - 6 * frame);
        Repeated(4, [&] { Draw(*system, tx, ty - 40, 0.4 + 0.005 * frame, 0, pictures[4]); });
        Blend(DX_BLEND_NONE, 255);
    }
    if (frame >= 10 && frame <= 29) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, lanceX / 100, lanceY / 100, 1.6, 2.4 - 0.03 * frame, kLanceLine, pictures[3]);
        Blend(DX_BLEND_NONE, 255);
        const ScreenPoint next = Along(lanceX, lanceY, kLanceLine, 12000);
        lanceX = next.x;
        lanceY = next.y;
    }
    if (frame >= 10 && frame <= 25)
        WhiteFlash(160 - 10 * (frame - 10));
    system->ShakeAmplitude = frame >= 10 && frame <= 34 ? 2 * (35 - frame) : 0;
}
