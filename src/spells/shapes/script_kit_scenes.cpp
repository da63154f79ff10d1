/*
 * Plays spell scenes and their building blocks, with each call drawing one frame from a frame
 * counter and a work array that keeps the particles between calls. The counter opens and closes
 * phases such as spawning windows, fades and white flashes; some spawns wait for one exact frame,
 * so scenes need consecutive values, one call a frame. Fixed slices of the array serve as pools,
 * and slices used together must not overlap. The end of a spawning window does not end the
 * particles already alive. ColumnRings and Comets also hand a countdown back to the caller.
 */
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/action/spell.h"
#include "spells/action/spell_animation.h"
#include "spells/shapes/light_pillars.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>

// Adds one sparkle per frame up to frame 30, then lets the rest fade. Speeds are zero, so a
// sparkle hangs where it appeared, and with a strength of 150 to 250 losing 15 a frame it is spent
// after 10 to 17 steps.
void HangingSparkles(const Pool& pool, int frame, int tx, int ty, const int* pictures, int firstPicture)
{
    enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kStrength, kPicture, kAngle };
    if (frame <= 30) {
        if (int* p = pool.Spawn()) {
            p[kX] = (tx + 80 - dx_get_rand(160)) * 100;
            p[kY] = (ty + 40 - dx_get_rand(160)) * 100;
            p[kSpeedX] = 0;
            p[kSpeedY] = 0;
            // Later sparkles are smaller: 85 to 125 hundredths at frame 0, but 25 to 65 at frame
            // 30.
            p[kScale] = dx_get_rand(40) + 85 - 2 * frame;
            p[kStrength] = dx_get_rand(100) + 150;
            // Picks firstPicture or the one after it, so both indexes must exist in pictures.
            p[kPicture] = firstPicture + dx_get_rand(1);
            p[kAngle] = dx_get_rand(359);
        }
    }
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[p[kPicture]]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        p[kStrength] -= 15;
    });
}

namespace pillar {

// Takes x in pixels and converts it to hundredths; the height is fixed. Start and Play must be
// given the same style, since both work on the same record.
void Start(int* p, int x)
{
    light_pillar::Start(p, x * 100, 30000, light_pillar::kColumn);
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    light_pillar::Play(pool, system, picture, light_pillar::kColumn);
}

} // namespace pillar

void StackedRings(const CSystem& system, int picture, int frame, int tx, int ty, int rise, double sx, double sy)
{
    // Ring k enters at frame 5k, one level higher than the last. Ring 1 climbs from 0 at frame 5
    // to 225 at frame 14, peaks at 255 on frame 15, then loses 20 a frame and is down to 15 at
    // frame 27.
    for (int k = 1; k <= 4; ++k) {
        if (frame < 5 * k)
            continue;
        Blend(DX_BLEND_ADD, frame <= 5 * k + 9 ? 25 * (frame - 5 * k) : 255 - 20 * (frame - 5 * k - 10));
        DrawXY(system, tx, ty - rise * k, sx, sy, Deg(18 * frame), picture);
    }
}

void OrbitingLights(const CSystem& system, int* work, const int* pictures, int f, int ty, const int* tint)
{
    using namespace orbiting_light;
    const Pool orbs(work, 0, 99);
    if (f <= 12 && f % 4 == 0) {
        if (int* p = orbs.Spawn()) {
            p[kX] = 40000;
            p[kY] = ty * 100;
            p[kRadius] = 22000;
            // Slots start 90 apart. The later turning depends only on an orb's age, so each one
            // goes through the same total turn and they come to rest 90 apart again, although they
            // start at different frames.
            p[kAngle] = 90 * orbs.Number(p);
            p[kSize] = 75;
        }
    }
    if (f < 100) {
        orbs.ForEachLive([&](int* p) {
            const ScreenPoint at = At(p);
            // The draw brightness is global state in DxLib, so the tint has to be set back to full
            // white below or it would colour whatever is drawn next.
            dx_set_draw_bright(tint[0], tint[1], tint[2]);
            // Holds 200 until frame 80, then falls by 7 a frame to 67 at frame 99, after which the
            // orbs are no longer drawn.
            Blend(DX_BLEND_ADD, f < 80 ? 200 : 200 - 7 * (f - 80));
            DrawXY(system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kSize] / 300.0, Deg(4 * p[kAge]), pictures[2]);
            DrawXY(system, at.x / 100, at.y / 100, p[kSize] / 30.0, p[kSize] / 90.0, 0, pictures[3]);
            Blend(DX_BLEND_NONE, 255);
            dx_set_draw_bright(255, 255, 255);
            ++p[kAge];
            // The turn slows with the square of the remaining age and reaches zero at kRestAge.
            // Without the age test the square would grow again and the orb would speed up.
            if (p[kAge] < kRestAge)
                p[kAngle] += (kRestAge - p[kAge]) * (kRestAge - p[kAge]) / kRestAge;
        });
    }
}

// The circle and orbs run to frame 99, with pillars and a rising glow from frame 40. The white
// flash climbs to 140 by frame 99 and jumps to 300 at frame 100, just as the circle and orbs
// disappear, so it covers the cut; it is back to zero at frame 120.
void Rally(const CSystem& system, int* work, const int* pictures, int f, int ty, const RallyRow& row)
{
    if (f <= 99) {
        // Fades in over 20 frames to 200 and, from frame 80, out to 86 at frame 99. The two rings
        // drawn with it turn in opposite directions.
        Blend(DX_BLEND_ADD, f < 80 ? std::min(10 * f, 200) : 200 - 6 * (f - 80));
        DrawXY(system, 400, ty, 3.4, 1.1333333333333333, Deg(3 * f), pictures[0]);
        DrawXY(system, 400, ty - 25, 4.0, 1.3333333333333333, Deg(-3 * f), pictures[0]);
        Blend(DX_BLEND_ALPHA, f < 80 ? std::min(10 * f, 200) : 200 - 5 * (f - 80));
        dx_set_draw_bright(row.ringTint[0], row.ringTint[1], row.ringTint[2]);
        DrawXY(system, 400, ty, 2.5, 0.8333333333333334, Deg(3 * f), pictures[1]);
        dx_set_draw_bright(255, 255, 255);
    }
    OrbitingLights(system, work, pictures, f, ty, row.orbTint);
    const Pool pillars(work, 1200, 1499);
    if (f >= 40 && f <= 94) {
        if (int* p = pillars.Spawn())
            pillar::Start(p, dx_get_rand(800));
    }
    // Played on every frame, also after spawning stops at 94, so that pillars already started can
    // finish.
    pillar::Play(pillars, system, pictures[7]);
    if (f >= 40 && f <= 99)
        AddDraw(system, 400, 800, 3.0 + 0.12 * (f - 40), 0, pictures[6], 12 * (f - 40));
    if (f >= 85 && f <= 99)
        WhiteFlash(10 * (f - 85));
    else if (f >= 100)
        WhiteFlash(300 - 15 * (f - 100));
}

// Two variants share one timeline built around row.impact. With row.mass, a body drops in a
// straight line through frame 14 and light pillars rise; without it, a picture falls with growing
// speed through frame 39. Rays, rings and fragments are released at the impact frame in both.
void FallingStrike(
    const CSystem& system, int* work, const int* pictures, int f, int tx, int ty, const FallingStrikeRow& row)
{
    // The last int of the work array keeps the fall height between calls, so no pool may reach it.
    // It is set only at frame 1, and a scene that skips that frame would fall from whatever the
    // slot held.
    int& height = work[kAnimWorkSize - 1];
    if (f == 1)
        height = 356;
    // Rays: { age, x, y (pixels), width, angle (tenths), turn, strength, fade }.
    enum : int { kAge, kX, kY, kWidth, kAngle, kTurn, kStrength, kFade };
    const Pool rays(work, 100, 199);
    if (f == row.impact) {
        rays.Spawn(24, [&](int* p) {
            p[kX] = tx;
            p[kY] = ty - 40;
            p[kWidth] = dx_get_rand(200) + 100;
            p[kAngle] = dx_get_rand(3599);
            p[kTurn] = 8 - dx_get_rand(16);
            p[kStrength] = 500;
            p[kFade] = -12 - dx_get_rand(6);
        });
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(system, p[kX], p[kY], p[kWidth] / 100.0, 2.0, Tenths(p[kAngle]), pictures[8]);
        ++p[kAge];
        p[kWidth] = p[kWidth] * 100 / 104;
        p[kAngle] += p[kTurn];
        p[kStrength] += p[kFade];
    });
    if (row.sparks) {
        // Start and Play must receive this same style.
        constexpr swirl::Style kSparks{ 1200, 3600, true, false, false };
        const Pool sparks(work, 500, 999, kClearOnSpawn);
        if (f >= 40 && f <= 49) {
            sparks.Spawn(10, [&](int* p) {
                const int x = (tx + 180 - dx_get_rand(360)) * 100;
                const int y = (ty + 140 - dx_get_rand(360)) * 100;
                swirl::Start(p, x, y, kSparks);
            });
        }
        swirl::Play(sparks, system, pictures[6], kSparks);
    }
    if (row.mass) {
        const Pool pillars(work, 1200, 1499);
        if (f <= 15) {
            if (int* p = pillars.Spawn())
                pillar::Start(p, tx + 140 - dx_get_rand(280));
        }
        pillar::Play(pillars, system, pictures[6]);
    }
    Blend(DX_BLEND_ADD, 255 - 5 * f);
    // Four additive passes stack up to a glow stronger than a single pass could give. It fades out
    // by frame 51.
    Repeated(4, [&] { DrawXY(system, tx, ty, 1.0, 0.3333333333333333, 0, pictures[5]); });
    if (f >= row.impact) {
        const int age = f - row.impact;
        // The fast ring starts at 1.32 and grows by as much each frame, gone by age 20; the second
        // one starts at 4.0 and barely widens.
        const double s = 1.32 * age + 1.32;
        Blend(DX_BLEND_ADD, 400 - 20 * age);
        DrawXY(system, tx, ty, s, s / 3, 0, pictures[7]);
        const double t = 0.02 * age + 4.0;
        Blend(DX_BLEND_ADD, 400 - 10 * (f - 15));
        DrawXY(system, tx, ty, t, t / 3, 0, pictures[7]);
    }
    // Fragments: { age, x, y, heading (degrees), speed, scale, angle, strength, picture }.
    enum : int { kHeading = 3, kSpeed, kScale, kFAngle, kFStrength, kPicture };
    if (row.mass && f <= 14) {
        // Moves 30 pixels a frame, from 460 above the target at frame 1 to 70 above at frame 14.
        const int y = ty + 30 * f - 490;
        AlphaDraw(system, tx, y, 1.5, Deg(14 * f), pictures[0], 255);
        AddDraw(system, tx, y, 1.5, Deg(14 * f), pictures[0], 128);
        AddDraw(system, tx, y, 1.5, Deg(14 * f), pictures[5], 200);
    }
    const Pool fragments(work, 1000, 1099);
    if (f == row.impact) {
        fragments.Spawn(80, [&](int* p) {
            p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
            p[kY] = (ty + 6 - dx_get_rand(60)) * 100;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = dx_get_rand(row.fragmentSpeed) + row.fragmentSpeedBase;
            p[kScale] = dx_get_rand(row.fragmentScale) + 8;
            p[kFAngle] = dx_get_rand(359);
            p[kFStrength] = dx_get_rand(200) + 300;
            // Gives pictures 0 to 2, or 1 to 3 for the mass variant, because picture 0 is then the
            // falling body.
            p[kPicture] = dx_get_rand(2) + (row.mass ? 1 : 0);
        });
    }
    fragments.ForEachLive([&](int* p) {
        AlphaDraw(
            system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kFAngle]), pictures[p[kPicture]], p[kFStrength]);
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 250.0, Deg(p[kFAngle]), pictures[5], p[kFStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 108;
        p[kFStrength] -= 15;
        // The pull grows with age, by half a pixel a frame each frame, so fragments fly outward
        // first and then arc down while their own speed decays.
        p[kY] += 50 * p[kAge];
    });
    if (!row.mass && f <= 39) {
        AlphaDraw(system, tx, ty - height, row.fallScale - row.fallShrink * f, Deg(5 * f), pictures[0], 255);
        AddDraw(system, tx, ty - height, row.glowScale - row.glowShrink * f, Deg(5 * f), pictures[5], 255);
        // The drop is half the frame number in integers, so it speeds up. The total is 342 by
        // frame 37, which leaves a height of 14 at frame 38 and -5 at frame 39, the last one
        // drawn.
        height -= f / 2;
    }
}

// Returns a countdown in quarters of the remaining frames: 11 at frame 1, 1 at frame 41 and 0 from
// frame 42 on, since the division truncates.
int ColumnRings(const CSystem& system, int* work, const int* pictures, int f, int tx, int ty)
{
    // The column narrows by 0.1 a frame from 4.4 and is 0.1 wide at frame 43; one frame later its
    // width would be zero.
    if (f <= 43) {
        Blend(DX_BLEND_ADD, 12 * f);
        DrawXYShaken(system, tx, 300, 4.4 - 0.1 * f, 2.0, 0, pictures[1]);
    }
    const double glow = 1.2 + 0.03 * f;
    Blend(DX_BLEND_ADD, f < 30 ? 12 * f : 240 - 12 * (f - 30));
    DrawXYShaken(system, tx, ty - 40, glow, glow, 0, pictures[2]);
    swirl::RisingSparks(Pool(work, 500, 999, kClearOnSpawn), system, pictures[3], f <= 29, tx, ty, 160, 160);
    // Rings, in whole pixels: { age, x, y, size (thousandths), angle (degrees) }.
    enum : int { kAge, kX, kY, kSize, kAngle };
    const Pool rings(work, 0, 99);
    if (f <= 15 && f % 3 == 0) {
        if (int* p = rings.Spawn()) {
            p[kX] = tx;
            // The slot number sets the level, so the first ring sits 120 pixels above the target
            // and each further slot 30 lower.
            p[kY] = ty - 120 + 30 * rings.Number(p);
            p[kSize] = 2400;
            p[kAngle] = dx_get_rand(359);
        }
    }
    rings.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        DrawXY(system, p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        p[kSize] -= 66;
        p[kAngle] += 8;
        // A ring of 2400 losing 66 is at 24 after 36 steps and goes below zero on the next, where
        // it is ended before a negative scale can be drawn.
        if (p[kSize] <= 0)
            p[kAge] = 0;
    });
    return f <= 44 ? (45 - f) / 4 : 0;
}

// Each spark makes two moves a frame: its own scatter, and the motion inherited from the comet
// that shed it. The inherited part decays faster, 4800 becoming 3555 and then 2633, so sparks
// first travel with the comet and then fall behind. The kind in slot 9, written by Comets after
// the head_trail fields, chooses the picture.
void RidingSparks(const Pool& pool, const CSystem& system, const int* pictures, int pictureOfKind0, int pictureOfKind1)
{
    using namespace head_trail;
    constexpr int kKind = 9;
    pool.ForEachLive([&](int* t) {
        AddDraw(system, t[kX] / 100, t[kY] / 100, t[kScale] / 1000.0, 0,
            pictures[t[kKind] == 0 ? pictureOfKind0 : pictureOfKind1], t[kAlpha]);
        ++t[kAge];
        MoveAlong(t[kX], t[kY], t[kHeading], kRadiansPerDegree, t[kSpeed]);
        MoveAlong(t[kX], t[kY], t[kInheritedHeading], kRadiansPerDegree, t[kInheritedSpeed]);
        t[kSpeed] = t[kSpeed] * 100 / 109;
        t[kScale] = t[kScale] * 100 / 105;
        t[kInheritedSpeed] = t[kInheritedSpeed] * 100 / 135;
        if (t[kScale] < 20)
            t[kAge] = 0;
    });
}

int Comets(const CSystem& system, int* work, const int* pictures, int f, const CometsRow& row)
{
    // Comets: { age, x, y, speed, heading (degrees), kind }; trails: { age, x, y, angle, length, strength, kind }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kKind };
    enum : int { kAngle = 3, kLength, kStrength, kTrailKind };
    const Pool comets(work, 0, 99), trails(work, 100, 999), sparks(work, 1000, 1499);
    if (f == 10 || f == 24) {
        if (int* p = comets.Spawn()) {
            // The slot number tells the two comets apart: slot 0 rises from below the screen and
            // the other falls from above. This relies on the first comet still holding its slot
            // when the second spawns at frame 24.
            const bool rising = comets.Number(p) == 0;
            p[kX] = (dx_get_rand(100) + 100) * 100;
            p[kY] = rising ? 76000 : -16000;
            p[kSpeed] = 4800;
            // Screen y grows downward, so headings of -65 to -55 degrees climb to the right and 55
            // to 65 descend to the right.
            p[kHeading] = rising ? dx_get_rand(10) - 65 : dx_get_rand(10) + 55;
            p[kKind] = rising ? 0 : 1;
        }
    }
    comets.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100, age = p[kAge];
        const double heading = Deg(p[kHeading]);
        if (p[kKind] == 0) {
            Blend(DX_BLEND_ADD, 350 - 6 * age);
            DrawXYShaken(system, x, y, 3.0, 0.4 - 0.005 * age, heading, pictures[0]);
            AddDraw(system, x, y, 0.5, 0, pictures[2], 255);
        } else {
            Blend(DX_BLEND_ADD, 350 - 5 * age);
            Repeated(2, [&] { DrawXYShaken(system, x, y, 3.0, 0.6 - 0.0075 * age, heading, pictures[4]); });
            Blend(DX_BLEND_ALPHA, 350 - 5 * age);
            DrawXYShaken(system, x, y, 3.0, 0.4 - 0.005 * age, heading, pictures[7]);
            AlphaDraw(system, x, y, 0.5, 0, pictures[6], 255);
        }
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // Far above or below the screen a comet stops moving and shedding, but it has already been
        // drawn and aged. The return leaves only the lambda, so the other comets are still
        // handled.
        if (p[kY] <= -30000 || p[kY] >= 100000)
            return;
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        if (int* t = trails.Spawn()) {
            t[kX] = p[kX] + 3000 - dx_get_rand(6000);
            t[kY] = p[kY] + 3000 - dx_get_rand(6000);
            // Even slots throw the trail to one side and odd slots to the other, 80 to 100 degrees
            // off the heading, so streaks stand out across the path on both sides.
            t[kAngle]
                = trails.Number(t) % 2 == 0 ? p[kHeading] - 80 - dx_get_rand(20) : p[kHeading] + 80 + dx_get_rand(20);
            t[kLength] = dx_get_rand(200) + 200;
            t[kStrength] = 255;
            t[kTrailKind] = p[kKind];
        }
        sparks.Spawn(6, [&](int* s) {
            s[head_trail::kX] = p[kX];
            s[head_trail::kY] = p[kY];
            s[head_trail::kSpeed] = dx_get_rand(2000) + 400;
            s[head_trail::kHeading] = dx_get_rand(359);
            s[head_trail::kScale] = dx_get_rand(240) + 120;
            s[head_trail::kAlpha] = dx_get_rand(150) + 200;
            s[head_trail::kInheritedSpeed] = p[kSpeed];
            s[head_trail::kInheritedHeading] = p[kHeading];
            s[9] = p[kKind];
        });
    });
    trails.ForEachLive([&](int* t) {
        const int x = t[kX] / 100, y = t[kY] / 100, strength = t[kStrength];
        const double angle = Deg(t[kAngle]);
        if (t[kTrailKind] == 0) {
            Blend(DX_BLEND_ADD, strength);
            DrawXYShaken(system, x, y, 0.4, 0.4, angle, pictures[2]);
            DrawXYShaken(system, x, y, 2.0, t[kLength] / 100.0, angle, pictures[1]);
        } else {
            Blend(DX_BLEND_ALPHA, strength);
            DrawXYShaken(system, x, y, 0.4, 0.4, angle, pictures[6]);
            Blend(DX_BLEND_ADD, strength);
            DrawXYShaken(system, x, y, 0.4, 0.4, angle, pictures[6]);
            Blend(row.alphaTrail ? DX_BLEND_ALPHA : DX_BLEND_ADD, strength);
            DrawXYShaken(system, x, y, 2.0, t[kLength] / 100.0, angle, pictures[5]);
        }
        Blend(DX_BLEND_NONE, 255);
        ++t[kAge];
        t[kLength] = t[kLength] * 100 / 106;
        t[kStrength] -= 5;
    });
    RidingSparks(sparks, system, pictures, 3, 6);
    // Strength is 255 at the first comet's frame 10. The one below is the same fade 14 frames
    // later, as 351 - 4 * 24 is also 255, while its scale still counts from frame 10.
    if (f >= 10)
        AddDraw(system, 400, 800, 3.2 + 0.1 * (f - 10), 0, pictures[0], 295 - 4 * f);
    if (f >= 24) {
        Repeated(2, [&] { AddDraw(system, 400, -200, 3.2 + 0.1 * (f - 10), 0, pictures[4], 351 - 4 * f); });
    }
    // Falls from 120 at frame 10 to 8 at frame 24. The second flash repeats those values from
    // frame 24 to 38, and both apply at frame 24.
    if (f >= 10 && f <= 24)
        WhiteFlash(200 - 8 * f);
    if (f >= 24 && f <= 38)
        WhiteFlash(312 - 8 * f);
    // Counts from 14 down to 1 over frames 10 to 23, restarts at 20 for the second comet and
    // reaches 1 at frame 43.
    return f >= 10 && f <= 23 ? 24 - f : f >= 24 && f <= 43 ? 44 - f : 0;
}

// Markers lead the volley: each sends for a lance at age 1 and bursts into splashes and sparks at
// age 10. All pools lie within 2000 records from row.firstRecord, so two volleys on one array need
// starts at least that far apart. row.every is a divisor and must not be zero.
void Volley(const CSystem& system, int* work, const int* pictures, int f, int tx, int ty, const VolleyRow& row)
{
    // Markers: { age, x, y }; lances: { age, x, y, distance, angle (degrees), step, size }; splashes: splinters;
    // sparks: spark records.
    enum : int { kAge, kX, kY, kDistance, kAngle, kStep, kSize };
    const int r = row.firstRecord;
    const Pool markers(work, r, r + 99), lances(work, r + 100, r + 199), splashes(work, r + 200, r + 999);
    const Pool sparks(work, r + 1000, r + 1999, kClearOnSpawn);
    constexpr splinter::Style kSplash{ 50, 400, 2, 10, 300, 1200, 60, 30, 359, 0, 400, 200 };
    constexpr spark::Style kSparks{ 2000, 4000, 5, 50, 120 };
    if (f >= row.firstFrame && f <= row.lastFrame && (f - row.firstFrame) % row.every == 0) {
        if (int* p = markers.Spawn()) {
            if (row.aroundTarget) {
                p[kX] = (tx + 100 - dx_get_rand(200)) * 100;
                p[kY] = (ty + 70 - dx_get_rand(200)) * 100;
            } else {
                p[kX] = (dx_get_rand(600) + 100) * 100;
                p[kY] = (ty + 50 - dx_get_rand(160)) * 100;
            }
        }
    }
    markers.ForEachLive([&](int* p) {
        const int age = p[kAge];
        if (age >= 10) {
            // Strength is 120 at age 10 and zero at 22; the optional ring, left out when its index
            // is negative, goes from 200 at age 10 to zero at 30.
            AddDraw(system, p[kX] / 100, p[kY] / 100, 2.0, 0, pictures[row.markerPicture], 220 - 10 * age);
            if (row.ringPicture >= 0)
                AddDraw(system, p[kX] / 100, p[kY] / 100, 2 + 0.1 * (age - 10), 0, pictures[row.ringPicture],
                    300 - 10 * age);
        }
        if (age == 1) {
            if (int* l = lances.Spawn()) {
                l[kX] = p[kX];
                l[kY] = p[kY];
                // The lance starts 2000 pixels away and closes 200 a frame. When the marker bursts
                // at age 10 it is still 200 pixels short and crosses the mark one frame later;
                // after that the distance is negative and carries it out the far side.
                l[kDistance] = 200000;
                if (row.aroundTarget) {
                    l[kAngle] = dx_get_rand(359);
                } else {
                    // Away from the target, lances stay within 25 degrees of horizontal, and half
                    // of them are turned by 180 to come from the other side.
                    l[kAngle] = dx_get_rand(50) - 25;
                    if (dx_get_rand(1) == 1)
                        l[kAngle] += 180;
                }
                l[kStep] = -20000;
                l[kSize] = 100;
            }
        }
        if (age == 10) {
            splashes.Spawn(30, [&](int* s) { splinter::Start(s, p[kX], p[kY], kSplash); });
            sparks.Spawn(12, [&](int* s) { spark::Start(s, p[kX], p[kY], kSparks); });
        }
        ++p[kAge];
    });
    lances.ForEachLive([&](int* l) {
        const ScreenPoint at = Along(l[kX], l[kY], Deg(l[kAngle]), l[kDistance]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(system, at.x / 100, at.y / 100, double(l[kSize]) / row.lanceWidth,
            double(l[kSize]) / row.lanceHeight, Deg(l[kAngle]), pictures[row.lancePicture]);
        ++l[kAge];
        l[kDistance] += l[kStep];
    });
    spark::Play(sparks, system, pictures[row.sparkPicture], kSparks);
    splashes.ForEachLive([&](int* s) {
        // splinter::Draw is given no strength, so the blend has to be set from the record first.
        Blend(DX_BLEND_ADD, s[splinter::kStrength]);
        splinter::Draw(system, s, pictures[row.splashPicture], 100);
        splinter::Step(s, 14);
    });
}

// The seal grows by 0.1 a frame with no limit here. The flash rises from 48 at frame 8 to 282 at
// frame 47, then drops to 160 and loses 12 a frame, leaving 4 at frame 61.
void SealOverCaster(const CSystem& system, int picture, int f, int x, int y)
{
    AlphaDraw(system, x, y, 0.1 * f, 0, picture, 150);
    if (f >= 8 && f <= 47)
        WhiteFlash(6 * f);
    else if (f >= 48)
        WhiteFlash(160 - 12 * (f - 48));
}

namespace butterfly {

void Start(int* p, int j, int x, int y, int scaleBase, int scaleRange, int dBase, int dRange)
{
    p[kX] = x;
    p[kY] = y;
    p[kR1] = dx_get_rand(4000) + 10000;
    // Neighbouring indexes start 6 apart, so sixty of them close a ring of 360.
    p[kA1] = 6 * j;
    p[kR2] = dx_get_rand(30000) + 64000;
    p[kA2] = dx_get_rand(359);
    p[kScale] = dx_get_rand(scaleRange) + scaleBase;
    p[kPicture] = dx_get_rand(1);
    p[kS1] = -(dx_get_rand(3) + 3);
    p[kS2] = 6 - dx_get_rand(12);
    p[kD] = dx_get_rand(dRange) + dBase;
    p[kParity] = j % 2;
}

ScreenPoint At(const int* p)
{
    return NestedOrbit(p[kX], p[kY], p[kA1], p[kR1], p[kA2], p[kR2]);
}

// kD and shrinkPer are percentages used as divisors, so neither may be zero, and values above 100
// shrink. Odd records shrink for as long as they are stepped, even ones only while their age is
// below 24, which leaves two sizes in the swarm.
void Step(int* p, int shrinkPer)
{
    ++p[kAge];
    p[kA1] += p[kS1];
    p[kR2] = p[kR2] * 100 / p[kD];
    p[kA2] += p[kS2];
    if (p[kParity] == 1 || p[kAge] < 24)
        p[kScale] = p[kScale] * 100 / shrinkPer;
}

} // namespace butterfly

namespace wing {

// Releases eight records 45 degrees apart on every sixth frame up to 30. If the pool runs out
// midway, the ring stays incomplete.
void Spawn(const Pool& pool, int f)
{
    if (f > 30 || f % 6 != 0)
        return;
    for (int i = 0; i < 8; ++i) {
        int* p = pool.Spawn();
        if (!p)
            return;
        p[kX] = 40000;
        p[kY] = 28000;
        p[kRadius] = 10;
        p[kAngle] = 45 * i - 90;
        // f / 4 truncates, so the sizes drop unevenly: 112 at frame 6, 96 at 12, 88 at 18, 72 at
        // 24 and 64 at 30.
        p[kScale] = 120 - 8 * (f / 4);
        p[kStrength] = 0;
        p[kSpeed] = 2000;
        p[kTurn] = 3;
        p[kMode] = 0;
    }
}

// The radius takes the old speed before 80 is taken off. It starts at 10, peaks at 26010 after 25
// steps and is back at 10 after step 51, where the speed reaches -2080 and mode 1 begins. The next
// step carries it through the centre to -2070, on the opposite side.
void Step(int* p)
{
    ++p[kAge];
    p[kRadius] += p[kSpeed];
    p[kAngle] += p[kTurn];
    p[kStrength] += 12;
    p[kSpeed] -= 80;
    if (p[kMode] == 1) {
        if (p[kAge] < 80)
            p[kScale] = Decay(p[kScale], 112, 100);
        p[kSpeed] = Decay(p[kSpeed], 107, 100);
    } else if (p[kSpeed] < -2000) {
        p[kMode] = 1;
        // The fixed turn of 3 becomes a random 1 to 8, so the records of a ring drift apart on
        // their second flight.
        p[kTurn] = dx_get_rand(7) + 1;
    }
}

} // namespace wing

// From frame 50 the star's strength falls from 400 and its height from 5, both reaching zero at
// frame 100, so it thins as it dims. Its five pictures, 36 degrees apart, span half a circle,
// while the ten rays span the full one.
void StarAndRays(const CSystem& system, int* work, int f, int firstRay, int starPicture, int rayPicture)
{
    if (f >= 50) {
        for (int i = 0; i < 5; ++i) {
            Blend(DX_BLEND_ADD, 800 - 8 * f);
            DrawXYShaken(system, 400, 280, 4.0, 5 - 0.1 * (f - 50), Deg(36 * i), starPicture);
        }
    }
    // Rays: { age, x, y, speed, heading (degrees), scale (hundredths) }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kScale };
    const Pool rays(work, firstRay, firstRay + 99);
    // The rays are spawned at this one frame only, so skipping it would leave the star without
    // them. They then fly 50 pixels a frame with no slowing or fading here.
    if (f == 50) {
        for (int i = 0; i < 10; ++i) {
            if (int* p = rays.Spawn()) {
                p[kX] = 40000;
                p[kY] = 28000;
                p[kSpeed] = 5000;
                p[kHeading] = 36 * i;
                p[kScale] = 150;
            }
        }
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(
            system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kScale] / 50.0, Deg(p[kHeading]), rayPicture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
    });
}
