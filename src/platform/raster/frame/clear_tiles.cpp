#include "platform/raster/frame/clear_tiles.h"

#include "platform/raster/kernels/texture_map.h"
#include "platform/simd.h"

#include <algorithm>
#include <cmath>

namespace platform {

TileAlphas::TileAlphas(const PictureView& view, int tileShift) : shift(tileShift)
{
    const int kSide = 1 << shift;
    across = (view.width + kSide - 1) >> shift;
    down = (view.height + kSide - 1) >> shift;
    own.assign(size_t(across * down), 0);
    farthestOfAlpha.fill(-1);
    nearestOfAlpha.fill(-1);
    for (auto& sides : sidesOfAlpha)
        sides.fill(ShownSides::kNone);
    std::vector<uint8_t> rowAlpha(static_cast<size_t>(across));
    for (int r = 0; r < view.height; ++r) {
        const uint32_t* row = view.Row(r);
        const double dy = r + 0.5 - view.height / 2.0;
        for (int c = 0; c < view.width; ++c) {
            const double dx = c + 0.5 - view.width / 2.0;
            const double distance = dx * dx + dy * dy;
            double& farthest = farthestOfAlpha[row[c] >> 24];
            double& nearest = nearestOfAlpha[row[c] >> 24];
            farthest = std::max(farthest, distance);
            nearest = nearest < 0 ? distance : std::min(nearest, distance);
            std::array<int16_t, ShownSides::kNormals.size()>& sides = sidesOfAlpha[row[c] >> 24];
            const int twiceX = 2 * c + 1 - view.width, twiceY = 2 * r + 1 - view.height;
            for (size_t k = 0; k < sides.size(); ++k) {
                const auto [a, b] = ShownSides::kNormals[k];
                sides[k] = int16_t(std::max(int(sides[k]), a * twiceX + b * twiceY));
            }
        }
        // Tile tx holds the first columns kSide tx to kSide tx + kSide - 1, whose pixels also read the column after.
        for (int64_t tx = 0; tx < across; ++tx) {
            const int begin = int(tx) * kSide;
            const int end = std::min(begin + kSide + 1, view.width);
            uint32_t alpha = 0;
            for (int c = begin; c < end; ++c)
                alpha = std::max(alpha, row[c] >> 24);
            rowAlpha[size_t(tx)] = uint8_t(alpha);
        }
        // Row r belongs to tile row r / kSide, and a tile row's first row is also read by the tile row above.
        const int64_t ty = r >> shift;
        uint8_t* tiles = own.data() + ty * across;
        for (int64_t tx = 0; tx < across; ++tx)
            tiles[tx] = std::max(tiles[tx], rowAlpha[size_t(tx)]);
        if ((r & (kSide - 1)) == 0 && ty > 0)
            for (int64_t tx = 0; tx < across; ++tx)
                tiles[tx - across] = std::max(tiles[tx - across], rowAlpha[size_t(tx)]);
    }
    // A run starting in a tile reaches the next tile along the row the way it goes, and the same two of the next row
    // the way it goes; past the edges the tiles repeat, as the texels do.
    std::array<std::vector<uint8_t>, 2> alongRow; // rightward, leftward
    for (size_t leftward = 0; leftward < 2; ++leftward) {
        const int64_t step = leftward ? -1 : 1;
        std::vector<uint8_t>& along = alongRow[leftward];
        along.resize(own.size());
        for (int64_t ty = 0; ty < down; ++ty) {
            const uint8_t* tiles = own.data() + ty * across;
            for (int64_t tx = 0; tx < across; ++tx)
                along[size_t(ty * across + tx)]
                    = std::max(tiles[tx], tiles[std::clamp<int64_t>(tx + step, 0, across - 1)]);
        }
    }
    for (size_t way = 0; way < 4; ++way) {
        const int64_t step = way & 2 ? -1 : 1;
        const std::vector<uint8_t>& along = alongRow[way & 1];
        TileAlphas::Alphas& out = reach[way];
        out.resize(own.size());
        for (int64_t ty = 0; ty < down; ++ty) {
            const uint8_t* here = along.data() + ty * across;
            const uint8_t* next = along.data() + std::clamp<int64_t>(ty + step, 0, down - 1) * across;
            for (int64_t tx = 0; tx < across; ++tx)
                out[size_t(ty * across + tx)] = std::max(here[tx], next[tx]);
        }
    }
}

ClearTiles::ClearTiles(const TileAlphas& alphas, int faintestAlpha)
    : shift(alphas.shift),
      faintest(faintestAlpha),
      across(alphas.across),
      down(alphas.down)
{
    const TileAlphas::Alphas& own = alphas.own;
    const auto live = [&](size_t i) { return own[i] >= faintest; };
    allClear = std::ranges::none_of(own, [&](uint8_t alpha) { return alpha >= faintest; });
    double farthest = -1, nearest = -1;
    sides.farthest.fill(ShownSides::kNone);
    for (int alpha = std::max(faintest, 0); alpha < 256; ++alpha) {
        for (size_t k = 0; k < sides.farthest.size(); ++k)
            sides.farthest[k] = std::max(sides.farthest[k], int(alphas.sidesOfAlpha[size_t(alpha)][k]));
        farthest = std::max(farthest, alphas.farthestOfAlpha[size_t(alpha)]);
        const double near = alphas.nearestOfAlpha[size_t(alpha)];
        if (near >= 0)
            nearest = nearest < 0 ? near : std::min(nearest, near);
    }
    shownReach = farthest < 0 ? -1 : std::sqrt(farthest);
    shownHollow = nearest < 0 ? 0 : std::sqrt(nearest);
    words = (across + 63) >> 6;
    for (size_t way = 0; way < 4; ++way) {
        std::vector<uint64_t>& bits = reachBits[way];
        bits.assign(size_t(words * down), 0);
        for (int64_t ty = 0; ty < down; ++ty) {
            const uint8_t* reach = alphas.reach[way].data() + ty * across;
            uint64_t* row = bits.data() + ty * words;
            for (int64_t tx = 0; tx < across; ++tx)
                row[tx >> 6] |= uint64_t(reach[tx] >= faintest) << (tx & 63);
        }
    }
    // A line of tiles has a gap when it turns from live to clear and back.
    const auto scan = [&](int64_t count, int64_t lines, int64_t along, int64_t apart) {
        for (int64_t line = 0; line < lines; ++line) {
            int turns = 0;
            for (int64_t i = 1; i < count; ++i)
                turns += live(size_t(line * apart + i * along)) != live(size_t(line * apart + (i - 1) * along));
            const bool startsLive = live(size_t(line * apart));
            if (turns > (startsLive ? 1 : 2))
                gaps = true;
        }
    };
    scan(across, down, 1, across);
    scan(down, across, across, 1);
}

ClearTiles ClearTiles::Union(std::span<const ClearTiles* const> sets)
{
    ClearTiles tiles = *sets.front();
    for (const ClearTiles* other : sets.subspan(1)) {
        tiles.faintest = std::min(tiles.faintest, other->faintest);
        tiles.shownReach = std::max(tiles.shownReach, other->shownReach);
        tiles.shownHollow = std::min(tiles.shownHollow, other->shownHollow);
        std::ranges::transform(tiles.sides.farthest, other->sides.farthest, tiles.sides.farthest.begin(),
            [](int a, int b) { return std::max(a, b); });
        tiles.gaps = tiles.gaps || other->gaps;
        tiles.allClear = tiles.allClear && other->allClear;
        for (size_t way = 0; way < 4; ++way)
            std::ranges::transform(tiles.reachBits[way], other->reachBits[way], tiles.reachBits[way].begin(),
                [](uint64_t a, uint64_t b) { return a | b; });
    }
    return tiles;
}

uint32_t ClearTiles::Runs::LiveOf(int64_t u, int64_t v, int64_t du, int64_t dv, int count) const
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx512())
        return tiles.LiveOf512(bits, u, v, du, dv, count);
    if (HasAvx2())
        return tiles.LiveOf256(bits, u, v, du, dv, count);
#endif
    uint32_t live = 0;
    for (int j = 0; j < count; ++j, u += du, v += dv)
        live |= uint32_t(Live(FirstTexel(u), FirstTexel(v))) << j;
    return live;
}

} // namespace platform
