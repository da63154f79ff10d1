// The temperature puzzle of floors 13 and 14: switches and the reset change the floor's temperature, circles move
// the leader only inside their window and otherwise show it, and the circles' table matches their placement.
#include "dungeon/placement_rows.h"
#include "events/map/temperature.h"
#include "support/story_world.h"

#include <gtest/gtest.h>

namespace {

class TemperatureTest : public testing::Test {
protected:
    // ComputeFloorTemperature works from the floor and the switch flags, so flags must be set
    // before this call to count.
    void OnFloor(int floor)
    {
        story.world.dungeon->Floor = floor;
        story.world.dungeon->ComputeFloorTemperature();
    }
    int Temperature() const { return story.world.dungeon->FloorTemperature; }

    StoryWorld story;
};

TEST_F(TemperatureTest, ASwitchTurnsItsOwnFlagAndTheFloorsTemperatureFollows)
{
    OnFloor(14);
    ASSERT_EQ(Temperature(), 500);
    // On floor 14 flag 1426 adds 70 tenths of a degree, 500 to 570; 1428 alone takes off 80,
    // leaving 420.
    story.Start(1316, 43, 34, 1426);
    ASSERT_EQ(story.Play(200), 1);
    EXPECT_EQ(story.Flag(1426), 1);
    EXPECT_EQ(Temperature(), 570);
    // Written by hand, so the temperature still stands at 570 until the switch event computes it
    // again from both flags.
    story.Flag(1428) = 1;
    story.Start(1316, 43, 34, 1426);
    ASSERT_EQ(story.Play(200), 1);
    EXPECT_EQ(story.Flag(1426), 0);
    EXPECT_EQ(Temperature(), 420) << "1428 alone";
}

TEST_F(TemperatureTest, TheResetTurnsOffTheSwitchesOfBothFloors)
{
    for (const int flag : kTemperatureSwitchFlags)
        story.Flag(flag) = 1;
    OnFloor(14);
    // Makes sure the switches shifted the temperature first; otherwise 500 at the end would prove
    // nothing about the reset.
    ASSERT_NE(Temperature(), 500);
    story.Start(1350, 46, 40, 0);
    ASSERT_EQ(story.Play(400), 1);
    for (const int flag : kTemperatureSwitchFlags)
        EXPECT_EQ(story.Flag(flag), 0) << flag;
    EXPECT_EQ(Temperature(), 500);
}

TEST(CircleTest, ACircleMovesTheLeaderOnlyInsideItsWindowAndOtherwiseShowsIt)
{
    struct Case {
        int floor;
        std::vector<int> switches;
        int circle;
        int x;
        int y;
        int toX;
        int toY;
    };
    // A row whose target equals its own cell expects no move: 1315 needs 618 to 622, which floor
    // 13 does not have with no switch set. 1305 and 1306 lead to each other, between 33, 24 and
    // 33, 26.
    const Case cases[] = {
        { 13, {}, 1305, 33, 24, 33, 26 },
        { 13, {}, 1306, 33, 26, 33, 24 },
        { 14, { 1428 }, 1401, 32, 38, 32, 40 }, // 420: the window's upper bound
        { 13, {}, 1315, 45, 67, 45, 67 }, // 61.8 to 62.2 degrees
        { 14, {}, 1409, 55, 68, 55, 68 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circle);
        StoryWorld story;
        for (const int flag : c.switches)
            story.Flag(flag) = 1;
        story.world.dungeon->Floor = c.floor;
        story.world.dungeon->ComputeFloorTemperature();
        story.world.dungeon->WalkableMap[c.toX][c.toY] = 1;
        CEvent& event = story.Start(1317, c.x, c.y, c.circle);
        story.world.dungeon->Facing = 2;
        bool notice = false;
        for (int i = 0; i < 400 && story.Running(); ++i) {
            // Step 200 shows the window. It is looked for before each frame, as the event has left
            // it by the end.
            notice = notice || event.Step == 200;
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        }
        EXPECT_EQ(story.result, 1);
        EXPECT_EQ(story.world.dungeon->PosX, c.toX);
        EXPECT_EQ(story.world.dungeon->PosY, c.toY);
        EXPECT_EQ(story.world.dungeon->Facing, 2) << "the facing is kept";
        const bool moved = c.toX != c.x || c.toY != c.y;
        EXPECT_EQ(notice, !moved);
        // A move marks the cell it lands on; a circle that stays inert leaves the leader's own
        // cell unmarked.
        EXPECT_EQ(story.world.dungeon->ExploredMap[c.toX][c.toY], moved ? 1 : 0);
    }
}

TEST(CircleTest, TheWindowReadsInTenthsOfADegree)
{
    // Starts true, so the false below shows that FindCirclePair wrote it: 1316 is the second of
    // its pair.
    bool first = true;
    EXPECT_EQ(CircleWindowText(*FindCirclePair(1316, first)),
        "この魔法陣は、フロアの温度が61.8度～62.2度の時にしか動作しないようだ。");
    EXPECT_FALSE(first);
}

TEST(CircleTableTest, EveryPlacedCircleHasItsPairsCellAndEveryPairIsPlaced)
{
    int placed = 0;
    for (const PlacementRow& row : kPlacementRows) {
        if (row.number != 1317)
            continue;
        ++placed;
        bool first = true;
        const CirclePair* pair = FindCirclePair(row.param, first);
        ASSERT_NE(pair, nullptr) << row.param;
        EXPECT_EQ(row.x, first ? pair->firstX : pair->secondX) << row.param;
        EXPECT_EQ(row.y, first ? pair->firstY : pair->secondY) << row.param;
        // Both ends lie on one floor, named by the first id's hundreds: 1305 / 100 = 13.
        EXPECT_EQ(row.floor, pair->firstId / 100) << row.param;
    }
    // Two rows for each pair, so a pair with an end never placed makes the count fall short.
    EXPECT_EQ(placed, 2 * int(std::size(kCirclePairs)));
}

TEST(CrystalTest, TheCrystalExplainsTheFlamesOnce)
{
    StoryWorld story;
    story.Flag(1315) = 1;
    story.Start(1315, 50, 72);
    ASSERT_EQ(story.Play(), 1);
    std::vector<int> steps;
    for (const StoryWorld::Shown& shown : story.shown)
        steps.push_back(shown.step);
    EXPECT_EQ(steps, (std::vector<int>{ 10, 20, 30, 40 }));
    EXPECT_EQ(story.Flag(1315), 2);
}

} // namespace
