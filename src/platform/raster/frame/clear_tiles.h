// Which parts of a picture a scaled or turned draw may skip: tiles of texels whose whole footprint is too faint to
// show. A pixel mixes the texel its sample lies in and the next one right and down (edges repeated), and the filter
// never gives an alpha above the highest of the four, so a tile counts as clear only when those texels and their
// neighbours all have an alpha below the draw's faintest shown alpha (FaintestShownAlpha): a pixel drawn from a clear
// tile leaves the screen as it was.
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/frame/aid_memory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// A convex shape around a picture's shown texels, tighter than a circle round a long or square one: for each of eight
/// directions in the picture's texels (kNormals), the farthest a shown texel's centre lies along it from the
/// picture's centre, doubled, which makes it a whole number for pictures of either parity.
struct ShownSides {
    static constexpr std::array<std::array<int, 2>, 8> kNormals{ { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 },
        { -1, -1 }, { 1, -1 }, { -1, 1 } } };
    /// Where no texel shows.
    static constexpr int kNone = -32768;
    std::array<int, kNormals.size()> farthest;
};

/// The highest alpha each tile's pixels may mix, and that of a run starting in each tile for each of the four ways a
/// run may go: what the clear tiles of every faintness are read from. A picture fading in or out is drawn at a new
/// faintness every few frames; comparing these with it costs a small part of reading the picture's texels again.
class TileAlphas {
public:
    /// Tiles of 1 << shift texels a side (shift 0 to 3).
    TileAlphas(const PictureView& view, int shift);

    int Shift() const { return shift; }
    /// What the alphas take in memory.
    int64_t Bytes() const
    {
        return int64_t(own.size()) * int64_t(1 + reach.size())
            + int64_t(sizeof farthestOfAlpha + sizeof nearestOfAlpha + sizeof sidesOfAlpha);
    }

private:
    friend class ClearTiles;

    int shift = 3;
    // For each alpha, the largest and smallest squared distance from the picture's centre of a texel of that alpha
    // (-1 where none has it): the reach and hollow of every faintness are read from these.
    std::array<double, 256> farthestOfAlpha{};
    std::array<double, 256> nearestOfAlpha{};
    // For each alpha, ShownSides::farthest over the texels of that alpha (kNone where none has it).
    std::array<std::array<int16_t, ShownSides::kNormals.size()>, 256> sidesOfAlpha{};
    int64_t across = 0, down = 0;
    using Alphas = std::vector<uint8_t, AidAllocator<uint8_t>>;
    Alphas own; // tile tx of row ty at ty * across + tx
    // For the four ways a run may go (right and down, left and down, right and up, left and up): the highest alpha
    // of the tile and the ones after it that way, which a run starting in the tile may reach.
    std::array<Alphas, 4> reach;
};

class ClearTiles {
public:
    /// The most runs LiveOf looks up at once.
    static constexpr int kRunsLookedUp = 16;

    /// The tiles of those alphas' size; texels below alpha `faintest` count as clear.
    ClearTiles(const TileAlphas& alphas, int faintest);
    /// The tiles clear in every one of `sets`, which are of pictures of one size and of one tile size: where several
    /// pictures are drawn through one map, a pixel they all leave alone.
    static ClearTiles Union(std::span<const ClearTiles* const> sets);

    int Shift() const { return shift; }
    int Faintest() const { return faintest; }

    /// The runs of one draw, which all go the same way: toward larger x when rightward is set and larger y when
    /// downward is.
    class Runs {
    public:
        Runs(const ClearTiles& tiles, bool rightward, bool downward)
            : tiles(tiles),
              bits(tiles.Reach(rightward, downward))
        {
        }
        /// False when every pixel of a run samples only clear texels: the run's first pixel has its first texel at
        /// (x0, y0), and the first texels of the others lie less than a tile from it the way the runs go. Such a run
        /// touches the tile of its first pixel and the tiles after it along either axis and both. Texels may be off
        /// the picture: those before the first column read column 0, those past the last read the last, and
        /// clamping the tile does the same.
        bool Live(int64_t x0, int64_t y0) const { return tiles.Bit(bits, x0, y0); }
        /// Live for each of `count` runs (at most kRunsLookedUp) whose first pixels sample at (u, v) + j (du, dv),
        /// j from 0: bit j of the answer. Positions carry kTexelShift fraction bits, and every run's first pixel
        /// samples inside the picture.
        uint32_t LiveOf(int64_t u, int64_t v, int64_t du, int64_t dv, int count) const;

    private:
        const ClearTiles& tiles;
        const std::vector<uint64_t>& bits;
    };

    /// Whether some row or column of tiles has a clear tile between two live ones. Without such gaps a pixel between
    /// a row's first and last live ones is seldom clear, and looking for one costs more than it saves.
    bool HasGaps() const { return gaps; }
    /// Every tile is clear: no draw of the picture at this faintness changes a pixel.
    bool AllClear() const { return allClear; }
    /// How far from the picture's centre (width / 2, height / 2) the centre of a texel at or above the faintest alpha
    /// lies at most, in texels; -1 when none does. Round glows leave their corners clear, and a draw shrunk too far
    /// for the tiles still skips them by this.
    double ShownReach() const { return shownReach; }
    /// How near the picture's centre the centre of a texel at or above the faintest alpha lies at least, in texels:
    /// the hole of a ring.
    double ShownHollow() const { return shownHollow; }
    /// The sides of a shape holding the centre of every texel at or above the faintest alpha.
    const ShownSides& Sides() const { return sides; }

private:
    ClearTiles() = default;

    const std::vector<uint64_t>& Reach(bool rightward, bool downward) const
    {
        return reachBits[size_t(rightward ? 0 : 1) + size_t(downward ? 0 : 2)];
    }

    uint32_t LiveOf512(
        const std::vector<uint64_t>& bits, int64_t u, int64_t v, int64_t du, int64_t dv, int count) const;
    uint32_t LiveOf256(
        const std::vector<uint64_t>& bits, int64_t u, int64_t v, int64_t du, int64_t dv, int count) const;

    bool Bit(const std::vector<uint64_t>& bits, int64_t x0, int64_t y0) const
    {
        const int64_t tx = x0 < 0 ? 0 : std::min(x0 >> shift, across - 1);
        const int64_t ty = y0 < 0 ? 0 : std::min(y0 >> shift, down - 1);
        return bits[size_t(ty * words + (tx >> 6))] >> (tx & 63) & 1;
    }

    int shift = 3;
    int faintest = 1;
    int64_t across = 0, down = 0;
    int64_t words = 0; // 64-bit words a row of tiles takes in reachBits
    double shownReach = -1;
    double shownHollow = 0;
    ShownSides sides{};
    // For the four ways a run may go, as in TileAlphas: bit tx of row ty set where a pixel sampling the tile, or one
    // after it that way, may show.
    std::array<std::vector<uint64_t>, 4> reachBits;
    bool gaps = false;
    bool allClear = true;
};

} // namespace platform
