/*
 * Runs CBattle::InflictEffects over a small staged battle and checks what each effect row leaves
 * on its target. A test writes rows into the current spell, marks the slots that are hit and
 * scripts the random draws. It then compares two results: the unit's EffectTable, which keeps the
 * merged state, and appliedEffects, which records what this action did. The scripts also show the
 * draw order: r(99) decides whether a row lands, and r(20) for its strength follows only when it
 * does.
 */
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

/// The current action's effect rows land on slot 12 (an enemy) or slot 1 (a party member); the actor stands in 0.
class InflictTest : public testing::Test {
protected:
    InflictTest()
    {
        world.Member(0, 1);
        world.Member(1, 2);
        world.Enemy(12);
        b.actorSlot = 0;
        b.currentSpell = std::make_unique<CSpell>();
        // The spell is built directly and not by CreateSpell, so its link to the battle has to be
        // set by hand.
        b.currentSpell->battle = &b;
    }
    // Arguments come as amount, chance, duration, while the spell's row is laid out as amount,
    // duration, chance.
    void Row(int j, int amount, int chance, int duration = 0)
    {
        b.currentSpell->effects[j] = { amount, duration, chance };
    }
    void Hit(int slot) { b.targetFlags[slot] = 1; }

    // Must stay declared above b: members are initialised in declaration order, and b binds to
    // this world's battle.
    BattleWorld world;
    CBattle& b = *world.battle;
};

// A spread of -1 means that no strength draw is scripted, as on a miss.
struct LandingCase {
    const char* name;
    int resistance;
    int roll;
    int spread;
    int landed; ///< strength stored, 0 = missed
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const LandingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Poison amount 100 at chance 100 against the target's poison resistance.
const LandingCase kLandingCases[] = {
    { "NoResistanceLowSpread", 0, 99, 0, 90 },
    { "NoResistanceHighSpread", 0, 0, 20, 110 },
    { "Resistance50Lands", 50, 49, 20, 82 },
    { "Resistance50Misses", 50, 50, -1, 0 },
    { "WeaknessRaisesBoth", -50, 99, 0, 112 },
};

// InflictTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LandingTest : public InflictTest, public testing::WithParamInterface<LandingCase> {};

} // namespace

// Resistance 50 lowers the chance to 50, so roll 49 lands and 50 misses, but it takes only half as
// much off the amount: 100 becomes 75, and spread 20 scales that by 110 % to 82, truncated.
// Resistance -50 works the other way: 125 at 90 % gives 112.
TEST_P(LandingTest, ChanceAndStrengthFollowTheResistance)
{
    const LandingCase& c = GetParam();
    world.Unit(12).Stats[kStatAilmentResist + kEffectPoison] = c.resistance;
    Row(kEffectPoison, 100, 100);
    Hit(12);
    ScriptedRandom rng
        = c.spread >= 0 ? ScriptedRandom{ { 99, c.roll }, { 20, c.spread } } : ScriptedRandom{ { 99, c.roll } };
    b.InflictEffects();
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectPoison].value, c.landed);
    EXPECT_EQ(b.appliedEffects[12][kEffectPoison], c.landed);
    EXPECT_TRUE(rng.Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Poison, LandingTest, testing::ValuesIn(kLandingCases), ParamName());

// Half of resistance 200 is 100 %, which takes the whole amount, and the chance falls to nothing.
// The r(99) is still spent: even a roll of 0 misses, and no strength draw follows.
TEST_F(InflictTest, HighResistanceZeroesAmountAndChanceButStillDraws)
{
    world.Unit(12).Stats[kStatDownResist + 1] = 200; // defence changes use StatSlot 27
    Row(11, -30, 100);
    Hit(12);
    ScriptedRandom rng{ { 99, 0 } };
    b.InflictEffects();
    EXPECT_EQ(world.Unit(12).EffectTable[11].value, 0);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(InflictTest, TheStrongerAilmentWinsAndDebuffsStopAtMinusFifty)
{
    CUnit& t = world.Unit(12);
    t.EffectTable[kEffectPoison] = { 95, 7 };
    t.EffectTable[10].value = -30;
    Row(kEffectPoison, 80, 100);
    Row(10, -30, 100);
    Hit(12);
    ScriptedRandom rng{ { 99, 0 }, { 20, 10 }, { 99, 0 }, { 20, 10 } };
    b.InflictEffects();
    EXPECT_EQ(t.EffectTable[kEffectPoison].value, 95) << "a weaker poison does not lower the strength";
    EXPECT_EQ(t.EffectTable[kEffectPoison].extra, 7);
    // The record holds the 80 that landed, although the table kept its 95.
    EXPECT_EQ(b.appliedEffects[12][kEffectPoison], 80);
    // -30 on top of -30 would make -60; the table stops at -50, while the record keeps the full
    // -30.
    EXPECT_EQ(t.EffectTable[10].value, -50);
    EXPECT_EQ(b.appliedEffects[12][10], -30);
}

// Chance 0 holds none of these rows back, because raises, cures and directly set entries land
// without a draw.
TEST_F(InflictTest, BuffsCuresAndDirectEntriesNeedNoRoll)
{
    CUnit& t = world.Unit(1);
    t.EffectTable[12].value = 60;
    t.EffectTable[kEffectSilence].value = 300;
    t.EffectTable[22] = { 10, 1 };
    Row(12, 60, 0);
    Row(kEffectSilence, -1, 0);
    Row(kEffectFear, -1, 0); // nothing to cure
    Row(22, 40, 0, 2);
    Hit(1);
    ScriptedRandom rng{};
    b.InflictEffects();
    // 60 + 60 is held at 100, yet the record keeps the 60 the row offered.
    EXPECT_EQ(t.EffectTable[12].value, 100);
    EXPECT_EQ(b.appliedEffects[1][12], 60);
    EXPECT_EQ(t.EffectTable[kEffectSilence].value, 0);
    EXPECT_EQ(b.appliedEffects[1][kEffectSilence], -1);
    EXPECT_EQ(b.appliedEffects[1][kEffectFear], 0);
    // Entry 22 takes the row's amount and duration in place of the old 10 and 1; nothing is added
    // up.
    EXPECT_EQ(t.EffectTable[22].value, 40);
    EXPECT_EQ(t.EffectTable[22].extra, 2);
}

TEST_F(InflictTest, FrontGuardSkillsCutChanceAndAmountForThePartyOnly)
{
    world.Learn(2, 86, 2); // instant death: chance - 50 %, amount - 40 %
    world.Learn(1, 80, 2); // poison: both - 40 %
    // Death is written first but poison is drawn first: rows run in entry order within a target,
    // and slot 1 is finished before slot 12 begins.
    Row(kEffectInstantDeath, 100, 100);
    Row(kEffectPoison, 100, 100);
    Hit(1);
    Hit(12);
    // Party slot 1: poison chance 60 (roll 59 lands, strength 60 x 100 / 100), death chance 50 (roll 50 misses).
    // Enemy slot 12: unguarded, both land at full strength.
    ScriptedRandom rng{ { 99, 59 }, { 20, 10 }, { 99, 50 }, { 99, 99 }, { 20, 10 }, { 99, 99 }, { 20, 10 } };
    b.InflictEffects();
    EXPECT_EQ(world.Unit(1).EffectTable[kEffectPoison].value, 60);
    EXPECT_EQ(world.Unit(1).EffectTable[kEffectInstantDeath].value, 0);
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectPoison].value, 100);
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectInstantDeath].value, 100);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(InflictTest, CasterSkillsSharpenTheRowsAndSoftenResistance)
{
    world.Learn(1, 1061, 1); // debuffs + 10 %
    world.Learn(1, 1071, 2); // ailments 0-5 + 20 %
    world.Learn(1, 237, 1); // resistance x 2 / 3
    world.Unit(12).Stats[kStatDownResist + 0] = 30; // attack changes: 20 after skill 237
    Row(10, -40, 100);
    Row(kEffectParalysis, 1000, 100);
    Row(kEffectInstantDeath, 100, 100); // entry 6 is not raised by 1071
    Hit(12);
    ScriptedRandom rng{ { 99, 0 }, { 20, 10 }, { 99, 0 }, { 20, 10 }, { 99, 0 }, { 20, 10 } };
    b.InflictEffects();
    // The caster's bonus is written into the spell's own rows: -40 x 110 / 100 = -44 and 1000 x
    // 120 / 100 = 1200.
    EXPECT_EQ(b.currentSpell->effects[10].amount, -44);
    EXPECT_EQ(b.currentSpell->effects[kEffectParalysis].amount, 1200);
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectParalysis].value, 1200);
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectInstantDeath].value, 100);
    EXPECT_EQ(world.Unit(12).EffectTable[10].value, -44 + 44 * 10 / 100) << "-44 shrunk by half of 20 %";
}

// Protection counts double: 5 adds 10 points and 10 adds 20. Shock then lands on rolls below 40
// with strength 100 - 30 = 70, fear on rolls below 30 with 100 - 35 = 65.
TEST_F(InflictTest, ProtectionEntriesRaiseTheResistance)
{
    CUnit& t = world.Unit(1);
    t.Stats[kStatAilmentResist + kEffectShock] = 50;
    t.Stats[kStatAilmentResist + kEffectFear] = 50;
    t.EffectTable[129].value = 5; // ailments 0-3: 50 -> 60
    t.EffectTable[130].value = 10; // ailments 4-6 and stat changes: 50 -> 70
    Row(kEffectShock, 100, 100);
    Row(kEffectFear, 100, 100);
    Hit(1);
    ScriptedRandom rng{ { 99, 39 }, { 20, 10 }, { 99, 29 }, { 20, 10 } };
    b.InflictEffects();
    EXPECT_EQ(t.EffectTable[kEffectShock].value, 70);
    EXPECT_EQ(t.EffectTable[kEffectFear].value, 65);
    // One step higher, both rolls miss, so no r(20) is scripted.
    ScriptedRandom again{ { 99, 40 }, { 99, 30 } };
    // Cleared first, since the stored 70 and 65 would outlast a miss and hide it.
    t.EffectTable[kEffectShock].value = t.EffectTable[kEffectFear].value = 0;
    b.InflictEffects();
    EXPECT_EQ(t.EffectTable[kEffectShock].value, 0);
    EXPECT_EQ(t.EffectTable[kEffectFear].value, 0);
}

TEST_F(InflictTest, StartsFromClearedRecordsAndSkipsSlotsNotHit)
{
    // Slot 5 is not hit, yet its old record must still be wiped.
    b.appliedEffects[5][3] = 9;
    Row(30, 7, 0, 3);
    // A flag that is merely non-zero is not enough: -1 does not count as a hit.
    b.targetFlags[12] = -1;
    b.InflictEffects();
    EXPECT_EQ(b.appliedEffects[5][3], 0);
    EXPECT_EQ(world.Unit(12).EffectTable[30].value, 0);
}
