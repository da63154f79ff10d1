// The scripts of roster character 8: 535 (a swirl with two spinning flares on the target), 536 (two wandering
// emitters and a burst at the screen's centre) and 537 (three runes and a rising pillar over the party).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace {

/// trunc(length x cos angle) and trunc(length x sin angle), each truncated on its own.
int CosPart(double angle, int length)
{
    // The cosine becomes a Float24 before the multiplication, and the product is cut towards zero.
    // Plain double arithmetic could give a result that differs by one.
    return int((Float24(std::cos(angle)) * length).Trunc());
}
int SinPart(double angle, int length)
{
    return int((Float24(std::sin(angle)) * length).Trunc());
}

/// Streaks are splinters drawn at half their strength and half their width: { age, x, y (hundredths), x scale,
/// growth, y scale, change, angle, strength }.
void PlayStreaks(const Pool& pool, const CSystem& system, int picture)
{
    // The caller starts streaks at hundredths of a pixel, so both coordinates are divided here
    // instead of going through splinter::Draw. The pool is drawn before it steps, so a fresh
    // streak shows at its start values.
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength] / 2);
        DrawXYShaken(system, p[splinter::kX] / 100, p[splinter::kY] / 100, p[splinter::kWidth] / 2000.0,
            p[splinter::kHeight] / 1000.0, Deg(p[splinter::kAngle]), picture);
        splinter::Step(p, 14);
    });
}

splinter::Style StreakStyle(int f, int heightBase, int heightRange)
{
    // The second and fourth entries grow with the frame, from 180 and 18 on frame 8 to 690 and 69
    // on frame 59. The style therefore has to be built anew on the frame that starts the streaks.
    return { 20, 10 * f + 100, 2, f + 10, heightBase, heightRange, 20, 30, 180, 0, 320, 160 };
}

/// Sparks that keep or lose their speed: { age, x, y, direction, speed, scale, strength }.
enum : int { kSAge, kSx, kSy, kSDir, kSSpeed, kSScale, kSStrength };

} // namespace

// Two flares stand still on opposite sides of the target, spin and narrow, and feed the sparks and
// streaks that fly off them. Their loop must run before the loops that draw those, so that new
// pieces show on the same frame. Everything builds up to the flash that ends on frame 79.
void CSpell_00535::DrawFrame(int f)
{
    int& swirl = AnimWork[kScalar];
    int& ringTurn = AnimWork[kScalar + 1];
    int& ringSize = AnimWork[kScalar + 2];
    if (f == 1) {
        swirl = 1000;
        ringTurn = 0;
        ringSize = 100;
    }
    const int tx = TargetX(), ty = TargetY(), cx = tx, cy = ty - 50;

    AddDraw(*system, cx, cy, 6 + 0.04 * f, 0, pictures[1], 300 - 9 * f);
    AddDraw(*system, cx, cy, 1.8, Tenths(swirl), pictures[0], 450 - 5 * f);
    // Draw takes no strength, so this copy relies on the mode left by the call above; keep the two
    // together. The negated angle makes it turn against the first, 210 degrees apart.
    Draw(*system, cx, cy, 2.8, Tenths(-(swirl + 2100)), pictures[0]);
    // In tenths of a degree: 39 degrees on frame 1, slowing to 1 on frame 39, then a steady 4.
    swirl += f < 40 ? 10 * (40 - f) : 40;
    Blend(DX_BLEND_ADD, f < 80 ? 100 : 900 - 10 * f);
    DrawXY(*system, cx, cy, ringSize / 1000.0, ringSize / 3000.0, Tenths(ringTurn), pictures[2]);
    StepFlatRing(ringSize, ringTurn, f);

    // Flares: { age, x, y, spin angle (tenths), x scale, spin speed }.
    enum : int { kAge, kX, kY, kSpin, kScaleX, kSpinSpeed };
    const Pool flares(AnimWork, 0, 9), sparks(AnimWork, 100, 999), streaks(AnimWork, 1000, 1999);
    if (f == 1) {
        // Directions of 210 and 30 degrees, so the flares face each other at 168 pixels from the
        // swirl's centre. Their spins of 300 and 480 degrees also differ by half a turn.
        constexpr double kDirections[] = { 3.6651909, 0.5235987 };
        constexpr int kSpins[] = { 3000, 4800 };
        for (int i = 0; i < 2; ++i) {
            int* p = flares.Spawn();
            p[kX] = 100 * tx + CosPart(kDirections[i], 16800);
            p[kY] = 100 * ty + SinPart(kDirections[i], 16800) - 5000;
            p[kSpin] = kSpins[i];
            p[kScaleX] = 5000;
            p[kSpinSpeed] = -144;
        }
    }
    flares.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        Blend(DX_BLEND_ADD, f < 80 ? 255 - 2 * f : 450 - 5 * f);
        Repeated(2, [&] { DrawXYShaken(*system, x, y, p[kScaleX] / 1000.0, 2, Tenths(p[kSpin]), pictures[3]); });
        Draw(*system, x, y, 0.5 - 0.003 * f, 0, pictures[4]);
        ++p[kAge];
        // The spin speed is negative, so Min picks the faster one and -6 is the slowest allowed.
        // The decay below runs -144, -130, -118 towards 0 and would otherwise stop the spin.
        p[kSpin] += CSystem::Min(p[kSpinSpeed], -6);
        p[kSpinSpeed] = p[kSpinSpeed] * 100 / 110;
        // Narrows by about 4 percent, 5000 to 4808. The added 1 makes it settle at 26, where 2600
        // / 104 + 1 is 26 again, so the flare does not reach zero width.
        p[kScaleX] = p[kScaleX] * 100 / 104 + 1;
        sparks.Spawn(5, [&](int* s) {
            s[kSx] = p[kX];
            s[kSy] = p[kY];
            s[kSDir] = dx_get_rand(359);
            // A random 50 to 150 percent of a base that shrinks with the frame. On frame 30 the
            // base is 500, giving speeds of 250 to 750; later sparks stay closer to their flare.
            s[kSSpeed] = (dx_get_rand(100) + 50) * (800 - 10 * f) / 100;
            s[kSScale] = (dx_get_rand(100) + 50) * (240 - 2 * f) / 100;
            s[kSStrength] = 200 - 3 * f / 2;
        });
    });
    sparks.ForEachLive([&](int* s) {
        AddDraw(*system, s[kSx] / 100, s[kSy] / 100, s[kSScale] / 1000.0, 0, pictures[5], s[kSStrength]);
        ++s[kSAge];
        MoveAlong(s[kSx], s[kSy], s[kSDir], kRadiansPerDegree, s[kSSpeed]);
        s[kSStrength] -= 5;
    });
    if (f >= 8 && f <= 59) {
        const splinter::Style style = StreakStyle(f, 300, 1200);
        // A second pass over the flares, used purely as start points: two streaks from each a
        // frame, 208 over the whole window.
        flares.ForEachLive([&](int* p) { streaks.Spawn(2, [&](int* s) { splinter::Start(s, p[kX], p[kY], style); }); });
    }
    PlayStreaks(streaks, *system, pictures[6]);
    if (f >= 40 && f <= 79)
        WhiteFlash(5 * f - 200);
    system->ShakeAmplitude = f <= 79 ? f / 4 : 0;
}

// Up to frame 59 two emitters travel along arcs and release a puff, sparks and streaks at
// intervals. On frame 60 they stop and the centre bursts, using the same spark and streak pools,
// so old and new pieces fade by the same rules.
void CSpell_00536::DrawFrame(int f)
{
    int& ringSize = AnimWork[kScalar];
    int& ringTurn = AnimWork[kScalar + 1];
    if (f == 1) {
        ringSize = 100;
        ringTurn = 0;
    }
    constexpr int cx = 400, cy = 300;
    Blend(DX_BLEND_ADD, f < 80 ? 140 : 940 - 10 * f);
    DrawXY(*system, cx, cy, ringSize / 1000.0, ringSize / 3000.0, Tenths(ringTurn), pictures[4]);
    StepFlatRing(ringSize, ringTurn, f);
    // The light closes in before the burst: the scale shrinks from 1.5 to 0.74 while the strength
    // climbs from 0 to 228.
    if (f >= 40 && f <= 59)
        AddDraw(*system, cx, cy, 1.5 - 0.04 * (f - 40), Deg(8 * f), pictures[2], 12 * f - 480);
    if (f >= 60)
        AddDraw(*system, cx, cy, 4 + 0.12 * (f - 60), 0, pictures[3], 255 - 6 * (f - 60));

    // Emitters: { age, x, y, heading, speed }; puffs: { age, x, y, scale, strength }.
    enum : int { kAge, kX, kY, kHeading, kSpeed };
    enum : int { kPScale = 3, kPStrength };
    const Pool emitters(AnimWork, 0, 9), puffs(AnimWork, 10, 99), sparks(AnimWork, 100, 999);
    const Pool streaks(AnimWork, 1000, 1499);
    if (f == 0) {
        // Start x and y in pixels, then the heading in degrees. The headings are opposite, and at
        // 14 pixels and 3 degrees a frame each emitter runs half a circle of about 267 pixels
        // radius in 60 frames.
        constexpr int kStarts[2][3] = { { 120, 60, 120 }, { 680, 560, 300 } };
        for (const auto& start : kStarts) {
            int* p = emitters.Spawn();
            p[kX] = start[0] * 100;
            p[kY] = start[1] * 100;
            p[kHeading] = start[2];
            p[kSpeed] = 1400;
        }
    }
    // Arguments come in pairs, range before base: speed 1500, 300 means 300 to 1800. Swapping a
    // pair still compiles but changes the spread.
    const auto spark = [&](int x, int y, int speedRange, int speedBase, int scaleRange, int scaleBase,
                           int strengthRange, int strengthBase) {
        sparks.Spawn(1, [&](int* s) {
            s[kSx] = x;
            s[kSy] = y;
            s[kSDir] = dx_get_rand(359);
            s[kSSpeed] = dx_get_rand(speedRange) + speedBase;
            s[kSScale] = dx_get_rand(scaleRange) + scaleBase;
            s[kSStrength] = dx_get_rand(strengthRange) + strengthBase;
        });
    };
    if (f < 60) {
        emitters.ForEachLive([&](int* p) {
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
            p[kHeading] -= 3;
            // Age starts at 1 and is raised first, so release falls on frames 8, 18 and so on to
            // 58. The return leaves just this emitter's turn in the loop, after it has moved.
            if (p[kAge] % 10 != 0)
                return;
            if (int* puff = puffs.Spawn()) {
                puff[kX] = p[kX];
                puff[kY] = p[kY];
                puff[kPScale] = dx_get_rand(16) + 33;
                puff[kPStrength] = dx_get_rand(50) + 200;
            }
            for (int i = 0; i < 12; ++i)
                spark(p[kX], p[kY], 1500, 300, 36, 3, 150, 150);
            const splinter::Style style = StreakStyle(f, 300, 600);
            streaks.Spawn(8, [&](int* s) { splinter::Start(s, p[kX], p[kY], style); });
        });
    }
    if (f == 60) {
        for (int i = 0; i < 128; ++i) {
            // Half the sparks are larger and slower, up to 2500 in speed and 72 in size; the other
            // half reach 4000 but only 36. Together they give the burst a dense core and a wide
            // rim.
            if (i < 64)
                spark(cx * 100, cy * 100, 2000, 500, 66, 6, 100, 250);
            else
                spark(cx * 100, cy * 100, 3500, 500, 30, 6, 100, 250);
        }
        constexpr splinter::Style kBurstStreaks{ 100, 500, 2, 70, 600, 1000, 36, 20, 180, 0, 500, 250 };
        streaks.Spawn(40, [&](int* s) { splinter::Start(s, cx * 100, cy * 100, kBurstStreaks); });
    }
    puffs.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kPScale] / 30.0, 0, pictures[5], p[kPStrength]);
        ++p[kAge];
        // Grows by 0.2 in scale a frame while losing 24 in strength, so a puff lasts 9 to 11
        // frames.
        p[kPScale] += 6;
        p[kPStrength] -= 24;
    });
    PlayStreaks(streaks, *system, pictures[1]);
    sparks.ForEachLive([&](int* s) {
        AddDraw(*system, s[kSx] / 100, s[kSy] / 100, s[kSScale] / 100.0, 0, pictures[0], s[kSStrength]);
        ++s[kSAge];
        MoveAlong(s[kSx], s[kSy], s[kSDir], kRadiansPerDegree, s[kSSpeed]);
        s[kSSpeed] = s[kSSpeed] * 100 / 110;
        s[kSStrength] -= 8;
        // Freed once the strength is below 0, which makes room in the pool shared by the emitters'
        // sparks and the 128 of the burst.
        if (s[kSStrength] < 0)
            s[kSAge] = 0;
    });
    if (f >= 60 && f <= 89)
        WhiteFlash(540 - 6 * f);
    system->ShakeAmplitude = f >= 60 && f <= 89 ? 90 - f : 0;
}

// The runes come first and keep feeding motes, while a light climbs from the middle and sheds
// embers. Its height is kept in one scalar that the light and the embers both read. From frame 70
// just the fading flash is left.
void CSpell_00537::DrawFrame(int f)
{
    int& rise = AnimWork[kScalar];
    if (f == 1)
        rise = 0;
    if (f >= 70) {
        WhiteFlash(800 - 10 * f);
        // Leaves before any pool is touched, so runes, motes and embers vanish at once. The flash
        // reaches 232 on frame 69 and covers the cut.
        return;
    }
    // Runes: { age, x, y, choice, light angle }; motes: { age, x, y, radius, angle, scale, spin, spin step,
    // picture, rise speed }.
    enum : int { kAge, kX, kY, kChoice, kLight };
    enum : int { kRadius = 3, kAngle, kScale, kSpin, kSpinStep, kPicture, kRise };
    const Pool runes(AnimWork, 0, 99), motes(AnimWork, 100, 999);
    if (f == 0 || f == 8 || f == 16) {
        if (int* p = runes.Spawn()) {
            // The row number serves as the rune's index. Runes are not freed here, so the three
            // spawns get 0, 1 and 2, which pick the picture and the place.
            const int j = runes.Number(p);
            const double t = Deg(120 * j - 90);
            p[kX] = CosPart(t, 16000) + 40000;
            // The third of the sine lays the triangle flat around pixel 400, 500. Rune 0 is at the
            // back, and rune 1, at 30 degrees, lands near 538, 526.
            p[kY] = SinPart(t, 16000) / 3 + 50000;
            p[kChoice] = j;
            p[kLight] = -90;
        }
    }
    runes.ForEachLive([&](int* p) {
        const int j = p[kChoice];
        Blend(DX_BLEND_ADD, 10 * p[kAge]);
        DrawXY(*system, p[kX] / 100, p[kY] / 100, 1, 1.0 / 3, 0, pictures[1 + j]);
        DrawXY(*system, p[kX] / 100, p[kY] / 100, 1, 1.0 / 3, 0, pictures[0]);
        const double l = Deg(p[kLight]);
        // The light circles the rune on a flat ellipse, 16 degrees a frame, and fades after 32
        // frames, a little under one and a half laps. Offsets are added in hundredths before the
        // division so that no precision is lost.
        AddDraw(*system, (p[kX] + CosPart(l, 20000)) / 100, (p[kY] + SinPart(l, 20000) / 3) / 100, 0.16, 0, pictures[4],
            255 - 8 * p[kAge]);
        ++p[kAge];
        p[kLight] += 16;
        motes.Spawn(2, [&](int* m) {
            m[kX] = p[kX];
            m[kY] = p[kY];
            m[kRadius] = dx_get_rand(20000);
            m[kAngle] = dx_get_rand(359);
            m[kScale] = dx_get_rand(100) + 20;
            m[kSpin] = dx_get_rand(359);
            m[kSpinStep] = dx_get_rand(10) - 5;
            // Runes use pictures 1 to 3 and their motes 5 to 7, so the mote's picture is stored
            // and each mote keeps its rune's kind.
            m[kPicture] = 5 + j;
            m[kRise] = -dx_get_rand(1200) - 200;
        });
    });
    motes.ForEachLive([&](int* m) {
        const double a = Deg(m[kAngle]);
        AddDraw(*system, (m[kX] + CosPart(a, m[kRadius])) / 100, (m[kY] + SinPart(a, m[kRadius]) / 3) / 100,
            m[kScale] / 100.0, Deg(m[kSpin]), pictures[m[kPicture]], 255 - 6 * m[kAge]);
        ++m[kAge];
        // The ellipse's centre rises, not the radius, so a mote keeps its place on the ring while
        // going up. Its climb slows by about a tenth a frame.
        m[kY] += m[kRise];
        m[kSpin] += m[kSpinStep];
        m[kRise] = m[kRise] * 100 / 110;
        // The strength is already below 0 from age 43. With at most six new motes a frame, freeing
        // at 50 keeps about 300 rows in use.
        if (m[kAge] >= 50)
            m[kAge] = 0;
    });

    AddDraw(*system, 400, rise + 500, 0.33, 0, pictures[4], 10 * f);
    if (f < 50)
        rise -= ((50 - f) / 4) * (50 - f) / 48;
    const Pool embers(AnimWork, 1000, 1499);
    enum : int { kEDir = 3, kESpeed, kEScale, kEStrength, kEAngle };
    embers.Spawn(5, [&](int* e) {
        e[kX] = 40000;
        // Embers start at the light's height, turned into hundredths, so they follow it upwards.
        // This reads the value after the step above.
        e[kY] = (rise + 500) * 100;
        e[kEDir] = dx_get_rand(359);
        // A random 40 to 160 percent of a base growing with the frame. On frame 40 the base is
        // 2100, so speeds run from 840 to 3360; the size below works the same way.
        e[kESpeed] = (dx_get_rand(120) + 40) * (50 * f + 100) / 100;
        e[kEScale] = (dx_get_rand(120) + 40) * (4 * f + 40) / 100;
        e[kEStrength] = 2 * f + 200;
        e[kEAngle] = dx_get_rand(359);
    });
    embers.ForEachLive([&](int* e) {
        AddDraw(*system, e[kX] / 100, e[kY] / 100, e[kEScale] / 200.0, Deg(e[kEAngle]), pictures[8], e[kEStrength]);
        ++e[kAge];
        MoveAlong(e[kX], e[kY], e[kEDir], kRadiansPerDegree, e[kESpeed]);
        e[kESpeed] = e[kESpeed] * 100 / 104;
        e[kEStrength] -= 10;
    });
    // Rises by 8 a frame from 0 to 232 on frame 69, then the early exit at the top takes over with
    // 100 and falling.
    if (f >= 40)
        WhiteFlash(8 * f - 320);
}
