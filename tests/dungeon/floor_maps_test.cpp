/*
 * Checks the text form of the floor maps and what the dungeon does with it. TD files hold the
 * walkable layer, MD files the decorations and OD files the explored cells, each as 128 lines of
 * 128 characters. The first cases parse and format text directly; the next write files to a game
 * folder and go through ReadFloorMaps and WriteExploredMap. The exploring cases work on the layers
 * in memory, and the last two swap in a file store that is global and has to be put back before
 * the test ends.
 */
#include "dungeon/floor_map_file.h"
#include "dungeon_world.h"
#include "persistence/memory_file_store.h"
#include "support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// 128 lines of '.', with a '#' in each listed cell.
std::string MapText(std::initializer_list<std::pair<int, int>> marks, const char* lineEnd = "\r\n")
{
    // Line number is y and column is x. With the default line end each line takes 130 bytes, so a
    // whole map is 128 * 130 = 16640 bytes.
    std::string text;
    for (int y = 0; y < 128; ++y) {
        std::string line(128, '.');
        for (const auto& [x, my] : marks) {
            if (my == y)
                line[x] = '#';
        }
        text += line + lineEnd;
    }
    return text;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the CR LF pairs as given on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete when the test reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FloorMapFile, ReadsColumnsAsXAndLinesAsYWithEitherLineEnd)
{
    for (const char* lineEnd : { "\r\n", "\n" }) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
        CDungeon::Layer layer{};
        std::string error;
        ASSERT_TRUE(ParseFloorMap(MapText({ { 3, 7 }, { 127, 127 } }, lineEnd), kWalkableKind, layer, error)) << error;
        EXPECT_EQ(layer[3][7], 1);
        EXPECT_EQ(layer[7][3], 0);
        EXPECT_EQ(layer[127][127], 1);
    }
}

TEST(FloorMapFile, OnlyTheLayersOwnMarkCounts)
{
    std::string text = MapText({ { 5, 5 } });
    text[6 * 130 + 6] = '2';
    CDungeon::Layer walkable{};
    CDungeon::Layer decoration{};
    std::string error;
    ASSERT_TRUE(ParseFloorMap(text, kWalkableKind, walkable, error));
    ASSERT_TRUE(ParseFloorMap(text, kDecorationKind, decoration, error));
    EXPECT_EQ(walkable[5][5], 1);
    EXPECT_EQ(walkable[6][6], 0);
    EXPECT_EQ(decoration[5][5], 0);
    EXPECT_EQ(decoration[6][6], 2);
}

TEST(FloorMapFile, RejectsWhatIsNotAFloorMap)
{
    const std::string good = MapText({});
    const std::pair<const char*, std::string> kBad[] = {
        { "short line", good.substr(0, 127) + good.substr(128) },
        { "127 lines", good.substr(0, 127 * 130) },
        { "129 lines", good + good.substr(0, 130) },
        { "empty", "" },
    };
    for (const auto& [name, text] : kBad) {
        SCOPED_TRACE(name);
        CDungeon::Layer layer{};
        // A leftover mark, there to show that a rejected text empties the layer instead of leaving
        // old cells in it.
        layer[1][1] = 1;
        std::string error;
        EXPECT_FALSE(ParseFloorMap(text, kWalkableKind, layer, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(layer[1][1], 0);
    }
}

TEST(FloorMapFile, WritesCrLfLinesAndOnlyExactValuesAsMarks)
{
    CDungeon::Layer layer{};
    layer[3][7] = 1;
    layer[4][7] = 2; // not exactly 1: unexplored
    const std::string text = FormatFloorMap(layer, kExploredKind);
    ASSERT_EQ(text.size(), kFloorMapFileBytes);
    EXPECT_EQ(text, MapText({ { 3, 7 } }));
}

TEST(DungeonFloorMaps, ExploredMapSurvivesWriteAndReload)
{
    DungeonWorld world;
    const std::filesystem::path data = std::filesystem::path(world.platform.folder()) / "data";
    WriteFile(data / "TD03.txt", MapText({ { 10, 20 }, { 11, 20 } }));
    WriteFile(data / "MD03.txt", MapText({}));
    CDungeon& dungeon = *world.dungeon;
    dungeon.ExploredMap[10][20] = 1;
    // No '#' stands here in TD03. The write still saves the mark as it is; only reading the floor
    // back drops it.
    dungeon.ExploredMap[0][127] = 1;
    ASSERT_TRUE(dungeon.WriteExploredMap(3));
    EXPECT_EQ(ReadFileBytes(data / "OD03.txt"), MapText({ { 10, 20 }, { 0, 127 } }));

    // Marked after the write, so it exists in memory only and the reload has to lose it, although
    // the cell is walkable.
    dungeon.ExploredMap[11][20] = 1;
    dungeon.ReadFloorMaps(3);
    EXPECT_EQ(dungeon.ExploredMap[10][20], 1);
    EXPECT_EQ(dungeon.ExploredMap[0][127], 0) << "a mark on rock is dropped when the floor is read";
    EXPECT_EQ(dungeon.ExploredMap[11][20], 0) << "cells explored since the last write are lost on a reload";
    EXPECT_EQ(dungeon.WalkableMap[11][20], 1);
}

TEST(DungeonFloorMaps, MissingOrBrokenFilesReadAsEmpty)
{
    DungeonWorld world;
    const std::filesystem::path data = std::filesystem::path(world.platform.folder()) / "data";
    CDungeon& dungeon = *world.dungeon;

    WriteFile(data / "TD05.txt", MapText({ { 1, 1 } }));
    WriteFile(data / "MD05.txt", MapText({}));
    dungeon.ExploredMap[2][2] = 1;
    dungeon.ReadFloorMaps(5); // no OD05: nothing explored yet
    EXPECT_EQ(dungeon.WalkableMap[1][1], 1);
    EXPECT_EQ(dungeon.ExploredMap[2][2], 0);

    // A single short line spoils the whole file: even its '#' at (0, 0) is not taken over, and the
    // (1, 1) of floor 5 must not linger.
    WriteFile(data / "TD06.txt", "#####\r\n");
    dungeon.ReadFloorMaps(6);
    EXPECT_EQ(dungeon.WalkableMap[1][1], 0);
    EXPECT_EQ(dungeon.WalkableMap[0][0], 0);

    // Set again so that the read of floor 41 has something to clear. The data folder exists by
    // now, so a missing folder is not why the write fails.
    dungeon.WalkableMap[1][1] = 1;
    dungeon.ReadFloorMaps(41);
    EXPECT_EQ(dungeon.WalkableMap[1][1], 0);
    EXPECT_FALSE(dungeon.WriteExploredMap(41));
}

class ExploreTest : public testing::Test {
protected:
    // Only adds cells; everything not listed stays a wall, as in a fresh world.
    void Walkable(std::initializer_list<std::pair<int, int>> cells)
    {
        for (const auto& [x, y] : cells)
            world.dungeon->WalkableMap[x][y] = 1;
    }
    DungeonWorld world;
    CDungeon& dungeon = *world.dungeon;
};

TEST_F(ExploreTest, CornersLookOnlyInsideTheGrid)
{
    Walkable({ { 0, 0 }, { 1, 0 }, { 0, 1 }, { 127, 127 }, { 126, 127 }, { 127, 126 } });
    dungeon.MarkExplored(0, 0);
    // The four entries stand for up, right, down and left. In the corner (0, 0) only right and
    // down exist, which gives 0, 1, 1, 0.
    EXPECT_EQ(dungeon.NewlyExplored, (std::array<int, 4>{ 0, 1, 1, 0 }));
    dungeon.MarkExplored(127, 127);
    EXPECT_EQ(dungeon.NewlyExplored, (std::array<int, 4>{ 1, 0, 0, 1 }));
    EXPECT_EQ(dungeon.ExploredMap[127][127], 1);
    EXPECT_EQ(dungeon.ExploredMap[1][1], 0);
}

TEST_F(ExploreTest, RevealsWalkableNeighboursAndFlagsOnlyNewOnes)
{
    Walkable({ { 10, 10 }, { 10, 9 }, { 11, 10 } }); // (10, 11) and (9, 10) are walls
    // Already explored, so it is walkable and next to the cell but must not be flagged as new;
    // only (10, 9) above is.
    dungeon.ExploredMap[11][10] = 1;
    dungeon.MarkExplored(10, 10);
    EXPECT_EQ(dungeon.NewlyExplored, (std::array<int, 4>{ 1, 0, 0, 0 }));
    EXPECT_EQ(dungeon.ExploredMap[10][10], 1);
    EXPECT_EQ(dungeon.ExploredMap[10][11], 0);
    EXPECT_EQ(dungeon.ExploredMap[9][10], 0);

    dungeon.MarkExplored(10, 10);
    EXPECT_EQ(dungeon.NewlyExplored, (std::array<int, 4>{})) << "the previous call's flags are cleared";
}

TEST_F(ExploreTest, AWallCellIsNotMarkedItself)
{
    Walkable({ { 20, 21 } });
    // Standing on a wall still reveals the walkable cell below it; just the wall itself stays
    // unmarked.
    dungeon.MarkExplored(20, 20);
    EXPECT_EQ(dungeon.ExploredMap[20][20], 0);
    EXPECT_EQ(dungeon.ExploredMap[20][21], 1);
}

TEST_F(ExploreTest, NeighbourMaskUsesFacingBitsAndTheCellItselfOnlyWhenExplored)
{
    Walkable({ { 5, 4 }, { 6, 5 }, { 5, 6 }, { 4, 5 } });
    EXPECT_EQ(dungeon.NeighbourMask(5, 5, 0), 1 | 2 | 4 | 8);
    // Mode 1 looks at explored cells, and none is explored yet although all four neighbours are
    // walkable.
    EXPECT_EQ(dungeon.NeighbourMask(5, 5, 1), 0);
    dungeon.ExploredMap[5][5] = 1;
    dungeon.ExploredMap[6][5] = 2; // only 1 counts
    // The explored cell itself adds 16. Its right neighbour would add a direction bit if it held
    // 1, but 2 does not count.
    EXPECT_EQ(dungeon.NeighbourMask(5, 5, 1), 16);
    EXPECT_EQ(dungeon.NeighbourMask(5, 5, 2), 0);
    // At the corner, two of the neighbours lie outside the grid and must count as absent rather
    // than be read.
    EXPECT_EQ(dungeon.NeighbourMask(0, 0, 0), 0);
}

} // namespace

// The fuzz targets keep the game folder in memory: a map read past the file store would read nothing there.
TEST(DungeonFloorMaps, MapsAreReadAndJudgedThroughTheFileStore)
{
    DungeonWorld world;
    MemoryFileStore store;
    // Replaces the store for the whole program, and the store is a local object, so the pointer
    // must be reset before this test returns.
    UseFileStore(&store);
    const std::filesystem::path data = std::filesystem::path(world.platform.folder()) / "data";
    store.Put(data / "TD04.txt", MapText({ { 8, 9 } }));
    store.Put(data / "MD04.txt", MapText({}));
    store.Put(data / "OD04.txt", MapText({ { 8, 9 } }));
    store.Put(data / "TD05.txt", "#\r\n");
    CDungeon& dungeon = *world.dungeon;
    dungeon.ReadFloorMaps(4);
    // Results are kept in variables so that the real file store is back before anything is judged.
    const bool fourDamaged = dungeon.FloorMapsDamaged(4);
    const bool fiveDamaged = dungeon.FloorMapsDamaged(5);
    UseFileStore(nullptr);
    EXPECT_EQ(dungeon.WalkableMap[8][9], 1);
    EXPECT_EQ(dungeon.ExploredMap[8][9], 1);
    EXPECT_FALSE(fourDamaged);
    EXPECT_TRUE(fiveDamaged);
    // Nothing was written to the real folder, so the maps above can only have come from the store.
    EXPECT_FALSE(std::filesystem::exists(data / "TD05.txt"));
}

// The start-up check found every map: one removed since then keeps the party out, as a damaged one does.
TEST(DungeonFloorMaps, AMapGoneAfterStartUpIsRefusedAsADamagedOneIs)
{
    DungeonWorld world;
    MemoryFileStore store;
    UseFileStore(&store);
    const std::filesystem::path data = std::filesystem::path(world.platform.folder()) / "data";
    // Only the walkable map is there; MD06 is missing, and that is the file the message must name.
    store.Put(data / "TD06.txt", MapText({ { 8, 9 } }));
    // Asked before the start-up note is set, a missing map counts as an empty one and does not
    // refuse the floor.
    const bool refusedWithoutTheCheck = world.dungeon->FloorMapsDamaged(6);
    NoteFloorMapsFoundAtStartUp(true);
    testing::internal::CaptureStderr();
    const bool refused = world.dungeon->FloorMapsDamaged(6);
    const std::string message = testing::internal::GetCapturedStderr();
    // The note outlives the dungeon object, so it is taken back here; left on, later tests without
    // map files would be refused their floors.
    NoteFloorMapsFoundAtStartUp(false);
    UseFileStore(nullptr);
    EXPECT_FALSE(refusedWithoutTheCheck) << "a game folder without maps reads them as empty";
    EXPECT_TRUE(refused);
    EXPECT_NE(message.find("floor 6 cannot be entered: its map data/MD06.txt is damaged (the file is missing)"),
        std::string::npos)
        << message;
}
