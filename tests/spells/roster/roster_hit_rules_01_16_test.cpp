// The seven rules the roster 1-16 spells run at their hit, each on the smallest battle that shows it.
#include "spells/roster/roster_classes_01_16.h"
#include "support/caster_fixture.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

// One row of the burn table: the caster's MP before the hit, then a pending damage and a pending
// heal before and after it. Pending changes are signed, damage above 0 and heals below.
struct BurnCase {
    int64_t mp;
    int64_t damage, heal;
    int64_t damageAfter, healAfter;
};

TEST(MpBurnTest, ScalesEveryPendingChangeByTheMpAboveTwentySevenAndEmptiesIt)
{
    // Each MP away from 27 moves the changes by 2 %: 127 MP gives 100 + 2 x 100 = 300 %, so 300
    // becomes 900; 17 MP gives 100 - 2 x 10 = 80 %, so -50 becomes -40. At 0 MP the changes stay
    // as they are instead of shrinking further.
    constexpr BurnCase kCases[] = {
        { 127, 300, -50, 900, -150 }, // tripled
        { 27, 300, -50, 300, -50 }, { 17, 300, -50, 240, -40 }, // 20 % less
        { 0, 300, -50, 300, -50 }, // nothing to burn
    };
    for (const BurnCase& c : kCases) {
        SCOPED_TRACE(c.mp);
        CasterWorld w;
        w.Unit(0).Mp = c.mp;
        w.battle->pendingHp[12] = c.damage;
        w.battle->pendingHp[2] = c.heal; // any slot with a change, heals too
        Hit(w, 507, 1).OnHit();
        EXPECT_EQ(w.battle->pendingHp[12], c.damageAfter);
        EXPECT_EQ(w.battle->pendingHp[2], c.healAfter);
        // The rule scales and adds nothing flat, so a slot without a change stays at 0.
        EXPECT_EQ(w.battle->pendingHp[5], 0);
        EXPECT_EQ(w.Unit(0).Mp, 0);
    }
}

// Level 1 keeps 40 % of a stat-down and drops the fraction towards zero: -50 becomes -20, and -37
// becomes -14 from -14.8.
TEST(ShadowVeilTest, ShrinksOnlyTheFrontRowsStatDowns)
{
    CasterWorld w;
    // Slot 3 belongs to the front row and slot 5 to the reserve; the same -50 in both shows where
    // the rule stops.
    w.Member(3, 2);
    w.Member(5, 3);
    w.Unit(0).EffectTable[kEffectAttackChange].value = -50;
    w.Unit(0).EffectTable[kEffectEvasionChange].value = -37;
    w.Unit(0).EffectTable[kEffectAttackChange + 1].value = 30;
    w.Unit(3).EffectTable[kEffectAttackChange + 2].value = -50;
    w.Unit(5).EffectTable[kEffectAttackChange].value = -50;
    w.Unit(0).EffectTable[kEffectPoison].value = -5;
    Hit(w, 537, 1).OnHit();
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange].value, -20);
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectEvasionChange].value, -14);
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange + 1].value, 30) << "stat-ups stay";
    EXPECT_EQ(w.Unit(3).EffectTable[kEffectAttackChange + 2].value, -20);
    EXPECT_EQ(w.Unit(5).EffectTable[kEffectAttackChange].value, -50) << "the reserve is not reached";
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectPoison].value, -5) << "only entries 10-16";

    // A fresh world, because the first hit has already rewritten the caster's table. Here -50 x 45
    // % = -22.5 is cut to -22.
    CasterWorld borrowed;
    borrowed.Unit(0).EffectTable[kEffectAttackChange].value = -50;
    Hit(borrowed, 537, 0).OnHit();
    EXPECT_EQ(borrowed.Unit(0).EffectTable[kEffectAttackChange].value, -22) << "level 0 keeps 45 %";
}

// The battle state that feeds the chance, the scripted roll and the outcome. A roll wins only
// below the chance, so paired rows sit on both sides of the edge: with a chance of 61, a 60 wins
// and a 61 loses.
struct GambleCase {
    const char* name;
    int knockouts;
    int64_t hp; ///< of the caster, whose maximum is 1,000
    int64_t maxHp;
    bool secondEnemy;
    int partyAilments; ///< on member 1 in slot 5
    int targetAilments;
    int roll;
    bool wins;
};

// Chance = 16 + 6 per knock-out + (100 - HP %) / 3 + 8 with two enemies + 2 per party affliction + 4 per target one.
constexpr GambleCase kGambleCases[] = {
    { "BareChanceSixteenLoses", 0, 1000, 1000, false, 0, 0, 16, false },
    { "BareChanceSixteenWins", 0, 1000, 1000, false, 0, 0, 15, true },
    { "KnockoutsAndLowHp", 2, 10, 1000, false, 0, 0, 60, true }, // 16 + 12 + 33 = 61
    { "KnockoutsAndLowHpLoseAt61", 2, 10, 1000, false, 0, 0, 61, false },
    { "EnemiesAndAfflictions", 0, 1000, 1000, true, 2, 3, 39, true }, // 16 + 8 + 2 x 2 + 4 x 3 = 40
    { "EnemiesAndAfflictionsLoseAt40", 0, 1000, 1000, true, 2, 3, 40, false },
    { "NoMaximumCountsAsFull", 0, 500, 0, false, 0, 0, 16, false },
    { "SureChanceStillDraws", 14, 1000, 1000, false, 0, 0, 99, true }, // 16 + 84 = 100
};

class GambleTest : public testing::TestWithParam<GambleCase> {};

TEST_P(GambleTest, TriplesTheTargetsChangeWhenTheRollFallsBelowTheChance)
{
    const GambleCase& c = GetParam();
    CasterWorld w;
    w.battle->partyKnockouts = c.knockouts;
    w.Unit(0).Hp = c.hp;
    w.Unit(0).Stats[kStatMaxHp] = c.maxHp;
    if (c.secondEnemy)
        w.Enemy(14);
    // Afflictions in the reserve slot 5 count as well, and a stat-down counts as one just as
    // poison does.
    if (c.partyAilments > 0) {
        w.Member(5, 2);
        w.Unit(5).EffectTable[kEffectPoison].value = 3;
        if (c.partyAilments > 1)
            w.Unit(5).EffectTable[kEffectAttackChange].value = -10;
    }
    // Fills consecutive table entries from paralysis on; each one set adds 4 to the chance.
    for (int i = 0; i < c.targetAilments; ++i)
        w.Unit(12).EffectTable[kEffectParalysis + i].value = 1;
    w.battle->pendingHp[12] = 200;
    w.battle->pendingHp[0] = -30;
    CSpell& spell = Hit(w, 565, 1);
    // The script starts after the spell is built, so it holds just the one draw that OnHit makes,
    // with a result from 0 to 99.
    ScriptedRandom rng({ { 99, c.roll } });
    spell.OnHit();
    // The roll is used up even when the chance is 100, which keeps the number of draws the same
    // whatever the state of the battle.
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(w.battle->pendingHp[12], c.wins ? 600 : 200);
    EXPECT_EQ(w.battle->pendingHp[0], -30) << "only the target's change";
    // OnHit also leaves the outcome in this work cell, 1 for a win and 0 for a loss.
    EXPECT_EQ(spell.AnimWork[99999], c.wins ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, GambleTest, testing::ValuesIn(kGambleCases), ParamName());

// Two different tests of the fear value are at work: anything other than 0 lets the damage
// through, but only 1 or more is cleared. The -1 in slot 14 tells them apart.
TEST(FearHarvestTest, DamageLandsOnlyOnTheFrightenedAndEveryFearIsCleared)
{
    CasterWorld w;
    w.Enemy(13);
    w.Enemy(14);
    w.Unit(12).EffectTable[kEffectFear] = { 3, 40 };
    w.Unit(14).EffectTable[kEffectFear] = { -1, 0 }; // a cured fear is not 0: still hit
    w.battle->pendingHp[12] = 500;
    w.battle->pendingHp[13] = 500;
    w.battle->pendingHp[14] = 500;
    w.battle->pendingHp[0] = -80; // a heal on a fearless unit stays
    Hit(w, 568, 1).OnHit();
    EXPECT_EQ(w.battle->pendingHp[12], 500);
    EXPECT_EQ(w.battle->pendingHp[13], 0);
    EXPECT_EQ(w.battle->pendingHp[14], 500);
    EXPECT_EQ(w.battle->pendingHp[0], -80);
    EXPECT_EQ(w.Unit(12).EffectTable[kEffectFear].value, 0);
    // Clearing a fear resets both halves of the entry, not the value alone.
    EXPECT_EQ(w.Unit(12).EffectTable[kEffectFear].extra, 0);
    EXPECT_EQ(w.Unit(14).EffectTable[kEffectFear].value, -1) << "only fears of 1 or more are cleared";
}

// The increase is 60 % at level 1 and 100 % at level 5, so a pending 100 becomes 160 or 200.
TEST(VenomBurstTest, PoisonedTargetsTakeMoreByLevel)
{
    for (const auto& [level, expected] : { std::pair{ 1, 160 }, { 5, 200 } }) {
        CasterWorld w;
        w.Enemy(13);
        w.Unit(12).EffectTable[kEffectPoison].value = 1;
        w.battle->pendingHp[12] = 100;
        w.battle->pendingHp[13] = 100;
        Hit(w, 572, level).OnHit();
        EXPECT_EQ(w.battle->pendingHp[12], expected);
        EXPECT_EQ(w.battle->pendingHp[13], 100) << "not poisoned";
    }
    // A poisoned target without pending damage stays at 0: the poison raises a hit but does not
    // make one.
    CasterWorld missed;
    missed.Unit(12).EffectTable[kEffectPoison].value = 1;
    Hit(missed, 572, 1).OnHit();
    EXPECT_EQ(missed.battle->pendingHp[12], 0);
}

// Level 1 of 576 adds 14 to each change: 95 would reach 109 and stops at 100, while -20 rises to
// -6.
TEST(CasterSelfRulesTest, RaisesTheCastersChangesAndHalvesItsAilmentsEvenAsAnEnemy)
{
    CasterWorld w;
    w.Unit(0).EffectTable[kEffectAttackChange].value = 95;
    w.Unit(0).EffectTable[kEffectAttackChange + 4].value = -20;
    w.Unit(0).EffectTable[kEffectAccuracyChange].value = -20;
    Hit(w, 576, 1).OnHit();
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange].value, 100);
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange + 4].value, -6);
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAccuracyChange].value, -20) << "entries 10-14 only";

    // With the caster in slot 12 the raise must land there, 20 at level 5, and not on a fixed
    // party slot.
    CasterWorld enemy(12);
    Hit(enemy, 576, 5).OnHit();
    EXPECT_EQ(enemy.Unit(12).EffectTable[kEffectAttackChange].value, 20);

    // 577 halves towards zero and picks its entries by sign: ailments above 0 (9 becomes 4) and
    // stat changes below 0 (-7 becomes -3). The -3 on paralysis and the raised evasion are
    // therefore left alone.
    CasterWorld cure;
    CUnit& c = cure.Unit(0);
    c.EffectTable[kEffectPoison].value = 1;
    c.EffectTable[kEffectFear].value = 9;
    c.EffectTable[kEffectParalysis].value = -3;
    c.EffectTable[kEffectAttackChange].value = -7;
    c.EffectTable[kEffectEvasionChange].value = 8;
    Hit(cure, 577, 1).OnHit();
    EXPECT_EQ(c.EffectTable[kEffectPoison].value, 0) << "1 halves to a cure";
    EXPECT_EQ(c.EffectTable[kEffectFear].value, 4);
    EXPECT_EQ(c.EffectTable[kEffectParalysis].value, -3);
    EXPECT_EQ(c.EffectTable[kEffectAttackChange].value, -3);
    EXPECT_EQ(c.EffectTable[kEffectEvasionChange].value, 8);
}

} // namespace
