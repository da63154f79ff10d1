// Thin rays that turn about a fixed point while they shorten and fade.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// ints { age, x, y (whole pixels), length (hundredths of the picture's width), angle (tenths of a degree), spin,
/// strength, fade }.
namespace turning_ray {
enum : int { kAge, kX, kY, kLength, kAngle, kSpin, kStrength, kFade };

/// At (x, y): draws length, angle, spin and fade, in that order; strength 500.
void Start(int* p, int x, int y);
/// Additive at its strength, stretched to its length by twice the picture's height (shaken, stretched before the
/// turn); then shortens it by 100 / 104, turns and fades it, and frees it once its strength is 0 or below.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace turning_ray
