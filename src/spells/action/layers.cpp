/*
 * The record layers here share one cycle: a start routine fills a pool record from random draws,
 * then a play routine draws each live record and advances it, so the picture shows the state
 * before the step. Most positions are hundredths of a pixel, divided only at the draw, so slow
 * movement is not lost to truncation. Setting the age to 0 frees a record; where no step does
 * that, the record stays live until something else frees it. The order of the random calls
 * matters, because swapping two of them changes the values every later field receives.
 */
#include "spells/action/layers.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace splinter {

void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kWidth] = dx_get_rand(style.widthRange) + style.widthBase;
    p[kWidthStep] = dx_get_rand(style.widthStepRange) + style.widthStepBase;
    p[kHeight] = dx_get_rand(style.heightRange) + style.heightBase;
    // Stored negative so that Step can add it like the width step; a draw of 10 gives -30 with the
    // long slashes' base of 20.
    p[kHeightStep] = -(dx_get_rand(style.heightStepRange) + style.heightStepBase);
    p[kAngle] = dx_get_rand(style.angleRange) - style.angleOffset;
    p[kStrength] = dx_get_rand(style.strengthRange) + style.strengthBase;
}

// The position is divided in whole numbers, so with a unit of 100 a stored 40050 lands on pixel
// 400. The caller must set the blend mode first.
void Draw(const CSystem& system, const int* p, int picture, int unit)
{
    DrawXYShaken(system, p[kX] / unit, p[kY] / unit, p[kWidth] / 1000.0, p[kHeight] / 1000.0,
        p[kAngle] * kRadiansPerDegree, picture);
}

// Uses no random draws. At PlayFan's fade of 20 the strength ends it: 700 falls to -20 on the 36th
// step, while the height is still 2100 - 36 x 40 = 660.
void StartGreat(int* p, int x, int y)
{
    p[kX] = x;
    p[kY] = y;
    p[kWidth] = 1200;
    p[kWidthStep] = 15;
    p[kHeight] = 2100;
    p[kHeightStep] = -40;
    p[kAngle] = -20;
    p[kStrength] = 700;
}

void Step(int* p, int fade)
{
    ++p[kAge];
    p[kWidth] += p[kWidthStep];
    p[kHeight] += p[kHeightStep];
    p[kStrength] -= fade;
    // Tested after the update, so a splinter whose height has gone negative is freed before it
    // could be drawn with a negative stretch.
    if (p[kHeight] < 0 || p[kStrength] < 0)
        p[kAge] = 0;
}

void PlayFan(const Pool& pool, const CSystem& system, int picture, int x, int y, bool start)
{
    static constexpr Style kLongSlashes{ 60, 600, 2, 10, 300, 1600, 20, 30, 180, 0, 560, 320 };
    if (start) {
        // Spawning comes before the loop, so new slashes are drawn in the frame that starts them.
        pool.Spawn(60, [&](int* p) { Start(p, x, y, kLongSlashes); });
        // If the pool hands back no record, the great slash is left out and the fan plays without
        // it.
        if (int* p = pool.Spawn())
            StartGreat(p, x, y);
    }
    pool.ForEachLive([&](int* p) {
        // Set again for each slash because each carries its own strength and Draw leaves the mode
        // alone.
        Blend(DX_BLEND_ADD, p[kStrength]);
        Draw(system, p, picture, 100);
        Step(p, 20);
    });
}

} // namespace splinter

void RollingWave(const CSystem& system, int age, int x, int y, int width, int height, int bandPicture, int wavePicture)
{
    // Falls below 0 from age 32 on (255 - 256 = -1). The band stays at x 400 and takes only its
    // row from the wave.
    Blend(DX_BLEND_ADD, 255 - 8 * age);
    DrawXYShaken(system, 400, y / 100, 1.2, 0.2, 0, bandPicture);
    Blend(DX_BLEND_ALPHA, 128);
    DrawXYShaken(system, x / 100, y / 100, width / 100.0, height / 100.0, 0, wavePicture);
    // This mode is still current when the function returns, so a plain draw that follows is
    // additive unless it sets its own.
    Blend(DX_BLEND_ADD, 255);
    DrawXYShaken(system, x / 100, y / 100, width / 100.0, height / 100.0, 0, wavePicture);
}

// At frame 0 the size grows by 1936 / 15 = 129, at frame 27 by 289 / 15 = 19, then by a steady 15.
// The turn grows by 21 at frame 0 and by 81 at frame 40; frame / 2 is a whole-number division, so
// its pace changes every second frame.
void StepFlatRing(int& size, int& turn, int frame)
{
    size += frame < 28 ? (44 - frame) * (44 - frame) / 15 : 15;
    turn += (frame / 2 + 20) * (frame / 2 + 20) / 20 + 1;
}

ScreenPoint NestedOrbit(
    int x, int y, int innerAngle, int innerRadius, int outerAngle, int outerRadius, int innerYDivisor)
{
    const double a1 = innerAngle * kRadiansPerDegree, a2 = outerAngle * kRadiansPerDegree;
    // The inner point is cut to a whole number before the outer circle is added. Joining both sums
    // under one truncation could move the result by a unit.
    const int ix = int((Float24(std::cos(a1)) * innerRadius + x).Trunc());
    const int iy = int((Float24(std::sin(a1)) * innerRadius / innerYDivisor + y).Trunc());
    return { int((Float24(std::cos(a2)) * outerRadius + ix).Trunc()),
        int((Float24(std::sin(a2)) * outerRadius + iy).Trunc()) };
}

namespace leaf {

void Start(int* p, int k, int x, int y)
{
    p[kX] = x;
    p[kY] = y;
    p[kR1] = dx_get_rand(4000) + 10000;
    // Six degrees per index, so sixty consecutive leaves go once round the circle.
    p[kA1] = 6 * k;
    p[kR2] = dx_get_rand(30000) + 64000;
    p[kA2] = dx_get_rand(359);
    p[kRotation] = dx_get_rand(359);
    p[kRotationStep] = -dx_get_rand(4) - 3;
    p[kPicture] = dx_get_rand(1);
    p[kS1] = -dx_get_rand(5) - 3;
    p[kS2] = 12 - dx_get_rand(24);
    p[kD] = dx_get_rand(3) + 105;
    // Odd and even leaves shrink differently in Play. Start does not set the scale, so the caller
    // has to supply it.
    p[kParity] = k % 2;
}

void Play(const Pool& pool, const CSystem& system, const int* pictures, int frame)
{
    pool.ForEachLive([&](int* p) {
        const ScreenPoint at = NestedOrbit(p[kX], p[kY], p[kA1], p[kR1], p[kA2], p[kR2]);
        // The two strength formulas depend on different clocks: the leaf's own age first, then the
        // shared frame, so all leaves fade together. At frame 70 the second gives 255, and at
        // frame 113 it drops to -3.
        AddDraw(system, at.x / 100, at.y / 100, p[kScale] / 100.0, p[kRotation] * kRadiansPerDegree,
            pictures[p[kPicture]], frame < 70 ? 25 * p[kAge] : 675 - 6 * frame);
        ++p[kAge];
        p[kA1] += p[kS1];
        // With d at 105, a radius of 64000 becomes 60952 after one frame.
        p[kR2] = p[kR2] * 100 / p[kD];
        // Odd leaves shrink every frame; even ones stop once their age reaches 24 and keep that
        // size.
        if (p[kParity] == 1 || p[kAge] < 24)
            p[kScale] = p[kScale] * 100 / 112;
        p[kA2] += p[kS2];
        p[kRotation] += p[kRotationStep];
    });
}

} // namespace leaf

namespace tumble {

namespace {

    Pool Sparks(int* work)
    {
        // Bursts and smoke share these records, so running both Play and PlayGlowing in one frame
        // would draw and move every spark twice.
        return Pool(work, 2000, 2099, 20);
    }

    template <class Strength>
    void PlayAt(int* work, const CSystem& system, int picture, Strength&& strength, int glowFade)
    {
        Sparks(work).ForEachLive([&](int* p) {
            // One value serves as both scale and turn: at 90 degrees the picture is drawn 1.57
            // times its size, so the spin also makes it grow or shrink.
            const double a = p[kAngle] * kRadiansPerDegree;
            AddDraw(system, p[kX] / 100, p[kY] / 100, a, a, picture, strength(p));
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
            // Whole-number division brings the speed down to exactly 0 in the end. The spark then
            // stays in place, still turning, since nothing here frees it.
            p[kSpeed] = p[kSpeed] * 100 / 110;
            p[kAngle] += p[kSpin];
            p[kGlow] -= glowFade;
        });
    }

    void StartSpin(int* p)
    {
        // The size is at least 1 and the sign is drawn separately, so no spark is left without
        // spin.
        p[kSpin] = dx_get_rand(2) + 1;
        if (dx_get_rand(1) == 0)
            p[kSpin] = -p[kSpin];
    }

} // namespace

void Burst(int* work, int count, int x, int y)
{
    Sparks(work).Spawn(count, [&](int* p) {
        p[kX] = x;
        p[kY] = y;
        p[kSpeed] = dx_get_rand(2400) + 2400;
        p[kHeading] = dx_get_rand(359);
        p[kAngle] = dx_get_rand(359);
        StartSpin(p);
    });
}

void Smoke(int* work, int x, int y, int glowBase, int glowRange)
{
    Sparks(work).Spawn(50, [&](int* p) {
        p[kX] = x;
        p[kY] = y;
        p[kSpeed] = dx_get_rand(2400) + 2400;
        p[kHeading] = dx_get_rand(359);
        // The result is dropped, but the call must stay: it advances the random sequence, and
        // without it the angle and all later draws would change.
        dx_get_rand(50);
        p[kAngle] = dx_get_rand(359);
        StartSpin(p);
        p[kGlow] = dx_get_rand(glowRange) + glowBase;
        dx_get_rand(5);
    });
}

void Play(int* work, const CSystem& system, int picture, int strength)
{
    // A fade of 0 leaves the glow field untouched, which matters because Burst never fills it.
    PlayAt(
        work, system, picture, [&](const int*) { return strength; }, 0);
}

void PlayGlowing(int* work, const CSystem& system, int picture)
{
    PlayAt(
        work, system, picture, [](const int* p) { return p[kGlow]; }, 4);
}

} // namespace tumble

namespace head_trail {

void Emit(
    const Pool& pool, int count, int x, int y, int speedBase, int speedRange, int inheritedSpeed, int inheritedHeading)
{
    pool.Spawn(count, [&](int* t) {
        t[kX] = x;
        t[kY] = y;
        t[kSpeed] = dx_get_rand(speedRange) + speedBase;
        t[kHeading] = dx_get_rand(359);
        t[kScale] = dx_get_rand(240) + 120;
        t[kAlpha] = dx_get_rand(150) + 200;
        t[kInheritedSpeed] = inheritedSpeed;
        t[kInheritedHeading] = inheritedHeading;
    });
}

void Play(const Pool& pool, const CSystem& system, int picture, int per, int freeBelow)
{
    pool.ForEachLive([&](int* t) {
        AddDraw(system, t[kX] / 100, t[kY] / 100, t[kScale] / 1000.0, 0, picture, t[kAlpha]);
        ++t[kAge];
        MoveAlong(t[kX], t[kY], t[kHeading], kRadiansPerDegree, t[kSpeed]);
        // The inherited motion is a second, separate move, so a particle keeps following the
        // head's old course while it spreads by its own heading.
        MoveAlong(t[kX], t[kY], t[kInheritedHeading], kRadiansPerDegree, t[kInheritedSpeed]);
        t[kSpeed] = t[kSpeed] * 100 / 110;
        t[kScale] = t[kScale] * 100 / 105;
        t[kInheritedSpeed] = t[kInheritedSpeed] * 100 / per;
        // The scale only shrinks towards 0 and never passes it, so a limit of 0 frees nothing.
        if (t[kScale] < freeBelow)
            t[kAge] = 0;
    });
}

} // namespace head_trail

namespace drift_mote {

void Spawn(int* p, int f, const SecondWave* second, bool turning)
{
    if (second) {
        // Centred on 40000 whatever the frame: at f = 10 the range runs from 35000 to 45000, and
        // at f = 0 it is a single point.
        p[kX] = 500 * f + 40000 - dx_get_rand(1000 * f);
        p[kY] = 500 * f + 28000 - dx_get_rand(1000 * f);
        p[kScale] = (dx_get_rand(second->scaleRange) + second->scaleBase) * (second->scaleRate * f + 100) / 100;
        p[kGrowth] = 10;
    } else {
        // Also centred on 40000, but already 6000 wide to each side at f = 0, growing by 100 a
        // frame.
        p[kX] = 100 * f + 46000 - dx_get_rand(200 * f + 12000);
        p[kY] = 100 * f + 34000 - dx_get_rand(200 * f + 12000);
        p[kScale] = (f / 5 + 80) * (dx_get_rand(100) + 100) / 100;
        p[kGrowth] = 5;
    }
    p[kDir] = dx_get_rand(359);
    p[kSpeed] = (5 * f + 100) * (dx_get_rand(100) + 100) / 100;
    p[kStrength] = dx_get_rand(150) + 200;
    // Without turning, the angle and spin keep what the record already held, and Play still reads
    // both.
    if (turning) {
        p[kAngle] = dx_get_rand(359);
        p[kSpin] = 3 - dx_get_rand(6);
    }
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        AddDraw(
            system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, p[kAngle] * kRadiansPerDegree, picture, p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        p[kScale] += p[kGrowth];
        p[kStrength] -= 10;
        p[kAngle] += p[kSpin];
        // A mote that starts at strength 200 is freed on its 21st step, when it reaches -10.
        if (p[kStrength] < 0)
            p[kAge] = 0;
    });
}

} // namespace drift_mote

namespace converging_mote {

void Start(int* p, int x, int y, int shrinkBase, int shrinkRange)
{
    p[kX] = x;
    p[kY] = y;
    p[kRadius] = 20000 + dx_get_rand(20000);
    p[kDirection] = dx_get_rand(359);
    p[kScale] = 100 + dx_get_rand(400);
    p[kShrink] = shrinkBase + dx_get_rand(shrinkRange);
    p[kStrength] = 280;
    p[kLife] = 10 + dx_get_rand(25);
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        // The stored point never moves; the approach comes from the radius alone.
        const ScreenPoint at = Polar(p[kX], p[kY], p[kDirection], kRadiansPerDegree, p[kRadius]);
        AddDraw(system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, picture, p[kStrength]);
        ++p[kAge];
        // A shrink of 5 takes a radius of 20000 to 19047. Radius and scale use the same ratio, so
        // the mote gets smaller in step with its distance.
        p[kRadius] = p[kRadius] * 100 / (100 + p[kShrink]);
        p[kScale] = p[kScale] * 100 / (100 + p[kShrink]);
        p[kStrength] -= 10;
        // The drawn life ends the mote, not its strength or its radius.
        if (p[kAge] >= p[kLife])
            p[kAge] = 0;
    });
}

} // namespace converging_mote
