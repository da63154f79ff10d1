// The scripts of roster character 41: 700 (coloured stars that fall and rise), 701 (two gates pouring streams) and
// 702 (fireballs that sweep the screen into a burning haze).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>

namespace {

/// The colour of 700's seven stars, one per record.
constexpr int kStarColours[7][3] = { { 255, 0, 0 }, { 255, 160, 0 }, { 255, 255, 0 }, { 32, 255, 0 }, { 0, 255, 220 },
    { 0, 30, 255 }, { 210, 0, 255 } };
/// A coloured record keeps its red, green and blue here.
constexpr int kRed = 7;

void SetColour(int* p, int k)
{
    std::copy(kStarColours[k], kStarColours[k] + 3, p + kRed);
}

/// Draws under the record's colour, then sets the plain colour again.
template <class Fn> void InColour(const int* p, Fn&& draw)
{
    dx_set_draw_bright(p[kRed], p[kRed + 1], p[kRed + 2]);
    draw();
    dx_set_draw_bright(255, 255, 255);
}

/// Sparks of the spark rule that carry their star's colour, additive at 10 x age, scale / scaleDivisor.
void ColouredSparks(const Pool& sparks, const CSystem& system, int picture, int scaleDivisor)
{
    sparks.ForEachLive([&](int* p) {
        InColour(p, [&] {
            AddDraw(system, p[swirl::kX] / 100, p[swirl::kY] / 100, double(p[swirl::kScale]) / scaleDivisor, 0, picture,
                10 * p[swirl::kAge]);
        });
        swirl::Drift(p, swirl::kSparkRule);
    });
    Blend(DX_BLEND_NONE, 255);
}

/// Two sparks of a star's colour at its position.
void SpawnColouredSparks(const Pool& sparks, const int* star)
{
    sparks.Spawn(2, [&](int* q) {
        swirl::Start(q, star[swirl::kX], star[swirl::kY], swirl::kSparkRule);
        std::copy(star + kRed, star + kRed + 3, q + kRed);
    });
}

} // namespace

void CSpell_00700::DrawFrame(int f)
{
    const int tx = TargetX();
    // Stars: { age, x, y (hundredths), speed, direction (tenths), scale or turn, scale, red, green, blue }.
    enum : int { kAge, kX, kY, kSpeed, kDirection, kTurn, kScale };
    enum : int { kFallScale = 5 };
    const Pool fallingSpawn(AnimWork, 1000, 1006), falling(AnimWork, 1000, 1099);
    const Pool trail(AnimWork, 1100, 1999);
    if (f >= 48 && f <= 68 && f % 2 == 0) {
        if (int* p = fallingSpawn.Spawn()) {
            p[kX] = (tx - 120 + dx_get_rand(240)) * 100;
            p[kY] = -12000;
            p[kSpeed] = 8800;
            p[kDirection] = 850 + dx_get_rand(100);
            p[kFallScale] = dx_get_rand(33) + 66;
            SetColour(p, fallingSpawn.Number(p) - 1000);
        }
    }
    falling.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        const double angle = Tenths(p[kDirection]);
        InColour(p, [&] {
            Blend(DX_BLEND_ADD, 500 - 20 * p[kAge]);
            DrawXYShaken(*system, x, y, 5.0, 5 - 0.2 * p[kAge], angle, pictures[2]);
            AddDraw(*system, x, y, p[kFallScale] / 100.0, angle, pictures[0], 255);
        });
        ++p[kAge];
        if (p[kY] < 70000)
            MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 105 / 100;
        if (p[kY] < 70000)
            SpawnColouredSparks(trail, p);
    });
    Blend(DX_BLEND_NONE, 255);
    ColouredSparks(trail, *system, pictures[0], 500);

    const Pool risingSpawn(AnimWork, 0, 6), rising(AnimWork, 0, 99);
    const Pool sparks(AnimWork, 100, 999);
    if (f <= 20 && f % 2 == 0) {
        if (int* p = risingSpawn.Spawn()) {
            p[kX] = (tx - 80 + dx_get_rand(160)) * 100;
            p[kY] = 70000;
            p[kSpeed] = dx_get_rand(800) + 1600;
            if (dx_get_rand(1) == 1) {
                p[kDirection] = 2580 - dx_get_rand(120);
                p[kTurn] = dx_get_rand(4) + 8;
            } else {
                p[kDirection] = 2820 + dx_get_rand(120);
                p[kTurn] = -(dx_get_rand(4) + 8);
            }
            p[kScale] = dx_get_rand(40) + 40;
            SetColour(p, risingSpawn.Number(p));
        }
    }
    rising.ForEachLive([&](int* p) {
        InColour(p, [&] { AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[0], 255); });
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 104 / 100;
        p[kDirection] += p[kTurn];
        if (p[kAge] < 50)
            SpawnColouredSparks(sparks, p);
    });
    Blend(DX_BLEND_NONE, 255);
    ColouredSparks(sparks, *system, pictures[1], 1000);

    if (f >= 48 && f <= 67)
        WhiteFlash(486 - 7 * f);
    system->ShakeAmplitude = f >= 48 && f <= 77 ? 78 - f : 0;
}

void CSpell_00701::DrawFrame(int f)
{
    const bool fading = f >= 100;
    const int b = 2755 - 25 * f;
    Blend(DX_BLEND_ADD, fading ? b : 10 * f);
    DrawXYShaken(*system, 400, 300, 2.0, 0.02 * f + 0.05, 0, pictures[3]);
    Blend(DX_BLEND_ADD, fading ? b : 10 * f - 200);
    DrawXYShaken(*system, 400, 300, 2.0, 0.01 * f - 0.2, 0, pictures[4]);
    Blend(DX_BLEND_NONE, 255);

    const int gate = fading ? b : 25 * f;
    const double s = 0.02 * f + 3.6;
    for (const int picture : { 10, 11 })
        AddDraw(*system, 400, 700, s, 0, pictures[picture], gate);
    for (const int picture : { 0, 1 })
        AddDraw(*system, 400, -100, s, 0, pictures[picture], gate);
    Blend(DX_BLEND_NONE, 255);

    // Streams, in whole pixels: { age, x, y, width (thousandths), length (hundredths), angle (tenths), turn, life,
    // picture offset }.
    enum : int { kAge, kX, kY, kWidth, kLength, kAngle, kTurn, kLife, kOffset };
    const Pool streams(AnimWork, 0, 499);
    if (f <= 69) {
        for (int i = 0; i < 4; ++i) {
            int* p = streams.Spawn();
            if (!p)
                break;
            const bool lower = i % 2 == 1;
            p[kX] = 400;
            p[kY] = lower ? 700 : -100;
            p[kWidth] = dx_get_rand(500) + 330;
            p[kLength] = dx_get_rand(500) + 250;
            p[kAngle] = dx_get_rand(3599);
            p[kTurn] = 16 - dx_get_rand(32);
            p[kLife] = 500;
            p[kOffset] = lower ? 10 : 0;
        }
    }
    // The gates close over the streams: from then on they stay where they are, unseen.
    if (!fading) {
        streams.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, 255);
            DrawXYShaken(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kLength] / 100.0, Tenths(p[kAngle]),
                pictures[2 + p[kOffset]]);
            ++p[kAge];
            p[kLength] = p[kLength] * 100 / 103;
            p[kAngle] += p[kTurn];
            p[kLife] -= 10;
            if (p[kLife] < 1)
                p[kAge] = 0;
        });
        Blend(DX_BLEND_NONE, 255);
    }

    if (f >= 60)
        WhiteFlash(fading ? 720 - 6 * f : 6 * f - 360);
    system->ShakeAmplitude = fading ? 0 : f / 4;
}

void CSpell_00702::DrawFrame(int f)
{
    if (f <= 39)
        AddDraw(*system, -400, 400, 4 + 0.2 * f, 0, pictures[1], 8 * f);
    Blend(DX_BLEND_NONE, 255);

    // Bands: { age, x, y (hundredths), vertical speed, width, height (thousandths), strength }.
    enum : int { kAge, kX, kY, kRise, kWidth, kHeight, kStrength };
    const Pool bands(AnimWork, 1500, 1999);
    if (f >= 40 && f <= 64) {
        bands.Spawn(10, [&](int* p) {
            p[kX] = -10000;
            p[kY] = dx_get_rand(600) * 100;
            p[kRise] = 0;
            p[kWidth] = dx_get_rand(360) + 120;
            p[kHeight] = dx_get_rand(80) + 60;
            p[kStrength] = dx_get_rand(100) + 40;
        });
    }
    // A band more than doubles its width each frame; once it spans the screen many times over it is held there so
    // the width stays within an int.
    constexpr std::int64_t kWidestBand = 100'000'000;
    bands.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, pictures[10]);
        ++p[kAge];
        p[kY] += p[kRise];
        const std::int64_t width = p[kWidth];
        p[kWidth] = int(std::min(width + width * 100 / 94, kWidestBand));
        p[kHeight] -= 4;
        if (p[kHeight] < 0)
            p[kAge] = 0;
    });
    Blend(DX_BLEND_NONE, 255);

    // Sparks: { age, x, y (hundredths), speed, direction (degrees), scale (thousandths), strength }.
    enum : int { kSpeed = 3, kDirection, kScale, kSparkStrength };
    const Pool sparks(AnimWork, 100, 999);
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[3], p[kSparkStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 120;
        p[kScale] = p[kScale] * 100 / 105;
        if (p[kScale] < 20)
            p[kAge] = 0;
    });
    Blend(DX_BLEND_NONE, 255);

    // Fireballs: { age, x, y (hundredths), speed, direction (degrees), -, -, width, height (hundredths) }. They are
    // never freed; their speed and height grow in 64 bits, which holds them for the whole animation.
    enum : int { kFireWidth = 7, kFireHeight };
    const Pool fireballs(AnimWork, 0, 99);
    if (f <= 28 && f % 2 == 0) {
        if (int* p = fireballs.Spawn()) {
            p[kX] = -10000;
            p[kY] = (24 * f + 60 - dx_get_rand(120)) * 100;
            p[kSpeed] = 7000;
            p[kDirection] = 0;
            p[kFireWidth] = 200;
            p[kFireHeight] = 500;
        }
    }
    fireballs.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        Blend(DX_BLEND_ADD, 255 - 8 * p[kAge]);
        DrawXYShaken(*system, 400, y, 1.2, 0.2, 0, pictures[5]);
        const double sx = p[kFireWidth] / 100.0, sy = p[kFireHeight] / 100.0;
        Blend(DX_BLEND_ALPHA, 128);
        DrawXYShaken(*system, x, y, sx, sy, 0, pictures[4]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, x, y, sx, sy, 0, pictures[4]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerDegree, p[kSpeed]);
        p[kSpeed] = Decay(p[kSpeed], 110, 100);
        p[kFireHeight] = Decay(p[kFireHeight], 110, 100);
        sparks.Spawn(5, [&](int* q) {
            q[kX] = p[kX];
            q[kY] = p[kY];
            q[kSpeed] = dx_get_rand(2000) + 400;
            q[kDirection] = dx_get_rand(359);
            q[kScale] = dx_get_rand(240) + 120;
            q[kSparkStrength] = dx_get_rand(150) + 200;
        });
    });
    Blend(DX_BLEND_NONE, 255);

    // Debris: { age, x, y (hundredths), speed, direction (tenths), turn, scale (thousandths), strength }.
    enum : int { kTurn = 5, kDebrisScale, kDebrisStrength };
    const Pool debris(AnimWork, 1000, 1499);
    if (f >= 40 && f <= 79) {
        debris.Spawn(48, [&](int* p) {
            p[kX] = (80 * (f - 40) + 100 - dx_get_rand(200)) * 100;
            p[kY] = dx_get_rand(600) * 100;
            p[kSpeed] = dx_get_rand(800) + 400;
            p[kDirection] = dx_get_rand(3599);
            p[kTurn] = 32 - dx_get_rand(64);
            p[kDebrisScale] = dx_get_rand(400) + 50;
            p[kDebrisStrength] = dx_get_rand(120) + 200;
        });
    }
    debris.ForEachLive([&](int* p) {
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kDebrisScale] / 1000.0, 0, pictures[10], p[kDebrisStrength]);
    });
    debris.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kDebrisScale] / 1000.0, 0, pictures[11], p[kDebrisStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kDirection] += p[kTurn];
        p[kDebrisScale] = p[kDebrisScale] * 100 / 105;
        p[kDebrisStrength] -= 5;
        if (p[kDebrisStrength] < 0)
            p[kAge] = 0;
    });
    Blend(DX_BLEND_NONE, 255);

    if (f >= 40 && f <= 79) {
        BlendScreen(DX_BLEND_ADD, 96, dx_get_color(255, 0, 0));
        WhiteFlash(7 * f - 280);
    } else if (f >= 80) {
        WhiteFlash(1000 - 10 * f);
    }
    system->ShakeAmplitude = f <= 19 ? 20 : f <= 29 ? (30 - f) * 2 : f >= 40 && f <= 69 ? 30 - (f - 40) / 2 : 0;
}
