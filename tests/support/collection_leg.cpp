#include "support/collection_leg.h"

#include "dungeon/dungeon.h"
#include "dungeon/floor_rows.h"
#include "enemies/boss_enemy_rows.h"
#include "party/party.h"
#include "support/chest_run.h"
#include "support/craft_leg.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/town_tour.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"

#include <algorithm>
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
    /// The deepest floor whose chests a collector walks to.
    constexpr int kDeepestChestFloor = 21;
    /// A drop at this rate falls at every victory; a rarer one would leave the wanderer beaten and gone for a dozen
    /// dives without it.
    constexpr int kSureDrop = 10000;
    /// The random battles an errand takes while no wanderer stands on its floor.
    constexpr int kErrandBattles = 1;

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

} // namespace

int SubEquipmentKinds()
{
    return int(std::count_if(&EquipObtained[kFirstKind], &EquipObtained[kLastKind + 1], [](int n) { return n > 0; }));
}

bool OpenChestsOfNewKinds(Replay& r, int kinds)
{
    if (SubEquipmentKinds() >= kinds)
        return true;
    std::vector<int> newKinds;
    for (int id = kFirstKind; id <= kLastKind; ++id)
        if (EquipObtained[id] == 0)
            newKinds.push_back(id);
    return (InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && OpenChestsHolding(r, newKinds, kDeepestChestFloor);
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

bool CollectSubEquipment(Replay& r, int kinds)
{
    const CParty& party = *r.harness().game().Party;
    CTown& town = *r.harness().game().Town;
    if (!((InHubMenu(r) || EscapeToTown(r)) && ReachHubMenu(r) && CraftNewPieces(r)))
        return false;
    if (SubEquipmentKinds() >= kinds)
        return true;
    const bool opened = EnterFacility(r, kStoreRow, town.ShopState)
        && r.PressUntil(
            DX_PAD_DECIDE, kListFrames, [&] { return town.ShopState == ShopFacility::kBuyCategory; }, "the buy window")
        && r.PressUntil(
            DX_PAD_DOWN, kListFrames, [&] { return town.ShopCategory == kSubEquipmentGoods; }, "the sub equipment")
        && r.PressUntil(
            DX_PAD_DECIDE, kListFrames, [&] { return town.ShopState == ShopFacility::kBuyList; }, "the buy list");
    if (!opened)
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
