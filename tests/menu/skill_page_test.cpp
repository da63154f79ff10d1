// The camp's skill learning page: refused in the dungeon, the member choice's slow cursor, the 18-row window over a
// member's skills, switching members, and learning a level.
#include "menu/camp_fixture.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "tables/class_skill.h"

#include <gtest/gtest.h>

namespace {

// OpenSkills stops at the member choice and OpenList goes one step further, into the first
// member's list. A test that needs a special formation or special character values has to set them
// before calling either, as the page reads them on the way in.
class SkillPageTest : public CampGameTest {
protected:
    void OpenSkills()
    {
        OpenCamp(CMenu::kFromTown);
        OpenEntry(5);
        ASSERT_EQ(menu.MenuPage, CMenu::kPageSkills);
        ASSERT_EQ(menu.SkillPageState, CMenu::kSkillChoice);
    }
    /// The list of the member in slot 0, the pick timer past its wait.
    void OpenList()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSkills());
        ASSERT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
        ASSERT_EQ(menu.SkillPageState, CMenu::kSkillList);
    }
    /// The first roster character holding exactly `count` skills.
    int RosterWith(int count)
    {
        // Characters are numbered from 1 and 0 is the blank record, so returning 0 can stand for
        // no match; callers assert on it before using the number.
        for (int n = 1; n <= 48; ++n) {
            // The recalculation comes before the count so that the skill slots are filled in. It
            // runs on every character up to the match, not just on the one returned.
            party.Characters[n]->RecalcStats(1);
            if (menu.CountSkills(n) == count)
                return n;
        }
        return 0;
    }
};

TEST_F(SkillPageTest, IsRefusedInTheDungeonAndReturnsSilentlyAfterTenFrames)
{
    platform::HeadlessSetDrawing(true);
    OpenCamp(CMenu::kFromDungeon);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_DOWN);
    // The error sound does not keep the menu on its main page: the skills page does open, but in
    // its refused state, and has to be left again.
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageSkills);
    EXPECT_EQ(menu.SkillPageState, CMenu::kRefused);
    harness.StepFrames(4);
    // The camp's deep backdrop under the refusal box: about a sixth of the screen is lit.
    ExpectLitScreen("camp_skills_refused.png", 0.12, 50);
    // The press that opened the page took two frames and the steps above four, so this one falls
    // inside the deaf time. Its own two frames and the two stepped below complete the ten, and the
    // Cancel after them is heard.
    harness.Press(DX_PAD_DECIDE);
    EXPECT_EQ(menu.MenuPage, CMenu::kPageSkills) << "deaf for ten frames";
    harness.StepFrames(2);
    EXPECT_TRUE(PressPlayed(DX_PAD_CANCEL).empty());
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.SkillPageState, CMenu::kSkillChoice);
}

TEST_F(SkillPageTest, ChoiceIgnoresArrowsForSixFramesAfterOpeningAndTwoAfterAMove)
{
    ASSERT_NO_FATAL_FAILURE(OpenSkills());
    // The timer is already 1 here. Four more frames make it 5, so the first Right arrives on frame
    // 6 and is dropped. That press also uses up frame 7, and the second Right arrives on frame 8
    // and moves the cursor.
    ASSERT_EQ(menu.SkillPickTimer, 1);
    harness.StepFrames(4);
    EXPECT_TRUE(PressPlayed(DX_PAD_RIGHT).empty()) << "frame 6 of the page";
    EXPECT_EQ(menu.SkillChar, 0);
    EXPECT_TRUE(PressPlays(DX_PAD_RIGHT, system.SeSelect));
    EXPECT_EQ(menu.SkillChar, 1);
    EXPECT_TRUE(PressPlayed(DX_PAD_UP).empty()) << "the second frame after the move";
    EXPECT_TRUE(PressPlays(DX_PAD_UP, system.SeSelect));
    // Slots lie in rows of four, so Up from slot 1 leads to slot 5 in the next row.
    EXPECT_EQ(menu.SkillChar, 5);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeSelect)) << "an empty slot";
    EXPECT_EQ(menu.SkillPageState, CMenu::kSkillChoice);
    // Set directly to skip the moves and their waits; slot 2 holds a member, unlike slot 5 above.
    menu.SkillChar = 2;
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide)) << "decide does not wait";
    EXPECT_EQ(menu.SkillPageState, CMenu::kSkillList);
    EXPECT_EQ(menu.SkillCount, menu.CountSkills(kMembers[2]));
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.SkillPageState, CMenu::kSkillChoice);
    EXPECT_EQ(menu.SkillChar, 2) << "back to the choice on the same member";
    // The second Cancel leaves the page, and only this one puts the chosen slot back to 0.
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.SkillChar, 0);
}

TEST_F(SkillPageTest, WindowScrollsWrapsAndDrawsItsThumbForTwentySkills)
{
    platform::HeadlessSetDrawing(true);
    // Twenty skills are two more than the 18 rows of the window, so the top can be 0, 1 or 2 and
    // both ends of the scrolling are quickly reached.
    const int twenty = RosterWith(20);
    ASSERT_NE(twenty, 0);
    party.FormationSlots[0] = twenty;
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_EQ(menu.SkillCount, 20);
    EXPECT_TRUE(PressPlays(DX_PAD_UP, system.SeSelect));
    // The selected entry is top plus row: 2 + 17 = 19, the last of twenty counted from 0.
    EXPECT_EQ(menu.SkillRow, 17);
    EXPECT_EQ(menu.SkillTop, 2) << "the last entry";
    harness.Press(DX_PAD_DOWN);
    EXPECT_EQ(menu.SkillRow, 0);
    EXPECT_EQ(menu.SkillTop, 0);
    // The first 17 presses take the cursor down to the bottom row, and the last two scroll the
    // window under it.
    for (int i = 0; i < 19; ++i)
        harness.Press(DX_PAD_DOWN);
    EXPECT_EQ(menu.SkillRow, 17);
    EXPECT_EQ(menu.SkillTop, 2) << "scrolled by two at most";
    // Going up moves the cursor inside the window first; the top stays until the cursor has
    // reached row 0.
    harness.Press(DX_PAD_UP);
    EXPECT_EQ(menu.SkillRow, 16);
    EXPECT_EQ(menu.SkillTop, 2);
    // u = 37300 / 20 = 1865: the thumb starts 1865 x 2 / 100 = 37 px down and is 1865 x 18 / 100 = 335 px high.
    const uint32_t white = platform::BackBufferPixel(12, 102 + 37);
    // Each end of the thumb is tested with two neighbouring pixels: 139 is its first line and 138
    // is above it, 473 is its last line and 474 is below it. A thumb off by one pixel in place or
    // height fails.
    EXPECT_NE(white, platform::BackBufferPixel(12, 102 + 36));
    EXPECT_EQ(platform::BackBufferPixel(12, 102 + 37 + 334), white);
    EXPECT_NE(platform::BackBufferPixel(12, 102 + 37 + 335), white);
}

TEST_F(SkillPageTest, SwitchingMembersSkipsEmptySlotsKeepsTheRowAndPullsTheWindowBack)
{
    const int twenty = RosterWith(20);
    ASSERT_NE(twenty, 0);
    party.FormationSlots[5] = twenty;
    ASSERT_NO_FATAL_FAILURE(OpenList());
    // A top of 4 is beyond what a list of 20 allows, so the switch to slot 5 has to correct it.
    // Row 6 fits in the window and must survive every switch.
    menu.SkillTop = 4;
    menu.SkillRow = 6;
    const int kOrder[] = { 1, 2, 5, 0 };
    for (int slot : kOrder) {
        EXPECT_TRUE(PressPlays(DX_PAD_RIGHT, system.SeSelect));
        EXPECT_EQ(menu.SkillChar, slot);
        EXPECT_EQ(menu.SkillRow, 6);
        EXPECT_EQ(menu.SkillCount, menu.CountSkills(party.FormationSlots[slot]));
        // The first list entry is compared with the member's first slot to show that the list was
        // rebuilt and not just counted. This relies on slot 0 being filled, since empty slots are
        // left out of the list.
        EXPECT_EQ(menu.SkillList[0].SkillId, party.Characters[party.FormationSlots[slot]]->SkillSlots[0].Id);
    }
    EXPECT_EQ(menu.SkillTop, 2) << "pulled back to 20 - 18 by the shorter list";
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(menu.SkillChar, 5);
    // Empties the slot the cursor stands on as well, so Left has to search down from 5 past four
    // empty slots to reach slot 0.
    for (int slot = 1; slot < 12; ++slot)
        party.FormationSlots[slot] = 0;
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(menu.SkillChar, 0);
    EXPECT_TRUE(PressPlays(DX_PAD_LEFT, system.SeSelect));
    EXPECT_EQ(menu.SkillChar, 0) << "alone, the member finds itself";
}

TEST_F(SkillPageTest, LearningSpendsPointsRaisesOneLevelAndRefillsTheMember)
{
    platform::HeadlessSetDrawing(true);
    CCharacter& c = Member(0);
    // Three points pay for one level at a cost of 2 and leave 1, too few for the next, so the same
    // skill shows both outcomes.
    c.SkillPoints = 3;
    // One use of the aptitude item turns on aptitude 0 at the recalculation, and skill 1 cannot be
    // learned without it. The assertions below make sure that these conditions hold.
    c.AptitudeItemUses[0] = 1;
    c.RecalcStats(1);
    ASSERT_EQ(c.Aptitudes[0], 1);
    ASSERT_EQ(c.SkillSlots[0].Id, 1);
    ASSERT_EQ(SkillCost[1], 2);
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_EQ(menu.SkillList[0].SkillMark, CMenu::kMarkLearnable);
    // Lowered after the recalculation and the opening, so that the full values found later can
    // only come from learning.
    c.Hp = c.Mp = c.Tp = 1;
    harness.StepFrames(20);
    EXPECT_TRUE(PressPlayed(DX_PAD_DECIDE).empty()) << "the flash is the only feedback";
    EXPECT_EQ(c.SkillPoints, 1);
    EXPECT_EQ(c.SkillSlots[0].Level, 1);
    EXPECT_EQ(menu.SkillList[0].Level, 1);
    EXPECT_EQ(menu.SkillList[0].SkillMark, CMenu::kMarkTooFewPoints);
    EXPECT_EQ(c.Hp, c.StatFinal[0]);
    EXPECT_EQ(c.Mp, c.StatFinal[1]);
    EXPECT_EQ(c.Tp, c.StatFinal[2]);
    EXPECT_EQ(menu.SkillLearnTimer, 1);
    EXPECT_EQ(menu.SkillLearnRow, 0);
    KeepScreenshot("camp_skills_flash.png");

    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError)) << "too few points";
    EXPECT_EQ(c.SkillPoints, 1);
    harness.Press(DX_PAD_DOWN);
    EXPECT_EQ(menu.SkillLearnRow, 0) << "the flash stays on its row";

    // Plenty of points and a level one short of the maximum: the next Decide masters the skill,
    // and the refusal after it cannot be due to the cost.
    c.SkillPoints = 100;
    c.SkillSlots[0].Level = SkillMaxLevel[1] - 1;
    // Marks and levels in the list are copies taken when it was built. After changing the
    // character behind the page's back, the list has to be built again by hand or it would still
    // show too few points.
    menu.BuildSkillList(kMembers[0]);
    // Undoes the Down above, so that Decide acts on row 0 again.
    harness.Press(DX_PAD_UP);
    harness.Press(DX_PAD_DECIDE);
    EXPECT_EQ(c.SkillSlots[0].Level, SkillMaxLevel[1]);
    EXPECT_EQ(menu.SkillList[0].SkillMark, CMenu::kMarkMastered);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError)) << "mastered";
    harness.StepFrames(60);
    KeepScreenshot("camp_skills_list.png");
}

TEST_F(SkillPageTest, DrawsTheMemberChoice)
{
    platform::HeadlessSetDrawing(true);
    ASSERT_NO_FATAL_FAILURE(OpenSkills());
    harness.StepFrames(8);
    ExpectLitScreen("camp_skills_choice.png", 0.3, 200);
}

} // namespace
