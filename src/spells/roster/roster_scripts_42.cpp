// The scripts of roster character 42: 705-708 (butterflies around a seal, bolts that sweep a row, wings and
// butterflies round a core, a gate of rays and sigils).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/action/spell.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>

// Paints frame f of four spell effects, building each picture from two sources. Large layers take
// their size and strength straight from f, while particles live as integer records in AnimWork and
// so survive from one call to the next. The pools are only views over record ranges, rebuilt on
// each call, so a range must not be moved onto one that another particle kind uses. The particle
// loops draw a record first and then step it. Frames have to arrive in order from 0, because
// spawns and resets hang on exact frame numbers. Each script finishes by writing ShakeAmplitude,
// with 0 outside its window so that the shake stops.
void CSpell_00705::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY(), cy = ty - 30;
    if (f <= 49) {
        Repeated(2, [&] { AddDraw(*system, tx, cy, 0.4 + 0.01 * f, 0, pictures[5], 5 * f); });
        AddDraw(*system, tx, cy, 0.2 + 0.01 * f, Deg(4 * f), pictures[2], 255 - 10 * f);
    } else {
        // Strength starts at 400 on frame 50 and is still 1 on frame 107, while the ring drawn
        // next falls from 320 to 0 by frame 82.
        AddDraw(*system, tx, cy, 0.7, Deg(4 * f), pictures[2], 750 - 7 * f);
        AddDraw(*system, tx, cy, 4 + 0.04 * (f - 50), 0, pictures[3], 820 - 10 * f);
    }
    const Pool butterflies(AnimWork, 0, 199, 20);
    if (f <= 49) {
        if (int* p = butterflies.Spawn())
            butterfly::Start(p, butterflies.Number(p), 100 * tx, 100 * ty - 3000, 700, 1000, 105, 3);
    }
    // Until frame 70 a butterfly's strength follows its own age; from then on they share one fade,
    // which runs from 255 on frame 70 to 3 on frame 112.
    butterflies.ForEachLive([&](int* p) {
        const ScreenPoint at = butterfly::At(p);
        AddDraw(*system, at.x / 100, at.y / 100, p[butterfly::kScale] / 100.0, Deg(p[butterfly::kA2]),
            pictures[p[butterfly::kPicture]], f < 70 ? 25 * p[butterfly::kAge] : 675 - 6 * f);
        butterfly::Step(p, 112);
    });
    constexpr spark::Style kShards{ 2000, 5000, 5, 60, 120, 300, 200, 12 };
    const Pool shards(AnimWork, 500, 999, kClearOnSpawn);
    if (f == 50) {
        shards.Spawn(40, [&](int* p) {
            // The random values go into locals so that x is drawn before y. Written as call
            // arguments, the two draws could happen in either order.
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kShards);
        });
    }
    spark::Play(shards, *system, pictures[4], kShards);
    if (f >= 10 && f <= 49)
        WhiteFlash(3 * f - 30);
    else if (f >= 50 && f <= 64)
        WhiteFlash(550 - 7 * f);
    // Integer halving gives 15 on frame 50 and already 0 on frame 79.
    system->ShakeAmplitude = f >= 50 && f <= 79 ? (80 - f) / 2 : 0;
}

void CSpell_00706::DrawFrame(int f)
{
    const int ty = TargetY(), my = ty - 60;
    AddDraw(*system, -200, ty, 3 + 0.05 * f, 0, pictures[1], f < 60 ? 10 * f : 975 - 12 * f);
    // DrawXYShaken and DrawXY take no strength, so the Blend call before them sets it. Moving a
    // draw past the next Blend changes its look.
    Blend(DX_BLEND_ADD, 320 - 12 * f);
    DrawXYShaken(*system, 70, my, (0.3 * f + 12) / 2.5, 0.5 * f + 10, 0, pictures[2]);
    Blend(DX_BLEND_ADD, 320 - 6 * f);
    DrawXY(*system, 70, my, 0.8, 2.0, Deg(12 * f), pictures[7]);
    Blend(DX_BLEND_ALPHA, f < 70 ? 255 : 2005 - 25 * f);
    DrawXYShaken(*system, 50, my, f < 10 ? 0.04 * f : 0.4, 1.2, 0, pictures[0]);
    // The same picture again, 1.2 times as large in both directions and additive, makes a glow
    // around the solid one. Both keep their strength until frame 70 and have faded out by frame
    // 81.
    Blend(DX_BLEND_ADD, f < 70 ? 64 : 484 - 6 * f);
    DrawXYShaken(*system, 50, my, f < 10 ? 0.048 * f : 0.48, 1.44, 0, pictures[0]);
    Blend(DX_BLEND_NONE, 255);
    // Sparks: { age, x, y, speed, heading (degrees), scale (thousandths), strength, carried speed, carried heading }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kScale, kStrength, kCarried, kCarriedHeading };
    const Pool sparks(AnimWork, 100, 999);
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[3], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // A second move adds the velocity inherited from the bolt. It dies off much faster than
        // the spark's own: in one step a carried 2600 drops to 2000, while an own speed of 2140
        // does the same.
        MoveAlong(p[kX], p[kY], p[kCarriedHeading], kRadiansPerDegree, p[kCarried]);
        p[kSpeed] = p[kSpeed] * 100 / 107;
        p[kScale] = p[kScale] * 100 / 105;
        p[kCarried] = p[kCarried] * 100 / 130;
        // Age 0 hands the record back to the pool. Scales start between 120 and 360, so a spark is
        // dropped once it is too small to matter.
        if (p[kScale] < 20)
            p[kAge] = 0;
    });
    // Bolts: { age, x, y, speed, heading (degrees), -, -, width, height (hundredths) }.
    enum : int { kWidth = 7, kHeight };
    const Pool bolts(AnimWork, 0, 99);
    // Frames 0, 5, ... 35 give eight bolts, each starting between 220 pixels above ty and 100
    // below it.
    if (f <= 35 && f % 5 == 0) {
        if (int* p = bolts.Spawn()) {
            p[kX] = 5000;
            p[kY] = (ty + 100 - dx_get_rand(320)) * 100;
            p[kSpeed] = 4000;
            p[kHeading] = 0;
            p[kWidth] = 200;
            p[kHeight] = 500;
        }
    }
    bolts.ForEachLive([&](int* p) {
        RollingWave(*system, p[kAge], p[kX], p[kY], p[kWidth], p[kHeight], pictures[5], pictures[4]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = Decay(p[kSpeed], 110, 100);
        p[kHeight] = Decay(p[kHeight], 110, 100);
        // Sparks are born after the bolt has moved and its speed has been rescaled, so they start
        // at the new position with the new speed. The spark loop has already run, so they first
        // appear on the next frame.
        sparks.Spawn(5, [&](int* s) {
            s[kX] = p[kX];
            s[kY] = p[kY];
            s[kSpeed] = dx_get_rand(2000) + 400;
            s[kHeading] = dx_get_rand(359);
            s[kScale] = dx_get_rand(240) + 120;
            s[kStrength] = dx_get_rand(150) + 200;
            s[kCarried] = p[kSpeed];
            s[kCarriedHeading] = p[kHeading];
        });
    });
    // Glints: { age, x, y, rise, scale (hundredths) }.
    enum : int { kRise = 3, kGScale };
    const Pool glints(AnimWork, 1000, 1999);
    if (f <= 56) {
        glints.Spawn(4, [&](int* p) {
            p[kX] = dx_get_rand(200) * 100;
            p[kY] = (ty + 100 - dx_get_rand(320)) * 100;
            // Negative is upward on the screen. The range widens with f: 1 to 3 pixels per frame
            // at frame 0, up to 7.48 at frame 56.
            p[kRise] = -(dx_get_rand(8 * f + 200) + 100);
            p[kGScale] = dx_get_rand(35) + 5;
        });
    }
    glints.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kGScale] / 100.0, 0, pictures[6], 255 - 4 * p[kAge]);
        ++p[kAge];
        p[kY] += p[kRise];
        p[kRise] = p[kRise] * 100 / 105;
        p[kGScale] = p[kGScale] * 100 / 107;
        // A glint is removed by age, not by faintness: its last draw, at age 49, still has
        // strength 59.
        if (p[kAge] >= 50)
            p[kAge] = 0;
    });
    if (f <= 19)
        WhiteFlash(140 - 7 * f);
    system->ShakeAmplitude = f <= 59 ? (60 - f) / 3 : 0;
}

void CSpell_00707::DrawFrame(int f)
{
    // The core's scale in hundredths is kept in the last integer of AnimWork, because it is summed
    // from frame to frame. Without the reset on frame 0 it would go on from whatever that slot
    // held.
    int& core = AnimWork[kAnimWorkSize - 1];
    if (f == 0)
        core = 10;
    AddDraw(*system, 400, 280, core / 100.0, Deg(8 * f), pictures[4], f < 100 ? 100 : 1100 - 10 * f);
    // Growth is quick at first and then levels off: 21 on frame 0, 9 on frame 10, 2 on frame 20.
    // The floor of 2 keeps the core growing where the division would give 1 or 0.
    core += f <= 30 ? std::max(2, (30 - f) * (30 - f) / 42) : 2;
    const Pool wings(AnimWork, 0, 499);
    wing::Spawn(wings, f);
    wings.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[wing::kX], p[wing::kY], p[wing::kAngle], kRadiansPerDegree, p[wing::kRadius]);
        // The record number's parity picks the picture, so a wing keeps it for life, and 2 + b
        // picks the overlay that goes with it.
        const int b = wings.Number(p) % 2;
        const double angle = Deg(p[wing::kAngle]);
        AddDraw(*system, at.x / 100, at.y / 100, p[wing::kScale] / 100.0, angle, pictures[b], p[wing::kStrength]);
        AddDraw(
            *system, at.x / 100, at.y / 100, p[wing::kScale] / 120.0, angle, pictures[2 + b], 70 - p[wing::kAge] / 2);
        wing::Step(p);
    });
    // Around the target, unlike the rest; double records 250-499 lie over records 500-999, clear of the wings.
    const Pool butterflies(AnimWork, 250, 499, 20);
    if (f <= 59) {
        if (int* p = butterflies.Spawn()) {
            butterfly::Start(p, butterflies.Number(p), 100 * TargetX(), 100 * TargetY() - 3000, 300, 700, 101, 2);
        }
    }
    butterflies.ForEachLive([&](int* p) {
        const ScreenPoint at = butterfly::At(p);
        const int age = p[butterfly::kAge];
        // Strength climbs to 50 by age 9 and holds. The fade starts at 170 - 3 * 40 = 50, so there
        // is no jump, and it is below zero from age 57.
        AddDraw(*system, at.x / 100, at.y / 100, p[butterfly::kScale] / 100.0, Deg(p[butterfly::kA2]),
            pictures[2 + p[butterfly::kPicture]], age <= 39 ? std::min(6 * age, 50) : 170 - 3 * age);
        butterfly::Step(p, 105);
    });
    // The shake climbs from 0 to 29 over frames 45-74, then starts at 30 on frame 75 and drops by
    // 2 a frame.
    system->ShakeAmplitude = f >= 45 && f <= 74 ? f - 45 : f >= 75 && f <= 89 ? 180 - 2 * f : 0;
}

void CSpell_00708::DrawFrame(int f)
{
    Blend(DX_BLEND_ADD, 550 - 5 * f);
    DrawXYShaken(*system, 400, 240, f <= 9 ? 0.1 * f : 1.0, 1.0, 0, pictures[2]);
    StarAndRays(*system, AnimWork, f, 700, pictures[3], pictures[4]);
    const Pool wings(AnimWork, 0, 499);
    wing::Spawn(wings, f);
    wings.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[wing::kX], p[wing::kY], p[wing::kAngle], kRadiansPerDegree, p[wing::kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[wing::kScale] / 100.0, Deg(p[wing::kAngle]),
            pictures[wings.Number(p) % 2], p[wing::kStrength]);
        wing::Step(p);
    });
    const Pool motes(AnimWork, 500, 699);
    if (f <= 79) {
        motes.Spawn(5, [&](int* p) {
            // Mote positions are in thousandths of a pixel, unlike the hundredths used for the
            // wings, hence the 1000 here and in the draw.
            const int x = dx_get_rand(800) * 1000;
            rising_mote::Start(p, x, dx_get_rand(600) * 1000, { 400, 2400, 400, 1000 });
        });
    }
    motes.ForEachLive([&](int* p) {
        using namespace rising_mote;
        AddDraw(*system, p[kX] / 1000, p[kY] / 1000, p[kScale] / 1000.0, Tenths(p[kAngle]),
            pictures[motes.Number(p) % 2], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 102;
        p[kScale] = p[kScale] * 100 / 110;
        p[kAngle] = p[kTilt];
        p[kStrength] -= 5;
        if (p[kScale] < 32)
            p[kAge] = 0;
    });
    // Sigils in whole pixels: { age, x, y, size, x factor, y factor, strength, fade, growth, angle (degrees) }.
    enum : int { kAge, kX, kY, kSize, kFactorX, kFactorY, kStrength, kFade, kGrowth, kAngle };
    const Pool sigils(AnimWork, 1000, 1199);
    // Even frames from 50 to 88 make 20 sigils. None is freed here, and the 200 records leave
    // ample room for them.
    if (f >= 50 && f <= 88 && f % 2 == 0) {
        if (int* p = sigils.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kSize] = 0;
            p[kFactorX] = dx_get_rand(90) + 10;
            p[kFactorY] = dx_get_rand(90) + 10;
            p[kStrength] = dx_get_rand(150) + 250;
            p[kFade] = -(dx_get_rand(10) + 8);
            p[kGrowth] = dx_get_rand(20) + 20;
            p[kAngle] = dx_get_rand(359);
        }
    }
    sigils.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        Repeated(3, [&] {
            // The size is divided as an integer first, so the scale moves in whole steps and is
            // zero until the size reaches 100. With growth of 20 to 40 a frame that takes three to
            // five steps.
            DrawXYShaken(*system, p[kX], p[kY], p[kSize] / 100 * p[kFactorX] / 100.0,
                p[kSize] / 100 * p[kFactorY] / 100.0, Deg(p[kAngle]), pictures[5]);
        });
        ++p[kAge];
        // Starting strengths of 250 to 400 and fades of 8 to 18 give a sigil between about 14 and
        // 50 frames of light.
        p[kStrength] += p[kFade];
        p[kSize] += p[kGrowth];
    });
    if (f >= 50 && f <= 89)
        BlendScreen(DX_BLEND_ADD, 360 - 4 * f, dx_get_color(150, 50, 255));
    system->ShakeAmplitude = f >= 50 && f <= 109 ? (110 - f) / 3 : 0;
}
