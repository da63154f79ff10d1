// The equipment page's drawing: the member choice over the dimmed main page, the slot view of the member, and the
// item list over the darkened slot view with the preview compared against the member.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

void CMenu::DrawEquipment()
{
    const CSystem& s = *system;
    DrawBackground();
    s.DrawImage(0, 0, UpperAccessory, 1, 1);
    if (EquipState == kEquipMember) {
        DrawDimmedMain(false);
        dx_draw_text_formatted(12, 12, kWhite, s.Font16, "装備変更を行うキャラの選択");
        DrawPartyStrip();
        DrawPickMarker(EquipChar, EquipPickTimer);
        return;
    }
    const int r = MemberAt(EquipChar);
    if (EquipState == kEquipSlot)
        DrawEquipSlotView(r);
    else
        DrawEquipList(r);
    // The help line stands over the list's veil, which would dim it with the slots under the list.
    dx_draw_text_formatted(12, 12, kWhite, s.Font16, "装備を変更したいスロットの選択");
}

void CMenu::DrawEquipSlotCursor()
{
    const int k = EquipSlotCursor;
    const unsigned red = dx_get_color(255, 0, 0);
    dx_draw_box(58 + 8 * k, 45 + 22 * k, 402 + 8 * k, 66 + 22 * k, red, 0);
    dx_draw_box(59 + 8 * k, 46 + 22 * k, 401 + 8 * k, 65 + 22 * k, red, 0);
}

void CMenu::DrawEquipSlotView(int r)
{
    const CSystem& s = *system;
    CParty& p = *party;
    dx_draw_image(0, 40, p.EquipBase, 1);
    for (int k = 0; k < 2; ++k)
        s.DrawScaledRotated(400, 437, 1.4, 1.0, 0.0, p.StatusBase, 0);
    DrawPortraitSlide(r, EquipSlotTimer);
    p.DrawEquipment(r, 58, 45);
    p.DrawStatusBlock(r, 30, 394, 0);
    p.DrawResistBlock(r, 408, 394, 0);
    DrawEquipSlotCursor();
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(0, 492, NBase0, 1);
    }
    // An empty slot is named as its line names it: the item table's texts of id 0 are dashes that read as unfinished.
    const int worn = r != 0 ? Record(r).EquipSlots[EquipSlotCursor] : -1;
    if (worn == 0)
        party_draw::EmptySlotText(10, 496, s.Font16);
    else if (worn > 0 && p.equipList != nullptr)
        DrawItemText(*p.equipList, s.Font16, worn);
    DrawFrameBlock(EquipChar);
}

void CMenu::DrawEquipList(int r)
{
    const CSystem& s = *system;
    CParty& p = *party;
    dx_draw_image(0, 40, p.EquipBase, 1);
    if (r != 0)
        dx_draw_image(0, 0, Record(r).PortraitPicture, 1);
    p.DrawEquipment(r, 58, 45);
    DrawEquipSlotCursor();
    DrawFrameBlock(EquipChar);
    ScreenBox(0, 0, 0, DX_BLEND_ALPHA, 200);
    for (int k = 0; k < 2; ++k)
        s.DrawScaledRotated(400, 437, 1.4, 1.0, 0.0, p.StatusBase, 0);
    p.DrawStatusCompare(kPreviewSlot, r, 30, 394, 0);
    p.DrawResistCompare(kPreviewSlot, r, 408, 394, 0);
    {
        // The icon turns in from -72 degrees while it grows to its full size.
        const int t = EquipListTimer;
        const bool turning = t <= kIconFrames;
        s.DrawRotated(540, 78, turning ? 0.76 + 0.04 * t : 1.0, turning ? (12 * t - 72) * kDegree : 0.0,
            Inspect_Icon[EquipState - kEquipMainList], 1, 0, 0);
    }
    DrawFooterPlate(NBase0);
    const int id = EquipListId();
    if (EquipRow >= 0 && id > 0 && id < kItemIds && EquipObtained[id] != 0 && p.equipList != nullptr)
        DrawItemText(*p.equipList, s.Font16, id);
    p.DrawItemPage(EquipListPage, 56, 164);
    dx_draw_image(56, 143, p.RemoveEquipBar, 1);
    dx_draw_text_formatted(326, 145, dx_get_color(255, 100, 100), s.Font16, "- 装 備 を 外 す -");
    // The remove row is one bar across both columns under its words: its frame spans the whole bar, where a
    // column's frame would end across the words.
    const bool removeRow = EquipRow < 0;
    const int x = removeRow ? 0 : 344 * (EquipColumn - 1), y = 21 * EquipRow;
    const int right = removeRow ? 56 + 2 * 344 : 400 + x;
    const unsigned red = dx_get_color(255, 0, 0);
    dx_draw_box(56 + x, 164 + y, right, 185 + y, red, 0);
    dx_draw_box(57 + x, 165 + y, right - 1, 184 + y, red, 0);
}
