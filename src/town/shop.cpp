// Facility 4: its menu, the buy lists and the sell pages. Purchases and sales go straight into the saved game and
// make no sound; a refusal plays the error sound and changes nothing.
#include "town/shop.h"

#include "menu/camp_frame.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/shop_rows.h"
#include "town/town.h"

#include <algorithm>

namespace {

// These are both the menu's rows and the indexes of the windows table in UpdateMenu, where a
// static_assert ties the two together.
constexpr int kBuyRow = 0;
constexpr int kSellRow = 1;
constexpr int kCraftRow = 2;
constexpr int kSellCategories = 3;
constexpr int kSellRowsPerPage = 10;

// A row's value has two meanings. For FromFloor it is the floor that must have been reached.
// Otherwise the row is offered only until its first item has been obtained, and value, unless 0,
// is the id of an item that must have been obtained first.
bool Offered(const shop::GoodsRow& row, int deepest)
{
    if (row.offer == shop::Offer::FromFloor)
        return deepest >= row.value;
    const int id = row.ids[0];
    return EquipObtained[id] == 0 && (row.value == 0 || EquipObtained[row.value] >= 1);
}

} // namespace

int SaleValue(int id)
{
    // Whole division drops the remainder: a price of 399 pays 99, and a price below 4 pays
    // nothing.
    return EquipPrice[id] / 4;
}

// The entry under the cursor is scroll + pos, and a step changes just one of the two except when
// wrapping. With last = 20, up from the top gives pos 11 and scroll 9, which is entry 20; with
// last = 4 it gives pos 4 and scroll 0. It expects last to be at least 0.
void StepBuyList(bool up, int last, int& pos, int& scroll)
{
    constexpr int kLastRow = ShopFacility::kBuyRows - 1;
    const int entry = scroll + pos;
    if (up) {
        if (entry == 0) {
            pos = std::min(last, kLastRow);
            scroll = last - pos;
        } else if (pos == 0) {
            --scroll;
        } else {
            --pos;
        }
    } else {
        if (entry >= last) {
            pos = 0;
            scroll = 0;
        } else if (pos == kLastRow) {
            ++scroll;
        } else {
            ++pos;
        }
    }
}

void CTown::UpdateShop()
{
    // The object holds only references and is made anew for each call, so whatever must outlast a
    // frame has to live in CTown.
    ShopFacility(*this).Update();
}

void CTown::DrawShop()
{
    ShopFacility(*this).Draw();
}

// Flattens the offered rows of one category into ShopGoods in table order, skipping id 0, which
// fills unused places in a row. ShopLast is the last index, so it is -1 when nothing is offered.
void CTown::BuildBuyList(int category)
{
    int n = 0;
    for (const shop::GoodsRow& row : shop::kGoods) {
        if (row.category != category || !Offered(row, party->DeepestFloor))
            continue;
        for (int id : row.ids)
            if (id != 0)
                ShopGoods[n++] = id;
    }
    ShopLast = n - 1;
}

ShopFacility::ShopFacility(CTown& town) : t(town), system(*town.system), party(*town.party) {}

int ShopFacility::MenuRows() const
{
    // CraftingOffered counts as 0 or 1, giving three or four rows, with the way back always in the
    // last one.
    return 3 + t.CraftingOffered;
}

void ShopFacility::Update()
{
    switch (t.ShopState) {
    case CTown::kFacilityEnter: t.OpenMenuAfterFadeIn(t.ShopState); break;
    case kMenu: UpdateMenu(); break;
    case kLeave:
        if (t.ReturnAfterFadeOut(t.ShopState))
            t.ShopMenu = 0;
        break;
    case kBuyCategory: UpdateBuyCategory(); break;
    case kBuyList: UpdateBuyList(); break;
    case kSellCategory: UpdateSellCategory(); break;
    case kSellPage: UpdateSellPage(); break;
    case kCraftCategory: UpdateCraftCategory(); break;
    case kRecipeList: UpdateRecipeList(); break;
    case kCraftConfirm: UpdateConfirm(); break;
    default: break;
    }
}

void ShopFacility::UpdateMenu()
{
    const int rows = MenuRows();
    if (t.StepMenuCursor(t.ShopMenu, rows))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    // The last row is tested before the windows table is used. With crafting not offered, row 2 is
    // the way back and never reaches the crafting window.
    if (system.GetInput(CSystem::kInputCancel) || (decide && t.ShopMenu == rows - 1)) {
        t.LeaveFacility(t.ShopState);
        return;
    }
    if (!decide)
        return;
    // Every window opens on its first category.
    t.ShopCategory = 0;
    t.ShopPos = 0;
    t.ShopScroll = 0;
    const int windows[3] = { kBuyCategory, kSellCategory, kCraftCategory };
    static_assert(kBuyRow == 0 && kSellRow == 1 && kCraftRow == 2);
    t.GoTo(t.ShopState, windows[t.ShopMenu], Se::Decide);
}

void ShopFacility::UpdateBuyCategory()
{
    if (system.GetInput(CSystem::kInputUp) || system.GetInput(CSystem::kInputDown)) {
        // There are two categories here, so up and down both switch to the other one.
        t.ShopCategory = 1 - t.ShopCategory;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        // Rebuilt on every opening, so the list follows the deepest floor and what was bought since.
        t.BuildBuyList(t.ShopCategory);
        t.GoTo(t.ShopState, kBuyList, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.ShopCategory = 0;
        t.GoTo(t.ShopState, kMenu, Se::Cancel);
    }
}

void ShopFacility::UpdateBuyList()
{
    if (system.GetInput(CSystem::kInputUp) || system.GetInput(CSystem::kInputDown)) {
        StepBuyList(system.GetInput(CSystem::kInputUp) != 0, t.ShopLast, t.ShopPos, t.ShopScroll);
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        Buy();
    } else if (system.GetInput(CSystem::kInputCancel)) {
        // The list is left with its cursor at the top, because UpdateBuyCategory does not reset it
        // when opening the next one.
        t.ShopPos = 0;
        t.ShopScroll = 0;
        t.GoTo(t.ShopState, kBuyCategory, Se::Cancel);
    }
}

// Buys one copy of the item under the cursor, or refuses when the money falls short or the bag
// already holds kMaxItemCount. The list on screen is not rebuilt, so a row that is no longer
// offered stays until the category is opened again.
void ShopFacility::Buy()
{
    const int id = t.ShopGoods[t.ShopScroll + t.ShopPos];
    const std::int64_t price = EquipPrice[id];
    if (party.Money < price || EquipNum[id] >= kMaxItemCount) {
        t.Play(Se::Error);
        return;
    }
    party.ShopSpent += price;
    // Offered reads this mark: it ends the offer of a one-time row and opens rows that require
    // this item.
    EquipObtained[id] = 1;
    ++EquipNum[id];
    party.Money -= price;
}

void ShopFacility::UpdateSellCategory()
{
    // Up is the one input that does not end the frame's testing: up with down stays put, up with decide opens the
    // category above.
    if (system.GetInput(CSystem::kInputUp)) {
        t.ShopCategory = t.ShopCategory == 0 ? kSellCategories - 1 : t.ShopCategory - 1;
        t.Play(Se::Select);
    }
    if (system.GetInput(CSystem::kInputDown)) {
        t.ShopCategory = t.ShopCategory == kSellCategories - 1 ? 0 : t.ShopCategory + 1;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        const camp::InventoryCategory& category = camp::kInventoryCategories[t.ShopCategory];
        // On the sell page ShopPos is the column, 1 or 2, and ShopScroll the row, 0 to 9, unlike
        // on the buy list, where they are the visible row and the view's offset.
        t.ShopPos = 1;
        t.ShopScroll = 0;
        t.SellPageFirst = category.firstPage;
        t.SellPageLast = camp::LastPage(category, *t.eventList);
        t.SellPage = t.SellPageFirst;
        t.GoTo(t.ShopState, kSellPage, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.ShopCategory = 0;
        t.GoTo(t.ShopState, kMenu, Se::Cancel);
    }
}

// Every move falls through to the one select sound at the end; decide and cancel return before it,
// so a sale stays silent.
void ShopFacility::UpdateSellPage()
{
    if (system.GetInput(CSystem::kInputUp)) {
        t.ShopScroll = t.ShopScroll == 0 ? kSellRowsPerPage - 1 : t.ShopScroll - 1;
    } else if (system.GetInput(CSystem::kInputDown)) {
        t.ShopScroll = t.ShopScroll == kSellRowsPerPage - 1 ? 0 : t.ShopScroll + 1;
    } else if (system.GetInput(CSystem::kInputRight) || system.GetInput(CSystem::kInputLeft)) {
        camp::StepListColumn(
            t.ShopPos, t.SellPage, system.GetInput(CSystem::kInputRight) != 0, t.SellPageFirst, t.SellPageLast);
    } else {
        if (system.GetInput(CSystem::kInputDecide)) {
            Sell();
        } else if (system.GetInput(CSystem::kInputCancel)) {
            t.ShopPos = 0;
            t.ShopScroll = 0;
            t.GoTo(t.ShopState, kSellCategory, Se::Cancel, FrameRule::Keep);
        }
        return;
    }
    t.Play(Se::Select);
}

void ShopFacility::Sell()
{
    // A page shows 20 ids in two columns, numbered across and then down. Page 2, row 3, column 2
    // is 40 + 6 + 2 = 48, and page 0 covers ids 1 to 20.
    const int id = t.SellPage * 20 + t.ShopScroll * 2 + t.ShopPos;
    // The last copy stays; worn items are not in the bag. Whether it was ever obtained does not matter here.
    if (EquipNum[id] < 2) {
        t.Play(Se::Error);
        return;
    }
    const int value = SaleValue(id);
    // The running total and the money are both added under the same limit, kAmount.
    AddWithin(party.SalesEarned, value, field_bounds::kAmount);
    AddWithin(party.Money, value, field_bounds::kAmount);
    --EquipNum[id];
}
