#include "support/chest_run.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/placement_rows.h"
#include "events/core/event_script.h"
#include "events/map/chest_contents.h"
#include "floors/script_walk.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/town_leg.h"
#include "tables/equip_list.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace road {
namespace {

    constexpr int kChestMarker = 3;
    constexpr int kFloorsPerCode = 100;
    constexpr int kFirstSubEquipment = 200;
    constexpr int kLastSubEquipment = 399;

    /// Items the story's events and the town's talks ask the party to hold, taken from the first chest found while
    /// the party never held one: the first floor's chests hold 13 and 561, and only chests hand 802 over.
    constexpr int kStoryFinds[] = { 13, 561, 802 };

    bool Wanted(const ChestFind& find)
    {
        const bool storyFind = std::ranges::find(kStoryFinds, find.item) != std::end(kStoryFinds);
        return find.item == 0 || (find.item >= kFirstSubEquipment && find.item <= kLastSubEquipment)
            || (storyFind && EquipObtained[find.item] == 0);
    }

    /// Which chests a run opens, and whether it goes wherever a party that wins every battle goes: into the deep
    /// zones, whose enemies beat a party levelled for the story before its first command, over the markers in the way
    /// and through the gates the floor's switches open.
    struct ChestChoice {
        std::function<bool(const ChestFind&)> wanted;
        bool thorough;
    };

    /// The chests of `floor` still shut that hold what the run wants.
    std::vector<const PlacementRow*> ShutChests(Replay& r, int floor, const ChestChoice& choice)
    {
        std::vector<const PlacementRow*> chests;
        for (const PlacementRow& row : kPlacementRows) {
            if (row.floor == floor && row.number == kChestMarker && r.Events().RowHolds(row)
                && r.Events().EventFlag[row.param] != CEventList::kFlagDone && choice.wanted(LookUpChest(row.param))
                && (choice.thorough || !IsDeepZone(floor, row.x, row.y)))
                chests.push_back(&row);
        }
        return chests;
    }

    /// Whether the party walks to (x, y): a thorough run over the markers in the way and through the deep zone,
    /// another round them and outside it.
    bool SafeWalk(Replay& r, int x, int y, bool thorough)
    {
        if (thorough)
            return CanWalkOnto(r, x, y);
        if (!CanWalkTo(r, x, y))
            return false;
        const int floor = r.Dungeon().Floor;
        return std::ranges::none_of(WalkRoute(r, x, y),
            [&](const std::pair<int, int>& cell) { return IsDeepZone(floor, cell.first, cell.second); });
    }

    /// Whether `row` places a switch: its script swaps the floor's gates one way or back, as they stand, so a second
    /// use undoes the first (floor 19's reset, which sets them one way only, is no switch).
    bool IsSwitch(const PlacementRow& row)
    {
        constexpr std::ptrdiff_t kWays = 2;
        const EventRows rows = RowsOf(row.number, row.x, row.y, row.param);
        const auto setsGates = [](const OverlayRow& overlay) { return !overlay.stores.empty(); };
        return rows.script && std::ranges::count_if(rows.script->overlays, setsGates) == kWays;
    }

    /// The switches of `floor` by event number: the cells of one number swap the same gates.
    std::vector<int> Switches(int floor)
    {
        std::vector<int> numbers;
        for (const PlacementRow& row : kPlacementRows)
            if (row.floor == floor && std::ranges::find(numbers, row.number) == numbers.end() && IsSwitch(row))
                numbers.push_back(row.number);
        return numbers;
    }

    /// From the hub menu, the lit warp points of `floor` in turn until one leads beside a cell of the switch
    /// `number`: that switch used; back at the hub menu. Whether it was used.
    bool UseSwitch(Replay& r, int floor, int number, bool& used)
    {
        used = false;
        for (const WarpRow& point : kWarpRows) {
            if (point.code / kFloorsPerCode != floor || r.Events().EventFlag[point.code] != CEventList::kFlagDone)
                continue;
            if (!ReachHubMenu(r) || !WarpToPoint(r, point.code))
                return false;
            const auto cell = std::ranges::find_if(kPlacementRows, [&](const PlacementRow& row) {
                return row.floor == floor && row.number == number && FreeNeighbour(r, row.x, row.y);
            });
            used = cell != std::end(kPlacementRows);
            if (used && !(UseBlocking(r, cell->x, cell->y, route::EndInVictory) && route::PlayOut(r)))
                return false;
            if (!EscapeToTown(r) || !ReachHubMenu(r))
                return false;
            if (used)
                return true;
        }
        return true;
    }

    /// From the hub menu, each lit warp point of `floor` in turn: the shut chests the party walks to from there.
    bool OpenChestsOn(Replay& r, int floor, const ChestChoice& choice)
    {
        for (const WarpRow& point : kWarpRows) {
            if (point.code / kFloorsPerCode != floor || r.Events().EventFlag[point.code] != CEventList::kFlagDone
                || (!choice.thorough && IsDeepZone(floor, point.x, point.y)))
                continue;
            bool warped = false;
            for (const PlacementRow* chest : ShutChests(r, floor, choice)) {
                if (!warped) {
                    if (!ReachHubMenu(r) || !WarpToPoint(r, point.code))
                        return false;
                    warped = true;
                }
                if (!DungeonIdle(r) || r.Dungeon().Floor != floor || !SafeWalk(r, chest->x, chest->y, choice.thorough))
                    continue;
                if (!WalkOnto(r, chest->x, chest->y, route::EndInVictory) || !route::PlayOut(r))
                    return false;
                // A party worn by the walks rests; the next chest starts from the warp point again.
                if (Worn(*r.harness().game().Party) && DungeonIdle(r)) {
                    if (!EscapeToTown(r))
                        return false;
                    warped = false;
                }
            }
            if (!InHubMenu(r) && !EscapeToTown(r))
                return false;
        }
        return true;
    }

    bool OpenChosenChests(Replay& r, int deepestFloor, const ChestChoice& choice)
    {
        for (int floor = 1; floor <= deepestFloor; ++floor) {
            if (ShutChests(r, floor, choice).empty())
                continue;
            const auto pass = [&] { return OpenChestsOn(r, floor, choice); };
            const auto done = [&] { return ShutChests(r, floor, choice).empty(); };
            if (!(choice.thorough ? WithEachSwitch(r, floor, pass, done) : pass()))
                return false;
        }
        return InHubMenu(r) || EscapeToTown(r);
    }

} // namespace

bool WithEachSwitch(Replay& r, int floor, const std::function<bool()>& pass, const std::function<bool()>& done)
{
    if (!pass())
        return false;
    for (const int number : Switches(floor)) {
        if (done())
            return true;
        bool used = false;
        if (!UseSwitch(r, floor, number, used))
            return false;
        if (!used)
            continue;
        // The gates are swapped back however the pass went, so that they stand as the story left them.
        const bool passed = pass();
        if (!UseSwitch(r, floor, number, used))
            return false;
        if (!used)
            return r.Fail("switch " + std::to_string(number) + " on floor " + std::to_string(floor)
                + " could not be used again to swap its gates back");
        if (!passed)
            return false;
    }
    return true;
}

bool OpenChests(Replay& r, int deepestFloor)
{
    return OpenChosenChests(r, deepestFloor, { Wanted, false });
}

bool OpenChestsHolding(Replay& r, std::span<const int> items, int deepestFloor)
{
    return OpenChestsWanted(
        r, [&](int item) { return std::ranges::find(items, item) != items.end(); }, deepestFloor);
}

bool OpenChestsWanted(Replay& r, const std::function<bool(int)>& wanted, int deepestFloor)
{
    return OpenChosenChests(r, deepestFloor, { [&](const ChestFind& find) { return wanted(find.item); }, true });
}

} // namespace road
