// Subclass learning at the status-up facility: the list on offer, the skills each subclass teaches, the notice, the
// confirmation and the learning with and without item 806.
#include "party/party.h"
#include "status_up_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using F = StatusUpFacility;

// Takes roster number 5 through learning a subclass and checks the lists built on the way, the
// page each press leads to and what is paid. A test that uses OnList marks item 802 as obtained
// before it opens the facility, because the menu has its subclass row only then. From the subclass
// list the path runs to the skill list, to a notice when no item 802 is in stock, or to the yes/no
// question. A learned subclass shuts the character out of the list, so tests that learn and come
// back clear StyleId first.
class SubclassTest : public StatusUpWorldTest {
protected:
    /// Roster number 5 on the subclass list, cursor on row `row`.
    void OnList(int row = 0)
    {
        // Row 2 is subclass learning only in the four-row menu; with three rows it leaves the
        // facility, and the assertion below would fail.
        ASSERT_NO_FATAL_FAILURE(Choose(2, 5));
        ASSERT_EQ(town.StatusUpState, F::kSubclassList);
        town.StatusUpCursor = row;
    }
    std::vector<int> Choices() const
    {
        // SubclassChoicesLast is the index of the last entry, not a count, so the end pointer lies
        // one past it and -1 would give an empty vector. The braces pick the iterator-pair
        // constructor, since pointers do not convert to int.
        return { town.SubclassChoices, town.SubclassChoices + (town.SubclassChoicesLast + 1) };
    }
    std::vector<int> Skills() const
    {
        return { town.SubclassSkills, town.SubclassSkills + (town.SubclassSkillsLast + 1) };
    }
};

TEST_F(SubclassTest, ListOffersTheFirstEightAndOneMoreForEachItemEverObtained)
{
    EquipObtained[802] = 1;
    OpenStatusUp();
    OnList();
    EXPECT_EQ(Choices(), (std::vector<int>{ 100, 101, 102, 103, 104, 105, 106, 107 }));
    EXPECT_EQ(town.StatusUpRoster, 5);
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    for (int item = 855; item <= 860; ++item)
        EquipObtained[item] = 1;
    // Items 855 to 860 add subclasses 108 to 113 in order, so clearing 857 drops 110 and 111 moves
    // up to index 10. With 857 back the list has 14 entries and its last index is 13.
    EquipObtained[857] = 0;
    town.StatusUpState = F::kMenu;
    OnList();
    EXPECT_EQ(Choices(), (std::vector<int>{ 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 112, 113 }));
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EquipObtained[857] = 1;
    town.StatusUpState = F::kMenu;
    OnList();
    EXPECT_EQ(town.SubclassChoicesLast, 13);
    EXPECT_EQ(town.SubclassChoices[10], 110);
}

TEST_F(SubclassTest, ACharacterWithASubclassIsRefused)
{
    EquipObtained[802] = 1;
    OpenStatusUp();
    Chara(5).StyleId = 101;
    town.StatusUpState = F::kMenu;
    town.StatusUpMenu = 2;
    // The steps of Choose written out, because the sound of its last press is what is tested.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    Point(5);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(town.StatusUpState, F::kSubclassCharacters);
}

TEST_F(SubclassTest, ListPagesMoveAndAnswerAsAsked)
{
    struct Case {
        int state, cursor, yesNo, stock, pad;
        int next, sound, cursorAfter;
        bool frameKept;
    };
    // The question's cursor is 0 for yes and 1 for no. Decide on no goes back to the list, and so
    // does Cancel even with the cursor on yes; Decide on yes learns and returns to the characters.
    const Case cases[] = {
        { F::kSubclassList, 0, 0, 1, DX_PAD_UP, F::kSubclassList, kSelect, 7, true },
        { F::kSubclassList, 7, 0, 1, DX_PAD_DOWN, F::kSubclassList, kSelect, 0, true },
        { F::kSubclassList, 2, 0, 1, DX_PAD_MENU, F::kSubclassSkills, kDecide, 2, false },
        { F::kSubclassList, 2, 0, 0, DX_PAD_DECIDE, F::kSubclassMissing, kError, 2, false },
        { F::kSubclassList, 2, 0, 1, DX_PAD_DECIDE, F::kSubclassConfirm, kDecide, 2, false },
        { F::kSubclassList, 2, 0, 1, DX_PAD_CANCEL, F::kSubclassCharacters, kCancel, 0, false },
        { F::kSubclassSkills, 2, 0, 1, DX_PAD_CANCEL, F::kSubclassList, kCancel, 2, false },
        { F::kSubclassSkills, 2, 0, 1, DX_PAD_DECIDE, F::kSubclassList, kCancel, 2, false },
        { F::kSubclassSkills, 2, 0, 1, DX_PAD_MENU, F::kSubclassList, kCancel, 2, false },
        { F::kSubclassConfirm, 2, 1, 1, DX_PAD_LEFT, F::kSubclassConfirm, kNone, 2, true },
        { F::kSubclassConfirm, 2, 1, 1, DX_PAD_DECIDE, F::kSubclassList, kCancel, 2, false },
        { F::kSubclassConfirm, 2, 0, 1, DX_PAD_CANCEL, F::kSubclassList, kCancel, 2, false },
        { F::kSubclassConfirm, 2, 0, 1, DX_PAD_DECIDE, F::kSubclassCharacters, kNone, 2, false },
    };
    EquipObtained[802] = 1;
    OpenStatusUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " cursor " << c.cursor << " pad " << c.pad);
        // A learned subclass would have OnList refused, so the style is cleared before each case.
        Chara(5).StyleId = 0;
        town.StatusUpState = F::kMenu;
        // The regular way in fills the subclass list and picks roster number 5; only then is the
        // page under test forced.
        OnList(c.cursor);
        town.StatusUpState = c.state;
        system.YesNoCursor = c.yesNo;
        EquipNum[802] = c.stock;
        town.StatusUpFrames = 40;
        town.SubclassSkillCursor = 3;
        // The 40 is planted so that a restart shows: changing the page starts SceneFrame again,
        // while staying on it lets the count run past 40.
        system.SceneFrame = 40;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.StatusUpState, c.next);
        EXPECT_EQ(town.StatusUpCursor, c.cursorAfter);
        EXPECT_EQ(system.SceneFrame > 40, c.frameKept);
        // The planted 3 must be gone both after entering the skill list and after leaving it.
        if (c.next == F::kSubclassSkills || c.state == F::kSubclassSkills) {
            EXPECT_EQ(town.SubclassSkillCursor, 0);
        }
        if (c.state == F::kSubclassList && c.next == F::kSubclassConfirm) {
            EXPECT_EQ(system.YesNoCursor, 1) << "the question starts on no";
        }
        // Only the list's own frames count on (the press's frame and its release's); its cancel starts them again.
        const int listFrames = (c.state == F::kSubclassList) + (c.next == F::kSubclassList);
        // A cursor move on the list gives 40 + 2 = 42, opening the skills from it 40 + 1 = 41, and
        // a press that stays on the question leaves 40.
        EXPECT_EQ(
            town.StatusUpFrames, c.next == F::kSubclassCharacters && c.state == F::kSubclassList ? 0 : 40 + listFrames);
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    }
}

TEST_F(SubclassTest, SkillListWrapsOverTheSubclassSkills)
{
    EquipObtained[802] = 1;
    OpenStatusUp();
    OnList(3);
    ASSERT_TRUE(harness.Press(DX_PAD_MENU));
    ASSERT_EQ(town.StatusUpState, F::kSubclassSkills);
    // Row 3 is subclass 103, which shares skills 1023 to 1025 with 102. Eight skills make 7 the
    // last index, where Up from 0 lands.
    EXPECT_EQ(Skills(), (std::vector<int>{ 1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331 }));
    EXPECT_EQ(Sound(DX_PAD_UP), Handle(kSelect));
    EXPECT_EQ(town.SubclassSkillCursor, 7);
    EXPECT_EQ(Sound(DX_PAD_DOWN), Handle(kSelect));
    EXPECT_EQ(town.SubclassSkillCursor, 0);
}

TEST_F(SubclassTest, ListSubclassSkillsClearsAndFillsInOrder)
{
    struct Case {
        int style;
        std::vector<int> skills;
    };
    // 99 and 114 lie just outside 100 to 113 and give an empty list, with a last index of -1.
    const Case cases[] = {
        { 102, { 1020, 1021, 1022, 1023, 1024, 1025, 1320, 1321 } },
        { 107, { 1070, 1071, 1072, 1073, 1370, 1371, 1372, 1373 } },
        { 113, { 1130, 1131, 1132 } },
        { 99, {} },
        { 114, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Filling the list with the eight skills of 102 first leaves something to clear: after
        // 113, which has three, entries 3 onward have to be 0.
        town.ListSubclassSkills(102);
        town.ListSubclassSkills(c.style);
        EXPECT_EQ(Skills(), c.skills);
        for (int k = int(c.skills.size()); k < CTown::kSubclassSkillSize; ++k)
            EXPECT_EQ(town.SubclassSkills[k], 0) << "entry " << k;
    }
}

TEST_F(SubclassTest, NoticeClosesSilentlyFromItsEighthFrame)
{
    EquipObtained[802] = 1;
    EquipNum[802] = 0;
    OpenStatusUp();
    OnList();
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.StatusUpState, F::kSubclassMissing);
    // Both presses are silent, so only the state tells the ignored one from the one that closes
    // the notice.
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(town.StatusUpState, F::kSubclassMissing) << "too early";
    harness.StepFrames(4);
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kNone));
    EXPECT_EQ(town.StatusUpState, F::kSubclassList);
}

TEST_F(SubclassTest, LearningTakesOneItem802UnlessItem806IsOwned)
{
    EquipObtained[802] = 1;
    OpenStatusUp();
    // The pass with item 806 comes last because the refusal at the end of the test relies on the
    // item still being owned.
    for (int free : { 0, 1 }) {
        SCOPED_TRACE(free ? "item 806 owned" : "no item 806");
        CCharacter& c = Chara(5);
        c.StyleId = 0;
        c.RecalcStats(1);
        EquipNum[802] = 1;
        EquipNum[806] = free;
        town.StatusUpState = F::kMenu;
        OnList(6);
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        // The question opens on no, so Left is needed to reach yes.
        ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
        EXPECT_EQ(town.StatusUpState, F::kSubclassCharacters);
        EXPECT_EQ(c.StyleId, 106);
        // Without item 806 this is 1 - 1 = 0, with it 1 - 0 = 1.
        EXPECT_EQ(EquipNum[802], 1 - (1 - free));
        // Row 6 is subclass 106. Its skills fill the slots from 40 on, so slots 40 and 46 hold its
        // first and its seventh.
        EXPECT_EQ(c.SkillSlots[kFirstStyleSlot].Id, 1060);
        EXPECT_EQ(c.SkillSlots[kFirstStyleSlot + 6].Id, 1362);
        EXPECT_EQ(town.StatusUpPos, 4) << "back on the character it was learned for";
    }
    // With item 806 owned a stock of none is still refused.
    Chara(5).StyleId = 0;
    EquipNum[802] = 0;
    town.StatusUpState = F::kMenu;
    OnList();
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(town.StatusUpState, F::kSubclassMissing);
}

} // namespace
