/*
 * Pins down how a battle's stored state begins, changes and is cleared. The queue tests push and
 * remove actions and then read the array directly, because the order of the entries and the free
 * ones behind them are the rule under test. The record tests look at a fresh battle and at one
 * that was filled and then reset. The last test builds a battle over a generated game folder to
 * see that its pictures load.
 */
#include "support/battle_fixture.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"

#include <gtest/gtest.h>
#include <span>

namespace {

// A partly cleared entry does not count as free: one field still holding an old value makes this
// false.
bool IsFree(const BattleAction& a)
{
    return a.number == -1 && a.actor == -1 && a.target == -1 && a.level == -1;
}

} // namespace

TEST(ActionQueue, KeepsTheFirstHundredAndDropsTheRest)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    // One push more than the queue holds. Each number encodes its push, 10000 to 10100, so a lost
    // or overwritten entry shows up at its index.
    for (int i = 0; i < 101; ++i)
        b.PushAction(10000 + i, i % 17, 12, 1);
    for (int i = 0; i < kQueueLength; ++i)
        ASSERT_EQ(b.queue[i].number, 10000 + i);
    // Shifts entries 1 to 99 down by one, which vacates index 99. Had action 10100 been kept
    // anywhere behind the queue, it would surface there.
    b.RemoveAction(0);
    // The 101st never got in: the freed last entry stays free.
    EXPECT_TRUE(IsFree(b.queue[99]));
}

TEST(ActionQueue, RemovingAnEntryMovesTheLaterOnesForward)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    b.PushAction(1, 0, 12, 1);
    b.PushAction(2, 1, 13, 2);
    b.PushAction(3, 2, 14, 3);
    // The argument is a queue index, not an action number: this takes out action 2, although
    // action 1 is waiting too.
    b.RemoveAction(1);
    EXPECT_EQ(b.queue[0].number, 1);
    EXPECT_EQ(b.queue[1].number, 3);
    EXPECT_EQ(b.queue[1].actor, 2);
    EXPECT_EQ(b.queue[1].target, 14);
    EXPECT_EQ(b.queue[1].level, 3);
    EXPECT_TRUE(IsFree(b.queue[2]));
    b.PushAction(4, 3, 15, 1);
    EXPECT_EQ(b.queue[2].number, 4) << "a push fills the first free entry after the compacted prefix";
}

TEST(BattleRecord, ConstructionStartsEmptyWithGaugesAtFiveThousand)
{
    BattleWorld world;
    const CBattle& b = *world.battle;
    EXPECT_TRUE(std::ranges::all_of(b.queue, IsFree));
    EXPECT_TRUE(std::ranges::all_of(b.gauges, [](int g) { return g == kGaugeStart; }));
    EXPECT_TRUE(std::ranges::all_of(b.units, [](const auto& u) { return u == nullptr; }));
    EXPECT_EQ(b.currentSpell, nullptr);
}

TEST(BattleRecord, ResetDeletesEveryUnitAndTheActionButKeepsTheRetryState)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    for (int slot = 0; slot < kPartySlots; ++slot)
        world.Member(slot, slot + 1);
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        world.Enemy(slot);
    b.actorSlot = 0;
    b.CreateSpell(10000, 1, &b);
    ASSERT_NE(b.currentSpell, nullptr);
    // These writes move the fields away from their starting values, so the checks after Reset can
    // tell a cleared field from one that was skipped.
    b.battleType = 200;
    b.state = CBattle::kStateVictory;
    b.gauges[3] = 12345;
    b.pendingHp[5] = 77;
    b.appliedEffects[16][199] = 3;
    b.EncounterPool[9999] = { 101, 1 };
    b.retrySnapshot[12] = 9001;
    b.PushAction(10000, 0, 12, 1);
    b.retryCursor = 1;
    b.hitFrames = 42;
    b.gameOverPictures[2] = 7;
    b.battleBgm = 230;

    b.Reset();

    EXPECT_TRUE(std::ranges::all_of(b.units, [](const auto& u) { return u == nullptr; }));
    EXPECT_EQ(b.currentSpell, nullptr);
    EXPECT_EQ(b.battleType, kBattleRandom);
    EXPECT_EQ(b.state, CBattle::kStateOpening);
    EXPECT_TRUE(std::ranges::all_of(b.gauges, [](int g) { return g == kGaugeStart; }));
    EXPECT_EQ(b.pendingHp[5], 0);
    EXPECT_EQ(b.appliedEffects[16][199], 0);
    EXPECT_EQ(b.EncounterPool[9999].number, 0);
    EXPECT_EQ(b.retrySnapshot[12], 0);
    EXPECT_TRUE(IsFree(b.queue[0]));
    EXPECT_EQ(b.battleBgm, 0);
    // The retry question and the game-over pictures outlive the battle they belong to.
    EXPECT_EQ(b.retryCursor, 1);
    EXPECT_EQ(b.hitFrames, 42);
    EXPECT_EQ(b.gameOverPictures[2], 7);
}

TEST(BattleRecord, ConstructionLoadsEveryBattlePictureOfTheGameFolder)
{
    // Has to exist before the battle, whose constructor loads the pictures. Being declared first,
    // it is also destroyed last.
    const HeadlessPlatform headless(GeneratedGameFolder());
    const CBattle b;
    // Both -1 and 0 count as not loaded. An empty span would pass, since none_of is true for an
    // empty range.
    const auto loaded = [](std::span<const int> handles) {
        return std::ranges::none_of(handles, [](int h) { return h == -1 || h == 0; });
    };
    EXPECT_TRUE(loaded(b.baseCircles));
    EXPECT_TRUE(loaded(b.selectPictures));
    EXPECT_TRUE(loaded(b.selectIcons));
    EXPECT_TRUE(loaded(b.resultPictures));
    EXPECT_TRUE(loaded(b.elemIcons));
    EXPECT_TRUE(loaded(b.buffIcons));
    EXPECT_TRUE(loaded(b.otherPictures));
    const int single[]
        = { b.baseLine, b.actBar, b.hpBar, b.lvPicture, b.charaActBase, b.enemyActBase, b.enemyShadow, b.buffMsg };
    EXPECT_TRUE(loaded(single));
    EXPECT_EQ(b.gameOverPictures[0], 0) << "the defeat state loads those itself";
}
