// The items page's drawing: the four category icons over the darkened main page, the page of ids and the footer
// describing the id under the cursor.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

void CMenu::DrawItems()
{
    const CSystem& s = *system;
    CParty& p = *party;
    // On black, not over the main page: the category ring stands over the header, and the faint list plate of the
    // category choice over the party strip, which would both show under them with the screen effects off.
    ScreenBox(0, 0, 0, DX_BLEND_NONE, 0);
    s.DrawImage(0, 0, UpperAccessory, 1, 1);
    const bool browsing = ItemState == kItemBrowsing;
    dx_draw_text_formatted(12, 12, kWhite, s.Font16, "%s",
        browsing ? "詳細を閲覧したい所持品を選択する" : "閲覧する所持品のカテゴリを選択する");
    {
        const Blend veil(DX_BLEND_ALPHA, browsing ? 255 : 64);
        for (int k = 0; k < 2; ++k)
            s.DrawScaledRotated(450, 372, 1.4, 2.45, 0.0, p.EquipBase, 0);
    }

    // The icons turn in from -72 degrees and grow while the page opens; the unchosen ones stay smaller and dim.
    const bool turning = ItemTimer <= kIconFrames;
    const double scale = turning ? 0.64 + 0.06 * ItemTimer : 1.0;
    const double angle = turning ? (12 * ItemTimer - 72) * kDegree : 0.0;
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == ItemCategory;
        const Brightness dim(chosen ? 255 : 128);
        s.DrawRotated(120 + 130 * i, 172, chosen ? scale : scale * 2 / 3, angle, Inspect_Icon[i], 1, 0, 0);
    }
    const int x = 120 + 130 * ItemCategory;
    {
        const Blend glow(DX_BLEND_ADD, 255);
        s.DrawRotated(x, 172, 1.0, (60 * s.PlaySeconds + s.SecondFrame) * kDegree, town->AcsCircleS, 1, 0, 0);
    }
    s.DrawRotated(x, 172, scale, angle, Inspect_Icon[ItemCategory], 1, 0, 0);

    if (browsing) {
        p.DrawItemPage(ItemPage, 56, 274);
        const int cx = 344 * (ItemColumn - 1), cy = 21 * ItemRow;
        const unsigned red = dx_get_color(255, 0, 0);
        dx_draw_box(56 + cx, 274 + cy, 400 + cx, 295 + cy, red, 0);
        dx_draw_box(57 + cx, 275 + cy, 399 + cx, 294 + cy, red, 0);
    } else {
        const Blend veil(DX_BLEND_ALPHA, 64);
        p.DrawItemPage(kInventoryCategories[ItemCategory].firstPage, 56, 274);
    }
    DrawFooterPlate(NBase0);
    const int id = ItemPage * 20 + 2 * ItemRow + ItemColumn;
    if (browsing && id > 0 && id < kItemIds && EquipObtained[id] >= 1 && p.equipList != nullptr)
        DrawItemText(*p.equipList, s.Font16, id);
}
