// The hit rules of concentrate and the enemy's escape.
#include "spells/basic/basic_classes.h"
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

namespace {

class BasicRulesTest : public testing::Test {
protected:
    // Actor and target are the same slot, so the hit lands on the caster itself. The result refers
    // to whatever currentSpell holds after this call, so take a new reference from each Build.
    CSpell& Build(int number, int actor)
    {
        w.battle->actorSlot = actor;
        w.battle->targetSlot = actor;
        w.battle->CreateSpell(number, 1, w.battle.get());
        return *w.battle->currentSpell;
    }

    BattleWorld w;
};

TEST_F(BasicRulesTest, ConcentrateRestoresTwiceTheRegenerationAndItsSkillsAddToIt)
{
    // A negative mpCost is a gain, so a regeneration of 12 must read -24.
    w.Member(0, 1).MpRegen = 12;
    CSpell& plain = Build(10060, 0);
    plain.OnHit();
    EXPECT_EQ(plain.mpCost, -24);

    w.Unit(0).MpRegen = 10;
    w.Learn(1, 233, 2);
    w.Learn(1, 259, 1);
    CSpell& skilled = Build(10060, 0);
    skilled.OnHit();
    EXPECT_EQ(skilled.mpCost, -48) << "-20, then -24, then doubled";
}

TEST_F(BasicRulesTest, AnEnemyConcentratingKeepsItsMpAndActsSooner)
{
    // An MP of 7 makes a stray gain or loss show, since the enemy is paid in gauge instead.
    w.Enemy(12).Mp = 7;
    CSpell& s = Build(10060, 12);
    s.OnHit();
    EXPECT_EQ(s.gaugeAfter, 1000);
    EXPECT_EQ(w.Unit(12).Mp, 7);
}

TEST_F(BasicRulesTest, AnEscapingEnemyIsKnockedOutWithNothingOfWorth)
{
    CUnit& enemy = w.Enemy(14);
    enemy.ExpReward = 50;
    enemy.MoneyReward = 20;
    // A real drop is planted first, so the loop below proves it was overwritten with item 1 at
    // rate 1.
    enemy.AddDropEntry(900, 5000);
    Build(10071, 14).OnHit();
    EXPECT_EQ(w.battle->knockedOut[14], 1);
    EXPECT_EQ(enemy.ExpReward, 0);
    EXPECT_EQ(enemy.MoneyReward, 0);
    for (const DropEntry& drop : enemy.DropTable) {
        EXPECT_EQ(drop.item, 1);
        EXPECT_EQ(drop.rate, 1);
    }
}

} // namespace
