// Where on each screen row a turned draw's samples may show: within the circle and the sides of the picture's shown
// texels, worked out a row at a time without walking its pixels.
#pragma once

#include "platform/raster/frame/clear_tiles.h"
#include "platform/raster/kernels/texture_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// MappedDraw::reach of a draw that samples every covered pixel.
constexpr double kEveryPixel = -1;

// Two doubles worked out at once, in a vector of any processor: two sides' lines, or two rows' bounds.
using DoublePair = double __attribute__((vector_size(16)));

// The limit a pixel's sample may reach along a side's normal (a, b) from the picture's centre and still show: a
// pixel mixes texels whose centres lie within a texel of its sample along either axis.
double SideLimit(const ShownSides& sides, size_t k);

// How many texels side k leaves out beyond both the picture's own edges and the circle of `reach`, measured
// along its normal: 0 or less where it leaves out nothing.
double SideCut(const ShownSides& sides, size_t k, int width, int height, double reach);

// Where the samples of each row lie within the shown sides that cut more than the circle of `reach`, a pixel
// more at either end. A side bounds the pixel x by a line in the row y: a row costs a multiply and an add a side.
class SideRows {
public:
    SideRows(const TextureMap& map, int width, int height, const ShownSides& sides, double reach)
    {
        for (size_t k = 0; k < ShownSides::kNormals.size(); ++k) {
            lowers.Set(k, -kFar, 0);
            uppers.Set(k, -kFar, 0);
        }
        for (size_t k = 0; k < sides.farthest.size(); ++k) {
            if (SideCut(sides, k, width, height, reach) <= 0)
                continue;
            const auto [a, b] = ShownSides::kNormals[k];
            // The sample's distance along the normal from the picture's centre at pixel x of row y is
            // atOrigin + x along + y down.
            const double atOrigin = double(a * map.u0 + b * map.v0) / kUnit - (a * width + b * height) / 2.0;
            const int64_t along = a * map.uX + b * map.vX;
            const double down = double(a * map.uY + b * map.vY) / kUnit;
            const double room = SideLimit(sides, k) - atOrigin;
            const double scale = kUnit / double(std::abs(along));
            if (along == 0)
                rowTests[size_t(rowTestCount++)] = { room, -down };
            else
                (along > 0 ? uppers : lowers).Set(k, -room * scale, down * scale);
        }
    }

    Span Within(int64_t y) const
    {
        const double row = double(y);
        for (int k = 0; k < rowTestCount; ++k)
            if (rowTests[size_t(k)].At(row) < 0)
                return { 0, 0 };
        // Truncated toward 0, a pixel short of the floor at most.
        return { int64_t(std::clamp(LargestAt(lowers, row), -kFar, kFar)) - 1,
            int64_t(std::clamp(-LargestAt(uppers, row), -kFar, kFar)) + 2 };
    }

private:
    static constexpr double kUnit = double(int64_t(1) << kTexelShift);
    static constexpr double kFar = 1e9;

    // A value that moves by a fixed step from row to row.
    struct Line {
        double atRow0, perRow;
        double At(double y) const { return atRow0 + y * perRow; }
    };
    // The eight sides' lines, two to a vector: a row works them out four steps at a time, on any processor.
    static constexpr size_t kPairs = ShownSides::kNormals.size() / 2;
    struct Lines {
        std::array<DoublePair, kPairs> atRow0{}, perRow{};
        void Set(size_t k, double at, double per)
        {
            atRow0[k / 2][k % 2] = at;
            perRow[k / 2][k % 2] = per;
        }
    };

    // The largest of the lines at row y; the comparisons wait on each other three deep, not eight.
    [[gnu::always_inline]] static double LargestAt(const Lines& lines, double y)
    {
        const auto larger = [](auto a, auto b) { return a < b ? b : a; };
        const DoublePair row{ y, y };
        const auto at = [&](size_t k) { return lines.atRow0[k] + row * lines.perRow[k]; };
        static_assert(kPairs == 4);
        const DoublePair largest = larger(larger(at(0), at(1)), larger(at(2), at(3)));
        return larger(largest[0], largest[1]);
    }

    // Side k bounds the pixel x from below by lowers' line k (x >= the line) or from above by uppers' (x <= minus
    // the line); the other is out of the way.
    Lines lowers, uppers;
    std::array<Line, ShownSides::kNormals.size()> rowTests{};
    int rowTestCount = 0;
};

// Where the samples of each row lie within `reach` texels of the picture's centre: |p + x d| <= reach, a quadratic
// in the pixel x whose leading term and the steps along the row stay the same over the draw, so a row costs a
// square root and no division.
class CircleRows {
public:
    CircleRows(const TextureMap& map, int width, int height, double reach)
        : u0(map.u0),
          uY(map.uY),
          v0(map.v0),
          vY(map.vY),
          halfWidth(width / 2.0),
          halfHeight(height / 2.0),
          du(double(map.uX) / kUnit),
          dv(double(map.vX) / kUnit),
          a(du * du + dv * dv),
          inverseA(a > 0 ? 1 / a : 0),
          reachSquared(reach * reach)
    {
    }

    // The pixels of rows y and y + 1 whose samples may lie within the reach, a pixel more at either end.
    [[gnu::always_inline]] std::array<Span, 2> Within(int64_t y) const
    {
        return Spans(y, [](double first, double last) { return Span{ Floor(first), Floor(last) + 2 }; });
    }

    // The pixels of rows y and y + 1 whose samples surely lie within the reach, at least a pixel fewer at either end.
    [[gnu::always_inline]] std::array<Span, 2> SurelyWithin(int64_t y) const
    {
        return Spans(y, [](double first, double last) { return Span{ Floor(first) + 2, Floor(last) - 1 }; });
    }

private:
    static constexpr double kUnit = double(int64_t(1) << kTexelShift);

    // std::floor of a crossing, within +-1e9: without SSE4.1 the library's floor is a call, which ended each row's
    // chain of steps and spilled the batch's figures.
    static int64_t Floor(double x)
    {
        const int64_t truncated = int64_t(x);
        return truncated - int64_t(double(truncated) > x);
    }

    // The spans of rows y and y + 1 from where each crosses the circle, from `first` to `last` pixel in fractions of
    // a pixel; none for a row that passes the circle by. Two rows a pass: a row's chain of steps waits on a square
    // root, and the two share each step.
    template <class SpanOf> [[gnu::always_inline]] std::array<Span, 2> Spans(int64_t y, SpanOf spanOf) const
    {
        const DoublePair pu = DoublePair{ double(u0 + y * uY), double(u0 + (y + 1) * uY) } / kUnit - halfWidth;
        const DoublePair pv = DoublePair{ double(v0 + y * vY), double(v0 + (y + 1) * vY) } / kUnit - halfHeight;
        const DoublePair b = pu * du + pv * dv;
        const DoublePair c = pu * pu + pv * pv - reachSquared;
        const DoublePair discriminant = b * b - a * c;
        const DoublePair root
            = { std::sqrt(std::max(discriminant[0], 0.0)), std::sqrt(std::max(discriminant[1], 0.0)) };
        constexpr double kFar = 1e9;
        const auto clamp = [](DoublePair x) {
            x = x < -kFar ? DoublePair{} - kFar : x;
            return kFar < x ? DoublePair{} + kFar : x;
        };
        const DoublePair first = clamp((-b - root) * inverseA), last = clamp((-b + root) * inverseA);
        const auto span = [&](int k) {
            return a <= 0 || discriminant[k] < 0 ? Span{ 0, 0 } : spanOf(first[k], last[k]);
        };
        return { span(0), span(1) };
    }

    // The map's start and steps down the rows, copied: a recorded draw's bounds outlive the map they were made from.
    int64_t u0, uY, v0, vY;
    double halfWidth, halfHeight, du, dv, a, inverseA, reachSquared;
};

// The part of the columns `within` of row y that covers the picture: CoveredSpan's cut of them. Most rows of a grown
// draw are already cut by its circle or sides to lie over the picture; since the samples step along the row in a
// line, both ends' samples lying within the picture show it, at four multiplies where CoveredSpan divides four times.
[[gnu::always_inline]] inline Span CoveredWithin(const TextureMap& map, int64_t y, int width, int height, Span within)
{
    const int64_t last = within.end - 1;
    const int64_t uRow = map.u0 + y * map.uY, vRow = map.v0 + y * map.vY;
    const auto inside = [](int64_t at, int size) { return uint64_t(at) < uint64_t(int64_t(size) << kTexelShift); };
    if (inside(uRow + within.begin * map.uX, width) && inside(uRow + last * map.uX, width)
        && inside(vRow + within.begin * map.vX, height) && inside(vRow + last * map.vX, height))
        return within;
    const Span covered = CoveredSpan(map, y, width, height);
    return { std::max(within.begin, covered.begin), std::min(within.end, covered.end) };
}

// The rows whose samples may lie within the circle of `reach` (kEveryPixel: any) and the shown sides (nullptr:
// none), a row more at either end. Along the normal of the rows' line in the picture's texels, the line's distance
// from the picture's centre steps by the same amount from row to row, so the rows are worked out once a draw.
Span ShownRows(const TextureMap& map, int width, int height, double reach, const ShownSides* sides);

// What bounds the rows of a turned draw, worked out once a draw, so that each band that plays it only steps them row
// by row: the rows that may show (ShownRows), and on each row the circle of `reach`, the hollow and the sides.
struct RowBounds {
    RowBounds(const TextureMap& map, int width, int height, double reach, double hollow, const ShownSides* sides);

    Span rows;
    CircleRows within, inside;
    std::optional<SideRows> sides;
};

} // namespace platform
