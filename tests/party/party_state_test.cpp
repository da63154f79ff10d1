/*
 * Pins the state of a freshly constructed CParty and its CCharacter records before anything else
 * touches them. The party creates a record for every roster number, each knowing its own number
 * and pointing back to the party. Numbers with a roster entry also get names, while the others
 * stay blank. Other tests of the party build on these starting values, such as the four members in
 * the first four slots.
 */
#include "party/party.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PartyState, FreshPartyHasTheStartingFourAndThePreviewJoined)
{
    const CParty party;
    for (int n = 0; n < kRosterSize; ++n) {
        // The preview record is flagged as joined although it is no member, so code that counts
        // members must leave it out.
        const bool joined = (n >= 1 && n <= 4) || n == kPreviewSlot;
        EXPECT_EQ(party.JoinedFlag[n], joined ? 1 : 0) << "roster number " << n;
        ASSERT_NE(party.Characters[n], nullptr);
        EXPECT_EQ(party.Characters[n]->Number, n);
        EXPECT_EQ(party.Characters[n]->party, &party);
    }
    // The remaining slots are zero-initialised, and 0 marks an empty slot.
    const int formation[kFormationSlots] = { 1, 2, 3, 4 };
    for (int i = 0; i < kFormationSlots; ++i) {
        EXPECT_EQ(party.FormationSlots[i], formation[i]);
    }
    EXPECT_EQ(party.Money, 100);
    EXPECT_EQ(party.TotalExp, 0);
    EXPECT_EQ(party.DeepestFloor, 0);
    EXPECT_EQ(party.BestDiveExp, 0);
}

TEST(PartyState, EpithetsCoverNoClassTheRosterAndTheSubclasses)
{
    const CParty party;
    EXPECT_EQ(std::string(party.Epithet[0]), "-クラス無し-");
    for (int n = 1; n <= 48; ++n) {
        ASSERT_NE(party.Epithet[n], nullptr);
        EXPECT_NE(std::string(party.Epithet[n]), "");
    }
    for (int style = 100; style <= 115; ++style) {
        ASSERT_NE(party.Epithet[style], nullptr) << style;
    }
    EXPECT_EQ(party.Epithet[49], nullptr);
}

TEST(CharacterRecord, FreshRecordStartsAtLevelOneWithThreeSkillPoints)
{
    const CParty party;
    const CCharacter& c = *party.Characters[5];
    EXPECT_EQ(c.Level, 1);
    EXPECT_EQ(c.Exp, 0);
    EXPECT_EQ(c.SkillPoints, 3);
    EXPECT_EQ(c.MpGrowthDivisor, 0);
    for (int k = 0; k < kStatSlots; ++k) {
        EXPECT_EQ(c.StatPercent[k], 100);
        // The OR of the three values is 0 only when each of them is 0, so one check covers all
        // three.
        EXPECT_EQ(c.StatFinal[k] | c.StatBase[k] | c.StatFlat[k], 0);
    }
    for (int boost : c.Boosts) {
        EXPECT_EQ(boost, 0);
    }
    EXPECT_FALSE(c.FullName.empty());
}

TEST(CharacterRecord, NumbersOutsideTheRosterGetNoNamesOrPictures)
{
    const CParty party;
    for (int n : { 0, 50, kPreviewSlot }) {
        const CCharacter& c = *party.Characters[n];
        EXPECT_TRUE(c.FullName.empty()) << n;
        EXPECT_TRUE(c.ShortName.empty()) << n;
        // 0 means that no load was tried; a failed load would leave -1.
        EXPECT_EQ(c.FacePicture, 0) << n;
        EXPECT_EQ(c.MiniFacePicture, 0) << n;
    }
}

} // namespace
