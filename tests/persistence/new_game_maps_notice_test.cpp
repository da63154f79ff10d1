// A new game whose explored maps cannot be written starts all the same, and the hub tells the player so before its
// menu opens.
#include "support/game_test.h"

#include <filesystem>

namespace {

class NewGameMapsNoticeTest : public GameTest {
protected:
    NewGameMapsNoticeTest()
    {
        platform::HeadlessSetDrawing(true);
        system.ScreenEffects = 0;
    }

    void ReachHubAfterTheOpeningTalk()
    {
        ASSERT_NO_FATAL_FAILURE(EnterNewGame());
        events.EventFlag[30] = 2;
        ASSERT_TRUE(harness.StepUntil(
            200, [&] { return town.HubState == CTown::kHubMenu || town.HubState == CTown::kHubMapsNotice; }));
    }
};

TEST_F(NewGameMapsNoticeTest, AnUnwritableMapStopsTheHubWithANoticeUntilThePlayerAnswers)
{
    // A folder in the way of floor 1's map: its file cannot be put in place.
    const std::filesystem::path map = std::filesystem::path(harness.folder()) / "data" / "OD01.txt";
    std::filesystem::remove(map);
    std::filesystem::create_directories(map / "in-the-way");
    ASSERT_NO_FATAL_FAILURE(ReachHubAfterTheOpeningTalk());
    ASSERT_EQ(town.HubState, CTown::kHubMapsNotice);
    EXPECT_EQ(party.Money, 100) << "the new game started";

    harness.StepFrames(20);
    KeepScreenshot("new_game_maps_notice.png");
    EXPECT_GT(WhitePixelsIn(128, 244, 600, 300), 200) << "the notice's text";
    system.ScreenEffects = 1;
    harness.StepFrames(1);
    KeepScreenshot("effects_new_game_maps_notice.png");
    EXPECT_EQ(town.HubState, CTown::kHubMapsNotice) << "waits for the player";

    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.HubState, CTown::kHubMenu);
    EXPECT_EQ(town.MapsUnwrittenNotice, 0);
}

TEST_F(NewGameMapsNoticeTest, ANewGameThatWritesItsMapsOpensTheMenuAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(ReachHubAfterTheOpeningTalk());
    EXPECT_EQ(town.HubState, CTown::kHubMenu);
}

} // namespace
