// The scripts of roster character 46: 725 (light columns, then a great picture shrinking over the target), 726 (a
// seal over the whole field) and 727 (turning rings, rising wisps and dark sparks).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <cmath>

namespace {

/// The drifting sparks all three share: swirl records that slow by 100 / 110 and fade by 5.
constexpr swirl::Style kSpark{ 400, 800, false, false, false };

/// 726's seal rings fade in over the first 30 frames at their own strength.
int SealStrength(int strength, int frame)
{
    // Multiplying before dividing keeps the ramp in whole numbers: a strength of 300 gives 0 at
    // frame 0, 150 at frame 15 and 290 at frame 29, then the full 300.
    return frame <= 29 ? strength * frame / 30 : strength;
}

} // namespace

// Columns are born through frame 12; the great picture, sparks, flash and shake all start at frame
// 25. Sparks and columns are separate ranges of the one AnimWork array, so a further pool must
// stay clear of 100-499 and 1200-1499.
void CSpell_00725::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f >= 25) {
        const int g = f - 25;
        // Size and strength run out together: 6 and 600 at frame 25, both 0 at frame 55.
        AddDraw(*system, tx, 300, 6 - 0.2 * g, 0, pictures[0], 600 - 20 * g);
        Blend(DX_BLEND_ADD, 600 - 8 * f);
        Repeated(3, [&] { DrawXYShaken(*system, tx, ty, 2.0, 0.6666666666666666, 0, pictures[2]); });
        const double slash = 5 + 0.015 * g;
        Blend(DX_BLEND_ADD, 600 - 8 * f);
        DrawXYShaken(*system, tx, ty, slash, slash / 3, 0, pictures[3]);
    }

    const Pool sparks(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 25 && f <= 34) {
        sparks.Spawn(8, [&](int* p) {
            const int x = (tx + 120 - dx_get_rand(240)) * 100;
            const int y = dx_get_rand(600) * 100;
            swirl::Start(p, x, y, kSpark, 15 * f + 50, 25 * f + 50);
        });
    }
    // Play also runs outside the spawn window, because sparks born up to frame 34 still have to
    // move and fade afterwards.
    swirl::Play(sparks, *system, pictures[1], kSpark);

    // Light columns: { age, x, y (hundredths), -, width, height (thousandths), strength, angle (degrees) }.
    enum : int { kAge, kX, kY, kUnused, kWidth, kHeight, kStrength, kAngle };
    const Pool columns(AnimWork, 1200, 1499);
    if (f <= 12) {
        columns.Spawn(2, [&](int* p) {
            // The spread around the target widens by 10 pixels a frame on either side: 100 at
            // frame 0, 220 at frame 12.
            p[kX] = (tx + 10 * f + 100 - dx_get_rand(20 * f + 200)) * 100;
            p[kY] = 30000;
            p[kHeight] = 10000;
            p[kWidth] = dx_get_rand(1000) + 280;
            p[kStrength] = dx_get_rand(150) + 100;
            p[kAngle] = dx_get_rand(20) - 10;
        });
    }
    columns.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(
            *system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        // The extra 3 is what ends a column: division alone would settle at 0, and the test below
        // needs a negative width. A width of 1000 becomes 925 - 3 = 922.
        p[kWidth] = p[kWidth] * 100 / 108 - 3;
        // Growth uses the width just narrowed, so it slows as the column thins: a width of 922
        // adds 980 to the height.
        p[kHeight] += p[kWidth] * 100 / 94;
        // Age 0 takes the record out of the live set, so this has to come after the age is raised.
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });

    if (f >= 25 && f <= 39)
        WhiteFlash(150 - 10 * (f - 25));
    // Assigned on each frame so that the shake also ends: 20 at frame 25, 1 at frame 44, then 0.
    system->ShakeAmplitude = f >= 25 && f <= 44 ? 45 - f : 0;
}

// The seal gathers through frame 49 and bursts at frame 50, where the growing picture is swapped
// for another, the sparks start and the shake jumps. Everything is centred on (400, 280), not on
// the target.
void CSpell_00726::DrawFrame(int f)
{
    if (f <= 49)
        AddDraw(*system, 400, 280, 0.4 + 0.04 * f, 0, pictures[2], 10 * f);
    if (f >= 50) {
        const int g = f - 50;
        AddDraw(*system, 400, 280, 4 + 0.1 * g, 0, pictures[4], 400 - 16 * g);
    }
    StarAndRays(*system, AnimWork, f, 200, pictures[3], pictures[5]);

    const Pool sparks(AnimWork, 300, 499, kClearOnSpawn);
    if (f >= 50 && f <= 64) {
        const int k = f - 50;
        sparks.Spawn(5, [&](int* p) {
            // The burst square grows by 32 pixels a frame on either side. At frame 50 k is 0 and
            // the sparks start exactly at the centre; at frame 60 x runs from 80 to 720.
            const int x = (400 + 32 * k - dx_get_rand(64 * k)) * 100;
            const int y = (280 + 32 * k - dx_get_rand(64 * k)) * 100;
            swirl::Start(p, x, y, kSpark, 20 * k + 100, 20 * k + 200);
        });
    }
    swirl::Play(sparks, *system, pictures[1], kSpark);

    // Swirl motes: { age, centre x, centre y (hundredths), radius, angle (degrees), scale (thousandths), growth }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kGrowth };
    // The angle is not changed after spawning, so a mote leaves the centre along a straight ray.
    // Two a frame through frame 35 make at most 72, well within the range.
    const Pool motes(AnimWork, 0, 199);
    if (f <= 35) {
        motes.Spawn(2, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kRadius] = 0;
            p[kAngle] = dx_get_rand(360);
            p[kScale] = dx_get_rand(400) + 400;
            p[kGrowth] = dx_get_rand(3200) + 1200;
        });
    }
    motes.ForEachLive([&](int* p) {
        const double a = Deg(p[kAngle]);
        const int x = int(p[kX] + std::cos(a) * p[kRadius]) / 100;
        const int y = int(p[kY] + std::sin(a) * p[kRadius]) / 100;
        Repeated(2, [&] { AddDraw(*system, x, y, p[kScale] / 1000.0, 0, pictures[1], 255); });
        ++p[kAge];
        // The radius takes the current growth before that growth decays. Losing 8 parts in 108 a
        // frame limits the total travel to about 13.5 times the first growth: 1200 ends a little
        // under 162 pixels out.
        p[kRadius] += p[kGrowth];
        p[kScale] = p[kScale] * 100 / 104;
        p[kGrowth] = p[kGrowth] * 100 / 108;
    });

    // Seal rings: { age, x, y (pixels), size (hundredths), width %, height %, strength, fade, growth, angle }.
    enum : int { kSize = 3, kWide, kHigh, kStrength, kFade, kSizeGrowth, kTurn };
    // The first three fields use the motes' kAge, kX and kY, which is why the ring enum starts at
    // 3. Here x and y are whole pixels and must not be divided by 100.
    const Pool rings(AnimWork, 1000, 1199);
    if (f <= 35 && f % 2 == 0) {
        if (int* p = rings.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kSize] = 0;
            p[kWide] = dx_get_rand(90) + 10;
            p[kHigh] = dx_get_rand(90) + 10;
            p[kStrength] = dx_get_rand(150) + 250;
            p[kFade] = -8 - dx_get_rand(10);
            p[kSizeGrowth] = dx_get_rand(20) + 20;
            p[kTurn] = dx_get_rand(359);
        }
    }
    rings.ForEachLive([&](int* p) {
        // The fade-in follows the spell's frame, not the ring's age: a ring of strength 300 born
        // at frame 20 starts at 200, and one born at frame 30 or later starts at full strength.
        Blend(DX_BLEND_ADD, SealStrength(p[kStrength], f));
        const double size = p[kSize] / 100.0;
        Repeated(3, [&] {
            DrawXYShaken(
                *system, p[kX], p[kY], size * p[kWide] / 100, size * p[kHigh] / 100, Deg(p[kTurn]), pictures[0]);
        });
        ++p[kAge];
        p[kStrength] += p[kFade];
        p[kSize] += p[kSizeGrowth];
    });

    if (f >= 20 && f <= 49)
        WhiteFlash(3 * (f - 20));
    // Rises to 10, holds through frame 39, sinks to 1 at frame 49, jumps to 30 with the burst and
    // runs down to 0 at frame 80.
    system->ShakeAmplitude = f <= 9 ? f : f <= 39 ? 10 : f <= 49 ? 50 - f : f <= 79 ? 80 - f : 0;
}

// Pools share AnimWork in four ranges: dark sparks 0-199, wisps 200-299, their trails 300-999 and
// motes 1000-1499. The units differ between them (hundredths or thousandths of a pixel), so a
// position can't be passed from one family to another unscaled.
void CSpell_00727::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    AddDraw(*system, tx, ty - 40, 1 + 0.01 * f, 3.1415922, pictures[4], f <= 59 ? 5 * f : 300 - 5 * (f - 60));
    // Climbs to 392 at frame 49, drops to 255 at frame 50, and is last above 0 at frame 71, with
    // 3.
    const int ring = f <= 49 ? 8 * f : 255 - 12 * (f - 50);
    const double wide = 3 + 0.08 * f, inner = 1.2 + 0.006 * f;
    Blend(DX_BLEND_ALPHA, ring);
    DrawXY(*system, 400, ty + 24, wide, wide / 3, Deg(3 * f), pictures[1]);
    Blend(DX_BLEND_ADD, ring);
    DrawXY(*system, 400, ty, inner, inner / 3, Deg(3 * f), pictures[2]);
    Blend(DX_BLEND_ALPHA, f <= 29 ? 12 * f : 300 - 10 * (f - 30));
    Repeated(2, [&] { DrawXY(*system, 400, ty - 60, 1.2, 1.2, Deg(3 * f), pictures[1]); });

    // Wisps: { age, x, y (hundredths), direction (tenths of a degree), speed, scale (hundredths), turn }.
    enum : int { kAge, kX, kY, kDirection, kSpeed, kScale, kTurn };
    const Pool wisps(AnimWork, 200, 299);
    const Pool trails(AnimWork, 300, 999, kClearOnSpawn);
    if (f <= 30 && f % 2 == 0) {
        if (int* p = wisps.Spawn()) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = 70000;
            p[kSpeed] = dx_get_rand(400) + 400;
            p[kScale] = dx_get_rand(40) + 20;
            // 2700 tenths is straight up on a screen whose y grows downwards. Direction and turn
            // get opposite signs: a wisp that starts leaning right by up to 24 degrees bends back
            // to the left, and the reverse.
            if (dx_get_rand(1) == 0) {
                p[kDirection] = 2700 + dx_get_rand(240);
                p[kTurn] = -5 - dx_get_rand(10);
            } else {
                p[kDirection] = 2700 - dx_get_rand(240);
                p[kTurn] = dx_get_rand(10) + 5;
            }
        }
    }
    wisps.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[3], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerTenth, p[kSpeed]);
        p[kDirection] += p[kTurn];
        // Speeds up by about a tenth each frame: 400 becomes 403 * 110 / 100 = 443. The move above
        // still used the old speed and direction.
        p[kSpeed] = (p[kSpeed] + 3) * 110 / 100;
        if (p[kAge] % 2 == 0) {
            // A full trail pool gives no record, and that puff is skipped.
            if (int* t = trails.Spawn())
                swirl::Start(t, p[kX], p[kY], kSpark, 12 * (f - 20) + 50, 200);
        }
    });
    // Each trail is drawn twice, a third of its strength blended and two thirds added.
    trails.ForEachLive([&](int* p) {
        const int x = p[swirl::kX] / 100, y = p[swirl::kY] / 100, strength = p[swirl::kStrength];
        const double scale = p[swirl::kScale] / 1000.0;
        AlphaDraw(*system, x, y, scale, 0, pictures[3], strength / 3);
        AddDraw(*system, x, y, scale, 0, pictures[3], 2 * strength / 3);
        // Stepped by hand because swirl::Play is not used for these; drawing comes first so that
        // both layers share one position and strength.
        swirl::Step(p, kSpark);
    });

    // Motes: { age, x, y (hundredths), x speed, y speed, scale (hundredths), -, strength, angle (degrees), variant }.
    enum : int { kSpeedX = 3, kSpeedY, kMoteScale, kMoteUnused, kStrength, kAngle, kVariant };
    const Pool motes(AnimWork, 1000, 1499);
    if (f <= 29) {
        if (int* p = motes.Spawn()) {
            p[kX] = 40000;
            p[kY] = (ty - 50) * 100;
            p[kSpeedX] = 200 - dx_get_rand(400);
            p[kSpeedY] = -dx_get_rand(200);
            p[kMoteScale] = dx_get_rand(20) + 20;
            p[kStrength] = dx_get_rand(40);
            p[kAngle] = dx_get_rand(359);
            p[kVariant] = dx_get_rand(1) == 1 ? 0 : 1;
        }
    }
    motes.ForEachLive([&](int* p) {
        // About half the motes are drawn at two thirds of their strength: 30 shows as 20.
        Blend(DX_BLEND_ADD, p[kVariant] == 0 ? p[kStrength] : 2 * p[kStrength] / 3);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kMoteScale] / 100.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        // Upward speed grows by 0.16 pixels a frame, so motes drift at first and then lift away.
        p[kSpeedY] -= 16;
        p[kStrength] += p[kAge] < 20 ? 2 : -2;
    });

    // Dark sparks, in thousandths of a pixel: { age, x, y, direction (tenths), speed, scale (thousandths), -,
    // drawing angle (tenths), later drawing angle, strength }.
    enum : int { kSparkDirection = 3, kSparkSpeed, kSparkScale, kSparkUnused, kDrawAngle, kLaterAngle, kSparkStrength };
    const Pool dark(AnimWork, 0, 199);
    if (f <= 39) {
        if (int* p = dark.Spawn()) {
            p[kX] = (tx + dx_get_rand(140) - 70) * 1000;
            p[kY] = (ty + dx_get_rand(200) - 140) * 1000;
            // 240 to 300 degrees, within 30 degrees of straight up.
            p[kSparkDirection] = dx_get_rand(600) + 2400;
            p[kSparkSpeed] = dx_get_rand(2400) + 2400;
            p[kSparkScale] = dx_get_rand(500) + 300;
            p[kDrawAngle] = dx_get_rand(3599);
            p[kLaterAngle] = dx_get_rand(400) - 200;
            p[kSparkStrength] = dx_get_rand(200) + 255;
        }
    }
    dark.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 1000, p[kY] / 1000, p[kSparkScale] / 1000.0, Tenths(p[kDrawAngle]), pictures[3],
            p[kSparkStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kSparkDirection], kRadiansPerTenth, p[kSparkSpeed]);
        p[kSparkSpeed] = p[kSparkSpeed] * 100 / 102;
        p[kSparkScale] = p[kSparkScale] * 100 / 110;
        // The angle is set to the later value, not turned by it: from its second frame the spark holds still.
        p[kDrawAngle] = p[kLaterAngle];
        p[kSparkStrength] -= 5;
    });

    system->ShakeAmplitude = f <= 49 ? 10 : 0;
}
