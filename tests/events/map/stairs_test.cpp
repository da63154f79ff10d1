/*
 * Plays the stairs events of the map frame by frame, number 1 going up and 2 going down, and
 * checks the question, the fade, the cell reached and the flags a climb arms. SetUp gives a known
 * place on floor 1, and Take makes a whole trip answered with Yes. A frame returns 0 while the
 * event goes on and 1 once it has ended. The timing tests call Start, RunUntilFrame and Frame
 * themselves, since decide counts only from frame 10.
 */
#include "map_object_world.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class StairsTest : public MapObjectTest {
protected:
    void SetUp() override
    {
        dungeon.Floor = 1;
        dungeon.PosX = 70;
        dungeon.PosY = 65;
        dungeon.Facing = CDungeon::kUp;
        dungeon.DungeonState = CDungeon::kStateIdle;
        world.system->SceneFrame = 33;
    }
    /// Climbs or descends with Yes from stairs code `code` standing on `floor`.
    int Take(int number, int floor, int code)
    {
        dungeon.Floor = floor;
        // The 5, 5 is not the party's place: after code 9999, which moves nobody, it still stands
        // on SetUp's 70, 65.
        Start(number, 5, 5, code);
        // Stops one frame short of the first that takes decide, so the press below is the one that
        // answers.
        RunUntilFrame(9);
        EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
        EXPECT_EQ(event().Step, 10);
        return RunToEnd(60);
    }
};

TEST_F(StairsTest, UpStairsAskStartingOnYesAndLandOnTheDestination)
{
    // The cursor starts on No (1); opening the question must put it back on Yes (0).
    world.system->YesNoCursor = 1;
    Start(1, 70, 65, 100);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0); // the loading frame, decide ignored before frame 10
    EXPECT_EQ(world.system->YesNoCursor, 0);
    RunUntilFrame(9);
    EXPECT_EQ(event().Step, 0);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    // 59 frames still run; the fade ends on the 60th after the answer, the limit Take passes to
    // RunToEnd.
    for (int frame = 1; frame < 60; ++frame)
        ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(dungeon.Floor, 1); // nothing moves before the fade ends
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(dungeon.Floor, 2);
    EXPECT_EQ(dungeon.PosX, 84);
    EXPECT_EQ(dungeon.PosY, 60);
    EXPECT_EQ(dungeon.Facing, CDungeon::kLeft);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIntro);
    EXPECT_EQ(world.system->SceneFrame, 0);
}

TEST_F(StairsTest, LeftOrRightTogglesInsteadOfAnsweringAndNoOrCancelStays)
{
    Start(2, 70, 65, 200);
    RunUntilFrame(9);
    // Both keys in one frame: the direction wins, moving the cursor to No, and the question stays
    // open at step 0.
    EXPECT_EQ(Frame(DX_PAD_RIGHT | DX_PAD_DECIDE), 0);
    EXPECT_EQ(world.system->YesNoCursor, 1);
    EXPECT_EQ(event().Step, 0);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 1);
    EXPECT_EQ(dungeon.Floor, 1);
    EXPECT_EQ(dungeon.PosX, 70);

    Start(2, 70, 65, 200);
    RunUntilFrame(10);
    EXPECT_EQ(Frame(DX_PAD_CANCEL), 1);
    EXPECT_EQ(dungeon.Floor, 1);
}

TEST_F(StairsTest, AFloorWhoseMapWasDamagedIsNotEnteredAndThePartyStaysWhereItWas)
{
    const std::filesystem::path map = platform::ResolvePath("data/MD02.txt");
    std::filesystem::create_directories(map.parent_path());
    std::ofstream(map) << "not a floor map\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Take(1, 1, 100), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("floor 2 cannot be entered: its map data/MD02.txt is damaged"), std::string::npos)
        << message;
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY, dungeon.Facing }),
        std::vector<int>({ 1, 70, 65, CDungeon::kUp }));
    // The event returns 1 here as after a landing; the refusal shows in this state and in
    // RefusedFloor.
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateFloorRefused);
    EXPECT_EQ(dungeon.RefusedFloor, 2);
}

struct Arrival {
    int number;
    int floor;
    int code;
    int toFloor;
    int x;
    int y;
    int facing;
};

class StairsArrivalTest : public StairsTest, public testing::WithParamInterface<Arrival> {};

TEST_P(StairsArrivalTest, LandsOnTheCodesCellAndFacing)
{
    const Arrival& a = GetParam();
    EXPECT_EQ(Take(a.number, a.floor, a.code), 1);
    EXPECT_EQ(dungeon.Floor, a.toFloor);
    EXPECT_EQ(dungeon.PosX, a.x);
    EXPECT_EQ(dungeon.PosY, a.y);
    EXPECT_EQ(dungeon.Facing, a.facing);
}

// Apart from 9999, a code's hundreds name the floor left: 1415 / 100 = 14, 202 / 100 = 2.
INSTANTIATE_TEST_SUITE_P(Codes, StairsArrivalTest,
    testing::Values(Arrival{ 1, 14, 1415, 15, 70, 95, CDungeon::kUp }, // keeps the facing
        Arrival{ 2, 15, 1502, 14, 22, 30, CDungeon::kDown }, // onto the up stairs 1407
        Arrival{ 1, 20, 2003, 21, 60, 83, CDungeon::kUp }, Arrival{ 2, 21, 2100, 20, 60, 113, CDungeon::kUp },
        Arrival{ 2, 2, 202, 1, 45, 86, CDungeon::kRight },
        Arrival{ 1, 3, 9999, 3, 70, 65, CDungeon::kUp })); // a missing code reloads the floor in place

TEST_F(StairsTest, OnlyTheFirstClimbOntoFloorsFourAndSevenArmsTheirEvents)
{
    Flag(400) = 0;
    EXPECT_EQ(Take(1, 3, 302), 1);
    EXPECT_EQ(Flag(400), 1);
    Flag(400) = 2;
    EXPECT_EQ(Take(1, 3, 302), 1);
    EXPECT_EQ(Flag(400), 2);

    EXPECT_EQ(Take(1, 6, 604), 1);
    EXPECT_EQ(Flag(700), 1);
    EXPECT_EQ(Flag(825), 1); // the added content after the floors 7 to 21
}

TEST_F(StairsTest, DownStairsNeverArm)
{
    EXPECT_EQ(Take(2, 5, 500), 1);
    EXPECT_EQ(dungeon.Floor, 4);
    EXPECT_EQ(Flag(400), 0);
    EXPECT_EQ(Take(2, 8, 800), 1);
    EXPECT_EQ(Flag(700), 0);
}

TEST_F(StairsTest, TheLeftFloorsExploredMapIsWrittenAndTheArrivalMarked)
{
    dungeon.ExploredMap[3][3] = 1;
    dungeon.Floor = 1;
    EXPECT_EQ(Take(1, 1, 102), 1);
    // With the map in memory wiped, the 1 can only come from what the trip stored for floor 1.
    world.dungeon->ExploredMap = {};
    dungeon.LoadFloor(1);
    EXPECT_EQ(dungeon.ExploredMap[3][3], 1);
}

} // namespace
