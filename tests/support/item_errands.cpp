#include "support/item_errands.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/wanderer.h"
#include "enemies/boss_enemy_rows.h"
#include "party/party.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/side_roads.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace road {
namespace {

    /// Random battles a leg for money may take: the dearest item the story asks for, 36,000, takes about 250 of
    /// floor 9's.
    constexpr int kMoneyBattles = 1000;
    /// Roaming enemies met on the errand to the one that carries an item.
    constexpr int kWandererMeetings = 4;

    bool DropsItem(int enemyNumber, int item)
    {
        const auto traits = std::ranges::find(kBossTraits, enemyNumber, &EnemyTraits::number);
        return traits != std::end(kBossTraits)
            && std::ranges::any_of(traits->drops, [&](const EnemyDrop& drop) { return drop.item == item; });
    }

    /// Onto `floor` from wherever the party stands: it stays where it is idle on that floor outside the deep zone (in
    /// it, for a `point` inside), else it goes by the town to the warp point `point`, or without one to the floor's
    /// last lit waypoint outside the deep zone (the first floor's entry).
    bool OntoErrandFloor(Replay& r, int floor, int point = 0)
    {
        const CDungeon& d = r.Dungeon();
        const auto warp = std::ranges::find(kWarpRows, point, &WarpRow::code);
        const bool deep = warp != std::end(kWarpRows) && IsDeepZone(floor, warp->x, warp->y);
        if (DungeonIdle(r) && d.Floor == floor && IsDeepZone(floor, d.PosX, d.PosY) == deep)
            return true;
        // The first floor is entered from the town by its own point before any waypoint of it is lit.
        if (point == 0)
            point = GrindPoint(r, floor) != 0 ? GrindPoint(r, floor) : floor == 1 ? kFirstFloorPoint : 0;
        if (point == 0)
            return r.Fail("no lit waypoint outside the deep zone on floor " + std::to_string(floor));
        return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && WarpToPoint(r, point);
    }

} // namespace

bool FightUntil(
    Replay& r, int floor, const std::function<bool()>& done, int maxBattles, const std::string& what, int point)
{
    const CParty& party = *r.harness().game().Party;
    int battles = 0;
    while (!done()) {
        if (!DungeonIdle(r) || r.Dungeon().Floor != floor) {
            if (!OntoErrandFloor(r, floor, point))
                return false;
            continue;
        }
        if (Worn(party)) {
            if (!EscapeToTown(r))
                return false;
            continue;
        }
        if (battles++ == maxBattles)
            return r.Fail(what + ": not reached after " + std::to_string(maxBattles) + " random battles on floor "
                + std::to_string(floor));
        bool lost = false;
        if (!StartRandomBattle(r) || !route::FightByPolicy(r, false, &lost) || !(lost || route::PlayOut(r)))
            return false;
    }
    // The stage's log names what each errand cost in battles.
    std::printf("errand: %s after %d random battles on floor %d\n", what.c_str(), battles, floor);
    return true;
}

int CarrierOf(Replay& r, int item)
{
    for (const auto& wanderer : r.Dungeon().Wanderers) {
        if (wanderer && DropsItem(wanderer->EnemyNumber, item))
            return wanderer->Id;
    }
    return 0;
}

bool BuyUpTo(Replay& r, int item, int count, int floor)
{
    const CParty& party = *r.harness().game().Party;
    // The money at hand is what the town spends on status-ups: the item's price is won on top of it, so the party
    // that meets the next battles is no weaker for the errand.
    const std::int64_t wanted = party.Money + std::int64_t(EquipPrice[item]) * std::max(count - EquipNum[item], 0);
    const std::string what = "money for " + std::to_string(count) + " of item " + std::to_string(item);
    return FightUntil(
               r, floor, [&] { return party.Money >= wanted; }, kMoneyBattles, what)
        && (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && BuyInShop(r, item, count);
}

bool EarnDrop(Replay& r, int floor, int item, int count, int maxBattles)
{
    const auto held = [&] { return EquipNum[item] >= count; };
    const std::string what = "item " + std::to_string(item) + " dropped";
    // Another roaming enemy may step in the way of the carrier: each one met is fought, and the carrier sought again.
    for (int met = 0; !held(); ++met) {
        if (!OntoErrandFloor(r, floor))
            return false;
        const int carrier = CarrierOf(r, item);
        if (carrier == 0)
            return FightUntil(r, floor, held, maxBattles, what);
        if (met == kWandererMeetings)
            return r.Fail("the wanderer " + std::to_string(carrier) + " that carries item " + std::to_string(item)
                + " was met " + std::to_string(met) + " times without dropping it");
        bool lost = false;
        if (!MeetWanderer(r, carrier, FightByPolicy) || !route::FightByPolicy(r, false, &lost))
            return false;
        if (lost)
            return r.Fail("a wanderer beat the party on its way to the wanderer " + std::to_string(carrier)
                + " that carries item " + std::to_string(item));
        if (!route::PlayOut(r))
            return false;
        if (held())
            std::printf("errand: %s by wanderer %d on floor %d\n", what.c_str(), carrier, floor);
    }
    return true;
}

} // namespace road
