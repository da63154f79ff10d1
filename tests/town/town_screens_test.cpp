// Whole town screens drawn with the generated pictures: the hub, the warp list and the encyclopedia. Each must show
// a lit, many-coloured picture rather than a black frame; with VORLAINE_SCREENSHOT_DIR set they are saved there for
// a look by eye.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/screen_look.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <gtest/gtest.h>

namespace {

class TownScreensTest : public GameTest {
protected:
    TownScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        system.ScreenEffects = 0;
    }

    static void Look(const char* name) { ExpectLitScreen(name, 0.25, 50); }
};

TEST_F(TownScreensTest, HubWarpListAndEncyclopedia)
{
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    SkipFacilityIntros(harness);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    harness.StepFrames(10);
    Look("town_hub.png");

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_EQ(town.HubCursor, 5);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(60, [&] { return town.EntryState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    harness.StepFrames(10);
    Look("town_warp_list.png");
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    ASSERT_TRUE(harness.StepUntil(60, [&] { return town.HubState == CTown::kHubMenu; }));

    for (int n : { 101, 102, 103, 140, 150, 151, 160, 170, 9001 })
        party.DefeatCount[n] = 1;
    party.BattlesWon = 9;
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kRecords; }));
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.RecordsState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    harness.StepFrames(10);
    Look("town_encyclopedia.png");
}

} // namespace
