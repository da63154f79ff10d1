// The scripts of roster character 12: 555 (strike points that streaks rush in on), 556 (firebirds and flames
// across a row) and 557 (rising motes under stacked rings, turned upright).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr spark::Style kStrikeShards{ 2000, 4000, 5, 50, 120, 300, 200, 15 };
constexpr splinter::Style kStrikeSlashes{ 50, 400, 2, 10, 300, 1200, 60, 30, 359, 0, 400, 200 };

} // namespace

// Points are walked first and set off the streaks, slashes and shards, whose own loops come later
// in the same call. Places are kept in hundredths of a pixel and divided by 100 for drawing.
void CSpell_00555::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Points: { age, x, y }; streaks: { age, x, y, distance, direction, step, scale base }.
    enum : int { kAge, kX, kY, kDistance, kDir, kStep, kBase };
    const Pool points(AnimWork, 0, 99), streaks(AnimWork, 100, 199), slashes(AnimWork, 200, 999);
    const Pool shards(AnimWork, 1000, 1999, kClearOnSpawn);
    // Frames 0, 6, 12 and on to 36 give seven points. dx_get_rand(200) covers 0 to 200 inclusive,
    // so they land within 100 pixels of tx and from 130 above to 70 below ty.
    if (f < 40 && f % 6 == 0) {
        if (int* p = points.Spawn()) {
            p[kX] = (tx + 100 - dx_get_rand(200)) * 100;
            p[kY] = (ty + 70 - dx_get_rand(200)) * 100;
        }
    }
    points.ForEachLive([&](int* p) {
        const int a = p[kAge];
        if (a >= 10)
            AddDraw(*system, p[kX] / 100, p[kY] / 100, 2.0, 0, pictures[2], 120 - 10 * (a - 10));
        // Ages 1 and 10 are tested before the increment, so each fires once per point. The streak
        // closes in by 20000 a frame, so it has 20000, or 200 pixels, left to go when the slashes
        // burst at age 10.
        if (a == 1) {
            if (int* s = streaks.Spawn()) {
                s[kX] = p[kX];
                s[kY] = p[kY];
                s[kDistance] = 200000;
                s[kDir] = dx_get_rand(359);
                s[kStep] = -20000;
                s[kBase] = 100;
            }
        }
        if (a == 10) {
            slashes.Spawn(30, [&](int* s) { splinter::Start(s, p[kX], p[kY], kStrikeSlashes); });
            shards.Spawn(12, [&](int* s) { spark::Start(s, p[kX], p[kY], kStrikeShards); });
        }
        ++p[kAge];
    });
    streaks.ForEachLive([&](int* s) {
        const double h = Deg(s[kDir]);
        // The distance is signed: ten steps of -20000 bring it to 0, then it turns negative and
        // carries the streak through the point and out the far side on the same line.
        const int x = int((Float24(std::cos(h)) * s[kDistance] + s[kX]).Trunc());
        const int y = int((Float24(std::sin(h)) * s[kDistance] + s[kY]).Trunc());
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, x / 100, y / 100, s[kBase] / 50.0, s[kBase] / 75.0, h, pictures[0]);
        ++s[kAge];
        s[kDistance] += s[kStep];
    });
    spark::Play(shards, *system, pictures[3], kStrikeShards);
    slashes.ForEachLive([&](int* s) {
        Blend(DX_BLEND_ADD, s[splinter::kStrength]);
        splinter::Draw(*system, s, pictures[1], 100);
        splinter::Step(s, 14);
    });
    int shake = 0;
    if (f >= 10 && f <= 15)
        shake = 12 - 2 * (f - 10);
    // The shake windows keep the points' spacing of 6 frames: the one above falls from 12 to 2,
    // these five from 16 to 6, and the last from 12 to 1. They do not overlap, so the order of the
    // tests does not matter.
    for (const int s : { 16, 22, 28, 34, 40 }) {
        if (f >= s && f <= s + 5)
            shake = 16 - 2 * (f - s);
    }
    if (f >= 46 && f <= 57)
        shake = 12 - (f - 46);
    system->ShakeAmplitude = shake;
}

void CSpell_00556::DrawFrame(int f)
{
    const int ty = TargetY();
    // The strength holds at 255 up to frame 70, then loses 25 a frame and is 5 at frame 80.
    AddDraw(*system, -200, ty, 1.0 + 0.1 * f, 0, pictures[1], f < 70 ? 255 : 255 - 25 * (f - 70));

    // Firebirds: { age, x, y, orbit angle, forward speed, scale, orbit step }; flames: { age, x, y, x scale, y
    // scale, alpha }.
    enum : int { kAge, kX, kY, kOrbit, kForward, kScale, kOrbitStep };
    enum : int { kSx = 3, kSy, kFAlpha };
    const Pool birds(AnimWork, 100, 199), trail(AnimWork, 200, 999), flames(AnimWork, 0, 99);
    if (f <= 18 && f % 6 == 0) {
        if (int* p = birds.Spawn()) {
            p[kX] = -10000;
            p[kY] = (ty - 70 + dx_get_rand(80)) * 100;
            p[kOrbit] = dx_get_rand(359);
            p[kForward] = dx_get_rand(600) + 600;
            p[kScale] = 80;
            p[kOrbitStep] = dx_get_rand(10) + 5;
        }
    }
    birds.ForEachLive([&](int* p) {
        // kX and kY hold the centre of the orbit, not the bird, which is drawn 6000, or 60 pixels,
        // away from it. Only the centre moves forward, a tenth faster each frame.
        const ScreenPoint at = Polar(p[kX], p[kY], p[kOrbit], kRadiansPerDegree, 6000);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[2], 255);
        ++p[kAge];
        p[kX] += p[kForward];
        p[kOrbit] += p[kOrbitStep];
        p[kForward] = p[kForward] * 110 / 100;
        // The trail starts from the place just drawn, while the speed and angle handed over are
        // already those of the next frame.
        head_trail::Emit(trail, 4, at.x, at.y, 400, 2000, p[kForward], p[kOrbit]);
    });
    head_trail::Play(trail, *system, pictures[1], 125, 0);
    if (f <= 36) {
        if (int* p = flames.Spawn()) {
            p[kX] = -10000;
            p[kY] = (ty + 70 - dx_get_rand(200)) * 100;
            p[kSx] = dx_get_rand(360) + 120;
            p[kSy] = dx_get_rand(80) + 60;
            p[kFAlpha] = dx_get_rand(150) + 100;
        }
    }
    flames.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kFAlpha]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kSx] / 1000.0, p[kSy] / 1000.0, 0, pictures[0]);
        ++p[kAge];
        // A little more than doubling: held once the flame reaches far over the screen.
        const std::int64_t sx = p[kSx];
        // For example 120 becomes 120 + 127 = 247 and then 247 + 262 = 509. A flame can live 36
        // frames, long enough for this growth to overflow an int without the cap.
        p[kSx] = int(std::min<std::int64_t>(sx + sx * 100 / 94, 10'000'000));
        p[kSy] -= 4;
        // The shrinking height sets the lifetime: a start of 60 drops below 0 after 16 steps, a
        // start of 140 after 36. Age 0 then gives the record up.
        if (p[kSy] < 0)
            p[kAge] = 0;
    });
    // The shake climbs from 0 to 11, holds 12 through frame 39, and falls from 12 to 1 over frames
    // 40 to 51.
    system->ShakeAmplitude = f <= 11 ? f : f <= 39 ? 12 : f <= 51 ? 12 - (f - 40) : 0;
}

void CSpell_00557::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1, kQuarterTurn });
    // Integer division steps the shake down every second frame: 20, 19, 19, 18 and so on to 0 at
    // frame 39.
    system->ShakeAmplitude = f <= 39 ? (40 - f) / 2 : 0;
}
