/*
 * Checks what units do after a hit and after a knockout. ReactToHit reads the actor's slot and the
 * current spell, then queues counters or changes the struck member; ReactToKnockout goes by the
 * knockedOut flags and may raise the fallen or help the others. Rolls are scripted as pairs of
 * highest number and result, so their order is part of what is checked.
 */
#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> Queued(const CBattle& b)
{
    std::vector<int> numbers;
    // A number of -1 marks an unused place in the queue; the others keep their queue order.
    for (const BattleAction& a : b.queue)
        if (a.number != -1)
            numbers.push_back(a.number);
    return numbers;
}

} // namespace

class ReactToHitTest : public testing::Test {
protected:
    ReactToHitTest()
    {
        world.Member(1, 3);
        world.Enemy(14);
        b.actorSlot = 14;
        b.currentSpell = std::make_unique<CSpell>();
        b.currentSpell->attackCoef = 100;
    }
    BattleWorld world;
    CBattle& b = *world.battle;
};

TEST_F(ReactToHitTest, CountersQueueAgainstTheAttackerInRuleOrder)
{
    world.Learn(3, 282, 1);
    world.Learn(3, 293, 1);
    world.Learn(3, 223, 1);
    world.Learn(3, 251, 1);
    // With the fixture's attackCoef of 100, both coefficients are now set, so counters to attack
    // and to magic can answer the same hit.
    b.currentSpell->magicCoef = 50;
    ScriptedRandom rng{ { 99, 33 }, { 99, 33 }, { 99, 24 }, { 99, 34 } };
    b.ReactToHit(1);
    EXPECT_EQ(Queued(b), (std::vector<int>{ 10010, 10011, 10020, 10012 }));
    EXPECT_EQ(b.queue[0].actor, 1);
    EXPECT_EQ(b.queue[0].target, 14);
    EXPECT_EQ(b.queue[0].level, 1);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(ReactToHitTest, Skill251StrikesWithoutARollWhenAFrontMemberFell)
{
    world.Learn(3, 251, 5);
    // Slot 2 is in the front row. The fall replaces the 25 % roll for action 10020 with a certain
    // 10021, hence the empty script.
    b.knockedOut[2] = 1;
    ScriptedRandom rng{};
    b.ReactToHit(1);
    EXPECT_EQ(Queued(b), (std::vector<int>{ 10021 }));
}

TEST_F(ReactToHitTest, Skill251NeedsACoefficientOrDeathAndIgnoresItsLevel)
{
    world.Learn(3, 251, 5);
    b.currentSpell->attackCoef = 0;
    b.ReactToHit(1);
    EXPECT_TRUE(Queued(b).empty());
    b.currentSpell->attackCoef = 100;
    // A 25 % chance lands on 0 to 24, so 25 is the first miss. If the chance grew with level 5,
    // this roll would land.
    ScriptedRandom rng{ { 99, 25 } };
    b.ReactToHit(1);
    EXPECT_TRUE(Queued(b).empty()) << "25 % at any level";
}

TEST_F(ReactToHitTest, SmallGainsAndPartySlotsOnly)
{
    world.Learn(3, 238, 2);
    world.Learn(3, 252, 1);
    world.Learn(3, 254, 2);
    CUnit& u = world.Unit(1);
    u.Mp = 99;
    ScriptedRandom rng{ { 99, 0 }, { 99, 0 } };
    b.ReactToHit(1);
    EXPECT_EQ(u.Mp, 100);
    EXPECT_EQ(u.EffectTable[10].value, 5);
    EXPECT_EQ(u.EffectTable[11].value, 10);
    // Slot 14 is an enemy and slot 3 is empty; both calls just have to return.
    b.ReactToHit(14);
    b.ReactToHit(3);
}

class ReactToKnockoutTest : public testing::Test {
protected:
    ReactToKnockoutTest()
    {
        world.Member(0, 1).Hp = 0;
        world.Member(1, 2).Hp = 100;
        world.Member(6, 3);
        b.knockedOut[0] = 1;
    }
    BattleWorld world;
    CBattle& b = *world.battle;
};

TEST_F(ReactToKnockoutTest, AFallenMemberMayRiseTwiceInOneCall)
{
    world.Learn(1, 229, 1);
    world.Learn(1, 266, 1);
    world.Unit(0).Tp = 16;
    b.gauges[0] = 8000;
    // One roll for each of the two skills: the first rise does not stop the second from being
    // tried.
    ScriptedRandom rng{ { 99, 24 }, { 99, 29 } };
    b.ReactToKnockout();
    EXPECT_EQ(world.Unit(0).Hp, 333);
    EXPECT_EQ(world.Unit(0).Tp, 0);
    EXPECT_EQ(b.gauges[0], 0);
    EXPECT_EQ(b.knockedOut[0], 0);
}

TEST_F(ReactToKnockoutTest, TheFallenHelpTheOthers)
{
    world.Learn(1, 203, 1);
    world.Learn(1, 290, 1);
    world.Learn(3, 200, 2); // in the reserve, still counts
    world.Learn(2, 1083, 1);
    world.Unit(1).Mp = 50;
    b.ReactToKnockout();
    EXPECT_EQ(world.Unit(1).Hp, 600);
    EXPECT_EQ(world.Unit(1).EffectTable[10].value, 33);
    EXPECT_EQ(world.Unit(1).EffectTable[15].value, 0);
    EXPECT_EQ(world.Unit(6).EffectTable[16].value, 12);
    EXPECT_EQ(world.Unit(1).Mp, 60);
    // The fallen member knows no skill that raises it, so its flag stays set after helping the
    // others.
    EXPECT_EQ(b.knockedOut[0], 1);
}
