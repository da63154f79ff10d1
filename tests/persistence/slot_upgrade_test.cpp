/*
 * Checks what loading a slot does to a save of an older version: which steps run, what they repair
 * and what they leave alone. A test sets up the live game, and SaveAsVersion saves it and
 * overwrites the version byte. The load then reads the slot back into the same live managers,
 * which the expectations look at. Changes to the game therefore come before the save, and damage
 * to the slot's files between save and load. Tests that loop over cases load slot 0 again for each
 * one, since SetUp runs once per test.
 */
#include "slot_world.h"

namespace {

// Each test starts from a new game, changes what its step looks at, saves slot 1, rewrites the version byte as an
// older game would have written it, and loads the slot back.
class SlotUpgradeTest : public SlotWorld {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system().LoadSlot(0));
        events().EventFlag[53] = 2; // the added content is armed in every test but its own
    }

    void SaveAsVersion(int version)
    {
        ASSERT_TRUE(system().SaveSlot(1));
        Bytes totals = ReadBytes(SlotPath(1, "PEX01.vqs"));
        // The version sits at offset 117, so a totals file cut to 117 bytes ends right before it.
        totals[117] = static_cast<uint8_t>(version);
        WriteBytes(SlotPath(1, "PEX01.vqs"), totals);
    }

    void Reload(int version)
    {
        SaveAsVersion(version);
        ASSERT_TRUE(system().LoadSlot(1));
    }
};

TEST_F(SlotUpgradeTest, DefeatCountsAndItemCountsAreKeptInRange)
{
    party().DefeatCount[100] = 10000;
    party().DefeatCount[101] = 9999;
    EquipNum[5] = 1500;
    EquipNum[6] = 999;
    EquipNum[1500] = 5000;
    SaveAsVersion(16);
    Bytes defeats = ReadBytes(SlotPath(1, "PKO01.vqs"));
    defeats.resize(defeats.size() - 1); // the last entry reads -1 in its low byte
    WriteBytes(SlotPath(1, "PKO01.vqs"), defeats);
    Bytes counts = ReadBytes(SlotPath(1, "EEN01.vqs"));
    // The last entry loses both its bytes, and each missing byte reads as -1: -1 * 256 - 1 = -257.
    // Its id is 1999, above the clamped range, so that raw value stays.
    counts.resize(counts.size() - 2);
    WriteBytes(SlotPath(1, "EEN01.vqs"), counts);
    ASSERT_TRUE(system().LoadSlot(1));

    EXPECT_EQ(party().DefeatCount[100], 0);
    EXPECT_EQ(party().DefeatCount[101], 9999);
    EXPECT_EQ(party().DefeatCount[9999], 0);
    EXPECT_EQ(EquipNum[5], 999) << "clamped, not zeroed";
    EXPECT_EQ(EquipNum[6], 999);
    EXPECT_EQ(EquipNum[1500], 5000) << "ids from 1000 up are never used and are left alone";
    EXPECT_EQ(EquipNum[1999], -257);
}

TEST_F(SlotUpgradeTest, MissingRecordsAndItemsAreFilledIn)
{
    events().EventFlag[319] = 2; // boss record: 32
    events().EventFlag[44] = 1; // not done: stays
    events().EventFlag[120] = 2;
    party().DefeatCount[9001] = 7; // already recorded: stays
    // Items 841 and 842 are considered only while roster 29 has not joined; the next test sets
    // this flag to 1 and gets nothing back.
    party().JoinedFlag[29] = 0;
    events().EventFlag[516] = 2; // key item 841 lost
    events().EventFlag[614] = 2;
    EquipNum[842] = 3; // still owned
    events().EventFlag[721] = 2; // two encyclopedia entries of helpers
    events().EventFlag[1612] = 1;
    events().EventFlag[1113] = 1; // reset while 1612 is not done
    Reload(16);

    EXPECT_EQ(party().DefeatCount[9030], 32);
    EXPECT_EQ(party().DefeatCount[8001], 0);
    EXPECT_EQ(party().DefeatCount[9001], 7);
    EXPECT_EQ(EquipNum[841], 1);
    EXPECT_EQ(EquipObtained[841], 1);
    EXPECT_EQ(EquipNum[842], 3);
    // An item that is still owned is skipped whole: neither its count nor its obtained mark is
    // touched.
    EXPECT_EQ(EquipObtained[842], 0);
    EXPECT_EQ(EquipNum[843], 0);
    EXPECT_EQ(party().DefeatCount[9077], 1);
    EXPECT_EQ(party().DefeatCount[9078], 1);
    EXPECT_EQ(party().DefeatCount[9091], 0);
    EXPECT_EQ(events().EventFlag[1113], 0);
}

TEST_F(SlotUpgradeTest, KeyItemsAreNotRestoredOnceTheirHolderJoined)
{
    party().JoinedFlag[29] = 1;
    events().EventFlag[516] = 2;
    Reload(16);
    EXPECT_EQ(EquipNum[841], 0);
}

TEST_F(SlotUpgradeTest, VersionStepsRunOnlyForOlderSaves)
{
    struct Case {
        int version;
        int64_t statusUps; // step of version 1
        int item811; // version 11
        int item509; // version 10
    };
    // A step runs when the saved version is at or below the step's own number. Version 10 still
    // gets items 509 (10) and 811 (11), version 11 only item 811, and version 12 neither.
    const Case cases[] = { { 1, 3 + 4 + 5, 2, 1 }, { 10, 0, 2, 1 }, { 11, 0, 2, 0 }, { 12, 0, 0, 0 }, { 16, 0, 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(system().LoadSlot(0));
        events().EventFlag[53] = 2;
        // Starting at 0, a total after the load can come only from the step: 3 for character 2
        // plus 4 + 5 for character 19 makes 12, and the 6 of character 20 stays out.
        party().StatusUpsBought = 0;
        character(2).StatPoints[13] = 3; // roster 19 is the last counted, joined or not
        character(19).StatPoints[0] = 4;
        character(19).StatPoints[7] = 5;
        character(20).StatPoints[0] = 6;
        party().AchievementState[65] = 2;
        party().DefeatCount[9150] = 1;
        Reload(c.version);
        EXPECT_EQ(party().StatusUpsBought, c.statusUps);
        EXPECT_EQ(EquipNum[811], c.item811);
        EXPECT_EQ(EquipNum[509], c.item509);
        EXPECT_EQ(EquipObtained[573], c.item509);
    }
}

// The old price list, summed over the steps bought but the first, buys back as many steps as it pays for today.
int RepricedSteps(int stat, int steps, int percent)
{
    // For 40 steps the refund is the old price of steps 1 to 39. For a single step the loop adds
    // nothing and the refund stays 0.
    int64_t refund = 0;
    for (int step = 1; step < steps; ++step)
        refund += CParty::LegacyStatusUpCost(stat, step, percent);
    int bought = 0;
    // Steps are bought back from step 0 upward until the refund is below the next price. Prices
    // have to be above 0 for the loop to end.
    while (refund >= CParty::StatusUpCost(stat, bought, percent))
        refund -= CParty::StatusUpCost(stat, bought++, percent);
    return bought;
}

TEST_F(SlotUpgradeTest, StepsBoughtUnderTheOldPricesAreRepriced)
{
    party().JoinedFlag[5] = 1;
    for (const int n : { 1, 5, 6 }) {
        character(n).CostPercent = 100;
        character(n).StatPoints[0] = 40;
        character(n).StatPoints[3] = 1;
        character(n).StatPoints[9] = 12;
    }
    party().Money = 777;
    Reload(12);

    for (const int n : { 1, 5 }) {
        SCOPED_TRACE(n);
        const CCharacter& c = character(n);
        // FillSavedState does not list the cost percent among the saved fields, so the expected
        // count uses the value present after the load. At 0 the prices could be 0 too, and
        // RepricedSteps would not end.
        ASSERT_GT(c.CostPercent, 0);
        EXPECT_EQ(c.StatPoints[0], RepricedSteps(0, 40, c.CostPercent));
        EXPECT_LT(c.StatPoints[0], 40);
        EXPECT_EQ(c.StatPoints[3], 0) << "one step refunds nothing";
        EXPECT_EQ(c.StatPoints[9], 12) << "affinities keep their steps";
    }
    EXPECT_EQ(character(6).StatPoints[0], 40) << "not joined";
    EXPECT_EQ(party().Money, 777) << "the leftover refund is dropped";
}

TEST_F(SlotUpgradeTest, TotalExpRisesToTheStrongestCharactersTotal)
{
    struct Case {
        int level;
        int64_t oldTotal;
        bool raised;
    };
    // Level 900 is enough and 899 is not. The last case has the level, but its total is already
    // above the character's own, and the step does not lower it.
    const Case cases[] = { { 900, 1000, true }, { 899, 1000, false }, { 950, 9000000000000LL, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(system().LoadSlot(0));
        events().EventFlag[53] = 2;
        character(3).Level = c.level;
        character(3).Exp = 3000000000LL;
        character(3).ExpPercent = 100;
        party().JoinedFlag[7] = 1;
        character(7).Level = c.level; // as high, but a later roster number: not chosen
        character(7).Exp = 2900000000LL;
        party().TotalExp = c.oldTotal;
        Reload(15);
        const CCharacter& strongest = character(3);
        const int64_t total = CParty::ExpForLevels(1, c.level, strongest.ExpPercent) + strongest.Exp;
        EXPECT_EQ(party().TotalExp, c.raised ? total : c.oldTotal);
    }
}

TEST_F(SlotUpgradeTest, TheLastJoinerIsResetToAJustJoinedState)
{
    for (const bool joined : { true, false }) {
        SCOPED_TRACE(joined);
        ASSERT_TRUE(system().LoadSlot(0));
        events().EventFlag[53] = 2;
        party().JoinedFlag[48] = joined ? 1 : 0;
        party().TotalExp = 123456;
        // Seed 4 gives level 100 + 4, skill points -4 (an even seed makes them negative),
        // BonusAlloc[5] = 2 * 4 + 5 = 13 and StatPoints[2] = 4 + 2 = 6.
        FillCharacter(character(48), 4);
        Reload(14);
        const CCharacter& c = character(48);
        EXPECT_EQ(c.Level, joined ? 1 : 104);
        EXPECT_EQ(c.Exp, joined ? 123456 : 10000000004LL);
        EXPECT_EQ(c.SkillPoints, joined ? 3 : -4);
        EXPECT_EQ(c.BonusPoints, joined ? 0 : 70004);
        EXPECT_EQ(c.BonusAlloc[5], joined ? 0 : 13);
        EXPECT_EQ(c.SkillSlots[33].Level, joined ? 0 : (4 + 33) % 11);
        EXPECT_EQ(c.StatPoints[2], 6) << "kept";
    }
}

TEST_F(SlotUpgradeTest, FlagRepairsRunInOrderAndSeeEachOther)
{
    events().EventFlag[2020] = 2;
    events().EventFlag[1420] = 0;
    party().DefeatCount[9307] = 1; // sees the 1 the first repair wrote
    // Member 47 joins on floor 16, long before the ending arms the rift chain: the chain loads where it stood.
    party().JoinedFlag[47] = 1;
    events().EventFlag[1610] = 1;
    events().EventFlag[1710] = 2;
    events().EventFlag[1811] = 0;
    events().EventFlag[1415] = 0; // flag 53 is 2: armed
    Reload(16);
    // Takes both repairs in turn: 0 becomes 1 because flag 2020 is done, then 1 becomes 2 because
    // record 9307 is set. In the other order it would end at 1.
    EXPECT_EQ(events().EventFlag[1420], 2);
    EXPECT_EQ(events().EventFlag[1610], 1);
    EXPECT_EQ(events().EventFlag[1710], 2);
    EXPECT_EQ(events().EventFlag[1811], 0);
    EXPECT_EQ(events().EventFlag[1415], 1);
    EXPECT_EQ(events().EventFlag[1416], 1);
}

TEST_F(SlotUpgradeTest, TheAddedContentIsArmedOnlyWhenItsFlagIsOff)
{
    struct Case {
        int saved53;
        int saved933; // one of the flags the added content arms
        int loaded933;
    };
    // The saved flag 53 alone decides. At 0, flag 933 becomes 1 even if it was 2; at 2, it keeps
    // its value.
    const Case cases[] = { { 0, 0, 1 }, { 0, 2, 1 }, { 2, 0, 0 }, { 2, 2, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved53 << " " << c.saved933);
        ASSERT_TRUE(system().LoadSlot(0));
        events().EventFlag[53] = c.saved53;
        events().EventFlag[933] = c.saved933;
        Reload(16);
        // Ends at 2 in each case, so saving and loading again does not arm the content a second
        // time.
        EXPECT_EQ(events().EventFlag[53], 2);
        EXPECT_EQ(events().EventFlag[933], c.loaded933);
    }
}

TEST_F(SlotUpgradeTest, ATotalsFileEndingBeforeItsVersionRunsEveryStep)
{
    character(4).StatPoints[0] = 9;
    party().AchievementState[65] = 2;
    // Written as 16, at which neither checked step would run, and cut only afterwards, because
    // SaveAsVersion needs the byte at offset 117 to exist.
    SaveAsVersion(16);
    Bytes totals = ReadBytes(SlotPath(1, "PEX01.vqs"));
    totals.resize(117);
    WriteBytes(SlotPath(1, "PEX01.vqs"), totals);
    ASSERT_TRUE(system().LoadSlot(1));
    EXPECT_EQ(EquipNum[811], 2);
    EXPECT_EQ(party().StatusUpsBought, 9);
}

} // namespace
