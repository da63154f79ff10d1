// The floors: a floor's title, its view and map, refusals, the TP running out, a deep floor and the chests.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "events/map/chest_steps.h"
#include "events/map/stairs_rows.h"
#include "gallery/gallery.h"
#include "party/party.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"
#include "town/warp_rows.h"

bool DungeonIdle(Gallery& g)
{
    return g.System().SceneCode == CSystem::kSceneDungeon
        && g.GameState().Dungeon->DungeonState == CDungeon::kStateIdle;
}

namespace {

// The warp point of floor 1's entrance.
constexpr int kFirstFloorPoint = 100;

} // namespace

// Hub → the first floor, shot while its title sequence stands, then on until the party stands idle.
bool FirstFloorWithIntro(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    const CDungeon& dungeon = *g.GameState().Dungeon;
    if (!g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.HubCursor == CTown::kDungeonEntry - 1; }, "the dungeon entry row")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the dungeon entry")
        || !g.StepUntil(
            100, [&] { return town.TownFacility == CTown::kDungeonEntry && town.EntryState == 1; }, "the warp list")
        || !g.PressUntil(
            DX_PAD_DOWN, 400, [&] { return town.WarpList[town.WarpCursor] == kFirstFloorPoint; }, "the first floor")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the first warp point"))
        return false;
    // The departure, half way through its fade, over the list it leaves.
    constexpr int kDeparture = 10;
    if (g.StepUntil(
            60, [&] { return town.EntryState == kDeparture && g.System().SceneFrame >= 40; }, "the departure"))
        g.Shot("town-dungeon-departure");
    if (!g.StepUntil(
            600,
            [&] {
                return g.System().SceneCode == CSystem::kSceneDungeon && dungeon.DungeonState == CDungeon::kStateIntro
                    && g.System().SceneFrame >= 130;
            },
            "the floor's title"))
        return false;
    g.Shot("dungeon-intro");
    return g.StepUntil(
               300, [&] { return DungeonIdle(g) || g.System().SceneCode == CSystem::kSceneEvent; }, "the floor")
        && ClearTalks(g)
        && g.StepUntil(
            300, [&] { return DungeonIdle(g); }, "idle on the floor");
}

// The refusal a battle marker gives in hard mode, raised the way a refused marker raises it.
void HardModeRefusal(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    dungeon.DungeonState = CDungeon::kStateHardModeRefusal;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot("dungeon-hard-mode-refusal");
    // The party steps back off the marker, the floor darkening and lighting again.
    if (g.PressUntil(
            DX_PAD_DECIDE, 200, [&] { return dungeon.DungeonState == CDungeon::kStatePushBack; }, "the step back")) {
        g.Road().Step(15);
        g.Shot("dungeon-push-back");
    }
    g.StepUntil(
        200, [&] { return DungeonIdle(g); }, "idle after the refusal");
}

// A won battle after which every front member's TP has run out: each leaves in turn, then the party goes home.
void TpLossAndPartyLost(Gallery& g)
{
    const CDungeon& dungeon = *g.GameState().Dungeon;
    CParty& party = *g.GameState().Party;
    if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle before the TP runs out")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20000, [&] { return g.System().SceneCode == CSystem::kSceneDungeon; }, "the battle won"))
        return;
    for (int slot = 0; slot < kFrontRowSlots; ++slot)
        if (const int roster = party.FormationSlots[slot];
            roster > 0 && roster < kRosterSize && party.Characters[roster])
            party.Characters[roster]->Tp = 0;
    if (!ClearTalks(g)
        || !g.StepUntil(
            600,
            [&] {
                return dungeon.DungeonState == CDungeon::kStateTpLoss && dungeon.TpLossStep == 2
                    && g.System().SceneFrame >= 20;
            },
            "the first member leaving"))
        return;
    g.Shot("dungeon-tp-loss");
    if (!g.PressUntil(
            DX_PAD_DECIDE, 2000, [&] { return dungeon.DungeonState == CDungeon::kStatePartyLost; }, "the party lost"))
        return;
    g.Road().Hold(0);
    g.Road().Step(45);
    g.Shot("dungeon-party-lost");
    g.PressUntil(
        DX_PAD_DECIDE, 600, [&] { return InHub(g); }, "home after the party was lost");
}

// A deep floor as a party arriving by its warp point sees it, then back to the floor the party stands on.
void LateFloor(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    const int home = dungeon.Floor, homeX = dungeon.PosX, homeY = dungeon.PosY;
    const WarpRow& row = kWarpRows[std::size(kWarpRows) - 1];
    dungeon.Floor = row.code / 100;
    dungeon.LoadFloor(dungeon.Floor);
    dungeon.PosX = row.x;
    dungeon.PosY = row.y;
    dungeon.MarkExplored(row.x, row.y);
    g.Road().Step(40);
    g.Shot("dungeon-late-floor");
    dungeon.Floor = home;
    dungeon.LoadFloor(home);
    dungeon.PosX = homeX;
    dungeon.PosY = homeY;
    g.Road().Step(10);
}

namespace {

// The chests of the first floor as a player meets them, walked onto from where the party stands: a plain chest
// come to rest and then with its find, then a locked one at its question and opened, its first find shown. The key
// comes from chests of deeper floors; a party that has none yet is handed one here.
constexpr int kKeyItem = 801;
constexpr int kQuestionStep = 110;
struct ChestShot {
    const char* name;
    int x, y, step, frame;
};
constexpr ChestShot kChestShots[] = {
    { "dungeon-chest", 67, 57, 0, 55 },
    { "dungeon-chest-found", 67, 57, 10, 20 },
    { "dungeon-chest-locked", 59, 38, kQuestionStep, 20 },
    { "dungeon-chest-unlocked", 59, 38, 210, 20 },
};

} // namespace

void Chests(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    const auto at = [&](const ChestShot& shot) {
        const CEvent* running = events.RunningEvent.get();
        return g.System().SceneCode == CSystem::kSceneEvent && running && running->Step == shot.step
            && running->StepFrame >= shot.frame;
    };
    if (EquipNum[kKeyItem] < 1)
        GainItem(kKeyItem);
    for (size_t k = 0; k < std::size(kChestShots); ++k) {
        const ChestShot& shot = kChestShots[k];
        if (g.System().SceneCode != CSystem::kSceneEvent && !g.Leg(road::WalkTo(g.Road(), shot.x, shot.y), shot.name))
            return;
        // The question waits for its answer, once it has been shot: Yes opens the chest.
        for (int guard = 0; guard < 600 && !at(shot) && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
            const CEvent* running = events.RunningEvent.get();
            if (running && running->Step == kQuestionStep && shot.step != kQuestionStep)
                g.Road().Press(g.System().YesNoCursor != 0 ? DX_PAD_LEFT : DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        if (!g.Leg(at(shot) || g.Road().Fail(shot.name), shot.name))
            return;
        g.Shot(shot.name);
        const bool sameChest
            = k + 1 < std::size(kChestShots) && kChestShots[k + 1].x == shot.x && kChestShots[k + 1].y == shot.y;
        if (!sameChest
            && !g.PressUntil(
                DX_PAD_DECIDE, 2000, [&] { return DungeonIdle(g); }, "idle after the chest"))
            return;
    }
}

// The full map once the walks to the chests have explored some of the floor: it draws the explored cells only, so
// the first shot, on arrival, shows a few.
void WalkedMap(Gallery& g)
{
    if (!g.StepUntil(
            600, [&] { return DungeonIdle(g); }, "idle before the map"))
        return;
    g.Road().Press(DX_PAD_MENU);
    g.Road().Step(40);
    g.Shot("dungeon-full-map-walked");
    g.PressUntil(
        DX_PAD_MENU, 60, [&] { return DungeonIdle(g); }, "the map closed");
}

// The party takes a step, shot while it walks, then stands again (or meets the battle the step brought).
void Walking(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    for (const int pad : { DX_PAD_UP, DX_PAD_RIGHT, DX_PAD_DOWN, DX_PAD_LEFT }) {
        g.Road().Hold(pad);
        g.Road().Step(3);
        if (dungeon.DungeonState == CDungeon::kStateWalking) {
            g.Shot("dungeon-walking");
            break;
        }
        g.Road().Hold(0);
        g.Road().Step();
    }
    g.Road().Hold(0);
    g.StepUntil(
        300, [&] { return DungeonIdle(g) || g.System().SceneCode == CSystem::kSceneBattle; }, "the step walked");
}

// An encounter as the idle floor's roll starts one (staged: the roll is left out, its outcome set as it sets it),
// shot while the floor gives way to the battle, then on until the battle stands.
bool Encounter(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    if (g.System().SceneCode != CSystem::kSceneBattle) {
        if (!g.Leg(DungeonIdle(g) || g.Road().Fail("not idle on a floor"), "an encounter"))
            return false;
        dungeon.DungeonState = CDungeon::kStateRandomBattle;
        g.System().SceneFrame = 0;
        if (g.StepUntil(
                60, [&] { return g.System().SceneFrame >= 20; }, "the encounter"))
            g.Shot("dungeon-encounter");
    }
    return g.StepUntil(
        300, [&] { return g.System().SceneCode == CSystem::kSceneBattle; }, "the battle met");
}

// The camp opened from the floor and closed again: the floor fading out to it and back in from it.
void CampCrossing(Gallery& g)
{
    const CDungeon& dungeon = *g.GameState().Dungeon;
    const auto at = [&](int state) {
        return g.System().SceneCode == CSystem::kSceneDungeon && dungeon.DungeonState == state
            && g.System().SceneFrame >= 8;
    };
    g.Road().Press(DX_PAD_CANCEL);
    if (!g.StepUntil(
            60, [&] { return at(CDungeon::kStateToCamp); }, "the way to the camp"))
        return;
    g.Shot("dungeon-to-camp");
    if (!g.StepUntil(
            200, [&] { return g.System().SceneCode == CSystem::kSceneMenu; }, "the camp"))
        return;
    g.Road().Step(30);
    if (!g.PressUntil(
            DX_PAD_CANCEL, 300, [&] { return at(CDungeon::kStateFromCamp); }, "the way back from the camp"))
        return;
    g.Shot("dungeon-from-camp");
    g.StepUntil(
        300, [&] { return DungeonIdle(g); }, "idle after the camp");
}

// The notice of stairs that lead to a floor whose map is damaged, raised the way the stairs raise it.
void FloorRefusal(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    dungeon.RefusedFloor = dungeon.Floor + 1;
    dungeon.DungeonState = CDungeon::kStateFloorRefused;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot("dungeon-floor-refused");
    g.PressUntil(
        DX_PAD_DECIDE, 200, [&] { return DungeonIdle(g); }, "idle after the floor refused");
}

namespace {

constexpr int kUpStairsEvent = 1, kLockedChestEvent = 4;

// Starts a map object's event where the party stands, as stepping onto it starts it, and shoots it once it has
// stood a moment at `step`; then presses `leave` (no to a question, decide to a notice) until the party stands idle.
void MapObjectPage(Gallery& g, int event, int param, int step, const char* name, int leave)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    g.System().SceneCode = CSystem::kSceneEvent;
    events.StartEvent(event, dungeon.PosX, dungeon.PosY, param);
    const auto at = [&] {
        const CEvent* running = events.RunningEvent.get();
        return running && running->Step == step && running->StepFrame >= 20;
    };
    if (g.StepUntil(200, at, name))
        g.Shot(name);
    g.PressUntil(
        leave, 600, [&] { return DungeonIdle(g); }, "idle after the map object");
}

} // namespace

// The stairs' question, and a locked chest's notice to a party without a key (staged: the keys the party holds are
// put aside for it and given back).
void MapObjectQuestions(Gallery& g)
{
    if (!DungeonIdle(g))
        return;
    MapObjectPage(g, kUpStairsEvent, kUpStairs[0].code, kStairsQuestion, "dungeon-stairs-question", DX_PAD_CANCEL);
    const int keys = EquipNum[kKeyItem];
    EquipNum[kKeyItem] = 0;
    MapObjectPage(g, kLockedChestEvent, 0, kLockedChestNotice, "dungeon-chest-locked-no-key", DX_PAD_DECIDE);
    EquipNum[kKeyItem] = keys;
}
