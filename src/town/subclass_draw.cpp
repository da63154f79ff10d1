// The subclass pages: the subclasses on offer with the one under the cursor described, the skills it teaches, and
// the notice and the confirmation drawn over the list.
#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/status_up.h"
#include "town/subclass_rows.h"
#include "town/town.h"

#include <cstdio>

using party_draw::Blend;
using party_draw::Text;

namespace {

constexpr const char* kListTitle = "習得したいサブクラスの選択";

unsigned NameColour()
{
    return dx_get_color(255, 200, 200);
}

} // namespace

// Draws the plain list and also the layer beneath the skill table and the questions. StatusUpState
// decides which parts appear, so a new state must be checked against each condition here.
void StatusUpFacility::DrawSubclassPage()
{
    const int state = t.StatusUpState;
    const int n = t.StatusUpRoster;
    const CCharacter& c = Chara(n);
    const int style = t.SubclassChoices[t.StatusUpCursor];
    t.DrawBackdrop(false);
    DrawSideFrame(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        system.DrawImage(70, 0, t.Lib_ST[12], 1, 1);
    }
    DrawPortraitSlide(c.PortraitPicture, t.StatusUpFrames);
    const int bar = system.ChoiceBar_M[2];
    // SubclassChoicesLast is an index, not a count, so the bound is inclusive. Row k = 2 has its
    // bar at y 170 and its text at y 172.
    for (int k = 0; k <= t.SubclassChoicesLast; ++k) {
        const bool cursor = k == t.StatusUpCursor;
        const int x = cursor ? 110 : 94;
        const int y = 128 + 21 * k;
        system.DrawImage(x, y, bar, 1, 1);
        if (cursor) {
            const Blend blend(DX_BLEND_ADD, 128);
            system.DrawImage(x, y, bar, 1, 1);
        }
        Text(x + 20, 130 + 21 * k, kWhite, system.Font16, party.Epithet[t.SubclassChoices[k]]);
    }
    system.DrawImage(0, 50, t.Lib_ST[11], 1, 1);
    Text(70, 56, kWhite, system.Font32, c.FullName.c_str());
    Text(70, 94, kWhite, system.Font16, party.Epithet[n]);
    // DrawSubclassSkills puts the selected skill's text in this same band at y 492, so the
    // subclass text must stay out of it in that state.
    if (state != kSubclassSkills) {
        // The lookup gives nullptr outside 100-113 and the row is read directly, so the choices
        // may hold only ids in that range. Style 105 gives kSubclassRows[5].
        const SubclassRow* row = SubclassRowOf(style);
        // The questions have room for the first subclass's long second line in one piece.
        const bool joined = state != kSubclassList && row->joinedLine != nullptr;
        // Only style 100 has a joined line: its questions show the first line, the joined line and
        // two blanks, while the list shows three separate lines and one blank.
        const char* lines[4]
            = { row->lines[0], joined ? row->joinedLine : row->lines[1], joined ? "" : row->lines[2], "" };
        {
            const Blend blend(DX_BLEND_MUL, 255);
            system.DrawImage(0, 492, t.Lib_ST[13], 1, 1);
        }
        Text(10, 496, NameColour(), system.Font16, party.Epithet[style]);
        constexpr int kLineY[4] = { 516, 533, 550, 567 };
        for (int line = 0; line < 4; ++line)
            Text(20, kLineY[line], kWhite, system.Font16, lines[line]);
    }
    if (state == kSubclassList)
        system.DrawImage(0, 394, t.Lib_ST[17], 1, 1);
    system.DrawImage(556, 420, t.Lib_ST[6], 1, 1);
    system.DrawNumber(EquipNum[kSubclassItem], 740, 440, kSizeM, 0);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    // The skill table and the questions draw titles of their own after this page, so drawing one
    // here in those states would put two on top of each other.
    if (state == kSubclassList)
        DrawTitle(kListTitle);
}

// Redraws the list page, darkens it with the veil and builds the skill table on top, so the order
// of these calls is the stacking order.
void StatusUpFacility::DrawSubclassSkills()
{
    DrawSubclassPage();
    CTown::DrawVeil(200);
    const int style = t.SubclassChoices[t.StatusUpCursor];
    int w = 0, h = 0;
    dx_get_image_size(t.Lib_ST[2], &w, &h);
    // The position is the picture's centre: half its size is added so that its top left corner
    // lands at (0, 240).
    system.DrawRotated(w / 2, 240 + h / 2, 1.0, 0.0, t.Lib_ST[2], 1, 1, 1);
    dx_draw_text_formatted(32, 248, kWhite, system.Font16, "%sの習得可能スキル", party.Epithet[style]);
    system.DrawImage(-1, 280, t.Lib_ST[14], 1, 1);
    system.DrawImage(108, 290, t.Lib_ST[15], 1, 1);
    const CClassSkill& skills = *party.classSkill;
    // SubclassSkillsLast is -1 for an empty list, and then no row is drawn.
    for (int k = 0; k <= t.SubclassSkillsLast; ++k) {
        const int y = 302 + 21 * k;
        const int id = t.SubclassSkills[k];
        system.DrawImage(106, y, t.Lib_ST[16], 1, 1);
        Text(114, y + 2, kWhite, system.Font16, skills.SkillName[id]);
        system.DrawNumber(SkillMaxLevel[id], 406, y + 2, kSizeS, 0);
        system.DrawNumber(SkillCost[id], 480, y + 2, kSizeS, 1);
        if (k == t.SubclassSkillCursor)
            CTown::DrawRedFrame(106, y, 387, y + 21);
    }
    {
        const Blend blend(DX_BLEND_MUL, 255);
        system.DrawImage(0, 492, t.Lib_ST[13], 1, 1);
    }
    {
        // The second pass lays the band over its own multiplied copy, covering more of the page
        // behind the skill text.
        const Blend blend(DX_BLEND_ALPHA, 80);
        system.DrawImage(0, 492, t.Lib_ST[13], 1, 1);
    }
    const int id = t.SubclassSkills[t.SubclassSkillCursor];
    Text(10, 496, NameColour(), system.Font16, skills.SkillName[id]);
    const char* lines[4]
        = { skills.SkillText1[id], skills.SkillText2[id], skills.SkillText3[id], skills.SkillText4[id] };
    for (int line = 0; line < 4; ++line)
        Text(20, 518 + 18 * line, kWhite, system.Font16, lines[line]);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    DrawTitle(kListTitle);
}

// Draws only the veil, the window and the title, so the page that should show through has to be
// drawn before this call.
void StatusUpFacility::DrawSubclassQuestion()
{
    const int f = system.SceneFrame;
    const char* item = t.ItemName(kSubclassItem);
    CTown::DrawVeil(200);
    char first[256];
    char second[192];
    // Every state other than the missing item takes the confirmation text, which needs a valid
    // roster number and list cursor. snprintf cuts text that is too long and still terminates it.
    if (t.StatusUpState == kSubclassMissing) {
        std::snprintf(first, sizeof first, "キャラにサブクラスを習得させるには、");
        std::snprintf(second, sizeof second, "%sが一つ以上必要です！", item);
    } else {
        const CCharacter& c = Chara(t.StatusUpRoster);
        std::snprintf(first, sizeof first, "%sを一つ消費し、%sにサブクラス「%s」を習得させます。", item,
            c.ShortName.c_str(), party.Epithet[t.SubclassChoices[t.StatusUpCursor]]);
        std::snprintf(second, sizeof second, "よろしいですか？");
    }
    const char* lines[2] = { first, second };
    // Only the confirmation passes the yes/no cursor; the notice has nothing to choose.
    if (t.StatusUpState == kSubclassConfirm)
        t.DrawQuestionWindow(lines, system.YesNoCursor, f);
    else
        t.DrawAlertWindow(lines, f);
    DrawTitle("サブクラスを習得させるかどうかの最終確認");
}
