#include "platform/clear_tiles.h"

#include <algorithm>
#include <cmath>

namespace platform {

ClearTiles::ClearTiles(const PictureView& view, int tileShift, int faintestAlpha)
    : shift(tileShift),
      faintest(faintestAlpha)
{
    const int kSide = 1 << shift;
    across = (view.width + kSide - 1) >> shift;
    down = (view.height + kSide - 1) >> shift;
    std::vector<uint8_t> live(size_t(across * down));
    std::vector<uint8_t> rowLive(static_cast<size_t>(across));
    for (int r = 0; r < view.height; ++r) {
        const uint32_t* row = view.Row(r);
        // Tile tx holds the first columns kSide tx to kSide tx + kSide - 1, whose pixels also read the column after.
        for (int64_t tx = 0; tx < across; ++tx) {
            const int begin = int(tx) * kSide;
            const int end = std::min(begin + kSide + 1, view.width);
            uint32_t alpha = 0;
            for (int c = begin; c < end; ++c)
                alpha = std::max(alpha, row[c] >> 24);
            rowLive[size_t(tx)] = int(alpha) >= faintest;
        }
        // Row r belongs to tile row r / kSide, and a tile row's first row is also read by the tile row above.
        const int64_t ty = r >> shift;
        for (int64_t tx = 0; tx < across; ++tx)
            live[size_t(ty * across + tx)] |= rowLive[size_t(tx)];
        if ((r & (kSide - 1)) == 0 && ty > 0)
            for (int64_t tx = 0; tx < across; ++tx)
                live[size_t((ty - 1) * across + tx)] |= rowLive[size_t(tx)];
    }
    allClear = std::ranges::find(live, uint8_t(1)) == live.end();
    // Along a row the distance from the centre is largest at one of the row's outermost shown texels.
    double farthest = -1, nearest = -1;
    for (int r = 0; r < view.height; ++r) {
        const uint32_t* row = view.Row(r);
        const auto shows = [&](int c) { return int(row[c] >> 24) >= faintest; };
        int first = 0, last = view.width - 1;
        while (first <= last && !shows(first))
            ++first;
        while (last > first && !shows(last))
            --last;
        if (first > last)
            continue;
        const double dy = r + 0.5 - view.height / 2.0;
        for (const int c : { first, last }) {
            const double dx = c + 0.5 - view.width / 2.0;
            farthest = std::max(farthest, dx * dx + dy * dy);
        }
        // The shown texel nearest the centre column.
        double offCentre = -1;
        for (int c = first; c <= last; ++c)
            if (shows(c)) {
                const double dx = std::fabs(c + 0.5 - view.width / 2.0);
                offCentre = offCentre < 0 ? dx : std::min(offCentre, dx);
            }
        const double distance = offCentre * offCentre + dy * dy;
        nearest = nearest < 0 ? distance : std::min(nearest, distance);
    }
    shownReach = farthest < 0 ? -1 : std::sqrt(farthest);
    shownHollow = nearest < 0 ? 0 : std::sqrt(nearest);
    words = (across + 63) >> 6;
    for (int way = 0; way < 4; ++way) {
        const int64_t stepX = way & 1 ? -1 : 1, stepY = way & 2 ? -1 : 1;
        const auto at = [&](int64_t tx, int64_t ty) {
            return live[size_t(std::clamp<int64_t>(ty, 0, down - 1) * across + std::clamp<int64_t>(tx, 0, across - 1))]
                != 0;
        };
        std::vector<uint64_t>& bits = reachBits[size_t(way)];
        bits.assign(size_t(words * down), 0);
        for (int64_t ty = 0; ty < down; ++ty)
            for (int64_t tx = 0; tx < across; ++tx)
                if (at(tx, ty) || at(tx + stepX, ty) || at(tx, ty + stepY) || at(tx + stepX, ty + stepY))
                    bits[size_t(ty * words + (tx >> 6))] |= uint64_t(1) << (tx & 63);
    }
    // A line of tiles has a gap when it turns from live to clear and back.
    const auto scan = [&](int64_t count, int64_t lines, int64_t along, int64_t apart) {
        for (int64_t line = 0; line < lines; ++line) {
            int turns = 0;
            for (int64_t i = 1; i < count; ++i)
                turns += live[size_t(line * apart + i * along)] != live[size_t(line * apart + (i - 1) * along)];
            const bool startsLive = live[size_t(line * apart)] != 0;
            if (turns > (startsLive ? 1 : 2))
                gaps = true;
        }
    };
    scan(across, down, 1, across);
    scan(down, across, across, 1);
}

} // namespace platform
