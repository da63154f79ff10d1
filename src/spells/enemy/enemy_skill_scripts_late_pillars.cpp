// The enemy skills' light pillars: the falling column, the tinted ground rings under rising motes, the embers with
// pillars and the spinning core.
#include "platform/dx.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/light_pillars.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

/// What tells the tinted-ring pair apart: the tint of the ring under the orb.
struct TintRow {
    // The key that FamilyRow matches against the skill's own number in DrawTintedRings.
    int number;
    // Brightness per channel for dx_set_draw_bright: 255 keeps the picture's own value and 128
    // halves it, so 128, 255, 128 leaves green whole and turns the ring green.
    int red, green, blue;
};
constexpr TintRow kTintRows[] = { { 20118, 128, 255, 128 }, { 20119, 128, 128, 255 } };

// clang-format off
//                                                           height      strength   drifts growth
constexpr light_pillar::Style kDriftingPillars{          10000, 0, 100, 300, true,  light_pillar::Growth::Doubling };
// clang-format on

constexpr rising_mote::Birth kScreenMotes{ 400, 2400, 400, 1000 };

/// One pillar on each even frame up to 50, anywhere across the screen at y 300.
void DriftingPillars(const Pool& pillars, const CSystem& system, int picture, int frame)
{
    if (frame % 2 == 0 && frame <= 50) {
        // Positions are in hundredths of a pixel, so 30000 is y 300. Spawn can return null, and
        // that frame's birth is then skipped.
        if (int* p = pillars.Spawn())
            light_pillar::Start(p, 100 * dx_get_rand(800), 30000, kDriftingPillars);
    }
    // Played outside the birth test, so pillars already born run on after frame 50.
    light_pillar::Play(pillars, system, picture, kDriftingPillars);
}

/// count motes anywhere on the screen, each drawn x before y.
void ScreenMotes(const Pool& motes, int count)
{
    motes.Spawn(count, [](int* p) {
        // x needs its own statement: C++ leaves the order of evaluating arguments open, and two
        // random calls inside one call could swap their values.
        const int x = 1000 * dx_get_rand(800);
        rising_mote::Start(p, x, 1000 * dx_get_rand(600), kScreenMotes);
    });
}

} // namespace

void CLateEnemySkill::DrawEmbers(int frame)
{
    TwinMotes(AnimWork, *system, pictures, frame, TargetX(), TargetY());
}

// Frame 30 is the landing, and the branches share it: the fall ends and the ground glows, flash
// and shake begin. Moving it means changing the offsets in each of them.
void CLateEnemySkill::DrawFallingColumn(int frame)
{
    AddDraw(*system, 400, -160, 3 + 0.05 * frame, 0, pictures[0], frame <= 59 ? 10 * frame : 255 - 25 * (frame - 60));
    Blend(DX_BLEND_NONE, 255);
    if (frame >= 30) {
        // The two ground glows fade at different rates: this one reaches 0 at frame 80, the wider
        // one at frame 70.
        Blend(DX_BLEND_ALPHA, 300 - 6 * (frame - 30));
        DrawXYShaken(*system, 400, 500, 2.0, 2.0 / 3, 0, pictures[0]);
        const double s = 6 + 0.05 * (frame - 30);
        Blend(DX_BLEND_ALPHA, 400 - 10 * (frame - 30));
        DrawXYShaken(*system, 400, 500, s, s / 3, 0, pictures[3]);
        Blend(DX_BLEND_NONE, 255);
    }
    // The fall runs from y -300 at frame 20 to 420 at frame 29; one more step gives 500, the
    // landing height, so the change of branch shows no jump. The squash then takes the height
    // scale from 3.0 to 0.6 at frame 34.
    if (frame >= 20 && frame <= 34) {
        Blend(DX_BLEND_ADD, 255);
        // It falls 80 pixels a frame, then lands and is squashed flat over five frames.
        if (frame <= 29)
            Draw(*system, 400, 80 * (frame - 20) - 300, 3.0, 0, pictures[1]);
        else
            DrawXYShaken(*system, 400, 500, 3.0, 3 - 0.6 * (frame - 30), 0, pictures[1]);
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool pillars(AnimWork, 1200, 1499);
    if (frame >= 20 && frame <= 40) {
        if (int* p = pillars.Spawn())
            light_pillar::Start(p, 100 * dx_get_rand(800), 30000, light_pillar::kColumn);
    }
    light_pillar::Play(pillars, *system, pictures[2], light_pillar::kColumn);
    if (frame >= 30 && frame <= 49)
        WhiteFlash(255 - 12 * (frame - 30));
    // Set on each call, so the shake drops back to 0 by itself: 30 at frame 30, 1 at frame 59,
    // then 0.
    system->ShakeAmplitude = frame >= 30 && frame <= 59 ? 60 - frame : 0;
}

void CLateEnemySkill::DrawTintedRings(int frame)
{
    const TintRow& tint = FamilyRow(kTintRows, number);
    const int ty = TargetY();
    if (frame <= 99) {
        // The rise reaches 200 at frame 20 and holds until the fade starts at frame 80. The fade
        // is unfinished at frame 99, with 105 left on the tinted ring and 86 on the discs.
        const int rise = CSystem::Min(10 * frame, 200);
        Blend(DX_BLEND_ALPHA, frame <= 79 ? rise : 200 - 5 * (frame - 80));
        dx_set_draw_bright(tint.red, tint.green, tint.blue);
        DrawXY(*system, 400, ty, 2.5, 2.5 / 3, Deg(3 * frame), pictures[1]);
        // Brightness stays in force until set again, so the tint is lifted before the discs;
        // otherwise it would colour them and what follows.
        dx_set_draw_bright(255, 255, 255);
        Blend(DX_BLEND_ADD, frame <= 79 ? rise : 200 - 6 * (frame - 80));
        DrawXY(*system, 400, ty, 2.0, 1.7 / 3, Deg(3 * frame), pictures[0]);
        DrawXY(*system, 400, ty - 25, 2.8, 1.9 / 3, Deg(-3 * frame), pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        // The row motes freeze unseen once the rings are gone.
        const Pool rowMotes(AnimWork, 100, 499);
        if (frame >= 40) {
            if (int* p = rowMotes.Spawn()) {
                const int x = 1000 * dx_get_rand(800);
                rising_mote::Start(p, x, 1000 * (ty + dx_get_rand(200) - 100));
            }
        }
        rising_mote::Play(rowMotes, *system, pictures[7], { 104 });
    }
    if (frame >= 10 && frame <= 99) {
        // The orb sinks 40 pixels and stays; the sigil climbs a pixel a frame.
        Blend(DX_BLEND_ALPHA, 4 * frame - 40);
        // The sinking branch ends at ty - 101 on frame 49, one pixel above the resting height, so
        // the stop is smooth.
        Draw(*system, 400, frame <= 49 ? ty + frame - 150 : ty - 100, 0.6, Deg(3 * frame), pictures[4]);
        Draw(*system, 400, ty - 60 - frame, 1.0, 0, pictures[5]);
        Blend(DX_BLEND_NONE, 255);
    }
    if (frame >= 40 && frame <= 99) {
        AddDraw(*system, 400, 800, 3 + 0.12 * (frame - 40), 0, pictures[6], 12 * (frame - 40));
        Blend(DX_BLEND_NONE, 255);
    }
    // Row motes, pillars and screen motes share AnimWork in separate ranges (100-499, 1200-1499,
    // 1500-1999). Overlapping them would let one Play step another's records.
    DriftingPillars(Pool(AnimWork, 1200, 1499), *system, pictures[8], frame);
    const Pool screenMotes(AnimWork, 1500, 1999);
    if (frame <= 39)
        ScreenMotes(screenMotes, 5);
    rising_mote::Play(screenMotes, *system, pictures[7], { 102 });
    // The flash climbs to 140 at frame 99 and jumps to 300 at frame 100, just as the rings, orb,
    // sigil and light from below stop being drawn, which covers the cut. It reaches 0 at frame
    // 120.
    if (frame >= 85 && frame <= 99)
        WhiteFlash(10 * (frame - 85));
    else if (frame >= 100)
        WhiteFlash(300 - 15 * (frame - 100));
}

void CLateEnemySkill::DrawEmberPillars(int frame)
{
    const Pool embers(AnimWork, 0, 199);
    if (frame >= 11 && frame <= 39)
        ScreenMotes(embers, 2);
    rising_mote::Play(embers, *system, pictures[0], { 102 });
    DriftingPillars(Pool(AnimWork, 1200, 1499), *system, pictures[0], frame);
    // The flash climbs to 90 at frame 9, leaps to 200 at frame 10 and then loses 7 a frame, so the
    // first embers, at frame 11, appear under its brightest part.
    if (frame <= 39)
        WhiteFlash(frame <= 9 ? 10 * frame : 270 - 7 * frame);
}

void CLateEnemySkill::DrawSpinningCore(int frame)
{
    using namespace glint;
    // The spinning disc drops from 468 at frame 39 to 255 at frame 40 and is down to 5 at frame
    // 50. The wide glow below passes smoothly from 156 to 160 and is spent by frame 47.
    Blend(DX_BLEND_ADD, frame < 40 ? 12 * frame : 255 - 25 * (frame - 40));
    DrawXY(*system, 400, 360, 0.75, 0.25, Deg(frame * 6), pictures[0]);
    Blend(DX_BLEND_ADD, frame < 40 ? 4 * frame : 160 - 25 * (frame - 40));
    DrawXY(*system, 400, 360, 9.0, 3.0, 0, pictures[3]);
    // This glow only fades: 3 is left at frame 21 and the strength is negative after that.
    AddDraw(*system, 400, 360, 3.5 + 0.03 * frame, 0, pictures[2], 255 - 12 * frame);
    const Pool sparks(AnimWork, 500, 999, 20);
    if (frame <= 39) {
        sparks.Spawn(3, [](int* p) {
            // Hundredths again: sparks are born at x 300 to 500 and y 340 to 380, a flat band
            // centred on the core at 400, 360.
            const int x = (dx_get_rand(200) + 300) * 100;
            const int y = (dx_get_rand(40) + 340) * 100;
            Start(p, x, y, 200);
        });
    }
    sparks.ForEachLive([&](int* p) {
        // Drawn before Step, so a new spark is first seen just as Start left it.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[1], p[kStrength]);
        Step(p);
    });
    // The pillars take 100-499 here, clear of the sparks in 500-999.
    DriftingPillars(Pool(AnimWork, 100, 499), *system, pictures[3], frame);
}
