// The bosses that bring enemies in, end to end with the real units: the boss thinks, its queued skill is served by
// the battle's hit step, and the slots fill with the classes and variants the skill makes of the boss's level.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "support/battle_scene.h"
#include "support/param_name.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Made {
    int slot;
    int number;
    int64_t hp; ///< the maximum HP its branch gives
};

struct ChainCase {
    std::string name;
    int caster;
    int casterSlot;
    std::vector<int> turnSetUp; ///< { turn } the caster's counter before its call, or empty for its first call
    std::vector<std::pair<int, int>> standing; ///< { slot, number } beside it before the call
    int skill; ///< what its call must queue
    int level;
    std::vector<Made> made; ///< the slots the skill must fill, in slot order
    std::vector<int> eventsDone = {}; ///< event flags set to done before the call
};

class SummonChain : public BattleScene, public testing::Test {
protected:
    SummonChain()
    {
        for (int slot = 0; slot < 4; ++slot)
            w.Member(slot, slot + 1);
    }

    /// The caster's call, then the battle's hit step for what it queued.
    BattleAction ThinkAndServe(CUnit& caster)
    {
        std::fill(std::begin(b.queue), std::end(b.queue), BattleAction{});
        b.actorSlot = caster.Slot;
        caster.Think();
        const BattleAction action = b.queue[0];
        b.actorSlot = action.actor;
        b.targetSlot = action.target;
        b.CreateSpell(action.number, action.level, &b);
        if (b.currentSpell) {
            b.animateResult = 1;
            b.hitStage = 0;
            b.UpdateExecute();
        }
        return action;
    }

    /// The splitting boss's counts of how often its line filled slots 12 to 16.
    std::vector<int> Counts(int slot) const
    {
        const int* counts = b.units[slot]->AiWork + 20;
        return { counts, counts + 5 };
    }
};

class SummonChainTest : public SummonChain, public testing::WithParamInterface<ChainCase> {};

TEST_P(SummonChainTest, TheQueuedSkillFillsTheSlotsWithRealUnits)
{
    const ChainCase& c = GetParam();
    for (const int event : c.eventsDone)
        system.eventList->EventFlag[event] = CEventList::kFlagDone;
    for (const auto& [slot, number] : c.standing)
        b.CreateEnemy(slot, number, 1);
    b.CreateEnemy(c.casterSlot, c.caster, 1);
    CUnit& caster = *b.units[c.casterSlot];
    if (!c.turnSetUp.empty())
        caster.AiWork[99] = c.turnSetUp[0];
    const BattleAction action = ThinkAndServe(caster);
    EXPECT_EQ(action.number, c.skill);
    EXPECT_EQ(action.level, c.level);
    ASSERT_NE(b.currentSpell, nullptr) << "skill " << c.skill << " has a class";
    for (const Made& made : c.made) {
        SCOPED_TRACE(made.slot);
        ASSERT_NE(b.units[made.slot], nullptr);
        EXPECT_EQ(b.units[made.slot]->Id, made.number);
        EXPECT_EQ(b.units[made.slot]->Stats[kStatMaxHp], made.hp);
    }
}

TEST_F(SummonChain, TheSplittingBossesCopiesCopyAgainEachRefillOfASlotHalvingItsCopy)
{
    b.CreateEnemy(13, 9351, 1);
    ASSERT_EQ(ThinkAndServe(*b.units[13]).number, 20154);
    for (const int slot : { 12, 14, 15, 16 }) {
        ASSERT_NE(b.units[slot], nullptr);
        EXPECT_EQ(b.units[slot]->Id, 9351);
        EXPECT_EQ(b.units[slot]->Stats[kStatMaxHp], 1'540'000);
    }

    // A copy falls; another copy, on its own first call, sheds its guard and fills the slot again.
    b.units[12].reset();
    CUnit& first = *b.units[15];
    EXPECT_EQ(first.Stats[kStatDefence], 1'000'000);
    const BattleAction again = ThinkAndServe(first);
    EXPECT_EQ(again.number, 20154);
    EXPECT_EQ(again.actor, 15);
    EXPECT_EQ(first.Stats[kStatDefence], 48'000);
    EXPECT_EQ(first.Stats[kStatMind], 48'000);
    ASSERT_NE(b.units[12], nullptr);
    EXPECT_EQ(b.units[12]->Stats[kStatMaxHp], 770'000);
    EXPECT_EQ(b.units[12]->Hp, 770'000);
    EXPECT_EQ(Counts(12), (std::vector<int>{ 2, 1, 1, 1, 1 }));

    // The second generation copies too, and carries its line's counts on: slot 12 filled a third time.
    b.units[14].reset();
    ASSERT_EQ(ThinkAndServe(*b.units[12]).number, 20154);
    EXPECT_EQ(b.units[14]->Stats[kStatMaxHp], 770'000);
    EXPECT_EQ(Counts(14), (std::vector<int>{ 2, 1, 2, 1, 1 }));
    b.units[12].reset();
    ASSERT_EQ(ThinkAndServe(*b.units[14]).number, 20154);
    EXPECT_EQ(b.units[12]->Stats[kStatMaxHp], 385'000);
    EXPECT_EQ(Counts(12), (std::vector<int>{ 3, 1, 2, 1, 1 }));
    EXPECT_EQ(Counts(13), (std::vector<int>{ 1, 1, 1, 1, 1 })) << "the first boss keeps its own counts";
}

TEST_F(SummonChain, TheTwinsOpeningCallFillsEveryEmptySlotWithOneOfItsTwoHelpers)
{
    b.CreateEnemy(13, 9076, 1);
    ASSERT_EQ(ThinkAndServe(*b.units[13]).number, 20135);
    for (const int slot : { 12, 14, 15, 16 }) {
        SCOPED_TRACE(slot);
        ASSERT_NE(b.units[slot], nullptr);
        const CUnit& helper = *b.units[slot];
        ASSERT_TRUE(helper.Id == 9077 || helper.Id == 9078) << helper.Id;
        EXPECT_EQ(helper.Stats[kStatMaxHp], helper.Id == 9077 ? 4800 : 3600);
        EXPECT_EQ(b.gauges[slot], 2500);
    }
}

// clang-format off
const std::vector<ChainCase> kChains = {
    { "E9075BringsItsShadowsAtVariant1", 9075, 13, {}, {}, 20128, 1, { { 12, 9079, 6244 }, { 14, 9079, 6244 }, { 15, 9079, 6244 }, { 16, 9079, 6244 } } },
    { "E9306BringsThemAtVariant2", 9306, 13, {}, { { 12, 9079 } }, 20128, 2, { { 14, 9079, 156666 }, { 15, 9079, 156666 }, { 16, 9079, 156666 } } },
    { "E9090WithEveryEventOpenBringsVariant5", 9090, 13, {}, {}, 20129, 5, { { 12, 9091, 26400 }, { 16, 9091, 26400 } } },
    { "E9090WithEveryEventDoneBringsVariant1", 9090, 13, {}, {}, 20129, 1, { { 12, 9091, 7800 }, { 16, 9091, 7800 } }, { 914, 921, 922, 923 } },
    { "E9180RefillsBothCompanions", 9180, 13, {}, {}, 20142, 1, { { 15, 9181, 154000 }, { 16, 9182, 198000 } } },
    { "E9310RefillsItsOwnCompanions", 9310, 13, {}, {}, 20142, 2, { { 15, 9311, 1180000 }, { 16, 9312, 1280000 } } },
    { "E9351FillsTheRowWithCopies", 9351, 13, {}, { { 15, 9351 } }, 20154, 1, { { 12, 9351, 1540000 }, { 14, 9351, 1540000 }, { 16, 9351, 1540000 } } },
    { "E9354CallsTheFourCrystals", 9354, 13, {}, {}, 20159, 1, { { 12, 9355, 1190000 }, { 14, 9358, 1440000 }, { 15, 9356, 1280000 }, { 16, 9357, 1080000 } } },
    { "E9359GivesWayToTheBodyAndItsArms", 9359, 13, {}, {}, 20126, 1, { { 13, 9360, 4500000 }, { 15, 9361, 2500000 }, { 16, 9362, 2000000 } } },
    { "AnArmBringsTheBodyBack", 9362, 16, {}, { { 15, 9361 } }, 20120, 1, { { 13, 9360, 4500000 } } },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Boss, SummonChainTest, testing::ValuesIn(kChains), ParamName());

} // namespace
