// The scripts of roster character 6: 525 (one slash through the target), 526 (eight cuts around it), 527 (gusts
// and bursts over the whole screen) and 528 (turning rings and shards on a flat ellipse).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kSlashLine = 0.41887896;
// Spark pools take the same style when a spark starts and when it is played, so a start and its
// play call must name the same constant. 525 and 526 share this one.
constexpr spark::Style kCutSparks{ 500, 2500, 5, 50, 110 };
constexpr spark::Style kShaftBurst{ 2000, 1200, 5, 50, 110, 300, 300, 10 };
constexpr splinter::Style kCutSplinters{ 60, 500, 2, 10, 300, 1200, 20, 30, 120, 45, 320, 160 };
constexpr splinter::Style kLargeSplinter{ 2400, 600, 2, 10, 1000, 200, 30, 10, 120, 45, 800, 100 };

} // namespace

// This only forwards to DiagonalSlash, which keeps its state in the work array handed over here.
// The drawing lives there so that a row of settings can vary it.
void CSpell_00525::DrawFrame(int f)
{
    DiagonalSlash(*system, AnimWork, pictures, f, TargetX(), TargetY(), { false });
}

// Everything is timed by f: the start point is fixed on frame 1, the glows and the flash open on
// frame 10, and the sparks fly from frame 18. State between frames sits in work, with two scalars
// from kScalar on and sparks in rows 200 to 499. Points are stored in hundredths of a pixel and
// divided by 100 when drawn.
void DiagonalSlash(CSystem& system, int* work, const int* pictures, int f, int tx, int ty, const DiagonalSlashRow& row)
{
    const int py = ty - 40;
    // A negative topGlow means the row has no such layer, and the test must come before the value
    // is used as an index. Strength falls from 400 on frame 10 to 0 on frame 50.
    if (row.topGlow >= 0 && f >= 10)
        AddDraw(system, tx, py, 2.5 + 0.01 * (f - 10), 0, pictures[row.topGlow], 500 - 10 * f);
    // References into the work array, because the start point found on frame 1 is read again by
    // SlashSweep on later frames. Plain locals would lose it.
    int& slashX = work[kScalar];
    int& slashY = work[kScalar + 1];
    if (f == 1) {
        // The negative length steps 800 pixels back along the line from a point 40 pixels above
        // the target, so the slash starts far outside and passes through that point.
        const ScreenPoint back = Along(100 * tx, 100 * ty - 4000, row.line, -80000);
        slashX = back.x;
        slashY = back.y;
    }
    const Pool sparks(work, 200, 499, kClearOnSpawn);
    if (f == 18) {
        sparks.Spawn(80, [&](int* p) {
            // dx_get_rand(60) yields 0 to 60 inclusive, so the start lies within 30 pixels either
            // side of the target. The factor 100 turns pixels into the hundredths that sparks use.
            const int x = (tx - dx_get_rand(60) + 30) * 100;
            const int y = (ty - dx_get_rand(60) + 30) * 100;
            spark::Start(p, x, y, kCutSparks);
        });
    }
    spark::Play(sparks, system, pictures[5], kCutSparks);
    if (f >= 10 && f <= 59 && !row.crossSlash)
        AddDraw(system, tx, py, 4 + 0.03 * (f - 10), 0, pictures[6], 305 - 5 * f);
    if (f >= 10 && f <= 49) {
        // Four additive passes of one picture brighten the core beyond what a single pass gives.
        // The strength runs from 260 on frame 10 down to 26 on frame 49.
        Repeated(4, [&] { AddDraw(system, tx, py, 0.4 + 0.005 * f, 0, pictures[4], 320 - 6 * f); });
    }
    const SlashSweepRow sweep{ row.line, row.crossSlash ? 1.0 : 2.4, 12000, 0, 3, row.crossSlash ? 0.0 : 0.03 };
    SlashSweep(system, work, pictures, f, tx, py, slashX, slashY, sweep);
    if (f >= 10 && f <= 59 && row.crossSlash) {
        // The cross slash gets this tilted streak in place of the round glow above. Its height is
        // a third of its width, the angle is 66 degrees backwards, and the strength drops from 400
        // to 0 by frame 50.
        const double width = 3.2 + 0.03 * (f - 10);
        Blend(DX_BLEND_ADD, 400 - 10 * (f - 10));
        DrawXYShaken(system, tx - 40, ty - 70, width, width / 3, -1.15191714, pictures[6]);
    }
    if (f >= 10 && f <= 25)
        WhiteFlash(260 - 10 * f);
    // Assigned on each frame, also outside the window, so the shake falls from 50 on frame 10 to 2
    // on frame 34 and is then cleared. Setting it just inside the window would leave the last
    // value standing.
    system.ShakeAmplitude = f >= 10 && f <= 34 ? 2 * (35 - f) : 0;
}

// Two phases split at frame 60. Before it, cuts land around the target and leave marks; from it
// on, the marks turn into thinning lines while shafts, a burst and a flash go off at the target.
// The pools are rebuilt on each call, but their rows live in AnimWork, so their ranges must not
// overlap.
void CSpell_00526::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY(), py = ty - 40;
    int* used = AnimWork + kScalar; // one flag per direction
    // Counts the flags set in used. It guards the random search below, which could not end once
    // all eight directions were taken.
    int& cuts = AnimWork[kScalar + 8];

    Blend(DX_BLEND_ADD, 4 * f);
    if (f <= 59) {
        Draw(*system, tx, -100, 0.06 * f, 0, pictures[5]);
        Draw(*system, tx, -100, 0.025 * f, 0, pictures[5]);
    }
    // The glow dims to 137 by frame 59, then jumps back to 255 and a larger scale on frame 60 to
    // mark the second phase. It reaches 0 on frame 111.
    AddDraw(*system, tx, py, f < 60 ? 4.5 : 5.6 + 0.08 * (f - 60), 0, pictures[2], f < 60 ? 255 - 2 * f : 555 - 5 * f);
    if (f >= 60) {
        AddDraw(*system, tx, py, 1.8, 0, pictures[7], 780 - 8 * f);
        Repeated(4, [&] { AddDraw(*system, tx, py, 0.6 + 0.005 * (f - 60), 0, pictures[5], 680 - 6 * f); });
    }

    // Blades: { age, x, y, direction, speed, height, height step }; flares: { age, x, y, scale, angle, spin,
    // strength }; marks: { age, x, y, scale, strength, angle }.
    enum : int { kAge, kX, kY, kDir, kSpeed, kHeight, kHeightStep };
    // Slots 0 to 2 hold age, x and y in all three row kinds, so these enums start at 3 and reuse
    // the first names.
    enum : int { kFScale = 3, kFAngle, kSpin, kFStrength };
    enum : int { kMScale = 3, kMStrength, kMAngle };
    const Pool blades(AnimWork, 0, 19), flares(AnimWork, 20, 39), marks(AnimWork, 40, 59);
    const Pool splinters(AnimWork, 60, 499);
    const Pool sparks(AnimWork, 500, 999, kClearOnSpawn);
    if (f < 60 && f % 4 == 0 && cuts < 8) {
        // Draws 0 to 7 until a free direction turns up, so no direction is cut twice. The order is
        // random, but eight cuts always cover the full circle in steps of 45 degrees.
        int k = dx_get_rand(7);
        while (used[k])
            k = dx_get_rand(7);
        used[k] = 1;
        ++cuts;
        // The cut's centre lies 200 pixels from a point 40 pixels above the target. With k = 3 it
        // sits at 135 degrees.
        const ScreenPoint q = Along(100 * tx, 100 * ty - 4000, Deg(45 * k), 20000);
        if (int* p = blades.Spawn()) {
            p[kDir] = dx_get_rand(359);
            // The blade starts 1000 pixels back along its own random direction. At 200 pixels a
            // frame it crosses the cut's centre after five steps and flies on.
            const ScreenPoint from = Along(q.x, q.y, Deg(p[kDir]), -100000);
            p[kX] = from.x;
            p[kY] = from.y;
            p[kSpeed] = 20000;
            p[kHeight] = 2400;
            p[kHeightStep] = -30;
        }
        if (int* p = flares.Spawn()) {
            p[kX] = q.x;
            p[kY] = q.y;
            p[kFScale] = 66;
            p[kFAngle] = 0;
            p[kSpin] = 5;
            p[kFStrength] = 140;
        }
        if (int* p = marks.Spawn()) {
            p[kX] = q.x;
            p[kY] = q.y;
            p[kMScale] = 50;
            p[kMStrength] = 255;
            p[kMAngle] = 45 * k;
        }
        // These splinters are kept in whole pixels, hence the division, while the sparks below
        // take hundredths. The shafts of frame 60 use hundredths too and pass 100 to
        // splinter::Draw to match.
        splinters.Spawn(30, [&](int* p) { splinter::Start(p, q.x / 100, q.y / 100, kCutSplinters); });
        sparks.Spawn(32, [&](int* p) {
            const int x = q.x + 3000 - dx_get_rand(6000);
            const int y = q.y + 3000 - dx_get_rand(6000);
            spark::Start(p, x, y, kCutSparks);
        });
    }
    blades.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        Repeated(2, [&] {
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, 2.0, p[kHeight] / 1000.0, Deg(p[kDir]), pictures[0]);
        });
        ++p[kAge];
        // Moving comes after drawing, so a new blade shows once at its start point. The height
        // loses 30 thousandths a frame and would take 80 frames to go from 2400 to 0.
        const ScreenPoint next = Along(p[kX], p[kY], Deg(p[kDir]), p[kSpeed]);
        p[kX] = next.x;
        p[kY] = next.y;
        p[kHeight] += p[kHeightStep];
    });
    flares.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kFScale] / 100.0, Deg(p[kFAngle]), pictures[3], p[kFStrength]);
        ++p[kAge];
        p[kFAngle] += p[kSpin];
        p[kFStrength] -= 4;
    });
    marks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kMStrength]);
        if (f < 60) {
            Draw(*system, p[kX] / 100, p[kY] / 100, 0.5, 0, pictures[6]);
        } else {
            // The dot becomes a full line along the direction of its cut. Its height shrinks from
            // 1.0 on frame 60 to 0.01 on frame 90.
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, 1.0, 1 - 0.033 * (f - 60), Deg(p[kMAngle]), pictures[0]);
        }
        ++p[kAge];
        // Age 0 frees the row. The mark must go now, since on frame 91 the height formula would
        // turn negative.
        if (f >= 90)
            p[kAge] = 0;
    });
    spark::Play(sparks, *system, pictures[4], kCutSparks);
    splinters.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[1]);
        splinter::Step(p, 14);
    });

    const Pool shafts(AnimWork, 1000, 1199);
    const Pool burst(AnimWork, 1200, 1499, kClearOnSpawn);
    if (f == 60) {
        shafts.Spawn(60, [&](int* p) { splinter::Start(p, 100 * tx, 100 * ty - 4000, splinter::kShafts); });
        burst.Spawn(100, [&](int* p) {
            const int x = 100 * tx - dx_get_rand(6000) + 3000;
            const int y = 100 * ty - dx_get_rand(6000) + 3000;
            spark::Start(p, x, y, kShaftBurst);
        });
    }
    shafts.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[1], 100);
        splinter::Step(p, 20);
    });
    spark::Play(burst, *system, pictures[4], kShaftBurst);
    if (f >= 60 && f <= 79)
        WhiteFlash(800 - 10 * f);
    // Two shakes: 20 up to frame 29, easing to 1 on frame 49 and resting until frame 59, then a
    // jump to 30 that eases out by frame 90.
    system->ShakeAmplitude = f <= 29 ? 20 : f <= 49 ? 50 - f : f <= 59 ? 0 : f <= 89 ? 90 - f : 0;
}

// Gusts are not drawn themselves. They move twice a frame and drop a trail row at each step, and
// those fading rows form the visible stroke. Bursts of splinters and sparks go off at random
// points meanwhile.
void CSpell_00527::DrawFrame(int f)
{
    // Gusts: { age, x, y, heading (tenths), tilt (tenths), speed, scale, turn, strength }; trails: { age, x, y,
    // tilt, scale, strength }.
    enum : int { kAge, kX, kY, kHeading, kTilt, kSpeed, kScale, kTurn, kStrength };
    enum : int { kTTilt = 3, kTScale, kTStrength };
    const Pool gusts(AnimWork, 0, 99), trails(AnimWork, 100, 999);
    if (f <= 39 && f % 3 == 0) {
        if (int* p = gusts.Spawn()) {
            const bool left = dx_get_rand(1) == 1;
            // Gusts enter 200 pixels left of the screen's left edge or at x = 1000, both at y =
            // 200.
            p[kX] = left ? -20000 : 100000;
            p[kY] = 20000;
            p[kHeading] = left ? dx_get_rand(400) + 100 : 1700 - dx_get_rand(400);
            // The right side mirrors the left. A left heading of 300 gives tilt 320; its mirror
            // image, heading 1500, gives -320.
            p[kTilt] = left ? p[kHeading] + 20 : p[kHeading] - 1820;
            // A random 100 to 250 percent of a base that grows with the frame: 4000 to 10000 on
            // frame 0. Multiplying before dividing keeps the integer percentage exact.
            p[kSpeed] = (dx_get_rand(150) + 100) * (200 * f + 4000) / 100;
            p[kScale] = p[kSpeed] / 70;
            // The turn grows with the speed, so slow and fast gusts follow curves of about the
            // same radius, near 1030 pixels. The sign bends both sides upwards: they dive in,
            // level off and leave over the top.
            p[kTurn] = left ? -p[kSpeed] / 180 : p[kSpeed] / 180;
            p[kStrength] = 2 * f + 100;
        }
    }
    gusts.ForEachLive([&](int* p) {
        // Two half-way points a frame make the trail twice as dense. A full trail pool just drops
        // a piece, while the gust itself moves on.
        for (int step = 0; step < 2; ++step) {
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
            p[kHeading] += p[kTurn];
            p[kTilt] += p[kTurn];
            if (int* t = trails.Spawn()) {
                t[kX] = p[kX];
                t[kY] = p[kY];
                t[kTTilt] = p[kTilt];
                t[kTScale] = p[kScale];
                t[kTStrength] = p[kStrength];
            }
        }
        ++p[kAge];
        // The upward bend makes the top edge the way out, so the row is freed 100 pixels above the
        // screen.
        if (p[kY] < -10000)
            p[kAge] = 0;
    });

    // Sparks: { age, x, y, heading, speed, scale, angle, strength } as the common spark, drawn at half strength.
    const Pool splinters(AnimWork, 1000, 1999);
    const Pool sparks(AnimWork, 2000, 2999, kClearOnSpawn);
    constexpr spark::Style kBurstSparks{ 500, 2500, 10, 55, 110, 300, 200, 14 };
    if (f >= 8 && f <= 39 && f % 4 == 0) {
        const int bx = dx_get_rand(600) + 100;
        const int by = dx_get_rand(340) + 160;
        // The burst point is in whole pixels, as these splinters expect; the sparks get it
        // multiplied by 100.
        splinters.Spawn(30, [&](int* p) { splinter::Start(p, bx, by, kCutSplinters); });
        if (int* p = splinters.Spawn())
            splinter::Start(p, bx, by, kLargeSplinter);
        sparks.Spawn(40, [&](int* p) { spark::Start(p, bx * 100, by * 100, kBurstSparks); });
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[spark::kX] / 100, p[spark::kY] / 100, p[spark::kScale] / 100.0, Deg(p[spark::kAngle]),
            pictures[3], p[spark::kStrength] / 2);
        spark::Step(p, kBurstSparks);
    });
    splinters.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength] / 2);
        splinter::Draw(*system, p, pictures[2]);
        splinter::Step(p, 14);
    });
    // Trails are drawn in two full passes, first alpha and then additive, so that no dark piece
    // covers the glow of another. Ageing and fading belong in the second pass alone, or they would
    // run twice a frame.
    trails.ForEachLive([&](int* t) {
        AlphaDraw(*system, t[kX] / 100, t[kY] / 100, t[kTScale] / 100.0, Tenths(t[kTTilt]), pictures[1], t[kTStrength]);
    });
    trails.ForEachLive([&](int* t) {
        AddDraw(
            *system, t[kX] / 100, t[kY] / 100, t[kTScale] / 100.0, Tenths(t[kTTilt]), pictures[0], t[kTStrength] / 2);
        ++t[kAge];
        // The strength loses about 7 percent plus 2 a frame, for example 100, 90, 81, 73. Below 10
        // the row is freed for new pieces.
        t[kTStrength] = t[kTStrength] * 100 / 108 - 2;
        if (t[kTStrength] < 10)
            t[kAge] = 0;
    });
    system->ShakeAmplitude = f <= 39 ? 20 : f <= 59 ? 60 - f : 0;
}

// Rings and shards gather until frame 49; frame 50 sets off the burst, the fan and the spiral.
// Most layers turn about the fixed centre, while the spiral rises from the target. The pools are
// not declared in row order, so check a new range against all of them.
void CSpell_00528::DrawFrame(int f)
{
    constexpr int cx = 400, cy = 400;
    if (f >= 50) {
        const double s = 5.6 + 0.04 * (f - 50);
        Blend(DX_BLEND_ADD, 550 - 5 * f);
        DrawXY(*system, cx, cy, s, 0.33 * s, 0, pictures[6]);
    }

    // Rings: { age, size, angle, strength }.
    enum : int { kAge, kSize, kAngle, kStrength };
    const Pool rings(AnimWork, 0, 4);
    if (f == 0) {
        for (int j = 0; j < 5; ++j) {
            int* p = rings.Spawn();
            p[kSize] = 120;
            p[kAngle] = 72 * j;
            // Strength starts at or below 0 and gains 10 a frame, so ring j begins to show 6 x j
            // frames after the first. The last, at -240, reaches 0 after 24 frames.
            p[kStrength] = -60 * j;
        }
    }
    rings.ForEachLive([&](int* p) {
        const double size = p[kSize], angle = Deg(p[kAngle]);
        if (f >= 50) {
            // The strength has no upper limit and is about 500 for the first ring by frame 50, so
            // the wide copy takes a tenth of it: 50 for the first ring, 26 for the last.
            Blend(DX_BLEND_ADD, p[kStrength] / 10);
            DrawXY(*system, cx, cy, size / 60, size / 180, angle, pictures[0]);
            Blend(DX_BLEND_NONE, 0);
            Blend(DX_BLEND_ADD, 735 - 8 * p[kAge]);
            DrawXYShaken(*system, cx, cy, size / 60, size / 60 - 0.03 * (p[kAge] - 60), angle, pictures[3]);
            Blend(DX_BLEND_NONE, 0);
        }
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXY(*system, cx, cy, size / 100, size / 300, angle, pictures[0]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        if (f < 60)
            p[kAngle] += (30 - 3 * (f / 6)) / 2;
        p[kStrength] += 10;
    });

    // The burst spreads as a flat ellipse: its vertical step is a third of the horizontal one.
    constexpr spark::Style kBurst{ 3000, 2400, 5, 50, 110, 300, 300, 10 };
    const Pool burst(AnimWork, 1000, 1199, kClearOnSpawn);
    if (f == 50) {
        burst.Spawn(150, [&](int* p) {
            const int x = 43000 - dx_get_rand(6000);
            const int y = 43000 - dx_get_rand(6000);
            spark::Start(p, x, y, kBurst);
        });
    }
    burst.ForEachLive([&](int* p) {
        spark::Draw(*system, p, pictures[5]);
        ++p[spark::kAge];
        // MoveAlong adds to what it is given, so zeros yield the bare step. That lets the vertical
        // part be divided by 3 before it reaches the position; spark::Step is not used here for
        // that reason.
        int dx = 0, dy = 0;
        MoveAlong(dx, dy, p[spark::kHeading], kRadiansPerDegree, p[spark::kSpeed]);
        p[spark::kX] += dx;
        p[spark::kY] += dy / 3;
        p[spark::kSpeed] = p[spark::kSpeed] * 100 / 110;
        p[spark::kStrength] -= 10;
    });

    // Orbit shards: { age, centre x, centre y, radius, angle, x scale, y scale, rotation, step }. They set no mode:
    // before the burst they draw opaque under the rings' reset, then under the burst's last strength.
    enum : int { kCx = 1, kCy, kRadius, kOAngle, kSx, kSy, kRotation, kStep, kRise };
    const Pool orbiters(AnimWork, 300, 599);
    if (f <= 19) {
        orbiters.Spawn(4, [&](int* p) {
            p[kCx] = 40000;
            p[kCy] = 40000 - 100 * dx_get_rand(100);
            p[kRadius] = dx_get_rand(16000) + 8000;
            p[kOAngle] = dx_get_rand(359);
            p[kSx] = dx_get_rand(60) + 6;
            p[kSy] = dx_get_rand(60) + 6;
            p[kRotation] = dx_get_rand(359);
            p[kStep] = dx_get_rand(5) + 1;
        });
    }
    orbiters.ForEachLive([&](int* p) {
        // The point is worked out anew from centre, radius and angle on each frame. Growing the
        // radius by 5 percent and advancing the angle is therefore enough to spiral outwards.
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kOAngle], kRadiansPerDegree, p[kRadius], 3);
        DrawXYShaken(*system, at.x / 100, at.y / 100, p[kSx] / 100.0, p[kSy] / 100.0, Deg(p[kRotation]), pictures[2]);
        ++p[kAge];
        p[kRadius] = p[kRadius] * 105 / 100;
        p[kOAngle] += p[kStep];
    });

    // Fan shards: { age, x, y, x speed, x scale, y scale (thousandths), rotation (hundredths of a degree),
    // strength }.
    enum : int { kFx = 1, kFy, kU, kFSx, kFSy, kFRotation, kFStrength };
    const Pool fan(AnimWork, 600, 649);
    if (f == 50) {
        fan.Spawn(50, [&](int* p) {
            // One number from -200 to 200 shapes the whole shard: its start offset, speed, lean,
            // length and strength. Shards further out are thus faster, more tilted, and on average
            // shorter and dimmer.
            const int u = dx_get_rand(400) - 200;
            p[kU] = u;
            p[kFx] = 40000 + 20 * u;
            p[kFy] = 40000;
            p[kFSx] = dx_get_rand(300) + 100;
            // At u = 0 the length is 500 to 1500; at either end it is 100 to 1100, so it stays
            // positive.
            p[kFSy] = dx_get_rand(1000) + 500 - std::abs(2 * u);
            // With u = 200 and a random factor of 100 this gives 1200, a lean of 12 degrees. The
            // sign of u makes the fan open to both sides.
            p[kFRotation] = (dx_get_rand(40) + 80) * 6 * u / 100;
            p[kFStrength] = dx_get_rand(200) + 400 - std::abs(u);
        });
    }
    fan.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kFStrength]);
        Repeated(2, [&] {
            DrawXYShaken(*system, p[kFx] / 100, p[kFy] / 100, p[kFSx] / 1000.0, p[kFSy] / 1000.0,
                p[kFRotation] * 0.0001745329, pictures[4]);
        });
        ++p[kAge];
        p[kFx] += p[kU];
        // Grows the lean by 1 percent, 1200 to 1212. Values under 100 stay put because the
        // division truncates, so nearly upright shards stay upright.
        p[kFRotation] = p[kFRotation] * 101 / 100;
        p[kFStrength] -= 10;
    });

    // Uses the orbit shards' field names, but here the angle and its step are in hundredths of a
    // degree. Hence the range up to 35999 and the smaller radian factor in the draw.
    const Pool spiral(AnimWork, 650, 849);
    if (f == 50) {
        const int tx = TargetX(), ty = TargetY();
        spiral.Spawn(80, [&](int* p) {
            p[kCx] = 100 * tx;
            p[kCy] = 100 * (ty - dx_get_rand(100));
            p[kRadius] = dx_get_rand(24000) + 4000;
            p[kOAngle] = dx_get_rand(35999);
            p[kSx] = dx_get_rand(60) + 6;
            p[kSy] = dx_get_rand(60) + 6;
            p[kRotation] = dx_get_rand(359);
            p[kStep] = -dx_get_rand(200);
            p[kRise] = -(dx_get_rand(1200) + 800);
        });
    }
    spiral.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 360 - 6 * p[kAge]);
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kOAngle], 0.0001745329, p[kRadius], 3);
        DrawXYShaken(*system, at.x / 100, at.y / 100, p[kSx] / 100.0, p[kSy] / 100.0, Deg(p[kRotation]), pictures[2]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        // The centre itself climbs, at first by 8 to 20 pixels a frame, while the radius widens.
        // Step and rise both decay, so the spiral loses speed as it fades out by age 60.
        p[kCy] += p[kRise];
        p[kRadius] = p[kRadius] * 101 / 100;
        p[kOAngle] += p[kStep];
        p[kStep] = p[kStep] * 98 / 100;
        p[kRise] = p[kRise] * 96 / 100;
    });

    // Rising rings in whole pixels: { age, size, angle, spin, strength }; the size is held once the ring has left
    // the screen a hundred times over, so its draw stays inside an int.
    enum : int { kRSize = 1, kRAngle, kSpin, kRStrength };
    const Pool rising(AnimWork, 200, 299);
    if (f <= 29) {
        if (int* p = rising.Spawn()) {
            p[kRSize] = 100;
            p[kRAngle] = dx_get_rand(359);
            p[kSpin] = dx_get_rand(10) + 10;
            p[kRStrength] = 100 - 3 * f;
        }
    }
    rising.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kRStrength]);
        // Rings that AddMayShow rejects skip just the draw; they still age, turn and grow below.
        if (AddMayShow(cx, cy, p[kRSize] / 100.0, p[kRSize] / 300.0, pictures[1]))
            DrawXY(*system, cx, cy, p[kRSize] / 100.0, p[kRSize] / 300.0, Deg(p[kRAngle]), pictures[1]);
        ++p[kAge];
        p[kRSize] = int(Grow(p[kRSize], 120, 100, 10'000'000));
        p[kRAngle] += p[kSpin];
    });
    if (f >= 50 && f <= 69)
        WhiteFlash(420 - 6 * f);
    system->ShakeAmplitude = f >= 50 && f <= 79 ? 80 - f : 0;
}
