// The scripts of roster character 26: 625 (slashes closing on the target, then beams and rings), 626 (dust
// thrown out and pulled back in, seals and a heavy blast) and 627 (a pillar and shackles stacked on the target).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

/// Rings spread around the target: { age, centre x, centre y, radius, direction (degrees), size, strength, fade }.
void SpawnRing(const Pool& pool, int tx, int ty, int radiusBase, int radiusRange, int sizeBase, int sizeRange)
{
    // Ring strength starts at 320 to 560 and loses 12 to 18 a frame, so a ring lasts from about 18
    // to 47 frames.
    if (int* p = pool.Spawn()) {
        p[1] = tx * 100;
        p[2] = ty * 100;
        p[3] = radiusBase + dx_get_rand(radiusRange);
        p[4] = dx_get_rand(359);
        p[5] = sizeBase + dx_get_rand(sizeRange);
        p[6] = 320 + dx_get_rand(240);
        p[7] = 12 + dx_get_rand(6);
    }
}

// Draws every ring as two layers on one spot, the second at two thirds of the size. The argument
// second is an index into pictures, so each caller picks its own inner layer. The radius is left
// alone: rings stay where they spawned and only swell by 0.01 a frame.
void PlayRings(const Pool& pool, const CSystem& system, const int* pictures, int second)
{
    pool.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]);
        AddDraw(system, at.x / 100, at.y / 100, p[5] / 100.0, 0, pictures[2], p[6]);
        AddDraw(system, at.x / 100, at.y / 100, p[5] / 150.0, 0, pictures[second], p[6]);
        ++p[0];
        p[5] += 1;
        p[6] -= p[7];
    });
}

} // namespace

// Frame 35 is the hit: the slashes have stopped spawning by then, and the beams, rings, sparks and
// flash all start there. Moving the hit means changing each of these conditions, and also the
// formulas that use f directly instead of g.
void CSpell_00625::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    GatheringGlow(*system, tx, ty - 40, f, pictures[2], pictures[1]);
    if (f >= 35) {
        const int g = f - 35;
        AddDraw(*system, tx, ty - 40, 4 + 0.04 * g, 0, pictures[1], 650 - 10 * f);
        AddDraw(*system, tx, ty - 40, 1, 0, pictures[5], 800 - 18 * g);
    }
    const Pool beams(AnimWork, 100, 199);
    if (f == 35)
        SpawnBeams(beams, 32, tx, ty - 40, 100, 200, 3, 1, 16);
    PlayBeams(beams, *system, pictures);

    // Slashes close in on the target as converging motes.
    const Pool slashes(AnimWork, 0, 99);
    // Subtracting 4000 hundredths aims the slashes at ty - 40, the same point the glow and beams
    // use.
    if (f <= 24)
        slashes.Spawn(2, [&](int* p) { converging_mote::Start(p, tx * 100, ty * 100 - 4000, 2, 8); });
    converging_mote::Play(slashes, *system, pictures[0]);
    const Pool rings(AnimWork, 200, 499);
    // Seventy rings over seven frames form a widening front: 160 to 240 pixels out at frame 35,
    // 232 to 348 at frame 41.
    if (f >= 35 && f <= 41) {
        for (int i = 0; i < 10; ++i)
            SpawnRing(rings, tx, ty, 1200 * (f - 35) + 16000, 600 * (f - 35) + 8000, 10, 50);
    }
    PlayRings(rings, *system, pictures, 6);
    const Pool sparks(AnimWork, 500, 999);
    if (f >= 35 && f <= 39) {
        sparks.Spawn(10, [&](int* p) {
            // Sparks start up to 100 pixels from the glow's centre on both axes; the 60 in the
            // next line allows for its offset of 40 above the target.
            const int x = (tx + 100 - dx_get_rand(200)) * 100;
            const int y = (ty + 60 - dx_get_rand(200)) * 100;
            spark_rule::Spawn(p, x, y, 200, 120);
        });
    }
    spark_rule::Play(sparks, *system, pictures[0], 1000, DX_BLEND_ADD, -5);
    if (f >= 35 && f <= 54)
        WhiteFlash(385 - 7 * f);
    // Builds up slowly to 6 at frame 34, jumps to 30 at the hit, then falls by 1 a frame.
    system->ShakeAmplitude = f <= 34 ? f / 5 : f <= 64 ? 65 - f : 0;
}

// Dust is thrown on frames 0 and 12 and falls back from frame 40, seals close in from frame 26,
// and the blast comes at frame 65. The five pools take separate ranges of AnimWork up to 1999.
void CSpell_00626::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f >= 65) {
        const int g = f - 65;
        AddDraw(*system, tx, ty - 40, 5 + 0.04 * g, 0, pictures[6], 300 - 10 * g);
        AddDraw(*system, tx, ty - 40, 1.2, 0, pictures[5], 800 - 20 * g);
        AddDraw(*system, tx, ty - 40, 3 + 0.03 * g, 0, pictures[2], 300 - 5 * g);
    }

    // Dust: { age, centre x, centre y, radius, direction (degrees), outward speed, size, strength }.
    enum : int { kAge, kCx, kCy, kRadius, kDir, kSpeed, kSize, kStrength };
    const Pool dust(AnimWork, 0, 499);
    // One base value sets the whole spread of a throw: radius up to double, speed up to half as
    // much again, size up to four times. The second throw, for example, starts 50 to 100 pixels
    // out at 32 to 48 pixels a frame.
    const auto throwDust = [&](int count, int radius, int speed, int size, int strength, int strengthRange) {
        dust.Spawn(count, [&](int* p) {
            p[kCx] = tx * 100;
            p[kCy] = ty * 100 - 4000;
            p[kRadius] = radius + dx_get_rand(radius);
            p[kDir] = dx_get_rand(359);
            p[kSpeed] = speed + dx_get_rand(speed / 2);
            p[kSize] = size + dx_get_rand(3 * size);
            p[kStrength] = strength + dx_get_rand(strengthRange);
        });
    };
    if (f == 0)
        throwDust(60, 3000, 2000, 10, 250, 120);
    if (f == 12)
        throwDust(90, 5000, 3200, 15, 400, 150);
    dust.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDir], kRadiansPerDegree, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, 0, pictures[0], p[kStrength]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kSize] / 180.0, 0, pictures[1], p[kStrength] / 3);
        ++p[kAge];
        p[kRadius] += p[kSpeed];
        if (f < 40) {
            // Clearing the leftover speed on frame 39 makes both throws begin the fall from rest,
            // so every grain then speeds up alike.
            p[kSpeed] = f == 39 ? 0 : p[kSpeed] * 100 / 120;
        } else {
            // After the pause the dust falls back in, faster each frame, and fades out.
            p[kSpeed] -= 100;
            // Fading is tied to the fall: a grain of strength 250 is retired after 13 frames, one
            // of 550 after 28.
            p[kStrength] -= 20;
            if (p[kStrength] < 1)
                p[kAge] = 0;
        }
    });
    // Reaches scale 2.92 at frame 64, where the blast layer with the same picture takes over at
    // scale 3, so only the strength jumps.
    if (f <= 64)
        AddDraw(*system, tx, ty - 40, 1 + 0.03 * f, 0, pictures[2], 3 * f);

    const Pool sparks(AnimWork, 500, 999);
    if (f >= 26 && f <= 64) {
        // Integer division rounds towards zero, so frames 26 to 44 spawn 1 spark, 45 to 54 spawn 2
        // and 55 to 64 spawn 3.
        sparks.Spawn((f - 35) / 10 + 1, [&](int* p) {
            const int x = (tx + 80 - dx_get_rand(160)) * 100;
            const int y = (ty + 40 - dx_get_rand(160)) * 100;
            spark_rule::Spawn(p, x, y, 0, -1);
        });
    }
    spark_rule::Play(sparks, *system, pictures[0], 1000, DX_BLEND_ADD, 10);

    // Seals: { age, x, y (whole pixels), scale (hundredths), strength, angle (degrees) }.
    const Pool seals(AnimWork, 1000, 1499);
    if (f >= 26 && f <= 40 && f % 2 == 0) {
        if (int* p = seals.Spawn()) {
            p[1] = tx;
            p[2] = ty;
            p[3] = 800 + dx_get_rand(400);
            p[4] = 0;
            p[5] = dx_get_rand(359);
        }
    }
    // Seals shrink onto the target while brightening from 0. A start scale of 8 to 12 loses 0.4 a
    // frame, which gives 20 to 30 draws, and the age is cleared before a scale of 0 or less could
    // be drawn.
    seals.ForEachLive([&](int* p) {
        AddDraw(*system, p[1], p[2], p[3] / 100.0, Deg(p[5]), pictures[3], p[4]);
        ++p[0];
        p[3] -= 40;
        p[4] += 4;
        if (p[3] < 1)
            p[0] = 0;
    });
    const Pool beams(AnimWork, 1500, 1599);
    if (f == 65)
        SpawnBeams(beams, 48, tx, ty - 40, 50, 200, 4, 0, 16);
    PlayBeams(beams, *system, pictures);
    const Pool rings(AnimWork, 1600, 1999);
    if (f >= 65 && f <= 73) {
        const int g = f - 65;
        // Later rings spawn farther out but smaller: the base size falls from 50 at frame 65 to 18
        // at frame 73. It is computed from f, not g, so it must be adjusted if the blast moves.
        for (int i = 0; i < 13; ++i)
            SpawnRing(rings, tx, ty, 1800 * g + 16000, 450 * g + 4000, 310 - 4 * f, 20 - g);
    }
    PlayRings(rings, *system, pictures, 1);
    if (f <= 9)
        WhiteFlash(80 - 8 * f);
    if (f >= 12 && f <= 21)
        WhiteFlash(176 - 8 * f);
    if (f >= 65 && f <= 84)
        WhiteFlash(140 - 7 * (f - 65));
    // Each throw of dust shakes from 12 down to 1. A light tremor from frame 45 dies away before
    // the blast sets 30, and frames outside these spans get 0.
    int shake = 0;
    if (f <= 11)
        shake = 12 - f;
    else if (f <= 23)
        shake = 24 - f;
    else if (f >= 45 && f <= 64)
        shake = (65 - f) / 3;
    else if (f >= 65 && f <= 89)
        shake = 95 - f;
    system->ShakeAmplitude = shake;
}

void CSpell_00627::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The pillar narrows by 0.1 a frame and stops at frame 43 with a width of 0.1, before the
    // scale would reach 0.
    if (f <= 43)
        AddXY(*system, tx, 300, 4.4 - 0.1 * f, 2, 0, pictures[1], 12 * f);
    // The strength steps down from 348 at frame 29 to 240 at frame 30, then reaches 0 at frame 50.
    AddXY(*system, tx, ty - 40, 1.2 + 0.03 * f, 1.2 + 0.03 * f, 0, pictures[2], f <= 29 ? 12 * f : 600 - 12 * f);
    const Pool sparks(AnimWork, 500, 999);
    if (f <= 29) {
        sparks.Spawn(2, [&](int* p) {
            const int x = (tx + 80 - dx_get_rand(160)) * 100;
            const int y = (ty + 40 - dx_get_rand(160)) * 100;
            spark_rule::Spawn(p, x, y, 0, -1);
        });
    }
    spark_rule::Play(sparks, *system, pictures[3], 1000, DX_BLEND_ADD, 10);

    // The shackles' records take 0-99, clear of the sparks at 500-999.
    StackedShackles(Pool(AnimWork, 0, 99), *system, pictures[0], f, tx, ty - 120, 30);
    system->ShakeAmplitude = f <= 44 ? (45 - f) / 4 : 0;
}
