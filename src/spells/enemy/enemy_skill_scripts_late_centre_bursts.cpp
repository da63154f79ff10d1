// The enemy skills' screen-centre bursts: the bloom on its own (20105), the bloom with a halo, blades and flecks
// (20106), and the spinning circle at the screen's foot with its trembling motes (20101).
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/layers.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/bloom_layers.h"
#include "spells/shapes/strike_shapes.h"
#include "system/system.h"

namespace {

constexpr splinter::Style kBlades{ 1200, 600, 10, 5, 1000, 500, 20, 15, 359, 0, 600, 300 };
constexpr fleck::Style kBladeFlecks{ 10000, 6000, 50, 3, 300, 500, 180, 15 };

/// A tall thin mote that trembles about its base point and collapses: ints { age, base x, base y (hundredths),
/// wobble radius, wobble angle (degrees), width, height (thousandths) }.
namespace trembling_mote {
    enum : int { kAge, kX, kY, kRadius, kWobble, kWidth, kHeight };
}

} // namespace

void CLateEnemySkill::DrawLoneBloom(int frame)
{
    bloom::Draw(*system, frame, pictures[3], pictures[2], 30);
    bloom::Petals(Pool(AnimWork, 0, 99), *system, pictures, 0, frame < 24);
    system->ShakeAmplitude = frame <= 49 ? (50 - frame) / 3 : 0;
}

void CLateEnemySkill::DrawBladeBloom(int frame)
{
    bloom::Draw(*system, frame, pictures[1], pictures[0], 30);
    if (frame < 30)
        AddDraw(*system, 400, 280, 0.3, 0, pictures[2], system->Min(6 * frame, 100));
    else
        AddDraw(*system, 400, 280, 1.2, 0, pictures[2], 300 - 7 * (frame - 30));
    bloom::Petals(Pool(AnimWork, 0, 99), *system, pictures, 6, frame < 24);

    const Pool blades(AnimWork, 1000, 1099);
    if (frame == 30) {
        blades.Spawn(3, [](int* p) {
            const int x = 520 - dx_get_rand(240);
            splinter::Start(p, x, 400 - dx_get_rand(240), kBlades);
        });
    }
    blades.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[4]);
        splinter::Step(p, 14);
    });
    const Pool flecks(AnimWork, 1100, 1199);
    if (frame == 30) {
        flecks.Spawn(50, [](int* p) {
            const int x = (430 - dx_get_rand(60)) * 100;
            fleck::Start(p, x, (260 - dx_get_rand(60)) * 100, kBladeFlecks);
        });
    }
    flecks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ALPHA, p[fleck::kStrength]);
        fleck::Draw(*system, p, pictures[5]);
        fleck::Step(p, kBladeFlecks);
    });
    if (frame >= 30 && frame <= 49)
        WhiteFlash(120 - 6 * (frame - 30));
    system->ShakeAmplitude = frame >= 30 && frame <= 49 ? 50 - frame : 0;
}

void CLateEnemySkill::DrawTremblingCircle(int frame)
{
    const int c = frame < 80 ? 10 * frame : 255 - 25 * (frame - 80);
    Blend(DX_BLEND_ALPHA, c);
    DrawXYShaken(*system, 400, 540, 8.0, 8.0 / 3, 0, pictures[1]);
    Blend(DX_BLEND_ADD, c);
    DrawXY(*system, 400, 500, 2.0, 2.0 / 3, frame * kDegree * 5, pictures[2]);
    Blend(DX_BLEND_ALPHA, c);
    DrawXYShaken(*system, 400, 500, 2.0, 2.0 / 3, 0, pictures[1]);

    using namespace trembling_mote;
    const Pool motes(AnimWork, 0, 99);
    if (frame <= 50) {
        // The record is found before the mote's numbers are drawn: once the range is full no number is drawn.
        motes.Spawn(2, [](int* p) {
            const int e = dx_get_rand(40000);
            const ScreenPoint base = PolarFlat(40000, 50000, dx_get_rand(359), kDegree, e, 3);
            p[kX] = base.x;
            p[kY] = base.y;
            p[kRadius] = 270;
            p[kWobble] = dx_get_rand(10000) + 2000;
            p[kWidth] = dx_get_rand(200) + 30;
            p[kHeight] = dx_get_rand(15000) + 3000;
        });
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kWobble], kDegree, p[kRadius]);
        Blend(DX_BLEND_ALPHA, 255);
        DrawXYShaken(*system, at.x / 100, at.y / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, pictures[0]);
        ++p[kAge];
        p[kWobble] = p[kWobble] * 100 / 110;
        p[kHeight] = p[kHeight] * 100 / 115;
    });
}
