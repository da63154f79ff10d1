// The scripts of roster character 16: 575 (two unseen comets dropping puffs, sparks and dust), 576 (a spinning
// circle, opening petals and rays), 577 (two shooting stars that burst into spokes) and 578 (rising orbs with
// trails over beams shooting up from below).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>

// Frame 0 seeds the two comets, and everything later comes from them: each comet sheds a puff and
// a dust mote a frame, and each puff sheds one spark. The pools are played in that order, so a new
// puff, spark or dust mote is drawn in the frame that made it.
void CSpell_00575::DrawFrame(int f)
{
    // Comets: { age, x, y, heading (tenths), speed, turn, side }; puffs: { age, x, y, scale, rotation, spark
    // direction }; sparks: { age, x, y, direction, speed, width, height, picture }; dust: { age, x, y, x speed,
    // y speed, scale, shrink, picture }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kTurn, kSide };
    // The first three slots mean the same in all four records; from slot 3 on each pool has its
    // own meaning, so an index must be used only with its own pool.
    enum : int { kPScale = 3, kRotation, kSparkDir };
    enum : int { kDir = 3, kSSpeed, kWidth, kHeight, kPicture };
    enum : int { kVx = 3, kVy, kDScale, kShrink, kDPicture };
    const Pool comets(AnimWork, 0, 99), puffs(AnimWork, 100, 499), sparks(AnimWork, 500, 999);
    const Pool dust(AnimWork, 1000, 1499);
    if (f == 0) {
        // The columns are x, y, heading, speed, turn and side, in the order of slots 1 to 6. The
        // comets enter from the left at 30 degrees and from the right at 160, and curve in
        // opposite senses.
        constexpr int kComets[2][6] = { { 10000, 2000, 300, 1800, -6, 90 }, { 80000, 6000, 1600, 2100, 7, -90 } };
        for (const auto& c : kComets) {
            int* p = comets.Spawn();
            // Copying starts at slot 1 so that the age in slot 0, which Spawn manages, is left
            // alone.
            std::copy(std::begin(c), std::end(c), p + 1);
        }
    }
    comets.ForEachLive([&](int* p) {
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        if (int* q = puffs.Spawn()) {
            q[kX] = p[kX] - dx_get_rand(9600) + 4800;
            q[kY] = p[kY] - dx_get_rand(9600) + 4800;
            q[kPScale] = dx_get_rand(150) + 150;
            q[kRotation] = dx_get_rand(359);
            // The heading is in tenths but sparks move in whole degrees, hence the division. The
            // side then turns it by a right angle: heading 300 with side 90 gives 120, so sparks
            // fly out across the comet's path.
            q[kSparkDir] = p[kHeading] / 10 + p[kSide];
        }
        if (int* d = dust.Spawn()) {
            d[kX] = p[kX] - dx_get_rand(9600) + 4800;
            d[kY] = p[kY] - dx_get_rand(9600) + 4800;
            d[kVx] = 240 - dx_get_rand(480);
            // Starts still or moving upward, and the 50 added each frame pulls it down: a mote
            // launched at -1200 stops rising after 24 updates and then falls.
            d[kVy] = -dx_get_rand(1200);
            d[kDScale] = dx_get_rand(700) + 300;
            d[kShrink] = dx_get_rand(2) + 95;
            d[kDPicture] = 6 + dx_get_rand(4);
        }
    });
    puffs.ForEachLive([&](int* q) {
        AddDraw(*system, q[kX] / 100, q[kY] / 100, q[kPScale] / 100.0, Deg(q[kRotation]), pictures[0], 255);
        Draw(*system, q[kX] / 100, q[kY] / 100, q[kPScale] / 80.0, Deg(q[kRotation] - 60), pictures[0]);
        ++q[kAge];
        // The extra 1 hastens the shrinking: 150 becomes 142, then 141. Below 3 the puff is
        // retired.
        q[kPScale] = q[kPScale] * 95 / 100 - 1;
        // The age has just been advanced and passes 2 once, so a puff gives at most one spark, and
        // none if the spark pool is full.
        if (q[kAge] == 2) {
            if (int* s = sparks.Spawn()) {
                s[kX] = q[kX];
                s[kY] = q[kY];
                s[kDir] = q[kSparkDir] + dx_get_rand(12) - 6;
                s[kSSpeed] = 400;
                s[kWidth] = 100;
                s[kHeight] = 128;
                s[kPicture] = 1 + dx_get_rand(4);
            }
        }
        if (q[kPScale] < 3)
            q[kAge] = 0;
    });
    sparks.ForEachLive([&](int* s) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, s[kX] / 100, s[kY] / 100, s[kWidth] / 1000.0, s[kHeight] / 1000.0, Deg(s[kDir]),
            pictures[s[kPicture]]);
        ++s[kAge];
        MoveAlong(s[kX], s[kY], s[kDir], kRadiansPerDegree, s[kSSpeed]);
        s[kSSpeed] = s[kSSpeed] * 107 / 100;
        // Speed keeps growing by 7% a frame, while the width grows by 16% only up to age 23 and
        // then holds, so a spark stretches first and then just flies on.
        if (s[kAge] < 24)
            s[kWidth] = s[kWidth] * 116 / 100;
    });
    dust.ForEachLive([&](int* d) {
        AddDraw(*system, d[kX] / 100, d[kY] / 100, d[kDScale] / 1000.0, 0, pictures[d[kDPicture]], 255);
        ++d[kAge];
        d[kX] += d[kVx];
        d[kY] += d[kVy];
        d[kVy] += 50;
        d[kDScale] = d[kDScale] * d[kShrink] / 100;
    });
    if (f <= 19)
        WhiteFlash(150 - 8 * f);
    // Falls from 30 to 6 by frame 24, holds at 5 through frame 59, and is then written as zero on
    // each later frame so no shake is left behind.
    system->ShakeAmplitude = f <= 24 ? 30 - f : f <= 59 ? 5 : 0;
}

// Frame 0 seeds the petals, which must exist before the later frames can move them. Circle, petals
// and rays are drawn and advanced only through frame 89; after that only the white flash and the
// zeroed shake remain.
void CSpell_00576::DrawFrame(int f)
{
    // A reference into AnimWork, so the angle added below carries over to the next frame; a local
    // copy would lose it.
    int& spin = AnimWork[kScalar];
    // Petals: { age, orbit (tenths), rotation, spin, radius, scale }; rays: { age, radius, angle, scale, radius
    // step, angle step, scale step, rotation }.
    enum : int { kAge, kOrbit, kRotation, kSpin, kRadius, kScale };
    enum : int { kRRadius = 1, kRAngle, kRScale, kRadiusStep, kAngleStep, kScaleStep, kRRotation };
    const Pool petals(AnimWork, 0, 19), rays(AnimWork, 100, 299);
    if (f == 0) {
        for (int i = 0; i < 20; ++i) {
            int* p = petals.Spawn();
            // Twenty petals at 18 degrees fill one full turn. Even and odd ones differ in starting
            // radius and scale, which makes two interleaved rings.
            p[kOrbit] = 180 * i;
            p[kRotation] = dx_get_rand(359);
            p[kSpin] = dx_get_rand(3) + 2;
            if (dx_get_rand(1) == 0)
                p[kSpin] = -p[kSpin];
            p[kRadius] = i % 2 == 0 ? 500 : 320;
            p[kScale] = i % 2 == 0 ? 50 : 40;
        }
    }
    if (f <= 89) {
        AddDraw(*system, 400, 280, 1.8, Tenths(spin), pictures[1], CSystem::Min(10 * f, 160));
        // The step grows with the square of f / 2 + 20: 21 tenths on frame 0 and 205 on frame 89,
        // so the circle speeds up from about 2 to 20 degrees a frame.
        spin += ((f / 2 + 20) * (f / 2 + 20)) / 20 + 1;
        petals.ForEachLive([&](int* p) {
            const bool even = petals.Number(p) % 2 == 0;
            const ScreenPoint at = Polar(40000, 28000, p[kOrbit], kRadiansPerTenth, p[kRadius]);
            AlphaDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, Deg(p[kRotation]), pictures[0], 128);
            ++p[kAge];
            // The growth factor itself shrinks with age: 1.20 at age 10, 1.01 at age 29. The
            // petals open quickly, ease out, and then keep their radius.
            if (p[kAge] < 30)
                p[kRadius] = (130 - p[kAge]) * p[kRadius] / 100;
            p[kOrbit] += (f < 40 ? 4 : 8) * (even ? 1 : -1);
            p[kRotation] += p[kSpin];
            // From age 40 each petal also carries a beam turned to its orbit angle, which
            // lengthens by 0.06 a frame from 0.4: at age 60 it is 1.6. The position was taken
            // before this frame's step, the angle after it.
            if (p[kAge] > 39) {
                Blend(DX_BLEND_ADD, 255);
                DrawXYShaken(
                    *system, at.x / 100, at.y / 100, 2.0, 0.4 + 0.06 * (p[kAge] - 40), Tenths(p[kOrbit]), pictures[2]);
            }
        });
        if (f >= 30 && f <= 79) {
            rays.Spawn(2, [&](int* r) {
                r[kRRadius] = dx_get_rand(4000) + 8000;
                r[kRAngle] = dx_get_rand(359);
                r[kRScale] = dx_get_rand(250) + 50;
                r[kRadiusStep] = dx_get_rand(40) + 5;
                r[kAngleStep] = dx_get_rand(10) - 5;
                r[kScaleStep] = -dx_get_rand(10);
                r[kRRotation] = dx_get_rand(359);
            });
        }
        rays.ForEachLive([&](int* r) {
            const ScreenPoint at = Polar(40000, 28000, r[kRAngle], kRadiansPerDegree, r[kRRadius]);
            AddDraw(*system, at.x / 100, at.y / 100, r[kRScale] / 1000.0, Deg(r[kRRotation]), pictures[3], 255);
            ++r[kAge];
            // The radius is widened to 64 bits before the step is added, so the sum cannot
            // overflow an int.
            r[kRRadius] = int(Grow(std::int64_t{ r[kRRadius] } + r[kRadiusStep], 104, 100, 100'000'000));
            // The 8% growth competes with a step of 0 to -10. At step -10 a scale of 125 just
            // holds, while one of 50 runs 44, 37, 29, 21, 12, 2, -8 and the ray is retired. The
            // cap of 3000 bounds the rays that win.
            r[kRScale] = std::min(r[kRScale] * 108 / 100, 3000) + r[kScaleStep];
            r[kRAngle] += r[kAngleStep];
            if (r[kRScale] < 0)
                r[kAge] = 0;
        });
    }
    // Three pulses: 120 down to 8 over frames 40 to 54, a rise from 0 to 145 over frames 60 to 89,
    // then 200 falling to zero at frame 100, which covers the moment the drawing stops.
    if (f >= 40 && f <= 54)
        WhiteFlash(440 - 8 * f);
    else if (f >= 60 && f <= 89)
        WhiteFlash(5 * f - 300);
    else if (f >= 90)
        WhiteFlash(2000 - 20 * f);
    system->ShakeAmplitude = f >= 40 && f <= 89 ? (f - 40) / 3 : 0;
}

// A star flies and sheds sparks until age 29, bursts into spokes at age 30, and stays in its pool
// afterwards as a fading glow at the point of the burst. Stars are played first, so new sparks and
// spokes appear in the same frame.
void CSpell_00577::DrawFrame(int f)
{
    // Stars: { age, x, y, heading, speed, scale, turn }; sparks: { age, x, y, direction, speed, scale }; spokes:
    // { age, x, y, turn, picture, height }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kTurn };
    enum : int { kSDir = 3, kSSpeed, kSScale };
    enum : int { kSpokeTurn = 3, kPicture, kHeight };
    const Pool stars(AnimWork, 0, 99), sparks(AnimWork, 100, 499), spokes(AnimWork, 500, 999);
    const auto star = [&](int x, int y, int heading, int speed, int turn) {
        int* p = stars.Spawn();
        p[kX] = x;
        p[kY] = y;
        p[kHeading] = heading;
        p[kSpeed] = speed;
        p[kScale] = 1400;
        p[kTurn] = turn;
    };
    if (f == 0)
        star(4000, 30000, 35, 5000, -4);
    if (f == 12)
        star(40000, 0, 160, 3800, -5);
    stars.ForEachLive([&](int* p) {
        // Age and position are read before the update, so the drawing below uses the old values
        // and the motion after it uses the advanced age.
        const int a = p[kAge], x = p[kX] / 100, y = p[kY] / 100;
        AddDraw(*system, x, y, p[kScale] / 1000.0, 0, pictures[0], a < 30 ? 255 : 405 - 5 * a);
        if (a >= 30) {
            // The two burst pictures grow at different rates and outlast the star: its own picture
            // reaches zero at age 81, picture 4 is gone by 84 and picture 5 reaches zero at 105.
            AddDraw(*system, x, y, 1.8 + 0.03 * (a - 30), 0, pictures[4], 500 - 6 * a);
            AddDraw(*system, x, y, 1.8 + 0.06 * (a - 30), 0, pictures[5], 210 - 2 * a);
        }
        const int age = ++p[kAge];
        if (age < 30) {
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
            p[kHeading] += p[kTurn];
            p[kSpeed] = p[kSpeed] * 94 / 100;
            p[kScale] = p[kScale] * 97 / 100;
            sparks.Spawn(2, [&](int* s) {
                s[kX] = p[kX];
                s[kY] = p[kY];
                s[kSDir] = dx_get_rand(359);
                // Gives a value from one to two times the base, which falls with age: 560 to 1120
                // at age 10. Ages here stay below 30, so both bases, and so the random bounds,
                // stay positive.
                s[kSSpeed] = (640 - 8 * age) + dx_get_rand(640 - 8 * age);
                s[kSScale] = (460 - 7 * age) + dx_get_rand(460 - 7 * age);
            });
        } else if (age == 30) {
            // Forty spokes at 18 degrees go round twice, so spokes 20 to 39 stand on the same
            // twenty points, 50 pixels out, as the first twenty. A full pool ends the loop early.
            for (int j = 0; j < 40; ++j) {
                int* s = spokes.Spawn();
                if (!s)
                    break;
                const ScreenPoint at = Polar(p[kX], p[kY], 18 * j, kRadiansPerDegree, 5000);
                s[kX] = at.x;
                s[kY] = at.y;
                // The integer division adds half a turn for the second twenty only, so they face
                // opposite to the first set: spoke 0 gets 90 and spoke 20 gets 630, which is 270
                // after a full turn.
                s[kSpokeTurn] = 18 * j + (j / 20) * 180 + 90;
                s[kPicture] = j < 20 ? 2 : 3;
                s[kHeight] = 1000;
            }
        }
    });
    sparks.ForEachLive([&](int* s) {
        AddDraw(*system, s[kX] / 100, s[kY] / 100, s[kSScale] / 1000.0, 0, pictures[1], 255);
        ++s[kAge];
        MoveAlong(s[kX], s[kY], s[kSDir], kRadiansPerDegree, s[kSSpeed]);
        s[kSSpeed] = s[kSSpeed] * 96 / 100;
        s[kSScale] = s[kSScale] * 94 / 100;
        if (s[kSScale] < 12)
            s[kAge] = 0;
    });
    spokes.ForEachLive([&](int* s) {
        Blend(DX_BLEND_ADD, 660 - 10 * s[kAge]);
        DrawXYShaken(
            *system, s[kX] / 100, s[kY] / 100, 2.0, s[kHeight] / 1000.0, Deg(s[kSpokeTurn]), pictures[s[kPicture]]);
        ++s[kAge];
        s[kHeight] = s[kHeight] * 95 / 100;
        // Only the angle changes, in opposite senses for the two pictures, so the sets swing apart
        // while each spoke stays at its point.
        s[kSpokeTurn] += s[kPicture] == 2 ? 1 : -1;
    });
    if (f >= 30 && f <= 41)
        WhiteFlash(280 - 7 * f);
    else if (f >= 42 && f <= 61)
        WhiteFlash(238 - 4 * f);
    // Two jolts, each starting at 10, on frames 30 and 42. The gap of 12 frames is the same as
    // between the launches of the two stars.
    system->ShakeAmplitude = f >= 30 && f <= 41 ? (50 - f) / 2 : f >= 42 && f <= 61 ? (62 - f) / 2 : 0;
}

// Frame 0 seeds five orbs, 72 degrees apart. Trails are played before the orbs that spawn them, so
// a new trail is first drawn on the next frame, and trails lie beneath the orbs.
void CSpell_00578::DrawFrame(int f)
{
    // Orbs: { age, centre x, centre y, radius, orbit (tenths), scale, picture }; trails: { age, x, y, speed,
    // direction, scale, picture }; beams: { age, x, y, width, height, alpha }.
    enum : int { kAge, kCx, kCy, kRadius, kOrbit, kScale, kPicture };
    enum : int { kX = 1, kY, kSpeed, kDir, kTScale, kTPicture };
    enum : int { kWidth = 3, kHeight, kAlpha };
    const Pool orbs(AnimWork, 0, 4), trails(AnimWork, 100, 1999), beams(AnimWork, 2000, 2999);
    if (f == 0) {
        for (int i = 0; i < 5; ++i) {
            int* p = orbs.Spawn();
            p[kCx] = 40000;
            p[kCy] = 44000;
            p[kRadius] = 24000;
            p[kOrbit] = 720 * i;
            p[kScale] = 40;
            p[kPicture] = i;
        }
    }
    if (f <= 119) {
        Blend(DX_BLEND_ADD, 3 * f);
        Repeated(2, [&] { system->DrawScaledRotated(400, 600, 1.0, 0.5 + 0.02 * f, 0, pictures[11], 0); });
        trails.ForEachLive([&](int* t) {
            AddDraw(*system, t[kX] / 100, t[kY] / 100, t[kTScale] / 1000.0, 0, pictures[t[kTPicture]], 255);
            ++t[kAge];
            MoveAlong(t[kX], t[kY], t[kDir], kRadiansPerDegree, t[kSpeed]);
            t[kSpeed] = t[kSpeed] * 100 / 120;
            t[kTScale] = t[kTScale] * 100 / 104;
            if (t[kTScale] < 4)
                t[kAge] = 0;
        });
        orbs.ForEachLive([&](int* p) {
            const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kOrbit], kRadiansPerTenth, p[kRadius], 3);
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[p[kPicture]], 255);
            const int a = ++p[kAge];
            // Lift and orbit step both grow with age, so the orbs climb and circle ever faster:
            // ages 1 to 100 add up to a rise of about 252 pixels.
            p[kCy] -= 5 * a;
            p[kOrbit] += a;
            p[kRadius] += 100;
            ++p[kScale];
            trails.Spawn(2, [&](int* t) {
                t[kX] = at.x;
                t[kY] = at.y;
                t[kSpeed] = dx_get_rand(1000);
                t[kDir] = dx_get_rand(359);
                t[kTScale] = dx_get_rand(300) + 100;
                // Each orb picture from 0 to 4 has its matching trail picture five places on, in 5
                // to 9.
                t[kTPicture] = p[kPicture] + 5;
            });
        });
        if (f <= 99) {
            beams.Spawn(f / 40 + 1, [&](int* b) {
                const int t = dx_get_rand(359);
                const int u = dx_get_rand(40);
                // Only the x of the point is used, which scatters beams around x 400. The radius
                // is zero on frame 28 and up to 613 pixels on frame 99, so the beams close in and
                // then spread. Before frame 28 it is negative, which just mirrors the point.
                b[kX] = Polar(40000, 0, t, kRadiansPerDegree, (u + 80) * ((f - 28) * 720) / 100).x;
                b[kY] = 90000;
                b[kWidth] = dx_get_rand(80) + 60;
                b[kHeight] = dx_get_rand(360) + 120;
                b[kAlpha] = dx_get_rand(150) + 100;
            });
        }
        beams.ForEachLive([&](int* b) {
            Blend(DX_BLEND_ADD, b[kAlpha]);
            DrawXYShaken(*system, b[kX] / 100, b[kY] / 100, b[kWidth] / 1000.0, b[kHeight] / 1000.0, 0, pictures[10]);
            ++b[kAge];
            b[kWidth] -= 4;
            // More than doubling each frame: held once the beam reaches far over the screen.
            const std::int64_t h = b[kHeight];
            // A height of 120 goes to 247, then 509. The width loses 4 a frame and ends the beam:
            // one starting at 60 is retired on its 16th update.
            b[kHeight] = int(std::min<std::int64_t>(h + h * 100 / 94, 10'000'000));
            if (b[kWidth] < 0)
                b[kAge] = 0;
        });
        if (f >= 80)
            WhiteFlash(6 * f - 480);
    } else {
        // The flash climbs to 234 by frame 119, restarts here at 120 and reaches zero on frame
        // 130, with nothing else drawn.
        WhiteFlash(1560 - 12 * f);
    }
    system->ShakeAmplitude = f <= 119 ? f / 6 : 0;
}
