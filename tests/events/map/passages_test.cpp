/*
 * Plays the markers that carry the party to another cell, and the waypoint, one frame at a time
 * through MapObjectTest. The tests start a marker by number with a code as its parameter, run to
 * just before the frame of interest, and then check position, flags and the markers left on the
 * map. Codes without an arrival are played too: they must still finish, with the party where it
 * was.
 */
#include "map_object_world.h"

#include <optional>

namespace {

class PassageTest : public MapObjectTest {
protected:
    void SetUp() override
    {
        dungeon.Floor = 1;
        dungeon.Facing = CDungeon::kLeft;
    }
    /// The event number and parameter of the marker standing on a cell, if any.
    std::optional<std::pair<int, int>> MarkerAt(int x, int y) const
    {
        // Empty slots are skipped, and the first marker found on the cell is the one reported.
        for (const auto& marker : world.eventList->Markers) {
            if (marker && marker->X == x && marker->Y == y)
                return std::pair{ marker->EventNumber, marker->Param };
        }
        return std::nullopt;
    }
};

TEST_F(PassageTest, ASecretPassageTakesThePartyThroughAndLeavesItsTwoEnds)
{
    dungeon.PosX = 60;
    dungeon.PosY = 65;
    Start(5, 60, 65, 101);
    RunUntilFrame(7);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0); // frame 8: decide accepted
    EXPECT_EQ(event().Step, 10);
    EXPECT_EQ(event().MessageText, "突き当たりの壁に抜け道のようなものを見つけた。@向こう側に行くことが出来そうだ。");
    EXPECT_EQ(event().SpeakerId, 0);
    // RunUntilFrame also returns when the step changes, so this stops at the start of step 20,
    // well before a frame 60.
    RunUntilFrame(60);
    EXPECT_EQ(event().Step, 20);
    EXPECT_EQ(event().MessageVisible, 0);
    EXPECT_EQ(dungeon.PosX, 62);
    EXPECT_EQ(Flag(128), 2);
    // The marker left at the arrival holds code 100, which PassageEndTest shows leading to 60,65,
    // the cell the party came from.
    EXPECT_EQ(MarkerAt(62, 65), std::pair(6, 100));
    EXPECT_EQ(MarkerAt(60, 65), std::pair(6, 101));
    EXPECT_EQ(RunToEnd(60), 2);
    EXPECT_EQ(event().StepFrame, 60);
    EXPECT_EQ(dungeon.Facing, CDungeon::kLeft);
    EXPECT_EQ(dungeon.Floor, 1);
}

TEST_F(PassageTest, DecideBeforeFrameEightIsIgnored)
{
    Start(5, 60, 65, 101);
    for (int frame = 1; frame < 8; ++frame)
        EXPECT_EQ(Frame(frame % 2 ? DX_PAD_DECIDE : 0), 0);
    EXPECT_EQ(event().Step, 0);
}

TEST_F(PassageTest, TheFloorFourteenPassageUsesItsOwnArrivalAndAMissingCodeMovesNothing)
{
    dungeon.Floor = 14;
    dungeon.PosX = 78;
    dungeon.PosY = 71;
    Start(5, 78, 71, 1401);
    EXPECT_EQ(RunPressingDecide(200), 2);
    EXPECT_EQ(dungeon.PosY, 73);
    EXPECT_EQ(Flag(1414), 2);

    // No passage answers to 1402, so the event still ends with 2 but PosY keeps the 73 from the
    // run before.
    Start(5, 78, 71, 1402);
    EXPECT_EQ(RunPressingDecide(200), 2);
    EXPECT_EQ(dungeon.PosY, 73);
    // The floor-1 copy takes no other floor's code.
    Start(9, 78, 73, 1401);
    // The first passage left this flag at 2; clearing it makes a write by object 9 visible.
    Flag(1414) = 0;
    EXPECT_EQ(RunPressingDecide(200), 2);
    EXPECT_EQ(Flag(1414), 0);
}

struct EndCase {
    int code;
    int x;
    int y;
};

class PassageEndTest : public PassageTest, public testing::WithParamInterface<EndCase> {};

TEST_P(PassageEndTest, MovesToTheArrivalOfItsCode)
{
    dungeon.PosX = 1;
    dungeon.PosY = 1;
    Start(6, 1, 1, GetParam().code);
    // The party must still be on its starting cell at frame 59; the move comes later in the run.
    RunUntilFrame(59);
    EXPECT_EQ(dungeon.PosX, 1);
    EXPECT_EQ(RunToEnd(61), 1);
    EXPECT_EQ(dungeon.PosX, GetParam().x);
    EXPECT_EQ(dungeon.PosY, GetParam().y);
    // Arriving this way does not mark the cell explored, unlike the warp tile below.
    EXPECT_EQ(dungeon.ExploredMap[GetParam().x][GetParam().y], 0);
}

// Code 7777 has no arrival, so its expected cell is the 1,1 the test starts from.
INSTANTIATE_TEST_SUITE_P(Codes, PassageEndTest,
    testing::Values(EndCase{ 100, 60, 65 }, EndCase{ 1401, 78, 71 }, EndCase{ 2000, 72, 83 }, EndCase{ 2003, 56, 105 },
        EndCase{ 1618, 76, 103 }, EndCase{ 7777, 1, 1 }));

TEST_F(PassageTest, AWaypointActivatesBeforeItsNoticeShows)
{
    Start(10, 40, 41, 305);
    RunUntilFrame(59);
    EXPECT_EQ(Flag(305), 0);
    // This is frame 60, which sets the flag and leaves marker 11 on the cell before step 20
    // begins.
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Flag(305), 2);
    EXPECT_EQ(MarkerAt(40, 41), std::pair(11, 0));
    RunUntilFrame(80);
    EXPECT_EQ(event().Step, 20);
    RunUntilFrame(4);
    // Decide is taken on frame 5 here, earlier than the eighth frame a passage asks for.
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 2); // frame 5
}

TEST_F(PassageTest, MarkersThatNeverRunEndAtOnceIfStarted)
{
    for (int number : { 7, 8, 11 }) {
        Start(number, 3, 3, 0);
        EXPECT_EQ(Frame(), 1) << number;
    }
}

TEST_F(PassageTest, AWarpTileMovesTheLeaderAndMarksTheArrivalExplored)
{
    dungeon.Floor = 10;
    // The arrival cell and the one beside it are walkable, and both must be explored afterwards
    // although the leader stands on 50,38 alone.
    dungeon.WalkableMap[50][38] = 1;
    dungeon.WalkableMap[51][38] = 1;
    Start(12, 60, 60, 1006);
    EXPECT_EQ(RunToEnd(200), 1);
    EXPECT_EQ(dungeon.PosX, 50);
    EXPECT_EQ(dungeon.PosY, 38);
    EXPECT_EQ(dungeon.ExploredMap[50][38], 1);
    EXPECT_EQ(dungeon.ExploredMap[51][38], 1);
    EXPECT_EQ(dungeon.Facing, CDungeon::kLeft);
    EXPECT_EQ(dungeon.Floor, 10);
}

} // namespace
