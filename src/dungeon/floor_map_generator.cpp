/*
 * Builds a floor from the cells that the placement and anchor tables name: it opens them, puts a
 * room around some, joins them by corridors and, up to floor 3, scatters decorations. Carver does
 * the digging and clips it to the floor's bounds. One random generator seeded with the floor
 * number feeds every choice in turn, so a roll added, removed or moved changes what follows it on
 * that floor. WriteProvisionalFloorMaps formats the result and writes the files that do not exist
 * yet.
 */
#include "dungeon/floor_map_generator.h"

#include "dungeon/floor_anchor_rows.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_map_file.h"
#include "dungeon/placement_rows.h"
#include "persistence/atomic_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

namespace {
// The decoration picture is loaded only on floors 1 to 3.
constexpr int kLastDecoratedFloor = 3;
constexpr int kDecorationsPerFloor = 24;
// Room sides, and the share of required cells that get a room around them (the rest hang off corridors).
constexpr int kRoomMin = 3;
constexpr int kRoomMax = 7;
constexpr int kRoomChancePercent = 40;

struct Cell {
    int x;
    int y;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> RequiredCells(int floor)
{
    std::vector<Cell> cells;
    for (const PlacementRow& row : kPlacementRows) {
        if (row.floor == floor)
            cells.push_back({ row.x, row.y });
    }
    for (const FloorAnchor& anchor : kFloorAnchors) {
        if (anchor.floor == floor)
            cells.push_back({ anchor.x, anchor.y });
    }
    // Sorting puts equal cells side by side, which unique needs, and makes the order of cells, and
    // with it the rolls, independent of the order of table rows.
    std::ranges::sort(cells, {}, [](const Cell& c) { return std::pair(c.y, c.x); });
    const auto [first, last] = std::ranges::unique(cells);
    cells.erase(first, last);
    return cells;
}

class Carver {
public:
    Carver(CDungeon::Layer& layer, FloorBounds bounds) : layer(layer), bounds(bounds) {}

    // Rooms may overhang the bounds; the part outside is dropped here, which also keeps the
    // indexes inside the layer.
    void Open(int x, int y)
    {
        if (x >= bounds.x0 && x <= bounds.x1 && y >= bounds.y0 && y <= bounds.y1)
            layer[x][y] = 1;
    }
    void Room(int x0, int y0, int x1, int y1)
    {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y)
                Open(x, y);
        }
    }
    // An L-shaped corridor; it stays inside the rectangle of its two ends, so inside the bounds.
    void Corridor(Cell a, Cell b, bool horizontalFirst)
    {
        // From (10, 20) to (14, 25) the corner is (14, 20) when horizontal comes first, otherwise
        // (10, 25).
        const Cell corner = horizontalFirst ? Cell{ b.x, a.y } : Cell{ a.x, b.y };
        Line(a, corner);
        Line(corner, b);
    }

private:
    void Line(Cell a, Cell b)
    {
        const int dx = (b.x > a.x) - (b.x < a.x);
        const int dy = (b.y > a.y) - (b.y < a.y);
        // The ends must share a row or a column, as Corridor's corner ensures; on an uneven
        // diagonal `c` would never meet `b`. Equal ends open one cell.
        for (Cell c = a;; c.x += dx, c.y += dy) {
            Open(c.x, c.y);
            if (c == b)
                break;
        }
    }

    CDungeon::Layer& layer;
    FloorBounds bounds;
};

int Distance(Cell a, Cell b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool WriteIfMissing(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return true;
    AtomicFile file(path);
    // Commit is reached only once the stream is open and has taken every byte.
    if (file.Stream() && std::fwrite(text.data(), 1, text.size(), file.Stream()) == text.size() && file.Commit())
        return true;
    std::fprintf(stderr, "could not write the floor map %s\n", path.string().c_str());
    return false;
}
} // namespace

FloorBounds FloorMapBounds(int floor)
{
    switch (floor) {
    case 4: return { 36, 83, 36, 83 };
    case 5: return { 35, 85, 35, 85 };
    case 6: return { 31, 79, 31, 79 };
    // The outermost ring of cells stays rock: 1 to 126 on both axes.
    default: return { 1, CDungeon::kMapSize - 2, 1, CDungeon::kMapSize - 2 };
    }
}

GeneratedFloor GenerateFloorMaps(int floor)
{
    GeneratedFloor maps;
    const FloorBounds bounds = FloorMapBounds(floor);
    Carver carver(maps.walkable, bounds);
    std::mt19937 rng(uint32_t(floor) * 7919u);
    auto roll = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    const std::vector<Cell> cells = RequiredCells(floor);
    for (const Cell& cell : cells) {
        carver.Open(cell.x, cell.y);
        if (roll(1, 100) > kRoomChancePercent)
            continue;
        const int w = roll(kRoomMin, kRoomMax);
        const int h = roll(kRoomMin, kRoomMax);
        // The offset is at most the width less one, so the required cell always lies inside its
        // room: x 40 with width 5 and roll 2 gives 38 to 42.
        const int x0 = cell.x - roll(0, w - 1);
        const int y0 = cell.y - roll(0, h - 1);
        carver.Room(x0, y0, x0 + w - 1, y0 + h - 1);
    }

    // A spanning tree over the required cells (nearest first), each edge an L-shaped corridor.
    std::vector<bool> joined(cells.size(), false);
    // Distance from each cell to the nearest joined one, with that neighbour's index in `from`.
    // The largest int means no distance is known yet.
    std::vector<int> best(cells.size(), std::numeric_limits<int>::max());
    std::vector<size_t> from(cells.size(), 0);
    if (!cells.empty())
        best[0] = 0;
    for (size_t round = 0; round < cells.size(); ++round) {
        // The size serves as "none chosen". Each round joins one cell, so an unjoined one is still
        // left and `next` is a valid index after the search.
        size_t next = cells.size();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!joined[i] && (next == cells.size() || best[i] < best[next]))
                next = i;
        }
        joined[next] = true;
        // The first cell starts the tree and has nothing to be joined to.
        if (round > 0)
            carver.Corridor(cells[from[next]], cells[next], roll(0, 1) == 0);
        for (size_t i = 0; i < cells.size(); ++i) {
            const int d = Distance(cells[next], cells[i]);
            // Only the cell just joined can shorten a distance, so comparing with it alone is
            // enough.
            if (!joined[i] && d < best[i]) {
                best[i] = d;
                from[i] = next;
            }
        }
    }

    if (floor <= kLastDecoratedFloor) {
        int placed = 0;
        // The limit on tries ends the search on a floor with too little free ground, which then
        // gets fewer than 24 decorations.
        for (int tries = 0; placed < kDecorationsPerFloor && tries < 100000; ++tries) {
            const Cell c{ roll(bounds.x0, bounds.x1), roll(bounds.y0, bounds.y1) };
            // Decorations go on open floor, one to a cell, and never on a required cell.
            if (maps.walkable[c.x][c.y] != 1 || maps.decoration[c.x][c.y] != 0 || std::ranges::count(cells, c) > 0)
                continue;
            maps.decoration[c.x][c.y] = 2;
            ++placed;
        }
    }
    return maps;
}

bool WriteProvisionalFloorMaps(const std::string& gameFolder)
{
    const std::filesystem::path folder(gameFolder);
    const std::string unexplored = FormatFloorMap(CDungeon::Layer{}, kExploredKind);
    bool written = true;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        const GeneratedFloor maps = GenerateFloorMaps(floor);
        // The call stands before `&& written`, so a failed file does not stop the later ones from
        // being tried.
        written = WriteIfMissing(folder / FloorMapPath("TD", floor), FormatFloorMap(maps.walkable, kWalkableKind))
            && written;
        written = WriteIfMissing(folder / FloorMapPath("MD", floor), FormatFloorMap(maps.decoration, kDecorationKind))
            && written;
        written = WriteIfMissing(folder / FloorMapPath("OD", floor), unexplored) && written;
    }
    return written;
}
