// The enemy skills' converging orbs (20102, and 20158 with its vortex and purple flash): halos, a turning wheel and
// a growing core over the target while orbs spiral in on it under a swelling shake.
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/converging_orbs.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/stretched_rings.h"
#include "system/screen.h"
#include "system/system.h"

namespace {

using namespace late_skill_rows;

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
    converging_orb::Glows(*system, pictures, frame, tx, ty, 0.1, row.coreGrowth);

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

    converging_orb::Play(*system, AnimWork, pictures, frame, tx, ty, row.lastOrbFrame, row.lateOrbsFurther);

    if (row.vortex && frame >= 30 && frame <= 79)
        BlendScreen(DX_BLEND_ADD, 3 * frame - 90, dx_get_color(150, 50, 255));
    // From frame 85 the amplitude runs negative, which the frame clock turns into a shake of at most -n - 1 pixels.
    system->ShakeAmplitude = frame <= 59 ? frame / row.shakeDivisor : frame <= 88 ? 84 - frame : 0;
}
