// The shop's pages: the menu with its category windows over it, the buy list and the sell pages.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"

using party_draw::Blend;
using party_draw::Brightness;
using party_draw::Text;

namespace {

constexpr TownTint kShopTint{ 0, 255, 200 };
constexpr int kShopMenuBar = 4;
// The ring under a list's icon is the battle's target ring, which must span an enemy: at its own size here it would
// cross the help line above (to y 28) and the list's first row below (from y 144).
constexpr double kPageRingScale = 0.54;
constexpr int kIconZoomFrames = 6;

// Indexed by entry, not by screen row: the way back is always entry 3, even when the menu has
// three rows and shows it in row 2. The help table uses the same order.
constexpr const char* kShopMenuLabels[4] = { "装備品購入", "所持品売却", "装備品作成", "戻る" };
constexpr const char* kShopMenuHelp[4]
    = { "装備品を購入する", "所持品を売却する", "持っている素材を使用して、新たに装備品を作成する", "Kestrelleに戻る" };

// What sets one category window apart from the others: where it hangs beside the menu, how many
// categories it lists and its help line.
struct CategoryWindow {
    int state;
    int rowY; ///< the chosen menu row's y
    int menuRow;
    int categories;
    const char* help;
};
// Must stay in the order of the states 10, 20 and 30, since Window computes the index from the
// state. Each rowY is 70 + 22 * menuRow, which keeps the window level with its menu row.
constexpr CategoryWindow kWindows[3] = {
    { ShopFacility::kBuyCategory, 70, 0, 2, "購入する装備品カテゴリを選択する" },
    { ShopFacility::kSellCategory, 92, 1, 3, "売却する所持品の種類を選択する" },
    { ShopFacility::kCraftCategory, 114, 2, 2, "作成する装備品カテゴリを選択する" },
};
constexpr const char* kCategoryLabels[3] = { "メイン装備", "サブ装備", "素材アイテム" };

const CategoryWindow& Window(int state)
{
    // Whole division maps 10, 20 and 30 to entries 0, 1 and 2. A state below 10 or above 39 would
    // index outside the table.
    return kWindows[state / 10 - 1];
}

} // namespace

// A category window is laid over the menu page, while the lists and the confirmation each draw a
// full page of their own.
void ShopFacility::Draw()
{
    switch (t.ShopState) {
    case CTown::kFacilityEnter:
    case kMenu:
    case kLeave: DrawMenuScreen(); break;
    case kBuyCategory:
    case kSellCategory:
    case kCraftCategory:
        DrawMenuScreen(false);
        DrawCategoryWindow(t.ShopState, true);
        break;
    case kBuyList: DrawBuyList(); break;
    case kSellPage: DrawSellPage(); break;
    case kRecipeList: DrawRecipeList(); break;
    case kCraftConfirm: DrawConfirm(); break;
    default: break;
    }
}

void ShopFacility::DrawMenuScreen(bool withHelp)
{
    t.DrawBackdrop(false);
    {
        // The band grows by one row while crafting is offered.
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_box(0, 65, 800, 140 + 22 * t.CraftingOffered, dx_get_color(0, 158, 112), 1);
    }
    const int rows = MenuRows();
    const char* labels[4] = { kShopMenuLabels[0], kShopMenuLabels[1], kShopMenuLabels[2], kShopMenuLabels[3] };
    // With three rows this replaces the crafting label by the way back; with four it writes the
    // label that is already there.
    labels[rows - 1] = kShopMenuLabels[3];
    // Turns the screen row into an entry for the help text: in the three-row menu, row 2 becomes
    // entry 3.
    const int entry = t.ShopMenu == rows - 1 ? 3 : t.ShopMenu;
    const FacilityMenu menu{
        .labels = std::span<const char* const>(labels, rows),
        // The longer menu help would run on past the window's shorter one written over it.
        .help = withHelp ? kShopMenuHelp[entry] : "",
        .cursor = t.ShopMenu,
        .greyRows = 0,
        .bar = system.ChoiceBar_L[kShopMenuBar],
        .tint = kShopTint,
        .keeper = t.KeeperPicture,
        .panorama = CTown::kShop,
    };
    t.DrawFacilityMenuPage(menu);
    t.DrawFade(t.ShopState);
}

// Used in two ways. Whole, it veils the menu, redraws the chosen row brightly and adds the help
// line. Otherwise it draws only the triangle, the categories and the frame, as a base for a list
// page that writes its own heading.
void ShopFacility::DrawCategoryWindow(int window, bool whole)
{
    const CategoryWindow& w = Window(window);
    const int y0 = w.rowY;
    if (whole)
        CTown::DrawVeil(150);
    {
        const Blend blend(DX_BLEND_ALPHA, whole ? 150 : 255);
        system.DrawScaledRotated(316, y0 + 9, 0.5, 0.2, 0.0, system.Triangle, 1);
    }
    const int bar = system.ChoiceBar_L[kShopMenuBar];
    if (whole) {
        dx_draw_image(-40, y0, bar, 1);
        {
            // Adding the bar onto itself lifts the chosen menu row out of the veil; its label is
            // then written again because the bar covers it.
            const Blend blend(DX_BLEND_ADD, 255);
            dx_draw_image(-40, y0, bar, 1);
        }
        Text(80, y0 + 2, kWhite, system.Font16, kShopMenuLabels[w.menuRow]);
    }
    for (int c = 0; c < w.categories; ++c) {
        const int y = y0 + 22 * c;
        dx_draw_image(328, y, system.ChoiceBar_M[4], 1);
        Text(336, y + 2, kWhite, system.Font16, kCategoryLabels[c]);
    }
    // Rows are 22 pixels apart and the frame spans 21: category 1 of the sell window is framed
    // from y 114 to 135.
    CTown::DrawRedFrame(328, y0 + 22 * t.ShopCategory, 499, y0 + 22 * t.ShopCategory + 21);
    if (!whole)
        return;
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, w.help);
}

// Draws the layers shared by the list pages: backdrop, band, panorama, plate, menu rows, side
// accessories and the party's front row. Callers put their veil and boards on top, so this has to
// come first.
void ShopFacility::DrawListFrame(const char* craftLabel, bool workshop)
{
    t.DrawBackdrop(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        system.DrawImage(0, 65, t.CursorBack, 1, 1);
    }
    system.DrawImage(382, 63, t.CirclePanorama[CTown::kShop], 1, 1);
    t.DrawLocationPlate(0);
    const int rows = MenuRows();
    const char* labels[4] = { kShopMenuLabels[0], kShopMenuLabels[1], craftLabel, kShopMenuLabels[3] };
    // The caller's crafting label shows only when the menu has four rows; with three, this
    // overwrites it with the way back.
    labels[rows - 1] = kShopMenuLabels[3];
    t.DrawFacilityMenuRows(system.ChoiceBar_L[kShopMenuBar], std::span<const char* const>(labels, rows), t.ShopMenu);
    {
        const Brightness tint(kShopTint.r, kShopTint.g, kShopTint.b);
        if (workshop)
            system.DrawImage(0, 0, t.GradeAccessory, 1, 1);
        system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    }
    if (workshop) {
        // Shown only while the keeper stands in the formation: the party record holds a portrait only then.
        const CCharacter* smith = party.Characters[kWorkshopKeeper].get();
        if (smith != nullptr)
            t.DrawSlidingPortrait(smith->PortraitPicture);
    }
    party.DrawFrontRow(kShopTint.r, kShopTint.g, kShopTint.b);
}

// An obtained item shows its text if the equipment list is loaded, and otherwise just the empty
// plate. An item never obtained shows question marks, so its name is not given away.
void ShopFacility::DrawDetailBox(int id, bool known)
{
    camp::DrawFooterPlate(t.menu->NBase0);
    if (known && system.equipList != nullptr)
        camp::DrawItemText(*system.equipList, system.Font16, id);
    else if (!known)
        Text(10, 496, dx_get_color(128, 128, 128), system.Font16, "？？？？？？？？");
}

void ShopFacility::DrawPageIcon(int x, int y, int icon, int frame)
{
    {
        const Blend blend(DX_BLEND_ADD, 255);
        // Counts frames of play time at 60 to the second, so the ring advances one degree a frame
        // and turns once in 360 frames. It does not use SceneFrame, so opening a page does not
        // make it jump.
        const int turn = system.PlaySeconds * 60 + system.SecondFrame;
        system.DrawRotated(x, y, kPageRingScale, turn * kDegree, t.AcsCircleS, 1, 0, 1);
    }
    // The icon grows and turns into place: frame 0 has scale 0.64 at -72 degrees, and frame 6
    // reaches exactly 1.0 at 0 degrees, where the resting values take over without a jump.
    const bool zooming = frame <= kIconZoomFrames;
    const double scale = zooming ? 0.64 + 0.06 * frame : 1.0;
    const double angle = zooming ? (12 * frame - 72) * kDegree : 0.0;
    system.DrawRotated(x, y, scale, angle, icon, 1, 0, 1);
}

void ShopFacility::DrawMoneyBox(int y, int label, std::int64_t value)
{
    system.DrawImage(0, y, t.Shop_Other[3], 1, 1);
    system.DrawImage(500, y + 7, label, 1, 1);
    system.DrawNumber(value, 575, y - 11, kSizeL, 0);
}

// The frame and the category window are drawn first and the veil over them, then the boards and
// rows. The heading's accessory and text come last so that they stand on top.
void ShopFacility::DrawBuyList()
{
    DrawListFrame("装備品の作成", false);
    DrawCategoryWindow(kBuyCategory, false);
    CTown::DrawVeil(kListVeil);
    // The same sum as in Buy, so the detail box describes the item that decide would purchase.
    const int selected = t.ShopGoods[t.ShopScroll + t.ShopPos];
    DrawDetailBox(selected, true);
    DrawMoneyBox(440, party.Gold, party.Money);
    {
        const Blend blend(DX_BLEND_ALPHA, 200);
        system.DrawImage(0, 130, t.Shop_Other[2], 1, 1);
    }
    system.DrawImage(144, 138, t.Shop_Other[0], 1, 1);
    DrawPageIcon(160, 88, t.menu->Inspect_Icon[t.ShopCategory], system.SceneFrame);
    // Stops after twelve rows or at the end of the goods, whichever comes first; a ShopLast of -1
    // draws none.
    for (int i = 0; i < kBuyRows && t.ShopScroll + i <= t.ShopLast; ++i) {
        const int y = 150 + 21 * i;
        const int id = t.ShopGoods[t.ShopScroll + i];
        system.DrawImage(144, y, t.Shop_Other[1], 1, 1);
        if (i == t.ShopPos)
            CTown::DrawRedFrame(144, y, 426, y + 21);
        // Dims a row the party cannot afford, by the same comparison that makes Buy refuse it. A
        // full count is refused there too but is not dimmed here.
        const Brightness dim(party.Money < EquipPrice[id] ? 128 : 255);
        Text(152, y + 2, kWhite, system.Font16, t.ItemName(id));
        Text(428, y + 2, kWhite, system.Font16, "×");
        system.DrawNumber(EquipNum[id], 440, y + 2, kSizeS, 0);
        system.DrawNumber(EquipPrice[id], 494, y + 2, kSizeS, 0);
    }
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, "購入する装備品を選択する");
}

void ShopFacility::DrawSellPage()
{
    DrawListFrame("装備品の作成", false);
    DrawCategoryWindow(kSellCategory, false);
    CTown::DrawVeil(kListVeil);
    // Must match the formula in Sell, or the box would show a different item from the one sold.
    const int id = t.SellPage * 20 + t.ShopScroll * 2 + t.ShopPos;
    const bool known = EquipObtained[id] >= 1;
    DrawDetailBox(id, known);
    // The price of an item never obtained is withheld: -1 leaves the box without a number.
    DrawMoneyBox(390, party.SellPrice, known ? SaleValue(id) : -1);
    DrawMoneyBox(440, party.Gold, party.Money);
    {
        const Blend blend(DX_BLEND_ALPHA, 200);
        system.DrawImage(0, 90, t.Shop_Other[2], 1, 1);
    }
    DrawPageIcon(160, 100, t.menu->Inspect_Icon[t.ShopCategory], system.SceneFrame);
    party.DrawItemPage(t.SellPage, 56, 164);
    // The grid starts at (56, 164), the same origin as given to DrawItemPage. Column 1 is at x 56
    // and column 2 at x 400, and row 9 is at y 353, so the frame and the page have to be moved
    // together.
    const int x = 56 + 344 * (t.ShopPos - 1);
    const int y = 164 + 21 * t.ShopScroll;
    CTown::DrawRedFrame(x, y, x + 344, y + 21);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, "売却する所持品を選択する");
}
