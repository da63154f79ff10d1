/*
 * Builds enemies through the battle's CreateEnemy and compares the resulting units with the row
 * tables and with literal numbers. The loops over the tables follow the data when rows change,
 * while the literal cases pin chosen variants, stat slots, drops and picture loads. Builds go
 * through Create into one shared slot, so each test reads a unit before it builds the next. The
 * last test creates no unit and checks the turn band rows directly.
 */
#include "battle/enemy_numbers.h"
#include "enemies/ordinary_enemy_rows.h"
#include "events/core/cp932_width.h"
#include "platform/platform.h"
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "tables/asset_names.h"
#include "tables/sorted_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 12;

CUnit& Create(BattleWorld& world, int number, int variant)
{
    world.battle->CreateEnemy(kSlot, number, variant);
    EXPECT_NE(world.battle->units[kSlot], nullptr) << number;
    return world.Unit(kSlot);
}

} // namespace

TEST(OrdinaryEnemies, EveryStatSetIsBuiltByTheFactoryForTheVariantsItAnswers)
{
    BattleWorld world;
    for (const EnemyStatSet& set : kEnemyStatSets) {
        // Both ends of a set's variant range are tried. A set starting at kLow has no lower end to
        // build, so 0 and -1 stand in for it: one ending at 1 is built for 1, 0 and -1.
        std::vector<int> variants{ set.toVariant };
        if (set.fromVariant == kLow)
            variants.insert(variants.end(), { 0, -1 });
        else
            variants.push_back(set.fromVariant);
        for (int variant : variants) {
            SCOPED_TRACE(testing::Message() << "enemy " << set.number << " variant " << variant);
            CUnit& unit = Create(world, set.number, variant);
            EXPECT_EQ(unit.Id, set.number);
            EXPECT_EQ(unit.Side, 1);
            EXPECT_EQ(unit.Slot, kSlot);
            EXPECT_EQ(unit.Level, set.level);
            EXPECT_EQ(unit.Hp, set.hp);
            EXPECT_EQ(unit.Stats[kStatMaxHp], set.hp);
            EXPECT_EQ(unit.Stats[kStatEvasion], set.evasion);
            EXPECT_EQ(unit.Stats[kStatAccuracy], set.accuracy);
            EXPECT_EQ(unit.ExpReward, set.exp);
            EXPECT_EQ(unit.MoneyReward, set.money);
        }
    }
}

TEST(OrdinaryEnemies, EveryOrdinaryNumberHasAClassWithTraitsAndANameThatFitsItsField)
{
    BattleWorld world;
    int classes = 0;
    for (int number = 101; number <= 306; ++number) {
        if (!InRuns(kEnemyNumberRuns, number))
            continue;
        ++classes;
        SCOPED_TRACE(number);
        CUnit& unit = Create(world, number, 1);
        EXPECT_EQ(unit.Name, EnemyDisplayName(number));
        EXPECT_FALSE(unit.Name.empty());
        // The limit applies to the cp932 width, not to the length of the string as stored.
        EXPECT_LE(cp932::TextWidth(unit.Name), 127);
        EXPECT_GT(unit.ShadowScale, 0);
    }
    // Pins how many numbers from 101 to 306 the runs cover; without it, an empty run table would
    // pass with nothing checked.
    EXPECT_EQ(classes, 121);
}

// Level doubles as the mark of which set was chosen, so each case needs only one number to tell
// the sets apart.
struct ChainCase {
    const char* name;
    int number;
    int variant;
    int level; // 0: no set
};

// Enemy 240 shows that a higher variant does not simply fall back to the nearest set: 3 gives
// level 66, 4 gives none and 10 gives 146.
constexpr ChainCase kChainCases[] = {
    { "NegativeVariantIsTheFirstSet", 101, -1, 1 },
    { "ReinforcedSet", 101, 2, 6 },
    { "SummonedCopyOf103", 103, 10, 106 },
    { "AClassWithoutASecondSetAnswersNothingFor2", 113, 2, 0 },
    { "DeepZoneCopyOf113", 113, 10, 147 },
    { "DeepZoneClassAtVariant0", 184, 0, 124 },
    { "DeepZoneClassAtVariant9", 184, 9, 124 },
    { "DeepZoneClassAtVariant11", 184, 11, 0 },
    { "ThirdTierOf210", 210, 3, 52 },
    { "ThirdSetOf232AnswersVariant3", 232, 3, 153 },
    { "ThirdSetOf232AnswersVariant9", 232, 9, 153 },
    { "ThirdSetOf232AnswersVariant10", 232, 10, 153 },
    { "SecondSetOf240", 240, 2, 61 },
    { "ThirdSetOf240", 240, 3, 66 },
    { "FourthSetOf240", 240, 10, 146 },
    { "NoSetOf240ForVariant4", 240, 4, 0 },
    { "ThirdSetOf272AnswersVariant5", 272, 5, 146 },
    { "DeepZoneCopyOf191", 191, 10, 124 },
};

class VariantChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(VariantChainTest, SelectsTheFirstSetWhoseTestHolds)
{
    BattleWorld world;
    const ChainCase& c = GetParam();
    CUnit& unit = Create(world, c.number, c.variant);
    EXPECT_EQ(unit.Level, c.level);
    if (c.level == 0) {
        // A variant without a set still gets everything that every variant shares.
        EXPECT_EQ(unit.Stats[kStatMaxHp], 0);
        EXPECT_EQ(unit.Hp, 0);
        EXPECT_EQ(unit.Stats[kStatAttack], 0);
        EXPECT_EQ(unit.ExpReward, 0);
        EXPECT_FALSE(unit.Name.empty());
        EXPECT_NE(unit.DropTable[0].item, 0);
        EXPECT_NE(unit.Stats[kStatAffinity + 8], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, VariantChainTest, testing::ValuesIn(kChainCases), ParamName());

TEST(OrdinaryEnemies, StatsGoToTheirSlotsEvasionBeforeAccuracy)
{
    BattleWorld world;
    CUnit& unit = Create(world, 101, 1);
    // Indexed by raw slot number, so a value that moves to another slot fails here even if the
    // kStat constants move with it.
    const int64_t expected[] = { 88, 0, 0, 78, 36, 0, 72, 80, 4, 100 };
    for (int stat = 0; stat < 10; ++stat)
        EXPECT_EQ(unit.Stats[stat], expected[stat]) << "slot " << stat;
    const int64_t affinities[] = { 66, 100, 100, 100, 100, 100, 66, 100, 100 };
    for (int e = 0; e < 9; ++e)
        EXPECT_EQ(unit.Stats[kStatAffinity + e], affinities[e]);
    EXPECT_EQ(unit.RaceFlags[5], 1);
    EXPECT_EQ(unit.RaceFlags[12], 1);
    // With flags 5 and 12 already found set, a count of two proves that no other flag is 1.
    EXPECT_EQ(std::count(std::begin(unit.RaceFlags), std::end(unit.RaceFlags), 1), 2);
}

TEST(OrdinaryEnemies, DropsAreRegisteredInOrderExceptForTheSummonedCopyOf103)
{
    BattleWorld world;
    CUnit& unit = Create(world, 111, 1);
    // The closing zero entry checks that the list stops after five drops.
    const DropEntry drops[] = { { 245, 150 }, { 549, 600 }, { 559, 450 }, { 513, 600 }, { 506, 1200 }, { 0, 0 } };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(unit.DropTable[i].item, drops[i].item) << i;
        EXPECT_EQ(unit.DropTable[i].rate, drops[i].rate) << i;
    }
    CUnit& copy = Create(world, 103, 10);
    EXPECT_EQ(copy.DropTable[0].item, 0);
    EXPECT_EQ(copy.ExpReward, 0);
    EXPECT_EQ(copy.MoneyReward, 0);
    // Variant 2 of the same number still has drops, so the empty table belongs to variant 10
    // alone.
    EXPECT_EQ(Create(world, 103, 2).DropTable[1].item, 563);
}

TEST(OrdinaryEnemies, OnlyAVariantOtherThan0LoadsThePicture)
{
    BattleWorld world;
    std::vector<std::string> asked;
    platform::SetMissingFileObserver([&](const std::string& path) { asked.push_back(path); });
    Create(world, 184, 0);
    EXPECT_TRUE(asked.empty()) << "variant 0 only reads the data";
    Create(world, 184, 10);
    // The observer holds a reference to the local vector, so it is removed before the ASSERT
    // below, which can return early.
    platform::SetMissingFileObserver(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], EnemyPicturePath(184, 10));
    // Searching backwards from position 0 makes this a prefix test, independent of the path helper
    // used above.
    EXPECT_EQ(asked[0].rfind("img2/Enemy/07_", 0), 0u);
}

TEST(OrdinaryEnemies, EveryBandRuleHasBandsAndEndsAtTheTopRoll)
{
    // 291 and 306 choose by their counters alone; 110 keeps a gap above 80.
    for (const EnemyTraits& traits : kEnemyTraits) {
        if (traits.number == 291 || traits.number == 306)
            continue;
        SCOPED_TRACE(traits.number);
        const auto bands = RowsWithKey(kTurnBands, traits.number, &TurnBand::number);
        ASSERT_FALSE(bands.empty());
        // Ends up holding the bound of the final band only, so row order matters: 80 for enemy
        // 110, 100 for the others checked.
        int last = 0;
        for (const TurnBand& band : bands)
            last = band.below;
        EXPECT_EQ(last, traits.number == 110 ? 80 : 100);
    }
}
