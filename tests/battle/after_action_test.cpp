// The hit step of an action and the checks after it: costs, knock-outs, revivals, rewards pooled, shock, and the
// choice between victory, defeat and more time.
#include "battle/battle.h"
#include "party/party.h"
#include "support/hit_step.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

// The hit step's own helper: the update right after the action's animation first answered 1.
class AfterActionTest : public HitStepTest {};

TEST_F(AfterActionTest, TheMpWaiverIsDrawnEvenForAFreeActionAndRoster25PaysItsSurcharge)
{
    CUnit& actor = w.Member(0, 25);
    w.Enemy(12);
    w.Learn(25, 1082, 1);
    actor.Mp = 50;
    {
        // The second value decides the waiver: 5 waives the cost, while the 50 used for spell 620
        // lets it be charged.
        ScriptedRandom rng{ { 99, 5 } };
        Hit(10000, 0, 12);
        EXPECT_TRUE(rng.Exhausted()) << "a cost of 0 still draws";
    }
    EXPECT_EQ(actor.Mp, 50) << "the plain attack is numbered above 999: no surcharge";

    // Character spells of this number range, reduced to their record.
    const auto spell = [&](int number, int cost) {
        auto s = std::make_unique<CSpell>();
        s->battle = &b;
        s->number = number;
        s->mpCost = cost;
        b.currentSpell = std::move(s);
        b.animateResult = 1;
        // Stage 0 and an animation result of 1 are set again for each spell, so that every call of
        // the lambda goes through the hit step anew.
        b.hitStage = 0;
        b.UpdateExecute();
    };
    {
        ScriptedRandom rng{ { 99, 5 } };
        spell(600, 3);
        EXPECT_TRUE(rng.Exhausted());
    }
    // 50 - 6 = 44; had the cost of 3 been charged as well, 41 would be left.
    EXPECT_EQ(actor.Mp, 44) << "the cost waived, the surcharge of 6 paid all the same";
    {
        ScriptedRandom rng{ { 99, 50 } };
        spell(620, 3);
        EXPECT_TRUE(rng.Exhausted());
    }
    // 44 - 3 = 41: this time the cost is paid and nothing is added to it.
    EXPECT_EQ(actor.Mp, 41) << "620 pays no surcharge";
}

TEST_F(AfterActionTest, AGaugeAfterActingOfMinusOneKeepsTheActorReady)
{
    w.Member(0, 1);
    w.Enemy(12);
    // The start value differs from the 7000 that action 10011 leaves, so a gauge left alone and a
    // gauge reset can be told apart.
    b.gauges[0] = 12000;
    Hit(10010, 0, 12);
    EXPECT_EQ(b.gauges[0], 12000);
    Hit(10011, 0, 12);
    EXPECT_EQ(b.gauges[0], 7000) << "the magic counter resets the gauge";
}

TEST_F(AfterActionTest, AFallenEnemyIsPooledCountedAndDeleted)
{
    w.Member(0, 1);
    CUnit& enemy = w.Enemy(12, 150);
    enemy.ExpReward = 30;
    enemy.MoneyReward = 12;
    // A second enemy stays standing, so the check ends in more time and not in victory.
    w.Enemy(13);
    // The count already stands at its cap, so one more defeat must not turn it into 1000.
    w.party->DefeatCount[150] = 999;
    b.knockedOut[12] = 1;
    b.UpdateAfterAction();
    EXPECT_EQ(b.expPool, 30);
    EXPECT_EQ(b.moneyPool, 12);
    EXPECT_EQ(w.party->DefeatCount[150], 999) << "capped";
    EXPECT_FALSE(b.units[12]);
    EXPECT_EQ(b.state, CBattle::kStateTime);
}

TEST_F(AfterActionTest, TheRevivingEnemyComesBackOnceWithItsAction)
{
    w.Member(0, 1);
    w.Enemy(14, 9042);
    // The first knock-out does not delete the enemy: it is back with 1 HP, its gauge at 20000 and
    // its action at the head of the queue.
    b.knockedOut[14] = 1;
    b.UpdateAfterAction();
    ASSERT_TRUE(b.units[14]);
    EXPECT_EQ(b.units[14]->Hp, 1);
    EXPECT_EQ(b.gauges[14], 20000);
    EXPECT_EQ(b.queue[0].number, 20056);
    EXPECT_EQ(b.queue[0].level, 10);
    // The second knock-out is final. As this was the only enemy, deleting it also decides the
    // battle.
    b.knockedOut[14] = 1;
    b.UpdateAfterAction();
    EXPECT_FALSE(b.units[14]);
    EXPECT_EQ(b.state, CBattle::kStateVictory);
}

TEST_F(AfterActionTest, ABossRushStageKeepsItsLastEnemyToBringInTheNext)
{
    w.Member(0, 1);
    w.Enemy(12).ExpReward = 500;
    w.Enemy(13);
    b.battleType = 105;
    // Both fall in the same check. Slot 12 is deleted while 13 is still in place; 13 is then the
    // last one and is kept with 1 HP, no picture and an action queued.
    b.knockedOut[12] = b.knockedOut[13] = 1;
    b.UpdateAfterAction();
    EXPECT_FALSE(b.units[12]) << "the lower slot goes while the other still counts";
    ASSERT_TRUE(b.units[13]);
    EXPECT_EQ(b.units[13]->Hp, 1);
    EXPECT_EQ(b.units[13]->Picture, 0);
    EXPECT_EQ(b.gauges[13], 50000);
    EXPECT_EQ(b.queue[0].number, 20172);
    // Enemy 12 was worth 500, yet a stage that goes on pools nothing.
    EXPECT_EQ(b.expPool, 0);

    b.battleType = 111;
    // Slot 13 still holds the enemy kept above, so only slot 12 is filled again. In battle type
    // 111 the last enemy is not kept, and the pools receive fixed sums in place of the enemies'
    // own rewards.
    w.Enemy(12);
    b.knockedOut[12] = b.knockedOut[13] = 1;
    b.UpdateAfterAction();
    EXPECT_EQ(b.expPool, 320000);
    EXPECT_EQ(b.moneyPool, 80000);
    EXPECT_EQ(b.state, CBattle::kStateVictory);
}

TEST_F(AfterActionTest, BothSidesFallingAtOnceWinsAndAFallenFrontLoses)
{
    w.Member(0, 1);
    w.Member(5, 2); // a reserve member does not prevent a defeat
    w.Enemy(12);
    // Neither side has a fighter left in front, and the result must be victory: the enemies' fall
    // takes precedence over the party's.
    b.knockedOut[0] = b.knockedOut[12] = 1;
    b.UpdateAfterAction();
    EXPECT_EQ(b.state, CBattle::kStateVictory);
    EXPECT_EQ(b.partyKnockouts, 1);

    w.Member(1, 3);
    w.Enemy(13);
    // Slot 1 held the only front member still up, and enemy 13 stands, so the member in reserve
    // slot 5 cannot avert the defeat.
    b.knockedOut[1] = 1;
    b.UpdateAfterAction();
    EXPECT_EQ(b.state, CBattle::kStateDefeat);
}

TEST_F(AfterActionTest, ShockHalvesTheGaugeOnceAndOnlyDamageOfTwoOrMoreReacts)
{
    w.Member(0, 1);
    w.Learn(1, 282, 3); // counters always
    CUnit& enemy = w.Enemy(12);
    enemy.EffectTable[kEffectShock] = { 5, 3 };
    // An odd value shows the rounding: 9001 / 2 gives 4500 in whole numbers.
    b.gauges[12] = 9001;
    b.actorSlot = 12;
    b.targetSlot = 0;
    b.CreateSpell(10000, 1, &b);
    b.pendingHp[0] = 1;
    b.UpdateAfterAction();
    EXPECT_EQ(b.gauges[12], 4500);
    // Shock is used up by halving the gauge once. That is why the second update below finds
    // nothing to halve and the gauge stays at 4500.
    EXPECT_EQ(enemy.EffectTable[kEffectShock].value, 0);
    EXPECT_EQ(enemy.EffectTable[kEffectShock].extra, 0);
    EXPECT_EQ(b.queue[0].number, -1) << "1 damage does not react";
    // The smallest damage that reacts: the member's counter, action 10010, now heads the queue
    // that was empty after 1 damage.
    b.pendingHp[0] = 2;
    b.UpdateAfterAction();
    EXPECT_EQ(b.queue[0].number, 10010);
    EXPECT_EQ(b.gauges[12], 4500);
}

} // namespace
