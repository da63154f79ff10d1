// The floors as the legs' game reaches them: the first floor entered from the hub, where the story's legs go on. The
// floors' pages are shot by their routes (support/play_routes.cpp), each in a game of its own.
#include "dungeon/dungeon.h"
#include "gallery/gallery.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/town.h"

bool DungeonIdle(Gallery& g)
{
    return g.System().SceneCode == CSystem::kSceneDungeon
        && g.GameState().Dungeon->DungeonState == CDungeon::kStateIdle;
}

namespace {

// The warp point of floor 1's entrance.
constexpr int kFirstFloorPoint = 100;

} // namespace

// Hub → the first floor, through the floor's title, until the party stands idle.
bool FirstFloorWithIntro(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    if (!g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.HubCursor == CTown::kDungeonEntry - 1; }, "the dungeon entry row")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the dungeon entry")
        || !g.StepUntil(
            100, [&] { return town.TownFacility == CTown::kDungeonEntry && town.EntryState == 1; }, "the warp list")
        || !g.PressUntil(
            DX_PAD_DOWN, 400, [&] { return town.WarpList[town.WarpCursor] == kFirstFloorPoint; }, "the first floor")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the first warp point"))
        return false;
    return g.StepUntil(
               900, [&] { return DungeonIdle(g) || g.System().SceneCode == CSystem::kSceneEvent; }, "the floor")
        && ClearTalks(g)
        && g.StepUntil(
            300, [&] { return DungeonIdle(g); }, "idle on the floor");
}

// The first floor reached from the hub, and a battle won there.
void FloorAndCamp(Gallery& g)
{
    if (!FirstFloorWithIntro(g))
        return;
    g.Leg(road::StartRandomBattle(g.Road()) && road::WinBattle(g.Road()), "a battle won on the first floor");
}
