// The party arrangement facility on a generated game: the formation cursor and the character list, emptying and
// filling slots, taking everybody's equipment off, and the favourite formations.
#include "facility_world.h"
#include "party/party.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Starts from the facility's menu, PartyState 1. Row 0 leads to the formation page 10 with its
// character list 11, row 1 to taking equipment off, 20 with its question 21, row 2 to recalling a
// favourite, 30 and 31, row 3 to storing one, 40 and 41; state 2 leaves. The tests often write a
// cursor straight into the town and then press a button, so the cursor must be set before the
// press that reads it.
class PartyChangeTest : public FacilityWorldTest {
protected:
    void OpenParty() { ASSERT_NO_FATAL_FAILURE(Open(CTown::kPartyChange, town.PartyState)); }
    // Needs the menu page to be open. A fatal assertion here ends this helper but not the test
    // that called it.
    void Choose(int row)
    {
        town.PartyMenu = row;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    }
    std::vector<int> Formation() { return { party.FormationSlots, party.FormationSlots + kFormationSlots }; }
};

TEST_F(PartyChangeTest, MenuRowsLeadToTheirPages)
{
    struct Case {
        int row, pad, state, sound, rowAfter;
    };
    // A page's state is ten times one more than its row, so row 2 gives 30. Row 4 leaves with the
    // cancel sound, and the cancel button does the same from row 2 without moving the cursor
    // there.
    const Case cases[] = {
        { 0, DX_PAD_UP, 1, kSelect, 4 },
        { 4, DX_PAD_DOWN, 1, kSelect, 0 },
        { 0, DX_PAD_DECIDE, 10, kDecide, 0 },
        { 1, DX_PAD_DECIDE, 20, kDecide, 1 },
        { 2, DX_PAD_DECIDE, 30, kDecide, 2 },
        { 3, DX_PAD_DECIDE, 40, kDecide, 3 },
        { 4, DX_PAD_DECIDE, 2, kCancel, 4 },
        { 2, DX_PAD_CANCEL, 2, kCancel, 2 },
    };
    OpenParty();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " pad " << c.pad);
        town.PartyState = 1;
        town.PartyMenu = c.row;
        town.PartyChoice = 2;
        town.FavouriteZoom = 50;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.PartyState, c.state);
        EXPECT_EQ(town.PartyMenu, c.rowAfter);
        if (c.state >= 10) {
            EXPECT_EQ(town.PartyChoice, 0);
        }
        if (c.state >= 30) {
            EXPECT_LE(town.FavouriteZoom, 2) << "the favourite markers grow in again";
        }
    }
}

TEST_F(PartyChangeTest, PagesAndQuestionsBackOutToWhereTheyCameFrom)
{
    struct Case {
        int state, pad;
        int next, sound;
        bool frameKept;
    };
    // In these cases a move of the cursor keeps both the state and the running frame count, while
    // a step back restarts the count.
    const Case cases[] = {
        { 11, DX_PAD_CANCEL, 10, kCancel, false },
        { 20, DX_PAD_UP, 20, kSelect, true },
        { 20, DX_PAD_CANCEL, 1, kCancel, false },
        { 21, DX_PAD_RIGHT, 21, kSelect, true },
        { 21, DX_PAD_CANCEL, 20, kCancel, false },
        { 30, DX_PAD_CANCEL, 1, kCancel, false },
        { 31, DX_PAD_DECIDE, 30, kCancel, false }, // on no
        { 31, DX_PAD_CANCEL, 30, kCancel, false },
        { 40, DX_PAD_RIGHT, 40, kSelect, true },
        { 40, DX_PAD_CANCEL, 1, kCancel, false },
        { 41, DX_PAD_CANCEL, 40, kCancel, false },
    };
    OpenParty();
    town.FavouriteUsed[1] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " pad " << c.pad);
        town.PartyState = c.state;
        // 1 is no, so the decide button in state 31 declines.
        town.PartyYesNo = 1;
        town.PartyChoice = 1;
        system.SceneFrame = 40;
        const std::vector<int> formation = Formation();
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.PartyState, c.next);
        EXPECT_EQ(system.SceneFrame > 40, c.frameKept);
        EXPECT_EQ(Formation(), formation);
        if (c.next == 1) {
            EXPECT_EQ(town.PartyChoice, 0);
        }
    }
}

TEST_F(PartyChangeTest, FormationCursorWrapsInsideItsRowsOfFour)
{
    struct Case {
        int slot, pad, after;
    };
    // Twelve slots in rows of four: up adds 4 and down takes 4 away, modulo 12, so 9 goes up to 1
    // (13 - 12) and 2 goes down to 10 (-2 + 12). Left and right stay in the row, so 3 goes right
    // to 0 and 8 goes left to 11.
    const Case cases[] = {
        { 9, DX_PAD_UP, 1 },
        { 1, DX_PAD_UP, 5 },
        { 2, DX_PAD_DOWN, 10 },
        { 6, DX_PAD_DOWN, 2 },
        { 3, DX_PAD_RIGHT, 0 },
        { 5, DX_PAD_RIGHT, 6 },
        { 8, DX_PAD_LEFT, 11 },
        { 6, DX_PAD_LEFT, 5 },
    };
    OpenParty();
    Choose(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " pad " << c.pad);
        town.FormationCursor = c.slot;
        EXPECT_EQ(Sound(c.pad), Handle(kSelect));
        EXPECT_EQ(town.FormationCursor, c.after);
        EXPECT_EQ(town.FormationZoom, 5) << "4 after the move, and the release frame";
    }
}

TEST_F(PartyChangeTest, MovingAMemberNeedsItsSlotEmptiedFirst)
{
    OpenParty();
    Choose(0);
    town.FormationCursor = 1; // roster number 2
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.PartyState, 11);
    struct Refused {
        int cursor;
        const char* why;
    };
    // PickCursor counts from 0 and roster numbers from 1, so cursor 6 is number 7. A refusal
    // leaves the list open in state 11, which lets the next cursor be tried without choosing the
    // slot again.
    for (const Refused& r : { Refused{ 1, "already in this slot" }, Refused{ 0, "in another slot" },
             Refused{ 2, "a gap: roster number 3 has not joined" }, Refused{ 6, "not joined" } }) {
        town.PickCursor = r.cursor;
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << r.why;
        EXPECT_EQ(town.PartyState, 11);
    }
    town.PickCursor = 4; // roster number 5, joined and placed nowhere
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(town.PartyState, 10);
    // An occupied slot takes the newcomer at once: number 5 replaces number 2, who now stands
    // nowhere, and the other slots keep their members.
    EXPECT_EQ(Formation(), (std::vector<int>{ 1, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    // The map and menu button empties slot 2; its member can then stand in the reserve.
    town.FormationCursor = 2;
    EXPECT_EQ(Sound(DX_PAD_MENU), Handle(kDecide));
    town.FormationCursor = 3;
    EXPECT_EQ(Sound(DX_PAD_MENU), Handle(kNone)) << "an empty slot";
    town.FormationCursor = 4;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    town.PickCursor = 3; // roster number 4, out of slot 2 now
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(Formation(), (std::vector<int>{ 1, 5, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(PartyChangeTest, TheFormationPageIsLeftOnlyWithSomebodyInTheFrontRow)
{
    OpenParty();
    Choose(0);
    town.PickCursor = 3;
    town.PickTopRow = 1;
    // The formation starts as 1, 2, 4 in these slots, so this empties all of it.
    for (int slot : { 0, 1, 2 }) {
        town.FormationCursor = slot;
        ASSERT_TRUE(harness.Press(DX_PAD_MENU));
    }
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kError));
    EXPECT_EQ(town.PartyState, 10);
    town.FormationCursor = 0;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    town.PickCursor = 0;
    town.PickTopRow = 0;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    town.PickCursor = 3;
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.PartyState, 1);
    EXPECT_EQ(town.PickCursor, 0);
    EXPECT_EQ(town.FormationCursor, 0);
}

TEST_F(PartyChangeTest, UnequipReturnsEveryWornItemOfThoseTaken)
{
    struct Case {
        int choice;
        bool memberKeeps;
    };
    // Choice 1 takes equipment from those outside the formation, so member 1 keeps item 21; choice
    // 0 takes it from both.
    for (const Case& c : { Case{ 1, true }, Case{ 0, false } }) {
        SCOPED_TRACE(c.choice);
        Chara(1).EquipSlots[0] = 21; // in the formation
        Chara(5).EquipSlots[1] = 22; // joined, placed nowhere
        Chara(5).EquipSlots[3] = 22;
        // One piece of each lies in stock and its obtained mark is cleared, so the returns can be
        // counted and the mark seen to be set again.
        for (int id : { 21, 22 }) {
            EquipNum[id] = 1;
            EquipObtained[id] = 0;
        }
        // Stats are worked out with the items on and Hp then dropped to 1, so Hp equal to the
        // final stat at the end shows the recalculation.
        Chara(5).RecalcStats(1);
        Chara(5).Hp = 1;
        OpenParty();
        Choose(1);
        if (c.choice == 1) {
            EXPECT_EQ(Sound(DX_PAD_DOWN), Handle(kSelect));
        }
        ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
        ASSERT_EQ(town.PartyState, 21);
        EXPECT_EQ(town.PartyYesNo, 1) << "the question starts on no";
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kCancel));
        EXPECT_EQ(town.PartyState, 20);
        EXPECT_EQ(EquipNum[22], 1) << "no changes nothing";
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        EXPECT_EQ(Sound(DX_PAD_LEFT), Handle(kSelect));
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
        EXPECT_EQ(town.PartyState, 1);
        // 1 in stock plus the two worn by number 5 in slots 1 and 3 makes 3: each worn copy is
        // returned, not one per kind.
        EXPECT_EQ(EquipNum[22], 3);
        EXPECT_EQ(EquipObtained[22], 1);
        EXPECT_EQ(Chara(5).EquipSlots[1], 0);
        EXPECT_EQ(Chara(5).Hp, Chara(5).StatFinal[0]) << "recalculated";
        EXPECT_EQ(Chara(1).EquipSlots[0], c.memberKeeps ? 21 : 0);
        EXPECT_EQ(EquipNum[21], c.memberKeeps ? 1 : 2);
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
        ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    }
}

TEST_F(PartyChangeTest, FavouritesAreStoredAndRecalledAsTheyStood)
{
    OpenParty();
    Choose(2);
    // Left from choice 0 wraps to 2, the last of three favourites.
    EXPECT_EQ(Sound(DX_PAD_LEFT), Handle(kSelect));
    EXPECT_EQ(town.PartyChoice, 2);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "never stored";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(town.PartyChoice, 0);

    Choose(3);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.PartyState, 41);
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.FavouriteUsed[1], 0);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(town.PartyState, 40);
    EXPECT_EQ(town.PartyChoice, 1) << "the choice stays between the page and its question";
    EXPECT_EQ(town.FavouriteUsed[1], 1);
    EXPECT_EQ(std::vector<int>(town.FavouriteSlots[1], town.FavouriteSlots[1] + 12), Formation());
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));

    std::vector<int> stored = Formation();
    // Number 5 in slot 0 makes the live formation differ from the favourite, so the recall has a
    // seat to put back. JoinedFlag is indexed by roster number, and number 4 stood in slot 2,
    // hence the 0 expected there.
    party.FormationSlots[0] = 5;
    party.JoinedFlag[4] = 0; // has left since: the seat is left empty, the others keep theirs
    stored[2] = 0;
    Choose(2);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    // A recall that goes through plays the cancel sound and returns to 30, just as a no does, so
    // the formation is what tells them apart.
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kCancel));
    EXPECT_EQ(town.PartyState, 30);
    EXPECT_EQ(Formation(), stored);
}

// A recall seats only a party that can fight: whoever has left since gives up the seat, and a favourite that would
// leave the front row empty is refused with the error sound before its question, changing nothing.
TEST_F(PartyChangeTest, ARecallThatWouldLeaveTheFrontRowEmptyIsRefused)
{
    using Slots = std::vector<int>;
    const Slots refused;
    // The front row is slots 0 to 3. Member 5 in slot 8 does not fill it, nor do 1 and 2 in slots
    // 4 and 5 once number 4 has left. In the last case number 2 stays in slot 0, so the recall
    // goes through and just the seat of number 4 becomes 0.
    const struct {
        const char* name;
        Slots favourite;
        Slots recalled; // empty when refused
    } cases[] = {
        { "nobody", Slots(12, 0), refused },
        { "one member in the back row only", { 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0 }, refused },
        { "characters who never joined", { 40, 41, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0 }, refused },
        { "the whole front row has left", { 4, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0 }, refused },
        { "one member has left", { 2, 4, 0, 0, 0, 5, 0, 0, 0, 0, 0, 1 }, { 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 1 } },
    };
    OpenParty();
    party.JoinedFlag[4] = 0; // joined once, and has left since
    // Marked as stored, so a refusal comes from who is in the favourite and not from its being
    // unused.
    town.FavouriteUsed[0] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(c.favourite.begin(), c.favourite.end(), town.FavouriteSlots[0]);
        party.FormationSlots[0] = 1;
        std::fill(party.FormationSlots + 1, party.FormationSlots + kFormationSlots, 0);
        town.PartyState = 30;
        town.PartyChoice = 0;
        if (c.recalled.empty()) {
            EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
            EXPECT_EQ(town.PartyState, 30);
            EXPECT_EQ(Formation(), (Slots{ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
            continue;
        }
        ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
        ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kCancel));
        EXPECT_EQ(Formation(), c.recalled);
    }
}

} // namespace
