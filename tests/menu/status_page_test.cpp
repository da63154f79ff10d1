// The camp's status page: the character choice, the three views stepping through every formation slot, the
// explanation picture, and the skill list with its learnability marks.
#include "menu/camp_fixture.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "tables/class_skill.h"

#include <gtest/gtest.h>

namespace {

// OpenStatus stops at the character choice with slot 0 chosen, and OpenMainView goes on to that
// member's main view. Both assert fatally, so callers have to check for failure before going on.
class StatusPageTest : public CampGameTest {
protected:
    void OpenStatus()
    {
        OpenCamp(CMenu::kFromTown);
        OpenEntry(0);
        ASSERT_EQ(menu.MenuPage, CMenu::kPageStatus);
    }
    /// From the choice on slot 0, the main view of member 1.
    void OpenMainView()
    {
        ASSERT_NO_FATAL_FAILURE(OpenStatus());
        ASSERT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
        ASSERT_EQ(menu.StatusState, CMenu::kStatusMain);
    }
};

TEST_F(StatusPageTest, ChoiceMovesOverTheRowsAndDecidesOnlyOnAMember)
{
    ASSERT_NO_FATAL_FAILURE(OpenStatus());
    EXPECT_EQ(menu.StatusState, CMenu::kStatusChoice);
    struct Move {
        int pad, slot;
    };
    // Up climbs from the front row through the reserve rows and wraps; down the other way; sideways wraps in a row.
    constexpr Move kMoves[] = { { DX_PAD_UP, 4 }, { DX_PAD_UP, 8 }, { DX_PAD_UP, 0 }, { DX_PAD_DOWN, 8 },
        { DX_PAD_DOWN, 4 }, { DX_PAD_DOWN, 0 }, { DX_PAD_LEFT, 3 }, { DX_PAD_RIGHT, 0 }, { DX_PAD_RIGHT, 1 } };
    // The moves form one chain over three rows of four slots: Up goes 0, 4, 8 and back to 0, and
    // Left from 0 goes to 3, the end of the same row. Unlike the choice on the skills page, this
    // one accepts arrows back to back, with no wait after a move.
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.slot);
        EXPECT_TRUE(PressPlays(move.pad, system.SeSelect));
        EXPECT_EQ(menu.StatusSlot, move.slot);
        EXPECT_EQ(menu.StatusPickTimer, 5) << "set to 4 by the move, one frame since";
    }
    // The chain ended on slot 1, so Up leads to slot 5, which the next line confirms is empty.
    harness.Press(DX_PAD_UP);
    ASSERT_EQ(party.FormationSlots[5], 0);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeSelect)) << "an empty slot is no error here";
    EXPECT_EQ(menu.StatusState, CMenu::kStatusChoice);

    // Back down to slot 1 and on to slot 2, which holds a member.
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_RIGHT);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
    EXPECT_EQ(menu.StatusState, CMenu::kStatusMain);
    EXPECT_EQ(menu.StatusSlot, 2);
    // Deciding also builds the skill list for the chosen member, before the skill view is ever
    // shown.
    EXPECT_EQ(menu.SkillCount, menu.CountSkills(kMembers[2]));
    EXPECT_EQ(menu.SkillList[0].SkillId, Member(2).SkillSlots[0].Id);
}

TEST_F(StatusPageTest, ViewsStepThroughAllTwelveSlotsAndCycleWithoutRestartingTheSlide)
{
    ASSERT_NO_FATAL_FAILURE(OpenMainView());
    // The remainder turns the twelfth step into slot 0, so the loop visits 1 to 11 and ends with
    // the wrap. Empty slots are visited too, unlike on the skills page, where switching passes
    // over them.
    for (int k = 1; k <= 12; ++k) {
        const int slot = k % 12;
        SCOPED_TRACE(slot);
        EXPECT_TRUE(PressPlays(DX_PAD_RIGHT, system.SeSelect));
        EXPECT_EQ(menu.StatusSlot, slot);
        EXPECT_EQ(menu.StatusTimer, 1) << "the slide restarts on a slot change";
        // An empty slot holds the number 0, and record 0 is a blank character with no skills, so
        // the views need a valid record 0 to work with.
        EXPECT_EQ(menu.SkillCount, menu.CountSkills(party.FormationSlots[slot])) << "the blank record when empty";
    }
    EXPECT_TRUE(PressPlays(DX_PAD_LEFT, system.SeSelect));
    EXPECT_EQ(menu.StatusSlot, 11);
    // Returns from slot 11 to the member in slot 0 and restarts the slide, leaving the timer at 1.
    harness.Press(DX_PAD_RIGHT);

    // Takes the timer from 1 to 11, well clear of its restart value. The three views then have to
    // read 13, 15 and 17; a restart would drop it back to 1.
    harness.StepFrames(10);
    for (int view : { CMenu::kStatusSkills, CMenu::kStatusOther, CMenu::kStatusMain }) {
        const int timer = menu.StatusTimer;
        EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeSelect));
        EXPECT_EQ(menu.StatusState, view);
        // Two is just the length of a press, so changing the view leaves this timer running, while
        // the scene clock checked below does start again.
        EXPECT_EQ(menu.StatusTimer, timer + 2);
        EXPECT_EQ(system.SceneFrame, 1);
    }
    // Moves from the main view to the skill view, where the menu button has to be ignored.
    harness.Press(DX_PAD_DECIDE);
    EXPECT_TRUE(PressPlayed(DX_PAD_MENU).empty()) << "the explanation opens only over the main view";
    EXPECT_EQ(menu.StatusState, CMenu::kStatusSkills);

    // Cancel works in two stages with different sounds: from a view it goes back to the choice
    // with the select sound, and from the choice it leaves the page with the cancel sound.
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeSelect));
    EXPECT_EQ(menu.StatusState, CMenu::kStatusChoice);
    EXPECT_EQ(menu.MenuPage, CMenu::kPageStatus);
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.StatusSlot, 0);
    EXPECT_EQ(menu.StatusPickTimer, 0);
}

TEST_F(StatusPageTest, ExplanationScrollsSixPixelsAFrameWhileHeldAndAnyButtonClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenMainView());
    int width = 0, height = 0;
    dx_get_image_size(menu.Status_LExplain0, &width, &height);
    // The scroll limit follows from this height: 660 less the 600 lines of the screen leaves 60.
    ASSERT_EQ(height, 660);
    for (int close : { DX_PAD_DECIDE, DX_PAD_CANCEL, DX_PAD_MENU }) {
        EXPECT_TRUE(PressPlays(DX_PAD_MENU, system.SeSelect));
        ASSERT_EQ(menu.StatusState, CMenu::kStatusExplanation);
        EXPECT_EQ(menu.StatusScrollMax, 60);
        harness.Hold(DX_PAD_DOWN);
        // Ten frames at 6 pixels each reach the limit of 60 exactly. The five frames after that
        // would lead to 90 and show that the scroll stops at the limit.
        harness.StepFrames(10);
        EXPECT_EQ(menu.StatusScroll, 60);
        harness.StepFrames(5);
        EXPECT_EQ(menu.StatusScroll, 60);
        harness.Hold(DX_PAD_UP | DX_PAD_DOWN);
        // Three frames at 6 pixels take 18 off the 60 and leave 42; had the two directions
        // cancelled out, it would still be 60.
        harness.StepFrames(3);
        EXPECT_EQ(menu.StatusScroll, 42) << "up wins";
        // Lets go of the arrows for a frame, so that the closing button is the only one down and
        // nothing scrolls in between.
        harness.Hold(0);
        harness.Step();
        EXPECT_TRUE(PressPlays(close, system.SeCancel));
        EXPECT_EQ(menu.StatusState, CMenu::kStatusMain);
        // Closing clears both values, so each pass of the loop starts from the top and works out
        // the limit afresh.
        EXPECT_EQ(menu.StatusScroll, 0);
        EXPECT_EQ(menu.StatusScrollMax, 0);
    }
    menu.Status_LExplain0 = menu.NBase0; // a picture no higher than the screen
    harness.Press(DX_PAD_MENU);
    // The limit is held at 0 for a short picture. A negative one would let the picture move
    // although all of it is visible.
    EXPECT_EQ(menu.StatusScrollMax, 0);
    harness.Hold(DX_PAD_DOWN);
    harness.StepFrames(5);
    EXPECT_EQ(menu.StatusScroll, 0);
}

// Whole screens for a look by eye: written when VORLAINE_SCREENSHOT_DIR names a folder.
TEST_F(StatusPageTest, DrawsTheChoiceTheThreeViewsAndTheExplanation)
{
    platform::HeadlessSetDrawing(true);
    // A negative and a positive number, so that the drawn page shows a minus sign and a bonus that
    // is not zero.
    Member(0).SkillPoints = -12;
    Member(0).BonusPoints = 7;
    ASSERT_NO_FATAL_FAILURE(OpenStatus());
    harness.StepFrames(8);
    ExpectLitScreen("camp_status_choice.png", 0.3, 200);
    harness.Press(DX_PAD_DECIDE);
    harness.StepFrames(8);
    // The skill view lays its list on a deep board across the screen: a quarter of it is lit.
    const struct {
        const char* shot;
        double lit;
    } kMemberShots[3]
        = { { "camp_status_main.png", 0.3 }, { "camp_status_skills.png", 0.24 }, { "camp_status_other.png", 0.3 } };
    // Each shot is taken before the press that leads to the next view. The third press returns to
    // the main view, the only one from which the explanation opens below.
    for (const auto& view : kMemberShots) {
        ExpectLitScreen(view.shot, view.lit, 200);
        harness.Press(DX_PAD_DECIDE);
    }
    harness.Press(DX_PAD_MENU);
    harness.Hold(DX_PAD_DOWN);
    // Twenty frames would scroll 120 pixels, so the picture is drawn at its lower end.
    harness.StepFrames(20);
    harness.Hold(0);
    ExpectLitScreen("camp_status_explanation.png", 0.3, 50);
    harness.Press(DX_PAD_CANCEL);
    // Closing the explanation returns to the main view of slot 0, and Left wraps from there to
    // slot 11.
    harness.Press(DX_PAD_LEFT);
    ASSERT_EQ(party.FormationSlots[11], 0);
    harness.StepFrames(8);
    // An empty slot's skill view is the list's deep board and little else: a few hundredths of the screen are lit.
    const struct {
        const char* shot;
        double lit;
    } kEmptyShots[3] = { { "camp_status_main_empty.png", 0.22 }, { "camp_status_skills_empty.png", 0.05 },
        { "camp_status_other_empty.png", 0.22 } };
    for (const auto& view : kEmptyShots) {
        ExpectLitScreen(view.shot, view.lit, 100);
        harness.Press(DX_PAD_DECIDE);
    }
}

// Calls the counting and list building directly on one character, with no page open and no game
// data asked for. The constructor clears slots and aptitudes, so that the test of the marks sees
// only the skills it enters itself.
class SkillListTest : public testing::Test {
protected:
    SkillListTest()
    {
        for (SkillSlot& slot : record.SkillSlots)
            slot = {};
        for (int& aptitude : record.Aptitudes)
            aptitude = 0;
    }

    // Has to stay the first member: the two references below are bound to objects inside it, and
    // members are initialised in the order of their declaration.
    GameHarness harness{ HarnessData::None };
    CMenu& menu = *harness.game().Menu;
    CCharacter& record = *harness.game().Party->Characters[1];
};

TEST_F(SkillListTest, ClosesUpEmptySlotsAndMarksEachSkill)
{
    struct Case {
        int slot, id, level, mark;
    };
    // Boosts 1-12 and high boosts 25-36 need the aptitude they share (entry 1 is on, 2 and 11 are off) before
    // anything else counts; boosts 13-24 and every other skill do not. Four points: boosts cost 2, high boost 26
    // costs 3, spells 5.
    constexpr Case kCases[] = {
        { 0, 2, 0, CMenu::kMarkLearnable },
        { 3, 3, 5, CMenu::kMarkNoAptitude },
        { 7, 26, 0, CMenu::kMarkLearnable },
        { 10, 27, 5, CMenu::kMarkNoAptitude },
        { 11, 12, 0, CMenu::kMarkNoAptitude },
        { 12, 36, 0, CMenu::kMarkNoAptitude },
        { 20, 13, 0, CMenu::kMarkLearnable },
        { 21, 24, 5, CMenu::kMarkMastered },
        { 30, 500, 1, CMenu::kMarkTooFewPoints },
        { 31, 26, 5, CMenu::kMarkMastered },
        { 59, 208, 3, CMenu::kMarkLearnable },
    };
    // Entry 1 serves both skill 2 and skill 26, as the two groups count their aptitudes from 1 and
    // from 25. Skills 3 and 27 share entry 2 in the same way and stay locked even at level 5.
    record.Aptitudes[1] = 1;
    record.SkillPoints = 4;
    for (const Case& c : kCases)
        record.SkillSlots[c.slot] = { c.id, c.level };
    menu.SkillCount = menu.CountSkills(1);
    menu.BuildSkillList(1);
    EXPECT_EQ(menu.SkillCount, static_cast<int>(std::size(kCases)));
    // The index is the place in the list and not the slot: the skill in slot 59 is the eleventh
    // one entered and so appears at index 10. Order is kept and only the gaps vanish.
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].id);
        EXPECT_EQ(menu.SkillList[i].SkillId, kCases[i].id);
        EXPECT_EQ(menu.SkillList[i].Level, kCases[i].level);
        EXPECT_EQ(menu.SkillList[i].SkillMark, kCases[i].mark);
    }
    // The entry after the last skill has to be empty, so leftovers of a longer list cannot show.
    EXPECT_EQ(menu.SkillList[std::size(kCases)].SkillId, 0);

    record.SkillPoints = -1;
    menu.BuildSkillList(1);
    EXPECT_EQ(menu.SkillList[0].SkillMark, CMenu::kMarkTooFewPoints) << "negative points learn nothing";
    EXPECT_EQ(menu.SkillList[10].SkillMark, CMenu::kMarkTooFewPoints) << "not even a skill costing 1";

    // Building for the blank record directly after a full list shows that the old entries are
    // cleared and not just left behind a count of 0.
    menu.BuildSkillList(0);
    EXPECT_EQ(menu.CountSkills(0), 0);
    EXPECT_EQ(menu.SkillList[0].SkillId, 0) << "the blank record lists nothing";
}

TEST_F(SkillListTest, EveryRosterCharacterHoldsAtLeastEighteenRowsOfSkills)
{
    CParty& party = *harness.game().Party;
    for (int n = 1; n <= 48; ++n) {
        party.Characters[n]->RecalcStats(1);
        // Twenty rows are two more than the window of the skills page holds, so no character
        // leaves it partly empty and each list can scroll.
        EXPECT_GE(menu.CountSkills(n), 20) << n;
    }
}

} // namespace
