#include "support/route_driver.h"

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <optional>

namespace route {
namespace {

    constexpr int kStairsUp = 1;
    constexpr int kStairsDown = 2;
    constexpr int kFirstFloorPoint = 100;
    constexpr int kFloorsPerCode = 100;
    constexpr int kPlayFrames = 40000;

    CSystem& Sys(Replay& r)
    {
        return *r.harness().game().System;
    }
    CDungeon& Dungeon(Replay& r)
    {
        return *r.harness().game().Dungeon;
    }
    CEventList& Events(Replay& r)
    {
        return *r.harness().game().EventList;
    }

    /// The warp point the party can use to reach `floor`: that floor's lit point, else the nearest lit one below.
    int BestPoint(Replay& r, int floor)
    {
        int best = kFirstFloorPoint;
        for (const WarpRow& row : kWarpRows) {
            const int rowFloor = row.code / kFloorsPerCode;
            if (rowFloor <= floor && rowFloor > best / kFloorsPerCode
                && Events(r).EventFlag[row.code] == CEventList::kFlagDone)
                best = row.code;
        }
        return best;
    }

    /// Stairs on the party's floor that lead one floor nearer to `floor` and that it can walk to.
    const CEvent* StairsToward(Replay& r, int floor)
    {
        const int number = floor > Dungeon(r).Floor ? kStairsUp : kStairsDown;
        for (const auto& marker : Events(r).Markers) {
            if (marker && marker->EventNumber == number && road::CanWalkTo(r, marker->X, marker->Y))
                return marker.get();
        }
        return nullptr;
    }

    /// Brings the party onto `floor` where it can walk to `cell`: by the floor's own stairs, or from the town.
    bool ReachFloor(Replay& r, int floor, Cell cell)
    {
        for (int leg = 0; leg < 2 * 21; ++leg) {
            if (Sys(r).SceneCode == CSystem::kSceneDungeon && Dungeon(r).Floor == floor
                && road::CanWalkTo(r, cell.x, cell.y))
                return true;
            if (road::InHubMenu(r)) {
                if (!road::WarpToPoint(r, BestPoint(r, floor)))
                    return false;
                continue;
            }
            const CEvent* stairs = Dungeon(r).Floor != floor ? StairsToward(r, floor) : nullptr;
            if (stairs) {
                if (!road::TakeStairs(r, stairs->X, stairs->Y))
                    return false;
                continue;
            }
            if (!road::EscapeToTown(r))
                return false;
        }
        return r.Fail("no way to " + Name(cell) + " on floor " + std::to_string(floor));
    }

    /// Faces the cell from a neighbour the party stands on, and presses decide; true once its event runs.
    bool UseFacing(Replay& r, Cell at, Cell stand)
    {
        if (!road::WalkTo(r, stand.x, stand.y))
            return false;
        const auto facing = std::ranges::find_if(road::kDirections,
            [&](const road::Direction& d) { return stand.x + d.dx == at.x && stand.y + d.dy == at.y; });
        if (facing == road::kDirections.end())
            return r.Fail(Name(stand) + " is no neighbour of " + Name(at));
        return r.Press(facing->pad) && r.Press(DX_PAD_DECIDE)
            && r.StepUntil(
                60, [&] { return Sys(r).SceneCode == CSystem::kSceneEvent; }, "the event at " + Name(at));
    }

    /// A free neighbour of a blocking marker's cell the party can walk to.
    std::optional<Cell> StandBefore(Replay& r, Cell at)
    {
        for (const road::Direction& d : road::kDirections) {
            const Cell stand{ at.x + d.dx, at.y + d.dy };
            if (CDungeon::InMap(stand.x, stand.y) && Dungeon(r).IsBlockedByMarker(stand.x, stand.y) == 0
                && road::CanWalkTo(r, stand.x, stand.y))
                return stand;
        }
        return std::nullopt;
    }

    bool StartEventAt(Replay& r, const StoryStep& step)
    {
        const bool blocks = Dungeon(r).IsBlockedByMarker(step.at.x, step.at.y) != 0;
        if (!blocks)
            return road::WalkTo(r, step.at.x, step.at.y);
        const std::optional<Cell> stand = StandBefore(r, step.at);
        return stand ? UseFacing(r, step.at, *stand) : r.Fail("nowhere to stand before " + Name(step.at));
    }

    /// A town talk: the hub's run as the hub menu comes up; a facility's by entering it, then back to the hub.
    bool PlayTownTalk(Replay& r, const StoryStep& step, bool alreadyDone)
    {
        if (!road::InHubMenu(r) && !road::EscapeToTown(r))
            return false;
        const int facility = TownTalkFacility(step.number);
        if (alreadyDone || facility == 0)
            return true;
        const CTown& town = *r.harness().game().Town;
        const std::string talk = "talk " + std::to_string(step.number);
        if (!r.PressUntil(
                DX_PAD_DOWN, 30, [&] { return town.HubCursor == facility - 1; }, "the row of " + talk)
            || !r.Press(DX_PAD_DECIDE)
            || !r.StepUntil(
                300, [&] { return Sys(r).SceneCode == CSystem::kSceneEvent; }, talk))
            return false;
        for (int guard = 0; guard < kPlayFrames; ++guard) {
            if (road::InHubMenu(r))
                return true;
            const bool talking = Sys(r).SceneCode == CSystem::kSceneEvent;
            if (!r.Press(talking ? DX_PAD_DECIDE : DX_PAD_CANCEL))
                return false;
        }
        return r.Fail("no way back to the hub after " + talk);
    }

    bool Play(Replay& r, const StoryStep& step)
    {
        const bool alreadyDone = std::ranges::all_of(
            step.writes, [&](const auto& write) { return Events(r).EventFlag[write.first] == write.second; });
        if (step.kind == StoryStep::Kind::FirstArrival)
            return true;
        if (step.floor == 0)
            return PlayTownTalk(r, step, alreadyDone);
        if (alreadyDone && step.kind != StoryStep::Kind::Mechanism)
            return true;
        const Cell target = step.kind == StoryStep::Kind::Mechanism ? step.stand : step.at;
        if (!ReachFloor(r, step.floor, target))
            return false;
        switch (step.kind) {
        case StoryStep::Kind::Waypoint: return road::WalkOnto(r, step.at.x, step.at.y) && PlayOut(r);
        case StoryStep::Kind::Mechanism: return UseFacing(r, step.at, step.stand) && PlayOut(r);
        case StoryStep::Kind::Event:
            return StartEventAt(r, step) && (Sys(r).SceneCode != CSystem::kSceneEvent || PlayOut(r));
        case StoryStep::Kind::FirstArrival: break;
        }
        return true;
    }

    std::string Describe(const StoryStep& step)
    {
        return "step " + std::to_string(step.number) + " at " + Name(step.at) + " on floor "
            + std::to_string(step.floor);
    }

} // namespace

bool PlayOut(Replay& r)
{
    CBattle& battle = *r.harness().game().Battle;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        if (road::DungeonIdle(r) || road::InHubMenu(r))
            return true;
        const int scene = Sys(r).SceneCode;
        if (scene == CSystem::kSceneBattle && battle.state != CBattle::kStateVictory
            && battle.state != CBattle::kStateDefeat) {
            battle.state = CBattle::kStateVictory;
            Sys(r).SceneFrame = 1;
        }
        const CEvent* running = Events(r).RunningEvent.get();
        const bool stairs = scene == CSystem::kSceneEvent && running
            && (running->EventNumber == kStairsUp || running->EventNumber == kStairsDown);
        const bool busy = scene == CSystem::kSceneEvent || scene == CSystem::kSceneBattle
            || (scene == CSystem::kSceneDungeon && Dungeon(r).DungeonState == CDungeon::kStateIntro);
        if (!(busy ? r.Press(stairs ? DX_PAD_CANCEL : DX_PAD_DECIDE) : r.Step()))
            return false;
    }
    return r.Fail("the events never played out");
}

bool Drive(Replay& r, std::span<const StoryStep> steps)
{
    for (const StoryStep& step : steps) {
        if (!Play(r, step))
            return r.Fail(Describe(step) + ": " + r.Failure());
        for (const auto& [flag, value] : step.writes) {
            if (Events(r).EventFlag[flag] != value)
                return r.Fail(Describe(step) + ": flag " + std::to_string(flag) + " is "
                    + std::to_string(Events(r).EventFlag[flag]) + ", the route wrote " + std::to_string(value));
        }
    }
    return true;
}

} // namespace route
