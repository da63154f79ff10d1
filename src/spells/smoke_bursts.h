// The two smoke bursts thrown from a target: the spinning puffs whose size is their angle, and the impact smoke.
#pragma once

#include "spells/kernels.h"

class CSystem;

/// Fifty puffs thrown from a point in double records: ints { age, x, y (hundredths), speed, heading (degrees),
/// unread, angle (degrees), spin, glow, unread }. A puff is drawn at a scale equal to its angle in radians, so it
/// swells and shrinks as it spins and shows turned by half a turn once the angle is negative.
namespace smoke_burst {
enum : int { kAge, kX, kY, kSpeed, kHeading, kUnread5, kAngle, kSpin, kGlow, kUnread9 };

struct Style {
    int glowBase, glowRange; ///< the glow at birth
    bool glowing; ///< drawn at its own glow, fading by 4 a frame, rather than at the caller's strength
};

/// Starts the fifty puffs at (x, y) in whole pixels; each draws speed, heading, an unread value, angle, the spin and
/// its sign, glow and another unread value, in that order.
void Start(const Pool& pool, int x, int y, const Style& style);
/// Draws each additively (at strength unless the style glows), then moves it, slows it by 100 / 110 and spins it.
void Play(const Pool& pool, const CSystem& system, int picture, const Style& style, int strength = 0);
} // namespace smoke_burst

/// Eighty puffs scattered from around a target at once, never freed: ints { age, x, y (hundredths), heading
/// (degrees), speed, scale (hundredths), angle (degrees), strength }.
namespace impact_smoke {
enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kAngle, kStrength };

struct Style {
    int yBelow; ///< y is the target's + yBelow - random(60)
    int speedBase, speedRange;
    int blend; ///< left set after each puff
    int slowDown; ///< speed x 100 / slowDown each frame
    int fade;
};

/// Starts the eighty puffs around (tx, ty), in whole pixels.
void Start(const Pool& pool, int tx, int ty, const Style& style);
void Play(const Pool& pool, const CSystem& system, int picture, const Style& style);
} // namespace impact_smoke
