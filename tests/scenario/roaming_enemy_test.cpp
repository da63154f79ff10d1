// The first roaming map enemy met as a player meets it: the second floor's symbol walked into, the battle won, the
// symbol gone and marked, and the mark and the defeat count kept through a save and a load.
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/wanderer.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "system/system.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSymbolId = 20;
constexpr int kEnemy = 8001;

const CWanderer* Symbol(const CDungeon& dungeon)
{
    for (const auto& w : dungeon.Wanderers)
        if (w && w->Id == kSymbolId)
            return w.get();
    return nullptr;
}

TEST(RoamingEnemyTest, TheSecondFloorsSymbolBeatenStaysGoneThroughASaveAndALoad)
{
    GameHarness harness(HarnessData::Generated, 8001);
    Replay replay(harness, "roaming-enemy");
    Game& game = harness.game();
    CDungeon& dungeon = *game.Dungeon;
    CParty& party = *game.Party;

    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
    ASSERT_TRUE(road::ChangeTitleOptions(replay, kEffectsOff)) << replay.Failure();
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    ASSERT_TRUE(road::ClimbStairs(replay)) << replay.Failure();
    ASSERT_EQ(dungeon.Floor, 2);
    ASSERT_NE(Symbol(dungeon), nullptr) << "the symbol walks the second floor";
    EXPECT_EQ(Symbol(dungeon)->EnemyNumber, kEnemy);

    // A new party is no match for the floor's master yet: the members get the strength of a later game.
    for (int slot = 0; slot < 4; ++slot) {
        if (party.FormationSlots[slot] == 0)
            continue;
        CCharacter& c = *party.Characters[party.FormationSlots[slot]];
        c.StatFinal[kStatMaxHp] = 1'000'000;
        c.StatFinal[kStatAttack] = 100'000;
        c.StatFinal[kStatAccuracy] = 1000;
        c.Hp = c.StatFinal[kStatMaxHp];
    }

    for (int tries = 0; tries < 10 && Symbol(dungeon); ++tries) {
        const CWanderer* symbol = Symbol(dungeon);
        ASSERT_TRUE(road::WalkOnto(replay, symbol->X, symbol->Y)) << replay.Failure();
    }
    EXPECT_EQ(Symbol(dungeon), nullptr);
    EXPECT_EQ(dungeon.DefeatMarks[kSymbolId], 13);
    EXPECT_EQ(party.DefeatCount[kEnemy], 1);

    // The symbol's home may hold a chest, opened on the way: its event is clicked through.
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DECIDE, 3000,
        [&] {
            return harness.system().SceneCode == CSystem::kSceneDungeon && dungeon.DungeonState == CDungeon::kStateIdle;
        },
        "back on the floor"))
        << replay.Failure();
    ASSERT_TRUE(road::EscapeToTown(replay)) << replay.Failure();
    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    dungeon.DefeatMarks[kSymbolId] = 0;
    party.DefeatCount[kEnemy] = 0;
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    EXPECT_EQ(dungeon.DefeatMarks[kSymbolId], 13);
    EXPECT_EQ(party.DefeatCount[kEnemy], 1);
}

} // namespace
