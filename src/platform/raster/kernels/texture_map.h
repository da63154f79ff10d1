// How a scaled, turned or four-corner draw finds the picture texel under each back-buffer pixel. The mapping is
// fixed-point and integer from the start of a draw on, so the position a pixel samples does not depend on how the
// draw was clipped.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Source positions carry this many fraction bits.
inline constexpr int kTexelShift = 16;
/// Half a texel: a pixel samples the texels around its position less this, the texels' centres.
inline constexpr int64_t kHalfTexel = int64_t(1) << (kTexelShift - 1);

/// At back-buffer pixel (X, Y) the sampled source position, in 1/65536 source pixel from the picture's top-left
/// corner, is u = u0 + X * uX + Y * uY and v = v0 + X * vX + Y * vY. The pixel is covered when 0 <= u < width << 16
/// and 0 <= v < height << 16. Every term is clamped so that these sums cannot overflow.
struct TextureMap {
    int64_t u0 = 0, uX = 0, uY = 0;
    int64_t v0 = 0, vX = 0, vY = 0;
    /// Rows the picture can touch, before clipping to the screen.
    int64_t rowBegin = 0, rowEnd = 0;
    bool valid = false; // false when the mapped picture has no area or the numbers are not finite
};

/// The picture of width x height lands with its top-left corner at origin, its texel steps along a (u) and b (v):
/// texel position (u, v) shows at origin + u * a + v * b. Pixels sample at their centres.
TextureMap MapPicture(
    double originX, double originY, double ax, double ay, double bx, double by, int width, int height);

/// For each texel column t from 0 to width, the first of `count` ascending taps (screen columns' texel columns, each
/// below width) at or above t, or `count`: the screen columns a span of texel columns reaches, by two look-ups.
void FirstAtOrAbove(const std::vector<uint32_t>& taps, int count, int width, std::vector<int>& first);

/// The first of the two texel columns (or rows) the filter mixes at a sample position; the nearest texel is this one
/// or the next.
inline int64_t FirstTexel(int64_t position)
{
    return (position - kHalfTexel) >> kTexelShift;
}

/// The columns [begin, end) of row y whose sample position lies inside the picture (unclipped).
struct Span {
    int64_t begin, end;
};
Span CoveredSpan(const TextureMap& map, int64_t y, int width, int height);
/// The x with 0 <= base + x * step < limit: one axis of CoveredSpan.
Span AxisSpan(int64_t base, int64_t step, int64_t limit);
/// The first x with base + x * step >= 0, for step > 0.
int64_t FirstReaching(int64_t base, int64_t step);

} // namespace platform
