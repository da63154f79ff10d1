// The turn rules of the bosses of floors 7 to 20, their helpers, the re-fight and the hidden bosses, pinned by their
// draws: one call from a set-up state, and the multi-unit states where a boss reads the slots beside it.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "support/turn_logic.h"
#include "system/system.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

std::pair<int, int> R(int r)
{
    return { 99, r };
}
std::pair<int, int> D(int n, int value)
{
    return { n, value };
}
const std::pair<int, int> P0{ kPick0, 0 }; // PickTarget(0) lands on slot 0
const std::pair<int, int> P1{ kPick1, 0 }; // PickTarget(1) lands on slot 0
constexpr int S = kBossSlot;

// clang-format off
const std::vector<TurnCase> kSingleCalls = {
    // name, number, turn, hp, work, effects, draws, action, target, level, work after, company
    { "E9076_FirstTurnSummons", 9076, 0, kFullHp, {}, {}, { R(50) }, 20135, S, 1, {} },
    { "E9076_Below75", 9076, 1, 31124, {}, {}, { R(0), P0 }, 638, 0, 1, { { 10, 1 } } },
    { "E9076_On75LineAloneSummonsAtTheTopDraw", 9076, 1, 31125, {}, {}, { R(0), D(99, 99) }, 20135, S, 1, { { 10, 0 } } },
    { "E9076_Below60", 9076, 1, 24899, { { 10, 1 } }, {}, { R(0), P0 }, 636, 0, 1, { { 11, 1 } } },
    { "E9076_Below30", 9076, 1, 12449, { { 10, 1 }, { 11, 1 } }, {}, { R(0), P0 }, 638, 0, 1, { { 12, 1 } } },
    { "E9076_FullRowDrawsAndTakesTheUpperTable", 9076, 1, kFullHp, {}, {}, { R(0), D(99, 0), P1 }, 20010, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9076_FullRowUpperTableTop", 9076, 1, kFullHp, {}, {}, { R(86), D(99, 0), P0 }, 637, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9076_LowerTable", 9076, 1, 16599, { { 10, 1 }, { 11, 1 } }, {}, { R(55), D(99, 0), P0 }, 20093, 0, 1, {}, { 12, 14, 15, 16 } },
    { "E9077_Strike", 9077, 0, kFullHp, {}, {}, { R(65), P0 }, 10000, 0, 1, {} },
    { "E9077_Skill", 9077, 0, kFullHp, {}, {}, { R(66), P0 }, 20042, 0, 1, {} },
    { "E9078_Skill", 9078, 0, kFullHp, {}, {}, { R(33), P0 }, 20011, 0, 1, {} },
    { "E9079_InSlot13HealsSlot13WithoutADraw", 9079, 0, kFullHp, {}, {}, { R(49) }, 20144, 13, 12, {} },
    { "E9079_SupportTableTop", 9079, 0, kFullHp, {}, {}, { R(85), P0 }, 20076, 0, 1, {} },
    { "E9080_Below55GuardsItself", 9080, 0, 31129, {}, {}, { R(0) }, 662, S, 1, { { 10, 1 } } },
    { "E9080_ThenStrikes", 9080, 1, 31129, { { 10, 1 } }, {}, { R(0), P0 }, 661, 0, 1, { { 10, 2 } } },
    { "E9080_AtHalfTakesTheLowerTable", 9080, 1, 28300, { { 10, 2 } }, {}, { R(60), P0 }, 20060, 0, 1, {} },
    { "E9080_AboveHalfTakesTheUpperTable", 9080, 1, 28301, { { 10, 2 } }, {}, { R(60), P0 }, 20036, 0, 1, {} },
    { "E9080_UpperTableFirstBandEven", 9080, 1, kFullHp, {}, {}, { R(39), P1 }, 660, 0, 1, {} },
    { "E9081_Below40Concentrates", 9081, 0, 101782, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9081_ThenStrikes", 9081, 2, 101782, { { 10, 1 } }, {}, { R(0), P0 }, 713, 0, 1, { { 10, 0 } } },
    { "E9081_On40LineEveryThirdCall", 9081, 2, 101783, { { 10, 1 } }, { { 3, 1 } }, { R(0), P0 }, 711, 0, 1, { { 10, 1 } } },
    { "E9081_SilenceAnswered", 9081, 1, kFullHp, {}, { { 5, 1 } }, { R(0), P0 }, 712, 0, 1, {} },
    { "E9081_InstantDeathEntryIsNoAilment", 9081, 1, kFullHp, {}, { { 6, 1 } }, { R(95), P1 }, 20092, 0, 1, {} },
    { "E9081_TableFirstBandEven", 9081, 1, kFullHp, {}, {}, { R(39), P1 }, 710, 0, 1, {} },
    { "E9091_InSlot13SupportsSlot13", 9091, 0, kFullHp, {}, {}, { R(0) }, 20147, 13, 1, {} },
    { "E9094_FirstTurnGuards", 9094, 0, 1, {}, {}, { R(0) }, 698, S, 1, {} },
    { "E9094_Below70Charges", 9094, 1, 41999, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9094_ChargeStrikes", 9094, 2, 41999, { { 10, 1 } }, {}, { R(0), P0 }, 20111, 0, 1, { { 10, 2 } } },
    { "E9094_Below50GuardsAgain", 9094, 3, 29999, { { 10, 2 } }, {}, { R(0) }, 698, S, 1, { { 12, 1 } } },
    { "E9094_Below30SecondCharge", 9094, 4, 17999, { { 10, 2 }, { 12, 1 } }, {}, { R(0) }, 10060, S, 1, { { 11, 1 } } },
    { "E9094_SecondChargeStrikes", 9094, 5, 17999, { { 10, 2 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), P0 }, 20111, 0, 1, { { 11, 2 } } },
    { "E9094_Table", 9094, 1, kFullHp, {}, {}, { R(40), P0 }, 695, 0, 1, {} },
    { "E9100_PartnerStandsBelowHalf", 9100, 4, 39399, {}, {}, { R(0) }, 20136, 14, 1, { { 10, 1 } }, { 14 } },
    { "E9100_PartnerStandsTableTop", 9100, 2, kFullHp, {}, {}, { R(85), P0 }, 20086, 0, 1, {}, { 14 } },
    { "E9100_AloneEveryThirdCall", 9100, 2, kFullHp, {}, {}, { R(0) }, 676, S, 1, {} },
    { "E9100_AloneOtherwise", 9100, 3, 1, {}, {}, { R(99), P0 }, 675, 0, 1, {} },
    { "E9101_PartnerStandsBelowHalf", 9101, 2, 30599, {}, {}, { R(0), P0 }, 20137, 0, 1, { { 10, 1 } }, { 12 } },
    { "E9101_PartnerStandsSecondStrike", 9101, 3, 30599, { { 10, 1 } }, {}, { R(0), P0 }, 20137, 0, 1, { { 10, 2 } }, { 12 } },
    { "E9101_PartnerStandsTable", 9101, 2, kFullHp, {}, {}, { R(30), P0 }, 682, 0, 1, {}, { 12 } },
    { "E9101_AloneTurn2", 9101, 2, kFullHp, {}, {}, { R(0) }, 683, S, 1, {} },
    { "E9101_AloneTurn3", 9101, 3, kFullHp, {}, {}, { R(0), P0 }, 682, 0, 1, {} },
    { "E9101_AloneTurn4", 9101, 4, kFullHp, {}, {}, { R(0), P0 }, 681, 0, 1, {} },
    { "E9101_AloneBelow66Charges", 9101, 1, 40391, {}, {}, { R(0) }, 10060, S, 1, { { 10, 1 } } },
    { "E9101_ChargeHasNoFollowUp", 9101, 7, 40391, { { 10, 1 } }, {}, { R(60), P0 }, 20049, 0, 1, { { 10, 1 } } },
    { "E9101_FellWhilePartnerStoodNoCharge", 9101, 1, 1, { { 10, 2 } }, {}, { R(85), P0 }, 20013, 0, 1, {} },
    { "E9120_Below40", 9120, 0, 43519, {}, {}, { R(0), P0 }, 20112, 0, 1, { { 10, 1 } } },
    { "E9120_TableEvenBand", 9120, 0, kFullHp, {}, {}, { R(84), P1 }, 20024, 0, 1, {} },
    { "E9121_Below30", 9121, 0, 56399, {}, {}, { R(0), P0 }, 20113, 0, 1, { { 10, 1 } } },
    { "E9121_TableTop", 9121, 0, kFullHp, {}, {}, { R(84), P1 }, 20102, 0, 1, {} },
    { "E9122_Below75", 9122, 0, 318918, {}, {}, { R(0), P0 }, 701, 0, 1, { { 10, 1 } } },
    { "E9122_Below45", 9122, 0, 191350, { { 10, 1 } }, {}, { R(0), P0 }, 20113, 0, 1, { { 11, 1 } } },
    { "E9122_Below25ConcentratesAtAMember", 9122, 0, 106305, { { 10, 1 }, { 11, 1 } }, {}, { R(0), P0 }, 10060, 0, 1, { { 12, 1 } } },
    { "E9122_ThenStrikes", 9122, 1, 106305, { { 10, 1 }, { 11, 1 }, { 12, 1 } }, {}, { R(0), P0 }, 702, 0, 1, { { 12, 2 } } },
    { "E9122_TableEvenBand", 9122, 1, kFullHp, {}, {}, { R(58), P1 }, 20092, 0, 1, {} },
    { "E9123_Below10", 9123, 6, 7599, { { 10, 2 }, { 11, 2 }, { 12, 1 } }, {}, { R(0), P0 }, 20113, 0, 1, { { 13, 1 } } },
    { "E9123_LoweredMindAnswered", 9123, 6, kFullHp, {}, { { 13, -1 } }, { R(0), P0 }, 696, 0, 1, {} },
    { "E9123_LoweredAttackIsNot", 9123, 6, kFullHp, {}, { { 10, -50 } }, { R(84), P0 }, 20103, 0, 1, {} },
    { "E9124_Turn0", 9124, 0, kFullHp, {}, {}, { R(0), P0 }, 20125, 0, 1, {} },
    { "E9124_Turn3", 9124, 3, kFullHp, {}, {}, { R(0) }, 10060, S, 1, {} },
    { "E9124_Turn4", 9124, 4, kFullHp, {}, {}, { R(0), P0 }, 20124, 0, 1, {} },
    { "E9124_Turn14", 9124, 14, kFullHp, {}, {}, { R(0), P0 }, 20124, 0, 1, {} },
    { "E9124_Turn15LeavesWhateverItsHp", 9124, 15, 1, {}, {}, { R(0) }, 10071, S, 1, {} },
};
// clang-format on

class LaterBossTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(LaterBossTurnTest, QueuesTheRuleThatHolds)
{
    TurnLogicWorld world;
    world.Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Boss, LaterBossTurnTest, testing::ValuesIn(kSingleCalls), [](const auto& info) { return info.param.name; });

/// Several calls of one enemy, or enemies read by their neighbours.
class LaterBossSequenceTest : public testing::Test {
protected:
    CUnit& Create(int number) { return world.Create(number); }

    BattleAction Next(CUnit& unit, std::vector<std::pair<int, int>> draws)
    {
        world.Battle().actorSlot = unit.Slot;
        const auto queued = world.Think(unit, std::move(draws));
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? BattleAction{} : queued[0];
    }

    TurnLogicWorld world;
};

TEST_F(LaterBossSequenceTest, E9076SummonsByAChanceThatFallsWithEveryOtherEnemy)
{
    const int chance[] = { 100, 75, 50, 25, 0 };
    const int others[] = { 12, 14, 15, 16 };
    for (int o = 0; o <= 4; ++o) {
        SCOPED_TRACE(testing::Message() << o << " others");
        for (int slot : others)
            world.Battle().units[slot].reset();
        for (int k = 0; k < o; ++k)
            world.world.Enemy(others[k]);
        CUnit& boss = Create(9076);
        boss.AiWork[99] = 1;
        if (chance[o] > 0) {
            EXPECT_EQ(Next(boss, { R(0), D(99, chance[o] - 1) }).number, 20135);
        }
        if (chance[o] <= 99) {
            EXPECT_EQ(Next(boss, { R(0), D(99, chance[o]), P1 }).number, 20010);
        }
    }
}

TEST_F(LaterBossSequenceTest, HelpersSupportSlot13OnlyWhileAUnitStandsThere)
{
    struct Helper {
        int number;
        int variant;
        int support; // the action on slot 13
        int supportLevel;
        int alone; // with slot 13 empty, at the lowest r
    };
    for (const Helper& h : { Helper{ 9079, 1, 20144, 12, 10000 }, Helper{ 9079, 2, 20144, 12, 10000 },
             Helper{ 9091, 1, 20147, 1, 10000 }, Helper{ 9091, 5, 20147, 1, 10000 } }) {
        SCOPED_TRACE(testing::Message() << h.number << " variant " << h.variant);
        world.Battle().units[13].reset();
        world.world.Enemy(13);
        CUnit& helper = world.CreateAt(12, h.number, h.variant);
        const BattleAction support = Next(helper, { R(0) });
        EXPECT_EQ(support.number, h.support);
        EXPECT_EQ(support.actor, 12);
        EXPECT_EQ(support.target, 13);
        EXPECT_EQ(support.level, h.supportLevel);
        world.Battle().units[13].reset();
        EXPECT_EQ(Next(helper, { R(0), P0 }).number, h.alone);
    }
}

TEST_F(LaterBossSequenceTest, E9079WithoutTheBossTakesItsSecondTable)
{
    CUnit& helper = world.CreateAt(15, 9079);
    EXPECT_EQ(Next(helper, { R(49), P0 }).number, 10000);
    EXPECT_EQ(Next(helper, { R(50), P0 }).number, 20076);
}

TEST_F(LaterBossSequenceTest, E9080BelowAThirdInOneBlowGuardsStrikesAndDropsItsResistances)
{
    CUnit& boss = Create(9080);
    boss.Hp = 1000;
    EXPECT_EQ(Next(boss, { R(0) }).number, 662);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 661);
    EXPECT_EQ(boss.Stats[26], 50);
    const BattleAction last = Next(boss, { R(0) });
    EXPECT_EQ(last.number, 663);
    EXPECT_EQ(last.target, S);
    for (int stat = 26; stat <= 32; ++stat)
        EXPECT_EQ(boss.Stats[stat], 0) << stat;
    EXPECT_EQ(boss.Stats[25], 124) << "the ailment resistances stay";
    EXPECT_EQ(Next(boss, { R(40), P0 }).number, 661) << "then its lower table";
}

TEST_F(LaterBossSequenceTest, E9081AlternatesBelow40AndAHealLeavesTheMarkForTheNextFall)
{
    CUnit& boss = Create(9081);
    const int64_t low = 101782;
    boss.Hp = low;
    EXPECT_EQ(Next(boss, { R(0) }).number, 10060);
    EXPECT_EQ(boss.Stats[22], 0);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 713);
    EXPECT_EQ(Next(boss, { R(0) }).number, 10060); // turn 2: the alternation comes before the third-call rule
    boss.Hp = boss.Stats[kStatMaxHp];
    boss.Stats[22] = 48;
    EXPECT_EQ(Next(boss, { R(0), P1 }).number, 710); // turn 3: its table
    EXPECT_EQ(boss.AiWork[10], 1);
    boss.Hp = low;
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 713);
    EXPECT_EQ(boss.Stats[22], 0);
    EXPECT_EQ(boss.AiWork[10], 0);
}

/// 9090 reads the floor's event flags through the battle's system: a system and an event list wired as at start-up.
class E9090Test : public LaterBossSequenceTest {
protected:
    E9090Test()
    {
        system.eventList = &events;
        world.Battle().system = &system;
    }

    void Complete(std::initializer_list<int> flags)
    {
        for (int flag : flags)
            events.EventFlag[flag] = CEventList::kFlagDone;
    }

    CSystem system;
    CEventList events;
};

TEST_F(E9090Test, AllFourEventsDoneLeaveItAtItsWeakestAndItsHelpersAtVariantOne)
{
    Complete({ 914, 921, 922, 923 });
    events.EventFlag[921] = 3; // the second outcome counts as done too
    CUnit& boss = Create(9090);
    EXPECT_EQ(boss.Stats[kStatAttack], 1000) << "the constructor's values last until its first call";
    const BattleAction summon = Next(boss, { R(99) });
    EXPECT_EQ(summon.number, 20129);
    EXPECT_EQ(summon.target, S);
    EXPECT_EQ(summon.level, 1);
    EXPECT_EQ(boss.Stats[kStatAttack], 1120);
    EXPECT_EQ(boss.Stats[kStatMagic], 1120);
    EXPECT_EQ(boss.Stats[kStatSpeed], 256);
}

TEST_F(E9090Test, NoEventDoneMakesItStrongestAndSummonsAtLevelFive)
{
    events.EventFlag[914] = CEventList::kFlagArmed;
    CUnit& boss = Create(9090);
    EXPECT_EQ(Next(boss, { R(0) }).level, 5);
    EXPECT_EQ(boss.Stats[kStatAttack], 1520);
    EXPECT_EQ(boss.Stats[kStatMagic], 1520);
    EXPECT_EQ(boss.Stats[kStatSpeed], 456);
    Complete({ 922 });
    world.world.Enemy(12);
    EXPECT_EQ(Next(boss, { R(24), P0 }).number, 671) << "with a helper beside it, its table";
    EXPECT_EQ(boss.Stats[kStatSpeed], 406) << "recounted on every call";
    boss.Hp = boss.Stats[kStatMaxHp] / 2 - 1;
    EXPECT_EQ(Next(boss, { R(64), P1 }).number, 672);
}

TEST_F(LaterBossSequenceTest, RaisedFrontMemberIsTheTargetOfTheStatStrike)
{
    struct Front {
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> raised; // slot, { entry, value }
        int target; // -1: no one qualifies
    };
    const Front cases[] = {
        { { { 0, { { 10, 60 }, { 11, -80 } } }, { 1, { { 10, 60 }, { 14, 40 } } } }, 1 },
        { { { 2, { { 13, 100 } } } }, 2 },
        { { { 0, { { 10, 99 }, { 15, 50 } } } }, -1 }, // accuracy is not among the five
        { {}, -1 },
    };
    for (int number : { 9094, 9123 })
        for (const Front& c : cases) {
            SCOPED_TRACE(testing::Message() << number << " expecting " << c.target);
            for (int slot = 0; slot < 4; ++slot)
                std::fill(std::begin(world.world.Unit(slot).EffectTable), std::end(world.world.Unit(slot).EffectTable),
                    EffectEntry{});
            for (const auto& [slot, entries] : c.raised)
                for (const auto& [entry, value] : entries)
                    world.world.Unit(slot).EffectTable[entry].value = value;
            CUnit& boss = Create(number);
            boss.AiWork[99] = 1;
            const BattleAction action = Next(boss, c.target >= 0 ? std::vector{ R(0) } : std::vector{ R(0), P0 });
            EXPECT_EQ(action.number, c.target >= 0 ? 697 : 10000);
            if (c.target >= 0) {
                EXPECT_EQ(action.target, c.target);
            }
        }
}

TEST_F(LaterBossSequenceTest, E9122ParalysisResistanceFallsForTheChargeAndRisesWithTheStrike)
{
    CUnit& boss = Create(9122);
    EXPECT_EQ(boss.Stats[20], 88);
    boss.AiWork[10] = 1;
    boss.AiWork[11] = 1;
    boss.Hp = 1;
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 10060);
    EXPECT_EQ(boss.Stats[20], 25);
    EXPECT_EQ(Next(boss, { R(0), P0 }).number, 702);
    EXPECT_EQ(boss.Stats[20], 80);
}

TEST_F(LaterBossSequenceTest, StatsThatGrowOnEveryCall)
{
    struct Growth {
        int number;
        int stat;
        int64_t start;
        int64_t step;
    };
    for (const Growth& g : { Growth{ 9120, kStatMagic, 1340, 80 }, Growth{ 9121, kStatSpeed, 192, 20 } }) {
        SCOPED_TRACE(g.number);
        CUnit& boss = Create(g.number);
        for (int call = 1; call <= 3; ++call) {
            Next(boss, { R(0), P0 });
            EXPECT_EQ(boss.Stats[g.stat], g.start + g.step * call);
        }
    }
}

TEST_F(LaterBossSequenceTest, E9124RunsItsCycleAndLeavesOnItsSixteenthCall)
{
    CUnit& boss = Create(9124);
    const int cycle[] = { 20125, 20125, 20125, 10060, 20124 };
    for (int turn = 0; turn < 15; ++turn) {
        const int expected = cycle[turn % 5];
        EXPECT_EQ(Next(boss, expected == 10060 ? std::vector{ R(0) } : std::vector{ R(0), P0 }).number, expected)
            << turn;
    }
    EXPECT_EQ(Next(boss, { R(0) }).number, 10071);
    EXPECT_EQ(Next(boss, { R(0) }).number, 10071);
}

} // namespace
