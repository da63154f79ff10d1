// The camp's items page: the category choice, each category's page range (the sub equipment's fixed when it is
// opened), paging through a category, and what leaving resets.
#include "menu/camp_fixture.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

// Tests start from the category choice, reached through the camp's own menu entry. OpenItems uses
// fatal assertions, which only return from the helper, so each test wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop there as well.
class ItemsPageTest : public CampGameTest {
protected:
    void OpenItems()
    {
        OpenCamp(CMenu::kFromTown);
        OpenEntry(2);
        ASSERT_EQ(menu.MenuPage, CMenu::kPageItems);
        ASSERT_EQ(menu.ItemState, CMenu::kItemCategories);
    }
};

TEST_F(ItemsPageTest, CategoriesWrapSidewaysAndOpenTheirPageRanges)
{
    ASSERT_NO_FATAL_FAILURE(OpenItems());
    EXPECT_TRUE(PressPlayed(DX_PAD_UP).empty());
    EXPECT_TRUE(PressPlayed(DX_PAD_DOWN).empty());
    // Left from category 0 wraps to 3, and the Right below wraps back to 0, which is where the
    // loop over the categories has to start.
    EXPECT_TRUE(PressPlays(DX_PAD_LEFT, system.SeSelect));
    EXPECT_EQ(menu.ItemCategory, 3);
    harness.Press(DX_PAD_RIGHT);
    EXPECT_EQ(menu.ItemCategory, 0);

    struct Range {
        int first, last;
    };
    // Both ends are inclusive. The second range ends at 14 while EventFlag[2014] is as the fixture
    // left it; the next test sets that flag to 2 and gets 15.
    constexpr Range kRanges[4] = { { 0, 1 }, { 10, 14 }, { 25, 28 }, { 40, 42 } };
    for (int category = 0; category < 4; ++category) {
        SCOPED_TRACE(category);
        // Stale values on purpose: the checks for row 0 and column 1 below would pass by accident
        // if the cursor already stood there.
        menu.ItemRow = 5;
        menu.ItemColumn = 2;
        EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
        ASSERT_EQ(menu.ItemState, CMenu::kItemBrowsing);
        // A press takes two frames, so without a restart the clock would have moved on by two. A
        // count of 1 means that opening the category set it back.
        EXPECT_EQ(system.SceneFrame, 1);
        EXPECT_EQ(menu.ItemPage, kRanges[category].first);
        EXPECT_EQ(menu.ItemFirstPage, kRanges[category].first);
        EXPECT_EQ(menu.ItemLastPage, kRanges[category].last);
        EXPECT_EQ(menu.ItemRow, 0);
        EXPECT_EQ(menu.ItemColumn, 1);
        EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
        EXPECT_EQ(menu.ItemState, CMenu::kItemCategories);
        EXPECT_EQ(menu.ItemCategory, category) << "browsing returns to its category";
        // Steps to the next category for the following pass; after the fourth it wraps to 0.
        harness.Press(DX_PAD_RIGHT);
    }
}

TEST_F(ItemsPageTest, BrowsingWrapsRowsCrossesPagesAndKeepsTheRangeItOpenedWith)
{
    ASSERT_NO_FATAL_FAILURE(OpenItems());
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.ItemLastPage, 14);
    struct Move {
        int pad, page, row, column;
    };
    // The moves are cumulative, each starting where the last one ended. Rows run 0 to 9 and wrap
    // within the page, while columns 1 and 2 lead over to the neighbouring page: Left from page
    // 10, column 1 lands on page 14, column 2, and Right from there returns to page 10, column 1.
    constexpr Move kMoves[] = { { DX_PAD_UP, 10, 9, 1 }, { DX_PAD_DOWN, 10, 0, 1 }, { DX_PAD_LEFT, 14, 0, 2 },
        { DX_PAD_RIGHT, 10, 0, 1 }, { DX_PAD_RIGHT, 10, 0, 2 }, { DX_PAD_RIGHT, 11, 0, 1 }, { DX_PAD_LEFT, 10, 0, 2 } };
    for (const Move& move : kMoves) {
        EXPECT_TRUE(PressPlays(move.pad, system.SeSelect));
        EXPECT_EQ(menu.ItemPage, move.page);
        EXPECT_EQ(menu.ItemRow, move.row);
        EXPECT_EQ(menu.ItemColumn, move.column);
    }
    EXPECT_TRUE(PressPlayed(DX_PAD_DECIDE).empty());
    EXPECT_EQ(menu.ItemState, CMenu::kItemBrowsing);

    // The cursor is on page 10, column 2, so the first Left reaches column 1 and the second wraps
    // to the last page. It is still 14, because the flag is read when a category opens and not
    // while paging.
    events.EventFlag[2014] = 2;
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(menu.ItemPage, 14) << "the range it was opened with";
    // Closing and reopening the category works the range out again, now with the flag set.
    harness.Press(DX_PAD_CANCEL);
    harness.Press(DX_PAD_DECIDE);
    EXPECT_EQ(menu.ItemLastPage, 15);
}

TEST_F(ItemsPageTest, OnlyLeavingResetsTheCategoryAndTheIconTimer)
{
    ASSERT_NO_FATAL_FAILURE(OpenItems());
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    const int timer = menu.ItemTimer;
    harness.StepFrames(5);
    EXPECT_EQ(menu.ItemTimer, timer) << "counts only in the category choice";
    harness.Press(DX_PAD_CANCEL);
    // Of the two frames of the press, the one that cancels still counts as browsing, so only the
    // second adds to the timer.
    EXPECT_EQ(menu.ItemTimer, timer + 1);
    // An arbitrary mark: 40 plus the two frames of the press is the 42 expected below, so a
    // restart on leaving would show.
    system.SceneFrame = 40;
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.ItemCategory, 0);
    EXPECT_EQ(menu.ItemTimer, 0);
    EXPECT_EQ(system.SceneFrame, 42) << "leaving keeps the scene clock";
}

// Whole screens for a look by eye: written when VORLAINE_SCREENSHOT_DIR names a folder.
TEST_F(ItemsPageTest, DrawsTheCategoryChoiceAndEachCategorysPage)
{
    platform::HeadlessSetDrawing(true);
    // The ids cover all four categories. The remainder gives varied counts, and none of these ids
    // is a multiple of 5, so no count is zero.
    for (int id : { 1, 2, 4, 201, 202, 501, 503, 801, 808 }) {
        EquipObtained[id] = 1;
        EquipNum[id] = id % 5;
    }
    EquipNum[3] = 7; // owned, never obtained: only question marks
    ASSERT_NO_FATAL_FAILURE(OpenItems());
    harness.StepFrames(3);
    KeepScreenshot("camp_items_opening.png");
    harness.StepFrames(8);
    // The list's plate, faint while a category is chosen, is dark under it: a fifth of the screen is lit.
    ExpectLitScreen("camp_items_categories.png", 0.15, 100);
    const char* kShots[4]
        = { "camp_items_main.png", "camp_items_sub.png", "camp_items_materials.png", "camp_items_special.png" };
    // The shots are in category order. Right while browsing moves to column 2 of the first page
    // before the shot is taken; the one after Cancel chooses the next category.
    for (const char* shot : kShots) {
        harness.Press(DX_PAD_DECIDE);
        harness.Press(DX_PAD_RIGHT);
        ExpectLitScreen(shot, 0.2, 100);
        harness.Press(DX_PAD_CANCEL);
        harness.Press(DX_PAD_RIGHT);
    }
}

} // namespace
