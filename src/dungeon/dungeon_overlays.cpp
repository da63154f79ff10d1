/*
 * Draws what lies over the dungeon view: fades, notices, the TP loss and party lost scenes, and
 * the floor's title and intro. Nothing here advances a state; the pictures are worked out from
 * DungeonState, the step fields and system->SceneFrame, which the update code moves on. The fade
 * lengths therefore have to agree with the frame limits there, or a scene would change with the
 * screen half dark. Blend mode and brightness are shared drawing state and are set back after use.
 */
#include "battle/battle_start.h"
#include "dungeon/damaged_floor_notice.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "town/town.h"

#include <algorithm>

namespace {

constexpr const char* kFullWidthDigits[10] = { "０", "１", "２", "３", "４", "５", "６", "７", "８", "９" };

// The alert banner opened or closed to a vertical scale: plain, then again with additive.
void DrawAlertBanner(const CSystem& system, const FloorColour& tint, double scaleY, int additive)
{
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    system.DrawScaledRotated(400, 280, 1.0, scaleY, 0.0, system.AlertPicture, 0);
    dx_set_blend_mode(DX_BLEND_ADD, additive);
    system.DrawScaledRotated(400, 280, 1.0, scaleY, 0.0, system.AlertPicture, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);
}

void DrawTwoLines(const CSystem& system, int x, const char* first, const char* second)
{
    const unsigned white = dx_get_color(255, 255, 255);
    dx_draw_text_formatted(x, 244, white, system.Font16, "%s", first);
    dx_draw_text_formatted(x, 262, white, system.Font16, "%s", second);
}
// A notice waiting for decide or cancel: the banner opens over 5 frames and its lines fade in.
void DrawNotice(const CSystem& system, const FloorColour& tint, int frame, const char* first, const char* second)
{
    // At frame 3 the banner stands at 0.6 of its height and the lines have an alpha of 150, which
    // passes 255 at frame 6.
    DrawAlertBanner(system, tint, frame < 5 ? 0.2 * frame : 1.0, 128);
    dx_set_blend_mode(DX_BLEND_ALPHA, 50 * frame);
    DrawTwoLines(system, 128, first, second);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
} // namespace

void CDungeon::DrawFloorTitleLine()
{
    if (Floor < 1 || Floor > 21)
        return;
    const unsigned white = dx_get_color(255, 255, 255);
    const char* name = FloorName(Floor);
    if (Floor < 10)
        dx_draw_text_formatted(8, 14, white, system->Font16, "%sＦ　%s", kFullWidthDigits[Floor], name);
    else
        dx_draw_text_formatted(8, 14, white, system->Font16, "%dＦ　%s", Floor, name);
}

void CDungeon::DrawStateOverlay()
{
    const int f = system->SceneFrame;
    switch (DungeonState) {
    case kStateFullMap: {
        DarkenScreen(std::min(200, 10 * f));
        const int s = system->SecondFrame;
        const double angle = TickingCircleAngle(*system);
        const int ring = town ? town->AcsCircleL : 0;
        dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
        dx_set_blend_mode(DX_BLEND_ADD, 64 - s / 2);
        system->DrawRotated(640, 440, 1.6, angle, ring, 1, 0, 1);
        system->DrawRotated(480, 360, 2.4, -angle, ring, 1, 0, 1);
        dx_set_draw_bright(255, 255, 255);
        dx_set_blend_mode(DX_BLEND_ALPHA, std::min(255, 12 * f));
        DrawFullMap(MapScrollX, MapScrollY);
        return;
    }
    case kStateRandomBattle:
        DarkenScreen(5 * f);
        system->TileWipe(1);
        return;
    // Starts at 300, where the battle opening's 5 * f arrives after 60 frames, stays at 255 or
    // more through frame 9 and reaches 0 at frame 60, as UpdateAfterBattle ends.
    case kStateAfterBattle: DarkenScreen(300 - 5 * f); return;
    case kStateTpLoss: DrawTpLossOverlay(); return;
    case kStatePartyLost: DrawPartyLostOverlay(); return;
    case kStateToCamp: DarkenScreen(10 * f); return;
    case kStateFromCamp: DarkenScreen(300 - 10 * f); return;
    case kStateHardModeRefusal:
        DrawNotice(*system, FloorTint, f, "ハードモードでは、設定されたチャレンジレベルよりLvの高い仲間がいる場合",
            "ボスイベントを開始する事が出来ません！");
        return;
    // The veil grows to 290 by frame 29, stands at 300 on frame 30, when UpdatePushBack moves the
    // leader, and is gone at 60.
    case kStatePushBack: DarkenScreen(f < 30 ? 10 * f : 300 - 10 * (f - 30)); return;
    case kStateFloorRefused: {
        // The local array owns the strings and must outlive the c_str pointers passed to
        // DrawNotice.
        const std::array<std::string, 2> lines = DamagedFloorNotice(RefusedFloor);
        DrawNotice(*system, FloorTint, f, lines[0].c_str(), lines[1].c_str());
        return;
    }
    default: return;
    }
}

void CDungeon::DrawTpLossOverlay()
{
    const int f = system->SceneFrame;
    switch (TpLossStep) {
    case 0: DarkenScreen(6 * f); return;
    case 1: DarkenScreen(128); return;
    case 2: {
        DarkenScreen(128);
        const int roster = TpLossSlot >= 0 && TpLossSlot < kFormationSlots ? party->FormationSlots[TpLossSlot] : 0;
        const CCharacter* member = roster > 0 && roster < kRosterSize ? party->Characters[roster].get() : nullptr;
        if (!member)
            return;
        party->LoadPortrait(roster);
        const int portrait = member->PortraitPicture;
        dx_set_blend_mode(DX_BLEND_ALPHA, 25 * f);
        dx_set_draw_bright(0, 0, 0);
        // A black copy drawn first serves as the shadow. At frame 10 it stops at 12 (30 - 18) and
        // the portrait at 0 (30 - 30), the same frame from which UpdateTpLoss accepts a button.
        dx_draw_image(std::min(12, 3 * f - 18), 6, portrait, 1);
        dx_set_draw_bright(255, 255, 255);
        dx_draw_image(std::min(0, 3 * f - 30), 0, portrait, 1);
        dx_set_blend_mode(DX_BLEND_ALPHA, 30 * f);
        dx_draw_image(0, 410, battle ? battle->OtherPicture(1) : 0, 1);
        dx_draw_image(0, 440, battle ? battle->OtherPicture(2) : 0, 1);
        dx_set_blend_mode(DX_BLEND_ALPHA, 30 * f);
        const unsigned white = dx_get_color(255, 255, 255);
        const int x = std::max(24, 56 - 4 * f);
        dx_draw_text_formatted(x, 398, white, system->Font16, "%sのTPが０になりました！", member->ShortName.c_str());
        dx_draw_text_formatted(
            x, 428, white, system->Font16, "%sがパーティから離脱します！", member->ShortName.c_str());
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        return;
    }
    case 3: DarkenScreen(128 - 6 * f); return;
    default: return;
    }
}

void CDungeon::DrawPartyLostOverlay()
{
    const int f = system->SceneFrame;
    if (PartyLostStep == 0) {
        DarkenScreen(std::min(5 * f, 150));
        // The banner opens from frame 30 to 35, before UpdatePartyLost accepts a button at 40.
        if (f >= 30)
            DrawAlertBanner(*system, FloorTint, f < 35 ? (f - 30) * 0.2 : 1.0, 255);
        dx_set_blend_mode(DX_BLEND_ALPHA, f < 30 ? 0 : (f - 30) * 50);
        DrawTwoLines(*system, 128, "前衛キャラがいなくなりました！", "Kestrelleに帰還します！");
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        return;
    }
    DarkenScreen(150);
    if (f < 5)
        DrawAlertBanner(*system, FloorTint, 1.0 - 0.2 * f, 255);
    // Laid over the veil of 150, this adds 2.5 a frame in whole numbers: 204 + 51 = 255 at frame
    // 102, so the screen is black before the return to town at 120.
    DarkenScreen(2 * f + f / 2);
}

void CDungeon::DrawFloorIntro()
{
    const int f = system->SceneFrame;
    // These values hold for frames 100 to 179. Before that the veil thins from 255 to 203 by frame
    // 39, and then the title fades in; from 180 both fade out, and a skip to frame 210 lands at
    // veil 110 and banner 100.
    int veil = 200, banner = 255;
    if (f < 40) {
        veil = 255 - f - f / 3;
        banner = 0;
    } else if (f < 100) {
        banner = 4 * f - 160;
    } else if (f >= 180) {
        veil = 200 - 3 * (f - 180);
        banner = 250 - 5 * (f - 180);
    }
    DarkenScreen(veil);

    dx_set_blend_mode(DX_BLEND_ALPHA, banner);
    dx_set_draw_bright(FloorTint.r, FloorTint.g, FloorTint.b);
    dx_draw_image(0, 0, IntroTitles[0], 1);
    dx_set_draw_bright(255, 255, 255);
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    dx_set_blend_mode(DX_BLEND_ALPHA, banner);
    dx_draw_image(0, 264, IntroTitles[1], 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    if (f >= 40) {
        dx_set_blend_mode(DX_BLEND_ALPHA, banner);
        // The circle slides from x 140 to 200 while turning from -30 degrees to 0, rests until
        // 180, then drifts on the same way towards 260; the title moves in the opposite direction.
        if (f < 100) {
            dx_draw_image_rotated(f + 100, 224, 1.0, (f - 100) * 0.5 * kDegree, FloorCircle, 1);
            dx_draw_image(100 - f, 0, FloorTitle, 1);
        } else if (f < 180) {
            dx_draw_image_rotated(200, 224, 1.0, 0.0, FloorCircle, 1);
            dx_draw_image(0, 0, FloorTitle, 1);
        } else {
            dx_draw_image_rotated(f + 20, 224, 1.0, (f - 180) * 0.5 * kDegree, FloorCircle, 1);
            dx_draw_image(180 - f, 0, FloorTitle, 1);
        }
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }

    dx_set_blend_mode(DX_BLEND_ALPHA, banner);
    dx_draw_image(324, 366, IntroTitles[2], 1);
    system->DrawNumber(Floor, 364, 366, 2, 0);
    // The last picture follows the number at 28 pixels a digit: x is 392 for floor 7 and 420 for
    // floor 12.
    dx_draw_image(364 + 28 * CSystem::CountDigits(Floor), 366, IntroTitles[3], 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
