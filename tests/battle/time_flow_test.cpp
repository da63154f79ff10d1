// The time flow: serving the queue, reserve regeneration, the ready unit, poison and ailment time, and the timing
// of one action's playback.
#include "battle/battle.h"
#include "platform/dx.h"
#include "support/battle_fixture.h"
#include "support/game_harness.h"
#include "support/scripted_random.h"
#include "system/system.h"

#include <gtest/gtest.h>

namespace {

// An enemy whose turn is steered by its fields: Think counts the turn, draws one number if rolls
// is set, and queues the action number at target if queues is set. With queues off, the turn ends
// with nothing in the queue.
class QueueingEnemy final : public CUnit {
public:
    void Think() override
    {
        ++thoughts;
        if (rolls)
            dx_get_rand(99); // the band roll of an enemy's turn
        if (queues)
            Battle->PushAction(number, Slot, target, 1);
    }
    int thoughts = 0;
    bool queues = true;
    bool rolls = false;
    int number = 10050;
    int target = 0;
};

class TimeFlowTest : public testing::Test {
protected:
    // Battle and party must share the harness's system, because the tests move the scene frame
    // through the harness and the battle reads it. Tests start in time flow unless they set
    // another state.
    TimeFlowTest()
    {
        w.battle->system = &harness.system();
        w.party->system = &harness.system();
        w.battle->state = CBattle::kStateTime;
    }

    // Puts a QueueingEnemy in the slot with the Id, stats and HP of an ordinary enemy. Other
    // fields, effects included, keep their initial values.
    QueueingEnemy& Thinker(int slot)
    {
        CUnit& plain = w.Enemy(slot);
        auto unit = std::make_unique<QueueingEnemy>();
        unit->Battle = w.battle.get();
        unit->Slot = slot;
        unit->Id = plain.Id;
        std::copy(std::begin(plain.Stats), std::end(plain.Stats), std::begin(unit->Stats));
        unit->Hp = plain.Hp;
        // This destroys the enemy that plain refers to, so everything needed from it has to be
        // copied before.
        w.battle->units[slot] = std::move(unit);
        return static_cast<QueueingEnemy&>(*w.battle->units[slot]);
    }

    // Declared before w, whose battle and party point at this harness's system: members are
    // destroyed in reverse order, so the system outlives them.
    GameHarness harness{ HarnessData::None };
    BattleWorld w;
    CBattle& b = *w.battle;
};

TEST_F(TimeFlowTest, TheOpeningDrawsPerSlotInOrderAndAddsWithoutTheCap)
{
    w.Member(0, 1);
    w.Learn(1, 1012, 1);
    w.Learn(1, 256, 1);
    w.Learn(1, 1002, 1);
    w.Learn(1, 1022, 2);
    CUnit& second = w.Member(1, 2);
    w.Learn(2, 1104, 1);
    // Starting at 95 makes the missing cap visible: the opening adds 16 and the entry ends at 111.
    second.EffectTable[kEffectAttackChange + 1].value = 95;
    b.state = CBattle::kStateOpening;
    // The opening's draws and grants happen on frame 1; the call at frame 60 only has to hand over
    // to time flow and restart the frame count.
    harness.system().SceneFrame = 1;
    {
        ScriptedRandom rng{ { 99, 10 }, { 99, 60 }, { 99, 19 } };
        b.UpdateStart();
        EXPECT_TRUE(rng.Exhausted());
    }
    EXPECT_EQ(b.gauges[0], 10000);
    EXPECT_EQ(b.gauges[1], 10000) << "the slot already full draws nothing for 1104";
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange].value, 16);
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectAttackChange + 1].value, 32);
    EXPECT_EQ(second.EffectTable[kEffectAttackChange + 1].value, 111);
    EXPECT_EQ(w.Record(1).BattlePoints, 1);
    harness.system().SceneFrame = 60;
    b.UpdateStart();
    EXPECT_EQ(b.state, CBattle::kStateTime);
    EXPECT_EQ(harness.system().SceneFrame, 0);
}

TEST_F(TimeFlowTest, OfTwoReadyUnitsTheLowerSlotActsAndAnEnemyTurnStaysInTimeFlow)
{
    w.Member(0, 1);
    QueueingEnemy& enemy = Thinker(12);
    b.gauges[0] = b.gauges[12] = 10000;
    b.UpdateTime();
    EXPECT_EQ(b.state, CBattle::kStateCommand);
    EXPECT_EQ(b.actorSlot, 0);

    b.state = CBattle::kStateTime;
    // Below 10,000, so slot 0 is not taken again and the enemy gets its turn.
    b.gauges[0] = 7000;
    enemy.queues = false;
    b.UpdateTime();
    b.UpdateTime();
    EXPECT_EQ(enemy.thoughts, 2) << "an enemy that queued nothing is taken again";
    EXPECT_EQ(b.state, CBattle::kStateTime);
    // The gauge is still full because nothing was queued, which is why the second update finds the
    // enemy ready again.
    EXPECT_EQ(b.gauges[12], 10000);
}

TEST_F(TimeFlowTest, AnEntryWhoseActorFellIsDroppedAndTheNextOneServed)
{
    w.Member(0, 1);
    w.Enemy(12);
    // Slot 2 holds no unit, so this entry has no actor. One update must drop it and go on to the
    // entry behind it.
    b.PushAction(10000, 2, 12, 1);
    b.PushAction(10050, 0, 12, 1);
    b.UpdateTime();
    EXPECT_EQ(b.state, CBattle::kStateAction);
    ASSERT_TRUE(b.currentSpell);
    EXPECT_EQ(b.currentSpell->number, 10050);
    EXPECT_EQ(b.queue[0].number, -1);
}

TEST_F(TimeFlowTest, AnActionThatCannotBeMadeStillEndsItsActorsTurn)
{
    const struct {
        int number, target;
    } cases[] = { { 20114, 0 }, { 10050, -1 } }; // a number without a class; a target outside the battle
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " at " << c.target);
        // Both cases run in one battle, so each starts from Reset and sets up the state, units and
        // gauges again.
        b.Reset();
        b.state = CBattle::kStateTime;
        w.Member(0, 1);
        QueueingEnemy& enemy = Thinker(12);
        enemy.number = c.number;
        enemy.target = c.target;
        enemy.rolls = true;
        // A turn start takes 50 to 40; a second one would take it on to 32 and show that the turn
        // was repeated.
        enemy.EffectTable[kEffectAttackChange].value = 50;
        // A flag left standing, to show that the failed action clears the targets as well.
        b.targetFlags[0] = 1;
        b.gauges[0] = 0;
        b.gauges[12] = 10000;
        ScriptedRandom rng{ { 99, 80 } };
        // Of the three updates two add a gauge step after the reset to 5,000, which gives the
        // expected 5,000 + 2 steps.
        for (int update = 0; update < 3; ++update)
            b.UpdateTime();
        EXPECT_TRUE(rng.Exhausted()) << "one turn, one roll";
        EXPECT_EQ(enemy.thoughts, 1);
        EXPECT_EQ(enemy.EffectTable[kEffectAttackChange].value, 40) << "the turn start ran once";
        EXPECT_EQ(b.gauges[12], 5000 + 2 * b.GaugeStep(100)) << "reset as after an action, then time moved on";
        EXPECT_EQ(b.queue[0].number, -1);
        EXPECT_EQ(b.targetFlags[0], 0);
        EXPECT_EQ(b.state, CBattle::kStateTime);
    }
}

TEST_F(TimeFlowTest, AFullReserveGaugeRegeneratesWithoutActing)
{
    CUnit& resting = w.Member(5, 1);
    resting.HpRegen = 10;
    resting.MpRegen = 30;
    // 90 + 30 would be 120, so the maximum of 100 has to cut the gain.
    resting.Mp = 90;
    CUnit& hurt = w.Member(6, 2);
    hurt.HpRegen = 10;
    hurt.Hp = 950;
    w.Member(0, 3);
    // The front member must not be ready, or the update would open its command instead of letting
    // time pass.
    b.gauges[0] = 0;
    b.gauges[5] = b.gauges[6] = 10000;
    b.UpdateTime();
    EXPECT_EQ(resting.Hp, 1000);
    EXPECT_EQ(resting.Mp, 100) << "capped at the maximum";
    EXPECT_EQ(hurt.Hp, 1000) << "the gain stops at the maximum";
    EXPECT_EQ(b.gauges[5], 5000 + b.GaugeStep(100)) << "spent on the regeneration, then one tick";
    EXPECT_EQ(b.state, CBattle::kStateTime);
}

TEST_F(TimeFlowTest, PoisonNeverKnocksOutAndSparesBosses)
{
    CUnit& member = w.Member(0, 1);
    member.Hp = 1;
    member.EffectTable[kEffectPoison].value = 1000000;
    CUnit& boss = w.Enemy(12);
    boss.BossFlag = 1;
    boss.Stats[kStatMaxHp] = boss.Hp = 1000000;
    boss.EffectTable[kEffectPoison].value = 1000000;
    CUnit& minion = w.Enemy(13);
    minion.Stats[kStatMaxHp] = minion.Hp = 1000000;
    minion.EffectTable[kEffectPoison].value = 1000000;
    // With no gauge full the update moves time on, and poison acts as time passes.
    b.gauges[0] = b.gauges[12] = b.gauges[13] = 0;
    b.UpdateTime();
    EXPECT_EQ(member.Hp, 1);
    const int64_t step = b.GaugeStep(100);
    // The loss follows the gauge step, and a boss takes 6 % of it. With a step of 100 the minion
    // loses 10,000 HP and the boss 600.
    EXPECT_EQ(minion.Hp, 1000000 - 1000000 * (step * 100 / 100) / 10000);
    EXPECT_EQ(boss.Hp, 1000000 - 1000000 * (step * 6 / 100) / 10000);
}

TEST_F(TimeFlowTest, AnActionLeavesPlaybackSixtyOneUpdatesAfterItsHit)
{
    w.Member(0, 1);
    w.Enemy(12);
    b.PushAction(10000, 0, 12, 1);
    CSystem& system = harness.system();
    system.SceneFrame = 0;
    int hitAt = -1;
    int leftAt = -1;
    // The limit of 200 keeps a playback that never ends from hanging the test; leftAt then stays
    // -1 and the last check fails.
    for (int frame = 0; frame < 200 && leftAt < 0; ++frame) {
        ++system.SceneFrame;
        b.Frame();
        if (hitAt < 0 && b.hitStage == 1)
            hitAt = frame;
        if (b.state == CBattle::kStateAfterAction)
            leftAt = frame;
    }
    ASSERT_GE(hitAt, 0);
    EXPECT_EQ(hitAt, 26) << "the update after the draw of frame 25, the strike's hit frame";
    EXPECT_EQ(leftAt - hitAt, 61);
}

} // namespace
