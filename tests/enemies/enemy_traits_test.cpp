// The traits of every ordinary enemy as the factory builds it, row by row against the reference copy, for every
// stat set's variant: the traits are the same for every variant but for the drops of enemy 103's variant-10 copy.
#include "enemies/ordinary_enemy_rows.h"
#include "support/battle_fixture.h"
#include "trait_reference_rows.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int kTraitsSlot = 14;

const ReferenceTraits* FindReference(int number)
{
    for (const ReferenceTraits& row : kReferenceTraits) {
        if (row.number == number)
            return &row;
    }
    return nullptr;
}

} // namespace

TEST(EnemyTraits, EveryClassMatchesTheReferenceAtEveryVariantItHasStatsFor)
{
    BattleWorld world;
    std::set<int> seen;
    for (const EnemyStatSet& set : kEnemyStatSets) {
        const int variant = set.toVariant;
        SCOPED_TRACE(testing::Message() << "enemy " << set.number << " variant " << variant);
        const ReferenceTraits* ref = FindReference(set.number);
        ASSERT_NE(ref, nullptr);
        seen.insert(set.number);
        world.battle->CreateEnemy(kTraitsSlot, set.number, variant);
        ASSERT_NE(world.battle->units[kTraitsSlot], nullptr);
        const CUnit& unit = world.Unit(kTraitsSlot);

        for (int e = 0; e < 9; ++e)
            EXPECT_EQ(unit.Stats[kStatAffinity + e], ref->affinities[e]) << "element " << e;
        for (int r = 0; r < 14; ++r)
            EXPECT_EQ(unit.Stats[kStatAilmentResist + r], ref->resistances[r]) << "resistance " << r;
        for (int k = 0; k < kRaceCount; ++k)
            EXPECT_EQ(unit.RaceFlags[k], ref->kinds >> k & 1) << "kind " << k;

        const bool noDrops = set.number == 103 && variant == 10;
        int d = 0;
        for (const ReferenceDrop& drop : ref->drops) {
            if (drop.item == 0 || noDrops)
                break;
            EXPECT_EQ(unit.DropTable[d].item, drop.item) << "drop " << d;
            EXPECT_EQ(unit.DropTable[d].rate, drop.rate) << "drop " << d;
            ++d;
        }
        for (; d < kDropEntries; ++d)
            EXPECT_EQ(unit.DropTable[d].item, 0) << "free drop entry " << d;
    }
    EXPECT_EQ(seen.size(), std::size(kReferenceTraits)) << "every reference row has a class with stats";
}
