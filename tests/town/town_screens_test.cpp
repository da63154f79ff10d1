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
#include "town/warp_rows.h"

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

// A list longer than its sixteen rows marks the side it runs on past them, beside the top or the bottom row; a
// list that all shows, sixteen rows at most, has no mark.
TEST_F(TownScreensTest, TheWarpListMarksTheRowsItRunsOnPast)
{
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    town.EnterFacility(CTown::kDungeonEntry);
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(60, [&] { return town.EntryState == 1; }));
    struct Case {
        int points, scroll;
        bool above, below;
    };
    const Case cases[] = {
        { 2, 0, false, false }, { 15, 0, false, false }, // the return row and 15 points: sixteen rows, all shown
        { 20, 0, false, true }, { 20, 2, true, true }, { 20, 5, true, false }, // the last entry on the bottom row
    };
    // The marks' boxes, right of the rows: beside the top row (y 64) and the bottom row (y 64 + 22 x 15).
    const auto marked = [](int rowY) { return WhitePixelsIn(430, rowY, 450, rowY + 20) > 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, scroll " << c.scroll);
        events.EventFlag.fill(0);
        for (int i = 1; i < c.points; ++i)
            events.EventFlag[kWarpRows[i].code] = 2;
        town.BuildWarpList();
        town.WarpCursor = 0;
        town.WarpScroll = c.scroll;
        harness.StepFrames(1);
        EXPECT_EQ(marked(64), c.above);
        EXPECT_EQ(marked(64 + 22 * 15), c.below);
    }
    KeepScreenshot("town_warp_list_late.png");
}

} // namespace
