// The scripts of roster character 7: 530 (turning bars and orbs around the screen's centre), 531 (spirits, embers
// and a dark rain on the target) and 532 (a rain of ice on a row, splashing where it lands).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>

namespace {

/// Slanted rain over the whole screen: { age, x, y, direction, speed, x scale }; drops below the screen are freed.
void Rain(const Pool& pool, const CSystem& system, int f, int lastFrame, int picture, int strength, double yScale)
{
    // The strength is an argument and not a field, so drops already falling follow a caller that
    // changes it from frame to frame.
    enum : int { kAge, kX, kY, kDir, kSpeed, kScaleX };
    if (f <= lastFrame) {
        pool.Spawn(12, [&](int* p) {
            // Drops start 200 pixels above the screen, at x from 0 to 900. The extra 100 pixels on
            // the right make up for the slant, since directions of 95 to 105 degrees lead down and
            // to the left.
            p[kX] = 100 * dx_get_rand(900);
            p[kY] = -20000;
            p[kDir] = dx_get_rand(10) + 95;
            p[kSpeed] = 8000;
            p[kScaleX] = dx_get_rand(66) + 33;
        });
    }
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, strength);
        DrawXYShaken(system, p[kX] / 100, p[kY] / 100, p[kScaleX] / 100.0, yScale, Deg(p[kDir]), picture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        // At 80 pixels a frame a drop needs 13 steps to get here. With 12 new ones a frame about
        // 156 rows are in use, well within the 500 the callers give.
        if (p[kY] > 79999)
            p[kAge] = 0;
    });
}

// Handed to drift_mote::Spawn for the second, denser wave: from frame 50 in 530 and from frame 60
// in 531. The first wave passes nullptr.
constexpr drift_mote::SecondWave kMoteWave{ 290, 10, 2 };
constexpr spark::Style kBarBurst{ 500, 3000, 5, 60, 110, 300, 200, 10 };
constexpr spark::Style kDarkBurst{ 1500, 5000, 5, 30, 120, 300, 200, 12 };
constexpr splinter::Style kSlabs{ 1200, 600, 2, 10, 1000, 200, 20, 5, 120, 45, 300, 100 };

} // namespace

// Two circles of bars and one of orbs are laid out on frame 1 and then only turned, by changing
// the angles. Frame 50 is the turning point, where the right bars stop and switch picture, the
// orbs fly out, and burst, flash and shake begin.
void CSpell_00530::DrawFrame(int f)
{
    // Bars and orbs orbit the centre: { age, centre x, centre y, radius, angle, scale }.
    enum : int { kAge, kOx, kOy, kRadius, kAngle, kScale };
    const Pool leftBars(AnimWork, 550, 599), rightBars(AnimWork, 500, 549), orbs(AnimWork, 600, 699);
    if (f == 1) {
        for (const Pool* bars : { &leftBars, &rightBars }) {
            for (int i = 0; i < 30; ++i) {
                int* p = bars->Spawn();
                p[kOx] = kMiddleX;
                p[kOy] = kMiddleY;
                p[kRadius] = 5000;
                // Thirty bars at 12 degrees close the circle. Both sets start on the same spots
                // and part because they turn in opposite directions.
                p[kAngle] = 12 * i;
            }
        }
    }
    // Rows store centre, radius and angle, not the point itself. Bars and orbs must keep these
    // fields in the same slots for this helper to serve both.
    const auto at = [](const int* p) { return Polar(p[kOx], p[kOy], p[kAngle], kRadiansPerDegree, p[kRadius]); };
    leftBars.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        // Brightens by 10 a frame, then restarts at 300 on frame 50 and fades by 5 a frame. Age
        // equals f here, because the bars start on frame 1 with age 1.
        Blend(DX_BLEND_ADD, f < 50 ? 10 * p[kAge] : 550 - 5 * p[kAge]);
        DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 0.2, Deg(p[kAngle] - 90), pictures[1]);
        ++p[kAge];
        p[kAngle] -= 2;
    });
    rightBars.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        if (f < 50) {
            Blend(DX_BLEND_ADD, 10 * p[kAge]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 0.2, Deg(p[kAngle] + 90), pictures[1]);
            ++p[kAge];
            // Integer division slows the turn in stages: 4 degrees up to frame 10, then 3, 2 and
            // 1, and 0 from frame 41. The bars stand still before their picture changes.
            p[kAngle] += (50 - f) / 10;
        } else {
            // Starts at 300 like the left bars but loses 7 a frame, so these are gone by about age
            // 93 while the left ones last until 110.
            Blend(DX_BLEND_ADD, 650 - 7 * p[kAge]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 2.0, Deg(p[kAngle] + 90), pictures[2]);
            DrawXYShaken(*system, q.x / 100, q.y / 100, 1.5, 1.0, Deg(p[kAngle] + 90), pictures[2]);
            ++p[kAge];
        }
    });

    const Pool burst(AnimWork, 700, 999, kClearOnSpawn);
    if (f == 50)
        burst.Spawn(120, [&](int* p) { spark::Start(p, kMiddleX, kMiddleY, kBarBurst); });
    spark::Play(burst, *system, pictures[4], kBarBurst);

    const Pool motes(AnimWork, 0, 499);
    // Two motes a frame, then five for 25 frames, come to about 225 in all, so the 500 rows
    // suffice even if none is freed.
    if (f <= 49)
        motes.Spawn(2, [&](int* p) { drift_mote::Spawn(p, f, nullptr, false); });
    else if (f <= 74)
        motes.Spawn(5, [&](int* p) { drift_mote::Spawn(p, f, &kMoteWave, false); });
    drift_mote::Play(motes, *system, pictures[0]);

    if (f == 1) {
        for (int i = 0; i < 12; ++i) {
            int* p = orbs.Spawn();
            p[kOx] = kMiddleX;
            p[kOy] = kMiddleY;
            p[kRadius] = 8000;
            p[kAngle] = 30 * i;
            p[kScale] = 500;
        }
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint q = at(p);
        // No fade is needed: the strength keeps rising with age, and the orbs vanish by flying off
        // the screen.
        AddDraw(*system, q.x / 100, q.y / 100, p[kScale] / 1000.0, 0, pictures[3], 5 * p[kAge]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kAngle] += 8;
        // The orbs fly out past the screen; held there so their points and scales stay inside an int.
        const int grow = f < 50 ? 101 : 112;
        p[kRadius] = int(Grow(p[kRadius], grow, 100, 100'000'000));
        p[kScale] = int(Grow(p[kScale], grow, 100, 10'000'000));
    });
    if (f >= 50 && f <= 69)
        WhiteFlash(560 - 8 * f);
    system->ShakeAmplitude = f >= 50 && f <= 79 ? 80 - f : 0;
}

// Frames up to 59 gather flickers, embers and spirits in the rain. On frame 60 burst and slabs go
// off, and what is still alive changes look at once, because pictures and strengths are chosen by
// f and not by a row's age.
void CSpell_00531::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY(), py = ty - 40;
    // Flickers: { age, x, y, scale, angle }.
    enum : int { kAge, kX, kY, kScale, kAngle };
    const Pool flickers(AnimWork, 1000, 1099);
    // One chance in six on each of these 31 frames, so about five flickers appear. The window is
    // tested first, so no random number is drawn outside it.
    if (f >= 4 && f <= 34 && dx_get_rand(5) == 0) {
        if (int* p = flickers.Spawn()) {
            // Each flicker lands 100 to 300 pixels to one side, which keeps the space around the
            // target itself free.
            p[kX] = (dx_get_rand(1) == 1 ? tx - dx_get_rand(200) - 100 : tx + dx_get_rand(200) + 100) * 100;
            p[kY] = (ty - dx_get_rand(400) + 200) * 100;
            p[kScale] = dx_get_rand(25) + 40;
            p[kAngle] = dx_get_rand(359);
        }
    }
    flickers.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100, age = p[kAge];
        const double scale = p[kScale] / 100.0, angle = Deg(p[kAngle]);
        // A pulse of 20 frames: 24 a frame up to 240 at age 10, then back to 0 at age 20. The row
        // is kept after that, dark but alive.
        if (age < 20) {
            Repeated(
                2, [&] { AddDraw(*system, x, y, scale, angle, pictures[3], age <= 10 ? 24 * age : 480 - 24 * age); });
            AddDraw(*system, x, y, scale, angle, pictures[2], age <= 10 ? 8 * age : 160 - 8 * age);
        }
        // The flickers kept since their pulse light up again together, at 255 on frame 60, and
        // fade by frame 92. Freeing them at age 20 would leave nothing to draw here.
        if (f >= 60) {
            Repeated(2, [&] { AddDraw(*system, x, y, scale, angle, pictures[3], 735 - 8 * f); });
            AddDraw(*system, x, y, scale, angle, pictures[5], 735 - 8 * f);
        }
        ++p[kAge];
    });

    // Embers: { age, x, y, direction, speed, scale, strength, step, rising }.
    enum : int { kDir = 3, kSpeed, kEScale, kStrength, kStep, kRising };
    const Pool embers(AnimWork, 500, 999);
    if (f < 70) {
        // One ember a frame at first, seven from frame 60, about 280 in total for 500 rows.
        embers.Spawn(f / 10 + 1, [&](int* p) {
            // The spread widens with time: 3 x f pixels either way, so exactly the target on frame
            // 0 and up to 207 pixels on frame 69.
            p[kX] = (tx + 3 * f - dx_get_rand(6 * f)) * 100;
            p[kY] = (ty + 3 * f - dx_get_rand(6 * f) - 50) * 100;
            p[kDir] = dx_get_rand(359);
            p[kSpeed] = dx_get_rand(140) + 60;
            p[kEScale] = dx_get_rand(40) + 20;
            p[kStrength] = 0;
            p[kStep] = dx_get_rand(2) + 3;
            p[kRising] = 1;
        });
    }
    embers.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kEScale] / 100.0, 0, pictures[1], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        p[kStrength] += p[kRising] ? p[kStep] : -p[kStep];
        // The ember turns from rising to fading once it passes 65. With a step of 4 it peaks at 68
        // after 17 frames and falls at the same pace.
        if (p[kStrength] > 65)
            p[kRising] = 0;
    });

    const Pool burst(AnimWork, 2100, 2499, kClearOnSpawn);
    const Pool slabs(AnimWork, 2000, 2099);
    if (f == 60) {
        burst.Spawn(240, [&](int* p) {
            const int x = (tx - dx_get_rand(60) + 30) * 100;
            const int y = (ty - dx_get_rand(60) + 30) * 100;
            spark::Start(p, x, y, kDarkBurst);
        });
    }
    spark::Play(burst, *system, pictures[8], kDarkBurst);
    if (f == 60) {
        slabs.Spawn(8, [&](int* p) {
            const int x = (tx + dx_get_rand(240) - 120) * 100;
            const int y = (ty + dx_get_rand(240) - 120) * 100;
            splinter::Start(p, x, y, kSlabs);
        });
    }
    slabs.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        // The slabs were started in hundredths, so the draw needs the divisor 100. Without it they
        // would land far off the screen.
        splinter::Draw(*system, p, pictures[7], 100);
        splinter::Step(p, 12);
    });
    if (f >= 60) {
        AddDraw(*system, tx, py, 5 + 0.02 * (f - 60), 0, pictures[6], 555 - 5 * f);
        AddDraw(*system, tx, py, 1.0, 0, pictures[5], 615 - 6 * f);
        // The same picture is drawn additively and then again in alpha mode, so its dark parts
        // show too. The alpha copy starts stronger, at 400 against 255, and ends on frame 100.
        AlphaDraw(*system, tx, py, 1.0, 0, pictures[5], 1000 - 10 * f);
    }

    const Pool spirits(AnimWork, 2500, 2999);
    if (f <= 59) {
        if (int* p = spirits.Spawn())
            drift_mote::Spawn(p, f, nullptr, true);
    } else if (f <= 84) {
        spirits.Spawn(5, [&](int* p) { drift_mote::Spawn(p, f, &kMoteWave, true); });
    }
    // The picture depends on the frame, so spirits born before frame 60 change over together with
    // the new ones.
    drift_mote::Play(spirits, *system, pictures[f < 60 ? 10 : 9]);

    const Pool rain(AnimWork, 0, 499);
    // Both branches use one pool, so drops in the air carry on and merely change picture, strength
    // and height. The strength is 128 before the change, then 240 and falling by 4 a frame.
    if (f < 60)
        Rain(rain, *system, f, 99, pictures[0], 128, 10 / 100.0);
    else
        Rain(rain, *system, f, 99, pictures[4], 480 - 4 * f, 10 / 80.0);
    if (f >= 60 && f <= 69)
        WhiteFlash(1400 - 20 * f);
    system->ShakeAmplitude = f >= 60 && f <= 89 ? 90 - f : 0;
}

// A drop falls in state 1, and on landing turns into its own splash in state 2 while throwing five
// droplets. A growing ring lies under it all, and the common rain goes on top.
void CSpell_00532::DrawFrame(int f)
{
    const int ty = TargetY();
    // Size and turn of the ground ring, kept in two single cells outside the pools and advanced by
    // StepFlatRing. The draw precedes that step, so frame 1 shows the start size of 100, a scale
    // of 0.1.
    int& g = AnimWork[99999];
    int& r = AnimWork[99998];
    if (f == 1) {
        g = 100;
        r = 0;
    }
    Blend(DX_BLEND_ADD, f < 100 ? CSystem::Min(150 * f, 150) : 950 - 8 * f);
    DrawXY(*system, 400, ty, g / 1000.0, g / 3000.0, Tenths(r), pictures[4]);
    StepFlatRing(g, r, f);

    // Drops: { state (1 falling, 2 landed), x, y, direction, speed, x scale, y scale, start y, splash size, splash
    // strength }; droplets: { age, x, y, x speed, y speed, scale, strength }.
    enum : int { kState, kX, kY, kDir, kSpeed, kSx, kSy, kStartY, kSize, kSplash };
    enum : int { kVx = 3, kVy, kDScale, kDStrength };
    const Pool drops(AnimWork, 500, 999), droplets(AnimWork, 1000, 1999);
    if (f <= 89) {
        // The counts add up to 290 drops over frames 0 to 89. A landed drop is not set back to
        // state 0 here, so the 500 rows have to hold them all.
        const int n = f <= 29 ? 2 : f <= 54 ? 3 : f <= 74 ? 4 : 5;
        drops.Spawn(n, [&](int* p) {
            // The row widens evenly around x = 400: 370 to 430 on frame 0, 103 to 697 on frame 89.
            p[kX] = (370 - 3 * f + dx_get_rand(6 * f + 60)) * 100;
            p[kY] = (ty - 660 + dx_get_rand(120)) * 100;
            p[kDir] = dx_get_rand(4) + 88;
            p[kSpeed] = 40 * f + 1000;
            // The two formulas meet at frame 50, where both give 75; after it the drops grow twice
            // as fast. The height below is joined the same way, its extra term being 0 at frame
            // 50.
            p[kSx] = f < 50 ? f + 25 : 2 * f - 25;
            p[kSy] = f / 2 + 7 + (f < 50 ? 0 : (2 * f - 100) / 3);
            p[kStartY] = p[kY];
            p[kSize] = 10 * f + 120;
            p[kSplash] = 2 * f + 100;
            // Four drops in five get no visible splash ring. They still throw droplets when they
            // land.
            if (dx_get_rand(4) != 0)
                p[kSplash] = 0;
        });
    }
    drops.ForEachLive([&](int* p) {
        if (p[kState] == 1) {
            Blend(DX_BLEND_ADD, 255);
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kSx] / 100.0, p[kSy] / 100.0, Deg(p[kDir]), pictures[1]);
            MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
            p[kSpeed] = p[kSpeed] * 106 / 100;
            // A drop falls 600 pixels less half a pixel per frame of f, 580 on frame 40, measured
            // from its own start. The random start height therefore becomes depth on the ground,
            // spreading the landings over 120 pixels.
            if (p[kY] >= p[kStartY] - 50 * f + 60000) {
                p[kState] = 2;
                droplets.Spawn(5, [&](int* d) {
                    d[kX] = p[kX];
                    d[kY] = p[kY];
                    // Sideways speed is spread evenly around 0, up to 12 x f + 300 either way, so
                    // later drops splash wider. The upward speed next to it is at least 300, so
                    // that the droplets first jump.
                    d[kVx] = 12 * f + 300 - dx_get_rand(24 * f + 600);
                    d[kVy] = -dx_get_rand(12 * f + 300) - 300;
                    d[kDScale] = dx_get_rand(2 * f) + 10;
                    d[kDStrength] = dx_get_rand(80) + 160;
                });
            }
        } else {
            Blend(DX_BLEND_ADD, p[kSplash] * 2 / 3);
            DrawXY(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 360.0, p[kSize] / 1080.0, 0, pictures[2]);
            p[kSize] += 5;
            p[kSplash] -= 10;
        }
    });
    droplets.ForEachLive([&](int* d) {
        AddDraw(*system, d[kX] / 100, d[kY] / 100, d[kDScale] / 1000.0, 0, pictures[3], d[kDStrength] / 3);
        ++d[0];
        d[kX] += d[kVx];
        d[kY] += d[kVy];
        d[kVx] = d[kVx] * 100 / 105;
        // Gravity: 50 hundredths are added downwards each frame, which bends the jump into an arc,
        // while the line above brakes the sideways drift.
        d[kVy] += 50;
        d[kDStrength] -= 5;
        // Starting at 160 to 240 and losing 5 a frame, a droplet is freed after 33 to 49 frames,
        // which returns its row for later landings.
        if (d[kDStrength] < 0)
            d[0] = 0;
    });
    Rain(Pool(AnimWork, 0, 499), *system, f, 79, pictures[0], 128, 10 / 100.0);
    if (f >= 50 && f <= 79)
        WhiteFlash(f - 50);
    else if (f >= 80 && f <= 99)
        WhiteFlash(8 * f - 610);
    // Builds from 0 to 18 over frames 30 to 105, peaks at 20 on frame 106 and drops by 2 a frame
    // to nothing.
    system->ShakeAmplitude = f >= 30 && f <= 105 ? (f - 30) / 4 : f >= 106 && f <= 115 ? 2 * (116 - f) : 0;
}
