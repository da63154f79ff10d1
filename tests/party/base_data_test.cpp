/*
 * Runs the loading calls of single roster characters and compares the fields they leave behind.
 * LoadBaseData writes the stats, personal skills and spells, SetAptitudes the aptitudes and their
 * skills, and SetStyleSkills the skills of a fighting style. All of them write to the same
 * SkillSlots array, each in a range of its own: aptitude skills below 20, personal skills from 20,
 * spells from 30 and style skills from 40. Each test has its own StatWorld, so values set before a
 * call are the only leftovers it can meet.
 */
#include "support/stat_world.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class BaseData : public testing::Test {
protected:
    StatWorld world;

    // Both ends are included, so 20 to 26 gives seven ids. Empty slots come back as 0 rather than
    // being skipped, which lets the expected lists show where the filling stops.
    std::vector<int> IdsOf(int n, int first, int last)
    {
        std::vector<int> ids;
        for (int k = first; k <= last; ++k) {
            ids.push_back(world.Member(n).SkillSlots[k].Id);
        }
        return ids;
    }
};

TEST_F(BaseData, WritesTheSheetIntoTheRightVectors)
{
    CCharacter& c = world.Member(1);
    c.LoadBaseData(1);
    EXPECT_EQ(c.ExpPercent, 94);
    EXPECT_EQ(c.CostPercent, 90);
    EXPECT_EQ(c.HpRegen, 12);
    EXPECT_EQ(c.MpRegen, 3);
    EXPECT_EQ(c.MpGrowthDivisor, 12);
    EXPECT_EQ(c.StatBase[0], 124);
    EXPECT_EQ(c.StatBase[3], 92);
    EXPECT_EQ(c.StatBase[7], 88);
    // This stays 0 although the base value above is 124: the sheet's main stats go to StatBase,
    // and here StatFinal receives only some starting values.
    EXPECT_EQ(c.StatFinal[0], 0);
    EXPECT_EQ(c.StatFinal[1], 16);
    EXPECT_EQ(c.StatFinal[2], 16);
    EXPECT_EQ(c.StatFinal[3], 0);
    EXPECT_EQ(c.StatFinal[8], 8);
    EXPECT_EQ(c.StatFinal[9], 100);
    EXPECT_EQ(c.StatFinal[15], 180);
    EXPECT_EQ(c.StatFinal[18], 100);
    EXPECT_EQ(c.StatFinal[26], 50);
    // Neutral modifiers: 100 percent and nothing added.
    for (int k = 0; k < kStatSlots; ++k) {
        EXPECT_EQ(c.StatPercent[k], 100);
        EXPECT_EQ(c.StatFlat[k], 0);
    }
}

TEST_F(BaseData, PersonalSkillsFillFromSlotTwenty)
{
    world.Member(1).LoadBaseData(1);
    // This character has six personal skills and leaves slot 26 empty; number 23 below fills all
    // seven.
    EXPECT_EQ(IdsOf(1, 20, 26), (std::vector<int>{ 200, 268, 202, 203, 65, 101, 0 }));
    world.Member(23).LoadBaseData(23);
    EXPECT_EQ(IdsOf(23, 20, 26), (std::vector<int>{ 275, 84, 279, 218, 213, 280, 315 }));
}

TEST_F(BaseData, SpellsAreKnownFromLevelOne)
{
    struct Case {
        int n;
        std::vector<int> ids;
    };
    const Case cases[] = {
        { 3, { 510, 511, 0, 0, 0 } },
        { 25, { 620, 0, 0, 0, 0 } },
        { 29, { 640, 641, 642, 643, 644 } },
        { 43, { 710, 711, 712, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roster number " << c.n);
        world.Member(c.n).LoadBaseData(c.n);
        EXPECT_EQ(IdsOf(c.n, 30, 34), c.ids);
    }
    CCharacter& c = world.Member(2);
    // A level set before loading survives as 3, while the spell in slot 30, with no level yet,
    // gets 1. Loading again therefore does not cost a character its raised spells.
    c.SkillSlots[31].Level = 3;
    c.LoadBaseData(2);
    EXPECT_EQ(c.SkillSlots[30].Level, 1);
    EXPECT_EQ(c.SkillSlots[31].Level, 3);
}

TEST_F(BaseData, NumbersOutsideTheRosterOnlyResetTheVectors)
{
    // The roster ends at 48, but a record 50 exists. The odd values set here tell the fields that
    // loading leaves alone from the stat vectors, which it resets for such a number too.
    CCharacter& c = world.Member(50);
    c.ExpPercent = 77;
    c.HpRegen = 9;
    c.SkillSlots[20] = { 212, 2 };
    c.StatPercent[4] = 150;
    c.StatFinal[4] = 33;
    c.LoadBaseData(50);
    EXPECT_EQ(c.ExpPercent, 77);
    EXPECT_EQ(c.HpRegen, 9);
    EXPECT_EQ(c.SkillSlots[20].Id, 212);
    EXPECT_EQ(c.StatPercent[4], 100);
    EXPECT_EQ(c.StatFinal[4], 0);
}

TEST_F(BaseData, AptitudesComeFromTheSheetAndFromItems)
{
    CCharacter& c = world.Member(1);
    // Aptitude 9 comes from the item alone; 0, 1, 5, 18 and 19 come from the sheet.
    c.AptitudeItemUses[9] = 1;
    c.SetAptitudes(1);
    for (int k = 0; k < kAptitudes; ++k) {
        const bool expected = k == 0 || k == 1 || k == 5 || k == 9 || k == 18 || k == 19;
        EXPECT_EQ(c.Aptitudes[k], expected ? 1 : 0) << "aptitude " << k;
    }
    // The twelve boosts are entered whether or not their aptitude is on. From slot 12 up, a skill
    // appears only where the aptitude of the same number is on, here 18 and 19.
    EXPECT_EQ(IdsOf(1, 0, 11), (std::vector<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    EXPECT_EQ(IdsOf(1, 12, 19), (std::vector<int>{ 0, 0, 0, 0, 0, 0, 120, 121 }));
}

TEST_F(BaseData, RosterThreeHoldsTheHighBoostsAndSixAptitudes)
{
    CCharacter& c = world.Member(3);
    c.SetAptitudes(3);
    EXPECT_EQ(IdsOf(3, 0, 11), (std::vector<int>{ 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36 }));
    int count = 0;
    for (int k = 0; k < 12; ++k) {
        count += c.Aptitudes[k];
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(c.Aptitudes[0], 0);
}

TEST_F(BaseData, StyleSkillsReplaceTheOldStyleButKeepLevels)
{
    CCharacter& c = world.Member(1);
    c.SetStyleSkills(102);
    c.SkillSlots[47].Level = 2;
    EXPECT_EQ(IdsOf(1, 40, 48), (std::vector<int>{ 1020, 1021, 1022, 1023, 1024, 1025, 1320, 1321, 0 }));
    // The new style has three skills, so the five slots behind them must be emptied. Only the ids
    // go: slot 47 keeps level 2 with no skill in it, as levels belong to the slot.
    c.SetStyleSkills(113);
    EXPECT_EQ(IdsOf(1, 40, 47), (std::vector<int>{ 1130, 1131, 1132, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(c.SkillSlots[47].Level, 2);
    // A style without skills still clears those of the one before.
    c.SetStyleSkills(114);
    EXPECT_EQ(IdsOf(1, 40, 42), (std::vector<int>{ 0, 0, 0 }));
}

} // namespace
