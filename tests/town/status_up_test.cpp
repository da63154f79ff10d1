// The status-up facility's menu, its character lists and the stat list: the subclass row offered by item 802, the
// grid's stops, walking the characters, and buying steps at the worked prices under the caps.
#include "party/party.h"
#include "status_up_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

using F = StatusUpFacility;

// Drives the status-up facility one pad press at a time and checks the page, cursor, sound, money
// and character that result. The tables of cases write their starting fields straight into town,
// press once and compare. Purchases go through OnStatRow, which enters the stat list by the menu
// and the character list and only then puts the cursor and the money in place. The preview slot
// holds a copy of the chosen character, with the next step added once the cursor moves or a step
// is bought, and several tests read it beside the real character.
class StatusUpTest : public StatusUpWorldTest {
protected:
    /// The stat list of roster number n on row `row`, with `money` to spend.
    void OnStatRow(int n, int row, int64_t money)
    {
        // Choose asserts inside itself, and such a failure only returns from Choose; the wrapper
        // ends this method too, so the row and the money are not written onto the wrong page.
        ASSERT_NO_FATAL_FAILURE(Choose(0, n));
        ASSERT_EQ(town.StatusUpState, F::kStatList);
        // Entering the list puts the cursor on row 0, so the row has to be written after Choose.
        town.StatusUpCursor = row;
        party.Money = money;
    }
};

// Row numbers shift with the offer: leaving is row 2 of three or row 3 of four, and row 2 of four
// opens the subclass characters. The wraps follow, so Up from row 0 lands on 2 or on 3.
TEST_F(StatusUpTest, MenuOffersSubclassLearningOnceItem802WasEverObtained)
{
    struct Case {
        bool offered;
        int row, pad, state, sound, rowAfter;
    };
    const Case cases[] = {
        { false, 0, DX_PAD_UP, F::kMenu, kSelect, 2 },
        { false, 2, DX_PAD_DOWN, F::kMenu, kSelect, 0 },
        { false, 0, DX_PAD_DECIDE, F::kStatusUpList, kDecide, 0 },
        { false, 1, DX_PAD_DECIDE, F::kResetList, kDecide, 1 },
        { false, 2, DX_PAD_DECIDE, F::kLeave, kCancel, 2 },
        { false, 1, DX_PAD_CANCEL, F::kLeave, kCancel, 1 },
        { true, 0, DX_PAD_UP, F::kMenu, kSelect, 3 },
        { true, 3, DX_PAD_DOWN, F::kMenu, kSelect, 0 },
        { true, 2, DX_PAD_DECIDE, F::kSubclassCharacters, kDecide, 2 },
        { true, 3, DX_PAD_DECIDE, F::kLeave, kCancel, 3 },
    };
    for (bool offered : { false, true }) {
        SCOPED_TRACE(offered ? "four rows" : "three rows");
        // The offer follows the obtained mark, not the count: none is left here.
        EquipObtained[802] = offered ? 1 : 0;
        EquipNum[802] = 0;
        OpenStatusUp();
        EXPECT_EQ(town.SubclassOffered, offered ? 1 : 0);
        for (const Case& c : cases) {
            if (c.offered != offered)
                continue;
            SCOPED_TRACE(testing::Message() << "row " << c.row << " pad " << c.pad);
            // The case before may have left the menu, so page and row are put back before each
            // press.
            town.StatusUpState = F::kMenu;
            town.StatusUpMenu = c.row;
            EXPECT_EQ(Sound(c.pad), Handle(c.sound));
            EXPECT_EQ(town.StatusUpState, c.state);
            EXPECT_EQ(town.StatusUpMenu, c.rowAfter);
        }
        // Leaving is started by hand from row 1, so the row 0 expected back at the hub shows a
        // reset and not a leftover.
        town.StatusUpState = F::kLeave;
        town.StatusUpMenu = 1;
        ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
        EXPECT_EQ(town.StatusUpState, 0);
        EXPECT_EQ(town.StatusUpMenu, 0) << "the menu opens on its first row next time";
    }
}

// The grid has two columns, and position p stands for roster number p + 1 while the top row is 0.
// Numbers 1, 2, 4 and 5 are joined, so position 2 is a gap that the cursor may rest on but not
// decide, and position 5 onward is out of reach.
TEST_F(StatusUpTest, CharacterListsStopAtTheirEndsAndRefuseGaps)
{
    struct Case {
        int state, pos, top, pad;
        int posAfter, topAfter, stateAfter, sound;
    };
    // Down from position 1 adds a row's two entries and gives 3; from 4 it would give 6, so the
    // cursor stays and no sound plays. Right from 3 wraps within its row to 2. Cancel also puts
    // the position back to 0.
    const Case cases[] = {
        { F::kStatusUpList, 1, 0, DX_PAD_UP, 1, 0, F::kStatusUpList, kNone },
        { F::kResetList, 4, 0, DX_PAD_DOWN, 4, 0, F::kResetList, kNone }, // roster 7 is past the last joined
        { F::kResetList, 1, 0, DX_PAD_DOWN, 3, 0, F::kResetList, kSelect },
        { F::kSubclassCharacters, 3, 0, DX_PAD_RIGHT, 2, 0, F::kSubclassCharacters, kSelect }, // onto the gap
        { F::kSubclassCharacters, 4, 0, DX_PAD_LEFT, 4, 0, F::kSubclassCharacters, kNone },
        { F::kStatusUpList, 2, 0, DX_PAD_DECIDE, 2, 0, F::kStatusUpList, kError },
        { F::kResetList, 2, 0, DX_PAD_DECIDE, 2, 0, F::kResetList, kError },
        { F::kSubclassCharacters, 2, 0, DX_PAD_DECIDE, 2, 0, F::kSubclassCharacters, kError },
        { F::kStatusUpList, 3, 0, DX_PAD_CANCEL, 0, 0, F::kMenu, kCancel },
        { F::kSubclassCharacters, 4, 0, DX_PAD_CANCEL, 0, 0, F::kMenu, kCancel },
    };
    OpenStatusUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " pos " << c.pos << " pad " << c.pad);
        town.StatusUpState = c.state;
        town.StatusUpPos = c.pos;
        town.StatusUpTopRow = c.top;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.StatusUpState, c.stateAfter);
        EXPECT_EQ(town.StatusUpPos, c.posAfter);
        EXPECT_EQ(town.StatusUpTopRow, c.topAfter);
    }
}

TEST_F(StatusUpTest, StatListOpensOnItsFirstRowWithAPlainPreview)
{
    OpenStatusUp();
    Chara(4).StatPoints[2] = 5;
    // Stale values, so that the checks below see entry itself set the cursor to 0 and the frame
    // count to 100.
    town.StatusUpCursor = 9;
    town.StatusUpFrames = 3;
    Choose(0, 4);
    ASSERT_EQ(town.StatusUpState, F::kStatList);
    EXPECT_EQ(town.StatusUpCursor, 0);
    EXPECT_EQ(town.StatusUpFrames, 101) << "100 on entry, and one frame of the page since";
    // A reference to the preview slot, so the later checks read what each press has made of it.
    const CCharacter& preview = Chara(kPreviewSlot);
    EXPECT_EQ(preview.Number, 4);
    EXPECT_EQ(preview.StatPoints[0], 0) << "no step added before the cursor moves";
    EXPECT_EQ(preview.StatFinal[0], Chara(4).StatFinal[0]);
    EXPECT_GT(Chara(4).PortraitPicture, 0);

    // Up wraps onto the back row, which previews nothing; down onto row 0 previews its next step.
    EXPECT_EQ(Sound(DX_PAD_UP), Handle(kSelect));
    EXPECT_EQ(town.StatusUpCursor, F::kBackRow);
    EXPECT_EQ(preview.StatPoints[0], 0);
    EXPECT_EQ(Sound(DX_PAD_DOWN), Handle(kSelect));
    EXPECT_EQ(town.StatusUpCursor, 0);
    EXPECT_EQ(preview.StatPoints[0], 1);
    EXPECT_GT(preview.StatFinal[0], Chara(4).StatFinal[0]);
    // The added step moves with the cursor: row 0 falls back to its bought 0, row 1 shows 0 + 1,
    // and row 2 keeps the 5 steps it had.
    EXPECT_EQ(Sound(DX_PAD_DOWN), Handle(kSelect));
    EXPECT_EQ(preview.StatPoints[0], 0);
    EXPECT_EQ(preview.StatPoints[1], 1);
    EXPECT_EQ(preview.StatPoints[2], 5);
}

TEST_F(StatusUpTest, StatListLeavesByItsBackRowOrCancelKeepingTheCharacter)
{
    OpenStatusUp();
    for (int pad : { DX_PAD_DECIDE, DX_PAD_CANCEL }) {
        Choose(0, 5);
        // Decide is tried on the back row and Cancel on row 6, an ordinary one. The money is
        // compared afterwards because a Decide on an ordinary row would buy a step.
        town.StatusUpCursor = pad == DX_PAD_DECIDE ? F::kBackRow : 6;
        const int64_t money = party.Money;
        EXPECT_EQ(Sound(pad), Handle(kCancel));
        EXPECT_EQ(town.StatusUpState, F::kStatusUpList);
        EXPECT_EQ(town.StatusUpCursor, 0);
        EXPECT_EQ(town.StatusUpPos, 4) << "the list comes back to the character";
        EXPECT_EQ(party.Money, money);
    }
}

TEST_F(StatusUpTest, LeftAndRightWalkTheJoinedCharactersAndKeepTheRow)
{
    party.JoinedFlag[20] = 1; // entry 19: the grid scrolls to show it
    struct Case {
        int pos, top, pad;
        int to, posAfter, topAfter;
    };
    // The list entry is position + 2 * top row. From entry 4, Right skips to entry 19, which sits
    // in grid row 9; the top row becomes 3 and the position 19 - 2 * 3 = 13, which is roster
    // number 20.
    const Case cases[] = {
        { 0, 0, DX_PAD_RIGHT, 2, 1, 0 },
        { 1, 0, DX_PAD_RIGHT, 4, 3, 0 }, // past the gap of roster number 3
        { 3, 0, DX_PAD_LEFT, 2, 1, 0 },
        { 4, 0, DX_PAD_RIGHT, 20, 13, 3 },
        { 13, 3, DX_PAD_RIGHT, 1, 0, 0 }, // after entry 47 comes 0
        { 0, 0, DX_PAD_LEFT, 20, 13, 3 },
    };
    OpenStatusUp();
    // Each character's steps on row 3 equal its own roster number, so the preview tells whose
    // stats it holds, and an added step would show as n + 1.
    for (int n : { 1, 2, 4, 5, 20 })
        Chara(n).StatPoints[3] = n;
    Choose(0, 1);
    // Written once, before the loop: each press in it must leave the row at 3.
    town.StatusUpCursor = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " top " << c.top << " pad " << c.pad);
        town.StatusUpPos = c.pos;
        town.StatusUpTopRow = c.top;
        EXPECT_EQ(Sound(c.pad), Handle(kSelect));
        EXPECT_EQ(town.StatusUpPos, c.posAfter);
        EXPECT_EQ(town.StatusUpTopRow, c.topAfter);
        EXPECT_EQ(party.RosterList[town.StatusUpPos + 2 * town.StatusUpTopRow], c.to);
        EXPECT_EQ(town.StatusUpCursor, 3);
        EXPECT_EQ(Chara(kPreviewSlot).Number, c.to);
        EXPECT_EQ(Chara(kPreviewSlot).StatPoints[3], c.to) << "no step until the cursor moves";
        EXPECT_GT(Chara(c.to).PortraitPicture, 0);
    }
}

// Calls the walk directly, without a game. Entries 0 and 1 are gaps and the rest past entry 2 is
// -1, so entry 2 is the sole character and a search in either direction has to come round to its
// own start.
TEST(StatusUpWalk, ALoneCharacterStaysWhereItIs)
{
    std::int32_t list[100];
    std::fill(std::begin(list), std::end(list), -1);
    list[0] = 0;
    list[1] = 0;
    list[2] = 3;
    EXPECT_EQ(NextListedCharacter(list, 2, true), 2);
    EXPECT_EQ(NextListedCharacter(list, 2, false), 2);
}

TEST_F(StatusUpTest, StepsCostTheWorkedPricesAndExactMoneyBuysOne)
{
    struct Case {
        int row, bought;
        int64_t price;
    };
    // The price rises with the steps already bought and depends on the kind of row: rows 0 and 5
    // both ask 10 for the third step, while row 6 starts at 48.
    const Case cases[] = {
        { 0, 0, 5 },
        { 0, 1, 7 },
        { 0, 2, 10 },
        { 5, 2, 10 },
        { 6, 0, 48 },
        { 6, 1, 62 },
        { 13, 2, 77 },
    };
    OpenStatusUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " after " << c.bought);
        // The prices in the table are for a CostPercent of 100; the assertion after entry makes
        // sure that opening the list has not changed it.
        Chara(2).CostPercent = 100;
        Chara(2).StatPoints[c.row] = c.bought;
        // One short first: at a price of 5 the party holds 4, so the step is refused and nothing
        // is taken. Then exactly 5 buys it and leaves 0.
        ASSERT_NO_FATAL_FAILURE(OnStatRow(2, c.row, c.price - 1));
        ASSERT_EQ(Chara(2).CostPercent, 100);
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
        EXPECT_EQ(Chara(2).StatPoints[c.row], c.bought);
        EXPECT_EQ(party.Money, c.price - 1);

        party.Money = c.price;
        // The counter runs on through the cases, so only its growth by one is checked.
        const int64_t bought = party.StatusUpsBought;
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone)) << "a purchase is silent";
        EXPECT_EQ(party.Money, 0);
        EXPECT_EQ(Chara(2).StatPoints[c.row], c.bought + 1);
        EXPECT_EQ(party.StatusUpsBought, bought + 1);
        EXPECT_EQ(town.StatusUpFrames, 1) << "the stamp starts on the purchase";
        EXPECT_EQ(Chara(kPreviewSlot).StatPoints[c.row], c.bought + 2) << "the preview stays one step ahead";
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    }
}

TEST_F(StatusUpTest, APurchaseRaisesTheStatForGood)
{
    OpenStatusUp();
    const int64_t hp = Chara(1).StatFinal[0];
    const int64_t fire = Chara(1).StatFinal[10];
    ASSERT_NO_FATAL_FAILURE(OnStatRow(1, 0, 1000));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Row 6 raises StatFinal[10], so a row number is not an index into StatFinal. The cursor moves
    // without leaving the list, and both steps are paid from the same 1000.
    town.StatusUpCursor = 6;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_GT(Chara(1).StatFinal[0], hp);
    EXPECT_EQ(Chara(1).StatFinal[10], fire + 1);
    EXPECT_EQ(Chara(1).Hp, Chara(1).StatFinal[0]) << "recomputed with a full restore";
}

TEST_F(StatusUpTest, StepsStopAtTheirCapsAndHardModeAtLevelTimesSixFifths)
{
    struct Case {
        const char* why;
        int hardMode, level, row, bought;
        bool bought_;
    };
    // Hard mode allows level * 6 / 5 steps in whole numbers. Level 1 gives 1, so the second step
    // is refused; level 10 gives 12, so a step after 11 goes through and one after 12 does not.
    const Case cases[] = {
        { "affinity at its cap", 0, 1, 7, 100, false },
        { "affinity below its cap", 0, 1, 7, 99, true },
        { "main stat past a hundred", 0, 1, 1, 150, true },
        { "main stat one step below the loader's bound", 0, 1, 3, 199'999, true },
        { "main stat at the loader's bound", 0, 1, 3, 200'000, false },
        { "hard mode, level 1, first step", 1, 1, 0, 0, true },
        { "hard mode, level 1, second step", 1, 1, 0, 1, false },
        { "hard mode, level 10, twelfth step", 1, 10, 9, 11, true },
        { "hard mode, level 10, thirteenth step", 1, 10, 9, 12, false },
    };
    OpenStatusUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        party.HardMode = c.hardMode;
        Chara(4).Level = c.level;
        Chara(4).StatPoints[c.row] = c.bought;
        // So much money that a refusal can only come from the cap, even beside 199,999 steps.
        ASSERT_NO_FATAL_FAILURE(OnStatRow(4, c.row, int64_t{ 1 } << 40));
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(c.bought_ ? kNone : kError));
        EXPECT_EQ(Chara(4).StatPoints[c.row], c.bought + (c.bought_ ? 1 : 0));
        // The shift binds tighter than the comparison: the money must be below 2^40 exactly when a
        // step was bought, whatever its price.
        EXPECT_EQ(party.Money < int64_t{ 1 } << 40, c.bought_);
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    }
}

} // namespace
