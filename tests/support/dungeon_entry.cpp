/*
 * Writes the scene, floor and position fields directly, then loads floor 1, so a test needs no
 * button presses to get there.
 */
#include "support/dungeon_entry.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "support/game_harness.h"
#include "system/system.h"

namespace {

// A cell of floor 1, so it must change together with the floor number set below.
constexpr int kEntranceX = 65, kEntranceY = 65;
constexpr int kArrivalTalk = 100;

} // namespace

void EnterFirstFloorEntrance(GameHarness& harness)
{
    CSystem& system = harness.system();
    CDungeon& dungeon = *harness.game().Dungeon;
    system.SceneFrame = 0;
    system.SceneCode = CSystem::kSceneDungeon;
    dungeon.DungeonState = CDungeon::kStateIntro;
    dungeon.Floor = 1;
    dungeon.PosX = kEntranceX;
    dungeon.PosY = kEntranceY;
    dungeon.LoadFloor(1);
    harness.game().EventList->EventFlag[kArrivalTalk] = CEventList::kFlagDone;
}
