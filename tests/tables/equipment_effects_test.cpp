/*
 * Checks how ApplyEquipment adds an item's bonuses to a party member's stat arrays and
 * regeneration values. Each test starts from a fresh StatWorld and applies items to member 7 by id
 * and item level, then reads the totals from the same character.
 */
#include "support/stat_world.h"

#include <gtest/gtest.h>

namespace {

class ApplyEquipment : public testing::Test {
protected:
    StatWorld world;
    // Refers into world, which therefore has to be declared first.
    CCharacter& wearer = world.Member(7);
};

TEST_F(ApplyEquipment, EmptyAndContentlessItemsChangeNothing)
{
    for (int id : { 0, 41, 999 }) {
        world.items.ApplyEquipment(7, id, 0);
    }
    // An untouched wearer has 100 in the percent entries, which is neutral, and 0 in the others.
    for (int k = 0; k < kStatSlots; ++k) {
        EXPECT_EQ(wearer.StatBase[k], 0);
        EXPECT_EQ(wearer.StatPercent[k], 100);
        EXPECT_EQ(wearer.StatFlat[k], 0);
    }
    EXPECT_EQ(wearer.HpRegen, 0);
    EXPECT_EQ(wearer.MpRegen, 0);
}

TEST_F(ApplyEquipment, NegativeBonusesLowerTheEntries)
{
    world.items.ApplyEquipment(7, 33, 0);
    EXPECT_EQ(wearer.StatBase[3], -12);
    EXPECT_EQ(wearer.StatBase[5], -12);
    EXPECT_EQ(wearer.StatBase[7], 8);
    world.items.ApplyEquipment(7, 36, 0);
    EXPECT_EQ(wearer.StatFlat[1], 5);
    EXPECT_EQ(wearer.StatFlat[2], -8);
    EXPECT_EQ(wearer.MpRegen, 1);
}

TEST_F(ApplyEquipment, APercentBonusOfOneApplies)
{
    // Percent bonuses add to the neutral 100, so 1 gives 101 and 128 gives 228.
    world.items.ApplyEquipment(7, 303, 0);
    EXPECT_EQ(wearer.StatPercent[4], 101);
    EXPECT_EQ(wearer.StatPercent[6], 228);
    EXPECT_EQ(wearer.StatFlat[12], 100);
}

TEST_F(ApplyEquipment, RegenerationChangesAddUpPerCall)
{
    world.items.ApplyEquipment(7, 320, 0);
    EXPECT_EQ(wearer.HpRegen, 2);
    EXPECT_EQ(wearer.MpRegen, 1);
    EXPECT_EQ(wearer.StatFlat[2], 12);
    // The same item counts again on each call: 2 + 3 + 3 = 8.
    world.items.ApplyEquipment(7, 13, 0);
    world.items.ApplyEquipment(7, 13, 0);
    EXPECT_EQ(wearer.HpRegen, 8);
    world.items.ApplyEquipment(7, 31, 0);
    EXPECT_EQ(wearer.HpRegen, 0);
    EXPECT_EQ(wearer.StatBase[0], 48);
}

TEST_F(ApplyEquipment, ItemLevelScalesByGrowthAndTruncatesTowardZero)
{
    world.items.ApplyEquipment(7, 12, 2); // 40 x 180 / 100
    EXPECT_EQ(wearer.StatFlat[8], 72);
    // Rounding down would give -16; cutting off the fraction gives -15.
    world.items.ApplyEquipment(7, 33, 3); // -12 x 130 / 100 = -15.6
    EXPECT_EQ(wearer.StatBase[3], -15);
    world.items.ApplyEquipment(7, 40, 0); // level 0 gives the table values whatever the growth
    EXPECT_EQ(wearer.StatFlat[19], 50);
}

} // namespace
