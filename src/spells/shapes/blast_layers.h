// The two layers of the combo blasts (610 and the enemies' combo strike): rings that swell and fade around the
// target, and sparks that spiral in on it before the blow. Each caller places the rings itself and keeps its own
// pools, so the record layouts below are all the two share.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// Rings: ints { age, x, y (hundredths), scale (hundredths), growth, strength }.
namespace growing_ring {
enum : int { kAge, kX, kY, kScale, kGrowth, kStrength };

/// Places a ring at (x, y) in hundredths: scale 50 + random(50), growth 5, strength 300.
void Start(int* p, int x, int y);
/// Additive at its strength and scale; it grows, fades by 20 and is freed once its strength is below 0.
void Play(const Pool& pool, const CSystem& system, int picture);
} // namespace growing_ring

/// Sparks closing in on a centre: ints { age, centre x, centre y (hundredths), radius (hundredths), direction
/// (degrees), scale (thousandths), shrink (percent), strength, late strength }.
namespace closing_spark {
enum : int { kAge, kCx, kCy, kRadius, kDirection, kScale, kShrink, kStrength, kLateStrength };

/// Draws radius, direction, scale, shrink and late strength, in that order; strength 1.
void Start(int* p, int cx, int cy);
/// Additive at its polar point; it closes in and shrinks by 100 / (100 + shrink) and brightens by 6, and on frame
/// 29 jumps to its late strength. Nothing frees it: the caller stops playing the pool.
void Play(const Pool& pool, const CSystem& system, int picture, int frame);
} // namespace closing_spark
