#include "platform/raster/draws/turned_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

// The limit a pixel's sample may reach along a side's normal (a, b) from the picture's centre and still show: a
// pixel mixes texels whose centres lie within a texel of its sample along either axis.
double SideLimit(const ShownSides& sides, size_t k)
{
    const auto [a, b] = ShownSides::kNormals[k];
    return sides.farthest[k] / 2.0 + std::abs(a) + std::abs(b) + 1.0 / 64;
}

// How many texels side k leaves out beyond both the picture's own edges and the circle of `reach`, measured
// along its normal: 0 or less where it leaves out nothing.
double SideCut(const ShownSides& sides, size_t k, int width, int height, double reach)
{
    const auto [a, b] = ShownSides::kNormals[k];
    const double length = std::sqrt(a * a + b * b);
    return (std::min((std::abs(a) * width + std::abs(b) * height) / 2.0, reach * length) - SideLimit(sides, k))
        / length;
}

namespace {

    // How far the shown sides reach from the picture's centre along the unit direction (x, y) at most: by the two
    // sides whose normals it lies between, as a sum of them with weights of 0 or more.
    double SidesReach(const ShownSides& sides, double x, double y)
    {
        constexpr std::array<size_t, 8> kInTurn{ 0, 4, 2, 7, 1, 5, 3, 6 }; // the normals in turn round the circle
        double reach = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < kInTurn.size(); ++i) {
            const size_t first = kInTurn[i], second = kInTurn[(i + 1) % kInTurn.size()];
            const auto [a1, b1] = ShownSides::kNormals[first];
            const auto [a2, b2] = ShownSides::kNormals[second];
            const double det = a1 * b2 - b1 * a2;
            const double alpha = (x * b2 - y * a2) / det, beta = (a1 * y - b1 * x) / det;
            if (alpha >= 0 && beta >= 0)
                reach = std::min(reach, alpha * SideLimit(sides, first) + beta * SideLimit(sides, second));
        }
        return reach;
    }
} // namespace

// The rows whose samples may lie within the circle of `reach` (kEveryPixel: any) and the shown sides (nullptr:
// none), a row more at either end. Along the normal of the rows' line in the picture's texels, the line's distance
// from the picture's centre steps by the same amount from row to row, so the rows are worked out once a draw.
Span ShownRows(const TextureMap& map, int width, int height, double reach, const ShownSides* sides)
{
    constexpr double kUnit = double(int64_t(1) << kTexelShift);
    constexpr double kFar = 1e9;
    const Span everyRow{ int64_t(-kFar), int64_t(kFar) };
    const double du = double(map.uX) / kUnit, dv = double(map.vX) / kUnit;
    const double length = std::hypot(du, dv);
    if (!(length > 0))
        return everyRow;
    const double x = dv / length, y = -du / length; // the normal
    const double atRow0 = (double(map.u0) / kUnit - width / 2.0) * x + (double(map.v0) / kUnit - height / 2.0) * y;
    const double perRow = (double(map.uY) * x + double(map.vY) * y) / kUnit;
    double nearest = -kFar, farthest = kFar;
    if (reach != kEveryPixel) {
        nearest = -reach;
        farthest = reach;
    }
    if (sides) {
        nearest = std::max(nearest, -SidesReach(*sides, -x, -y));
        farthest = std::min(farthest, SidesReach(*sides, x, y));
    }
    const double first = std::clamp((nearest - atRow0) / perRow, -kFar, kFar);
    const double last = std::clamp((farthest - atRow0) / perRow, -kFar, kFar);
    // 0 / 0: the rows keep one distance, on the bounds.
    if (std::isnan(first) || std::isnan(last))
        return everyRow;
    return { int64_t(std::floor(std::min(first, last))) - 1, int64_t(std::ceil(std::max(first, last))) + 2 };
}

RowBounds::RowBounds(const TextureMap& map, int width, int height, double reach, double hollow, const ShownSides* sides)
    : rows(ShownRows(map, width, height, reach, sides)),
      within(map, width, height, reach),
      inside(map, width, height, hollow)
{
    if (sides)
        this->sides.emplace(map, width, height, *sides, reach);
}

} // namespace platform
