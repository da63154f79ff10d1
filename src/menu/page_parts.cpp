// Pieces the camp's character pages share: the state change, the portrait that slides in, the name block, the
// right-bottom frame with its small formation map, and the item description footer (which the shop draws too).
#include "dungeon/event_list.h"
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

namespace {

// The last timer value that still slides; from 6 on the portrait stands at rest.
constexpr int kSlideFrames = 5;

} // namespace

void CMenu::SetState(int& field, int value)
{
    field = value;
    system->SceneFrame = 0;
}

void CMenu::SetState(int& field, int value, int sound)
{
    SetState(field, value);
    system->PlaySe(sound);
}

// A number outside the roster, or one with no character behind it, also counts as empty, so a
// nonzero result can index Characters directly. The slot is used as an index as it comes, so the
// caller keeps it within the formation.
int CMenu::MemberAt(int slot) const
{
    const int n = party->FormationSlots[slot];
    return n > 0 && n < kRosterSize && party->Characters[n] ? n : 0;
}

// A missing character falls back to record 0 as well, so Characters[0] must exist before any page
// draws. The result refers to the party's own record, not to a copy.
const CCharacter& CMenu::Record(int r) const
{
    return r > 0 && r < kRosterSize && party->Characters[r] ? *party->Characters[r] : *party->Characters[0];
}

void CMenu::DrawPortraitSlide(int r, int timer)
{
    if (r == 0)
        return;
    const int portrait = Record(r).PortraitPicture;
    if (timer > kSlideFrames) {
        dx_draw_image(0, 0, portrait, 1);
        return;
    }
    // Timer 1 draws at x 60 with strength 40, timer 5 at x 12 with strength 200; the next step is
    // the plain picture at x 0.
    const Blend fade(DX_BLEND_ALPHA, 40 * timer);
    dx_draw_image(72 - 12 * timer, 0, portrait, 1);
}

void CMenu::DrawNameBlock(int r)
{
    const CSystem& s = *system;
    // An empty slot shows just the dimmed plate and returns before any field of the blank record
    // is printed.
    if (r == 0) {
        const Brightness dim(128);
        dx_draw_image(0, 40, Status_NameBase0, 1);
        return;
    }
    const CCharacter& c = Record(r);
    dx_draw_image(0, 40, c.StyleId == 0 ? Status_NameBase0 : Status_NameBase1, 1);
    dx_set_font_size(32);
    dx_draw_text_formatted(70, 45, kWhite, s.Font32, "%s", c.FullName.c_str());
    dx_set_font_size(16);
    // Each digit moves the label and number 24 to the left: level 7 puts "Lv" at 526 and the
    // number at 548, level 42 at 502 and 524.
    const int digits = CSystem::CountDigits(c.Level);
    dx_draw_text_formatted(550 - 24 * digits, 56, kWhite, s.Font16, "Lv");
    s.DrawNumber(c.Level, 550 - 24 * digits + 22, 32, 2, 0);
    const CParty& p = *party;
    if (c.StyleId == 0) {
        party_draw::Text(70, 109, kWhite, s.Font16, p.Epithet[r]);
    } else {
        party_draw::Text(104, 109, kWhite, s.Font16, p.Epithet[r]);
        // StyleId also indexes Epithet for the second line, so it is checked against the table's
        // size first.
        if (c.StyleId > 0 && c.StyleId < kEpithets)
            party_draw::Text(104, 132, kWhite, s.Font16, p.Epithet[c.StyleId]);
    }
    s.DrawNumber(c.Exp, 70, 84, 1, 0);
    s.DrawNumber(CParty::ExpForLevel(c.Level, c.ExpPercent), 278, 84, 1, 0);
}

void CMenu::DrawFrameBlock(int slot)
{
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(0, 38, Status_RightBottom, 1);
    }
    dx_draw_image(0, 38, Status_RBExplain[0], 1);
    dx_draw_image(744, 43, Status_RightBottomFrame, 1);
    for (int k = 0; k < kFormationSlots; ++k) {
        // Rows are counted upwards from the bottom: slot 6 is column 2, row 1, which gives x 26
        // and y -10, so its box runs from (772, 55) to (780, 59).
        const int x = 13 * (k % 4), y = -10 * (k / 4);
        if (MemberAt(k) != 0)
            dx_draw_box(746 + x, 65 + y, 754 + x, 69 + y, dx_get_color(255, 255, 255), 1);
        // Tested apart from the member, so the red outline also shows on an empty slot.
        if (k == slot)
            dx_draw_box(744 + x, 63 + y, 755 + x, 71 + y, dx_get_color(255, 0, 0), 0);
    }
}

void CMenu::DrawViewCaption(int caption)
{
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(0, 80, Status_RightBottom, 1);
    }
    dx_draw_image(0, 80, caption, 1);
}

void camp::DrawFooterPlate(int plate)
{
    // Each pass blends with what the one before left on the screen, so the order shapes the
    // result: shadow, veil, glow, and the darkening last.
    DrawPlateShadow(255, [&] { dx_draw_image(0, 492, plate, 1); });
    {
        const Blend veil(DX_BLEND_ALPHA, 200);
        dx_draw_image(0, 492, plate, 1);
    }
    {
        const Blend glow(DX_BLEND_ADD, 100);
        dx_draw_image(0, 492, plate, 1);
    }
    const Blend darken(DX_BLEND_MUL, 255);
    dx_draw_image(0, 492, plate, 1);
}

void camp::DrawItemText(const CEquipList& list, int font, int id)
{
    // The id indexes five tables below, so one out of range leaves the footer without text.
    if (id < 0 || id >= kItemIds)
        return;
    party_draw::Text(10, 496, dx_get_color(255, 200, 200), font, list.EquipName[id]);
    const char* lines[4] = { list.EquipText1[id], list.EquipText2[id], list.EquipText3[id], list.EquipEffectText[id] };
    for (int i = 0; i < 4; ++i)
        party_draw::Text(20, 516 + 17 * i, kWhite, font, lines[i]);
}

int camp::LastPage(const InventoryCategory& category, const CEventList& events)
{
    constexpr int kEndingFlag = 2014;
    // Flag values 0 and 1 keep the ordinary last page; the longer range needs 2 or more.
    return events.EventFlag[kEndingFlag] >= 2 ? category.lastPageAfterEnding : category.lastPage;
}

// The two columns of every page form one ring. With pages 3 to 5, right from column 2 of page 5
// lands on column 1 of page 3, and left from there goes back. With a single page only the column
// changes. The >= and <= tests also bring a page outside the range back into it. `column` must
// come in as 1 or 2.
void camp::StepListColumn(int& column, int& page, bool right, int firstPage, int lastPage)
{
    if (right) {
        if (column == 1) {
            column = 2;
            return;
        }
        column = 1;
        page = page >= lastPage ? firstPage : page + 1;
    } else {
        if (column == 2) {
            column = 1;
            return;
        }
        column = 2;
        page = page <= firstPage ? lastPage : page - 1;
    }
}
