/*
 * Checks which slot PickTarget returns for each mode. Occupied slots hold tickets in a lottery,
 * and ScriptedRandom supplies the draw: each pair gives the highest number asked for and the
 * number returned, so it fixes both the ticket total and the winner.
 */
#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

class PickTargetTest : public testing::Test {
protected:
    PickTargetTest()
    {
        for (int s = 0; s < 4; ++s)
            world.Member(s, s + 1);
        world.Member(5, 6);
    }
    CUnit& Caster() { return world.Enemy(13); }
    BattleWorld world;
    CBattle& b = *world.battle;
};

TEST_F(PickTargetTest, FrontRowTowardTheFirstSlotWithDoubledSkill1001)
{
    world.Learn(4, 1001, 1); // slot 3: 2 x 3 = 6
    CUnit& caster = Caster();
    // Tickets: slot 0 0-59, slot 1 60-89, slot 2 90-99, slot 3 100-105.
    constexpr struct {
        int ticket, slot;
    } kCases[] = { { 0, 0 }, { 59, 0 }, { 60, 1 }, { 99, 2 }, { 100, 3 }, { 105, 3 } };
    for (const auto& c : kCases) {
        // The weights 60, 30, 10 and 6 make 106 tickets, numbered 0 to 105. The cases take tickets
        // at the edges of the slots' ranges.
        ScriptedRandom rng{ { 105, c.ticket } };
        EXPECT_EQ(caster.PickTarget(CUnit::kPickFrontTowardFirst), c.slot) << c.ticket;
    }
}

TEST_F(PickTargetTest, ForemostTakesTheLowestOccupiedFrontSlotWithoutADraw)
{
    b.units[0].reset();
    ScriptedRandom rng{};
    EXPECT_EQ(Caster().PickTarget(CUnit::kPickForemost), 1);
}

TEST_F(PickTargetTest, ForemostWithAnEmptyFrontRowDrawsOverEveryOccupiedSlot)
{
    CUnit& caster = Caster();
    for (int s = 0; s < 4; ++s)
        b.units[s].reset();
    // Tickets: slot 5 0, slot 13 (the caster) 1.
    for (const auto& [ticket, slot] : { std::pair{ 0, 5 }, std::pair{ 1, 13 } }) {
        ScriptedRandom rng{ { 1, ticket } };
        EXPECT_EQ(caster.PickTarget(CUnit::kPickForemost), slot) << ticket;
    }
}

TEST_F(PickTargetTest, EnemySideWithOnlyTheCasterReturnsTheCaster)
{
    CUnit& caster = Caster();
    ScriptedRandom rng{ { 19, 19 } };
    EXPECT_EQ(caster.PickTarget(CUnit::kPickEnemySide), 13);
}

TEST_F(PickTargetTest, OtherModesWeighEveryOccupiedSlotAndAnEmptyLotteryFindsNothing)
{
    CUnit& caster = Caster();
    {
        // Slots 0 to 3, 5 and 13 are occupied, one ticket each: six tickets, and number 4 is the
        // fifth.
        ScriptedRandom rng{ { 5, 4 } };
        EXPECT_EQ(caster.PickTarget(7), 5) << "the reserve member in slot 5 holds the fifth ticket";
    }
    for (int s = 0; s < 4; ++s)
        b.units[s].reset();
    // Slots 5 and 13 are still occupied, but this mode counts the front row only, so nobody holds
    // a ticket and the result is -1.
    ScriptedRandom rng{};
    EXPECT_EQ(caster.PickTarget(CUnit::kPickFrontEvenly), -1);
    EXPECT_TRUE(rng.Requests().empty()) << "an empty lottery draws nothing";
}
