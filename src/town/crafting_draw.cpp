// The workshop's pages: the recipe grid with its materials panel, and the question before a craft.
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;
using party_draw::Text;

namespace {

// Draws the recipe grid and the materials panel, both for browsing and as the background of the
// craft question. The two pages share DrawRecipeGrid and DrawMaterials, and a flag tells the grid
// whether it is being confirmed. While browsing, SceneFrame drives the entrance of the cells;
// during the question the cells stand still and SceneFrame goes to the question window. The
// drawing only reads the shop's state, and later calls lie over earlier ones, so their order
// matters.
constexpr int kSeparator = 11;
/// Frames after a cell's turn in which it slides in from the left.
constexpr int kCellEntrance = 8;
constexpr const char* kHelp = "素材アイテムを消費し、装備品を作成する";

// Grey means that something is short: a whole recipe in the grid, a single material in the panel.
unsigned Shade(bool enough)
{
    return enough ? kWhite : dx_get_color(128, 128, 128);
}

} // namespace

void ShopFacility::DrawRecipeGrid(bool confirming)
{
    const int f = system.SceneFrame;
    // Cell c slides in from the left over the frames after frame c, so the cells arrive one after another.
    const auto cellX = [&](int c) {
        const int x = 62 + 340 * (c % 2);
        // At f = c the cell stands 24 pixels to the left, then comes 3 closer each frame: 3 remain
        // at f = c + 7, and at c + 8 it is in place. Cell 4 thus arrives at frame 12.
        return !confirming && f < c + kCellEntrance ? x - (24 - 3 * (f - c)) : x;
    };
    for (int c = 0; c < kGridCells; ++c) {
        const int i = t.ShopScroll * 2 + c;
        // Recipes fill the cells in order, so the first index past the end means that no later
        // cell has one either.
        if (i > t.ShopLast)
            break;
        const int x = cellX(c);
        const int y = 144 + 21 * (c / 2);
        const int result = t.ShopGoods[i];
        const bool enough = HasMaterials(i);
        // The alpha starts at 0 on the cell's own turn and reaches 240 at c + 8, the frame on
        // which the slide ends.
        const Blend blend(DX_BLEND_ALPHA, confirming ? 255 : 30 * (f - c));
        dx_draw_image(x, y, t.Shop_Other[7], 1);
        // During the question names stay white, and recipes that lack materials get a cover
        // picture over the plate instead of grey text.
        Text(x + 8, y + 2, confirming ? kWhite : Shade(enough), system.Font16, t.ItemName(result));
        Text(x + 285, y + 3, kWhite, system.Font16, "×");
        system.DrawNumber(EquipNum[result], x + 297, y + 2, kSizeS, 0);
        if (confirming && !enough)
            dx_draw_image(x, y, t.Shop_Other[8], 1);
    }
    // Also on the empty cell after an odd count, which has no plate of its own.
    const int x = cellX(t.ShopPos);
    const int y = 144 + 21 * (t.ShopPos / 2);
    const unsigned red = dx_get_color(255, 0, 0);
    // Two outlines, one inside the other, make a frame two pixels thick.
    dx_draw_box(x, y, x + 281, y + 21, red, 0);
    dx_draw_box(x + 1, y + 1, x + 280, y + 20, red, 0);
}

void ShopFacility::DrawMaterials(int i)
{
    dx_draw_image(401, 368, t.Shop_Other[4], 1);
    for (int j = 0; j < CTown::kRecipePairs; ++j) {
        const RecipePair& p = t.Recipes[i][j];
        // An unused pair is skipped, but its line stays free, because y follows the pair's
        // position: the third pair stands at 386 + 32 = 418.
        if (p.material < 1)
            continue;
        const int y = 386 + 16 * j;
        // The same comparison as in HasMaterials, made for each pair, so the panel shows which
        // material keeps a recipe grey.
        const unsigned colour = Shade(EquipNum[p.material] >= p.count);
        Text(468, y, colour, system.Font16, t.ItemName(p.material));
        dx_draw_text_formatted(740, y, colour, system.Font16, "%d/%d", EquipNum[p.material], p.count);
    }
}

void ShopFacility::DrawRecipeList()
{
    const int f = system.SceneFrame;
    const int i = RecipeIndex();
    DrawListFrame("装備品作成", true);
    CTown::DrawVeil(kListVeil);
    dx_draw_image(0, 132, t.Shop_Other[6], 1);
    DrawPageIcon(160, 88, t.Shop_Other[5], f);
    DrawRecipeGrid(false);
    DrawMaterials(i);
    // Both numbers count from 1, whereas the index and ShopLast count from 0: the first of six
    // recipes reads 1 and 6.
    system.DrawNumber(i + 1, 640, 103, kSizeM, 1);
    dx_draw_image(658, 113, system.NumberS[kSeparator], 1);
    system.DrawNumber(t.ShopLast + 1, 666, 114, kSizeS, 0);
    DrawDetailBox(t.ShopGoods[i], true);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, kHelp);
}

void ShopFacility::DrawConfirm()
{
    const int f = system.SceneFrame;
    const int i = RecipeIndex();
    DrawListFrame("装備品作成", true);
    CTown::DrawVeil(kListVeil);
    dx_draw_image(0, 132, t.Shop_Other[6], 1);
    // The icon gets a fixed frame here, while the browsing page hands it the running one.
    DrawPageIcon(160, 88, t.Shop_Other[5], kCellEntrance);
    DrawRecipeGrid(true);
    DrawMaterials(i);
    DrawDetailBox(t.ShopGoods[i], true);
    // A second veil goes over the grid and the panels, and the question window is drawn after it
    // so that it is not darkened.
    CTown::DrawVeil(200);
    char first[192];
    // The size limit cuts an overlong item name instead of writing past the buffer. `lines` points
    // into this buffer, which therefore has to live until the window is drawn.
    std::snprintf(first, sizeof first, "素材を使用し、サブ装備「%s」を作成します。", t.ItemName(t.ShopGoods[i]));
    const char* lines[2] = { first, "よろしいですか？" };
    t.DrawQuestionWindow(lines, system.YesNoCursor, f);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    Text(12, 12, kWhite, system.Font16, kHelp);
}
