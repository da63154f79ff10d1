// The sub-class actions: record values by level and caster, the effect rows after the caster's bonuses, and the
// hit rules.
#include "spells/subclass/subclass_classes.h"
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "tables/class_skill.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds sub-class actions through the battle's CreateSpell and checks them at three depths: the
// scalar record by level and caster, single effect entries with and without learned skills, and
// what OnHit does to units and gauges. Each fixture owns a BattleWorld; the acting slot is set
// first, CreateSpell then leaves the action in currentSpell, and the tests read or fire it from
// there.
constexpr int kOverheat = 2;

struct SubclassRecordCase {
    const char* name;
    int number;
    int level;
    bool enemyCaster;
    // A party cost includes the overheat of 2, so HeavyStrike's 6 is 4 + 2. FireBladeEnemy shows 4
    // with no overheat on its caster.
    int mpCost;
    int power;
    int gaugeAfter;
    int attackCoef;
    int magicCoef;
    // Grows by 10 for each level above 1 on HeavyStrike: 0, 20 and 40 at levels 1, 3 and 5.
    int defenceCoef;
    // May fall with the level: VenomBlade goes from 25 at level 1 to 13 at level 5, which is 3
    // less per level.
    int defenceRatio;
};

// Party casters carry an `OverheatLevel` of 2, which every cost includes; the enemy caster has none.
constexpr SubclassRecordCase kSubclassRecordCases[] = {
    // name                  number L  enemy  cost power gauge  atk  mag  def defR
    { "HeavyStrikeLevel1", 1300, 1, false, 6, 120, 5000, 120, 0, 0, 50 },
    { "HeavyStrikeLevel3", 1300, 3, false, 6, 132, 5000, 120, 0, 20, 50 },
    { "HeavyStrikeLevel5", 1300, 5, false, 6, 144, 5000, 120, 0, 40, 50 },
    { "VenomBladeLevel1", 1311, 1, false, 6, 120, 5400, 120, 0, 0, 25 },
    { "VenomBladeLevel5", 1311, 5, false, 6, 144, 5400, 120, 0, 0, 13 },
    { "GaleWaveMemberLevel3", 1330, 3, false, 6, 122, 4800, 0, 120, 0, 0 },
    { "GaleWaveEnemyLevel3", 1330, 3, true, 0, 125, 4800, 0, 80, 0, 0 },
    { "FireBladeEnemy", 1321, 1, true, 4, 154, 5000, 154, 0, 0, 50 },
    { "PurifyLevel4", 1341, 4, false, 7, 0, 3600, 0, 0, 0, 0 },
    { "PurifyLevel5", 1341, 5, false, 7, 0, 4800, 0, 0, 0, 0 },
    { "ManaShareLevel5", 1380, 5, false, 8, 0, 3300, 0, 0, 0, 0 },
    { "ReversalLevel5", 1391, 5, false, 7, 0, 5400, 0, 0, 0, 0 },
    { "HealingLightLevel2", 1340, 2, false, 7, 105, 5000, -60, -60, 0, 0 },
};

class SubclassRecordTest : public testing::TestWithParam<SubclassRecordCase> {};

// Places the caster, and for a member the overheat, before the spell is created, because the cost
// is already fixed in the record that is checked.
TEST_P(SubclassRecordTest, BuildsTheRecordOfItsLevelAndCaster)
{
    const SubclassRecordCase& c = GetParam();
    BattleWorld w;
    const int caster = c.enemyCaster ? 13 : 0;
    if (c.enemyCaster)
        w.Enemy(caster);
    else
        w.Member(caster, 1).EffectTable[kEffectOverheat].value = kOverheat;
    w.battle->actorSlot = caster;
    w.battle->CreateSpell(c.number, c.level, w.battle.get());
    // Has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_TRUE(w.battle->currentSpell);
    const CSpell& s = *w.battle->currentSpell;
    EXPECT_EQ(s.number, c.number);
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.mpCost, c.mpCost);
    EXPECT_EQ(s.power, c.power);
    EXPECT_EQ(s.gaugeAfter, c.gaugeAfter);
    EXPECT_EQ(s.attackCoef, c.attackCoef);
    EXPECT_EQ(s.magicCoef, c.magicCoef);
    EXPECT_EQ(s.defenceCoef, c.defenceCoef);
    EXPECT_EQ(s.defenceRatio, c.defenceRatio);
    EXPECT_EQ(s.randomMax, 110);
    EXPECT_EQ(s.randomMin, 90);
}

INSTANTIATE_TEST_SUITE_P(Spells, SubclassRecordTest, testing::ValuesIn(kSubclassRecordCases), ParamName());

class SubclassRowsTest : public testing::Test {
protected:
    SubclassRowsTest() { w.Member(0, 1); }

    // Hands out the battle's current spell, which the next call sets anew. The tests finish
    // reading one result before they build another, or copy what they need, as the name test does.
    const CSpell& Build(int number, int level)
    {
        w.battle->actorSlot = 0;
        w.battle->CreateSpell(number, level, w.battle.get());
        return *w.battle->currentSpell;
    }

    BattleWorld w;
};

TEST_F(SubclassRowsTest, TheBattleShowsTheNameTheSkillListShows)
{
    const CClassSkill skills;
    for (const SubclassActionRow& row : kSubclassActionRows) {
        const std::string banner = Build(row.number, 1).name;
        const std::string listed = skills.SkillName[row.number];
        EXPECT_FALSE(banner.empty()) << row.number;
        // The skill list wraps the name in 「」 and may go on after it, while the battle shows the
        // bare name; hence the prefix check with the brackets added.
        EXPECT_TRUE(listed.starts_with("「" + banner + "」")) << row.number << ": " << banner << " / " << listed;
    }
}

TEST_F(SubclassRowsTest, ShockComesWithTheSecondLevelOfTheHeavyStrike)
{
    EXPECT_EQ(Build(1300, 1).effects[kEffectShock].amount, 0);
    const SpellEffect& shock = Build(1300, 2).effects[kEffectShock];
    EXPECT_EQ(shock.amount, 10000);
    EXPECT_EQ(shock.chance, 50);
}

// An amount of -1 marks a cure. Level 1 cures two ailments and level 4 five, with instant death
// left out.
TEST_F(SubclassRowsTest, PurifyCuresMoreAilmentsAtHigherLevels)
{
    const CSpell& first = Build(1341, 1);
    EXPECT_EQ(first.effects[kEffectPoison].amount, -1);
    EXPECT_EQ(first.effects[kEffectFear].amount, -1);
    EXPECT_EQ(first.effects[kEffectParalysis].amount, 0);
    const CSpell& fourth = Build(1341, 4);
    for (const int entry : { kEffectPoison, kEffectFear, kEffectParalysis, kEffectSilence, kEffectHeaviness })
        EXPECT_EQ(fourth.effects[entry].amount, -1) << entry;
    EXPECT_EQ(fourth.effects[kEffectInstantDeath].amount, 0);
}

TEST_F(SubclassRowsTest, RowsAddToTheCasterBonusesOrReplaceThem)
{
    w.Learn(1, 140, 1); // poison on every action with coefficients
    w.Learn(1, 147, 1); // attack lowering likewise
    const SpellEffect& poison = Build(1370, 1).effects[kEffectPoison];
    // Taking off the 5,000 at 25 % that the roster test lists for skills 140-146 leaves 8,000 at
    // 100 % for the row itself; the duration of 100 comes from the bonus.
    EXPECT_EQ(poison.amount, 13000);
    EXPECT_EQ(poison.chance, 125);
    EXPECT_EQ(poison.duration, 100);
    const SpellEffect& lowering = Build(1360, 2).effects[kEffectAttackChange];
    EXPECT_EQ(lowering.amount, -12 - 14);
    EXPECT_EQ(lowering.chance, 66 + 100);

    const SpellEffect& boost = Build(1392, 3).effects[kEffectBoost];
    EXPECT_EQ(boost.amount, 30);
    EXPECT_EQ(boost.duration, 1);
    EXPECT_EQ(boost.chance, 10000);
    EXPECT_EQ(Build(1381, 1).effects[kEffectManaCharge].chance, 10000);
}

// Slots 0 and 1 stand in front, slot 5 is the reserve and 12 an enemy. The target stays slot 1
// throughout, so changes seen elsewhere come from the action's own reach.
class SubclassHitTest : public testing::Test {
protected:
    SubclassHitTest()
    {
        w.Member(0, 1);
        w.Member(1, 2);
        w.Member(5, 3);
        w.Enemy(12);
        w.battle->actorSlot = 0;
        w.battle->targetSlot = 1;
    }

    // Creates the action afresh each time, but the units keep what earlier hits did to them, so
    // the order of hits inside a test matters.
    void Hit(int number, int level)
    {
        w.battle->CreateSpell(number, level, w.battle.get());
        w.battle->currentSpell->OnHit();
    }

    EffectEntry& Entry(int slot, int entry) { return w.Unit(slot).EffectTable[entry]; }

    BattleWorld w;
};

// The expected raises fit 9 per level above 1: none at level 1, 9 at level 2 and 18 at level 3,
// where 90 + 18 = 108 stops at 100.
TEST_F(SubclassHitTest, StrikesRaiseTheCasterFromTheSecondLevelOn)
{
    Entry(0, kEffectAttackChange + 1).value = 90;
    Hit(1300, 1);
    EXPECT_EQ(Entry(0, kEffectAttackChange + 1).value, 90);
    Hit(1300, 3);
    EXPECT_EQ(Entry(0, kEffectAttackChange + 1).value, 100) << "18 more, capped";
    Hit(1310, 2);
    EXPECT_EQ(Entry(0, kEffectAttackChange + 4).value, 9);
}

TEST_F(SubclassHitTest, ManaShareGivesTheOtherFrontMembersThreeMp)
{
    w.Unit(1).Mp = 98;
    w.Unit(0).Mp = 10;
    w.Unit(5).Mp = 10;
    Hit(1380, 1);
    // 98 + 3 would be 101.
    EXPECT_EQ(w.Unit(1).Mp, 100) << "capped at the maximum";
    EXPECT_EQ(w.Unit(0).Mp, 10) << "the caster is skipped";
    EXPECT_EQ(w.Unit(5).Mp, 10) << "the reserve is skipped";
}

// The share is cut to a whole number, so a raise of 1 gains nothing. The lowered -5 must survive
// both amplifying hits, because the reversal then turns that same value into 5.
TEST_F(SubclassHitTest, AmplifyRaisesOnlyRaisedChangesAndReversalTurnsLoweredOnes)
{
    Entry(1, kEffectAttackChange).value = 1;
    Entry(1, kEffectAttackChange + 1).value = 80;
    Entry(1, kEffectAttackChange + 2).value = -5;
    Hit(1390, 1);
    EXPECT_EQ(Entry(1, kEffectAttackChange).value, 1) << "1 x 30 / 100 adds nothing";
    Hit(1390, 5);
    EXPECT_EQ(Entry(1, kEffectAttackChange + 1).value, 100);
    EXPECT_EQ(Entry(1, kEffectAttackChange + 2).value, -5);
    Hit(1391, 1);
    EXPECT_EQ(Entry(1, kEffectAttackChange + 2).value, 5);
}

// Slot 1 gains 5000 on top of 9000. The slowing spell empties slot 12 although slot 1 is still the
// target.
TEST_F(SubclassHitTest, TimeSpellsMoveTheGaugesOfTheFrontRowAndTheEnemies)
{
    w.battle->gauges[1] = 9000;
    w.battle->gauges[5] = 9000;
    Hit(1420, 5);
    EXPECT_EQ(w.battle->gauges[1], 14000) << "no upper limit";
    EXPECT_EQ(w.battle->gauges[5], 9000) << "the reserve is untouched";
    w.battle->gauges[12] = 2500;
    Hit(1421, 3);
    EXPECT_EQ(w.battle->gauges[12], 0);
}

} // namespace
