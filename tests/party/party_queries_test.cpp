/*
 * Checks the party's read-only questions about membership, skills, equipment, experience and
 * levels. Each test starts from a fresh CParty, in which members 1 to 4 have joined and fill the
 * first four formation slots, and then edits JoinedFlag, FormationSlots and the records directly.
 * The answers depend on which of these a query consults: some need a joined member, some look only
 * at the formation, and AverageLevel mixes both. No platform or screen is set up, since the
 * queries work on the records alone.
 */
#include "party/party.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

class PartyQueries : public testing::Test {
protected:
    CParty party;

    CCharacter& Member(int n) { return *party.Characters[n]; }
};

TEST_F(PartyQueries, FormationStatusTellsFrontRowReserveAndAbsent)
{
    party.JoinedFlag[7] = 1;
    party.JoinedFlag[8] = 1;
    party.FormationSlots[4] = 7;
    // The results are 1 for slots 0 to 3, 2 for later slots, 0 for joined but not placed, and -1
    // for not joined or no valid number.
    EXPECT_EQ(party.FormationStatus(4), 1); // slot 3
    EXPECT_EQ(party.FormationStatus(7), 2);
    EXPECT_EQ(party.FormationStatus(8), 0);
    EXPECT_EQ(party.FormationStatus(0), -1);
    EXPECT_EQ(party.FormationStatus(9), -1);
    EXPECT_EQ(party.FormationStatus(100), -1);
    EXPECT_EQ(party.FormationStatus(-5), -1);
}

TEST_F(PartyQueries, SkillLevelPassesOverLevelZeroSlotsAndNonMembers)
{
    Member(1).SkillSlots[2] = { 80, 0 };
    Member(1).SkillSlots[45] = { 80, 3 };
    EXPECT_EQ(party.SkillLevel(1, 80), 3);
    EXPECT_EQ(party.SkillLevel(1, 81), 0);
    Member(1).SkillSlots[59] = { 81, 4 };
    // Slot 50 holds the higher level but comes after slot 45, so the search returns 3: it stops at
    // the first usable slot and does not look for the best.
    Member(1).SkillSlots[50] = { 80, 7 };
    EXPECT_EQ(party.SkillLevel(1, 81), 4) << "the last slot";
    EXPECT_EQ(party.SkillLevel(1, 80), 3) << "the first slot holding it at level 1 or more";

    Member(9).SkillSlots[0] = { 80, 2 };
    EXPECT_EQ(party.SkillLevel(9, 80), 0);
    EXPECT_EQ(party.SkillLevel(100, 80), 0);
    EXPECT_EQ(party.SkillLevel(-1, 80), 0);
}

TEST_F(PartyQueries, BestSkillLevelLooksOnlyAtTheFormation)
{
    Member(2).SkillSlots[20] = { 100, 1 };
    Member(3).SkillSlots[20] = { 100, 2 };
    party.JoinedFlag[5] = 1;
    Member(5).SkillSlots[20] = { 100, 5 }; // joined but not placed
    EXPECT_EQ(party.BestSkillLevelAll(100), 2);
    party.FormationSlots[11] = 5;
    EXPECT_EQ(party.BestSkillLevelAll(100), 5);
}

TEST_F(PartyQueries, HasEquippedNeedsAJoinedWearer)
{
    Member(2).EquipSlots[3] = 257;
    // Member 6 wears the item but has not joined, so the query must answer 0.
    Member(6).EquipSlots[0] = 257;
    EXPECT_EQ(party.HasEquipped(2, 257), 1);
    EXPECT_EQ(party.HasEquipped(2, 5), 0);
    EXPECT_EQ(party.HasEquipped(6, 257), 0);
}

TEST_F(PartyQueries, BonusSumCountsEveryStepWhetherJoinedOrNot)
{
    for (int k = 0; k < kStatPointKinds; ++k) {
        Member(20).StatPoints[k] = k;
    }
    // The 14 kinds hold 0 to 13, which add up to 91, and member 20 has not joined.
    EXPECT_EQ(party.BonusSum(20), 91);
    EXPECT_EQ(party.BonusSum(100), 0);
}

TEST_F(PartyQueries, CanLevelUpWhenExperienceCoversTheCostExactly)
{
    Member(1).Level = 8;
    Member(1).ExpPercent = 100;
    // Level 8 at 100 percent costs 755, so 754 is one short.
    Member(1).Exp = 754;
    EXPECT_EQ(party.CanLevelUp(1), 0);
    Member(1).Exp = 755;
    EXPECT_EQ(party.CanLevelUp(1), 1);
    // Far more than enough experience, but member 10 has not joined.
    Member(10).Exp = 1'000'000;
    EXPECT_EQ(party.CanLevelUp(10), 0);
}

TEST_F(PartyQueries, AverageLevelDividesByTheJoinedCountUpToTwelve)
{
    party.JoinedFlag[5] = 1;
    for (int n = 1; n <= 5; ++n) {
        Member(n).Level = 10 * n;
        party.FormationSlots[n - 1] = n;
    }
    EXPECT_EQ(party.JoinedCount(), 5); // the preview record never counts
    // (10 + 20 + 30 + 40 + 50) / 5 = 30.
    EXPECT_EQ(party.AverageLevel(), 30);

    for (int n = 1; n <= 14; ++n) {
        party.JoinedFlag[n] = 1;
    }
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    party.FormationSlots[0] = 1;
    party.FormationSlots[5] = 2;
    Member(1).Level = 12;
    Member(2).Level = 12;
    // Only the placed members add their levels, 12 + 12 = 24, but the divisor is the joined count
    // of 14 capped at 12, which gives 2. Dividing by the placed count would give 12, and by all 14
    // would give 1.
    EXPECT_EQ(party.AverageLevel(), 2);
}

// The camp's header shows it: a party whose every joined member is placed reads its members' mean level.
TEST_F(PartyQueries, AverageLevelOfOneToFourMembersAllPlaced)
{
    const std::vector<int> parties[] = { { 7 }, { 1, 1 }, { 1, 1, 1 }, { 10, 20, 31, 41 } };
    // The last party adds up to 102, and 102 / 4 is cut down to 25.
    const int means[] = { 7, 1, 1, 25 };
    for (size_t i = 0; i < std::size(parties); ++i) {
        // Clears roster numbers 0 to 48 only; the preview record keeps its flag, which does not
        // matter because it is never counted.
        std::fill(std::begin(party.JoinedFlag), std::begin(party.JoinedFlag) + 49, 0);
        std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
        for (size_t slot = 0; slot < parties[i].size(); ++slot) {
            const int n = int(slot) + 1;
            party.JoinedFlag[n] = 1;
            Member(n).Level = parties[i][slot];
            party.FormationSlots[slot] = n;
        }
        EXPECT_EQ(party.AverageLevel(), means[i]) << parties[i].size() << " members";
    }
}

TEST_F(PartyQueries, MaxLevelOfAnEmptyFormationIsZero)
{
    Member(3).Level = 40;
    EXPECT_EQ(party.MaxLevel(), 40);
    // Member 3 keeps level 40, so a result of 0 shows that only placed members are looked at.
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    EXPECT_EQ(party.MaxLevel(), 0);
}

} // namespace
