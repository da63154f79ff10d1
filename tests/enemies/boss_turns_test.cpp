// The turn rules of the roaming map enemies and the bosses of floors 1 to 7, pinned by their draws.
#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "support/param_name.h"
#include "support/turn_logic.h"
#include "tables/sorted_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// clang-format off
const std::vector<TurnCase> kSingleCalls = {
    // name, number, turn, hp, work, effects, draws, action, target, level, work after
    { "E8001_HpOnThe75Line_IsNotBelowIt", 8001, 5, 4680, {}, {}, { R(10), P0 }, 10000, 0, 1, { { 10, 0 } } },
    { "E8001_Below75", 8001, 5, 4679, {}, {}, { R(99), P0 }, 20026, 0, 1, { { 10, 1 } } },
    { "E8001_Below30AfterTheFirstMark", 8001, 5, 1871, { { 10, 1 } }, {}, { R(0), P0 }, 20026, 0, 1, { { 11, 1 } } },
    { "E8001_UpperBand", 8001, 0, kFullHp, {}, {}, { R(50), P0 }, 20028, 0, 1, {} },
    { "E8002_DrawsRItNeverUses", 8002, 3, kFullHp, {}, {}, { R(77), P0 }, 10000, 0, 1, {} },
    { "E8040_Below80HitsTheForemostWithoutADraw", 8040, 0, 19560, {}, {}, { R(5) }, 20047, 0, 1, { { 10, 1 } } },
    { "E8040_AtHalfTakesTheUpperTable", 8040, 0, 12226, { { 10, 1 } }, {}, { R(30), P0 }, 20046, 0, 1, { { 11, 0 } } },
    { "E8040_LowerTableMiddleBandIsForemost", 8040, 0, 4000, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(40) }, 20046, 0, 1, {} },
    { "E8040_LowerTableLastBand", 8040, 0, 4000, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(60), P0 }, 20046, 0, 1, {} },
    { "E8061_AtExactlyHalfNotYet626", 8061, 0, 29830, {}, {}, { R(40), P0 }, 625, 0, 1, {} },
    { "E8061_BelowHalf626OnTheForemost", 8061, 7, 29829, {}, {}, { R(99) }, 626, 0, 1, {} },
    { "E8061_FullHpTopBand", 8061, 0, kFullHp, {}, {}, { R(75), P0 }, 627, 0, 1, {} },
    { "E8061_Below80FirstBand", 8061, 0, 47727, {}, {}, { R(32), P0 }, 10000, 0, 1, {} },
    { "E8070_TopBandAtItselfLevel33", 8070, 0, kFullHp, {}, {}, { R(83) }, 20144, S, 33, {} },
    { "E8070_BandBelowTheTop", 8070, 0, kFullHp, {}, {}, { R(82), P0 }, 20017, 0, 1, {} },
    { "E8090_Level4Band", 8090, 0, kFullHp, {}, {}, { R(33), P0 }, 20073, 0, 4, {} },
    { "E8090_NextBandLevel1", 8090, 0, kFullHp, {}, {}, { R(50), P0 }, 20085, 0, 1, {} },
    { "E8100_FirstTurnConcentrates", 8100, 0, kFullHp, {}, {}, { R(50) }, 10060, S, 1, {} },
    { "E8100_OddTurnStrikes", 8100, 1, kFullHp, {}, {}, { R(50), P0 }, 20132, 0, 1, {} },
    { "E8101_EvenTurnConcentrates", 8101, 2, kFullHp, {}, {}, { R(0) }, 10060, S, 1, {} },
    { "E8101_OddTurnStrikes", 8101, 3, kFullHp, {}, {}, { R(0), P0 }, 20133, 0, 1, {} },
    { "E8150_Level4Band", 8150, 0, kFullHp, {}, {}, { R(28), P0 }, 20095, 0, 4, {} },
    { "E8150_LastBand", 8150, 0, kFullHp, {}, {}, { R(99), P0 }, 20042, 0, 1, {} },
    { "E8160_EvenTurnBeforeAnyFurtherDraw", 8160, 0, 1000, {}, {}, { R(0) }, 20045, S, 12, {} },
    { "E8160_Below40FirstFurtherDraw", 8160, 1, 575999, {}, {}, { R(0), { 99, 7 }, P0 }, 20113, 0, 1, {} },
    { "E8160_Below40SecondFurtherDraw", 8160, 1, 575999, {}, {}, { R(0), { 99, 8 }, { 99, 9 }, P0 }, 20115, 0, 1, {} },
    { "E8160_Below40BothFail", 8160, 1, 575999, {}, {}, { R(99), { 99, 8 }, { 99, 10 }, P1 }, 20108, 0, 1, {} },
    { "E8160_At40OneFurtherDraw", 8160, 1, 576000, {}, {}, { R(12), { 99, 9 }, P0 }, 20115, 0, 1, {} },
    { "E8160_At40FurtherDrawFails", 8160, 1, 576000, {}, {}, { R(36), { 99, 10 }, P0 }, 20047, 0, 4, {} },
    { "E8160_At70NoFurtherDraw", 8160, 1, 1008000, {}, {}, { R(87), P1 }, 20108, 0, 1, {} },
    { "E8170_Level2Band", 8170, 0, kFullHp, {}, {}, { R(14), P0 }, 20106, 0, 2, {} },
    { "E8170_EvenLotteryBand", 8170, 0, kFullHp, {}, {}, { R(28), P1 }, 20108, 0, 1, {} },
    { "E8170_Level10Band", 8170, 0, kFullHp, {}, {}, { R(56), P0 }, 20041, 0, 10, {} },
    { "E8170_TopBandAtItself", 8170, 0, kFullHp, {}, {}, { R(92) }, 20138, S, 1, {} },
    { "E9002_UpperTable", 9002, 4, kFullHp, {}, {}, { R(50), P0 }, 525, 0, 1, {} },
    { "E9002_On60LineTheUpperTable", 9002, 4, 2148, { { 10, 1 } }, {}, { R(49), P0 }, 10000, 0, 1, { { 11, 0 } } },
    { "E9002_LowerTableTop", 9002, 4, 2147, { { 10, 1 }, { 11, 2 } }, {}, { R(86), P0 }, 528, 0, 1, {} },
    { "E9002_Below20Charges", 9002, 4, 715, { { 10, 1 }, { 11, 2 } }, {}, { R(0) }, 10060, S, 1, { { 12, 1 } } },
    { "E9002_SecondChargeStrikes", 9002, 5, 715, { { 10, 1 }, { 11, 2 }, { 12, 1 } }, {}, { R(0), P0 }, 527, 0, 1, { { 12, 2 } } },
    { "E9003_Between80And81TakesRule7", 9003, 0, 4956, { { 10, 1 } }, {}, { R(72), P0 }, 575, 0, 1, {} },
    { "E9003_At81TakesRule6", 9003, 0, 4957, {}, {}, { R(75), P0 }, 20017, 0, 1, { { 10, 0 } } },
    { "E9003_Below80OneShot", 9003, 0, 4895, {}, {}, { R(0), P0 }, 575, 0, 1, { { 10, 1 } } },
    { "E9003_Below24Charges", 9003, 0, 1467, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(0) }, 10060, S, 1, { { 13, 1 } } },
    { "E9003_ChargeStrikes", 9003, 1, 1467, { { 10, 1 }, { 11, 1 }, { 12, 1 }, { 13, 1 } }, {}, { R(0), P0 }, 578, 0, 1, { { 13, 2 } } },
    { "E9003_LowestTableTop", 9003, 2, 1467, { { 10, 1 }, { 11, 1 }, { 12, 1 }, { 13, 2 } }, {}, { R(88), P0 }, 577, 0, 1, {} },
    { "E9003_Over41TableTop", 9003, 2, 2510, { { 10, 1 }, { 11, 1 } }, {}, { R(90), P0 }, 576, 0, 1, {} },
    { "E9004_DrawsRItNeverUses", 9004, 0, kFullHp, {}, {}, { R(3), P0 }, 10000, 0, 1, {} },
    { "E9030_NeverByMode0", 9030, 0, kFullHp, {}, {}, { R(0), P1 }, 20015, 0, 1, {} },
    { "E9037_SameRules", 9037, 0, kFullHp, {}, {}, { R(60), P1 }, 20027, 0, 1, {} },
    { "E9031_Below40", 9031, 0, 8799, {}, {}, { R(0), P1 }, 552, 0, 1, { { 10, 1 } } },
    { "E9031_Below25", 9031, 0, 5499, { { 10, 1 } }, {}, { R(0), P0 }, 553, 0, 1, { { 11, 1 } } },
    { "E9031_FullHpForemostBand", 9031, 0, kFullHp, {}, {}, { R(60) }, 550, 0, 1, {} },
    { "E9031_Below76SecondTable", 9031, 0, 16719, {}, {}, { R(75), P1 }, 551, 0, 1, {} },
    { "E9031_ThirdTableAtItselfLevel1", 9031, 0, 7479, { { 10, 1 } }, {}, { R(70) }, 20029, S, 1, {} },
    { "E9031_LastTableAtItselfLevel15", 9031, 0, 3519, { { 10, 1 }, { 11, 1 } }, {}, { R(80) }, 20029, S, 15, {} },
    { "E9032_FirstTurnEvenTableLevel3", 9032, 0, kFullHp, {}, {}, { R(60), P0 }, 20031, 0, 3, {} },
    { "E9032_OddTurn", 9032, 1, kFullHp, {}, {}, { R(0), P0 }, 20015, 0, 1, {} },
    { "E9040_EvenTurnForemost", 9040, 0, kFullHp, {}, {}, { R(99) }, 20044, 0, 1, {} },
    { "E9040_OddTurnBand", 9040, 1, kFullHp, {}, {}, { R(40), P0 }, 20036, 0, 1, {} },
    { "E9041_SameEveryTurn", 9041, 6, kFullHp, {}, {}, { R(99), P0 }, 20028, 0, 1, {} },
    { "E9042_EvenTurnAtItselfLevel6", 9042, 0, 100, {}, {}, { R(0) }, 20045, S, 6, {} },
    { "E9042_AtHalfTakesRule7", 9042, 1, 9172, { { 10, 1 } }, {}, { R(20), P0 }, 580, 0, 1, {} },
    { "E9042_AboveHalfTakesRule6", 9042, 1, 9173, { { 10, 1 } }, {}, { R(15), P0 }, 20012, 0, 1, {} },
    { "E9042_Below75", 9042, 1, 13757, {}, {}, { R(0), P0 }, 581, 0, 1, { { 10, 1 } } },
    { "E9042_Below30", 9042, 3, 5502, { { 10, 1 } }, {}, { R(0), P0 }, 20043, 0, 1, { { 12, 1 } } },
    { "E9042_RevivedOddTurn", 9042, 5, 1, { { 10, 1 }, { 20, 1 } }, {}, { R(0), P0 }, 582, 0, 1, { { 12, 2 } } },
    { "E9050_Table", 9050, 0, kFullHp, {}, {}, { R(20), P0 }, 20042, 0, 1, {} },
    { "E9051_FearBeforeALoweredStat", 9051, 0, kFullHp, {}, { { 4, 3 }, { 14, -20 } }, { R(0) }, 20051, S, 1, {} },
    { "E9051_HeavinessCounts", 9051, 0, kFullHp, {}, { { 2, 1 } }, { R(0) }, 20051, S, 1, {} },
    { "E9051_SilenceCounts", 9051, 0, kFullHp, {}, { { 5, 1 } }, { R(0) }, 20051, S, 1, {} },
    { "E9051_LoweredSpeed", 9051, 0, kFullHp, {}, { { 14, -20 } }, { R(0) }, 20052, S, 1, {} },
    { "E9051_LoweredAttack", 9051, 0, kFullHp, {}, { { 10, -1 } }, { R(0) }, 20052, S, 1, {} },
    { "E9051_PoisonParalysisShockDoNotCount", 9051, 0, kFullHp, {}, { { 0, 1 }, { 1, 1 }, { 3, 1 } }, { R(0), P0 }, 606, 0, 1, {} },
    { "E9051_AccuracyEvasionAndRaisedDoNotCount", 9051, 0, kFullHp, {}, { { 15, -10 }, { 16, -10 }, { 11, 20 } }, { R(99), P1 }, 20011, 0, 1, {} },
    { "E9051_Below66", 9051, 0, 17819, {}, {}, { R(0), P0 }, 605, 0, 1, { { 10, 1 } } },
    { "E9051_On66Line", 9051, 0, 17820, {}, {}, { R(24), P1 }, 20022, 0, 1, { { 10, 0 } } },
    { "E9051_BelowHalfTableTop", 9051, 0, 13499, { { 10, 1 } }, {}, { R(94), P0 }, 605, 0, 1, { { 11, 0 } } },
    { "E9060_FirstTurnWearsNothing", 9060, 0, kFullHp, {}, {}, { R(60), P1 }, 20013, 0, 1, {} },
    { "E9061_TenthCall", 9061, 9, 1000, {}, {}, { R(0), P0 }, 20057, 0, 1, {} },
    { "E9061_EleventhCallEscapes", 9061, 10, kFullHp, {}, {}, { R(0) }, 10071, S, 1, {} },
    { "E9075_Table", 9075, 1, kFullHp, {}, {}, { R(85), P0 }, 20049, 0, 1, {} },
};
// clang-format on

class BossTurnTest : public testing::TestWithParam<TurnCase> {};

// Each row of the table runs as its own test in a world of its own, so work entries, effects and
// HP set for one row never reach another. Many rows come in pairs on either side of a limit: enemy
// 8001 at 4680 HP still makes its plain attack and leaves entry 10 at 0, while at 4679 it answers
// with 20026 and sets entry 10 to 1. When a limit moves, both rows of the pair have to move with
// it.
TEST_P(BossTurnTest, QueuesTheRuleThatHolds)
{
    TurnLogicWorld world;
    world.Check(GetParam());
}

// gtest accepts only unique suffixes made of letters, digits and underscores, so a row added to
// the table needs a name of that form that no other row has.
INSTANTIATE_TEST_SUITE_P(Boss, BossTurnTest, testing::ValuesIn(kSingleCalls), ParamName());

/// Several calls of one enemy in a row: answers the actions queued, one per call (-1 for a call that queued none).
class BossSequenceTest : public testing::Test {
protected:
    // The reference is to the unit that later calls think with, so a test sets HP or work entries
    // on it directly and the next call sees them.
    CUnit& Create(int number) { return world.Create(number); }

    // The draws are the scripted random results for this one call, taken by value so that they can
    // be moved into the world. The unit is not reset here: its work entries carry over from call
    // to call, and that is what the sequences below test.
    int Next(CUnit& unit, std::vector<std::pair<int, int>> draws)
    {
        const auto queued = world.Think(unit, std::move(draws));
        // This is a non-fatal check because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns an int. If two actions were queued, the test is
        // marked failed and goes on with the first.
        EXPECT_LE(queued.size(), 1u);
        return queued.empty() ? -1 : queued[0].number;
    }

    // The fixture is built anew for each test, so a sequence always starts from an untouched
    // world, while all calls within one test share it.
    TurnLogicWorld world;
};

// One blow takes the unit past all its HP limits at once, yet each call may spend only one of its
// one-time marks. The table rows show these marks as work entries 10, 11 and 12, so the answer
// 20047 comes three times in a row before the ordinary choices get their turn.
TEST_F(BossSequenceTest, E8040FromFullToTenPercentInOneBlowStrikesTheForemostThreeTimes)
{
    CUnit& unit = Create(8040);
    unit.Hp = unit.Stats[kStatMaxHp] / 10;
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(Next(unit, { R(99) }), 20047) << call;
    // With every mark spent, the HP is still a tenth but no longer triggers anything. The call
    // falls through to the ordinary choices, which take a second draw, hence the longer script.
    EXPECT_EQ(Next(unit, { R(0), P0 }), 20046) << "the marks keep it to three";
}

// Two full rounds are played. R runs from 0 to 88 in steps of 8 and HP drops to 1 at the start of
// the second round, so a rule that depended on either would break the repeat.
TEST_F(BossSequenceTest, E8060RepeatsItsSixTurnCycleWhateverRAndHp)
{
    CUnit& unit = Create(8060);
    const int cycle[] = { 20041, 20019, 20062, 20041, 20013, 20012 };
    for (int call = 0; call < 12; ++call) {
        if (call == 6)
            unit.Hp = 1;
        // The sixth step of the round is fed P1 where the other five take P0, so the script has to
        // follow the position in the cycle: calls 5 and 11 get P1.
        const auto pick = call % 6 == 5 ? P1 : P0;
        EXPECT_EQ(Next(unit, { R(call * 8), pick }), cycle[call % 6]) << call;
    }
}

// The opening pair comes whatever R is. After it, R decides: 79 is the highest value that leads to
// an ordinary action here, and 80 starts the pair again.
TEST_F(BossSequenceTest, E9001OpensWithItsPairAndRepeatsItAfterAHighR)
{
    CUnit& unit = Create(9001);
    EXPECT_EQ(Next(unit, { R(99), P0 }), 20007);
    EXPECT_EQ(Next(unit, { R(99), P0 }), 20006);
    EXPECT_EQ(Next(unit, { R(79), P0 }), 20000);
    EXPECT_EQ(Next(unit, { R(80), P0 }), 20007);
    // Entry 10 remembers that the pair is half done. That is why the next call gives 20006 for
    // R(0), although the same R gives 10000 once the entry is back at 0.
    EXPECT_EQ(unit.AiWork[10], 1);
    EXPECT_EQ(Next(unit, { R(0), P0 }), 20006);
    EXPECT_EQ(unit.AiWork[10], 0);
    EXPECT_EQ(Next(unit, { R(0), P0 }), 10000);
}

// Half HP sets off more than one one-time rule, and they are worked off one per call in the order
// of the rules. It is still well above the last charge's limit, which the table shows reached at
// 715 HP, so entry 12 plays no part here.
TEST_F(BossSequenceTest, E9002DroppedToHalfAnswersWithItsOneShotsInRuleOrder)
{
    CUnit& unit = Create(9002);
    unit.Hp = unit.Stats[kStatMaxHp] / 2;
    EXPECT_EQ(Next(unit, { R(0), P0 }), 528);
    EXPECT_EQ(Next(unit, { R(0) }), 10060);
    // Entry 11 counts through a two-call move: 1 after the charge, 2 after the strike. At 2 the
    // move is over and cannot start again, so the next call is decided by R.
    EXPECT_EQ(unit.AiWork[11], 1);
    EXPECT_EQ(Next(unit, { R(0), P0 }), 527);
    EXPECT_EQ(unit.AiWork[11], 2);
    EXPECT_EQ(Next(unit, { R(43), P0 }), 525);
}

// A quarter of full HP is below the limits of both barrages, so they run back to back. Each takes
// nine calls: one charge, seven times 20050 and one closing 20054. Two barrages fill calls 0 to
// 17, and call 18 is the first ordinary action.
TEST_F(BossSequenceTest, E9050BelowThirtyInOneBlowRunsBothBarrages)
{
    CUnit& unit = Create(9050);
    unit.Hp = unit.Stats[kStatMaxHp] / 4;
    std::vector<int> seen;
    std::vector<int> work;
    for (int call = 0; call < 19; ++call) {
        // Calls 0 and 9 open the two barrages. The charge takes a single draw, so its script is
        // one entry shorter than the others.
        const bool charge = call == 0 || call == 9;
        // Both arms name std::vector because a conditional expression cannot take bare brace
        // lists.
        seen.push_back(Next(unit, charge ? std::vector{ R(0) } : std::vector{ R(0), P0 }));
        // The counter is read after every call, so the list below shows the value each action
        // leaves behind, not the one it started from.
        work.push_back(unit.AiWork[20]);
    }
    std::vector<int> expected;
    for (int barrage = 0; barrage < 2; ++barrage) {
        expected.push_back(10060);
        expected.insert(expected.end(), 7, 20050);
        expected.push_back(20054);
    }
    expected.push_back(10000);
    EXPECT_EQ(seen, expected);
    // Entry 20 climbs from 1 at the charge to 8 at the seventh 20050, and the closing 20054 puts
    // it back to 0, which lets the second barrage count from 1 again. The last 0 belongs to the
    // ordinary action, which leaves the counter alone.
    const std::vector<int> counts = { 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0 };
    EXPECT_EQ(work, counts);
}

// Turns 0 to 24 are played, one more wearing turn than is needed to reach the floor. Turn 2 gives
// 3600 - 300 = 3300, turn 22 gives 3600 - 3300 = 300, and turn 24 would give 0 but has to stay at
// 300.
TEST_F(BossSequenceTest, E9060WearsItsArmourDownOnEvenTurnsFromTwoToAFloorOf300)
{
    CUnit& unit = Create(9060);
    for (int call = 0; call < 25; ++call) {
        const int turn = call;
        const bool wear = turn >= 2 && turn % 2 == 0;
        EXPECT_EQ(Next(unit, wear ? std::vector{ R(0) } : std::vector{ R(0), P0 }), wear ? 20053 : 20035) << turn;
        // The integer division counts the wearing turns so far: turn 6 gives 3, hence 2700. The
        // explicit int64_t makes both arguments of std::max the same type, which it needs to
        // compile.
        const int64_t expected = std::max<int64_t>(3600 - 300 * (turn / 2), 300);
        // A literal value at the first wearing turn pins the starting point independently of the
        // formula above.
        if (turn == 2) {
            EXPECT_EQ(unit.Stats[kStatDefence], 3300);
        }
        if (wear) {
            EXPECT_EQ(unit.Stats[kStatDefence], expected) << turn;
            EXPECT_EQ(unit.Stats[kStatMind], expected) << turn;
        }
    }
    EXPECT_EQ(unit.Stats[kStatDefence], 300);
}

TEST_F(BossSequenceTest, E9061EscapeBelow66PercentAddsItsThreeItemsToTheBattleDrops)
{
    CBattle& b = world.Battle();
    CUnit& unit = Create(9061);
    // Setting entry 99 to 10 stands in for ten earlier calls, so the escape comes at once, as in
    // the table's row for turn 10.
    unit.AiWork[99] = 10;
    // One point below the limit: 66 % of 96000 is 63360.
    unit.Hp = 63359;
    // The list belongs to the battle and not to the unit, so each part of this test sets it up
    // itself before the escape. An entry of 0 counts as free.
    std::fill(std::begin(b.drops), std::end(b.drops), 0);
    // With the first entry taken, the three items have to go to entries 1 to 3 without overwriting
    // the 7, and entry 4 stays free.
    b.drops[0] = 7;
    EXPECT_EQ(Next(unit, { R(0) }), 10071);
    EXPECT_EQ(b.drops[0], 7);
    EXPECT_EQ(b.drops[1], 803);
    EXPECT_EQ(b.drops[2], 804);
    EXPECT_EQ(b.drops[3], 805);
    EXPECT_EQ(b.drops[4], 0);

    // On the 66 % line the escape adds nothing.
    CUnit& again = Create(9061);
    // A count past 10 escapes as well, so the rule holds from the eleventh call on and not just at
    // it.
    again.AiWork[99] = 12;
    again.Hp = 63360;
    std::fill(std::begin(b.drops), std::end(b.drops), 0);
    EXPECT_EQ(Next(again, { R(0) }), 10071);
    EXPECT_EQ(b.drops[0], 0);

    // A full list stores nothing more.
    CUnit& full = Create(9061);
    full.AiWork[99] = 10;
    full.Hp = 1;
    // No entry is 0, so there is no room. HP of 1 makes sure that the items would be due, and the
    // escape itself must still be queued.
    std::fill(std::begin(b.drops), std::end(b.drops), 9);
    EXPECT_EQ(Next(full, { R(0) }), 10071);
    EXPECT_TRUE(std::ranges::all_of(b.drops, [](int item) { return item == 9; }));
}

// The five crystals share one pattern and differ only in their skills. Two rounds of four turns
// are played, with HP at 1 in the second and R rising from 0 to 98, to show that neither changes
// the pattern.
TEST_F(BossSequenceTest, TheElementCrystalsCycleEveryFourTurns)
{
    struct Crystal {
        int number;
        int skills[3]; // even turns, turn % 4 == 1, turn % 4 == 3
    };
    const Crystal crystals[] = { { 9070, { 20011, 20063, 20068 } }, { 9071, { 20013, 20064, 20069 } },
        { 9072, { 20015, 20067, 20036 } }, { 9073, { 20017, 20066, 20031 } }, { 9074, { 20019, 20065, 20070 } } };
    for (const Crystal& crystal : crystals) {
        SCOPED_TRACE(crystal.number);
        CUnit& unit = Create(crystal.number);
        for (int turn = 0; turn < 8; ++turn) {
            if (turn == 4)
                unit.Hp = 1;
            // Even turns use the first skill, so it comes twice in each round. Turns 1 and 5 use
            // the second and turns 3 and 7 the third.
            const int expected = turn % 2 == 0 ? crystal.skills[0]
                : turn % 4 == 1                ? crystal.skills[1]
                                               : crystal.skills[2];
            EXPECT_EQ(Next(unit, { R(turn * 14), P0 }), expected) << turn;
        }
    }
}

TEST_F(BossSequenceTest, E9075SummonsOnItsFirstTurnAndOnTurnsFourNineAndFourteen)
{
    CUnit& unit = Create(9075);
    std::vector<int> summons;
    for (int turn = 0; turn < 15; ++turn) {
        const bool summon = turn == 0 || turn % 5 == 4;
        // The world is asked directly because the target is checked too, and the fixture's helper
        // hands back only the action's number.
        const auto queued = world.Think(unit, summon ? std::vector{ R(0) } : std::vector{ R(0), P0 });
        // This check must end the test on failure, since the first queued action is read right
        // after it.
        ASSERT_EQ(queued.size(), 1u);
        // Turns are collected by the action that was really queued and compared with a fixed list
        // at the end, so a summon on a wrong turn shows up as well as a missing one.
        if (queued[0].number == 20128) {
            EXPECT_EQ(queued[0].target, kBossSlot);
            summons.push_back(turn);
        }
    }
    EXPECT_EQ(summons, (std::vector{ 0, 4, 9, 14 }));
}

// The two tables are checked against each other in both directions: every rule needs a complete
// set of choices, and every choice needs a rule.
TEST(BossRules, EveryRuleHasRisingChoicesThatTakeEveryR)
{
    for (const TurnRule& rule : kBossRules) {
        SCOPED_TRACE(testing::Message() << "enemy " << rule.number << " rule " << rule.rule);
        const auto choices = RowsWithKey(kBossChoices, std::pair{ rule.number, rule.rule }, [](const RuleChoice& c) {
            return std::pair{ c.number, c.rule };
        });
        ASSERT_FALSE(choices.empty());
        int last = 0;
        for (const RuleChoice& choice : choices) {
            // Bounds must rise strictly from above 0, so each choice has at least one value of R
            // to itself. Bounds of 30, 60 and 100, for example, split R into 0 to 29, 30 to 59 and
            // 60 to 99. An equal or lower bound would leave a choice that can never be taken.
            EXPECT_GT(choice.below, last);
            last = choice.below;
        }
        // A last bound under 100 would leave the highest values of R without an action.
        EXPECT_EQ(last, 100);
    }
    // The search relies on the rules being sorted by enemy number and then by rule number, so a
    // new rule has to be inserted in its place and not appended. The projection turns each rule
    // into such a pair, while the value looked for is already one.
    for (const RuleChoice& choice : kBossChoices)
        EXPECT_TRUE(std::ranges::binary_search(kBossRules, std::pair{ choice.number, choice.rule }, {},
            [](const TurnRule& r) {
                return std::pair{ r.number, r.rule };
            }))
            << "a choice without its rule: " << choice.number << " " << choice.rule;
}

} // namespace
