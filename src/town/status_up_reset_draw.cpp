// The reset preview: the character as a skill reset would leave it, beside its present stats, and the two questions
// drawn over it.
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/number_sizes.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/status_up.h"
#include "town/town.h"

#include <cstdio>

using party_draw::Text;

void StatusUpFacility::DrawResetPreview()
{
    // OpenResetPreview stored this number and filled the preview slot from the same character, so
    // both sides of the page belong together. The record read here is still untouched.
    const int n = t.StatusUpRoster;
    const CCharacter& c = Chara(n);
    t.DrawBackdrop(false);
    DrawSideFrame(true);
    t.DrawTurningRings(125, 250);
    DrawPortraitSlide(c.PortraitPicture, system.SceneFrame);
    system.DrawImage(0, 50, t.Lib_ST[8], 1, 1);
    Text(32, 64, kWhite, system.Font32, c.FullName.c_str());
    // A reset leaves the level as it is: both sides of the arrows show it.
    t.DrawLevelChange(c.Level, c.Level);
    system.DrawImage(0, 390, t.Lib_ST[9], 1, 1);
    // The figure a skill reset sets, whatever the level.
    const std::int64_t rows[2][2]
        = { { c.BonusPoints, c.BonusPoints }, { c.SkillPoints, std::int64_t{ c.SkillItemUses } + 2 + c.Level } };
    // Row 0 shows bonus points, which a skill reset leaves alone; row 1 shows skill points. Level
    // 20 with 3 skill items used gives 25, the same sum SkillReset sets, so the two formulas must
    // change together.
    for (int row = 0; row < 2; ++row) {
        const int y = 390 + 34 * row;
        system.DrawNumber(rows[row][0], 200, y, kSizeM, 0);
        dx_draw_image_rotated(300, y + 15, 0.3, 90 * kDegree, system.Triangle, 1);
        system.DrawNumber(rows[row][1], 320, y, kSizeM, 0);
    }
    // Asked of the real record, because the preview's StyleId is already cleared. Without a
    // subclass there is no loss to show.
    if (c.StyleId != 0) {
        system.DrawImage(0, 200, t.Lib_ST[10], 1, 1);
        Text(128, 208, kWhite, system.Font16, party.Epithet[c.StyleId]);
        Text(128, 242, dx_get_color(128, 128, 128), system.Font16, "-サブクラス無し-");
    }
    system.DrawImage(0, 472, t.Lib_ST[3], 1, 1);
    party.DrawStatusBlock(n, 52, 476, 1);
    party.DrawStatusCompare(kPreviewSlot, n, 428, 476, 1);
    dx_draw_image_rotated(422, 520, 0.5, 90 * kDegree, system.Triangle, 1);
    dx_draw_image_rotated(432, 520, 0.5, 90 * kDegree, system.Triangle, 1);
    // Under a question the title is left to DrawResetQuestion, as two texts at one spot would
    // overlap.
    if (t.StatusUpState == kResetPreview)
        DrawTitle("キャラリセットを行った場合の各種ステータス変化確認");
}

void StatusUpFacility::DrawResetQuestion()
{
    const int f = system.SceneFrame;
    const CCharacter& c = Chara(t.StatusUpRoster);
    // Drawn after the preview and before the window, so it dims only the page behind the question.
    CTown::DrawVeil(200);
    char first[192];
    char second[192];
    if (t.StatusUpState == kResetConfirm) {
        std::snprintf(first, sizeof first, "%sにキャラリセットを行います。", c.ShortName.c_str());
        std::snprintf(second, sizeof second, "よろしいですか？");
    } else {
        const char* book = t.ItemName(kResetBook);
        std::snprintf(first, sizeof first, "現在%sを%d個所持しています。", book, EquipNum[kResetBook]);
        std::snprintf(second, sizeof second, "%sのキャラリセットに、%sを使用しますか？", c.ShortName.c_str(), book);
    }
    // These point into the local buffers, which must stay alive until the window is drawn.
    const char* lines[2] = { first, second };
    t.DrawQuestionWindow(lines, system.YesNoCursor, f);
    DrawTitle("キャラリセットを行うかどうかの最終確認");
}
