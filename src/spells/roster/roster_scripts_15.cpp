// The scripts of roster character 15: the orbiting motes and rising plume that 570 and 571 share (a row each),
// and 572's spinning arms.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace {

/// 571 widens its rings, spawns all its motes at once, throws a wider, faster plume and flashes and shakes.
struct PlumeRow {
    bool widening;
    int ringFadeFrame; ///< the second ring fades from this frame
    bool motesAtOnce;
    bool manyTrails; ///< f / 30 + 1 trail particles per emitter a frame, else 1
    // Spread, rise and scaleRate multiply f, so later trails start wider, faster and larger.
    // slowDown is a divisor over 100, so 105 keeps about 95% of the speed each frame.
    int spread, rise, scaleRate, slowDown;
    bool flashes;
};
constexpr PlumeRow kPlume570{ false, 90, false, false, 100, 8, 2, 105, false };
constexpr PlumeRow kPlume571{ true, 80, true, true, 200, 40, 3, 108, true };

// The pools are rebuilt on each call but their records persist in AnimWork, so the ranges must
// stay apart. Emitters run before the plume, so a trail spawned this frame is also drawn in it.
void OrbitingPlume(CSpell& s, int f, const PlumeRow& row)
{
    const CSystem& system = *s.system;
    const int* pictures = s.pictures;
    const int tx = s.TargetX(), ty = s.TargetY();

    const double ring = row.widening ? 0.7 + 0.014 * f : 0.7;
    Blend(DX_BLEND_ADD, f < 10 ? 25 * f : 295 - 4 * f);
    DrawXY(system, tx, ty, ring, ring / 3, Deg(3 * f), pictures[2]);
    // Stays below zero through frame 37, while the first ring is already fading, so one picture
    // replaces the other. With ringFadeFrame 90 it is 255 on frame 90 and 5 on frame 100.
    Blend(DX_BLEND_ADD, f < row.ringFadeFrame ? 8 * f - 300 : 255 - 25 * (f - row.ringFadeFrame));
    DrawXY(system, tx, ty, ring, ring / 3, Deg(3 * f), pictures[3]);

    // Motes, double records: { age, centre x, centre y, r1, a1, r2, a2, scale, rotation, rotation step, s1, s2,
    // divisor, kind }.
    enum : int { kAge, kCx, kCy, kR1, kA1, kR2, kA2, kScale, kRotation, kRotationStep, kS1, kS2, kDivisor, kKind };
    const Pool motes(s.AnimWork, 0, 199, 20);
    const auto spawn = [&](int* p) {
        const int j = motes.Number(p);
        p[kCx] = 100 * tx;
        p[kCy] = 100 * (ty - 30);
        p[kR1] = dx_get_rand(4000) + 10000;
        p[kA1] = 6 * j;
        p[kR2] = dx_get_rand(16000) + 32000;
        p[kA2] = dx_get_rand(359);
        p[kScale] = dx_get_rand(1000) + 700;
        p[kRotation] = dx_get_rand(359);
        p[kRotationStep] = -(dx_get_rand(4) + 3);
        p[kS1] = -(dx_get_rand(5) + 3);
        p[kS2] = 6 - dx_get_rand(12);
        // Ranges from 98 to 102, since dx_get_rand includes its bound, and r2 is multiplied by 100
        // over it each frame: 32000 becomes 32653 at 98 and 31372 at 102, so some orbits widen and
        // others close in.
        p[kDivisor] = dx_get_rand(4) + 98;
        p[kKind] = j % 2;
    };
    if (row.motesAtOnce ? f == 1 : f < 30)
        motes.Spawn(row.motesAtOnce ? 120 : 1, spawn);
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = NestedOrbit(p[kCx], p[kCy], p[kA1], p[kR1], p[kA2], p[kR2], 3);
        const double scale = p[kScale] / 1000.0, rotation = Deg(p[kRotation]);
        // The two pictures cross-fade by age: the first reaches zero at 51, the second turns
        // positive at 26 and reaches 255 at 51.
        AddDraw(system, at.x / 100, at.y / 100, scale, rotation, pictures[0], 255 - 5 * p[kAge]);
        AddDraw(system, at.x / 100, at.y / 100, scale, rotation, pictures[1], 10 * p[kAge] - 255);
        ++p[kAge];
        p[kA1] += p[kS1];
        p[kR2] = p[kR2] * 100 / p[kDivisor];
        p[kA2] += p[kS2];
        p[kRotation] += p[kRotationStep];
        if (p[kKind] == 1 || p[kAge] > 50)
            p[kScale] = p[kScale] * 100 / 106;
    });

    // Emitters: { age, x, y } (never drawn); the plume: { age, x, y, rise, scale, life }.
    enum : int { kX = 1, kY, kRise, kPScale, kLife };
    const Pool emitters(s.AnimWork, 500, 599), plume(s.AnimWork, 1000, 1999);
    if (f <= 30 && f % 4 == 0) {
        if (int* p = emitters.Spawn()) {
            p[kX] = 100 * tx;
            p[kY] = 100 * (ty - 30);
        }
    }
    // No emitter is retired here, so up to eight from frames 0 to 28 keep feeding the plume
    // through frame 84. With manyTrails that is as many as 24 trails asked for on that last frame.
    emitters.ForEachLive([&](int* e) {
        ++e[kAge];
        if (f >= 85)
            return;
        plume.Spawn(row.manyTrails ? f / 30 + 1 : 1, [&](int* p) {
            p[kX] = e[kX] + row.spread * f - dx_get_rand(2 * row.spread * f);
            p[kY] = e[kY] - dx_get_rand(9000) + 2000;
            p[kRise] = -(dx_get_rand(row.rise * f + 200) + 100);
            p[kPScale] = dx_get_rand(row.scaleRate * f + 50) + 20;
            p[kLife] = dx_get_rand(100) + 100;
        });
    });
    plume.ForEachLive([&](int* p) {
        // Strength follows f and not the trail's age, so the whole plume changes picture together:
        // the first is gone by frame 64, the second starts at 38.
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kPScale] / 1000.0, 0, pictures[4], 255 - 4 * f);
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kPScale] / 1000.0, 0, pictures[5], 8 * f - 300);
        ++p[kAge];
        p[kY] += p[kRise];
        p[kRise] = p[kRise] * 100 / row.slowDown;
        p[kPScale] = p[kPScale] * 100 / 110;
        p[kLife] -= 10;
        // A zero age frees the record. A life of 100 lasts 11 updates and one of 200 lasts 21,
        // because a life of exactly zero still counts as live.
        if (p[kLife] < 0)
            p[kAge] = 0;
    });
    if (row.flashes) {
        if (f <= 14)
            WhiteFlash(90 - 6 * f);
        s.system->ShakeAmplitude = f <= 19 ? (20 - f) / 2 : 0;
    }
}

} // namespace

void CSpell_00570::DrawFrame(int f)
{
    OrbitingPlume(*this, f, kPlume570);
}

void CSpell_00571::DrawFrame(int f)
{
    OrbitingPlume(*this, f, kPlume571);
}

void CSpell_00572::DrawFrame(int f)
{
    // Arm particles: { age, angle (tenths), radius, speed, scale, kind }.
    enum : int { kAge, kAngle, kRadius, kSpeed, kScale, kKind };
    const Pool arms(AnimWork, 0, 999);
    if (f <= 80) {
        for (int kind = 0; kind < 2; ++kind) {
            for (int i = 0; i < 3; ++i) {
                int* p = arms.Spawn();
                if (!p)
                    continue;
                // Kind 0 turns 2.4 degrees a frame and kind 1 turns 4.8 the other way, with three
                // arms 120 degrees apart. The jitter and the -828 together centre on -900, a
                // quarter turn back, give or take 7.2 degrees: kind 0, arm 1 on frame 10 gives 540
                // plus or minus 72.
                p[kAngle] = (kind == 0 ? 24 * f + 1200 * i : 1200 * i - 48 * f) - dx_get_rand(144) - 828;
                p[kRadius] = 0;
                p[kSpeed] = dx_get_rand(kind == 0 ? 600 : 800) + 1200;
                p[kScale] = dx_get_rand(40) + 100;
                p[kKind] = kind;
            }
        }
    }
    arms.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(40000, 28000, p[kAngle], kRadiansPerTenth, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[p[kKind]], 255);
        ++p[kAge];
        p[kRadius] += p[kSpeed];
        p[kSpeed] = p[kSpeed] * 104 / 100;
        p[kScale] = p[kScale] * 112 / 100;
        // Leaving the area from -100 to 900 by -100 to 700 pixels is what ends a particle. Its
        // speed grows 4% a frame, so each one gets there, and the scale, up 12% a frame, stops
        // growing with it.
        if (at.x < -10000 || at.x > 90000 || at.y < -10000 || at.y > 70000)
            p[kAge] = 0;
    });
}
