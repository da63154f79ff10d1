// The Gaussian blur of the screen filters.
#pragma once

#include "platform/picture_store.h"

#include <cstdint>
#include <functional>

namespace platform {

/// The blur writes its output rows in groups of this many (the last may be shorter), each group from its first row
/// down, a multiple of the count from the top.
inline constexpr int kBlurGroupRows = 16;

/// Work a caller does beside a blur, row by row, while the rows are in the cache; any may be empty.
struct BlurRowSteps {
    /// Called with y just before source row y is first read; it may change the row in place.
    std::function<void(int y)> source;
    /// Called once output rows first .. first + count - 1 are written. The blur reads no source row before first +
    /// count again, so those may be changed too.
    std::function<void(int first, int count)> blurred;
    /// Where output row y is written, when not into dst: the rows of one group must not overlap.
    std::function<uint32_t*(int y)> output;
    /// Where source row y is read (after steps.source), when not from `in`.
    std::function<const uint32_t*(int y)> input;
    /// Only output rows top .. bottom - 1 are worked out (to the last row when bottom is 0), in groups from top, a
    /// multiple of kBlurGroupRows; they read source rows top - radius .. bottom + radius (within the picture) alone.
    /// Blurs of rows apart may run on different threads at once.
    int top = 0;
    int bottom = 0;
};

/// Blurs width x height pixels of `in` (rows `stride` pixels apart) into dst's rows: each byte of a pixel along its
/// row with the weights of GaussWeights, rounded, then along its column; edges repeat the outermost pixel. `in` may
/// be dst's own pixels. radius is 1..kMaxGaussRadius and sigma > 0. With `opaque` every source alpha is 255 (also
/// after steps.source), so every output alpha is too, and only the colours need blurring.
void GaussBlur(const uint32_t* in, int64_t stride, const PictureView& dst, int width, int height, int radius,
    double sigma, bool opaque, const BlurRowSteps& steps = {});

} // namespace platform
