/*
 * Checks how a floor's explored map travels between the game's data folder and a save slot. Saving
 * and loading go through the system's two copy calls, while SlotFloorMap and UpdateExploredMap are
 * tested directly: the first reads a slot's copy, if there is one, and the second writes a map to
 * data only when the bytes there differ. The text has 128 rows of 128 cells, each ended by CR LF,
 * so a row takes 130 bytes and the offsets used here are multiples of 130 plus a column.
 */
#include "persistence/floor_map_copy.h"
#include "slot_world.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class FloorMapCopyTest : public SlotWorld {
protected:
    static Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }
    static std::string Row(char fill, int length = 128) { return std::string(length, fill); }
};

TEST_F(FloorMapCopyTest, CopiesAMapWrittenByTheDungeonByteForByte)
{
    // Alternating rows make a lost or swapped neighbour show up in the comparison; one fill
    // character would hide a swap.
    std::string map;
    for (int row = 0; row < 128; ++row)
        map += Row(row % 2 == 0 ? '#' : '.') + "\r\n";
    WriteBytes(ExploredMap(3), Text(map));
    ASSERT_TRUE(system().SaveFloorMaps(1, 3));
    EXPECT_EQ(ReadBytes(SlotPath(1, "D03.txt")), Text(map));

    // Emptied first, so the bytes compared below can only have come from the load.
    WriteBytes(ExploredMap(3), {});
    ASSERT_TRUE(system().LoadFloorMaps(1, 3));
    EXPECT_EQ(ReadBytes(ExploredMap(3)), Text(map));
}

TEST_F(FloorMapCopyTest, ReadsLineEndsOfEitherKindAndRowsOfAnyLength)
{
    // A row ended by LF alone, a row too long, a row too short, then the file ends.
    WriteBytes(SlotPath(2, "D07.txt"), Text(Row('#') + "\n" + Row('#', 130) + "ab\r\n" + "##\r\n"));
    ASSERT_TRUE(system().LoadFloorMaps(2, 7));
    // The second row is 132 characters long and keeps its first 128; the surplus, "ab" included,
    // is dropped and does not spill into the next row. The third has two cells and is filled up
    // with 126 unexplored ones.
    const std::string expected = Row('#') + "\r\n" + Row('#') + "\r\n" + "##" + Row('.', 126) + "\r\n";
    std::string rest;
    // Rows 3 to 127 are not in the file at all and come out unexplored, so the result is always a
    // full map.
    for (int row = 3; row < 128; ++row)
        rest += Row('.') + "\r\n";
    EXPECT_EQ(ReadBytes(ExploredMap(7)), Text(expected + rest));
}

struct HeldMap {
    const char* what;
    std::string held;
};

// Leaves the line end to the caller so that a map with the same cells but other bytes can be
// built.
std::string MapText(const FloorMapGrid& grid, const char* lineEnd = "\r\n")
{
    std::string map;
    for (const auto& row : grid)
        map += std::string(row.begin(), row.end()) + lineEnd;
    return map;
}

// What data/ may hold in place of `grid`'s map: every one differs from it by a byte or more.
std::vector<HeldMap> DifferentMaps(const FloorMapGrid& grid)
{
    // The replaced cells must not already be '#' in `grid`, or the changed text would equal the
    // map and the callers' Written checks would fail.
    const std::string map = MapText(grid);
    const auto changed = [&](size_t at, char to) {
        std::string held = map;
        held[at] = to;
        return held;
    };
    // 130 * 64 + 61 is row 64, column 61. The text is 16640 bytes long, so size - 3 = 16637 = 130
    // * 127 + 127 is the very last cell, just before its CR LF. Columns 128 and 129 of row 7 are
    // that row's CR and LF.
    return {
        { "the first cell", changed(0, '#') },
        { "a cell inside a row", changed(130 * 64 + 61, '#') },
        { "a cell of the last row", changed(map.size() - 3, '#') },
        { "a CR", changed(130 * 7 + 128, '.') },
        { "an LF", changed(130 * 7 + 129, '.') },
        { "one byte more", map + "." },
        { "one byte less", map.substr(0, map.size() - 1) },
        { "LF line ends", MapText(grid, "\n") },
        { "nothing", "" },
    };
}

TEST_F(FloorMapCopyTest, AnExploredMapIsRewrittenUnlessItHoldsTheMapByteForByte)
{
    FloorMapGrid grid = UnexploredFloorMap();
    grid[5][9] = '#';
    const std::string map = MapText(grid);
    for (const HeldMap& c : DifferentMaps(grid)) {
        WriteBytes(ExploredMap(4), Text(c.held));
        EXPECT_EQ(UpdateExploredMap(4, grid), ExploredMapUpdate::Written) << c.what;
        EXPECT_EQ(ReadBytes(ExploredMap(4)), Text(map)) << c.what;
    }
    // The last pass of the loop left the right map in place, so the same call now finds nothing to
    // write.
    EXPECT_EQ(UpdateExploredMap(4, grid), ExploredMapUpdate::Unchanged);
    EXPECT_EQ(ReadBytes(ExploredMap(4)), Text(map));
}

// A floor the slot holds no copy of is compared with the unexplored map's text as a whole, not cell by cell.
TEST_F(FloorMapCopyTest, AFloorWithoutACopyIsRewrittenUnlessDataHoldsTheUnexploredMapByteForByte)
{
    const FloorMapGrid unexplored = UnexploredFloorMap();
    const std::string map = MapText(unexplored);
    // The loop below relies on this: with no copy in slot 3, SlotFloorMap hands UpdateExploredMap
    // an empty optional.
    EXPECT_FALSE(SlotFloorMap(SlotPath(3, "D04.txt")).has_value());
    std::vector<HeldMap> cases = DifferentMaps(unexplored);
    FloorMapGrid explored = unexplored;
    // The last cell of the last row, so a comparison that stops early would take this map for the
    // unexplored one.
    explored[127][127] = '1';
    cases.push_back({ "an explored map", MapText(explored) });
    for (const HeldMap& c : cases) {
        WriteBytes(ExploredMap(4), Text(c.held));
        EXPECT_EQ(UpdateExploredMap(4, SlotFloorMap(SlotPath(3, "D04.txt"))), ExploredMapUpdate::Written) << c.what;
        EXPECT_EQ(ReadBytes(ExploredMap(4)), Text(map)) << c.what;
    }
    EXPECT_EQ(UpdateExploredMap(4, std::nullopt), ExploredMapUpdate::Unchanged);

    // A copy that is there is read, even one that explored nothing.
    WriteBytes(SlotPath(3, "D04.txt"), Text(MapText(explored)));
    EXPECT_EQ(SlotFloorMap(SlotPath(3, "D04.txt")), explored);
    // Data holds the unexplored map at this point, so the slot's explored copy has to be written
    // over it.
    EXPECT_EQ(UpdateExploredMap(4, SlotFloorMap(SlotPath(3, "D04.txt"))), ExploredMapUpdate::Written);
    EXPECT_EQ(ReadBytes(ExploredMap(4)), Text(MapText(explored)));
    WriteBytes(SlotPath(3, "D04.txt"), Text(map));
    EXPECT_EQ(SlotFloorMap(SlotPath(3, "D04.txt")), unexplored);
}

TEST_F(FloorMapCopyTest, AMissingSourceFailsTheCopyInsteadOfStoringItAsUnexplored)
{
    std::filesystem::remove(ExploredMap(12));
    // Capturing has to start before the save, which reports the unreadable map on stderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(system().SaveFloorMaps(1, 12));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("OD12.txt cannot be read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1, "D12.txt")));
    // Floor 22 and slot 6 must both be turned down with false, the one on saving and the other on
    // loading.
    EXPECT_FALSE(system().SaveFloorMaps(1, 22));
    EXPECT_FALSE(system().LoadFloorMaps(6, 1));
}

} // namespace
