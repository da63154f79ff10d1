// The enemy skills' converging orbs (20102, and 20158 with its vortex and purple flash): halos, a turning wheel and
// a growing core over the target while orbs spiral in on it under a swelling shake.
#include "platform/dx.h"
#include "spells/kernels.h"
#include "spells/spell_animation.h"
#include "spells/stretched_rings.h"
#include "spells/subclass_animation_rows.h"
#include "spells/upper_enemy_skills.h"
#include "system/system.h"

namespace {

using namespace late_skill_rows;

/// An orb circles its centre ever closer while it shrinks: ints { age, centre x, centre y, distance (hundredths),
/// bearing (degrees), size (thousandths), closing divisor, bearing step, size step }.
namespace orb {
    enum : int { kAge, kCentreX, kCentreY, kDistance, kBearing, kSize, kDivisor, kTurn, kShrink };
}

struct OrbRow {
    int number;
    double coreGrowth; ///< the core's scale gained a frame
    int lastOrbFrame;
    bool lateOrbsFurther; ///< an orb born at frame f starts 10 f pixels further out and closes by f / 8 more
    bool vortex; ///< swirls at the target and a purple flash
    int shakeDivisor; ///< the shake swells by frame / divisor
};
// clang-format off
constexpr OrbRow kOrbRows[] = {
    // number core  orbs  later  vortex shake
    { 20102, 0.01, 35, false, false, 3 },
    { 20158, 0.05, 60, true,  true,  2 },
};
// clang-format on

} // namespace

void CLateEnemySkill::DrawConvergingOrbs(int frame)
{
    const OrbRow& row = FamilyRow(kOrbRows, number);
    const int tx = TargetX(), ty = TargetY();
    const int fade = 255 - 25 * (frame - 80);
    const auto ramp = [&](int perFrame) { return frame < 80 ? perFrame * frame : fade; };
    AddDraw(*system, tx, ty, 2.0, 0, pictures[3], ramp(10));
    Blend(DX_BLEND_NONE, 255);
    AlphaDraw(*system, tx, ty, 1.0, 3 * frame * kDegree, pictures[2], ramp(10));
    Blend(DX_BLEND_NONE, 255);
    AddDraw(*system, tx, ty, 0.8, 0, pictures[3], ramp(4));
    Blend(DX_BLEND_NONE, 255);
    AlphaDraw(*system, tx, ty, 0.1 + row.coreGrowth * frame, 0, pictures[4], ramp(6));
    Blend(DX_BLEND_NONE, 255);

    if (row.vortex) {
        using namespace stretched_ring;
        const Pool swirls(AnimWork, 1000, 1199);
        if (frame <= 70) {
            if (int* p = swirls.Spawn())
                StartClosing(p, tx, ty);
        }
        swirls.ForEachLive([&](int* p) {
            stretched_ring::Draw(*system, p, pictures[5], frame < 30 ? p[kStrength] * frame / 60 : p[kStrength]);
            Step(p);
            if (p[kSize] < 32)
                p[kAge] = 0;
        });
    }

    using namespace orb;
    const Pool orbs(AnimWork, 0, 99);
    if (frame <= row.lastOrbFrame) {
        const int later = row.lateOrbsFurther ? frame : 0;
        orbs.Spawn(2, [&](int* p) {
            p[kCentreX] = tx * 100;
            p[kCentreY] = ty * 100;
            p[kDistance] = dx_get_rand(60000) + 60000 + 1000 * later;
            p[kBearing] = dx_get_rand(359);
            p[kSize] = dx_get_rand(4000) + 400;
            p[kDivisor] = dx_get_rand(6) + 106 + later / 8;
            p[kTurn] = dx_get_rand(8) - 4;
            p[kShrink] = -dx_get_rand(10);
        });
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCentreX], p[kCentreY], p[kBearing], kDegree, p[kDistance]);
        const int x = at.x / 100, y = at.y / 100;
        AlphaDraw(*system, x, y, p[kSize] / 1000.0, 0, pictures[0], 255);
        AlphaDraw(*system, x, y, p[kSize] / 1250.0, 0, pictures[1], 255);
        AddDraw(*system, x, y, p[kSize] / 800.0, 0, pictures[3], 3 * p[kAge]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kDistance] = p[kDistance] * 100 / p[kDivisor];
        p[kSize] = p[kSize] * 100 / 109;
        p[kBearing] += p[kTurn];
        p[kSize] += p[kShrink];
        if (p[kSize] < 0)
            p[kAge] = 0;
    });

    if (row.vortex && frame >= 30 && frame <= 79)
        ScreenBox(150, 50, 255, DX_BLEND_ADD, 3 * frame - 90);
    // From frame 85 the amplitude runs negative, which the frame clock turns into a shake of at most -n - 1 pixels.
    system->ShakeAmplitude = frame <= 59 ? frame / row.shakeDivisor : frame <= 88 ? 84 - frame : 0;
}
