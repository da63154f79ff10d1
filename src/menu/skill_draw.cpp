// The skill learning page's drawing: the member choice over the dimmed main page, the 18-row skill window with its
// scroll bar and the level-up flash, and the refusal over the main page in the dungeon.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/class_skill.h"

#include <algorithm>

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

namespace {

// The flash runs while SkillLearnTimer is below this. The timer's start value of 100 lies beyond
// it, so no flash shows before something has been learned.
constexpr int kFlashFrames = 50;
constexpr int kFlashWideFrames = 8;

// Both marks that bar learning share the grey; DrawSkillRows tells them apart by laying Skill_NaN
// over the one without aptitude. A learnable skill, like any unlisted mark, is white.
unsigned MarkColour(int mark)
{
    switch (mark) {
    case CMenu::kMarkNoAptitude:
    case CMenu::kMarkTooFewPoints: return dx_get_color(128, 128, 128);
    case CMenu::kMarkMastered: return dx_get_color(0, 255, 175);
    default: return kWhite;
    }
}

} // namespace

void CMenu::DrawSkills()
{
    const CSystem& s = *system;
    // The refusal is a dialog over the main page, so this branch draws that page itself and
    // returns before the common background. MainCursor still stands on the entry that was decided
    // on.
    if (SkillPageState == kRefused) {
        DrawMainActive(MainCursor);
        DrawRefusal("ダンジョン内では キャラのスキル習得を行う事は出来ません！");
        return;
    }
    DrawBackground();
    if (SkillPageState == kSkillChoice) {
        DrawDimmedMain(true);
        dx_draw_text_formatted(12, 12, kWhite, s.Font16, "スキル習得を行うキャラの選択");
        DrawPartyStrip();
        DrawPickMarker(SkillChar, SkillPickTimer);
        return;
    }
    if (SkillPageState == kSkillList)
        DrawSkillPage();
}

void CMenu::DrawSkillPage()
{
    const CSystem& s = *system;
    const CParty& p = *party;
    // SkillChar is a formation slot, not a roster number. For an empty slot r is 0: the portrait
    // is left out and the other fields come from the blank record.
    const int r = MemberAt(SkillChar);
    const CCharacter& c = Record(r);
    s.DrawScaledRotated(226, 300, 1.0, 6.4, kQuarterTurn, p.EquipBase, 0);
    s.DrawImage(0, 0, UpperAccessory, 1, 1);
    dx_draw_text_formatted(12, 12, kWhite, s.Font16, "どのスキルを習得するかの選択");
    DrawPortraitSlide(r, SkillListTimer);
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image_rotated(160, 64, 1.0, 0.0, NBase2, 1, 1);
    }
    party_draw::Text(8, 56, dx_get_color(150, 255, 255), s.Font16, p.Epithet[r]);
    DrawFrameBlock(SkillChar);
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(300, 420, NBase1, 1);
    }
    // The measuring call takes no font, so the size has to be 32 beforehand for the width to match
    // the Font32 text. The name then ends at x 780: a width of 160 starts it at 620.
    dx_set_font_size(32);
    const int width = dx_measure_text_formatted("%s", c.FullName.c_str());
    dx_draw_text_formatted(780 - width, 428, kWhite, s.Font32, "%s", c.FullName.c_str());
    dx_set_font_size(16);
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(300, 464, NBase2, 1);
    }
    dx_draw_text_formatted(554, 468, kWhite, s.Font16, "所持スキルポイント　%d", c.SkillPoints);

    dx_draw_box(8, 100, 16, 477, dx_get_color(255, 255, 255), 1);
    dx_draw_box(9, 101, 15, 476, dx_get_color(0, 0, 0), 1);
    // Guards the division for a list with no skills.
    if (SkillCount > 0) {
        // Hundredths of a pixel per skill, which keeps the fraction in whole numbers. With 40
        // skills u is 932: the bar is 167 high, and at SkillTop 22 it runs from 307 to 474, just
        // inside the frame. It fits only while SkillCount is at least kSkillRows.
        const int u = 37300 / SkillCount;
        const int top = 102 + u * SkillTop / 100;
        dx_draw_box(10, top, 14, top + u * kSkillRows / 100, dx_get_color(255, 255, 255), 1);
    }
    dx_draw_image(18, 86, Skill_MiniExp2, 1);
    DrawSkillRows();

    // Drawn after the rows so that it lies over them. SkillLearnRow counts from the top of the
    // window, not of the list: row 2 gives y 153, about the middle of that row.
    if (SkillLearnTimer < kFlashFrames) {
        const int l = SkillLearnTimer;
        // The width shrinks from 13 times at frame 0 to 2.5 times at frame 7, then stays at 1.
        const double wide = l < kFlashWideFrames ? 1.0 + 1.5 * (kFlashWideFrames - l) : 1.0;
        const int y = 100 + 21 * SkillLearnRow + 11;
        {
            // The value is above 255 through frame 7 and has fallen to 6 by frame 49, so the
            // picture is nearly gone when the flash ends.
            const Blend fade(DX_BLEND_ALPHA, 300 - 6 * l);
            s.DrawScaledRotated(168, y, wide, 1.0, 0.0, Skill_LevelUp, 0);
        }
        const Blend glow(DX_BLEND_ADD, 200 - 4 * l);
        s.DrawScaledRotated(168, y, wide, 1.0, 0.0, Skill_LevelUp, 0);
    }

    {
        const Blend veil(DX_BLEND_ALPHA, 200);
        dx_draw_image(0, 492, NBase0, 1);
    }
    {
        const Blend darken(DX_BLEND_MUL, 255);
        dx_draw_image(0, 492, NBase0, 1);
    }
    // The list index under the cursor is the scroll position plus the window row: top 22 and row 5
    // give entry 27. The limit keeps the index from running past the array's end.
    const int id = SkillList[std::min(SkillTop + SkillRow, kSkillListSize - 1)].SkillId;
    if (id >= 0 && id < kSkillIds && p.classSkill != nullptr) {
        const CClassSkill& skills = *p.classSkill;
        party_draw::Text(10, 498, dx_get_color(0, 255, 175), s.Font16, skills.SkillName[id]);
        const char* lines[4]
            = { skills.SkillText1[id], skills.SkillText2[id], skills.SkillText3[id], skills.SkillText4[id] };
        for (int i = 0; i < 4; ++i)
            party_draw::Text(20, 521 + 17 * i, kWhite, s.Font16, lines[i]);
    }
}

void CMenu::DrawSkillRows()
{
    const CSystem& s = *system;
    const CClassSkill* skills = party->classSkill;
    // Every roster character holds 20 or more skills; a shorter list just leaves its last rows empty.
    for (int row = 0; row < kSkillRows && SkillTop + row < SkillCount && SkillTop + row < kSkillListSize; ++row) {
        const int y = 100 + 21 * row;
        const SkillListEntry& e = SkillList[SkillTop + row];
        // SkillRow is relative to the window, so it is compared with the row and not with the list
        // index.
        const bool cursor = row == SkillRow;
        dx_draw_image(18, y, Skill_ExpBase3, 1);
        if (cursor) {
            const Blend glow(DX_BLEND_ADD, 128);
            dx_draw_image(18, y, Skill_ExpBase3, 1);
        }
        // Guards the name, maximum level and cost tables, which are all indexed by the id; an
        // unknown id still gets its row and level.
        const bool known = e.SkillId >= 0 && e.SkillId < kSkillIds;
        const char* name = known && skills != nullptr ? skills->SkillName[e.SkillId] : nullptr;
        dx_draw_text_formatted(26, y + 2, MarkColour(e.SkillMark), s.Font16, "%s Lv%d", name ? name : "", e.Level);
        if (known) {
            const bool dim = e.SkillMark == kMarkNoAptitude || e.SkillMark == kMarkTooFewPoints;
            const bool mastered = e.SkillMark == kMarkMastered;
            // DrawNumber is given no colour, so the brightness tints the digits to match
            // MarkColour: 128 grey, (0, 255, 175) for mastered, full white otherwise.
            const Brightness tint(
                dim ? 128 : (mastered ? 0 : 255), dim ? 128 : 255, dim ? 128 : (mastered ? 175 : 255));
            s.DrawNumber(SkillMaxLevel[e.SkillId], 403, y + 2, 1, 0);
            s.DrawNumber(SkillCost[e.SkillId], 480, y + 2, 1, 1);
        }
        if (e.SkillMark == kMarkMastered)
            dx_draw_image(18, y, Skill_Master, 1);
        else if (e.SkillMark == kMarkNoAptitude)
            dx_draw_image(18, y, Skill_NaN, 1);
        // Comes last so the mark pictures cannot cover it; two boxes, one pixel apart, make the
        // outline thicker.
        if (cursor) {
            const unsigned red = dx_get_color(255, 0, 0);
            dx_draw_box(18, y, 385, y + 21, red, 0);
            dx_draw_box(19, y + 1, 384, y + 20, red, 0);
        }
    }
}
