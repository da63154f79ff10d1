// The dungeon inside the real start-up and frame loop, on the generated game folder.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/dungeon_entry.h"
#include "support/game_harness.h"
#include "system/system.h"

#include <gtest/gtest.h>

namespace {

class DungeonGameTest : public testing::Test {
protected:
    DungeonGameTest()
    {
        system.ScreenEffects = 0; // not what these tests look at, and the slowest part of a frame
        EnterFirstFloorEntrance(harness);
    }

    GameHarness harness{ HarnessData::Generated };
    CSystem& system = harness.system();
    CDungeon& dungeon = *harness.game().Dungeon;
};

TEST_F(DungeonGameTest, TheLeaderWalksOnlyOnFloorCellsOfTheGeneratedMap)
{
    ASSERT_EQ(dungeon.WalkableMap[65][65], 1);
    ASSERT_TRUE(harness.StepUntil(300, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }));
    EXPECT_EQ(system.CurrentBgm, 100);
    dungeon.EncounterRate = 0;
    for (int mapObject = 1; mapObject <= 14; ++mapObject) // stairs and passages would stop the walk
        harness.game().EventList->EventFlag[mapObject] = CEventList::kFlagOff;
    constexpr int kPads[4] = { DX_PAD_UP, DX_PAD_RIGHT, DX_PAD_DOWN, DX_PAD_LEFT };
    int moves = 0;
    for (int frame = 0; frame < 800; ++frame) {
        harness.Hold(kPads[frame / 100 % 4]);
        const int x = dungeon.PosX;
        const int y = dungeon.PosY;
        harness.Step();
        ASSERT_EQ(dungeon.WalkableMap[dungeon.PosX][dungeon.PosY], 1);
        moves += x != dungeon.PosX || y != dungeon.PosY;
    }
    EXPECT_GT(moves, 10);
    EXPECT_EQ(harness.game().Party->StepsWalked, moves);
}

TEST_F(DungeonGameTest, TheEventAfterABattleReturnsToTheDungeonWithoutLooping)
{
    ASSERT_TRUE(harness.StepUntil(300, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }));
    CParty& party = *harness.game().Party;
    for (int roster : party.FormationSlots) {
        if (roster > 0)
            party.Characters[roster]->Tp = 5;
    }
    dungeon.DungeonState = CDungeon::kStateAfterBattle;
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneCode == CSystem::kSceneEvent; }));
    EXPECT_EQ(system.CurrentMarker, -1);
    // The battle tutorial plays through once and is done; the dungeon does not start it again.
    for (int frame = 0; frame < 4000 && system.SceneCode == CSystem::kSceneEvent; ++frame) {
        harness.Hold(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
        harness.Step();
    }
    EXPECT_EQ(harness.game().EventList->EventFlag[130], CEventList::kFlagDone);
    harness.Hold(0);
    harness.StepFrames(120);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
}

} // namespace
