// Bosses whose own rules push their stats where no other enemy goes, as the battle's damage step meets them.
#include "battle/battle.h"
#include "support/battle_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(BossHit, E9342AtNegativeDefenceTakesMoreDamageNotLess)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1).Stats[kStatAttack] = 5000;
    b.CreateEnemy(13, 9342, 1);
    CUnit& boss = world.Unit(13);
    b.actorSlot = 13;
    // Its own rules take its defence below zero by its 18th heal (turn 34).
    for (int turn = 0; turn <= 34; ++turn) {
        std::fill(std::begin(b.queue), std::end(b.queue), BattleAction{});
        boss.Think();
    }
    ASSERT_EQ(boss.Stats[kStatDefence], -400);

    const auto strike = [&] {
        b.actorSlot = 0;
        b.targetSlot = 13;
        b.CreateSpell(10000, 1, &b);
        b.currentSpell->randomMin = b.currentSpell->randomMax = 100;
        std::fill(b.targetFlags, b.targetFlags + kSlotCount, 0);
        b.targetFlags[13] = 1;
        b.ComputeDamage();
        return b.pendingHp[13];
    };
    const int64_t atNegative = strike();
    boss.Stats[kStatDefence] = 0;
    const int64_t atZero = strike();
    EXPECT_GT(atZero, 0);
    EXPECT_GE(atNegative, atZero) << "a defence below zero does not shield it";
}

} // namespace
