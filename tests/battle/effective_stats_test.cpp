/*
 * Checks the value a stat has in battle, which GetStat derives from the stored number, the unit's
 * effect table, its skills and its slot. The third argument switches stat changes on and the
 * fourth the passives, while some ailments act whatever the two say. The expected numbers also fix
 * the order of the steps and where each is truncated.
 */
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

class EffectiveStatsTest : public testing::Test {
protected:
    BattleWorld world;
    CBattle& b = *world.battle;
};

TEST_F(EffectiveStatsTest, StatChangesAndTheDoubledDebuffPassive)
{
    CUnit& u = world.Member(0, 1);
    u.Stats[kStatAttack] = 1000;
    u.EffectTable[10].value = -50;
    EXPECT_EQ(b.GetStat(0, kStatAttack, 1, 1), 500);
    EXPECT_EQ(b.GetStat(0, kStatAttack, 0, 1), 1000);
    u.EffectTable[117].value = 1;
    // Entry 117 turns -50 % into +100 %: the sign is reversed and the size doubled.
    EXPECT_EQ(b.GetStat(0, kStatAttack, 1, 1), 2000);
}

TEST_F(EffectiveStatsTest, SpeedDebuffRules)
{
    CUnit& u = world.Member(0, 1);
    u.Stats[kStatSpeed] = 300;
    u.EffectTable[14].value = -20;
    EXPECT_EQ(b.GetStat(0, kStatSpeed, 1, 1), 240);
    u.EffectTable[126].value = 1;
    // Entry 126 only reverses the sign: 300 + 20 % = 360. With 117 set as well, the change becomes
    // +40 %, or 420, and the two do not add up.
    EXPECT_EQ(b.GetStat(0, kStatSpeed, 1, 1), 360);
    u.EffectTable[117].value = 1;
    EXPECT_EQ(b.GetStat(0, kStatSpeed, 1, 1), 420) << "entry 117 wins over 126";
}

TEST_F(EffectiveStatsTest, HeavinessAndSilenceChangeEnemiesOnly)
{
    CUnit& enemy = world.Enemy(12);
    enemy.Stats[kStatDefence] = 801;
    enemy.Stats[kStatSpeed] = 250;
    enemy.Stats[kStatMagic] = 1000;
    enemy.Stats[kStatMind] = 1000;
    enemy.EffectTable[kEffectHeaviness].value = 1;
    enemy.EffectTable[kEffectSilence].value = 1;
    // The loss is truncated, not the result: half of 801 is cut to 400, which leaves 401.
    EXPECT_EQ(b.GetStat(12, kStatDefence, 0, 0), 401) << "halved whatever the flags";
    EXPECT_EQ(b.GetStat(12, kStatSpeed, 1, 0), 220);
    EXPECT_EQ(b.GetStat(12, kStatSpeed, 0, 1), 250) << "slowed only with stat changes";
    EXPECT_EQ(b.GetStat(12, kStatMagic, 0, 0), 800);
    EXPECT_EQ(b.GetStat(12, kStatMind, 0, 0), 500);

    CUnit& member = world.Member(0, 1);
    member.Stats[kStatDefence] = 801;
    member.EffectTable[kEffectHeaviness].value = 1;
    member.EffectTable[kEffectSilence].value = 1;
    // The same two ailments on a party member change nothing, even with both flags on.
    EXPECT_EQ(b.GetStat(0, kStatDefence, 1, 1), 801);
    EXPECT_EQ(b.GetStat(0, kStatMagic, 1, 1), 100);
}

TEST_F(EffectiveStatsTest, FearLowersEveryStatOfAnyoneWhateverTheFlags)
{
    CUnit& u = world.Member(0, 1);
    u.Stats[kStatAccuracy] = 99;
    u.EffectTable[kEffectFear].value = 1;
    // The loss of 8 % is truncated here too: 7.92 becomes 7, leaving 92. Both flags are off, so
    // neither controls this step.
    EXPECT_EQ(b.GetStat(0, kStatAccuracy, 0, 0), 92);
    world.Enemy(12).EffectTable[kEffectFear].value = 3;
    EXPECT_EQ(b.GetStat(12, kStatEvasion, 1, 1), 92);
}

TEST_F(EffectiveStatsTest, PassivesApplyInOrderEachOnTheRunningValue)
{
    CUnit& u = world.Member(0, 1);
    u.Stats[kStatAttack] = 1000;
    u.EffectTable[110].value = 1; // +20 %: 1200
    u.EffectTable[106].value = 2; // +16 %: 1392
    u.EffectTable[104].value = 1; // +5 %: 1461 (truncated from 1461.6)
    u.EffectTable[128].value = 1; // +12 %: 1636 (1636.32)
    EXPECT_EQ(b.GetStat(0, kStatAttack, 1, 1), 1636);
    EXPECT_EQ(b.GetStat(0, kStatAttack, 1, 0), 1000);
    // The 12 % acts on 105, giving 117.6, cut to 117. Entries 110 and 106 do not touch this stat.
    EXPECT_EQ(b.GetStat(0, kStatEvasion, 1, 1), 100 + 5 + 12) << "the common tail acts on every stat";
}

TEST_F(EffectiveStatsTest, ReserveSpeedSkillActsOnlyInTheReserve)
{
    world.Member(5, 1).Stats[kStatSpeed] = 300;
    world.Learn(1, 263, 1);
    EXPECT_EQ(b.GetStat(5, kStatSpeed, 1, 1), 500);
    // Slot 0 is empty, so this simply moves the member to the front. The skill is judged by the
    // slot held at the time of the call.
    b.SwapSlots(5, 0);
    EXPECT_EQ(b.GetStat(0, kStatSpeed, 1, 1), 300);
}

TEST_F(EffectiveStatsTest, OtherStatNumbersAndEmptySlotsGiveZero)
{
    world.Member(0, 1);
    for (int stat : { 0, 2, 10, 26 })
        EXPECT_EQ(b.GetStat(0, stat, 1, 1), 0) << stat;
    // No unit stands in slot 1; the answer is 0 instead of a read through a null unit.
    EXPECT_EQ(b.GetStat(1, kStatAttack, 1, 1), 0);
}
