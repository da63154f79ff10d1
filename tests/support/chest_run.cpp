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

    /// The chests of `floor` still shut that hold what the party wants.
    std::vector<const PlacementRow*> ShutChests(Replay& r, int floor)
    {
        std::vector<const PlacementRow*> chests;
        for (const PlacementRow& row : kPlacementRows) {
            if (row.floor == floor && row.number == kChestMarker && r.Events().RowHolds(row)
                && r.Events().EventFlag[row.param] != CEventList::kFlagDone && Wanted(LookUpChest(row.param))
                && !IsDeepZone(floor, row.x, row.y))
                chests.push_back(&row);
        }
        return chests;
    }

    /// Whether the walk to (x, y) keeps out of the floor's deep zone, whose enemies beat a party levelled for the
    /// story before its first command.
    bool SafeWalk(Replay& r, int x, int y)
    {
        if (!CanWalkTo(r, x, y))
            return false;
        const int floor = r.Dungeon().Floor;
        return std::ranges::none_of(WalkRoute(r, x, y),
            [&](const std::pair<int, int>& cell) { return IsDeepZone(floor, cell.first, cell.second); });
    }

    /// From the hub menu, each lit warp point of `floor` in turn: the shut chests the party walks to from there.
    bool OpenChestsOn(Replay& r, int floor)
    {
        for (const WarpRow& point : kWarpRows) {
            if (point.code / kFloorsPerCode != floor || r.Events().EventFlag[point.code] != CEventList::kFlagDone
                || IsDeepZone(floor, point.x, point.y))
                continue;
            bool warped = false;
            for (const PlacementRow* chest : ShutChests(r, floor)) {
                if (!warped) {
                    if (!ReachHubMenu(r) || !WarpToPoint(r, point.code))
                        return false;
                    warped = true;
                }
                if (!DungeonIdle(r) || r.Dungeon().Floor != floor || !SafeWalk(r, chest->x, chest->y))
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

} // namespace

bool OpenChests(Replay& r, int deepestFloor)
{
    for (int floor = 1; floor <= deepestFloor; ++floor) {
        if (ShutChests(r, floor).empty())
            continue;
        if (!OpenChestsOn(r, floor))
            return false;
    }
    return InHubMenu(r) || EscapeToTown(r);
}

} // namespace road
