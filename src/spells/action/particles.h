// The particle shapes that several animations share, each on the records of a pool (pool.h).
#pragma once

#include "spells/action/pool.h"

class CSystem;

/// A spark flies off along a heading in whole degrees and slows down: ints { age, x, y (hundredths), heading,
/// speed, scale (hundredths), angle (degrees), strength }.
namespace spark {
enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kStrength };

/// The start values of one emitter's sparks: speed, scale and strength are base + random(range); heading and angle
/// are drawn the same way by all.
struct Style {
    int speedBase, speedRange;
    int scaleBase, scaleRange;
    int slowDown; ///< speed := speed x 100 / slowDown each frame
    int strengthBase = 300, strengthRange = 200;
    int fade = 15; ///< strength lost each frame
};

/// Fills a spawned spark at (x, y) in hundredths: draws heading, speed, scale, angle and strength, in that order.
void Start(int* p, int x, int y, const Style& style);
/// Additive at its strength, the spark's picture through the system's rotated draw (shaken).
void Draw(const CSystem& system, const int* p, int picture);
/// Moves by the speed it had, then slows down and fades.
void Step(int* p, const Style& style);
/// Draws and then steps every live spark of the range.
void Play(const Pool& range, const CSystem& system, int picture, const Style& style);
} // namespace spark

/// A swirl drifts along a heading in tenths of a degree that turns by its spin, shrinking by 100 / 105 a frame:
/// ints { age, x, y (hundredths), speed, heading, spin, scale (thousandths), strength, angle (degrees) }.
namespace swirl {
enum : int { kAge, kX, kY, kSpeed, kHeading, kSpin, kScale, kStrength, kAngle };

struct Style {
    int speedBase, speedRange; ///< start speed base + random(range)
    /// A burst leaps once and then drifts (its speed becomes the old scale x 100 / 105) and is never freed; any
    /// other swirl slows by 100 / 110 and is freed once its strength falls below 0.
    bool burst;
    /// A rising swirl starts at strength 0 (no draw) and gains 10 a frame; any other starts at 200 + random(120)
    /// and loses 5.
    bool rising;
    bool turned; ///< draws a random angle last and is drawn at it; else drawn upright
};

/// The spark rule: a rising burst that leaps once, then drifts at its shrinking scale, drawn upright.
inline constexpr Style kSparkRule{ 1200, 3600, true, true, false };

/// Fills a spawned swirl at (x, y) in hundredths: draws speed, heading, spin, scale, the strength and the angle, in
/// that order, as the style has them.
void Start(int* p, int x, int y, const Style& style);
/// As Start, the scale drawn as scaleBase + random(scaleRange) in its place among the draws.
void Start(int* p, int x, int y, const Style& style, int scaleBase, int scaleRange);
/// Additive at its strength, the picture at (x / 100, y / 100), scale / 1000, through the system's rotated draw.
void Draw(const CSystem& system, const int* p, int picture);
/// Moves by the speed it had, then slows, turns and shrinks; the strength is left as it was, for sparks whose
/// strength steps its own way or that carry something else in its place.
void Drift(int* p, const Style& style);
/// Drifts, then fades (or brightens); frees the slot as the style says.
void Step(int* p, const Style& style);
/// Draws and then steps every live swirl of the range.
void Play(const Pool& range, const CSystem& system, int picture, const Style& style);
/// Two sparks of the spark rule a frame while spawning, at x + spreadX / 2 - random(spreadX) and
/// y + spreadY / 4 - random(spreadY) in whole pixels; then plays the range.
void RisingSparks(
    const Pool& sparks, const CSystem& system, int picture, bool spawning, int x, int y, int spreadX, int spreadY);
} // namespace swirl

/// A drifter moves by its own x and y speeds and grows by its scale step, and is drawn with the kit's own rotated
/// draw (never shaken): ints { age, x, y (hundredths), x speed, y speed, scale (hundredths), scale step, angle
/// (degrees), strength, kind }. What else changes each frame is the emitter's own rule.
namespace drifter {
enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kScaleStep, kAngle, kStrength, kKind };

/// Additive at strength, the picture at (x / 100, y / 100), scale / 100, the angle.
void Draw(const int* p, int picture, int strength);
/// Ages it, moves it by its speeds and grows it by its step.
void Move(int* p);
} // namespace drifter
