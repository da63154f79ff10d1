/*
 * Sells surplus materials through the shop until the party's sales total reaches a target. The
 * path leads from the hub through the shop's menu and category list to its sell page, then loops:
 * pick the fullest stack, steer the cursor to its cell, sell one copy. Progress is read from the
 * live item counts and sales total, which the button presses change.
 */
#include "support/sale_leg.h"

#include "party/party.h"
#include "support/main_road.h"
#include "support/town_tour.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"

#include <string>

namespace road {
namespace {

    constexpr int kShopRow = 3;
    constexpr int kSellMenuRow = 1;
    constexpr int kMaterialsCategory = 2;
    constexpr int kFirstMaterialId = 501;
    constexpr int kLastMaterialId = 580;
    /// The copies of each material kept for the workshop.
    constexpr int kKeptStock = 20;
    constexpr int kIdsPerPage = 20;
    constexpr int kPageFrames = 200;

    /// The material held most above the kept stock; 0 when none is.
    int MostHeld()
    {
        // Ids start at 501, so 0 is free to mean none. The strict comparison leaves a tie with the
        // lower id: 23 copies each of 501 and 502 give 501.
        int best = 0;
        for (int id = kFirstMaterialId; id <= kLastMaterialId; ++id)
            if (EquipNum[id] > kKeptStock && (best == 0 || EquipNum[id] > EquipNum[best]))
                best = id;
        return best;
    }

} // namespace

bool SellSurplusUntil(Replay& r, long long income)
{
    const CParty& party = *r.harness().game().Party;
    CTown& town = *r.harness().game().Town;
    // The total covers earlier sales too, so a target already met returns without a button
    // pressed.
    if (party.SalesEarned >= income)
        return true;
    const bool opened = EnterFacility(r, kShopRow, town.ShopState)
        && r.PressUntil(
            DX_PAD_DOWN, kPageFrames, [&] { return town.ShopMenu == kSellMenuRow; }, "the sell row")
        && r.PressUntil(
            DX_PAD_DECIDE, kPageFrames, [&] { return town.ShopState == ShopFacility::kSellCategory; },
            "the sell window")
        && r.PressUntil(
            DX_PAD_DOWN, kPageFrames, [&] { return town.ShopCategory == kMaterialsCategory; }, "the materials")
        && r.PressUntil(
            DX_PAD_DECIDE, kPageFrames, [&] { return town.ShopState == ShopFacility::kSellPage; }, "the sell page");
    if (!opened)
        return false;
    while (party.SalesEarned < income) {
        const int id = MostHeld();
        if (id == 0)
            return r.Fail("the surplus above " + std::to_string(kKeptStock) + " of each material brought "
                + std::to_string(party.SalesEarned) + " of " + std::to_string(income) + " in sales");
        // Ids count from 1 and fill a page in two columns, so columns run 1 to 2 and rows 0 to 9.
        // Item 501 gives page 25, offset 1, row 0, column 1; item 580 gives page 28, offset 20,
        // row 9, column 2.
        const int page = (id - 1) / kIdsPerPage;
        const int offset = id - page * kIdsPerPage;
        const int row = (offset - 1) / 2;
        const int column = offset - row * 2;
        // Noted before the presses, so that a falling count proves the sale.
        const int before = EquipNum[id];
        const std::string item = "item " + std::to_string(id);
        const bool sold = r.PressUntil(
                              DX_PAD_RIGHT, kPageFrames,
                              [&] { return town.SellPage == page && town.ShopPos == column; }, item + "'s page")
            && r.PressUntil(
                DX_PAD_DOWN, kPageFrames, [&] { return town.ShopScroll == row; }, item + "'s row")
            && r.PressUntil(
                DX_PAD_DECIDE, kPageFrames, [&] { return EquipNum[id] < before; }, item + " sold");
        if (!sold)
            return false;
    }
    return CancelToHub(r);
}

} // namespace road
