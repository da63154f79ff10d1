// The status page's drawing: the character choice over the dimmed main page, and the three views of a formation
// slot's record (the blank record for an empty slot).
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"

#include <cstdint>

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

namespace {

// Index into EquipName of the item whose name labels the use counter in the last row of
// DrawStatusOther.
constexpr int kSkillItem = 808;
constexpr int kSkillRowsPerColumn = 20;

// Indexed by the view number that DrawStatus computes, so the order must match kStatusMain,
// kStatusSkills and kStatusOther.
constexpr const char* kViewHelp[3] = {
    "キャラクターのメインステータス情報",
    "キャラクターの所持スキル情報",
    "キャラクターのその他情報",
};

// The stats the other-information view draws as bars: HP, attack, defence, magic, mind, speed.
constexpr int kBarStats[6] = { 0, 3, 4, 5, 6, 7 };

} // namespace

void CMenu::DrawStatus()
{
    const CSystem& s = *system;
    DrawBackground();
    if (StatusState == kStatusChoice) {
        DrawDimmedMain(false);
        DrawPartyStrip();
        DrawPickMarker(StatusSlot, StatusPickTimer);
        s.DrawImage(0, 0, UpperAccessory, 1, 1);
        dx_draw_text_formatted(12, 12, kWhite, s.Font16, "ステータスを閲覧したいキャラの選択");
        return;
    }
    const int r = MemberAt(StatusSlot);
    // The explanation is a state of kStatusExplanation or more, and the remainder is the view
    // beneath it. UpdateStatusView enters it with exactly kStatusExplanation, which gives 0, the
    // main view. The choice state has to return before this point because the result indexes
    // kViewHelp.
    const int view = StatusState % kStatusExplanation;
    if (view == kStatusMain)
        DrawStatusMain(r);
    else if (view == kStatusSkills)
        DrawStatusSkills(r);
    else if (view == kStatusOther)
        DrawStatusOther(r);
    s.DrawImage(0, 0, UpperAccessory, 1, 1);
    dx_draw_text_formatted(12, 12, kWhite, s.Font16, "%s", kViewHelp[view]);
    // Drawn last so that it covers the view. StatusScroll moves the picture up;
    // UpdateStatusExplanation keeps it between 0 and StatusScrollMax.
    if (StatusState >= kStatusExplanation)
        dx_draw_image(0, -StatusScroll, Status_LExplain0, 1);
}

void CMenu::DrawStatusMain(int r)
{
    const CSystem& s = *system;
    CParty& p = *party;
    dx_draw_image(0, 241, p.EquipBase, 1);
    dx_draw_image(0, 348, p.StatusBase, 1);
    dx_draw_image(0, 455, p.ResistBase, 1);
    dx_draw_image(0, 560, Status_Other[1], 1);
    DrawPortraitSlide(r, StatusTimer);
    p.DrawEquipment(r, 58, 245);
    p.DrawStatusBlock(r, 58, 352, 0);
    p.DrawResistBlock(r, 58, 459, 0);
    const CCharacter& c = Record(r);
    if (r != 0) {
        dx_draw_image(60, 564, Status_Other[0], 1);
        s.DrawNumber(c.HpRegen, 210, 566, 1, 1);
        s.DrawNumber(c.MpRegen, 382, 566, 1, 1);
    } else {
        const Brightness dim(128);
        dx_draw_image(60, 564, Status_Other[0], 1);
    }
    DrawNameBlock(r);
    DrawFrameBlock(StatusSlot);
    DrawViewCaption(Status_RBExplain[1]);
    {
        // The block ends the Blend object's lifetime before the next picture goes over the same
        // spot.
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(0, 122, Status_RightBottom, 1);
    }
    dx_draw_image(0, 122, Status_RBExplain[2], 1);
    {
        const Brightness dim(r != 0 ? 255 : 128);
        dx_draw_image(537, 265, p.StatusLV, 1);
    }
    // The 14 counters stand 21 pixels apart, from y 290 for the first to 290 + 21 * 13 = 563 for
    // the last.
    if (r != 0)
        for (int e = 0; e < kStatPointKinds; ++e)
            s.DrawNumber(c.StatPoints[e], 780, 290 + 21 * e, 1, 1);
}

// The list comes from SkillCount and SkillList, not from r, so ShowStatusSlot must have rebuilt
// both for the current slot.
void CMenu::DrawStatusSkills(int r)
{
    const CSystem& s = *system;
    s.DrawScaledRotated(412, 300, 1.0, 7.5, kQuarterTurn, party->EquipBase, 0);
    DrawPortraitSlide(r, StatusTimer);
    if (r != 0)
        DrawSkillList();
    DrawNameBlock(r);
    DrawFrameBlock(StatusSlot);
    DrawViewCaption(Status_RBExplain[7]);
}

void CMenu::DrawSkillList()
{
    const CSystem& s = *system;
    const CClassSkill& skills = *party->classSkill;
    int k = 0;
    for (int i = 0; i < SkillCount && i < kSkillListSize; ++i) {
        const SkillListEntry& e = SkillList[i];
        // k counts drawn entries only, so a skipped one leaves no gap in the grid.
        if (e.SkillId == -1)
            continue;
        // Columns fill downwards. The 24th drawn skill has k = 23, so column 1 and row 3: x = 344,
        // y = 63, and its bar lands at (414, 227).
        const int x = 344 * (k / kSkillRowsPerColumn), y = 21 * (k % kSkillRowsPerColumn);
        ++k;
        const int id = e.SkillId;
        // The boosts (1-12 and 25-36) and skills 120 and 121, which SetAptitudes hands out, share
        // bar 0. Other ids below 1000, such as the spells from 500 on, take bar 4, and the rest
        // bar 6.
        const int bar = id < 50 || id == 120 || id == 121 ? 0 : (id < 1000 ? 4 : 6);
        {
            const Blend veil(DX_BLEND_ALPHA, 200);
            dx_draw_image(70 + x, 164 + y, s.ChoiceBar_L[bar], 1);
        }
        // The marks set by BuildSkillList win over the level: an unlearned skill without its
        // aptitude gets the darkest grey, not the lighter one for level 0.
        unsigned colour = kWhite;
        if (e.SkillMark == kMarkMastered)
            colour = dx_get_color(0, 255, 175);
        else if (e.SkillMark == kMarkNoAptitude)
            colour = dx_get_color(80, 80, 80);
        else if (e.Level == 0)
            colour = dx_get_color(140, 140, 140);
        const char* name = id >= 0 && id < kSkillIds ? skills.SkillName[id] : nullptr;
        dx_draw_text_formatted(80 + x, 166 + y, colour, s.Font16, "%s Lv%d", name != nullptr ? name : "", e.Level);
    }
}

void CMenu::DrawStatusOther(int r)
{
    const CSystem& s = *system;
    const CCharacter& c = Record(r);
    DrawPortraitSlide(r, StatusTimer);
    DrawNameBlock(r);
    DrawFrameBlock(StatusSlot);
    DrawViewCaption(Status_RBExplain[3]);
    dx_draw_image(0, 0, Status_Other[4], 1);
    // A bar is two pixels long per point of StatBase, boosts and style modifiers included, and is
    // drawn a second time additively to brighten it. A base of 90 gives a length of 180: the bar
    // runs from x 146 to 326 and the number 90 stands at x 324.
    for (int d = 0; d < 6; ++d) {
        const int length = static_cast<int>(2 * c.StatBase[kBarStats[d]]);
        const int y = 170 + 15 * d;
        dx_draw_image_stretched(146, y, 146 + length, y + 12, Status_Other[2], 1);
        {
            const Blend glow(DX_BLEND_ADD, 128);
            dx_draw_image_stretched(146, y, 146 + length, y + 12, Status_Other[2], 1);
        }
        s.DrawNumber(length / 2, 144 + length, 166 + 15 * d, 1, 0);
    }
    for (int k = 0; k < kBonusAllocKinds; ++k)
        s.DrawNumber(c.BonusAlloc[k], 282, 279 + 21 * k, 1, 1);
    for (int j = 0; j < kBoostKinds; ++j) {
        // From 10 upwards the red part drops to 100, which turns the number cyan; 9 still shows
        // untinted.
        const Brightness tint(c.Boosts[j] >= 10 ? 100 : 255, 255, 255);
        s.DrawNumber(c.Boosts[j], 282, 421 + 21 * j, 1, 1);
    }
    // Both the table and the entry may be null; the label then shows only its fixed text.
    const char* itemName = party->equipList != nullptr ? party->equipList->EquipName[kSkillItem] : nullptr;
    for (int row = 0; row < 4; ++row) {
        const int y = 272 + 25 * row;
        {
            const Blend veil(DX_BLEND_ALPHA, 200);
            dx_draw_image(0, y - 2, Status_Other[5], 1);
        }
        switch (row) {
        case 0:
            dx_draw_text_formatted(500, y, kWhite, s.Font16, "戦闘ポイント");
            s.DrawNumber(c.BattlePoints, 770, y, 1, 1);
            break;
        case 1:
            dx_draw_text_formatted(500, y, kWhite, s.Font16, "LvUPボーナスストック");
            DrawSignedValue(c.BonusPoints, y);
            break;
        case 2:
            dx_draw_text_formatted(500, y, kWhite, s.Font16, "スキルポイントストック");
            DrawSignedValue(c.SkillPoints, y);
            break;
        default:
            dx_draw_text_formatted(500, y, kWhite, s.Font16, "%s使用数", itemName != nullptr ? itemName : "");
            s.DrawNumber(c.SkillItemUses, 770, y, 1, 1);
            break;
        }
    }
}

void CMenu::DrawSignedValue(int value, int y)
{
    const CSystem& s = *system;
    if (value >= 0) {
        s.DrawNumber(value, 770, y, 1, 1);
        return;
    }
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const int64_t magnitude = -static_cast<int64_t>(value);
    const Brightness red(255, 128, 128);
    s.DrawNumber(magnitude, 770, y, 1, 1);
    // The sign is placed by hand, 8 pixels left of 770 per digit: for -35 that is x 754. The
    // Brightness object still exists here, so it covers number and sign alike.
    dx_draw_text_formatted(770 - 8 * CSystem::CountDigits(magnitude), y, kWhite, s.Font16, "-");
}
