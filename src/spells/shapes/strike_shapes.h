// The particle shapes the enemy skills' target strikes share (20096, 20097, 20099, 20106, 20111, 20122): the fleck
// burst, the curling swirl spark, the widening slash of double records, and the curse spark that a splash throws up.
// Each member keeps its own emitter, ranges and pictures and calls these in its own order.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// A fleck flies straight out and slows, fading; never freed: ints { age, x, y (hundredths), heading (degrees),
/// speed, scale (hundredths), angle (degrees), strength }.
namespace fleck {
enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kStrength };

struct Style {
    int speedRange, speedBase;
    int scaleRange, scaleBase;
    int strengthRange, strengthBase;
    int slowDown; ///< speed x 100 / slowDown each frame
    int fade;
};
/// At (x, y) in hundredths: draws heading, speed, scale, angle and strength, in that order.
void Start(int* p, int x, int y, const Style& style);
/// The fleck's picture at its place, scale and angle through the shaken rotated draw, under the current mode.
void Draw(const CSystem& system, const int* p, int picture);
/// Ages it, moves it, slows and fades it.
void Step(int* p, const Style& style);
} // namespace fleck

/// A swirl spark flies along a heading in degrees that turns by its own turn, growing by its step and fading; drawn
/// with the kit's own rotated draw (never shaken): ints { age, x, y (hundredths), heading, speed, scale
/// (thousandths), scale step, angle (degrees), strength, turn }.
namespace swirl_spark {
enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kScaleStep, kAngle, kStrength, kTurn };

struct Style {
    int speedRange, speedBase;
    int scaleRange; ///< scale = the emitter's base + random(range); a range below 0 draws nothing
    int stepRange, stepBase;
    int strengthRange, strengthBase;
    int draws; ///< identical additive draws a pass
    int fade;
    int slowDown; ///< speed x 100 / slowDown each frame
    bool freedWhenDark; ///< freed once its strength falls below 0
};
/// Draws heading, speed, scale, scale step, angle, strength and turn, in that order, at (x, y) in hundredths.
void Start(int* p, int x, int y, int scaleBase, const Style& style);
/// Draws each additively at its strength, then moves, grows, fades, turns and slows it.
void Play(const Pool& pool, int picture, const Style& style);
} // namespace swirl_spark

/// A slash is a streak that widens while its height shrinks, no longer drawn once the height is below 0; never
/// freed. A double record: ints { age, x, y (hundredths), sprite scale (hundredths), its step, sprite angle
/// (degrees), its spin, -, -, -, width (hundredths), width step, height (hundredths), height step, angle (degrees) }.
namespace slash {
enum : int {
    kAge,
    kX,
    kY,
    kSpriteScale,
    kSpriteGrowth,
    kSpriteAngle,
    kSpriteSpin,
    kWidth = 10,
    kWidthStep,
    kHeight,
    kHeightStep,
    kAngle
};

struct Style {
    bool sprite; ///< a turning sprite rides the slash: its four fields are drawn after the position
    int widthRange, widthBase;
    int widthStepRange, widthStepBase;
    int heightRange, heightBase;
    int shrinkRange, shrinkBase; ///< height step = -random(range) - base
};
/// Fills the record at (x, y) in hundredths, drawing the sprite's fields (if any), width, width step, height,
/// height step and angle in that order.
void Start(int* p, int x, int y, const Style& style);
/// Draws each live slash (its sprite from spritePicture when the style has one) and steps it.
void Play(const Pool& pool, const CSystem& system, int slashPicture, int spritePicture, const Style& style);
} // namespace slash

/// A curse spark rises and speeds up, brightening for its first 19 frames and fading after; drawn with the kit's
/// own rotated draw, a third dimmer for one kind; never freed: ints { age, x, y (hundredths), x step, y step, scale
/// (hundredths), scale step, strength, angle (degrees), kind }.
namespace curse_spark {
enum : int { kAge, kX, kY, kStepX, kStepY, kScale, kScaleStep, kStrength, kAngle, kKind };

/// At (x, y) in hundredths: draws x step (drift - random(2 drift)), y step, scale, strength, angle and kind, in that
/// order.
void Start(int* p, int x, int y, int drift);
/// Draws each additively and steps it, its strength moving by brighten a frame up and then down.
void Play(const Pool& pool, int picture, int brighten);
} // namespace curse_spark
