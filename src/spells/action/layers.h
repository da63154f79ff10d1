// Layers that recur from script to script, each one record layout with its start, draw and step; the scripts
// call them in their own order. See kernels.h for the steps they are built from.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// A splinter is a thin stretched sliver in whole pixels that widens and shortens until it is gone: ints { age, x,
/// y, width, width step, height, height step, angle (degrees), strength }.
namespace splinter {
enum : int { kAge, kX, kY, kWidth, kWidthStep, kHeight, kHeightStep, kAngle, kStrength };

/// Start values, each base + random(range); the height step and the angle are negated or offset as written.
struct Style {
    int widthBase, widthRange;
    int widthStepBase, widthStepRange;
    int heightBase, heightRange;
    int heightStepBase, heightStepRange; ///< height step = -(base + random(range))
    int angleRange, angleOffset; ///< angle = random(range) - offset
    int strengthBase, strengthRange;
};
/// Draws width, width step, height, height step, angle and strength, in that order.
void Start(int* p, int x, int y, const Style& style);
/// Stretched (shaken) at width / 1000 by height / 1000 and its angle, under the current mode; a unit of 100 draws a
/// splinter whose position is in hundredths.
void Draw(const CSystem& system, const int* p, int picture, int unit = 1);
/// The one long slash that crowns a strike (553, 565), at (x, y).
void StartGreat(int* p, int x, int y);
/// Ages it, widens and shortens it, fades it by fade; frees it once its height or strength is below 0.
void Step(int* p, int fade);
/// The fan of long slashes from a point above a target (553, 20149): when started, 60 slashes and the great one at
/// (x, y) in hundredths; every frame each is drawn additively and faded by 20.
void PlayFan(const Pool& pool, const CSystem& system, int picture, int x, int y, bool start);
/// The shafts that burst up from a target.
inline constexpr Style kShafts{ 60, 600, 2, 10, 300, 1600, 20, 30, 180, 0, 560, 320 };
} // namespace splinter

/// A wave rolling along its row: a band across the screen's middle at 255 - 8 x age, then the wave alpha-blended at
/// 128 and once more additive at full strength, all shaken; position and size in hundredths.
void RollingWave(const CSystem& system, int age, int x, int y, int width, int height, int bandPicture, int wavePicture);

/// The flat ring that widens fast and then steadily while it turns ever faster (532, 535, 536): size + (44 - f)
/// squared / 15 below frame 28, else + 15; turn + (f / 2 + 20) squared / 20 + 1 (tenths of a degree).
void StepFlatRing(int& size, int& turn, int frame);

/// A point on an outer circle that rides an inner one, each sum truncated on its own: trunc(r2 cos a2 +
/// trunc(r1 cos a1 + x)), and the same with sines (degrees); the inner circle may be flattened by a y divisor.
ScreenPoint NestedOrbit(
    int x, int y, int innerAngle, int innerRadius, int outerAngle, int outerRadius, int innerYDivisor = 1);

/// The leaf vortex (545, 546): a double record { age, x, y, r1, a1, s1, r2, a2, s2, d, scale, rotation, rotation
/// step, picture, parity, glow, glow step }: leaves ride a small turning circle that rides a large one closing in
/// by 100 / d a frame.
namespace leaf {
enum : int {
    kAge,
    kX,
    kY,
    kR1,
    kA1,
    kS1,
    kR2,
    kA2,
    kS2,
    kD,
    kScale,
    kRotation,
    kRotationStep,
    kPicture,
    kParity,
    kGlow,
    kGlowStep
};

/// The vortex fields of leaf k of its range, in their order of draws.
void Start(int* p, int k, int x, int y);
/// Draws it additively (25 x age before frame 70, then 675 - 6 f) with picture (choice), then turns, closes in
/// and shrinks it.
void Play(const Pool& pool, const CSystem& system, const int* pictures, int frame);
} // namespace leaf

/// The tumbling spark burst of 550 to 553: double records 2000-2099 { age, x, y, speed, heading, angle, spin },
/// each drawn with its scale and its rotation both its angle in radians.
namespace tumble {
enum : int { kAge, kX, kY, kSpeed, kHeading, kAngle, kSpin, kGlow };
/// Emits count sparks at (x, y) in hundredths: speed, heading, angle, then the spin's size and sign.
void Burst(int* work, int count, int x, int y);
/// The smoke puffs that follow the same rule (20124, 20149): fifty at (x, y) in hundredths, each drawing speed,
/// heading, a value nothing reads, angle, the spin's size and sign, its glow (glowBase + random(glowRange)) and
/// another unread value, in that order.
void Smoke(int* work, int x, int y, int glowBase, int glowRange);
/// Draws every spark additively at strength with the picture, then moves, slows and turns it.
void Play(int* work, const CSystem& system, int picture, int strength);
/// As Play, each at its own glow, which then fades by 4.
void PlayGlowing(int* work, const CSystem& system, int picture);
} // namespace tumble

/// The trail a moving head leaves (551's comet, 556's firebirds, 560's drops): { age, x, y, speed, heading, scale,
/// alpha, inherited speed, inherited heading }. Each particle moves by its own speed and heading and then by the
/// head's, both slowing; it never fades.
namespace head_trail {
enum : int { kAge, kX, kY, kSpeed, kHeading, kScale, kAlpha, kInheritedSpeed, kInheritedHeading };

/// Emits count particles at (x, y): own speed, own heading, scale and alpha, in that order.
void Emit(
    const Pool& pool, int count, int x, int y, int speedBase, int speedRange, int inheritedSpeed, int inheritedHeading);
/// Draws each additively at its alpha, scale / 1000, then moves it; the inherited speed slows by 100 / per; a
/// particle whose scale falls below freeBelow is freed (0 keeps them all).
void Play(const Pool& pool, const CSystem& system, int picture, int per, int freeBelow);
} // namespace head_trail

/// Motes that drift out from around the screen's centre (530, 531, 561): { age, x, y, scale (thousandths), growth,
/// direction, speed, strength, angle, spin }. A first wave from a square widening with the frame, then a wider
/// second wave whose scale is (random(range) + base) x (rate x f + 100) / 100.
namespace drift_mote {
enum : int { kAge, kX, kY, kScale, kGrowth, kDir, kSpeed, kStrength, kAngle, kSpin };

struct SecondWave {
    int scaleRange, scaleBase, scaleRate;
};
/// Draws position, scale, direction, speed and strength (and, for turning motes, angle and spin) in that order.
void Spawn(int* p, int frame, const SecondWave* second, bool turning);
/// Draws each additively at its strength, scale / 1000 and its angle; moves, grows, fades and turns it; frees it
/// once its strength is below 0.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace drift_mote

/// Motes that close in on a point while they shrink (1310's gathering, 20034's): ints { age, x, y (hundredths, the
/// point), radius (hundredths), direction (degrees), scale (thousandths), shrink (percent), strength, life }.
namespace converging_mote {
enum : int { kAge, kX, kY, kRadius, kDirection, kScale, kShrink, kStrength, kLife };

/// 200 to 400 pixels out: draws radius, direction, scale, shrink (shrinkBase + random(shrinkRange)) and life, in
/// that order; strength 280.
void Start(int* p, int x, int y, int shrinkBase, int shrinkRange);
/// Additive at its strength, at its polar point and scale / 1000; then it closes in and shrinks by 100 / (100 +
/// shrink), fades by 10 and is freed once its age reaches its life.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace converging_mote
