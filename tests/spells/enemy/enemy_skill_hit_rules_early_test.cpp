// The rules enemy skills 20000 to 20062 and 20131 to 20134 run at their hit, each on the smallest battle that
// shows it: some served by the battle from its queue to the applied results, the others at the hit itself.
#include "spells/enemy/enemy_skill_classes_early.h"
#include "support/battle_fixture.h"
#include "support/caster_fixture.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

namespace {

/// A battle that serves queued actions: the queue step builds the action and rolls its hits, the test may then
/// set what the rolls gave, and the hit step runs the rule, applies the results and sets the actor's gauge.
class ServedTest : public testing::Test {
protected:
    // Battle and party must both point at the harness's system before the first action is served.
    // The battle is put into its time state because Serve relies on UpdateTime taking the action
    // from the queue.
    ServedTest()
    {
        w.battle->system = &harness.system();
        w.party->system = &harness.system();
        w.battle->state = CBattle::kStateTime;
    }

    CBattle& b() { return *w.battle; }

    // Takes one action from the queue to its applied results in two battle steps, with the
    // callback in between. The ASSERT checks leave this function only, not the test that called
    // it, so the calling test goes on to its own checks.
    template <class Rolled> void Serve(int number, int actor, int target, int level, Rolled&& rolled)
    {
        b().PushAction(number, actor, target, level);
        // This step builds the action and makes the rolls. The two checks after it make sure that
        // the action now current is the one pushed.
        b().UpdateTime();
        ASSERT_EQ(b().state, CBattle::kStateAction);
        ASSERT_EQ(b().currentSpell->number, number);
        // Has to run after the rolls, which would overwrite its values, and before the hit step,
        // which uses them.
        rolled();
        // Stands in for an animation that has reached its hit frame, so the hit can run without a
        // single frame being played.
        b().animateResult = 1;
        b().UpdateExecute();
        ASSERT_EQ(b().hitStage, 1);
    }
    // For tests that keep the battle's own rolls.
    void Serve(int number, int actor, int target, int level)
    {
        Serve(number, actor, target, level, [] {});
    }

    // Declared before the world because the world's battle and party hold pointers to its system;
    // being destroyed in reverse order, the world goes first.
    GameHarness harness{ HarnessData::None };
    BattleWorld w;
};

using RallyTest = ServedTest;

// The caster is one of the enemies filled, but the gauge for having acted is written after the
// rule. That is why 13 ends at 5000 and not at 10000.
TEST_F(RallyTest, FillsEveryEnemyPresentWhileTheCasterEndsAtItsGaugeAfterActing)
{
    w.Member(0, 1);
    for (int slot : { 12, 13, 15 })
        w.Enemy(slot);
    // In slot order from 12 to 16. Slots 14 and 16 hold no enemy, and their odd values make a
    // stray write visible.
    const int before[] = { 3000, 10000, 1111, 7000, 2222 };
    std::copy(std::begin(before), std::end(before), b().gauges + 12);
    b().gauges[0] = 4444;
    Serve(20006, 13, 0, 1);
    EXPECT_EQ(b().gauges[12], 10000);
    EXPECT_EQ(b().gauges[13], 5000) << "the caster";
    EXPECT_EQ(b().gauges[15], 10000);
    EXPECT_EQ(b().gauges[14], 1111) << "empty slots keep theirs";
    EXPECT_EQ(b().gauges[16], 2222);
    EXPECT_EQ(b().gauges[0], 4444) << "the party is not the caster's side";
}

using SummonTest = ServedTest;

// Level and maximum HP are enough to tell the two variants apart, which the test checks before
// relying on it.
struct Minion {
    int level;
    int64_t maxHp;
    bool operator==(const Minion&) const = default;
};

Minion MinionOf(const CUnit& u)
{
    return { u.Level, u.Stats[kStatMaxHp] };
}

// Level 1 calls variant 1 and level 2 calls variant 10; levels 3 and 0 call nothing, written here
// as variant 0. Slots 13 and 16 are occupied in each round, so 12, 14 and 15 are the ones to fill.
TEST_F(SummonTest, FillsTheEmptyEnemySlotsInOrderWithTheMinionOfItsLevelAndWritesNoGauge)
{
    // The variants the two levels call, as the battle makes them.
    Minion variant[11] = {};
    for (int v : { 1, 10 }) {
        b().CreateEnemy(16, 103, v);
        variant[v] = MinionOf(w.Unit(16));
    }
    // If both variants looked alike, the comparison further down could not show which one was
    // called.
    ASSERT_NE(variant[1], variant[10]);
    for (const auto& [level, v] : { std::pair{ 1, 1 }, { 2, 10 }, { 3, 0 }, { 0, 0 } }) {
        SCOPED_TRACE(level);
        // Removes the minions of the previous round, which would otherwise leave no empty slot to
        // fill.
        for (int slot = 12; slot <= 16; ++slot)
            b().units[slot].reset();
        w.Member(0, 1);
        w.Enemy(13, 9001);
        w.Enemy(16, 9001);
        // The caster's 10500 must survive as well, unlike in the rally test, where the caster's
        // gauge is set after acting.
        const int stale[] = { 1234, 10500, 0, 9999, 4321 };
        std::copy(std::begin(stale), std::end(stale), b().gauges + 12);
        Serve(20007, 13, 0, level);
        for (int slot : { 12, 14, 15 }) {
            if (v == 0) {
                EXPECT_FALSE(b().units[slot]) << "nothing at level " << level;
                continue;
            }
            ASSERT_TRUE(b().units[slot]) << slot;
            EXPECT_EQ(w.Unit(slot).Id, 103);
            EXPECT_EQ(w.Unit(slot).Slot, slot);
            EXPECT_EQ(MinionOf(w.Unit(slot)), variant[v]);
        }
        for (int slot : { 13, 16 })
            EXPECT_EQ(w.Unit(slot).Id, 9001) << "occupied slots are left alone";
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(b().gauges[12 + k], stale[k]) << "newcomers start from their slot's gauge; the caster keeps its";
    }
}

// With no empty slot the skill must still run through its hit without replacing anyone, the caster
// included.
TEST_F(SummonTest, AFullSideCallsNoOne)
{
    w.Member(0, 1);
    for (int slot = 12; slot <= 16; ++slot)
        w.Enemy(slot, 9001);
    b().gauges[12] = 10000;
    Serve(20007, 12, 0, 1);
    for (int slot = 12; slot <= 16; ++slot)
        EXPECT_EQ(w.Unit(slot).Id, 9001);
}

using SacrificeTest = ServedTest;

// The rule overwrites the rolled loss of front members whose flag is 1. Starting from 50000 they
// end at 37655, well above 0, so the exact loss can be read from their HP.
TEST_F(SacrificeTest, EveryHitFrontMemberLosesTheCastersHpAndTheCasterIsLeftWithOne)
{
    for (int slot = 0; slot <= 4; ++slot) {
        w.Member(slot, slot + 1);
        w.Unit(slot).Stats[kStatMaxHp] = w.Unit(slot).Hp = 50000;
    }
    CUnit& caster = w.Enemy(12);
    caster.Stats[kStatMaxHp] = 99999;
    caster.Hp = 12345;
    Serve(20034, 12, 0, 1, [&] {
        // A flag of 1 is a hit, -1 a miss and 0 not targeted. Slot 4 is hit as well, to show that
        // the rule passes over the reserve.
        const int flags[] = { 1, -1, 1, 0, 1 };
        const int64_t rolled[] = { 500, 0, 700, 0, 900 };
        std::copy(std::begin(flags), std::end(flags), b().targetFlags);
        std::copy(std::begin(rolled), std::end(rolled), b().pendingHp);
        // Shows the order: the rule sets the caster's HP to 1 directly, and the pending changes
        // are applied after it. 1 - 42 would be below zero, and HP stops at 0.
        b().pendingHp[12] = 42;
    });
    EXPECT_EQ(w.Unit(0).Hp, 50000 - 12345);
    EXPECT_EQ(w.Unit(1).Hp, 50000) << "missed";
    EXPECT_EQ(w.Unit(2).Hp, 50000 - 12345);
    EXPECT_EQ(w.Unit(3).Hp, 50000) << "not targeted";
    EXPECT_EQ(w.Unit(4).Hp, 50000 - 900) << "the reserve keeps its rolled change";
    EXPECT_EQ(caster.Hp, 0) << "left at 1, then its own pending 42 still applies";
    EXPECT_EQ(b().gauges[12], 0);
}

// Calls the rule directly, so the pending change can be read before it is applied. The rolled 800
// gives way to the caster's single HP.
TEST(SacrificeRuleTest, ACasterWithOneHpHandsOnOne)
{
    CasterWorld w(12);
    w.Unit(12).Hp = 1;
    w.battle->targetFlags[0] = 1;
    w.battle->pendingHp[0] = 800;
    w.Cast(20034, 1);
    w.battle->currentSpell->OnHit();
    EXPECT_EQ(w.battle->pendingHp[0], 1);
    EXPECT_EQ(w.Unit(12).Hp, 1);
}

// Pending changes are losses, so a heal is negative. For 50 percent of 1000001 the result is
// 500000.5, cut to 500000 and subtracted.
struct HealCase {
    int number, level;
    int64_t maxHp, pending, pendingAfter;
};

TEST(LevelHealTest, TakesLevelPercentOfTheMaximumOffThePendingChangeIn64Bits)
{
    constexpr HealCase kCases[] = {
        { 20045, 50, 1000001, 0, -500000 },
        { 20045, 4, 24, 0, 0 }, // truncated to nothing
        { 20045, 50, 3000000000, 0, -1500000000 },
        { 20045, 8, 1000, 120, 40 }, // added to what the battle computed
        { 20056, 10, 50000, 0, -5000 },
    };
    for (const HealCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.number) + " level " + std::to_string(c.level));
        CasterWorld w(13);
        w.Unit(13).Stats[kStatMaxHp] = c.maxHp;
        w.battle->pendingHp[13] = c.pending;
        w.Cast(c.number, c.level);
        w.battle->currentSpell->OnHit();
        EXPECT_EQ(w.battle->pendingHp[13], c.pendingAfter);
    }
    // At level 15 the percentage rule would give -150 here, so the unchanged 0 shows that 20029
    // does not share it.
    CasterWorld w(13);
    w.Unit(13).Stats[kStatMaxHp] = 1000;
    w.Cast(20029, 15);
    w.battle->currentSpell->OnHit();
    EXPECT_EQ(w.battle->pendingHp[13], 0) << "the ally heal has no rule of its own";
}

using LevelHealServedTest = ServedTest;

TEST_F(LevelHealServedTest, TheCasterHealsAndKeepsItsGauge)
{
    w.Member(0, 1);
    CUnit& caster = w.Enemy(12);
    caster.Stats[kStatMaxHp] = 1000;
    caster.Hp = 300;
    b().gauges[12] = 20000;
    // Clears the rolled change so that only the rule's 10 percent of 1000 remains: 300 becomes
    // 400.
    Serve(20056, 12, 12, 10, [&] { b().pendingHp[12] = 0; });
    EXPECT_EQ(caster.Hp, 400);
    EXPECT_EQ(b().gauges[12], 20000);
}

using DrainTest = ServedTest;

// The target's pending loss of 350 becomes the caster's gain, and the caster's own 77 is dropped:
// 200 + 350 = 550.
TEST_F(DrainTest, TheCasterHealsByTheBiteReplacingItsOwnChange)
{
    w.Member(0, 1).Hp = 5000;
    CUnit& caster = w.Enemy(12);
    caster.Stats[kStatMaxHp] = 1000;
    caster.Hp = 200;
    Serve(20046, 12, 0, 1, [&] {
        b().targetFlags[0] = 1;
        b().pendingHp[0] = 350;
        b().pendingHp[12] = 77;
    });
    EXPECT_EQ(b().targetFlags[12], 100);
    EXPECT_EQ(b().pendingHp[12], -350);
    EXPECT_EQ(caster.Hp, 550);
    EXPECT_EQ(w.Unit(0).Hp, 5000 - 350);
}

// On a miss the rule leaves the caster's flag and change alone. The pending 77 is still applied,
// even though the caster's flag is 0.
TEST_F(DrainTest, AMissDrainsNothing)
{
    w.Member(0, 1);
    CUnit& caster = w.Enemy(12);
    caster.Stats[kStatMaxHp] = 1000;
    caster.Hp = 200;
    Serve(20046, 12, 0, 1, [&] {
        b().targetFlags[0] = -1;
        b().pendingHp[0] = 0;
        b().targetFlags[12] = 0;
        b().pendingHp[12] = 77;
    });
    EXPECT_EQ(b().targetFlags[12], 0);
    EXPECT_EQ(b().pendingHp[12], 77);
    EXPECT_EQ(caster.Hp, 200 - 77);
}

using SwallowTest = ServedTest;

// The flag is cleared before the rule and set again only when the loss of 300 is applied to 10 HP,
// so the rule finds 0 both times it could matter.
TEST_F(SwallowTest, AKnockOutAtTheHitIsNeverSeenSoTheCasterRegainsNothing)
{
    w.Member(0, 1).Hp = 10;
    CUnit& caster = w.Enemy(12);
    caster.Stats[kStatMaxHp] = 1000;
    caster.Hp = 500;
    Serve(20047, 12, 0, 4, [&] {
        b().targetFlags[0] = 1;
        b().pendingHp[0] = 300;
        b().knockedOut[0] = 1; // whatever came before, the battle clears it ahead of the rule
    });
    EXPECT_EQ(w.Unit(0).Hp, 0);
    EXPECT_EQ(b().knockedOut[0], 1);
    EXPECT_EQ(caster.Hp, 500);
}

// Without the battle step nothing clears the flag, so the rule's own effect can be seen. A fifth
// of 1000 is 200: 500 becomes 700, while 900 would reach 1100 and stops at 1000.
TEST(SwallowRuleTest, AFlagSetAtTheHitWouldRestoreAFifthCappedAtTheMaximum)
{
    for (const auto& [hp, after] : { std::pair<int64_t, int64_t>{ 500, 700 }, { 900, 1000 } }) {
        CasterWorld w(12);
        w.Unit(12).Stats[kStatMaxHp] = 1000;
        w.Unit(12).Hp = hp;
        w.battle->targetSlot = 0;
        w.Cast(20047, 1);
        w.battle->knockedOut[0] = 1;
        w.battle->currentSpell->OnHit();
        EXPECT_EQ(w.Unit(12).Hp, after);
        EXPECT_EQ(w.battle->pendingHp[12], 0) << "straight into HP";
    }
}

// A negative change is multiplied by -2, so -50 becomes 100 and -10 becomes 20. Bonuses and zeros
// stay as they are, and so does the negative poison entry, which lies outside the range the rule
// covers.
TEST(DebuffReversalTest, PenaltiesTurnIntoBonusesTwiceAsLargeAndNothingElseMoves)
{
    CasterWorld w(12);
    EffectEntry* t = w.Unit(12).EffectTable;
    t[kEffectAttackChange] = { -50, 3 };
    t[kEffectAttackChange + 2] = { 20, 0 };
    t[kEffectAttackChange + 6] = { -10, 0 };
    t[kEffectPoison] = { -5, 0 };
    w.Cast(20052, 1);
    w.battle->currentSpell->OnHit();
    EXPECT_EQ(t[kEffectAttackChange].value, 100);
    EXPECT_EQ(t[kEffectAttackChange].extra, 3) << "the second field is not touched";
    EXPECT_EQ(t[kEffectAttackChange + 1].value, 0);
    EXPECT_EQ(t[kEffectAttackChange + 2].value, 20);
    EXPECT_EQ(t[kEffectAttackChange + 6].value, 20);
    EXPECT_EQ(t[kEffectPoison].value, -5) << "only the changes";
}

} // namespace
