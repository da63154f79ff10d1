/*
 * Checks which action an ordinary enemy queues for a given random roll, turn count and battle
 * state. The fixture puts four members in the front row and the enemy in slot 12, and Turn clears
 * the queue, scripts the draws, calls Think and hands back the first queue entry. Single turns
 * with one expected action come from a table, while behaviour that spans several turns has its own
 * tests. Those call Turn repeatedly on the same unit, so the order of calls matters: AiWork, stats
 * and HP carry over from one call to the next.
 */
#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr int kTurnsSlot = 12;
constexpr int kNone = -2; // no target draw
// The range is the highest ticket, not the count: 103 tickets run from 0 to 102. Tickets 0 to 59
// pick slot 0, 60 to 89 slot 1, 90 to 99 slot 2 and 100 to 102 slot 3.
constexpr int kRange0 = 102; // PickTarget(0) over four front members: 60 + 30 + 10 + 3 tickets
// 80 tickets run from 0 to 79, so ticket 45 falls in 40 to 59 and picks slot 2.
constexpr int kRange1 = 79; // PickTarget(1): 20 tickets each

// Four members in the front row and the enemy in slot 12.
class EnemyTurnTest : public testing::Test {
protected:
    EnemyTurnTest()
    {
        for (int slot = 0; slot < 4; ++slot)
            world.Member(slot, slot + 1);
    }

    // Fetch the reference again after every call, since each one creates its enemy in the same
    // slot.
    CUnit& Enemy(int number, int variant = 1)
    {
        b.CreateEnemy(kTurnsSlot, number, variant);
        return world.Unit(kTurnsSlot);
    }

    /// Runs one turn with the roll and, when a target is drawn, its lottery; answers the action queued.
    BattleAction Turn(CUnit& unit, int roll, int pickRange = kNone, int ticket = 0)
    {
        // The previous turn's action would otherwise still be in the queue, and a turn that queues
        // nothing would seem to repeat it.
        std::fill(std::begin(b.queue), std::end(b.queue), BattleAction{});
        // Held by pointer so that the script built in either branch outlives the if and is still
        // in place during Think. It ends with this call, which lets the next Turn set up its own.
        std::unique_ptr<ScriptedRandom> rng;
        if (pickRange == kNone)
            rng = std::make_unique<ScriptedRandom>(std::initializer_list<std::pair<int, int>>{ { 99, roll } });
        else
            rng = std::make_unique<ScriptedRandom>(
                std::initializer_list<std::pair<int, int>>{ { 99, roll }, { pickRange, ticket } });
        unit.Think();
        // Draws left over mean the enemy took another path than the caller expected, for example
        // one that needs no target lottery.
        EXPECT_TRUE(rng->Exhausted());
        EXPECT_EQ(b.queue[1].number, -1) << "one action per call";
        return b.queue[0];
    }

    BattleWorld world;
    // Must stay declared after world, because members are initialised in declaration order and
    // this binds to the battle world owns.
    CBattle& b = *world.battle;
};

struct TurnCase {
    const char* name;
    int number;
    // One less than the turn being played: 0 is the first turn, 4 the fifth, so an even value here
    // is an odd turn.
    int turnsBefore; // the turn counter before the call
    int roll;
    int pickRange; // kNone, kRange0, kRange1
    // Ignored when pickRange is kNone.
    int ticket;
    int action; // -1: nothing queued
    int target;
    int level;
};

// clang-format off
constexpr TurnCase kTurnCases[] = {
    // name                          number turns roll pick    ticket action target level
    { "PlainAttackOnTheLastRoll",       101, 0, 99, kRange0,  60, 10000,     1,  1 },
    { "BandEndsBelowItsBound",          103, 0, 69, kRange0,   0, 10000,     0,  1 },
    { "BoundBelongsToTheNextBand",      103, 0, 70, kRange0, 102, 20000,     3,  1 },
    { "AtItself",                       104, 0, 50, kNone,     0, 20001, kTurnsSlot,  1 },
    { "ForemostTargetWithoutADraw",     105, 0, 99, kNone,     0, 20002,     0,  1 },
    { "EvenFrontLottery",               107, 0, 20, kRange1,  45, 20004,     2,  1 },
    { "ShortRuleBeforeItsGap",          110, 0, 79, kRange0,   0, 20002,     0,  1 },
    { "ShortRuleQueuesNothingInItsGap", 110, 0, 80, kNone,     0,    -1,    -1, -1 },
    { "FirstTurnBand",                  150, 0, 60, kRange0,   0, 10000,     0,  1 },
    { "LaterTurnBand",                  150, 1, 60, kRange0,   0, 20028,     0,  1 },
    { "OddTurnForAnyRoll",              171, 2, 99, kNone,     0, 20071, kTurnsSlot,  1 },
    { "EvenTurnBand",                   171, 1, 70, kRange0,   0, 20040,     0,  1 },
    { "OpeningForAnyRoll",              183, 0, 99, kRange0,   0, 20041,     0,  1 },
    { "OpeningOnlyOnce",                183, 1, 50, kRange0,   0, 20081,     0,  1 },
    { "SubClassSpell",                  184, 0, 10, kRange0,   0,  1330,     0,  1 },
    { "LevelTen",                       192, 0,  0, kRange0,   0, 20028,     0, 10 },
    { "OddTurnLevelFifty",              195, 0, 30, kNone,     0, 20045, kTurnsSlot, 50 },
    { "EvenTurnLevelOne",               195, 1, 60, kRange0,   0, 20017,     0,  1 },
    { "EscapeAtAFrontTarget",           206, 0, 66, kRange0,   0, 10071,     0,  1 },
    { "EscapeAtItself",                 223, 0, 60, kNone,     0, 10071, kTurnsSlot,  1 },
    { "FirstTurnBandAtItself",          231, 0, 89, kNone,     0, 20094, kTurnsSlot,  1 },
    { "FirstTurnLaterBand",             231, 0, 90, kRange0,   0, 20095,     0,  1 },
    { "StrikeWithoutPreparing",         242, 0, 88, kRange0,   0, 20039,     0,  1 },
    { "FirstTurnLevelSeven",            300, 0, 99, kRange0,   0, 20105,     0,  7 },
    { "LaterTurnPlain",                 300, 1,  0, kRange0,   0, 10000,     0,  1 },
    { "OddTurnLevelThirty",             301, 2, 99, kNone,     0, 20045, kTurnsSlot, 30 },
    { "EvenTurnLevelTen",               301, 1, 19, kRange0,   0, 20072,     0, 10 },
    { "EvenTurnLevelOne",               301, 1, 40, kRange0,   0, 20078,     0,  1 },
    { "TurnFiveRepeatsTheOpening",      303, 4, 99, kRange0,   0, 20041,     0,  1 },
    { "OtherTurn",                      303, 2,  0, kRange1,   0, 20014,     0,  1 },
    { "ConcentratesOnTurnOne",          306, 0,  0, kNone,     0, 10060, kTurnsSlot,  1 },
    { "ConcentratesOnTurnFive",         306, 4,  0, kNone,     0, 10060, kTurnsSlot,  1 },
    { "ReleasesOnTurnThree",            306, 2,  0, kRange0,   0, 20134,     0,  1 },
};
// clang-format on

class TurnRuleTest : public EnemyTurnTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRuleTest, QueuesTheActionOfItsRule)
{
    const TurnCase& c = GetParam();
    CUnit& unit = Enemy(c.number);
    // Sets the counter instead of playing the earlier turns, so nothing else those turns would
    // have left in AiWork is present.
    unit.AiWork[99] = c.turnsBefore;
    const BattleAction action = Turn(unit, c.roll, c.pickRange, c.ticket);
    EXPECT_EQ(action.number, c.action);
    EXPECT_EQ(action.target, c.target);
    EXPECT_EQ(action.level, c.level);
    if (c.action != -1) {
        EXPECT_EQ(action.actor, kTurnsSlot);
    }
    // Rows below 144 all start from 0 and must still read 0 after the call.
    EXPECT_EQ(unit.AiWork[99], c.number >= 144 ? c.turnsBefore + 1 : 0) << "counter from enemy 144 on";
}

// The number in front keeps the test names unique, as EvenTurnLevelOne is used for both 195 and
// 301.
INSTANTIATE_TEST_SUITE_P(Enemies, TurnRuleTest, testing::ValuesIn(kTurnCases),
    [](const auto& info) { return std::to_string(info.param.number) + info.param.name; });

// Calls Think directly because Turn always scripts a roll from 0 to 99 first, which this enemy
// would leave unused. Ticket 95 lies in 90 to 99, hence slot 2.
TEST_F(EnemyTurnTest, Enemy102NeverRolls)
{
    CUnit& unit = Enemy(102);
    ScriptedRandom rng{ { kRange0, 95 } };
    unit.Think();
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(b.queue[0].number, 10000);
    EXPECT_EQ(b.queue[0].target, 2);
}

// A roll of 50 prepares and sets AiWork[10]. The next turn still draws its roll, but strikes even
// on 99 and clears the flag, so the third turn is back to choosing by roll.
TEST_F(EnemyTurnTest, TwoTurnScriptStrikesOnceAfterPreparing)
{
    CUnit& unit = Enemy(144);
    EXPECT_EQ(Turn(unit, 50).number, 20038);
    EXPECT_EQ(unit.AiWork[10], 1);
    const BattleAction strike = Turn(unit, 99, kRange0, 60);
    EXPECT_EQ(strike.number, 20039);
    EXPECT_EQ(strike.target, 1);
    EXPECT_EQ(unit.AiWork[10], 0);
    EXPECT_EQ(Turn(unit, 35, kRange1, 0).number, 20016) << "the bands again";
}

// 49 is the last roll that does not prepare. The flag stays 0, so the 99 that struck after
// preparing now gives 20028.
TEST_F(EnemyTurnTest, TwoTurnScriptWithoutPreparingGoesStraightToTheBands)
{
    CUnit& unit = Enemy(144);
    EXPECT_EQ(Turn(unit, 49).number, 20037);
    EXPECT_EQ(unit.AiWork[10], 0);
    EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20028);
}

TEST_F(EnemyTurnTest, ScriptedOpeningsPrepareWhateverTheRoll)
{
    for (int number : { 145, 235 }) {
        SCOPED_TRACE(number);
        CUnit& unit = Enemy(number);
        EXPECT_EQ(Turn(unit, 0).number, 20038);
        EXPECT_EQ(Turn(unit, 0, kRange0, 0).number, 20039);
        EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20028);
    }
    CUnit& unit = Enemy(235);
    // Puts a fresh unit on its third turn, past the two scripted ones, to reach another roll
    // there.
    unit.AiWork[99] = 2;
    EXPECT_EQ(Turn(unit, 49, kRange0, 0).number, 1321);
}

// Evasion goes 10, 128, 10, 128 over the three turns, and both variants start from 10.
TEST_F(EnemyTurnTest, Enemy201TogglesItsEvasionAfterQueueing)
{
    for (int variant : { 1, 10 }) {
        CUnit& unit = Enemy(201, variant);
        EXPECT_EQ(unit.Stats[kStatEvasion], 10);
        const BattleAction first = Turn(unit, 0);
        EXPECT_EQ(first.number, 20087);
        EXPECT_EQ(first.target, kTurnsSlot);
        EXPECT_EQ(unit.Stats[kStatEvasion], 128);
        EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20088);
        EXPECT_EQ(unit.Stats[kStatEvasion], 10);
        EXPECT_EQ(Turn(unit, 50).number, 20087);
        EXPECT_EQ(unit.Stats[kStatEvasion], 128);
    }
}

// The same unit changes its action once a second enemy stands in slot 16, and then aims at itself
// without a target draw.
TEST_F(EnemyTurnTest, Enemy291StrikesOnlyWhenAlone)
{
    CUnit& unit = Enemy(291);
    EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20062);
    world.Enemy(16);
    const BattleAction call = Turn(unit, 0);
    EXPECT_EQ(call.number, 20079);
    EXPECT_EQ(call.target, kTurnsSlot);
}

// The run takes nine turns: one 10060, seven 20050 and a closing 20054. Once started it depends on
// neither HP nor roll, and after it ends even 1 HP does not start it again.
TEST_F(EnemyTurnTest, Enemy302RunsItsPhaseScriptOnceBelowHalfHp)
{
    CUnit& unit = Enemy(302);
    ASSERT_EQ(unit.Stats[kStatMaxHp], 79480);
    // Half of 79480 is 39740, so this value and 39739 below test both sides of the limit.
    unit.Hp = 39740;
    EXPECT_EQ(Turn(unit, 0, kRange0, 0).number, 10000) << "exactly half is not below half";
    unit.Hp = 39739;
    EXPECT_EQ(Turn(unit, 0).number, 10060);
    unit.Hp = 79480; // healing does not stop the run
    for (int phase = 1; phase <= 7; ++phase)
        EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20050) << phase;
    EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20054);
    EXPECT_EQ(unit.AiWork[20], 0);
    unit.Hp = 1;
    EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 20133) << "no second concentrate";
}

TEST_F(EnemyTurnTest, Enemy304ShedsArmourOnOddTurnsDownToAFloor)
{
    CUnit& unit = Enemy(304);
    // Each odd turn takes off 5000 until the floor: 6000 would drop to 1000 but is held at 5000,
    // and the repeated last value shows that it stays there.
    const int64_t expected[] = { 31000, 26000, 21000, 16000, 11000, 6000, 5000, 5000 };
    for (int64_t value : expected) {
        EXPECT_EQ(Turn(unit, 0).number, 20053);
        EXPECT_EQ(unit.Stats[kStatDefence], value);
        EXPECT_EQ(unit.Stats[kStatMind], value);
        EXPECT_EQ(Turn(unit, 99, kRange0, 0).number, 10000);
        EXPECT_EQ(unit.Stats[kStatDefence], value) << "even turns leave it";
    }
}

// The script holds the roll alone, so the turn must end without a lottery when no target exists.
TEST_F(EnemyTurnTest, AnEmptyFrontRowQueuesNothingAndDrawsNoTicket)
{
    for (int slot = 0; slot < 4; ++slot)
        b.units[slot].reset();
    CUnit& unit = Enemy(101);
    EXPECT_EQ(Turn(unit, 0).number, -1);
}

} // namespace
