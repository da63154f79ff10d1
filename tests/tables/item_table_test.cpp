/*
 * Checks item prices, growths, stat bonuses and bag counts against numbers written out by hand.
 * The arrays are read without naming the fixture's CEquipList, because they are shared between
 * lists and not held per object. Gtest builds a new fixture for each test, so each one starts from
 * a fresh construction, which also zeroes the counts an earlier test left.
 */
#include "tables/equip_list.h"
#include "tables/inventory.h"

#include <gtest/gtest.h>

namespace {

class ItemTable : public testing::Test {
protected:
    CEquipList table;
};

struct PriceCase {
    int id;
    int price;
    int growth;
};

// Several ids sit on both sides of the end of a priced run: 40 costs 128000 and 41 costs 0, and
// likewise 320 and 321, 580 and 581.
constexpr PriceCase kPriceCases[] = {
    { 0, 0, 0 },
    { 1, 240, 10 },
    { 12, 3200, 40 },
    { 39, 16800, 10 },
    { 40, 128000, 2 },
    { 41, 0, 0 },
    { 201, 160, 10 },
    { 204, 3200, 10 },
    { 205, 160, 0 },
    { 240, 12400, 0 },
    { 248, 3200, 0 },
    { 300, 360000, 0 },
    { 320, 100000, 0 },
    { 321, 0, 0 },
    { 501, 80, 0 },
    { 505, 7200, 0 },
    { 510, 500, 0 },
    { 517, 388, 0 },
    { 538, 500, 0 },
    { 539, 100, 0 },
    { 554, 500, 0 },
    { 555, 60, 0 },
    { 579, 60, 0 },
    { 580, 500, 0 },
    { 581, 0, 0 },
    { 808, 0, 0 },
    { 1999, 0, 0 },
};

TEST_F(ItemTable, PricesAndGrowth)
{
    for (const PriceCase& c : kPriceCases) {
        SCOPED_TRACE(testing::Message() << "item " << c.id);
        EXPECT_EQ(EquipPrice[c.id], c.price);
        EXPECT_EQ(EquipGrowth[c.id], c.growth);
        EXPECT_EQ(EquipLevel[c.id], 0);
    }
}

TEST_F(ItemTable, BonusRowsSpreadOverTheirSlots)
{
    EXPECT_EQ(EquipBonusFlat[240][17], 100);
    EXPECT_EQ(EquipBonusFlat[248][26], 50);
    EXPECT_EQ(EquipBonusBase[33][3], -12);
    EXPECT_EQ(EquipBonusBase[33][4], 0);
    EXPECT_EQ(EquipBonusBase[33][5], -12);
    EXPECT_EQ(EquipBonusBase[33][7], 8);
    EXPECT_EQ(EquipBonusPercent[303][4], 1);
    EXPECT_EQ(EquipBonusPercent[303][6], 128);
    EXPECT_EQ(EquipBonusFlat[310][17], 24);
    EXPECT_EQ(EquipBonusFlat[310][18], 0);
    EXPECT_EQ(EquipBonusFlat[310][19], 24);
    EXPECT_EQ(EquipBonusPercent[252][0], 8);
    EXPECT_EQ(EquipBonusPercent[252][2], 0);
    EXPECT_EQ(EquipBonusPercent[252][7], 8);
}

// Slots 0 and 3 to 7 may hold a base and a percent but no flat amount; the other slots may hold a
// flat amount alone. Slot 18 stays at 0 for every item.
TEST_F(ItemTable, BonusesKeepToTheirKindsOfSlot)
{
    for (int id = 0; id < kItemIds; ++id) {
        for (int s = 0; s < kItemStatSlots; ++s) {
            const bool leveled = s == 0 || (s >= 3 && s <= 7);
            SCOPED_TRACE(testing::Message() << "item " << id << " slot " << s);
            if (!leveled) {
                ASSERT_EQ(EquipBonusBase[id][s], 0);
                ASSERT_EQ(EquipBonusPercent[id][s], 0);
            } else {
                ASSERT_EQ(EquipBonusFlat[id][s], 0);
            }
            ASSERT_GE(EquipBonusPercent[id][s], 0);
            ASSERT_LE(EquipBonusPercent[id][s], 240);
            ASSERT_EQ(EquipBonusFlat[id][18], 0);
        }
    }
}

TEST_F(ItemTable, ConstructionEmptiesTheBag)
{
    EquipNum[5] = 3;
    EquipObtained[5] = 1;
    // Not read afterwards: building it is the act under test, as it resets the counts set above.
    const CEquipList rebuilt;
    EXPECT_EQ(EquipNum[5], 0);
    EXPECT_EQ(EquipObtained[5], 0);
}

TEST_F(ItemTable, GainingItemsStopsAtTheBagLimitAndMarksTheId)
{
    GainItem(521);
    EXPECT_EQ(EquipNum[521], 1);
    EXPECT_EQ(EquipObtained[521], 1);
    // 998 + 5 would be 1003, so the count has to stop at kMaxItemCount.
    EquipNum[521] = 998;
    GainItem(521, 5);
    EXPECT_EQ(EquipNum[521], kMaxItemCount);
    // Nothing is expected of these two ids but that the calls return.
    GainItem(2000);
    GainItem(-1);
}

TEST(ItemCount, LoadedCountsAreClampedNotCleared)
{
    EXPECT_EQ(ClampItemCount(0), 0);
    EXPECT_EQ(ClampItemCount(500), 500);
    EXPECT_EQ(ClampItemCount(999), 999);
    EXPECT_EQ(ClampItemCount(1000), 999);
    EXPECT_EQ(ClampItemCount(-4), 0);
}

} // namespace
