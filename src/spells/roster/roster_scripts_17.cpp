// The scripts of roster character 17: 580 (flame columns over the target and sinking glows), 581 (a whirl of
// gusts and streaks over the whole field) and 582 (a burning core throwing spiralling orbs and rays).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

// Columns, glows and sparks keep their records in AnimWork between frames. Glows run before the
// sparks are played, because each live glow tries to add one spark a frame.
void CSpell_00580::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    const Pool columns(AnimWork, 100, 199), glows(AnimWork, 0, 99), sparks(AnimWork, 200, 999);
    if (f <= 50 && f % 2 == 0)
        column::Spawn(columns, (tx + 140 - dx_get_rand(280)) * 100, 60, 80, 100, 150);
    column::Play(columns, *system, pictures[2]);

    // The width shrinks from 16 towards zero, which it would reach at frame 50, so the last draw
    // is on frame 49 at 0.32.
    if (f <= 49)
        AddXY(*system, tx, 300, 16 - 0.32 * f, 2.0, 0, pictures[0], 255);

    // Glows: { age, x, y, speed, scale (hundredths), strength, divisor }; each one dimmer by its place in the pool.
    enum : int { kAge, kX, kY, kSpeed, kScale, kStrength, kDivisor };
    if (f >= 10 && f <= 28 && f % 2 == 0) {
        if (int* p = glows.Spawn()) {
            p[kX] = tx * 100;
            p[kY] = (ty + 80) * 100;
            p[kSpeed] = 1200;
            p[kScale] = 50;
            p[kStrength] = 0;
            // Slots count from 0, so adding 1 keeps the divisor from being zero. After ten updates
            // the strength of 200 shows as 200 in slot 0 but as 40 in slot 4.
            p[kDivisor] = glows.Number(p) + 1;
        }
    }
    glows.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[1], p[kStrength] / p[kDivisor]);
        ++p[kAge];
        p[kY] += p[kSpeed];
        // The speed drops by 200 after each move, so a glow sinks 42 pixels over its first six
        // updates, pauses, and then rises faster and faster.
        p[kSpeed] -= 200;
        p[kScale] += 1;
        p[kStrength] += 20;
        if (int* s = sparks.Spawn()) {
            const int x = p[kX] + 6000 - dx_get_rand(12000);
            const int y = p[kY] + 6000 - dx_get_rand(12000);
            spark_rule::Spawn(s, x, y, 200, 120);
        }
    });
    spark_rule::Play(sparks, *system, pictures[6], 300, DX_BLEND_ADD, -5);
    system->ShakeAmplitude = f <= 69 ? (70 - f) / 3 : 0;
}

// Three layers share AnimWork in separate ranges: the whirl, the gusts and two sets of streaks.
// Later layers are drawn over earlier ones.
void CSpell_00581::DrawFrame(int f)
{
    // Whirl: { age, centre x, centre y, radius, direction (tenths), width, height, strength }.
    enum : int { kAge, kCx, kCy, kRadius, kDir, kWidth, kHeight, kStrength };
    const Pool whirl(AnimWork, 500, 999);
    if (f <= 39) {
        whirl.Spawn(4, [&](int* p) {
            p[kCx] = 40000;
            p[kCy] = 30000;
            p[kRadius] = 8000;
            // Neighbouring slots are 4.5 degrees apart, so the four spawned in a frame fan out and
            // 80 slots make a full turn; slot 20 starts at 3600.
            p[kDir] = 45 * whirl.Number(p) + 2700;
            p[kWidth] = 300;
            p[kHeight] = 300;
            p[kStrength] = 400;
        });
    }
    whirl.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDir], kRadiansPerTenth, p[kRadius]);
        AddXY(*system, at.x / 100, at.y / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, Tenths(p[kDir]), pictures[0],
            p[kStrength]);
        ++p[kAge];
        p[kRadius] += 100;
        p[kWidth] = Decay(p[kWidth], 112, 100);
        p[kHeight] = p[kHeight] * 100 / 104;
        // Starts at 400, so it stays above 255 for the first 24 updates before the fade shows in
        // the value; it falls below zero on the 67th.
        p[kStrength] -= 6;
    });

    const Pool gusts(AnimWork, 1000, 1499, kClearOnSpawn);
    if (f <= 39) {
        gusts.Spawn(3, [&](int* p) {
            // Spreads evenly about the centre by 12 pixels for each frame passed: on frame 0 all
            // gusts start at 400, 300, on frame 39 up to 468 pixels away on each axis.
            const int x = (12 * f + 400 - dx_get_rand(24 * f)) * 100;
            const int y = (12 * f + 300 - dx_get_rand(24 * f)) * 100;
            SpawnGust(p, x, y, 12 * f + 50, 400);
        });
    }
    swirl::Play(gusts, *system, pictures[3], kGust);

    // Streaks: { age, centre x, centre y, radius, direction (degrees), -, width, height (hundredths) }.
    enum : int { kSWidth = 6, kSHeight };
    // One routine serves both streak sets; the caller passes the pool, the spawn test, the radius
    // range and the picture. Playing does not depend on spawn, so streaks go on after their window
    // closes.
    const auto streaks = [&](const Pool& pool, bool spawn, int radiusBase, int radiusRange, int picture) {
        if (spawn) {
            if (int* p = pool.Spawn()) {
                p[kCx] = 40000;
                p[kCy] = 30000;
                p[kRadius] = dx_get_rand(radiusRange) + radiusBase;
                p[kDir] = dx_get_rand(359);
                p[kSWidth] = dx_get_rand(120) + 80;
                p[kSHeight] = 800;
            }
        }
        pool.ForEachLive([&](int* p) {
            const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDir], kRadiansPerDegree, p[kRadius]);
            const double w = p[kSWidth] / 100.0, h = p[kSHeight] / 100.0;
            // The same picture is laid down twice, first blended at half strength to cover what
            // lies behind, then added at full strength to brighten it.
            Blend(DX_BLEND_ALPHA, 128);
            DrawXYShaken(*system, at.x / 100, at.y / 100, w, h, Deg(p[kDir]), pictures[picture]);
            Blend(DX_BLEND_ADD, 255);
            DrawXYShaken(*system, at.x / 100, at.y / 100, w, h, Deg(p[kDir]), pictures[picture]);
            ++p[kAge];
            // Only the width shrinks, by about a quarter a frame: 200 becomes 151, then 114, so a
            // streak thins to nothing at full height.
            p[kSWidth] = p[kSWidth] * 100 / 132;
        });
    };
    streaks(Pool(AnimWork, 100, 299), f <= 30 && f % 2 == 0, 10000, 8000, 1);
    // This outer set, 240 to 480 pixels from the centre, starts on frame 20 while the inner one,
    // at 100 to 180, is still spawning until frame 30.
    streaks(Pool(AnimWork, 300, 499), f >= 20 && f <= 48 && f % 2 == 0, 24000, 24000, 2);
    system->ShakeAmplitude = f <= 49 ? (50 - f) / 3 : 0;
}

void CSpell_00582::DrawFrame(int f)
{
    constexpr int cx = 400, cy = 280;
    // Frame 120 ends all drawing and updating of the records at once; only the closing flash and a
    // zero shake run after it.
    const bool live = f < 120;
    if (f < 20) {
        AddDraw(*system, cx, cy, 0.06 * f + 2.4, 0, pictures[1], 14 * f);
        // The second core picture collapses from scale 20 to 1 by frame 19. From frame 20 it
        // starts again at 6.0 and grows, while its strength falls from 320 and is gone by frame
        // 47.
        AddDraw(*system, cx, cy, 20 - f, 0, pictures[2], 255);
    } else if (live) {
        AddDraw(*system, cx, cy, 0.06 * f + 2.4, 0, pictures[1], 14 * f);
        AddDraw(*system, cx, cy, 0.07 * (f - 20) + 6.0, 0, pictures[2], 560 - 12 * f);
    }

    // Flames: { age, centre x, centre y, radius, direction (tenths), width, height, strength }.
    enum : int { kAge, kCx, kCy, kRadius, kDir, kWidth, kHeight, kStrength };
    const Pool flames(AnimWork, 0, 499);
    if (f <= 79) {
        flames.Spawn(4, [&](int* p) {
            p[kCx] = cx * 100;
            p[kCy] = cy * 100;
            p[kRadius] = dx_get_rand(32000) + 4000;
            p[kDir] = dx_get_rand(3600);
            p[kWidth] = p[kHeight] = dx_get_rand(200) + 200;
            p[kStrength] = 128;
        });
    }
    if (live) {
        flames.ForEachLive([&](int* p) {
            const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDir], kRadiansPerTenth, p[kRadius]);
            AddXY(*system, at.x / 100, at.y / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, Tenths(p[kDir]),
                pictures[0], p[kStrength]);
            ++p[kAge];
            p[kRadius] += 100;
            p[kWidth] = Decay(p[kWidth], 108, 100);
            // From 128, a flame falls below zero and is retired on its 43rd update.
            p[kStrength] -= 3;
            if (p[kStrength] <= 0)
                p[kAge] = 0;
        });
    }

    const Pool orbs(AnimWork, 500, 599);
    if (f >= 20 && f <= 49 && f % 3 == 0)
        spiral_orb::Spawn(orbs, cx * 100, cy * 100, 105);
    if (f == 51) {
        if (int* p = orbs.Spawn()) {
            using namespace spiral_orb;
            // The local enum hides same-named members of spiral_orb despite the using-directive,
            // so kCx, kCy and kRadius are the flame slots 1 to 3. This record therefore relies on
            // the orb layout having the same meaning in those slots; names such as kAngle and
            // kSize come from the namespace.
            p[kCx] = cx * 100;
            p[kCy] = cy * 100;
            p[kRadius] = 4800;
            p[kAngle] = 1800;
            p[kSize] = 250;
            p[kTurn] = 24;
            p[kSizeGrowth] = 107;
            p[kRadiusGrowth] = 104;
        }
    }

    // Rays: { age, -, -, length, direction (tenths), turn, strength, strength step }, drawn from the centre.
    enum : int { kLength = 3, kRDir, kRTurn, kRStrength, kRStep };
    const Pool rays(AnimWork, 2000, 2399);
    if (f >= 20 && f <= 80) {
        rays.Spawn(3, [&](int* p) {
            p[kLength] = dx_get_rand(200) + 50;
            p[kRDir] = dx_get_rand(3599);
            p[kRTurn] = 8 - dx_get_rand(16);
            p[kRStrength] = 500;
            // The step lies between -8 and -18, so from 500 a ray lasts 28 to 63 updates. Three
            // rays a frame for 61 frames make 183, well within the 400 records.
            p[kRStep] = -8 - dx_get_rand(10);
        });
    }
    if (live) {
        rays.ForEachLive([&](int* p) {
            AddXY(*system, cx, cy, p[kLength] / 100.0, 2.0, Tenths(p[kRDir]), pictures[6], p[kRStrength]);
            ++p[kAge];
            p[kLength] = p[kLength] * 100 / 104;
            p[kRDir] += p[kRTurn];
            p[kRStrength] += p[kRStep];
            if (p[kRStrength] < 0)
                p[kAge] = 0;
        });
    }
    if (f >= 20 && live)
        AlphaDraw(*system, 400, 240, 1.28, 0, pictures[3], 480 - 8 * f);

    const Pool embers(AnimWork, 600, 1999, kClearOnSpawn);
    if (live) {
        // The ember pool is played first and then handed to spiral_orb::Play along with the orbs,
        // so both calls work on the same records and their order matters.
        PlayEmbers(embers, *system, pictures[5], 1000);
        spiral_orb::Play(orbs, embers, *system, pictures[4], f);
    }
    if (f >= 20 && f <= 39)
        WhiteFlash(280 - 7 * f);
    // Jumps to 200 on the frame where the drawing stops, which hides the cut, and falls to zero by
    // frame 130.
    if (f >= 120)
        WhiteFlash(2600 - 20 * f);
    // Climbs from 0 on frame 20 to 24 on frame 119 and drops to zero once the effect is no longer
    // live.
    system->ShakeAmplitude = f >= 20 && live ? (f - 20) / 4 : 0;
}
