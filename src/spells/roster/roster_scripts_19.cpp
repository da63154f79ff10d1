// The scripts of roster character 19: 590 (a diver striking one mark), 591 (a turning ring, trailing orbs and
// circling moths), 592 (waves spreading under the ring) and 593 (globes and motes rising from the own row).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

// Draws single frames of four animations from the frame number and from records in AnimWork that
// carry over between calls. In a frame, new records are placed first and the pools are then
// played, so a record shows in the frame that made it. Frames have to arrive one by one from 0:
// spawning hangs on exact frame numbers, records move one step per call, and the turning ring gets
// its size and angle at frame 0. Pools within one method keep to separate ranges of the shared
// work area. 590, 591 and 592 also rewrite ShakeAmplitude on each call, which brings it back to 0.
constexpr MarkedStrikeRow kDiver{ 340, 5, 600, 14, -40000, 128, 240 };

/// The sparks that spread from the screen's middle (591, 592): five a frame over frames 1-79.
void SpreadingSparks(const Pool& pool, const CSystem& system, int picture, int f)
{
    if (f >= 1 && f <= 79) {
        pool.Spawn(5, [&](int* p) {
            // The draw covers twice the lead, so the spread stays centred on 400 while it widens:
            // 370 to 430 at frame 10, 163 to 637 at frame 79. Positions are stored in hundredths
            // of a pixel.
            const int x = (400 + 3 * f - dx_get_rand(6 * f)) * 100;
            const int y = (280 + 3 * f - dx_get_rand(6 * f)) * 100;
            spark_rule::Spawn(p, x, y, 200, 120);
        });
    }
    spark_rule::Play(pool, system, picture, 1000, DX_BLEND_ADD, -5);
}

/// The turning flat ring of 591 and 592: its size and angle live in the last two ints of the work area.
void TurningRing(int* work, const CSystem& system, int picture, int divisor, int f)
{
    int& size = work[99999];
    int& angle = work[99998];
    if (f == 0) {
        size = 100;
        angle = 0;
    }
    const double scale = double(size) / divisor;
    // The ring jumps to 150 at frame 1 and holds. The fade takes over without a step, as 950 - 8 x
    // 100 is also 150, and drops below 0 at frame 119.
    AddXYF(system, 400, 280, scale, scale, Tenths(angle), picture, f < 100 ? CSystem::Min(150 * f, 150) : 950 - 8 * f);
    StepFlatRing(size, angle, f);
}

} // namespace

void CSpell_00590::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f <= 19) {
        Repeated(2, [&] { AddDraw(*system, tx - 120, ty - 360, 2 + 0.05 * f, 0, pictures[6], 10 * f); });
    }
    if (f == 20) {
        if (int* p = Pool(AnimWork, kMarkPool, 5099).Spawn()) {
            p[1] = (tx + 20 - dx_get_rand(40)) * 100;
            p[2] = (ty - 20 - dx_get_rand(40)) * 100;
        }
    }
    MarkedStrike(AnimWork, *system, pictures, kDiver);
    // The flash falls from 160 at frame 20 to 8 at frame 39.
    if (f >= 20 && f <= 39)
        WhiteFlash(320 - 8 * f);
    system->ShakeAmplitude = f >= 20 && f <= 43 ? 44 - f : 0;
}

void CSpell_00591::DrawFrame(int f)
{
    TurningRing(AnimWork, *system, pictures[1], 1320, f);

    // Orbs: { age, x, y, heading (degrees) }; trails: { age, x, y, angle (tenths), distance, width, height }.
    enum : int { kAge, kX, kY, kHeading };
    enum : int { kAngle = 3, kDistance, kWidth, kHeight };
    const Pool orbs(AnimWork, 0, 99), trails(AnimWork, 100, 499);
    if (f <= 40 && f % 2 == 0) {
        if (int* p = orbs.Spawn()) {
            // Orbs come 18 degrees apart on a circle of 160 pixels; the one of frame 40 lands on
            // 360 degrees, where the first one stands.
            const ScreenPoint at = Polar(40000, 28000, 9 * f, kRadiansPerDegree, 16000);
            p[kX] = at.x;
            p[kY] = at.y;
            p[kHeading] = 9 * f + 270;
        }
    }
    orbs.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, 0.8, 0, pictures[0], f < 100 ? 100 : 600 - 5 * f);
        ++p[kAge];
        if (p[kAge] < 8) {
            if (int* t = trails.Spawn()) {
                t[kX] = p[kX];
                t[kY] = p[kY];
                // The orb's heading is in degrees and the trail's angle in tenths, hence the
                // factor 10. With each step of the orb's age the next trail leaves 15 degrees
                // further round.
                t[kAngle] = 10 * p[kHeading] + 150 * p[kAge];
                t[kDistance] = 0;
                t[kWidth] = 100;
                t[kHeight] = 320;
            }
        }
    });
    trails.ForEachLive([&](int* t) {
        const ScreenPoint at = Polar(t[kX], t[kY], t[kAngle], kRadiansPerTenth, t[kDistance]);
        AddXY(*system, at.x / 100, at.y / 100, t[kWidth] / 1000.0, t[kHeight] / 1000.0, Tenths(t[kAngle]), pictures[0],
            255);
        ++t[kAge];
        t[kAngle] += 3;
        // The constant keeps the distance from sticking at its starting 0, and the factor makes
        // the trail speed up: 0, 132, 277.
        t[kDistance] = (t[kDistance] + 120) * 110 / 100;
        t[kWidth] = Decay(t[kWidth], 112, 100);
        // Integer division takes off at least 1 at these sizes, so the height does get below 5 and
        // the record is given back by setting its age to 0.
        t[kHeight] = t[kHeight] * 100 / 104;
        if (t[kHeight] < 5)
            t[kAge] = 0;
    });
    SpreadingSparks(Pool(AnimWork, 500, 999), *system, pictures[0], f);

    // Moths ride a small flattened orbit that rides a wide swing: double records 1000-1199 { age, x, y, orbit
    // radius, orbit angle, swing radius, swing angle, scale, angle, spin, -, orbit turn, swing turn, swing divisor,
    // parity }, angles in degrees.
    enum : int { kR1 = 3, kA1, kR2, kA2, kScale, kMAngle, kSpin, kS1 = 11, kS2, kDivisor, kParity };
    const Pool moths(AnimWork, 1000, 1199, 20);
    if (f <= 29) {
        if (int* p = moths.Spawn()) {
            const int n = moths.Number(p);
            p[kX] = 40000;
            p[kY] = 28000;
            p[kR1] = 10000 + dx_get_rand(4000);
            p[kA1] = 6 * n;
            p[kR2] = 32000 + dx_get_rand(16000);
            p[kA2] = dx_get_rand(359);
            p[kScale] = 700 + dx_get_rand(1000);
            p[kMAngle] = dx_get_rand(359);
            p[kSpin] = -3 - dx_get_rand(4);
            p[kS1] = -3 - dx_get_rand(5);
            p[kS2] = 6 - dx_get_rand(12);
            // A divisor under 100 widens the swing and one over 100 narrows it: 32000 becomes
            // 32653 with 98 and 31372 with 102.
            p[kDivisor] = 98 + dx_get_rand(4);
            p[kParity] = n % 2;
        }
    }
    moths.ForEachLive([&](int* p) {
        const ScreenPoint at = NestedOrbit(p[kX], p[kY], p[kA1], p[kR1], p[kA2], p[kR2], 3);
        const int age = p[kAge];
        // The two pictures cross-fade by age: the first reaches 0 at age 51, while the second
        // rises above 0 from age 26.
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(p[kMAngle]), pictures[2], 255 - 5 * age);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(p[kMAngle]), pictures[0], 10 * age - 255);
        ++p[kAge];
        p[kA1] += p[kS1];
        p[kR2] = p[kR2] * 100 / p[kDivisor];
        // Moths in odd slots shrink from the start; those in even slots keep their size until they
        // are past age 50.
        if (p[kParity] == 1 || p[kAge] > 50)
            p[kScale] = p[kScale] * 100 / 106;
        p[kA2] += p[kS2];
        p[kMAngle] += p[kSpin];
    });
    if (f >= 20 && f <= 59)
        WhiteFlash(240 - 4 * f);
    system->ShakeAmplitude = f >= 20 && f <= 99 ? (100 - f) / 6 : 0;
}

void CSpell_00592::DrawFrame(int f)
{
    // Waves: { age, x, y, distance, angle (tenths), width, height, strength }.
    enum : int { kAge, kX, kY, kDistance, kAngle, kWidth, kHeight, kStrength };
    const Pool waves(AnimWork, 500, 999);
    if (f <= 50 && f % 5 == 0) {
        for (int k = 0; k <= 5; ++k) {
            if (int* p = waves.Spawn()) {
                p[kX] = 40000;
                p[kY] = 28000;
                p[kDistance] = 8800;
                // Six waves stand 60 degrees apart, and each later set is turned by its frame
                // number in degrees, so the set of frame 5 sits 5 degrees on from the first.
                p[kAngle] = 600 * k + 10 * f;
                p[kWidth] = 600;
                p[kHeight] = 600;
                // The strength starts well above 255 and loses 8 a frame: it passes below 255
                // after 29 steps and reaches 0 after 60.
                p[kStrength] = 480;
            }
        }
    }
    waves.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kDistance]);
        AddXY(*system, at.x / 100, at.y / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, Tenths(p[kAngle]), pictures[1],
            p[kStrength]);
        ++p[kAge];
        // The age is raised first and then used, so the step itself grows by 80 a frame and the
        // waves accelerate outwards.
        p[kDistance] += 80 * p[kAge];
        p[kWidth] = Decay(p[kWidth], 108, 100);
        p[kHeight] = p[kHeight] * 100 / 104;
        p[kStrength] -= 8;
    });
    TurningRing(AnimWork, *system, pictures[0], 1600, f);
    SpreadingSparks(Pool(AnimWork, 0, 499), *system, pictures[1], f);
    // The picture climbs to 380 by frame 19, then drops to 128 at frame 20 as the flash begins,
    // and is gone by frame 63.
    AlphaDraw(*system, 400, 300, 1 + 0.03 * f, 0, pictures[3], f < 20 ? 20 * f : 188 - 3 * f);
    if (f >= 20 && f <= 39)
        WhiteFlash(320 - 8 * f);
    system->ShakeAmplitude = f >= 20 && f <= 99 ? (100 - f) / 4 : 0;
}

void CSpell_00593::DrawFrame(int f)
{
    const int ty = TargetY();
    // The rise runs far past 255 and the fall starts at exactly 255 at frame 80, so no jump shows
    // there if strengths are capped at 255; it ends below 0 at frame 96.
    const int glow = f < 80 ? 8 * f : 1535 - 16 * f;
    AddDraw(*system, 400, 800, 2 + 0.04 * f, 3.1415922, pictures[5], glow);
    AddXY(*system, 400, ty, 2 + 0.02 * f, (2 + 0.02 * f) / 3, 3.1415922, pictures[6], glow);

    const Pool swells(AnimWork, 0, 99);
    if (f <= 45)
        swell::Spawn(swells, 400, ty, 200, 120, 40, 40);
    swell::Play(swells, *system, pictures, 8);

    const Pool motes(AnimWork, 100, 499);
    if (f <= 49) {
        motes.Spawn(2, [&](int* p) {
            // Motes are placed in thousandths of a pixel, not in the hundredths that the other
            // records here use.
            const int x = (100 + dx_get_rand(600)) * 1000;
            rising_mote::Start(p, x, (ty - 70 + dx_get_rand(80)) * 1000, { 1600, 5400 });
        });
    }
    rising_mote::Play(motes, *system, pictures[4], { 104 });
}
