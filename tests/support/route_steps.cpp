#include "support/route_steps.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/route_conditions.h"
#include "support/route_ways.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <optional>
#include <string>

namespace route {
namespace {

    bool StartEventAt(Replay& r, const StoryStep& step)
    {
        if (r.Dungeon().IsBlockedByMarker(step.at.x, step.at.y) != 0)
            return road::UseBlocking(r, step.at.x, step.at.y, EndInVictory);
        return road::StepOnto(
            r, step.at.x, step.at.y,
            [&] { return r.Sys().SceneCode == CSystem::kSceneEvent || !r.Events().IsLive(step.number); }, EndInVictory);
    }

    /// A town talk: the hub's run as the hub menu comes up; a facility's by entering it, then back to the hub.
    bool PlayTownTalk(Replay& r, const StoryStep& step, bool alreadyDone)
    {
        if (!road::InHubMenu(r) && !road::EscapeToTown(r))
            return false;
        const int facility = TownTalkFacility(step.number);
        if (alreadyDone)
            return true;
        if (facility == 0)
            return road::ReachHubMenu(r);
        const CTown& town = *r.harness().game().Town;
        const std::string talk = "talk " + std::to_string(step.number);
        if (!r.PressUntil(
                DX_PAD_DOWN, 30, [&] { return town.HubCursor == facility - 1; }, "the row of " + talk)
            || !r.Press(DX_PAD_DECIDE)
            || !r.StepUntil(
                300, [&] { return r.Sys().SceneCode == CSystem::kSceneEvent; }, talk))
            return false;
        for (int guard = 0; guard < kPlayFrames; ++guard) {
            if (road::InHubMenu(r))
                return true;
            const bool talking = r.Sys().SceneCode == CSystem::kSceneEvent;
            if (!r.Press(talking ? DX_PAD_DECIDE : DX_PAD_CANCEL))
                return false;
        }
        return r.Fail("no way back to the hub after " + talk);
    }

    /// A party worn down by the battles of the way goes back to the town, as a player would: the next entry into
    /// the dungeon restores it. Not right after a switch: the trip home would leave the party on the other side of
    /// the gates it closed.
    bool RestWhenWorn(Replay& r, bool afterSwitch)
    {
        return afterSwitch || !road::Worn(*r.harness().game().Party) || !road::DungeonIdle(r) || road::EscapeToTown(r);
    }

    /// Before a walk from the floor's near part into its deep zone: the party walks to the zone's edge and meets a
    /// battle of the near part there with key M, as a player does before a crossing. The battle empties the
    /// encounter gauge that the way there filled, and a fresh gauge lasts across a short stretch of the deep zone,
    /// whose own enemies beat the party before its first command.
    bool EmptyTheGaugeBeforeTheDeepZone(Replay& r, Cell target)
    {
        const CDungeon& d = r.Dungeon();
        if (!road::DungeonIdle(r) || IsDeepZone(d.Floor, d.PosX, d.PosY))
            return true;
        auto route = road::WalkRoute(r, target.x, target.y);
        if (route.empty())
            route = road::WalkRoute(r, target.x, target.y, true);
        const auto deep = std::ranges::find_if(
            route, [&](const auto& cell) { return IsDeepZone(d.Floor, cell.first, cell.second); });
        if (deep == route.end())
            return true;
        if (deep != route.begin() && !road::WalkOnto(r, deep[-1].first, deep[-1].second, EndInVictory))
            return false;
        return road::StartRandomBattle(r) && EndInVictory(r) && PlayOut(r);
    }

} // namespace

bool Play(Replay& r, const DriveState& drive, const StoryStep& step, bool afterSwitch)
{
    if (!RestWhenWorn(r, afterSwitch))
        return false;
    // A town talk's flags may have moved past what it writes: the talk it arms can play as soon as its own
    // condition holds, as the smith's second does amid the crafts for the achievements.
    const bool alreadyDone = std::ranges::all_of(step.writes, [&](const auto& write) {
        const int now = r.Events().EventFlag[write.first];
        return step.floor == 0 ? now >= write.second : now == write.second;
    });
    if (step.kind == StoryStep::Kind::FirstArrival)
        return ReachFloor(r, drive, step.floor, std::nullopt) && PlayOut(r);
    if (step.kind == StoryStep::Kind::Drop)
        return road::EarnDrop(r, step.floor, step.item, step.count, kDropBattles);
    if (step.floor == 0)
        return PlayTownTalk(r, step, alreadyDone);
    if (alreadyDone && step.kind != StoryStep::Kind::Mechanism)
        return true;
    const Cell target = step.kind == StoryStep::Kind::Mechanism ? step.stand : step.at;
    if (!ReachFloor(r, drive, step.floor, target, step.kind == StoryStep::Kind::Waypoint, &step)
        || !EmptyTheGaugeBeforeTheDeepZone(r, target))
        return false;
    switch (step.kind) {
    case StoryStep::Kind::Waypoint:
    case StoryStep::Kind::Chest: return road::WalkOnto(r, step.at.x, step.at.y, EndInVictory) && PlayOut(r);
    case StoryStep::Kind::Mechanism:
        return road::UseFacing(r, step.at.x, step.at.y, step.stand.x, step.stand.y, EndInVictory) && PlayOut(r);
    case StoryStep::Kind::Event:
        // The route takes the first option of every question (the solver walks the rows in order), while the
        // cursor opens where the last question left it: the player moves it back to the first beforehand.
        r.Sys().YesNoCursor = 0;
        return StartEventAt(r, step) && (r.Sys().SceneCode != CSystem::kSceneEvent || PlayOut(r));
    case StoryStep::Kind::FirstArrival:
    case StoryStep::Kind::Drop: break;
    }
    return true;
}

bool PlayOut(Replay& r, Battles how)
{
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        if (road::DungeonIdle(r) || road::InHubMenu(r))
            return true;
        const int scene = r.Sys().SceneCode;
        // An event that ends in the town (the ending, with the achievements it earns) is played out to the hub.
        if (scene == CSystem::kSceneTown)
            return road::ReachHubMenu(r);
        if (scene == CSystem::kSceneBattle) {
            if (!(how == Battles::Forced ? FightByPolicy(r, true) : EndInVictory(r)))
                return false;
            continue;
        }
        const CEvent* running = r.Events().RunningEvent.get();
        const bool stairs = scene == CSystem::kSceneEvent && running
            && (running->EventNumber == kStairsUp || running->EventNumber == kStairsDown);
        const bool busy = scene == CSystem::kSceneEvent
            || (scene == CSystem::kSceneDungeon
                && (r.Dungeon().DungeonState == CDungeon::kStateIntro
                    || r.Dungeon().DungeonState == CDungeon::kStateTpLoss));
        if (!(busy ? r.Press(stairs ? DX_PAD_CANCEL : DX_PAD_DECIDE) : r.Step()))
            return false;
    }
    return r.Fail("the events never played out");
}

bool ArriveOn(Replay& r, int floor, int x, int y)
{
    CDungeon& dungeon = r.Dungeon();
    dungeon.Floor = floor;
    dungeon.PosX = x;
    dungeon.PosY = y;
    dungeon.LoadFloor(floor);
    dungeon.DungeonState = CDungeon::kStateIntro;
    r.Sys().SceneCode = CSystem::kSceneDungeon;
    r.Sys().SceneFrame = 0;
    return PlayOut(r);
}

} // namespace route
