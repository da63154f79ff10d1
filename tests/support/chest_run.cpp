#include "support/chest_run.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/placement_rows.h"
#include "events/map/chest_contents.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/town_leg.h"
#include "tables/equip_list.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <functional>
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

    /// Which chests a run opens, and whether it walks into the deep zones, whose enemies beat a party levelled for
    /// the story before its first command.
    struct ChestChoice {
        std::function<bool(const ChestFind&)> wanted;
        bool deepZones;
    };

    /// The chests of `floor` still shut that hold what the run wants.
    std::vector<const PlacementRow*> ShutChests(Replay& r, int floor, const ChestChoice& choice)
    {
        std::vector<const PlacementRow*> chests;
        for (const PlacementRow& row : kPlacementRows) {
            if (row.floor == floor && row.number == kChestMarker && r.Events().RowHolds(row)
                && r.Events().EventFlag[row.param] != CEventList::kFlagDone && choice.wanted(LookUpChest(row.param))
                && (choice.deepZones || !IsDeepZone(floor, row.x, row.y)))
                chests.push_back(&row);
        }
        return chests;
    }

    /// Whether the party walks to (x, y), keeping out of the floor's deep zone unless the run goes there.
    bool SafeWalk(Replay& r, int x, int y, bool deepZones)
    {
        if (!CanWalkTo(r, x, y))
            return false;
        const int floor = r.Dungeon().Floor;
        return deepZones || std::ranges::none_of(WalkRoute(r, x, y), [&](const std::pair<int, int>& cell) {
            return IsDeepZone(floor, cell.first, cell.second);
        });
    }

    /// From the hub menu, each lit warp point of `floor` in turn: the shut chests the party walks to from there.
    bool OpenChestsOn(Replay& r, int floor, const ChestChoice& choice)
    {
        for (const WarpRow& point : kWarpRows) {
            if (point.code / kFloorsPerCode != floor || r.Events().EventFlag[point.code] != CEventList::kFlagDone
                || (!choice.deepZones && IsDeepZone(floor, point.x, point.y)))
                continue;
            bool warped = false;
            for (const PlacementRow* chest : ShutChests(r, floor, choice)) {
                if (!warped) {
                    if (!ReachHubMenu(r) || !WarpToPoint(r, point.code))
                        return false;
                    warped = true;
                }
                if (!DungeonIdle(r) || r.Dungeon().Floor != floor || !SafeWalk(r, chest->x, chest->y, choice.deepZones))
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
            if (!OpenChestsOn(r, floor, choice))
                return false;
        }
        return InHubMenu(r) || EscapeToTown(r);
    }

} // namespace

bool OpenChests(Replay& r, int deepestFloor)
{
    return OpenChosenChests(r, deepestFloor, { Wanted, false });
}

bool OpenChestsHolding(Replay& r, std::span<const int> items, int deepestFloor)
{
    const auto holds = [&](const ChestFind& find) { return std::ranges::find(items, find.item) != items.end(); };
    return OpenChosenChests(r, deepestFloor, { holds, true });
}

} // namespace road
