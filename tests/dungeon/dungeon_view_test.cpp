/*
 * Pins the dungeon's view arithmetic to literal results: walking scroll, projection to pixels,
 * clipped cell ranges, symbol bob, and the rules for lit cells and marker icons. The geometry
 * cases pass plain numbers and need no world. The light cases draw a small floor in a DungeonWorld
 * and change ExploredMap between expectations, so their statements depend on their order.
 */
#include "dungeon/dungeon_view.h"
#include "dungeon_world.h"

#include <gtest/gtest.h>

namespace {
struct ScrollCase {
    int frame;
    int facing;
    ScreenOffset offset;
};

TEST(WalkScrollTest, SlidesTheWorldTowardTheLeadersBack)
{
    // A full step is 18 frames and 50 by 25 pixels, so frame 9 gives 25 and 12.5, cut to 12 for
    // either sign. A negative frame, or a facing that is not exactly one direction bit, gives no
    // offset.
    constexpr ScrollCase kCases[] = {
        { 9, CDungeon::kRight, { -25, -12 } },
        { 9, CDungeon::kUp, { -25, 12 } },
        { 9, CDungeon::kDown, { 25, -12 } },
        { 9, CDungeon::kLeft, { 25, 12 } },
        { 0, CDungeon::kLeft, { 0, 0 } },
        { 1, CDungeon::kDown, { 2, -1 } },
        { 17, CDungeon::kUp, { -47, 23 } },
        { 18, CDungeon::kRight, { -50, -25 } },
        { -1, CDungeon::kRight, { 0, 0 } },
        { 9, 0, { 0, 0 } },
        { 9, 3, { 0, 0 } },
        { 9, -2, { 0, 0 } },
    };
    for (const ScrollCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " facing " << c.facing);
        EXPECT_EQ(WalkScroll(c.frame, c.facing), c.offset);
    }
}

TEST(WalkScrollTest, MatchesTheTruncatedRealSteps)
{
    for (int f = 0; f <= 18; ++f) {
        const ScreenOffset o = WalkScroll(f, CDungeon::kLeft);
        EXPECT_EQ(o.x, int(f * 2.7777777777777777)) << f;
        EXPECT_EQ(o.y, int(f * 1.3888888888888888)) << f;
    }
}

TEST(ViewGeometryTest, ProjectsCellsIsometricallyAroundTheLeader)
{
    // From (400, 250) a cell lies (dx - dy) * 50 across and (dx + dy) * 25 down, plus the scroll:
    // (49, 49) gives 400 - 25 and 250 - 50 - 12.
    EXPECT_EQ(ViewCellCentre(50, 50, 50, 50, {}), (ScreenOffset{ 400, 250 }));
    EXPECT_EQ(ViewCellCentre(51, 50, 50, 50, {}), (ScreenOffset{ 450, 275 }));
    EXPECT_EQ(ViewCellCentre(50, 51, 50, 50, {}), (ScreenOffset{ 350, 275 }));
    EXPECT_EQ(ViewCellCentre(49, 49, 50, 50, { -25, -12 }), (ScreenOffset{ 375, 188 }));
}

TEST(ViewGeometryTest, RangesAreClippedToTheGrid)
{
    // The view spans 12 cells each way except towards smaller y, where it spans 9: y = 60 gives 51
    // to 72. The mini map spans 12 on all four sides.
    EXPECT_EQ(ViewRange(3, 2), (CellRange{ 0, 15, 0, 14 }));
    EXPECT_EQ(ViewRange(60, 60), (CellRange{ 48, 72, 51, 72 }));
    EXPECT_EQ(ViewRange(126, 120), (CellRange{ 114, 127, 111, 127 }));
    EXPECT_EQ(MiniMapRange(5, 120), (CellRange{ 0, 17, 108, 127 }));
    EXPECT_EQ(MiniMapRange(60, 60), (CellRange{ 48, 72, 48, 72 }));
}

TEST(SymbolBobTest, FollowsItsTableOverTheSecond)
{
    // The curve is lopsided: it rests at -4 for frames 15 to 29, overshoots to 1 for frames 44 to
    // 49 and ends with ten zeros.
    constexpr int kExpected[60] = { -1, -1, -1, -2, -2, -2, -2, -2, -3, -3, -3, -3, -3, -3, -3, -4, -4, -4, -4, -4, -4,
        -4, -4, -4, -4, -4, -4, -4, -4, -4, -3, -3, -3, -3, -3, -2, -2, -2, -1, -1, -1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0 };
    for (int f = 0; f < 60; ++f)
        EXPECT_EQ(SymbolBob(f), kExpected[f]) << f;
}

TEST(CellLightTest, EdgeOfTheExploredAreaIsNotLit)
{
    DungeonWorld world;
    world.Floor({ "###", "#.." });
    CDungeon& d = *world.dungeon;
    d.ExploredMap[0][0] = 1;
    d.ExploredMap[0][1] = 1;
    EXPECT_FALSE(CellLit(d, 0, 0)); // its right neighbour is walkable and unexplored
    d.ExploredMap[1][0] = 1;
    EXPECT_TRUE(CellLit(d, 0, 0));
    EXPECT_FALSE(CellLit(d, 1, 0));
    d.ExploredMap[2][0] = 1;
    EXPECT_TRUE(CellLit(d, 2, 0)); // the grid's edge and walls count as not walkable
}

TEST(CellLightTest, MarkerIconsNeedAWalkableExploredCellOrNeighbour)
{
    DungeonWorld world;
    world.Floor({ "##.", "..." });
    CDungeon& d = *world.dungeon;
    EXPECT_FALSE(MarkerIconShown(d, 2, 0));
    d.ExploredMap[1][0] = 1;
    EXPECT_TRUE(MarkerIconShown(d, 2, 0)); // a wall beside explored floor
    EXPECT_TRUE(MarkerIconShown(d, 1, 0));
    // (2, 1) touches the explored cell (1, 0) only diagonally, which does not count.
    EXPECT_FALSE(MarkerIconShown(d, 2, 1));
    d.ExploredMap[2][1] = 1; // explored but not walkable
    EXPECT_FALSE(MarkerIconShown(d, 2, 1));
}
} // namespace
