// Every page of the level-up and party arrangement facilities drawn with the generated pictures: each must show a
// lit, many-coloured screen; with VORLAINE_SCREENSHOT_DIR set they are kept there for a look by eye.
#include "facility_world.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Walks both facilities page by page with button presses and checks the rendered screen on the
// way. A test first sets EXP, boosts, items or favourites so that the wanted pages have something
// to show, then opens the facility and moves on from the state the last press left. Between pages
// it goes back to the menu and writes the next row or cursor straight into the town before
// pressing decide, so the order of the presses matters.
class FacilityScreensTest : public FacilityWorldTest {
protected:
    FacilityScreensTest() { platform::HeadlessSetDrawing(true); }
    /// Lets the page's animations settle, then keeps and checks the screen.
    void Look(const std::string& name, int frames = 12, double lit = 0.15)
    {
        harness.StepFrames(frames);
        ExpectLitScreen(name.c_str(), lit, 40);
    }
    void Press(int pad) { ASSERT_TRUE(harness.Press(pad)); }
    void ExpectLoaded(std::initializer_list<int> handles)
    {
        // A handle of 0 or -1 fails here, so both an unfilled field and a failed load are caught.
        for (int h : handles)
            EXPECT_GT(h, 0);
    }
};

TEST_F(FacilityScreensTest, LevelUpPages)
{
    // This pays for three levels from level 1, so Right on the levels page can raise the count to
    // two and one level's EXP is still left for the all level-up.
    Chara(1).Exp = CParty::ExpForLevels(1, 3, Chara(1).ExpPercent);
    // Ten boosts is the limit, so the item used on this member later ends on the refusal page,
    // state 49.
    Chara(1).Boosts[0] = 10;
    EquipNum[809] = 3;
    for (int id = 801; id <= 820; ++id)
        EquipObtained[id] = 1;
    ASSERT_NO_FATAL_FAILURE(Open(CTown::kLevelUp, town.LevelUpState));
    ExpectLoaded({ town.KeeperPicture, town.CursorBack, town.BackGround, town.LocationName, system.AlertPicture });
    for (int picture : town.Shrine_Lv)
        EXPECT_GT(picture, 0);
    Look("levelup_01_menu.png", 30);

    Press(DX_PAD_DECIDE);
    town.ListCursor = 0;
    Look("levelup_10_list.png");
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_RIGHT);
    Look("levelup_11_levels.png");
    Press(DX_PAD_DECIDE);
    Look("levelup_12_banner.png", 30);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_RIGHT);
    Press(DX_PAD_DOWN);
    Look("levelup_13_allocate.png");
    // Two steps up from row 1 pass row 0 and wrap to the finish row, which keeps the points and
    // returns to the list.
    Press(DX_PAD_UP);
    Press(DX_PAD_UP);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_CANCEL);

    Chara(2).Exp = CParty::ExpForLevels(1, 2, Chara(2).ExpPercent);
    town.LevelUpMenu = 1;
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.LevelUpState, 20);
    Look("levelup_20_result.png", 40);
    // The result page ignores buttons until its counter reaches 100: 40 frames from the look and
    // 60 here.
    harness.StepFrames(60);
    Press(DX_PAD_DECIDE);
    town.LevelUpState = 20; // nobody can level now: the result that says so
    // The menu refuses this row when nobody can level, so the page is entered by hand and its
    // counter has to be restarted too.
    system.SceneFrame = 0;
    Look("levelup_20_nobody.png");
    Press(DX_PAD_DECIDE);

    town.LevelUpMenu = 2;
    Press(DX_PAD_DECIDE);
    Look("levelup_30_list.png");
    // Two stored points give Left on the second row something to take back; the cancel afterwards
    // returns them.
    Chara(5).BonusAlloc[1] = 2;
    town.ListCursor = 4;
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DOWN);
    Press(DX_PAD_LEFT);
    Look("levelup_31_allocate.png");
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);

    town.LevelUpMenu = 3;
    Press(DX_PAD_DECIDE);
    town.ItemCursor = 9;
    Look("levelup_40_items.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.LevelUpState, 41);
    Look("levelup_41_target.png");
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.LevelUpState, 49);
    Look("levelup_49_refused.png");
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);

    town.LevelUpMenu = 4;
    Press(DX_PAD_DECIDE);
    // Member 1 was levelled above, so it has levels to give up; a level 1 member would be refused
    // here.
    town.ListCursor = 0;
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.LevelUpState, 51);
    Press(DX_PAD_RIGHT);
    Look("levelup_51_level_down.png");
    Press(DX_PAD_DECIDE);
    Look("levelup_52_done.png");
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_CANCEL);

    town.LevelUpMenu = 5;
    Press(DX_PAD_DECIDE);
    ASSERT_EQ(town.LevelUpState, 60);
    Look("levelup_60_unify.png", 12, 0.08);
    Press(DX_PAD_DECIDE);
    Look("levelup_61_unified.png", 12, 0.05); // the empty places of the formation lie quiet and dark
}

TEST_F(FacilityScreensTest, PartyArrangementPages)
{
    town.FavouriteUsed[0] = 1;
    town.FavouriteSlots[0][0] = 2;
    town.FavouriteSlots[0][5] = 5;
    ASSERT_NO_FATAL_FAILURE(Open(CTown::kPartyChange, town.PartyState));
    ExpectLoaded({ town.KeeperPicture, town.CursorBack, system.AlertPicture, party.PBaseHalfSel });
    for (int picture : town.Vil_Other)
        EXPECT_GT(picture, 0);
    Look("party_01_menu.png", 30);
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_UP);
    Look("party_10_slots.png");
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_DOWN);
    Look("party_11_pick.png");
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);

    town.PartyMenu = 1;
    Press(DX_PAD_DECIDE);
    Look("party_20_unequip.png");
    Press(DX_PAD_DECIDE);
    Look("party_21_unequip_question.png");
    // The first cancel closes the question and the second the page, because the next row takes
    // effect from the menu.
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);

    town.PartyMenu = 2;
    Press(DX_PAD_DECIDE);
    Look("party_30_recall.png");
    Press(DX_PAD_DECIDE);
    Look("party_31_recall_question.png");
    Press(DX_PAD_CANCEL);
    Press(DX_PAD_CANCEL);

    town.PartyMenu = 3;
    Press(DX_PAD_DECIDE);
    Press(DX_PAD_RIGHT);
    Look("party_40_store.png");
    Press(DX_PAD_DECIDE);
    Look("party_41_store_question.png");
}

} // namespace
