// A floor whose map file was damaged after start-up is not entered: the stairs and the town's departure keep the
// party where it was and tell the player why on screen, until decide or cancel.
#include "support/game_test.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int kEntryDeparture = 10;
constexpr int kEntryRefused = 11;

class DamagedFloorNoticeTest : public GameTest {
protected:
    DamagedFloorNoticeTest()
    {
        platform::HeadlessSetDrawing(true);
        system.ScreenEffects = 0;
    }

    void Damage(const char* relativePath)
    {
        std::ofstream(std::filesystem::path(harness.folder()) / relativePath, std::ios::trunc) << "not a floor map\n";
    }

    /// White pixels where both of the notice's lines begin: the screens behind are dark there.
    static int NoticeTextPixels(int level = 200) { return WhitePixelsIn(128, 244, 240, 280, level); }

    /// The notice's lines stand where the alert opens; kept with the effects off and on (their glow softens the
    /// text, so it is counted at a lower level).
    void ExpectNoticeOnScreen(const std::string& name)
    {
        harness.StepFrames(20);
        KeepScreenshot((name + ".png").c_str());
        EXPECT_GT(NoticeTextPixels(), 200) << "the notice's text";
        system.ScreenEffects = 1;
        harness.StepFrames(1);
        KeepScreenshot(("effects_" + name + ".png").c_str());
        EXPECT_GT(NoticeTextPixels(150), 200) << "the notice's text with the effects on";
        system.ScreenEffects = 0;
    }
};

TEST_F(DamagedFloorNoticeTest, TheStairsKeepThePartyOnItsFloorAndSayWhy)
{
    Damage("data/MD02.txt");
    dungeon.Floor = 1;
    dungeon.PosX = 70;
    dungeon.PosY = 65;
    dungeon.Facing = CDungeon::kUp;
    dungeon.LoadFloor(1);
    dungeon.DungeonState = CDungeon::kStateIdle;
    system.SceneCode = CSystem::kSceneEvent;
    events.StartEvent(1, 70, 65, 100); // the up stairs to floor 2
    harness.StepFrames(12);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(90, [&] { return system.SceneCode == CSystem::kSceneDungeon; }));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("floor 2 cannot be entered"), std::string::npos) << message;
    ASSERT_EQ(dungeon.DungeonState, CDungeon::kStateFloorRefused);
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY }), std::vector<int>({ 1, 70, 65 }));

    ExpectNoticeOnScreen("damaged_floor_stairs");
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateFloorRefused) << "waits for the player";
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    harness.StepFrames(5);
    EXPECT_LT(NoticeTextPixels(), 20) << "the notice is gone";
    EXPECT_EQ(dungeon.Floor, 1);
}

TEST_F(DamagedFloorNoticeTest, TheDepartureStaysInTheTownAndSaysWhy)
{
    Damage("data/TD01.txt");
    system.SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kDungeonEntry);
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == CTown::kFacilityMenu; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.EntryState, kEntryDeparture);
    testing::internal::CaptureStderr();
    harness.StepUntil(130, [&] { return town.EntryState != kEntryDeparture; });
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("floor 1 cannot be entered: its map data/TD01.txt is damaged"), std::string::npos)
        << message;
    ASSERT_EQ(town.EntryState, kEntryRefused);

    ExpectNoticeOnScreen("damaged_floor_departure");
    EXPECT_EQ(town.EntryState, kEntryRefused) << "waits for the player";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(town.EntryState, CTown::kFacilityMenu) << "back at the list";
    harness.StepFrames(5);
    EXPECT_LT(NoticeTextPixels(), 20) << "the notice is gone";
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(party.Dives, 0);
}

} // namespace
