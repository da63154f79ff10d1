#include "support/collection_leg.h"

#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "dungeon/placement_rows.h"
#include "dungeon/wanderer.h"
#include "enemies/boss_enemy_rows.h"
#include "enemies/ordinary_enemy_rows.h"
#include "events/map/gate_rows.h"
#include "floors/script_walk.h"
#include "party/party.h"
#include "support/chest_run.h"
#include "support/craft_leg.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/side_roads.h"
#include "support/town_leg.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/recipe_rows.h"
#include "town/shop.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace road {
namespace {

    /// The item ids the rock gates count as sub equipment.
    constexpr int kFirstKind = 200;
    constexpr int kLastKind = 399;
    constexpr int kStoreRow = 3;
    constexpr int kSubEquipmentGoods = 1;
    constexpr int kListFrames = 200;
    constexpr int kFloorsPerCode = 100;
    /// The deepest floor whose chests a collector walks to.
    constexpr int kDeepestChestFloor = 21;
    /// A drop at this rate falls at every victory; a rarer one would leave the wanderer beaten and gone for a dozen
    /// dives without it.
    constexpr int kSureDrop = 10000;
    /// The random battles an errand takes while no wanderer stands on its floor.
    constexpr int kErrandBattles = 1;
    /// The random battles a farm for one drop may take: floor 17 hands item 278 over (enemy 270, 1 % a victory) in
    /// a few hundred battles, and 3,000 leave it undropped about once in ten thousand farms.
    constexpr int kFarmBattles = 3000;
    /// Meetings with a wanderer that drops what a farm looks for at a third of its victories: 20 leave it undropped
    /// about once in three thousand farms.
    constexpr int kWandererFarmMeetings = 20;

    /// The kind of sub equipment the party never had that the enemy `enemyNumber` drops at every victory; 0 when none.
    int SureNewKind(int enemyNumber)
    {
        const auto traits = std::ranges::find(kBossTraits, enemyNumber, &EnemyTraits::number);
        if (traits == std::end(kBossTraits))
            return 0;
        for (const EnemyDrop& drop : traits->drops)
            if (drop.item >= kFirstKind && drop.item <= kLastKind && drop.rate >= kSureDrop
                && EquipObtained[drop.item] == 0)
                return drop.item;
        return 0;
    }

    /// The kind the party never had that the battle of the hidden lord placed by `row` hands over at every victory;
    /// 0 when none.
    int LordsNewKind(const PlacementRow& row)
    {
        const EventRows rows = RowsOf(row.number, row.x, row.y, row.param);
        for (const BattleRow& battle : rows.script ? rows.script->battles : std::span<const BattleRow>{})
            for (const CEvent::EventEnemy& enemy : battle.enemies)
                if (const int item = SureNewKind(enemy.number))
                    return item;
        return 0;
    }

    /// Whether a collector still looks for `item`: a kind the party never had, or a material that the workshop's
    /// recipes of such kinds ask for, together, beyond what the bag holds.
    bool Wanted(int item)
    {
        if (item >= kFirstKind && item <= kLastKind)
            return EquipObtained[item] == 0;
        int needed = 0;
        for (const shop::RecipeRow& recipe : shop::kRecipes)
            for (const RecipePair& pair : recipe.materials)
                needed += EquipObtained[recipe.result] == 0 && pair.material == item ? pair.count : 0;
        return EquipNum[item] < needed;
    }

    /// From the hub menu, the lit warp points of the hidden lord's floor in turn until one leads to its cell: the
    /// lord met there, its battle fought by the battle policy; back at the hub menu.
    bool MeetLord(Replay& r, const PlacementRow& lord)
    {
        for (const WarpRow& point : kWarpRows) {
            if (point.code / kFloorsPerCode != lord.floor || r.Events().EventFlag[point.code] != CEventList::kFlagDone)
                continue;
            if (!ReachHubMenu(r) || !WarpToPoint(r, point.code))
                return false;
            if (!CanWalkOnto(r, lord.x, lord.y)) {
                if (!EscapeToTown(r))
                    return false;
                continue;
            }
            if (!ClearTheWay(r, lord.x, lord.y, route::EndInVictory))
                return false;
            const auto started
                = [&] { return r.Sys().SceneCode == CSystem::kSceneEvent || !r.Events().IsLive(lord.number); };
            const bool met = r.Dungeon().IsBlockedByMarker(lord.x, lord.y) != 0
                ? UseBlocking(r, lord.x, lord.y, route::EndInVictory)
                : StepOnto(r, lord.x, lord.y, started, route::EndInVictory);
            return met && route::PlayOut(r) && (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r);
        }
        return ReachHubMenu(r);
    }

    /// Where a farm for `item` stands: the lit warp point whose random battles meet an enemy dropping it at the
    /// highest rate, deep zones included, for a party that wins there.
    struct FarmSpot {
        int floor = 0;
        int point = 0;
    };

    FarmSpot FarmSpotFor(Replay& r, int item)
    {
        FarmSpot best;
        int bestRate = 0;
        for (const WarpRow& point : kWarpRows) {
            const int floor = point.code / kFloorsPerCode;
            if (r.Events().EventFlag[point.code] != CEventList::kFlagDone)
                continue;
            for (const EnemyTraits& traits : kEnemyTraits)
                for (const EnemyDrop& drop : traits.drops)
                    if (drop.item == item && drop.rate > bestRate
                        && CanMeetAt(floor, point.x, point.y, traits.number)) {
                        best = { floor, point.code };
                        bestRate = drop.rate;
                    }
        }
        return best;
    }

    /// The wanderer, not the story's, that drops `item` at some victories, on a floor with a lit point to meet it
    /// from; null when none.
    const WandererRow* CarrierFor(Replay& r, int item)
    {
        for (const WandererRow& row : kWandererRows) {
            const auto traits = std::ranges::find(kBossTraits, row.enemyNumber, &EnemyTraits::number);
            const bool drops = traits != std::end(kBossTraits)
                && std::ranges::any_of(traits->drops, [&](const EnemyDrop& drop) { return drop.item == item; });
            if (drops && row.id != kStoryWandererId && GrindPoint(r, row.floor) != 0)
                return &row;
        }
        return nullptr;
    }

    bool Farmable(Replay& r, int item)
    {
        return FarmSpotFor(r, item).floor != 0 || CarrierFor(r, item) != nullptr;
    }

    /// The wanderer `row` met and beaten until the bag holds `count` of `item`. Beaten, it stands again only after
    /// some dives: the party dives to its floor (warped there and home) until it does, as a player waits for it.
    bool FarmWanderer(Replay& r, const WandererRow& row, int item, int count)
    {
        int point = 0;
        const auto dive
            = [&](int code) { return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && WarpToPoint(r, code); };
        // The point to set out from is the first lit one of the floor whose ways lead to the wanderer's home.
        for (const WarpRow& warp : kWarpRows) {
            if (point != 0 || warp.code / kFloorsPerCode != row.floor
                || r.Events().EventFlag[warp.code] != CEventList::kFlagDone)
                continue;
            if (!dive(warp.code))
                return false;
            if (CanWalkTo(r, row.homeX, row.homeY))
                point = warp.code;
        }
        if (point == 0)
            return r.Fail("no lit point on floor " + std::to_string(row.floor) + " leads to the wanderer "
                + std::to_string(row.id));
        int meetings = 0;
        int dives = 0;
        while (EquipNum[item] < count) {
            if (meetings == kWandererFarmMeetings)
                return r.Fail("item " + std::to_string(item) + " not dropped by the wanderer " + std::to_string(row.id)
                    + " in " + std::to_string(meetings) + " meetings");
            for (; r.Dungeon().DefeatMarks[row.id] != 0; ++dives)
                if (!dive(point))
                    return false;
            if (!dive(point) || !MeetWanderer(r, row.id, FightByPolicy) || !route::FightByPolicy(r)
                || !route::PlayOut(r))
                return false;
            ++meetings;
        }
        std::printf("errand: item %d dropped by wanderer %d after %d meetings and %d dives to wait for it\n", item,
            row.id, meetings, dives);
        return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r);
    }

    /// `count` of `item` in the bag: random battles from its farm spot, else its wanderer beaten.
    bool Farm(Replay& r, int item, int count)
    {
        const FarmSpot spot = FarmSpotFor(r, item);
        const std::string what = "item " + std::to_string(item) + " dropped";
        if (spot.floor == 0)
            return FarmWanderer(r, *CarrierFor(r, item), item, count);
        return FightForDrop(r, spot.floor, item, count, kFarmBattles, what, spot.point);
    }

    /// Whether the workshop lists `recipe`: one of its listing items was ever obtained.
    bool Listed(const shop::RecipeRow& recipe)
    {
        return std::ranges::any_of(recipe.listedBy, [](int id) { return id != 0 && EquipObtained[id] != 0; });
    }

} // namespace

int SubEquipmentKinds()
{
    return int(std::count_if(&EquipObtained[kFirstKind], &EquipObtained[kLastKind + 1], [](int n) { return n > 0; }));
}

bool OpenChestsOfNewKinds(Replay& r, int kinds)
{
    if (SubEquipmentKinds() >= kinds)
        return true;
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && OpenChestsWanted(r, Wanted, kDeepestChestFloor);
}

bool BeatWanderersOfNewKinds(Replay& r, int kinds)
{
    for (const WandererRow& row : kWandererRows) {
        const int item = SureNewKind(row.enemyNumber);
        if (SubEquipmentKinds() >= kinds)
            break;
        if (item == 0 || row.id == kStoryWandererId || r.Dungeon().DefeatMarks[row.id] != 0)
            continue;
        if (!EarnDrop(r, row.floor, item, 1, kErrandBattles))
            return false;
    }
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r);
}

bool BeatHiddenLordsOfNewKinds(Replay& r, int kinds)
{
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r)))
        return false;
    for (const PlacementRow& row : kPlacementRows) {
        if (SubEquipmentKinds() >= kinds)
            break;
        const bool lord = std::ranges::find(kHiddenBossFlags, row.number) != kHiddenBossFlags.end();
        if (!lord || r.Events().EventFlag[row.number] != CEventList::kFlagArmed || LordsNewKind(row) == 0)
            continue;
        const auto fallen = [&] { return r.Events().EventFlag[row.number] == CEventList::kFlagDone; };
        if (!WithEachSwitch(
                r, row.floor, [&] { return MeetLord(r, row); }, fallen))
            return false;
    }
    return true;
}

bool FarmNewKinds(Replay& r, int kinds)
{
    for (int item = kFirstKind; item <= kLastKind && SubEquipmentKinds() < kinds; ++item) {
        if (EquipObtained[item] == 0 && Farmable(r, item) && !Farm(r, item, 1))
            return false;
    }
    for (const shop::RecipeRow& recipe : shop::kRecipes) {
        if (SubEquipmentKinds() >= kinds)
            break;
        if (EquipObtained[recipe.result] != 0 || !Listed(recipe))
            continue;
        const auto farmable = [&](const RecipePair& pair) {
            return pair.material == 0 || EquipNum[pair.material] >= pair.count || Farmable(r, pair.material);
        };
        if (!std::ranges::all_of(recipe.materials, farmable))
            continue;
        for (const RecipePair& pair : recipe.materials) {
            if (pair.material != 0 && EquipNum[pair.material] < pair.count && !Farm(r, pair.material, pair.count))
                return false;
        }
        if (!(InHubMenu(r) || EscapeToTown(r)) || !ReachHubMenu(r) || !CraftNewPieces(r))
            return false;
    }
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r);
}

bool CollectSubEquipment(Replay& r, int kinds)
{
    const CParty& party = *r.harness().game().Party;
    CTown& town = *r.harness().game().Town;
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && CraftNewPieces(r)))
        return false;
    if (SubEquipmentKinds() >= kinds)
        return true;
    if (!EnterFacility(r, kStoreRow, town.ShopState) || !OpenBuyList(r, kSubEquipmentGoods))
        return false;
    std::vector<int> wanted;
    for (int entry = 0; entry <= town.ShopLast; ++entry)
        if (EquipObtained[town.ShopGoods[entry]] == 0)
            wanted.push_back(town.ShopGoods[entry]);
    std::ranges::sort(wanted, {}, [](int id) { return EquipPrice[id]; });
    for (const int id : wanted) {
        if (SubEquipmentKinds() >= kinds || party.Money < EquipPrice[id])
            break;
        const std::string item = "item " + std::to_string(id);
        const bool bought = r.PressUntil(
                                DX_PAD_DOWN, kListFrames + 2 * town.ShopLast,
                                [&] { return town.ShopGoods[town.ShopScroll + town.ShopPos] == id; }, item + " listed")
            && r.PressUntil(
                DX_PAD_DECIDE, kListFrames, [&] { return EquipObtained[id] > 0; }, item + " bought");
        if (!bought)
            return false;
    }
    return CancelToHub(r);
}

} // namespace road
