#include "platform/raster/kernels/texture_map.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
    // Large enough for any position on an 800 x 600 screen of a picture up to 8192 pixels wide, small enough that
    // u0 + 800 * uX + 600 * uY stays far inside 64 bits.
    constexpr double kLimit = double(int64_t(1) << 46);

    int64_t Fixed(double v)
    {
        return int64_t(std::llround(std::clamp(v * 65536.0, -kLimit, kLimit)));
    }

    int64_t FloorDiv(int64_t a, int64_t b) // b > 0
    {
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    }
    int64_t CeilDiv(int64_t a, int64_t b)
    {
        return -FloorDiv(-a, b);
    }

} // namespace

TextureMap MapPicture(double originX, double originY, double ax, double ay, double bx, double by, int width, int height)
{
    TextureMap map;
    const double det = ax * by - ay * bx;
    if (width <= 0 || height <= 0 || !std::isfinite(originX) || !std::isfinite(originY) || !std::isfinite(det)
        || std::fabs(det) < 1e-12)
        return map;
    // Inverse of origin + u a + v b, evaluated at pixel centres.
    const double cx = 0.5 - originX;
    const double cy = 0.5 - originY;
    map.u0 = Fixed((cx * by - cy * bx) / det);
    map.uX = Fixed(by / det);
    map.uY = Fixed(-bx / det);
    map.v0 = Fixed((ax * cy - ay * cx) / det);
    map.vX = Fixed(-ay / det);
    map.vY = Fixed(ax / det);
    const double ys[4] = { originY, originY + width * ay, originY + height * by, originY + width * ay + height * by };
    const double top = std::clamp(*std::min_element(ys, ys + 4), -1e9, 1e9);
    const double bottom = std::clamp(*std::max_element(ys, ys + 4), -1e9, 1e9);
    // One row of margin each way: fixed-point rounding may cover a centre the exact shape just misses.
    map.rowBegin = int64_t(std::floor(top)) - 1;
    map.rowEnd = int64_t(std::ceil(bottom)) + 1;
    map.valid = true;
    return map;
}

Span AxisSpan(int64_t base, int64_t step, int64_t limit)
{
    constexpr int64_t kAll = int64_t(1) << 40;
    if (step == 0)
        return base >= 0 && base < limit ? Span{ -kAll, kAll } : Span{ 0, 0 };
    if (step > 0)
        return { CeilDiv(-base, step), FloorDiv(limit - 1 - base, step) + 1 };
    return { CeilDiv(base - limit + 1, -step), FloorDiv(base, -step) + 1 };
}

int64_t FirstReaching(int64_t base, int64_t step)
{
    return CeilDiv(-base, step);
}

Span CoveredSpan(const TextureMap& map, int64_t y, int width, int height)
{
    const Span u = AxisSpan(map.u0 + y * map.uY, map.uX, int64_t(width) << kTexelShift);
    const Span v = AxisSpan(map.v0 + y * map.vY, map.vX, int64_t(height) << kTexelShift);
    return { std::max(u.begin, v.begin), std::min(u.end, v.end) };
}

// The first tap of each texel column, written from the last tap back, then carried down over the columns no tap
// reads: without a branch on the taps, which a walk of both lists together mispredicted at every step of a column.
void FirstAtOrAbove(const std::vector<uint32_t>& taps, int count, int width, std::vector<int>& first)
{
    first.assign(size_t(width) + 1, count);
    for (int i = count - 1; i >= 0; --i)
        first[taps[size_t(i)]] = i;
    for (int t = width - 1; t >= 0; --t)
        first[size_t(t)] = std::min(first[size_t(t)], first[size_t(t) + 1]);
}

} // namespace platform
