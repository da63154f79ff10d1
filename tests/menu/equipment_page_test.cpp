// The camp's equipment page: the member and slot choices, the list's moves over its pages, the preview, and items
// moving between the bag and a member's slots with the member recomputed in the town and in the dungeon.
#include "menu/camp_fixture.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

// Walks the equipment page from the choice of a member to the choice of a slot and on to a list of
// items, and checks cursors, sounds, item counts and the member's recomputed values. Every test
// starts with an empty bag and bare members, as EquipNum and EquipObtained are global tables which
// the constructor clears. OpenEquipment stops at the member choice, and OpenList goes on to the
// list of one slot. After that a test either presses its way through the list or places the cursor
// with Hover. An accepted item leads back to the slot choice, a refused one leaves the list open.
class EquipmentPageTest : public CampGameTest {
protected:
    EquipmentPageTest()
    {
        for (int id = 0; id < kItemIds; ++id) {
            EquipNum[id] = 0;
            EquipObtained[id] = 0;
        }
        for (int n : kMembers)
            for (int& slot : party.Characters[n]->EquipSlots)
                slot = 0;
    }
    void OpenEquipment(int from)
    {
        OpenCamp(from);
        OpenEntry(1);
        ASSERT_EQ(menu.MenuPage, CMenu::kPageEquipment);
        ASSERT_EQ(menu.EquipState, CMenu::kEquipMember);
    }
    /// The list of member `slot`'s equipment slot `equipSlot`, opened with the player's buttons.
    void OpenList(int from, int equipSlot)
    {
        // A failed assertion returns only from the helper it stands in. The wrapper checks for
        // that and ends this helper too, so that no presses go to the wrong page.
        ASSERT_NO_FATAL_FAILURE(OpenEquipment(from));
        harness.Press(DX_PAD_DECIDE);
        for (int i = 0; i < equipSlot; ++i)
            harness.Press(DX_PAD_DOWN);
        ASSERT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
        // Slot 0 has a list of its own, and the other slots share the sub list.
        ASSERT_EQ(menu.EquipState, equipSlot == 0 ? CMenu::kEquipMainList : CMenu::kEquipSubList);
        ASSERT_EQ(menu.EquipRow, -1);
    }
    /// Puts the list cursor on `id` (or the remove row for 0) as the last moves would have left it.
    void Hover(int id)
    {
        // Ids start at 1, with 20 to a page and two to a row. Id 204 gives page 10, place 3 on it,
        // so row 1 and column 2. For id 0 these results go unused, since the remove row is handled
        // separately below.
        const int page = (id - 1) / 20, within = (id - 1) % 20;
        // The remove row exists on every page, so the page is left as it is.
        menu.EquipListPage = id == 0 ? menu.EquipListPage : page;
        menu.EquipRow = id == 0 ? -1 : within / 2;
        menu.EquipColumn = id == 0 ? 1 : within % 2 + 1;
    }
};

TEST_F(EquipmentPageTest, MemberChoiceRefusesAnEmptySlotAndLeavesResettingItsCursor)
{
    ASSERT_NO_FATAL_FAILURE(OpenEquipment(CMenu::kFromTown));
    EXPECT_TRUE(PressPlays(DX_PAD_UP, system.SeSelect));
    // Up from slot 0 comes round to slot 4, which the fixture leaves empty, and so the decide that
    // follows is refused.
    EXPECT_EQ(menu.EquipChar, 4);
    EXPECT_EQ(menu.EquipPickTimer, 5);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError)) << "unlike the status page, an empty slot is refused";
    EXPECT_EQ(menu.EquipState, CMenu::kEquipMember);
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.EquipChar, 0);
    EXPECT_EQ(menu.EquipPickTimer, 0);

    // The main cursor still stands on the equipment entry, so one decide opens the page again and
    // the next takes member 0.
    harness.Press(DX_PAD_DECIDE);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
    EXPECT_EQ(menu.EquipState, CMenu::kEquipSlot);
}

TEST_F(EquipmentPageTest, SlotChoiceWrapsAndStepsOntoEmptyFormationSlots)
{
    ASSERT_NO_FATAL_FAILURE(OpenEquipment(CMenu::kFromTown));
    harness.Press(DX_PAD_DECIDE);
    struct Move {
        int pad, cursor, member;
    };
    // Each row gives the press, then the slot cursor and the formation place expected after it. Up
    // and down wrap through four equipment slots, and left and right through twelve formation
    // places, 0 to 11 and back. Empty places are not skipped: the last move ends on place 3, which
    // has no member.
    constexpr Move kMoves[]
        = { { DX_PAD_UP, 3, 0 }, { DX_PAD_DOWN, 0, 0 }, { DX_PAD_DOWN, 1, 0 }, { DX_PAD_LEFT, 1, 11 },
              { DX_PAD_RIGHT, 1, 0 }, { DX_PAD_RIGHT, 1, 1 }, { DX_PAD_RIGHT, 1, 2 }, { DX_PAD_RIGHT, 1, 3 } };
    for (const Move& move : kMoves) {
        EXPECT_TRUE(PressPlays(move.pad, system.SeSelect));
        EXPECT_EQ(menu.EquipSlotCursor, move.cursor);
        EXPECT_EQ(menu.EquipChar, move.member);
    }
    EXPECT_EQ(menu.EquipSlotTimer, 1) << "restarted by the change of member";
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError));
    EXPECT_EQ(menu.EquipState, CMenu::kEquipSlot);
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.EquipState, CMenu::kEquipMember);
    EXPECT_EQ(menu.EquipSlotCursor, 0);
    EXPECT_EQ(menu.EquipSlotTimer, 0);
    EXPECT_EQ(menu.EquipChar, 3) << "the member choice keeps its cursor";
}

struct ListMove {
    int pad, page, row, column;
};

TEST_F(EquipmentPageTest, ListsWrapTheirRowsAndPagesAndTheSubListGrowsAfterTheEnding)
{
    ASSERT_NO_FATAL_FAILURE(OpenList(CMenu::kFromTown, 0));
    // Starts on page 0, row -1, column 1. Up and down wrap between the remove row and row 9. Left
    // and right pass through both columns before the page changes, and the two pages wrap: left
    // from page 0, column 1 lands on page 1, column 2. The row stays the same throughout.
    constexpr ListMove kMainMoves[] = { { DX_PAD_UP, 0, 9, 1 }, { DX_PAD_DOWN, 0, -1, 1 }, { DX_PAD_LEFT, 1, -1, 2 },
        { DX_PAD_LEFT, 1, -1, 1 }, { DX_PAD_LEFT, 0, -1, 2 }, { DX_PAD_RIGHT, 1, -1, 1 }, { DX_PAD_RIGHT, 1, -1, 2 },
        { DX_PAD_RIGHT, 0, -1, 1 } };
    for (const ListMove& move : kMainMoves) {
        EXPECT_TRUE(PressPlays(move.pad, system.SeSelect));
        EXPECT_EQ(menu.EquipListPage, move.page);
        EXPECT_EQ(menu.EquipRow, move.row);
        EXPECT_EQ(menu.EquipColumn, move.column);
    }
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.EquipState, CMenu::kEquipSlot);

    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.EquipState, CMenu::kEquipSubList);
    // The sub list begins at page 10, so at id 201, and left from there wraps to its last page,
    // 14.
    EXPECT_EQ(menu.EquipListPage, 10);
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(menu.EquipListPage, 14);
    // Set while the list is open, and it counts from the next press: page 15 now follows 14. Two
    // presses are needed per page, one for each column, before the list wraps to 10.
    events.EventFlag[2014] = 2;
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_RIGHT);
    EXPECT_EQ(menu.EquipListPage, 15);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_RIGHT);
    EXPECT_EQ(menu.EquipListPage, 10);
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeSelect)) << "the sub list closes with the select sound";
    EXPECT_EQ(menu.EquipState, CMenu::kEquipSlot);
}

TEST_F(EquipmentPageTest, PreviewShowsTheHoveredItemOnlyOnceObtained)
{
    EquipObtained[3] = 1;
    EquipNum[3] = 1;
    EquipNum[5] = 4; // owned, never obtained
    ASSERT_NO_FATAL_FAILURE(OpenList(CMenu::kFromTown, 0));
    // The preview is a character of its own, so hovering over an item leaves the real member's
    // slots alone until the decide.
    const CCharacter& preview = *party.Characters[kPreviewSlot];
    EXPECT_EQ(preview.EquipSlots[0], 0);
    harness.Press(DX_PAD_DOWN);
    // The first press goes from the remove row to row 0 and the second to row 1, whose first
    // column holds id 3. One row further down is id 5.
    harness.Press(DX_PAD_DOWN);
    ASSERT_EQ(menu.EquipRow, 1);
    EXPECT_EQ(preview.EquipSlots[0], 3);
    // Noted while item 3 is previewed, to be compared with the member's own value once it really
    // wears the item.
    const int64_t previewAttack = preview.StatFinal[3];
    harness.Press(DX_PAD_DOWN);
    EXPECT_EQ(preview.EquipSlots[0], 0) << "never obtained: the slot previews empty";
    harness.Press(DX_PAD_UP);
    harness.Press(DX_PAD_DECIDE);
    EXPECT_EQ(Member(0).EquipSlots[0], 3);
    EXPECT_EQ(Member(0).StatFinal[3], previewAttack) << "the preview was the member wearing it";
}

// One decide in the main list, with the bag and slot before it and after it. A worn item goes back
// to the bag, where the count stops at 999, and the chosen one comes out: with 7 worn and 3
// chosen, 7 goes from 0 to 1 and 3 from 2 to 1. Choosing the worn id again leaves its count at 2.
// With none in the bag even that is refused, so the copy being worn does not count as available.
struct EquipCase {
    const char* name;
    int worn; // in the slot before the decide
    int hovered; // 0 the remove row
    int owned, obtained; // of the hovered id
    int wornOwned; // of the worn id
    bool accepted;
    int slotAfter, ownedAfter, wornOwnedAfter;
};

// clang-format off
constexpr EquipCase kEquipCases[] = {
    // name                   worn hov own obt wornOwn  ok     slot' own' wornOwn'
    { "RemoveFromEmptySlot",    0,  0,  0,  0,   0,  false,   0,   0,   0 },
    { "Remove",                 7,  0,  0,  0,   2,  true,    0,   0,   3 },
    { "RemoveAtTheCeiling",     7,  0,  0,  0, 999,  true,    0,   0, 999 },
    { "LastCopy",               0,  3,  1,  1,   0,  true,    3,   0,   0 },
    { "NoneOwned",              0,  3,  0,  1,   0,  false,   0,   0,   0 },
    { "NeverObtained",          0,  5,  4,  0,   0,  false,   0,   4,   0 },
    { "OverAnother",            7,  3,  2,  1,   0,  true,    3,   1,   1 },
    { "SameIdAgain",            3,  3,  2,  1,   2,  true,    3,   2,   2 },
    { "SameIdNoneLeft",         3,  3,  0,  1,   0,  false,   3,   0,   0 },
};
// clang-format on

class EquipCaseTest : public EquipmentPageTest, public testing::WithParamInterface<bool> {};

// One game per place: the town refills MP and TP with the recompute, the dungeon keeps them; HP is refilled in both.
TEST_P(EquipCaseTest, MovesItemsBetweenTheBagAndTheSlotAndRecomputesTheMember)
{
    const bool town = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenList(town ? CMenu::kFromTown : CMenu::kFromDungeon, 0));
    CCharacter& member = Member(0);
    for (const EquipCase& c : kEquipCases) {
        SCOPED_TRACE(c.name);
        // An accepted decide leaves the list for the slot choice, so each case puts the page back
        // into the list directly.
        menu.EquipState = CMenu::kEquipMainList;
        member.EquipSlots[0] = c.worn;
        member.RecalcStats(1);
        // Comes after the recompute, so that a refill made by the decide itself shows as a change
        // from 1.
        member.Hp = member.Mp = member.Tp = 1;
        // Cleared for each case, because taking off item 7 must set this mark as it returns to the
        // bag.
        EquipObtained[7] = 0;
        EquipNum[7] = c.wornOwned;
        EquipNum[c.hovered] = c.owned;
        EquipObtained[c.hovered] = c.obtained;
        if (c.worn == c.hovered)
            EquipNum[c.worn] = c.owned;
        Hover(c.hovered);
        const int frame = system.SceneFrame;
        EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, c.accepted ? system.SeDecide : system.SeError));
        EXPECT_EQ(menu.EquipState, c.accepted ? CMenu::kEquipSlot : CMenu::kEquipMainList);
        // One press runs two frames, and the count must go on by just those instead of starting
        // again.
        EXPECT_EQ(system.SceneFrame, frame + 2) << "the decide leaves the scene clock running";
        EXPECT_EQ(member.EquipSlots[0], c.slotAfter);
        if (c.hovered != 0) {
            EXPECT_EQ(EquipNum[c.hovered], c.ownedAfter);
        }
        // When the same id is worn and chosen there is only one count, and it has been checked
        // above.
        if (c.worn != 0 && c.worn != c.hovered) {
            EXPECT_EQ(EquipNum[c.worn], c.wornOwnedAfter);
            EXPECT_EQ(EquipObtained[c.worn], c.accepted ? 1 : 0);
        }
        EXPECT_EQ(member.Hp, c.accepted ? member.StatFinal[0] : 1);
        EXPECT_EQ(member.Mp, c.accepted && town ? member.StatFinal[1] : 1);
        EXPECT_EQ(member.Tp, c.accepted && town ? member.StatFinal[2] : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, EquipCaseTest, testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "Town" : "Dungeon"); });

// Whole screens for a look by eye: written when VORLAINE_SCREENSHOT_DIR names a folder.
TEST_F(EquipmentPageTest, DrawsTheMemberChoiceTheSlotsAndBothLists)
{
    platform::HeadlessSetDrawing(true);
    for (int id : { 1, 2, 3, 201, 204 }) {
        // Ids 1 and 2 get one and two copies, and the other three get none, so the lists also draw
        // items that were obtained but are not in the bag.
        EquipObtained[id] = 1;
        EquipNum[id] = id % 3;
    }
    Member(0).EquipSlots[0] = 2;
    Member(0).EquipSlots[2] = 201;
    Member(0).RecalcStats(1);
    party.RefreshPortraits();
    ASSERT_NO_FATAL_FAILURE(OpenEquipment(CMenu::kFromTown));
    harness.StepFrames(8);
    ExpectLitScreen("camp_equipment_member.png", 0.3, 200);
    harness.Press(DX_PAD_DECIDE);
    harness.StepFrames(8);
    ExpectLitScreen("camp_equipment_slot.png", 0.3, 200);
    harness.Press(DX_PAD_DECIDE);
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_DOWN);
    harness.StepFrames(8);
    ExpectLitScreen("camp_equipment_main_list.png", 0.2, 200);
    harness.Press(DX_PAD_CANCEL);
    // The slot cursor is back on slot 0, so two steps down reach slot 2, which wears item 201 and
    // opens the sub list.
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_DECIDE);
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_RIGHT);
    harness.StepFrames(2);
    ExpectLitScreen("camp_equipment_sub_list.png", 0.2, 200);
}

} // namespace
