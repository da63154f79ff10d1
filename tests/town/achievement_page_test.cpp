// The achievement page of the records facility: its cursor and new marks, the lines each state shows, and the whole
// way from the hub to the page and back.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "records_world.h"
#include "support/screen_look.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

class AchievementPageTest : public RecordsFacilityTest {
protected:
    // Facility 5 open on its menu, then its second row decided.
    void OpenPage()
    {
        ASSERT_NO_FATAL_FAILURE(OpenRecords());
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_EQ(town.RecordsState, 20);
    }
    int Cell() const { return 13 * town.RecordsRow + town.RecordsCursor; }
};

TEST_F(AchievementPageTest, OnlyAMoveClearsTheNewMarkOfTheCellItLandsOn)
{
    for (int cell : { 0, 1, 12, 91 })
        party.AchievementNew[cell] = 1;
    OpenPage();
    EXPECT_EQ(Cell(), 0);
    EXPECT_EQ(party.AchievementNew[0], 1) << "opening on a cell is not a move";
    struct Step {
        int pad;
        int cell;
    };
    // Every edge wraps within its own row or column.
    const Step steps[]
        = { { DX_PAD_UP, 91 }, { DX_PAD_DOWN, 0 }, { DX_PAD_LEFT, 12 }, { DX_PAD_RIGHT, 0 }, { DX_PAD_RIGHT, 1 } };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cell);
        harness.Press(s.pad);
        ASSERT_EQ(Cell(), s.cell);
        EXPECT_EQ(party.AchievementNew[s.cell], 0);
    }
    EXPECT_EQ(town.RecordsState, 20);
}

TEST_F(AchievementPageTest, CancelCountsOnlyWithoutAMoveAndDecideDoesNothing)
{
    OpenPage();
    EXPECT_TRUE(PressPlayed(DX_PAD_DECIDE).empty());
    EXPECT_EQ(town.RecordsState, 20);
    harness.Press(DX_PAD_DOWN | DX_PAD_CANCEL);
    EXPECT_EQ(town.RecordsState, 20);
    EXPECT_EQ(Cell(), 13);
    harness.Press(DX_PAD_CANCEL);
    EXPECT_EQ(town.RecordsState, 1);
    EXPECT_EQ(town.RecordsMenu, 1);
    EXPECT_EQ(Cell(), 0);
    EXPECT_EQ(town.RecordsFrame, 0);
    // Reopening grows the grid in again from the first cell.
    harness.Press(DX_PAD_DECIDE);
    EXPECT_EQ(town.RecordsState, 20);
    EXPECT_EQ(Cell(), 0);
    EXPECT_EQ(town.RecordsFrame, 1);
}

TEST_F(AchievementPageTest, DetailsShowAsManyLinesAsTheStateAllows)
{
    platform::HeadlessSetDrawing(true);
    struct Case {
        int cell;
        int state;
        std::array<bool, 4> lines; // condition, reward, first and second description line
    };
    const Case cases[] = {
        { 0, 0, { true, false, false, false } },
        { 0, 1, { true, true, false, false } },
        { 0, 2, { true, true, true, false } },
        { 3, 2, { true, true, true, true } },
        // The last cells keep placeholders for condition and reward but show their description.
        { 95, 0, { true, false, false, false } },
        { 95, 1, { true, true, false, false } },
        { 103, 2, { true, true, true, true } },
    };
    constexpr int kTop = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " state " << c.state);
        dx_draw_box(0, 0, 800, 600, 0, 1);
        town.DrawAchievementDetails(20, kTop, c.cell, c.state);
        for (int line = 0; line < 4; ++line) {
            bool lit = false;
            for (int y = kTop + 18 * line; y < kTop + 18 * line + 16; ++y)
                for (int x = 20; x < 400 && !lit; ++x)
                    lit = (platform::BackBufferPixel(x, y) & 0xFFFFFF) != 0;
            EXPECT_EQ(lit, c.lines[line]) << "line " << line;
        }
    }
}

TEST_F(AchievementPageTest, RewardLinesNameEachRewardOnceWithItsCount)
{
    struct Case {
        int cell;
        const char* line;
    };
    const Case cases[] = {
        { 0, "獲得報酬：癒しの葉" },
        { 17, "獲得報酬：MPの実×2" },
        { 27, "獲得報酬：HPの実×3" },
        { 91, "獲得報酬：スキルの種、MPの実" },
        { 6, "獲得報酬：所持金＋100" },
    };
    for (const Case& c : cases) {
        char line[256];
        town.FormatRewardLine(c.cell, line, sizeof line);
        EXPECT_STREQ(line, c.line);
    }
}

// Title, new game, hub, records, the page and back to the hub menu. The page is drawn, so that it can be told apart
// from a blank screen and, with VORLAINE_SCREENSHOT_DIR set, saved there as a picture for a look by eye.
TEST_F(AchievementPageTest, HubLeadsToThePageAndBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    SkipFacilityIntros(harness);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kRecords; }));
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.RecordsState == 1; }));

    town.UnlockAchievement(0);
    town.UnlockAchievement(30);
    town.UnlockAchievement(96);
    party.AchievementNew[0] = 0;
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.RecordsState, 20);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    platform::HeadlessSetDrawing(true);
    harness.StepFrames(20);
    ExpectLitScreen("town_achievement_page.png", 0.4, 100);

    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_EQ(town.RecordsState, 1);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    ASSERT_TRUE(harness.StepUntil(60, [&] { return town.HubState == CTown::kHubMenu; }));
    EXPECT_EQ(town.HubCursor, 4);
    EXPECT_EQ(town.RecordsState, 0);
}

} // namespace
