// The skill reset and the full character reset of the status-up facility: the preview, the two questions and their
// answers, and what each reset gives back.
#include "party/party.h"
#include "status_up_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

using F = StatusUpFacility;

// Fixture for both resets. The values Played writes are chosen so that each thing a reset returns,
// clears or keeps shows up as a number of its own in the checks.
class SkillResetTest : public StatusUpWorldTest {
protected:
    /// Roster number 2 as a player leaves it after some play: levels, skills, a subclass, steps, points and items
    /// used on it.
    CCharacter& Played()
    {
        // A reference to the live roster record and not a copy, so a test holding it sees what the
        // facility does to the character.
        CCharacter& c = Chara(2);
        c.Level = 10;
        c.StyleId = 102;
        c.RecalcStats(1);
        c.SkillSlots[0].Level = 3;
        c.SkillSlots[20].Level = 2;
        c.SkillSlots[kFirstStyleSlot].Level = 4;
        // A leftover point that must not be added on top: a skill reset gives 10 + 5 + 2 = 17,
        // worked out afresh from the level and the five item uses.
        c.SkillPoints = 1;
        c.SkillItemUses = 5;
        c.BonusPoints = 2;
        c.BonusAlloc[1] = 7;
        c.Boosts[0] = 3;
        c.Boosts[7] = 1;
        c.AptitudeItemUses[0] = 1;
        c.AptitudeItemUses[11] = 3;
        // Entries 0 to 11 have an item to give back; this one lies past them and is there to show
        // that a full reset leaves it.
        c.AptitudeItemUses[15] = 1;
        c.StatPoints[0] = 3;
        c.StatPoints[6] = 3;
        return c;
    }
    /// Roster number 2 on the reset preview.
    void Preview() { ASSERT_NO_FATAL_FAILURE(Choose(1, 2)); }
};

// The preview is a separate record in kPreviewSlot, so the player sees the outcome before anything
// happens to the real character.
TEST_F(SkillResetTest, PreviewShowsTheCharacterAfterASkillReset)
{
    OpenStatusUp();
    const CCharacter& c = Played();
    Preview();
    ASSERT_EQ(town.StatusUpState, F::kResetPreview);
    EXPECT_EQ(town.StatusUpRoster, 2);
    const CCharacter& preview = Chara(kPreviewSlot);
    EXPECT_EQ(preview.StyleId, 0);
    EXPECT_EQ(preview.SkillSlots[kFirstStyleSlot].Id, 0);
    EXPECT_EQ(preview.SkillSlots[0].Level, 0);
    EXPECT_EQ(c.StyleId, 102) << "only the preview changes";
    EXPECT_EQ(c.SkillSlots[0].Level, 3);
    EXPECT_GT(c.PortraitPicture, 0);
}

// Cursor 0 is yes and 1 is no. The first question opens on no, so pressing decide twice by mistake
// backs out instead of resetting.
TEST_F(SkillResetTest, QuestionsAnswerAndBackOutAsAsked)
{
    // books is the stock of item 807: with none, yes on the first question resets at once, and
    // with one a second question follows. reset says whether the real character lost its subclass,
    // which both kinds of reset take away.
    struct Case {
        int state, cursor, pad, books;
        int next, sound, cursorAfter;
        bool frameKept, reset;
    };
    // On the book question decide resets with either answer; cancel alone goes back, to the first
    // question with the cursor on no.
    const Case cases[] = {
        { F::kResetPreview, 0, DX_PAD_DECIDE, 0, F::kResetConfirm, kDecide, 1, false, false },
        { F::kResetPreview, 0, DX_PAD_CANCEL, 0, F::kResetList, kCancel, 0, false, false },
        { F::kResetConfirm, 1, DX_PAD_LEFT, 0, F::kResetConfirm, kNone, 0, true, false },
        { F::kResetConfirm, 0, DX_PAD_RIGHT, 0, F::kResetConfirm, kNone, 1, true, false },
        { F::kResetConfirm, 1, DX_PAD_DECIDE, 0, F::kResetPreview, kCancel, 1, true, false },
        { F::kResetConfirm, 0, DX_PAD_CANCEL, 1, F::kResetPreview, kCancel, 0, true, false },
        { F::kResetConfirm, 0, DX_PAD_DECIDE, 0, F::kResetList, kNone, 0, false, true },
        { F::kResetConfirm, 0, DX_PAD_DECIDE, 1, F::kResetBookQuestion, kDecide, 1, false, false },
        { F::kResetBookQuestion, 1, DX_PAD_RIGHT, 1, F::kResetBookQuestion, kNone, 0, true, false },
        { F::kResetBookQuestion, 0, DX_PAD_CANCEL, 1, F::kResetConfirm, kCancel, 1, true, false },
        { F::kResetBookQuestion, 1, DX_PAD_DECIDE, 1, F::kResetList, kNone, 1, false, true },
        { F::kResetBookQuestion, 0, DX_PAD_DECIDE, 1, F::kResetList, kNone, 0, false, true },
    };
    OpenStatusUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " cursor " << c.cursor << " pad " << c.pad);
        // Set up anew for each row, since an earlier row may have reset the character.
        Played();
        Preview();
        // Forced only after Preview has chosen the character and filled the preview, which the
        // later states build on.
        town.StatusUpState = c.state;
        system.YesNoCursor = c.cursor;
        system.SceneFrame = 40;
        EquipNum[807] = c.books;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.StatusUpState, c.next);
        EXPECT_EQ(system.YesNoCursor, c.cursorAfter);
        // The frame was set to 40 before the press, so more than 40 means it ran on and less means
        // the state restarted it.
        EXPECT_EQ(system.SceneFrame > 40, c.frameKept);
        EXPECT_EQ(Chara(2).StyleId == 0, c.reset);
        EXPECT_EQ(town.StatusUpPos, 1) << "the list comes back to the character";
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
        // Choose in the next round starts from the menu, whatever state this row ended in.
        town.StatusUpState = F::kMenu;
    }
}

TEST_F(SkillResetTest, SkillResetGivesBackPointsAndTheSubclassAndKeepsWhatWasBought)
{
    OpenStatusUp();
    const int64_t money = party.Money;
    CCharacter& c = Played();
    // Copied before the reset, because c refers to the record that is about to change.
    const std::vector<int> steps(std::begin(c.StatPoints), std::end(c.StatPoints));
    EquipNum[802] = 4;
    // Owned but not marked as obtained, so that the flag checked below can come from the reset
    // alone.
    EquipObtained[802] = 0;
    SkillReset(c);
    EXPECT_EQ(c.SkillPoints, 10 + 5 + 2);
    EXPECT_EQ(c.StyleId, 0);
    EXPECT_EQ(EquipNum[802], 5);
    EXPECT_EQ(EquipObtained[802], 1) << "the menu keeps offering subclasses";
    EXPECT_EQ(c.SkillSlots[0].Level, 0);
    EXPECT_EQ(c.SkillSlots[20].Level, 0);
    for (int k = kFirstStyleSlot; k < kSkillSlots; ++k)
        EXPECT_EQ(c.SkillSlots[k].Id, 0) << "slot " << k;
    // A cleared base slot keeps its skill at level 0, while a cleared subclass slot loses the
    // skill itself, which Id 0 marks.
    EXPECT_NE(c.SkillSlots[0].Id, 0) << "the base skills are back in their slots";
    EXPECT_EQ(std::vector<int>(std::begin(c.StatPoints), std::end(c.StatPoints)), steps);
    EXPECT_EQ(c.BonusAlloc[1], 7);
    EXPECT_EQ(c.BonusPoints, 2);
    EXPECT_EQ(c.Boosts[0], 3);
    EXPECT_EQ(c.AptitudeItemUses[11], 3);
    EXPECT_EQ(c.SkillItemUses, 5);
    EXPECT_EQ(party.Money, money);
}

// The returned item 802 stops at 12 while an item 806 is in the bag and at 999 otherwise; 11 still
// rises to 12 in the first case, and 12 goes on to 13 in the second.
TEST_F(SkillResetTest, AGivenBackSubclassItemStopsAtTwelveWhileItem806IsOwned)
{
    struct Case {
        int stock, free, after;
    };
    for (const Case& c : { Case{ 12, 1, 12 }, Case{ 12, 0, 13 }, Case{ 11, 1, 12 }, Case{ 999, 0, 999 } }) {
        SCOPED_TRACE(testing::Message() << c.stock << " of item 802, " << c.free << " of item 806");
        EquipNum[802] = c.stock;
        EquipNum[806] = c.free;
        // The subclass is set again in each round, as the reset before it took it away and without
        // one nothing is returned.
        Chara(4).StyleId = 105;
        SkillReset(Chara(4));
        EXPECT_EQ(EquipNum[802], c.after);
    }
    EquipNum[802] = 3;
    SkillReset(Chara(4));
    EXPECT_EQ(EquipNum[802], 3) << "no subclass, nothing given back";
}

// The refund is worked out from the steps taken and the character's percent, not from a record of
// what was paid.
TEST_F(SkillResetTest, FullResetRefundsEveryStepAtThePriceItCost)
{
    OpenStatusUp();
    CCharacter& c = Chara(4);
    const int ownPercent = c.CostPercent;
    for (int row : { 0, 0, 0, 6, 6, 6 }) {
        // Filled up before each purchase so that none fails for lack of money; the counts asserted
        // after the loop confirm it.
        party.Money = 1000;
        town.StatusUpState = F::kMenu;
        Choose(0, 4);
        c.CostPercent = 100; // the worked prices; each purchase rebuilds the record to its own percent
        town.StatusUpCursor = row;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    }
    ASSERT_EQ(c.StatPoints[0], 3);
    ASSERT_EQ(c.StatPoints[6], 3);
    const int64_t bought = party.StatusUpsBought;
    party.Money = 0;
    EquipNum[807] = 1;
    // Needed once more, since the last purchase put the character's own percent back.
    c.CostPercent = 100;
    FullReset(c, party);
    // The purse was emptied first, so the 209 is the refund alone, for three steps in each of two
    // stats.
    EXPECT_EQ(party.Money, 22 + 187);
    EXPECT_EQ(c.StatPoints[0], 0);
    EXPECT_EQ(c.StatPoints[6], 0);
    EXPECT_EQ(party.StatusUpsBought, bought) << "the statistic counts steps ever bought";

    // The percent the character holds when the reset starts, before its record is rebuilt.
    c.StatPoints[1] = 2;
    c.CostPercent = 200;
    party.Money = 0;
    FullReset(c, party);
    // Two steps are paid back as the price of the step from 0 and that of the step from 1, both at
    // 200 percent. Using the percent after the rebuild would give a different sum.
    EXPECT_EQ(party.Money, CParty::StatusUpCost(1, 0, 200) + CParty::StatusUpCost(1, 1, 200));
    EXPECT_EQ(c.CostPercent, ownPercent);
}

TEST_F(SkillResetTest, FullResetGivesBackTheItemsAndThePointsAndTakesOneBook)
{
    OpenStatusUp();
    CCharacter& c = Played();
    EquipNum[807] = 2;
    EquipNum[808] = 1;
    // Leaves room for a single item although Boosts[0] holds 3, so the limit of 999 must cut the
    // refund.
    EquipNum[809] = 998;
    EquipNum[827] = 0;
    EquipNum[838] = 0;
    EquipNum[802] = 0;
    FullReset(c, party);
    EXPECT_EQ(EquipNum[807], 1);
    EXPECT_EQ(EquipNum[808], 1 + 5);
    EXPECT_EQ(EquipNum[809], 999) << "the bag holds 999 at most";
    // Boost entry k goes back as item 809 + k, so entry 7 is item 816; aptitude entries start at
    // 827 in the same way, which makes entry 11 item 838.
    EXPECT_EQ(EquipNum[816], 1);
    EXPECT_EQ(EquipNum[827], 1);
    EXPECT_EQ(EquipNum[838], 1) << "one item for an aptitude, whatever its entry holds";
    EXPECT_EQ(EquipNum[802], 1);
    EXPECT_EQ(c.SkillItemUses, 0);
    EXPECT_EQ(c.AptitudeItemUses[0], 0);
    EXPECT_EQ(c.AptitudeItemUses[11], 0);
    EXPECT_EQ(c.AptitudeItemUses[15], 1) << "entries past the aptitude items stay";
    EXPECT_EQ(c.Boosts[0], 0);
    // Five fewer than after a skill reset: those uses came back as items 808, and granting points
    // as well would count them twice.
    EXPECT_EQ(c.SkillPoints, 10 + 2);
    // Level 10 less one. The 7 points placed and the 2 unspent add up to the same 9, so none is
    // lost or gained.
    EXPECT_EQ(c.BonusPoints, 10 - 1);
    EXPECT_EQ(c.BonusAlloc[1], 0);
    EXPECT_EQ(c.StyleId, 0);
    EXPECT_EQ(c.SkillSlots[kFirstStyleSlot].Id, 0);
    EXPECT_EQ(c.SkillSlots[20].Level, 0);
    EXPECT_NE(c.SkillSlots[0].Id, 0) << "the base skills are back in their slots";
    EXPECT_EQ(EquipNum[812], 0) << "no boost of that kind, none given";
}

} // namespace
