// Facility 4, the shop: buying from goods lists that grow with the deepest floor, selling page by page, and crafting
// sub equipment from materials. Its update (shop.cpp, crafting.cpp) and its pages (shop_draw.cpp,
// crafting_draw.cpp) over the town's shop fields. Internal to the town.
#pragma once

#include "town/facility_pieces.h"

#include <cstdint>

class CParty;
class CSystem;
class CTown;

/// What a sale pays for an item, credited to Money and shown beside the sell page's label alike.
int SaleValue(int id);

/// Up (true) or down on a buy list of twelve visible rows over entries 0 to `last`: the cursor row `pos` moves, the
/// view scrolls under it at rows 0 and 11, and the ends wrap.
void StepBuyList(bool up, int last, int& pos, int& scroll);

/// One arrow (CSystem::kInputUp ... kInputRight) on the recipe grid of entries 0 to `last`, two to a row and ten
/// rows to a screen: `pos` the cell 0-19, `scroll` the first visible row. The ends wrap; left and right switch the
/// column, onto the empty cell after an odd count.
void StepRecipeGrid(int input, int last, int& pos, int& scroll);

class ShopFacility {
public:
    /// `ShopState` values beside the states every facility shares.
    static constexpr int kMenu = 1;
    static constexpr int kLeave = 2;
    static constexpr int kBuyCategory = 10;
    static constexpr int kBuyList = 11;
    static constexpr int kSellCategory = 20;
    static constexpr int kSellPage = 21;
    static constexpr int kCraftCategory = 30;
    static constexpr int kRecipeList = 31;
    static constexpr int kCraftConfirm = 32;

    /// Rows of the buy list on screen.
    static constexpr int kBuyRows = 12;
    /// Cells of the recipe grid on screen, two to a row.
    static constexpr int kGridCells = 20;
    /// The roster character who keeps the workshop.
    static constexpr int kWorkshopKeeper = 13;
    /// The darkening under the buy, sell and crafting pages, dark through: their ring and boards stand over the
    /// shop's menu, which would show beside and under them with the screen effects off. With the effects on, the
    /// levels step turns whatever a lighter veil leaves of it to black as well.
    static constexpr int kListVeil = 255;

    explicit ShopFacility(CTown& town);

    void Update();
    void Draw();

private:
    /// Buy, sell, crafting when offered, back.
    int MenuRows() const;
    void UpdateMenu();
    void UpdateBuyCategory();
    void UpdateBuyList();
    void Buy();
    void UpdateSellCategory();
    void UpdateSellPage();
    void Sell();
    void UpdateCraftCategory();
    void UpdateRecipeList();
    void UpdateConfirm();
    /// The confirmation closes onto the grid, which stands at once.
    void BackToGrid(Se se);
    /// The recipe-list entry under the grid's cursor.
    int RecipeIndex() const;
    /// Every material of entry i is owned in its count.
    bool HasMaterials(int i) const;
    void Craft(int i);

    /// The menu page; under a category window without the menu's help line, which the window's own replaces.
    void DrawMenuScreen(bool withHelp = true);
    /// The category window of state 10, 20 or 30 over the menu, or only its triangle and rows (under a list).
    void DrawCategoryWindow(int window, bool whole);
    /// The menu rows over the facility's cursor band, under the buy list, the sell page and crafting; the
    /// workshop's adds the accessory and the smith's portrait.
    void DrawListFrame(const char* craftLabel, bool workshop);
    /// The item footer: name and lines of `id`, or the never-obtained mark.
    void DrawDetailBox(int id, bool known);
    /// The turning ring at (x, y) under `icon` zooming in over the first frames of a page.
    void DrawPageIcon(int x, int y, int icon, int frame);
    /// The box at y with its label picture and a number in large digits (none for a negative value).
    void DrawMoneyBox(int y, int label, std::int64_t value);
    void DrawBuyList();
    void DrawSellPage();
    void DrawRecipeGrid(bool confirming);
    void DrawMaterials(int i);
    void DrawRecipeList();
    void DrawConfirm();

    CTown& t;
    CSystem& system;
    CParty& party;
};
