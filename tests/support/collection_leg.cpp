#include "support/collection_leg.h"

#include "party/party.h"
#include "support/craft_leg.h"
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

} // namespace

int SubEquipmentKinds()
{
    return int(std::count_if(&EquipObtained[kFirstKind], &EquipObtained[kLastKind + 1], [](int n) { return n > 0; }));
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
