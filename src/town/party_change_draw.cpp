// The party arrangement's pages: the menu with the unequip page over it, the formation with the character list,
// and the favourite formations with their confirmations.
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/party_change.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;
using party_draw::Text;

namespace {

constexpr TownTint kPartyTint{ 255, 225, 0 };
// Number of frames the opening animations run: the formation ring shrinks to its resting size as
// FormationZoom climbs to this value, and the favourite pictures grow as FavouriteZoom does.
constexpr int kZoomFrames = 7;

// The order is tied to the state numbers: UpdateMenu opens kSlots + 10 * PartyMenu, so row 1 leads
// to 20 (kUnequip) and row 3 to 40 (kStore). Moving a label means moving its state and its help
// text too.
constexpr const char* kPartyMenuLabels[PartyFacility::kMenuRows]
    = { "パーティ変更", "装備品を一括で外す", "スタメン呼び出し", "スタメン登録", "戻る" };
constexpr const char* kPartyMenuHelp[PartyFacility::kMenuRows]
    = { "パーティメンバーを変更する", "全てのキャラの装備品を外す", "お気に入りのパーティ構成を呼び出す",
          "現在のパーティをお気に入り登録する", "Kestrelleに戻る" };
// Indexed by PartyChoice, the same value UnequipAll receives, so the order here must match its
// meaning of 0 and 1.
constexpr const char* kUnequipOptions[2] = { "全員の全装備を外す", "パーティ外のキャラの装備のみ外す" };

void RedFrame(int x, int y, int w, int h)
{
    const unsigned red = dx_get_color(255, 0, 0);
    dx_draw_box(x, y, x + w, y + h, red, 0);
    dx_draw_box(x + 2, y + 2, x + w - 2, y + h - 2, red, 0);
}

// Counts on across seconds, so an angle made from it does not jump back when SecondFrame restarts:
// 2 seconds and 30 frames give 150.
int FrameCount(const CSystem& system)
{
    return system.PlaySeconds * 60 + system.SecondFrame;
}

} // namespace

// x and y place the front row; each row behind it sits 56 higher and 12 further right. With x 20
// and y 530, slot 5 lands at 214, 474.
void CTown::DrawFavouriteFormation(int x, int y, int index, int stored)
{
    for (int i = 0; i < kFormationSlots; ++i)
        party->DrawPanelSmall(x + 182 * (i % 4) + 12 * (i / 4), y - 56 * (i / 4), FavouriteSlots[index][i]);
    // Laid over the panels just drawn when the favourite was never stored, so it has to come after
    // the loop.
    if (stored == 0)
        dx_draw_image(0, y - 120, Vil_Other[2], 1);
}

void PartyFacility::Draw()
{
    switch (t.PartyState) {
    case CTown::kFacilityEnter:
    case kMenu:
    case kLeave: DrawMenuPage(); break;
    case kUnequip:
    case kUnequipConfirm: DrawUnequip(); break;
    case kSlots:
    case kPick: DrawFormationPage(); break;
    case kRecall:
    case kRecallConfirm:
    case kStore:
    case kStoreConfirm: DrawFavouritePage(); break;
    default: break;
    }
}

// Multiplies the full screen width by the colour, which can only darken what is already there; a
// strength below 255 weakens the effect. The bands therefore go down before the panels and texts
// that stand on them.
void PartyFacility::DrawBand(int y0, int y1, int r, int g, int b, int strength)
{
    const Blend blend(DX_BLEND_MUL, strength);
    dx_draw_box(0, y0, 800, y1, dx_get_color(r, g, b), 1);
}

void PartyFacility::DrawSideAccessory()
{
    const Brightness tint(kPartyTint.r, kPartyTint.g, kPartyTint.b);
    system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
    const Blend blend(DX_BLEND_ADD, 100);
    system.DrawImage(0, 0, t.SideAccessory00, 1, 1);
}

// Also the background of the unequip page, where PartyMenu is still 1 because only UpdateMenu
// moves it. PartyMenu indexes the help texts and must stay within 0 to 4.
void PartyFacility::DrawMenuPage()
{
    t.DrawBackdrop(false);
    {
        const Brightness grey(180);
        const Blend blend(DX_BLEND_MUL, 220);
        system.DrawScaledRotated(400, 124, 1.0, 1.21, 0.0, t.CursorBack, 1);
    }
    const FacilityMenu menu{
        .labels = kPartyMenuLabels,
        .help = kPartyMenuHelp[t.PartyMenu],
        .cursor = t.PartyMenu,
        .greyRows = 0,
        .bar = system.ChoiceBar_L[3],
        .tint = kPartyTint,
        .keeper = t.KeeperPicture,
        .panorama = CTown::kPartyChange,
    };
    t.DrawFacilityMenuPage(menu);
    t.DrawFade(t.PartyState);
}

void PartyFacility::DrawUnequip()
{
    const int f = system.SceneFrame;
    DrawMenuPage();
    // The veil dims the whole menu, so the chosen row is drawn once more above it, its bar a
    // second time with additive blending to make it stand out.
    CTown::DrawVeil(150);
    system.DrawScaledRotated(316, 101, 0.5, 0.2, 0.0, system.Triangle, 1);
    const int bar = system.ChoiceBar_L[3];
    dx_draw_image(-40, 92, bar, 1);
    {
        const Blend blend(DX_BLEND_ADD, 255);
        dx_draw_image(-40, 92, bar, 1);
    }
    Text(80, 94, kWhite, system.Font16, kPartyMenuLabels[1]);
    for (int option = 0; option < 2; ++option) {
        dx_draw_image(328, 92 + 22 * option, bar, 1);
        Text(336, 94 + 22 * option, kWhite, system.Font16, kUnequipOptions[option]);
    }
    // Follows PartyChoice in the same steps of 22 as the options: y is 92 for the first and 114
    // for the second.
    RedFrame(328, 92 + 22 * t.PartyChoice, 344, 21);
    system.DrawImage(0, 0, t.UpperAccessory, 1, 1);
    if (t.PartyState == kUnequip) {
        Text(12, 12, kWhite, system.Font16, "全てのキャラの装備品を外す");
        return;
    }
    // A second veil dims the options as well, leaving the question window as the one bright part
    // while the choice stays visible behind it.
    CTown::DrawVeil(150);
    const char* lines[2] = { t.PartyChoice == 0 ? "全キャラクターの全ての装備品を外します。"
                                                : "パーティに加入していないキャラクターの全装備を外します。",
        "よろしいですか？" };
    t.DrawQuestionWindow(lines, t.PartyYesNo, f);
    Text(12, 12, kWhite, system.Font16, "装備全解除の最終確認");
}

// Draws both halves in either state and dims the one that has no input: the list while a slot is
// chosen, the formation while a member is picked.
void PartyFacility::DrawFormationPage()
{
    const bool picking = t.PartyState == kPick;
    t.DrawBackdrop(false);
    DrawSideAccessory();
    DrawBand(60, 242, 150, 120, 0, picking ? 100 : 255);
    party.DrawAllPanelsSmall(20, 180);
    // The panels set their own blend modes, so the page behind the list is dimmed with a veil instead.
    if (picking) {
        const Blend blend(DX_BLEND_ALPHA, 155);
        dx_draw_box(0, 60, 800, 242, 0, 1);
    }
    {
        const int slot = t.FormationCursor;
        // The ring repeats the panel layout, offset from the panels' origin of 20, 180 to a
        // panel's middle. Slot 6 gives x 94 + 364 + 12 = 470 and y 206 - 56 = 150.
        const int x = 94 + 182 * (slot % 4) + 12 * (slot / 4);
        const int y = 206 - 56 * (slot / 4);
        // UpdateSlots sets FormationZoom to 4 on a move, so the ring starts 3 steps large (0.33 +
        // 0.6 = 0.93) and shrinks to 0.33. The counter stands still while picking, hence the fixed
        // 0.
        const int zoom = picking ? 0 : std::max(0, kZoomFrames - t.FormationZoom);
        const double turn = 2 * kDegree * FrameCount(system);
        const Brightness tint(255, 200, 0);
        {
            const Blend blend(DX_BLEND_ADD, 100);
            system.DrawRotated(x, y, 0.5 + 0.3 * zoom, -turn, t.AcsCircleS, 1, 0, 1);
        }
        system.DrawRotated(x, y, 0.33 + 0.2 * zoom, turn, t.AcsCircleS, 1, 0, 1);
    }
    DrawBand(290, 570, 150, 150, 0, picking ? 255 : 100);
    party.DrawRosterListHalf(20, 300, t.PickTopRow, 8, 1);
    if (!picking) {
        const Blend blend(DX_BLEND_ALPHA, 155);
        dx_draw_box(0, 290, 800, 570, 0, 1);
    }
    if (!picking) {
        {
            const Blend blend(DX_BLEND_MUL, 255);
            dx_draw_image(0, 244, t.Vil_Other[0], 1);
        }
        dx_draw_image(0, 244, t.Vil_Other[1], 1);
        Text(12, 12, kWhite, system.Font16, "メンバーを変更したい隊列場所を選択する");
        return;
    }
    // PickCursor counts within the visible rows, two entries to a row, so scrolling does not enter
    // here: cursor 5 is at 594, 382.
    const int x = 210 + 384 * (t.PickCursor % 2);
    const int y = 316 + 33 * (t.PickCursor / 2);
    dx_draw_image_rotated(x, y, 1.0, 0.0, party.PBaseHalfSel, 1);
    {
        const int f = system.SecondFrame;
        // A glow that repeats each second: from frame 0 to 59 its strength falls from 240 to 4
        // while it stretches, mostly in height, to about 1.59.
        const Blend blend(DX_BLEND_ADD, 240 - 4 * f);
        system.DrawScaledRotatedF(x, y, 1 + 0.0014 * f, 1 + 0.01 * f, 0.0, party.PBaseHalfSel, 0);
    }
    t.DrawListCounter(18, 261, t.PickCursor + 2 * t.PickTopRow, party.RosterListLast);
    Text(12, 12, kWhite, system.Font16, "新しくパーティに入れたいキャラを選択する");
}

void PartyFacility::DrawFavouritePage()
{
    const int state = t.PartyState;
    const bool recall = state == kRecall || state == kRecallConfirm;
    const int choice = t.PartyChoice;
    t.DrawBackdrop(false);
    system.DrawImage(382, 63, t.CirclePanorama[CTown::kPartyChange], 1, 1);
    DrawSideAccessory();
    DrawBand(40, 222, 150, 120, 0);
    party.DrawAllPanelsSmall(20, 160);
    DrawBand(234, 250, 100, 80, 0);
    dx_draw_image(0, 224, t.Vil_Other[3], 1);
    Text(640, 234, kWhite, system.Font16, "現在のパーティ構成");
    DrawBand(410, 592, 150, 120, 0);
    t.DrawFavouriteFormation(20, 530, choice, t.FavouriteUsed[choice]);
    DrawBand(381, 397, 100, 80, 0);
    dx_draw_image(0, 398, t.Vil_Other[3], 1);
    dx_draw_text_formatted(560, 381, kWhite, system.Font16, "%d番に登録されたパーティ構成", choice + 1);
    // The triangles point the way the formation is copied: up from the stored one, down into it. The picture
    // points right, so a quarter turn either way.
    const int bob = system.SecondFrame / 6;
    // bob goes from 0 to 9 within a second and snaps back; subtracted it moves the triangles up,
    // added it moves them down.
    for (int i = 0; i < 3; ++i) {
        if (recall)
            system.DrawRotated(600, 290 + 30 * i - bob, 1.5, -kQuarterTurn, system.Triangle, 1, 0, 1);
        else
            system.DrawRotated(600, 280 + 30 * i + bob, 1.5, kQuarterTurn, system.Triangle, 1, 0, 1);
    }
    // Set to 0 when the menu opens the page and not when the choice changes, so the pictures grow
    // in once per visit.
    const int zoom = t.FavouriteZoom;
    const bool growing = zoom < kZoomFrames;
    for (int i = 0; i < PartyFacility::kFavourites; ++i) {
        const int x = 80 + 116 * i;
        if (i == choice) {
            // The chosen picture turns in from -84 degrees, 12 per frame, and stands upright at
            // frame 7.
            const double angle = growing ? (12 * zoom - 84) * kDegree : 0.0;
            system.DrawRotated(x, 348, growing ? 0.167 * zoom : 1.0, angle, t.Vil_Other[4 + i], 1, 0, 1);
            const Blend blend(DX_BLEND_ADD, 255);
            system.DrawRotated(x, 348, 0.66, kDegree * FrameCount(system), t.AcsCircleS, 1, 0, 1);
        } else {
            const Brightness grey(128);
            system.DrawRotated(x, 348, growing ? 0.1 * zoom : 0.66, 0.0, t.Vil_Other[4 + i], 1, 0, 1);
        }
    }
    if (state == kRecall || state == kStore) {
        Text(12, 12, kWhite, system.Font16,
            recall ? "呼び出すパーティ構成を選択する" : "現在のパーティ構成を何番に登録するか選択する");
        return;
    }
    const int f = system.SceneFrame;
    CTown::DrawVeil(200);
    char first[192];
    // Each of these formats must hold exactly one %d, since the call below passes only the
    // favourite's number, counted from 1.
    const char* format = recall ? "現在のパーティを解散し、%d番に登録されているパーティを呼び出します。"
        : t.FavouriteUsed[choice] != 0 ? "%d番に登録してあるパーティ構成を、現在のパーティ構成で上書きします。"
                                       : "現在のパーティ構成を%d番に登録します。";
    std::snprintf(first, sizeof first, format, choice + 1);
    // The array holds just a pointer to the buffer, so first has to stay in scope until the window
    // is drawn.
    const char* lines[2] = { first, "よろしいですか？" };
    t.DrawQuestionWindow(lines, t.PartyYesNo, f);
    Text(12, 12, kWhite, system.Font16, recall ? "パーティ呼び出しの確認" : "パーティ登録の確認");
}
