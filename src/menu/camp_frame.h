// Numbers and small helpers shared by the camp's pages.
#pragma once

#include "system/colours.h"

class CEquipList;
class CEventList;

namespace camp {

/// The tint of the party strip under the camp's pages.
inline constexpr int kStripTint[3] = { 150, 255, 200 };
/// Frames an icon turns for when its row is chosen.
inline constexpr int kIconFrames = 6;

/// Top-left of formation slot i's panel: the front row at the bottom, the reserve rows above it.
inline int SlotX(int i)
{
    return 10 + 182 * (i % 4) + 20 * (i / 4);
}
inline int SlotY(int i)
{
    return 494 - 110 * (i / 4) - (i >= 4 ? 6 : 0);
}

/// A whole-screen filled box.
void ScreenBox(int r, int g, int b, int mode, int parameter);

/// The footer box an item is described in: `plate` at (0, 492), translucent, lit, then darkened by multiplying.
void DrawFooterPlate(int plate);
/// Item `id`'s name and its three description lines and effect line in the footer box.
void DrawItemText(const CEquipList& list, int font, int id);

/// The inventory's categories by their pages (page p holds the item ids 20 p + 1 to 20 p + 20): main equipment, sub
/// equipment, materials, special items.
struct InventoryCategory {
    int firstPage, lastPage, lastPageAfterEnding;
};
inline constexpr InventoryCategory kInventoryCategories[4]
    = { { 0, 1, 1 }, { 10, 14, 15 }, { 25, 28, 28 }, { 40, 42, 42 } };
/// The category's last page: the sub equipment gains one once the game's ending is done.
int LastPage(const InventoryCategory& category, const CEventList& events);
/// Right or left over a two-column list: to the other column, crossing into the next or previous page, and from
/// the last page round to the first.
void StepListColumn(int& column, int& page, bool right, int firstPage, int lastPage);

} // namespace camp
