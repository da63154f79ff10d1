// The shards that spiral in on a point of the enemy skills' bursts (20115, 20156): each rides a circle about the
// point whose radius closes by a speed that slows, turning and shrinking through zero into negative scales.
#pragma once

#include "spells/action/kernels.h"

class CSystem;

/// Centre, radius and radial speed in hundredths, direction, spin and its step in degrees, scale in hundredths:
/// ints { age, centre x, centre y, radius, radial speed, direction, scale, scale step, spin, spin step }.
namespace spiral_shard {
enum : int { kAge, kCentreX, kCentreY, kRadius, kRadialSpeed, kDirection, kScale, kScaleStep, kSpin, kSpinStep };

/// 300 to 500 pixels out about (x, y) in hundredths: draws radius, radial speed, direction, scale, spin and spin step,
/// in that order.
void Start(int* p, int x, int y);
/// Draws each shard additively twice (small, then at three times its size from the second picture) and steps it; a
/// shard whose scale falls below 0 is freed when freedWhenShrunk, else drawn on as computed.
void Play(const Pool& pool, const CSystem& system, int picture, int glowPicture, bool freedWhenShrunk);
} // namespace spiral_shard
