/*
 * Checks the generated floor maps against the tables the game places things from. Each of the 21
 * floors is generated and searched from its stairs arrivals, so that no marker or anchor is walled
 * in; its bounds, corridors and decorations are measured, and its cells are tried for encounters.
 * The last case writes the maps to a game folder and reads them back through the dungeon.
 * Generation has to be repeatable, because that case compares the files with a second run.
 */
#include "battle/battle.h"
#include "dungeon/floor_anchor_rows.h"
#include "dungeon/floor_map_file.h"
#include "dungeon/floor_map_generator.h"
#include "dungeon/placement_rows.h"
#include "dungeon_world.h"
#include "support/file_bytes.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr int kFloors = 21;

// Walkable cells reachable from (x, y) through the four neighbours.
CDungeon::Layer Reachable(const CDungeon::Layer& walkable, int x, int y)
{
    // Breadth-first search. A cell is marked when it is queued, not when it is taken out, so it
    // enters the queue only once. The start is marked without a look at the map; callers check
    // that it is walkable.
    CDungeon::Layer seen{};
    std::deque<std::pair<int, int>> open{ { x, y } };
    seen[x][y] = 1;
    while (!open.empty()) {
        const auto [cx, cy] = open.front();
        open.pop_front();
        for (const auto& [dx, dy] : { std::pair{ 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } }) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            // The bounds test has to come first, since the two lookups after it index the layers
            // with nx and ny.
            if (CDungeon::InMap(nx, ny) && walkable[nx][ny] == 1 && !seen[nx][ny]) {
                seen[nx][ny] = 1;
                open.emplace_back(nx, ny);
            }
        }
    }
    return seen;
}

class GeneratedFloorTest : public testing::TestWithParam<int> {};

TEST_P(GeneratedFloorTest, EveryMarkerAndArrivalIsWalkableAndReachableFromEveryStairsArrival)
{
    const int floor = GetParam();
    const GeneratedFloor maps = GenerateFloorMaps(floor);
    // Every row of the floor is required whatever its condition, so the closed and the used form
    // of a marker must both be reachable.
    std::vector<std::pair<int, int>> required;
    for (const PlacementRow& row : kPlacementRows) {
        if (row.floor == floor)
            required.emplace_back(row.x, row.y);
    }
    std::vector<std::pair<int, int>> arrivals;
    for (const FloorAnchor& anchor : kFloorAnchors) {
        if (anchor.floor != floor)
            continue;
        required.emplace_back(anchor.x, anchor.y);
        if (anchor.kind == kStairsArrival)
            arrivals.emplace_back(anchor.x, anchor.y);
    }
    // With no arrivals the search loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(arrivals.empty());
    for (const auto& [x, y] : required)
        ASSERT_EQ(maps.walkable[x][y], 1) << "(" << x << ", " << y << ")";
    for (const auto& [ax, ay] : arrivals) {
        const CDungeon::Layer reach = Reachable(maps.walkable, ax, ay);
        for (const auto& [x, y] : required)
            ASSERT_EQ(reach[x][y], 1) << "(" << x << ", " << y << ") from (" << ax << ", " << ay << ")";
    }
}

TEST_P(GeneratedFloorTest, StaysInsideItsBoundsWithRoomsAndCorridorsAndDecoratesOnlyWhereItCanDraw)
{
    const int floor = GetParam();
    const GeneratedFloor maps = GenerateFloorMaps(floor);
    const FloorBounds bounds = FloorMapBounds(floor);
    int walkable = 0;
    int decorations = 0;
    int corridorCells = 0; // walkable cells with exactly two walkable neighbours in a line
    // Serves only to lend NeighbourMask the generated map; mode 0 looks at walkable neighbours.
    CDungeon dungeon;
    dungeon.WalkableMap = maps.walkable;
    for (int x = 0; x < CDungeon::kMapSize; ++x) {
        for (int y = 0; y < CDungeon::kMapSize; ++y) {
            if (maps.decoration[x][y] != 0) {
                ++decorations;
                EXPECT_EQ(maps.walkable[x][y], 1);
            }
            if (maps.walkable[x][y] == 0)
                continue;
            ++walkable;
            ASSERT_TRUE(x >= bounds.x0 && x <= bounds.x1 && y >= bounds.y0 && y <= bounds.y1)
                << "(" << x << ", " << y << ")";
            const int mask = dungeon.NeighbourMask(x, y, 0);
            // Only two opposite neighbours count, each such cell adding 1. A bend such as up and
            // right is left out, and so is a room cell with three or four neighbours.
            corridorCells += mask == (CDungeon::kUp | CDungeon::kDown) || mask == (CDungeon::kLeft | CDungeon::kRight);
        }
    }
    // Comparing the two conditions works both ways: floors 1 to 3 must have a decoration, and
    // floors from 4 on must have none.
    EXPECT_EQ(decorations > 0, floor <= 3);
    EXPECT_GT(corridorCells, walkable / 10) << "corridors, not one open field";
    // Less than a quarter of the grid, that is fewer than 4096 of its 16384 cells.
    EXPECT_LT(walkable, 128 * 128 / 4);
}

// The end of Range is exclusive, hence the + 1 to include floor 21.
INSTANTIATE_TEST_SUITE_P(Dungeon, GeneratedFloorTest, testing::Range(1, kFloors + 1),
    [](const auto& info) { return "Floor" + std::to_string(info.param); });

TEST(GeneratedFloorMaps, EveryWalkableCellOfFloorsOneToTwentyMeetsEnemies)
{
    CBattle battle;
    for (int floor = 1; floor <= 20; ++floor) {
        const GeneratedFloor maps = GenerateFloorMaps(floor);
        for (int x = 0; x < CDungeon::kMapSize; ++x) {
            for (int y = 0; y < CDungeon::kMapSize; ++y) {
                if (maps.walkable[x][y] != 1)
                    continue;
                // One battle serves all cells, so its pool is checked right after each call. A 0
                // in the first entry means that the cell has no enemies.
                battle.MakeRandomEncounter(floor, x, y);
                ASSERT_NE(battle.EncounterPool[0].number, 0) << "floor " << floor << " (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(GeneratedFloorMaps, WritesEveryFloorsFilesAndKeepsThoseThatExist)
{
    DungeonWorld world;
    const std::filesystem::path data = std::filesystem::path(world.platform.folder()) / "data";
    std::filesystem::create_directories(data);
    // Not even a valid map, which shows that an existing file is kept for being there, whatever it
    // contains.
    std::ofstream(data / "TD02.txt", std::ios::binary) << "hand-made";
    ASSERT_TRUE(WriteProvisionalFloorMaps(world.platform.folder()));
    EXPECT_EQ(ReadFileBytes(data / "TD02.txt"), "hand-made");
    // The path from FloorMapPath starts with "data/", five characters that are cut off because the
    // folder is already in data.
    for (const char* prefix : { "TD", "MD", "OD" })
        EXPECT_EQ(ReadFileBytes(data / FloorMapPath(prefix, 21).substr(5)).size(), kFloorMapFileBytes) << prefix;
    EXPECT_EQ(ReadFileBytes(data / "OD01.txt"), FormatFloorMap(CDungeon::Layer{}, kExploredKind));

    CDungeon& dungeon = *world.dungeon;
    // Goes through the files just written, so it covers the writer and the reader together.
    dungeon.ReadFloorMaps(1);
    EXPECT_EQ(dungeon.WalkableMap, GenerateFloorMaps(1).walkable);
    EXPECT_EQ(dungeon.DecorationMap, GenerateFloorMaps(1).decoration);
}

} // namespace
