// The bloom of the enemy skills' screen-centre bursts (20105, 20106, 20112, 20113, 20150, 20152, 20153): a picture
// growing without bound, a disc growing and fading over it, and petals opening about (400, 280).
#pragma once

#include "spells/action/kernels.h"

class CSystem;

namespace bloom {
/// The bloom (additive, scale f) and then the disc (alpha-blended, scale 0.4 f, rising by discRamp a frame to frame
/// 29, then fading by 10).
void Draw(const CSystem& system, int frame, int bloomPicture, int discPicture, int discRamp);

/// A petal grows about the point while it fades: ints { age, x, y (pixels), scale (thousandths), scale step,
/// strength (four times the blend), angle (degrees), picture slot }.
namespace petal {
    enum : int { kAge, kX, kY, kScale, kScaleStep, kStrength, kAngle, kPicture };
}
/// One petal when spawn is set (its slot firstPicture or the next, at random), then every petal drawn and grown.
void Petals(const Pool& pool, const CSystem& system, const int* pictures, int firstPicture, bool spawn);
} // namespace bloom
