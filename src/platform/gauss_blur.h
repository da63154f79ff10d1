// The Gaussian blur of the screen filters.
#pragma once

#include "platform/picture_store.h"

#include <cstdint>

namespace platform {

/// Blurs width x height pixels of `in` (rows `stride` pixels apart) into dst's rows: each byte of a pixel along its
/// row with the weights of GaussWeights, rounded, then along its column; edges repeat the outermost pixel. `in` may
/// be dst's own pixels. radius is 1..kMaxGaussRadius and sigma > 0.
void GaussBlur(
    const uint32_t* in, int64_t stride, const PictureView& dst, int width, int height, int radius, double sigma);

} // namespace platform
