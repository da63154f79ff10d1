// The scripts of roster character 18: 585 (leaves and whirlwinds riding a gale across the row), 586 (a storm of
// marked strikes), 587 (motes rising under stacked rings) and 588 (light columns and flares under rings).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr MarkedStrikeRow kStrikeStorm{ 220, 10, 400, 10, -24000, 100, -1 };

/// Four flat rings stacked above (x, y), each fading in over ten frames from frame 5k and out after.
void StackedRings(
    const CSystem& system, int frame, int x, int y, int spacing, double scaleX, double scaleY, int picture)
{
    // Ring k sits k spacings above y and starts on frame 5k. It peaks at 255 ten frames later and
    // is below zero from its 23rd frame, so ring 4 starts on frame 20, peaks on 30 and is last
    // visible on 42.
    for (int k = 1; k <= 4; ++k) {
        if (frame < 5 * k)
            continue;
        const int age = frame - 5 * k;
        AddXYF(system, x, y - spacing * k, scaleX, scaleY, Deg(18 * frame), picture,
            age < 10 ? 25 * age : 255 - 20 * (age - 10));
    }
}

} // namespace

// The gale is built from independent layers, and only the whirlwinds feed another pool, the
// sparks, which are therefore played after them.
void CSpell_00585::DrawFrame(int f)
{
    const int ty = TargetY();
    // Leaves: { age, x, y, scale, angle (tenths), spin, strength }.
    enum : int { kAge, kX, kY, kScale, kAngle, kSpin, kStrength };
    const Pool leaves(AnimWork, 1000, 1199);
    if (f <= 30) {
        leaves.Spawn(2, [&](int* p) {
            // Leaves never move once spawned; the spawn point sweeps right by 48 pixels a frame
            // instead, from about -200 on frame 0 to about 1240 on frame 30, which makes the gust
            // appear to cross the screen.
            p[kX] = (48 * f - 150 - dx_get_rand(100)) * 100;
            p[kY] = (ty + 10 - dx_get_rand(100)) * 100;
            p[kScale] = dx_get_rand(500) + 500;
            p[kAngle] = dx_get_rand(3599);
            p[kSpin] = dx_get_rand(60) + 100;
            p[kStrength] = dx_get_rand(200) + 200;
        });
    }
    leaves.ForEachLive([&](int* p) {
        AddXYF(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 3000.0, p[kScale] / 1000.0, Tenths(p[kAngle]),
            pictures[4], p[kStrength]);
        ++p[kAge];
        p[kScale] = Decay(p[kScale], 103, 100);
        p[kAngle] += p[kSpin];
        p[kStrength] -= 10;
    });

    // Turned by a quarter turn. The fade joins smoothly: 648 - 8 * 65 is again 128, and it reaches
    // zero at frame 81.
    AddXY(*system, -200, 300, 2.0, 0.1 * f + 2.0, 1.5707961, pictures[0], f <= 64 ? 128 : 648 - 8 * f);

    // Whirlwinds: { age, x, y, radius, angle (degrees), speed, scale (hundredths), spin }.
    enum : int { kRadius = 3, kWAngle, kSpeed, kWScale, kWSpin };
    const Pool winds(AnimWork, 100, 199), sparks(AnimWork, 500, 999);
    if (f <= 18 && f % 6 == 0) {
        if (int* p = winds.Spawn()) {
            p[kX] = -10000;
            p[kY] = (ty + dx_get_rand(80) - 70) * 100;
            p[kRadius] = 6000;
            p[kWAngle] = dx_get_rand(359);
            p[kSpeed] = dx_get_rand(600) + 600;
            p[kWScale] = 80;
            p[kWSpin] = dx_get_rand(10) + 5;
        }
    }
    winds.ForEachLive([&](int* p) {
        // The whirlwind is drawn on a circle of 60 pixels around a centre that moves right, so its
        // path loops as it crosses. The sparks below scatter around this drawn point, not around
        // the centre.
        const ScreenPoint at = Polar(p[kX], p[kY], p[kWAngle], kRadiansPerDegree, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kWScale] / 100.0, 0, pictures[1], 255);
        ++p[kAge];
        p[kX] += p[kSpeed];
        p[kWAngle] += p[kWSpin];
        p[kSpeed] = Decay(p[kSpeed], 110, 100);
        for (int i = 0; i < 2; ++i) {
            if (int* s = sparks.Spawn()) {
                const int x = at.x + 2000 - dx_get_rand(4000);
                const int y = at.y + 2000 - dx_get_rand(4000);
                spark_rule::Spawn(s, x, y, 0, -1);
            }
        }
    });
    spark_rule::Play(sparks, *system, pictures[1], 1000, DX_BLEND_ADD, 10);

    const Pool slashes(AnimWork, 0, 99);
    if (f <= 36)
        wide_slash::Spawn(slashes, ty + 80 - dx_get_rand(240), 100, 150);
    wide_slash::Play(slashes, *system, pictures[3]);
    if (f >= 20 && f <= 34)
        WhiteFlash(280 - 8 * f);
    system->ShakeAmplitude = f <= 69 ? (70 - f) / 4 : 0;
}

void CSpell_00586::DrawFrame(int f)
{
    // The gaps close from 14 frames to 3, and from frame 67 to 89 every odd frame strikes, so the
    // storm speeds up. In all that is 11 listed impacts and 12 more.
    constexpr int kImpactFrames[] = { 0, 14, 25, 34, 41, 47, 52, 56, 59, 62, 65 };
    const bool impact = std::ranges::find(kImpactFrames, f) != std::end(kImpactFrames) || (f >= 67 && f <= 89 && f % 2);
    if (impact) {
        // The mark is placed before MarkedStrike runs, so a new one is already in the shared
        // records this frame. A full pool simply skips the mark.
        if (int* p = Pool(AnimWork, kMarkPool, 5099).Spawn()) {
            p[1] = (TargetX() + 100 - dx_get_rand(200)) * 100;
            p[2] = (TargetY() + 60 - dx_get_rand(200)) * 100;
        }
    }
    MarkedStrike(AnimWork, *system, pictures, kStrikeStorm);

    int flash = 0, shake = 0;
    // The rows begin on the first four impact frames. Flash restarts at 50 and shake at 14 on
    // each, but the shake decays less each time, ending at 1, 4, 6 and 8.
    for (const auto [from, to, base] : { std::array{ 0, 13, 14 }, { 14, 24, 28 }, { 25, 33, 39 }, { 34, 40, 48 } }) {
        if (f >= from && f <= to) {
            flash = 50 - 5 * (f - from);
            shake = base - f;
        }
    }
    // From here the flash repeats every ten frames whatever the impacts: 50 on frame 50, 5 on
    // frame 59.
    if (f >= 41 && f <= 99)
        flash = 50 - 5 * (f % 10);
    // Replaces the per-impact shake with a steady climb, from 8 on frame 41 to 20 on frame 103;
    // after that shake keeps its initial zero.
    if (f >= 41 && f <= 103)
        shake = (f - 40) / 5 + 8;
    if (f <= 99)
        WhiteFlash(flash);
    // Overlaps the flash above through frame 99, so both are drawn. Its value is negative before
    // frame 80 and reaches 203 on frame 109, and the next stage then falls from 120 to 12.
    if (f >= 70 && f <= 109)
        WhiteFlash(7 * (f - 80));
    if (f >= 110 && f <= 119)
        WhiteFlash(120 - 12 * (f - 110));
    system->ShakeAmplitude = shake;
}

void CSpell_00587::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1 });
}

void CSpell_00588::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Passes 255 on frame 26 and climbs to 490, then drops to 240 on frame 50 and reaches zero on
    // frame 70.
    const int circles = f <= 49 ? 10 * f : 840 - 12 * f;
    AddXYF(*system, tx, ty, 0.3, 0.1, Deg(4 * f), pictures[0], circles);
    AddXYF(*system, tx, ty - 20, 0.45, 0.15, Deg(3 * f), pictures[0], circles);
    const int glow = f <= 59 ? 10 * f : 1440 - 24 * f;
    AddXYF(*system, tx, ty, 0.45, 0.15, 0, pictures[2], glow);
    AddXYF(*system, tx, ty, 0.45, 0.15, 0, pictures[2], glow);

    const Pool columns(AnimWork, 100, 199);
    if (f <= 40 && f % 4 == 0)
        column::Spawn(columns, (tx + 100 - dx_get_rand(200)) * 100, 60, 80, 100, 150);
    column::Play(columns, *system, pictures[3]);

    // Flares: { age, x, y (whole pixels), width, height (thousandths), angle (tenths), strength }.
    enum : int { kAge, kX, kY, kWidth, kHeight, kAngle, kStrength };
    const Pool flares(AnimWork, 0, 99);
    if (f >= 5 && f <= 40) {
        if (int* p = flares.Spawn()) {
            p[kX] = tx;
            p[kY] = ty;
            p[kWidth] = dx_get_rand(600) + 100;
            p[kHeight] = dx_get_rand(800) + 200;
            p[kAngle] = 360 - dx_get_rand(720);
            p[kStrength] = 320;
        }
    }
    flares.ForEachLive([&](int* p) {
        AddXY(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kHeight] / 1000.0, Tenths(p[kAngle]), pictures[1],
            p[kStrength]);
        ++p[kAge];
        // Only the width shrinks, so a flare narrows to a sliver at full height: 700 becomes 636,
        // then 578. Its strength of 320 runs out after 32 updates.
        p[kWidth] = p[kWidth] * 100 / 110;
        p[kStrength] -= 10;
    });
    StackedRings(*system, f, tx, ty, 30, 0.9, 0.3, pictures[4]);
    system->ShakeAmplitude = f <= 35 ? (36 - f) / 3 : 0;
}
