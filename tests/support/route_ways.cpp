#include "support/route_ways.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/main_road.h"
#include "support/route_gates.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace route {
namespace {

    constexpr int kFloorsPerCode = 100;
    constexpr int kFloorDrop = 14;

    /// Whether nothing went wrong and no deep-zone battle sent the party home: the ways below are tried in turn
    /// only then.
    bool Undisturbed(Replay& r, const DriveState& drive)
    {
        return r.Failure().empty() && drive.deepZoneLoss.empty() && drive.lostBattle.empty();
    }

    /// The warp point the party can use to reach `floor` that it has not used yet on this way: that floor's lit
    /// point, else the nearest lit one below; the first floor's in the end. Walking again to a cell in the floor's
    /// deep zone after a battle there sent the party home, the player sets out from the lit point of that zone
    /// nearest the cell: a far part is reached only by its own ways in, and the near part's point leads round
    /// through other floors and longer deep stretches.
    int BestPoint(Replay& r, const DriveState& drive, int floor, std::set<int>& used, std::optional<Cell> cell)
    {
        const auto usable = [&](const WarpRow& row) {
            return !used.contains(row.code) && r.Events().EventFlag[row.code] == CEventList::kFlagDone;
        };
        int best = road::kFirstFloorPoint;
        for (const WarpRow& row : kWarpRows) {
            const int rowFloor = row.code / kFloorsPerCode;
            if (rowFloor <= floor && rowFloor > best / kFloorsPerCode && usable(row))
                best = row.code;
        }
        if (drive.walkingAgain && cell && IsDeepZone(floor, cell->x, cell->y)) {
            int nearest = std::numeric_limits<int>::max();
            for (const WarpRow& row : kWarpRows) {
                const int distance = std::abs(row.x - cell->x) + std::abs(row.y - cell->y);
                if (row.code / kFloorsPerCode == floor && IsDeepZone(floor, row.x, row.y) && usable(row)
                    && distance < nearest) {
                    best = row.code;
                    nearest = distance;
                }
            }
        }
        used.insert(best);
        return best;
    }

    /// The first floors of the floor groups whose first arrival arms them, with the flag that tells it happened.
    struct FloorGroup {
        int firstFloor;
        int arrivalFlag;
    };
    constexpr FloorGroup kLaterGroups[] = { { 7, 700 }, { 4, 400 } };

    /// Whether the party has been in the floor group of `floor`: going there for the first time is a step of the
    /// route's own, which a way round must not take early.
    bool Entered(Replay& r, int floor)
    {
        const auto group
            = std::ranges::find_if(kLaterGroups, [&](const FloorGroup& g) { return floor >= g.firstFloor; });
        return group == std::end(kLaterGroups) || r.Events().EventFlag[group->arrivalFlag] != 0;
    }

    /// How often the party took each flight of stairs (floor, cell) on one way.
    using Taken = std::map<std::pair<int, Cell>, int>;

    /// The stairs the party takes next on its way to `floor`: the one it took least so far, as stairs to the same
    /// floor can land in parts of it that do not meet, and among those first one it walks to without crossing a
    /// marker. Elsewhere, stairs one floor nearer; on `floor` itself, stairs either way that it reaches without
    /// crossing a marker, each at most twice: a part of the floor that its own stairs do not reach can be the landing
    /// of stairs from the next floor, found by going back. Never stairs whose walk crosses more of the deep zone than
    /// the gauge, as it stands, lasts: the search for a way tries every part of the floors in turn, and their deep
    /// zones hold none that the story needs walked so.
    const CEvent* StairsToward(Replay& r, int floor, Taken& taken)
    {
        const int here = r.Dungeon().Floor;
        const CEvent* best = nullptr;
        int fewest = here == floor ? 2 * 2 : std::numeric_limits<int>::max();
        for (const auto& marker : r.Events().Markers) {
            const int number = marker ? marker->EventNumber : 0;
            const bool way = here == floor
                ? (number == kStairsUp && Entered(r, here + 1)) || (number == kStairsDown && Entered(r, here - 1))
                : number == (floor > here ? kStairsUp : kStairsDown);
            if (!way)
                continue;
            const bool plain = road::CanWalkTo(r, marker->X, marker->Y);
            if (!plain && (here == floor || !road::CanWalkOnto(r, marker->X, marker->Y)))
                continue;
            if (road::OutlastsTheGauge(
                    r.Dungeon(), road::DeepSteps(r.Dungeon(), road::WalkRoute(r, marker->X, marker->Y, !plain))))
                continue;
            const int cost = 2 * taken[{ here, Cell{ marker->X, marker->Y } }] + (plain ? 0 : 1);
            if (cost < fewest) {
                best = marker.get();
                fewest = cost;
            }
        }
        if (best)
            ++taken[{ here, Cell{ best->X, best->Y } }];
        return best;
    }

    /// Brings the party onto `floor` where it can walk to `cell` (anywhere on it without one; with `overMarkers`
    /// also over the markers in the way): by the floor's own stairs, or from the town. False without a failure when
    /// every way was tried.
    bool TryToReachFloor(Replay& r, const DriveState& drive, int floor, std::optional<Cell> cell, bool overMarkers)
    {
        Taken taken;
        std::set<int> used;
        bool rested = false;
        for (int leg = 0; leg < 4 * 21; ++leg) {
            if (r.Sys().SceneCode == CSystem::kSceneDungeon && r.Dungeon().Floor == floor
                && (!cell
                    || (overMarkers ? road::CanWalkOnto(r, cell->x, cell->y) : road::CanWalkTo(r, cell->x, cell->y))))
                return true;
            if (road::InHubMenu(r)) {
                // The hub's own talks start whenever their conditions hold, the grants of a step among them.
                if (!road::ReachHubMenu(r) || !road::WarpToPoint(r, BestPoint(r, drive, floor, used, cell)))
                    return false;
                continue;
            }
            // A party worn down on a long way goes home to rest and sets out again from the warp point it took.
            if (road::Worn(*r.harness().game().Party) && !rested) {
                rested = true;
                used.clear();
                if (!road::EscapeToTown(r))
                    return false;
                continue;
            }
            const CEvent* stairs = StairsToward(r, floor, taken);
            if (stairs) {
                if (!road::TakeStairs(r, stairs->X, stairs->Y, EndInVictory))
                    return false;
                continue;
            }
            if (!road::EscapeToTown(r))
                return false;
        }
        return false;
    }

    /// Takes the stairs or the floor drop on (x, y) of the floor the party stands on, until it stands idle on the
    /// floor they lead to.
    bool TakeWayOff(Replay& r, Cell at)
    {
        const int floor = r.Dungeon().Floor;
        const auto& markers = r.Events().Markers;
        const auto marker = std::ranges::find_if(markers, [&](const auto& m) {
            return m && m->X == at.x && m->Y == at.y && r.Events().IsLive(m->EventNumber)
                && (m->EventNumber == kStairsUp || m->EventNumber == kStairsDown || m->EventNumber == kFloorDrop);
        });
        if (marker == markers.end())
            return r.Fail("no stairs or drop at " + Name(at) + " on floor " + std::to_string(floor));
        if ((*marker)->EventNumber != kFloorDrop)
            return road::TakeStairs(r, at.x, at.y, EndInVictory);
        if (!road::WalkOnto(r, at.x, at.y, EndInVictory) || !PlayOut(r))
            return false;
        return r.Dungeon().Floor != floor || r.Fail("the drop at " + Name(at) + " left the party on its floor");
    }

    /// The way the route names to a step's cell: from the town to its warp point, then its stairs and drops in turn.
    bool FollowWay(Replay& r, const StoryStep& step)
    {
        if (!(road::InHubMenu(r) || road::EscapeToTown(r)) || !road::ReachHubMenu(r)
            || !road::WarpToPoint(r, step.wayPoint))
            return false;
        for (const auto& [floor, at] : step.way) {
            if (r.Dungeon().Floor != floor)
                return r.Fail("the way to " + Name(step.at) + " is on floor " + std::to_string(floor)
                    + ", the party on floor " + std::to_string(r.Dungeon().Floor));
            if (!TakeWayOff(r, at))
                return false;
        }
        return true;
    }

} // namespace

bool ReachFloor(
    Replay& r, const DriveState& drive, int floor, std::optional<Cell> cell, bool overMarkers, const StoryStep* step)
{
    // Where the switches of the steps before left the party (a part whose way in they closed behind it), the
    // rock gates it opens are the way on: a search would lead it off and never back.
    if (cell && road::DungeonIdle(r) && r.Dungeon().Floor == floor && road::OnlyGatesInTheWay(r, cell->x, cell->y))
        return road::ClearTheWay(r, cell->x, cell->y, EndInVictory);
    if (TryToReachFloor(r, drive, floor, cell, overMarkers))
        return true;
    if (Undisturbed(r, drive) && step && step->wayPoint != 0
        && (!FollowWay(r, *step) || TryToReachFloor(r, drive, floor, cell, overMarkers)))
        return Undisturbed(r, drive);
    // The rock gates the route takes as opened by grind open here, where no other way does.
    if (Undisturbed(r, drive) && cell)
        GrantGateGrind(r, floor);
    if (Undisturbed(r, drive) && cell && TryToReachFloor(r, drive, floor, cell, true))
        return road::ClearTheWay(r, cell->x, cell->y, EndInVictory);
    return Undisturbed(r, drive)
        ? r.Fail("no way to " + (cell ? Name(*cell) : "anywhere") + " on floor " + std::to_string(floor))
        : false;
}

} // namespace route
