// The items page: choose one of the four inventory categories, then page through its ids twenty to a page. It only
// reads the bag.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "system/system.h"

namespace {

constexpr int kCategoryCount = 4;
constexpr int kLastItemRow = 9;

} // namespace

void CMenu::UpdateItems()
{
    CSystem& s = *system;
    if (ItemState == kItemCategories) {
        ++ItemTimer;
        if (s.GetInput(CSystem::kInputRight)) {
            ItemCategory = (ItemCategory + 1) % kCategoryCount;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputLeft)) {
            ItemCategory = (ItemCategory + kCategoryCount - 1) % kCategoryCount;
            s.PlaySe(s.SeSelect);
        } else if (s.GetInput(CSystem::kInputDecide)) {
            // The range is fixed now: the sub equipment's later page appears only when the category is opened again.
            const camp::InventoryCategory& category = camp::kInventoryCategories[ItemCategory];
            ItemColumn = 1;
            ItemRow = 0;
            ItemPage = ItemFirstPage = category.firstPage;
            ItemLastPage = camp::LastPage(category, *s.eventList);
            SetState(ItemState, kItemBrowsing, s.SeDecide);
        } else if (s.GetInput(CSystem::kInputCancel)) {
            // Only leaving restarts the timer, so the icons turn in on opening and not on every return.
            MenuPage = kPageMain;
            ItemCategory = 0;
            ItemTimer = 0;
            s.PlaySe(s.SeCancel);
        }
        return;
    }
    if (ItemState != kItemBrowsing)
        return;
    if (s.GetInput(CSystem::kInputUp)) {
        ItemRow = ItemRow == 0 ? kLastItemRow : ItemRow - 1;
    } else if (s.GetInput(CSystem::kInputDown)) {
        ItemRow = ItemRow == kLastItemRow ? 0 : ItemRow + 1;
    } else if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
        camp::StepListColumn(ItemColumn, ItemPage, s.GetInput(CSystem::kInputRight) != 0, ItemFirstPage, ItemLastPage);
    } else {
        if (s.GetInput(CSystem::kInputCancel)) {
            ItemState = kItemCategories;
            s.PlaySe(s.SeCancel);
        }
        return;
    }
    s.PlaySe(s.SeSelect);
}
