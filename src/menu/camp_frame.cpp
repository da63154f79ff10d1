// The frame every camp page draws: background, header, menu grid and party strip, and the main page itself.
#include "menu/camp_frame.h"

#include "menu/menu.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

using party_draw::Blend;
using party_draw::Brightness;
using namespace camp;

namespace {

// Indexed by the cursor's cell number, so the order must follow the grid: 0 to 3 along the upper
// row, 4 to 7 along the lower. DrawMenuGrid's fixed plate positions count on the same order.
constexpr const char* kHelpLines[8] = {
    "キャラクターのステータスを閲覧する",
    "キャラクターの装備を変更する",
    "所持している装備、素材、特殊アイテムを確認する",
    "ダンジョンを脱出し、Kestrelleに帰還する",
    "パーティの隊列を変更する",
    "キャラのスキルポイントを使用してスキルを習得する",
    "ダンジョン内で休憩し、TPを消費する事でMPを回復させる",
    "各種オプション設定を行う",
};

} // namespace

void camp::ScreenBox(int r, int g, int b, int mode, int parameter)
{
    VeilScreen(mode, parameter, dx_get_color(r, g, b));
}

void CMenu::DrawBackground()
{
    // The still layers cost several whole-screen blends and a turned draw every frame, and nothing under them
    // moves but the shake, so they are drawn once and copied back after. Drawing off captures nothing.
    const CSystem& s = *system;
    // A change in either shake offset rebuilds the layers, because the copied picture has the old
    // offset baked in.
    if (BackdropTaken && BackdropShakeX == s.ShakeX && BackdropShakeY == s.ShakeY) {
        dx_draw_image(0, 0, BackdropScreen, 0);
    } else {
        DrawStillBackdrop();
        if (BackdropScreen >= 0 && platform::HeadlessDrawing()) {
            // The copy must be taken before the circles and the side accessory are drawn;
            // otherwise they would be baked into it and drawn over themselves on the next frame.
            dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, BackdropScreen, 0);
            BackdropTaken = true;
            BackdropShakeX = s.ShakeX;
            BackdropShakeY = s.ShakeY;
        }
    }
    DrawCircles();
    const Brightness tint(170, 255, 255);
    s.DrawImage(0, 0, town->SideAccessory00, 1, 1);
    const Blend blend(DX_BLEND_ADD, 100);
    s.DrawImage(0, 0, town->SideAccessory00, 1, 1);
}

void CMenu::DrawStillBackdrop()
{
    const CSystem& s = *system;
    // White is the base because the gradation is multiplied in below, and multiplying can only
    // darken. GlayBack at 85 of 255 covers about a third of it.
    FillScreen(dx_get_color(255, 255, 255));
    const Brightness tint(175, 190, 190);
    {
        const Blend blend(DX_BLEND_ALPHA, 85);
        s.DrawImage(0, 0, GlayBack, 1, 1);
    }
    {
        const Blend blend(DX_BLEND_MUL, 255);
        s.DrawImage(0, 0, BackGradation0, 1, 1);
        s.DrawRotated(400, 300, 1.0, kHalfTurn, BackGradation0, 1, 0, 1);
    }
    const Blend blend(DX_BLEND_ADD, 255);
    s.DrawImage(0, 0, BackGradation0, 1, 1);
}

void CMenu::DrawCircles()
{
    const CSystem& s = *system;
    const double angle = TickingCircleAngle(s);
    // The glow falls from 80 at the start of a second to 51 at its frame 59, then jumps back,
    // which gives one pulse a second.
    const Blend blend(DX_BLEND_ADD, 80 - s.SecondFrame / 2);
    s.DrawRotated(400, 300, 1.3, angle, town->AcsCircleL, 1, 0, 1);
    s.DrawRotated(400, 300, 2.0, -angle, town->AcsCircleL, 1, 0, 1);
}

void CMenu::DrawHeader(int brightness, bool upperAccessory)
{
    const CSystem& s = *system;
    const CParty& p = *party;
    // Drawn before the dimming starts, so it keeps full brightness on dimmed pages. DrawEquipment
    // asks for false because it has already drawn the picture itself.
    if (upperAccessory)
        s.DrawImage(0, 0, UpperAccessory, 1, 1);
    const Brightness dim(brightness);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image_rotated(100, 132, 1.0, kHalfTurn, NBase2, 1);
    }
    dx_draw_image(20, 118, p.Gold, 1);
    s.DrawNumber(p.Money, 96, 116, 3, 0);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image_rotated(100, 158, 1.0, kHalfTurn, NBase2, 1);
    }
    dx_draw_image(20, 144, p.PlayTime, 1);
    dx_draw_text_formatted(144, 150, kWhite, s.Font16, "%d：%.2d：%.2d", s.PlaySeconds / 3600,
        s.PlaySeconds % 3600 / 60, s.PlaySeconds % 60);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        s.DrawRotated(700, 132, 1.0, kHalfTurn, NBase2, 1, 1, 0);
    }
    const bool hard = p.HardMode == 1;
    const int level = hard ? p.MaxLevel() : p.AverageLevel();
    // The text starts 8 pixels further left for each digit, at 582 for level 7 and 574 for level
    // 42, which makes room for the longer number.
    dx_draw_text_formatted(590 - 8 * CSystem::CountDigits(level), 123, kWhite, s.Font16,
        hard ? "パーティ最大レベル　%d" : "パーティ平均レベル　%d", level);
    if (hard) {
        {
            const Blend blend(DX_BLEND_MUL, 255);
            s.DrawRotated(832, 158, 1.0, kHalfTurn, NBase2, 1, 1, 0);
        }
        dx_draw_text_formatted(678, 149, dx_get_color(255, 50, 50), s.Font16, "%s", "ハードモード");
    }
}

void CMenu::DrawMenuGrid(int cursor)
{
    system->DrawImage(0, 48, MenuBar2, 1, 1);
    // The plates lie on the same cells as the cursor box below. From the town, (527, 49) is cell
    // 3, escape, and (390, 84) is cell 6, rest; from the dungeon, (253, 84) is cell 5, skills.
    if (OpenedFrom == kFromTown) {
        dx_draw_image(527, 49, Other0, 1);
        dx_draw_image(390, 84, Other0, 1);
    } else if (OpenedFrom == kFromDungeon) {
        dx_draw_image(253, 84, Other0, 1);
    }
    const int x = 116 + 137 * (cursor % 4), y = 49 + 35 * (cursor / 4);
    const Blend blend(DX_BLEND_ADD, 255);
    dx_draw_box(x, y, x + 135, y + 30, dx_get_color(128, 128, 128), 1);
}

void CMenu::DrawHelpLine(int cursor)
{
    dx_draw_text_formatted(12, 12, kWhite, system->Font16, "%s", kHelpLines[cursor]);
}

void CMenu::DrawPartyStrip()
{
    party->DrawAllPanels(kStripTint[0], kStripTint[1], kStripTint[2]);
}

// The background, help line and party strip are left to the caller. The header takes its
// brightness as an argument; the one set here is for the grid.
void CMenu::DrawDimmedMain(bool upperAccessory)
{
    DrawHeader(128, upperAccessory);
    const Brightness dim(128);
    DrawMenuGrid(MainCursor);
}

// The cursor is an argument so that the escape and rest pages can show their own entry lit.
void CMenu::DrawMainActive(int cursor)
{
    DrawBackground();
    DrawHeader(255);
    DrawMenuGrid(cursor);
    DrawHelpLine(cursor);
    DrawPartyStrip();
}

void CMenu::DrawMain()
{
    const int frame = system->SceneFrame;
    // Entering has its own drawing because its panels are placed one by one. Closing is the normal
    // page under a black veil that reaches 255 at frame 17.
    if (MainState != kMainEntering) {
        DrawMainActive(MainCursor);
        if (MainState == kMainClosing)
            ScreenBox(0, 0, 0, DX_BLEND_ALPHA, 15 * frame);
        return;
    }
    DrawBackground();
    DrawHeader(255);
    DrawMenuGrid(MainCursor);
    DrawHelpLine(MainCursor);
    for (int strength : { 255, 100 }) {
        const Blend blend(DX_BLEND_MUL, strength);
        dx_draw_image(0, 487, party->PartyBase, 1);
    }
    for (int i = 0; i < 12; ++i) {
        // The slots follow one another by a frame. Slot 5 is 36 pixels to the left at strength 0
        // on frame 5, and in place at strength 240 on frame 17; slot 11 settles last, on frame 23.
        const int shift = frame < i + 12 ? 3 * (i + 12 - frame) : 0;
        const Blend blend(DX_BLEND_ALPHA, (frame - i) * 20);
        party->DrawPanel(
            SlotX(i) - shift, SlotY(i), party->FormationSlots[i], kStripTint[0], kStripTint[1], kStripTint[2]);
    }
    // The black cover is at 255 or above through frame 3 and reaches 0 at frame 20.
    ScreenBox(0, 0, 0, DX_BLEND_ALPHA, 300 - 15 * frame);
}
