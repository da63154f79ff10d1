/*
 * Checks which numbers CreateSpell and CreateEnemy accept against the run tables, and what a
 * number without a class leaves behind. Creation replaces what was there: the battle's current
 * spell, or the unit in the slot, becomes null when the number has no class, so code that runs
 * afterwards must expect null. The last test puts the battle rules in just that state.
 */
#include "battle/enemy_numbers.h"
#include "battle/spell_numbers.h"
#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

// The runs and the factory name the same numbers: every number of the runs builds its class, and no other does.
TEST(SpellFactory, EveryNumberOfTheRunsAndNoOtherBuildsItsAction)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    b.actorSlot = 0;
    int built = 0;
    for (int number = -1; number <= 20200; ++number) {
        b.CreateSpell(number, 3, &b);
        EXPECT_EQ(b.currentSpell != nullptr, InRuns(kSpellNumberRuns, number)) << number;
        if (!b.currentSpell)
            continue;
        ++built;
        EXPECT_EQ(b.currentSpell->number, number);
        EXPECT_EQ(b.currentSpell->level, 3);
        EXPECT_EQ(b.currentSpell->battle, &b);
    }
    // Catches run numbers that lie outside the range walked above.
    EXPECT_EQ(built, CountRunNumbers(kSpellNumberRuns));
}

TEST(SpellFactory, ANumberWithoutAClassDeletesThePreviousAction)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    for (int number : { 504, 800, 20114 }) {
        // A working action is built first each time, so the null further down shows that it was
        // deleted.
        b.CreateSpell(10000, 1, &b);
        ASSERT_NE(b.currentSpell, nullptr);
        b.CreateSpell(number, 1, &b);
        EXPECT_EQ(b.currentSpell, nullptr) << number;
    }
}

// Slot 5 holds no unit, so the action has to be built without a caster to read from.
TEST(SpellFactory, AnEmptyCasterSlotBuildsAnUnchangedAction)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    b.actorSlot = 5;
    b.CreateSpell(10021, 0, &b);
    ASSERT_NE(b.currentSpell, nullptr);
    EXPECT_EQ(b.currentSpell->mpCost, 0);
    EXPECT_EQ(b.currentSpell->level, 0) << "the level goes through unchanged";
    b.CreateSpell(10060, 1, &b);
    EXPECT_EQ(b.currentSpell->mpCost, 0);
}

TEST(EnemyFactory, EveryCreatedEnemyCarriesItsNumberAndNoNumberOutsideTheRunsHasAClass)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    for (int number = 0; number <= 9999; ++number) {
        b.CreateEnemy(13, number, 0);
        // The check runs one way: a created enemy must lie in the runs, while a number that builds
        // nothing is passed over.
        if (!b.units[13])
            continue;
        ASSERT_TRUE(InRuns(kEnemyNumberRuns, number)) << number;
        EXPECT_EQ(b.units[13]->Id, number);
        EXPECT_EQ(b.units[13]->Side, 1);
    }
}

TEST(EnemyFactory, ANumberWithoutAClassEmptiesTheSlotAndTouchesNothingElse)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Enemy(14);
    // An unusual gauge value, so that a reset during creation would show.
    b.gauges[14] = 9000;
    b.CreateEnemy(14, 9999, 1);
    EXPECT_EQ(b.units[14], nullptr);
    EXPECT_EQ(b.gauges[14], 9000);
}

TEST(SpellFactory, TheRulesLeaveABattleWithoutAnActionAlone)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    world.Enemy(12);
    b.targetSlot = 12;
    b.CreateSpell(504, 1, &b);
    // A stale record: InflictEffects clears it even when there is no spell to apply.
    b.appliedEffects[12][0] = 5;
    ScriptedRandom rng{};
    b.RollHits();
    b.ComputeDamage();
    b.InflictEffects();
    b.ReactToHit(0);
    EXPECT_EQ(b.pendingHp[12], 0);
    EXPECT_EQ(b.appliedEffects[12][0], 0);
}
