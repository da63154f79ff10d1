// A character record with every field at the end of its bound that raises the stats: the stats it derives are the
// largest any save can give, and the battle's arithmetic is proved from them (tests/battle/worst_case_test.cpp).
#include "persistence/field_bounds.h"
#include "support/stat_world.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace field_bounds;

constexpr int kFirstStyle = 100;
constexpr int kLastStyle = 115;
constexpr int kSetPieces[kEquipSlots] = { 5, 257, 265, 249 };
constexpr int kWidestTwoBytes = 65535; // boosts are kept as read

void AtBounds(CCharacter& c, int style)
{
    c.Level = int(kLevel.high);
    for (int k = 0; k < kStatPointKinds; ++k)
        c.StatPoints[k] = int(k < 6 ? kStatSteps.high : kAffinitySteps.high);
    std::fill(std::begin(c.BonusAlloc), std::end(c.BonusAlloc), int(kBonusAlloc.high));
    std::fill(std::begin(c.Boosts), std::end(c.Boosts), kWidestTwoBytes);
    std::fill(std::begin(c.AptitudeItemUses), std::end(c.AptitudeItemUses), 255);
    c.StyleId = style;
}

int64_t LargestStat(CCharacter& c)
{
    // The skill slots are filled by the recalculation; every one is then at the highest level and counted again.
    c.RecalcStats(1);
    for (SkillSlot& slot : c.SkillSlots)
        slot.Level = int(kSkillLevel.high);
    c.RecalcStats(1);
    int64_t largest = 0;
    for (const int64_t stat : c.StatFinal)
        largest = std::max(largest, std::abs(stat));
    return largest;
}

TEST(RecordBounds, EveryRecordAtItsBoundsDerivesStatsBelowTheLimit)
{
    StatWorld world;
    int64_t largest = 0;
    for (int n = 1; n <= 48; ++n) {
        CCharacter& c = world.Member(n);
        for (int style = kFirstStyle - 1; style <= kLastStyle; ++style) {
            AtBounds(c, style < kFirstStyle ? 0 : style);
            std::copy(std::begin(kSetPieces), std::end(kSetPieces), c.EquipSlots);
            largest = std::max(largest, LargestStat(c));
        }
        // Equipment adds up slot by slot: the strongest picture is each item in all four slots.
        AtBounds(c, 0);
        for (int item = 1; item < kItemIds; ++item) {
            std::fill(std::begin(c.EquipSlots), std::end(c.EquipSlots), item);
            largest = std::max(largest, LargestStat(c));
        }
    }
    EXPECT_LT(largest, kDerivedStatLimit) << "the largest stat a record at its bounds derives";
    RecordProperty("largest_stat", std::to_string(largest));
    std::printf("largest derived stat: %lld\n", static_cast<long long>(largest));
}

TEST(RecordBounds, SkillLevelsStopAtTheTablesHighestLevel)
{
    int highest = 0;
    for (int id = 0; id < kSkillIds; ++id)
        highest = std::max(highest, SkillMaxLevel[id]);
    StatWorld world; // fills the table
    for (int id = 0; id < kSkillIds; ++id)
        highest = std::max(highest, SkillMaxLevel[id]);
    EXPECT_EQ(kSkillLevel.high, highest);
    EXPECT_EQ(kSkillLevel.low, 0);
}

} // namespace
