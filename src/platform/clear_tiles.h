// Which parts of a picture a scaled or turned draw may skip: tiles of texels whose whole footprint is fully
// transparent. A pixel mixes the texel its sample lies in and the next one right and down (edges repeated), so a tile
// counts as clear only when those neighbours are transparent too; a pixel drawn from a clear tile has alpha 0 and
// leaves the screen as it was in every blend mode.
#pragma once

#include "platform/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

class ClearTiles {
public:
    /// Texels a tile is wide and high.
    static constexpr int kShift = 3;

    explicit ClearTiles(const PictureView& view);

    /// True when every pixel whose first texel column lies between x0a and x0b and first row between y0a and y0b
    /// (in any order, either end may be off the picture) samples only transparent texels.
    bool Clear(int64_t x0a, int64_t y0a, int64_t x0b, int64_t y0b) const
    {
        const auto [left, right] = TileRange(x0a, x0b, across);
        const auto [top, bottom] = TileRange(y0a, y0b, down);
        const int64_t first = left >> 6, last = right >> 6;
        const uint64_t firstMask = ~uint64_t(0) << (left & 63);
        const uint64_t lastMask = ~uint64_t(0) >> (63 - (right & 63));
        for (int64_t ty = top; ty <= bottom; ++ty) {
            const uint64_t* row = liveBits.data() + ty * words;
            if (first == last) {
                if (row[first] & firstMask & lastMask)
                    return false;
                continue;
            }
            if (row[first] & firstMask || row[last] & lastMask)
                return false;
            for (int64_t w = first + 1; w < last; ++w)
                if (row[w])
                    return false;
        }
        return true;
    }

    /// Whether some row or column of tiles has a clear tile between two live ones. Without such gaps a run of pixels
    /// between a row's first and last live ones is seldom clear, and looking for one costs more than it saves.
    bool HasGaps() const { return gaps; }

private:
    struct Range {
        int64_t first, last;
    };
    static Range TileRange(int64_t a, int64_t b, int64_t tiles)
    {
        // Texels before the first column read column 0, those past the last read the last: clamping the tile does
        // the same.
        const auto tile = [tiles](int64_t texel) { return texel < 0 ? 0 : std::min(texel >> kShift, tiles - 1); };
        return a <= b ? Range{ tile(a), tile(b) } : Range{ tile(b), tile(a) };
    }

    int64_t across = 0, down = 0;
    int64_t words = 0; // 64-bit words a row of tiles takes in liveBits
    std::vector<uint64_t> liveBits; // bit tx of row ty set where a pixel sampling the tile may show
    bool gaps = false;
};

} // namespace platform
