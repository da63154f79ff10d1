/*
 * Draws the title scene from the state the steps leave behind. The intro stands alone; in the
 * other states the menu is drawn first, and the load list, its question, the options page or a
 * black fade goes on top. SceneFrame times the fades, TitleAnim the menu's entrance, and the play
 * clock the turning layers, rings and arrows. Blend mode and brightness stay set until changed, so
 * a drawing that alters them has to put them back. Only the particles change here: they are
 * spawned and moved as they are drawn.
 */
#include "menu/menu.h"
#include "persistence/load_refusal.h"
#include "platform/dx.h"
#include "system/colours.h"
#include "system/float24.h"
#include "system/option_ranges.h"
#include "system/screen.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <cmath>

namespace {
// One hundredth of a degree in radians, pi / 18000.
constexpr double kHundredthDegree = 0.0001745329;

// Roles of the title pictures.
constexpr int kIntro = 0;
constexpr int kLogo = 1;
constexpr int kLayer = 2;
constexpr int kBackground = 3;
constexpr int kCounterLayer = 4;
constexpr int kFirstEntryLabel = 6;
constexpr int kBand = 10;
constexpr int kParticle = 11;

// Load-list pictures (the town's save and load slots).
constexpr int kSlotColumn = 0;
constexpr int kHeaderPanel = 6;
constexpr int kPlayTimeLabel = 7;
constexpr int kFloorLabel = 8;
constexpr int kMoneyLabel = 9;
constexpr int kFirstCountLabel = 10;
constexpr int kFrame = 14;

// A frame count past every fade-in of the load list: what the confirmation draws it with.
constexpr int kSettled = 11;

constexpr int kDigitL = 2;
constexpr int kDigitM = 3;
constexpr int kRightAligned = 1;

void Blend(int mode, int param)
{
    dx_set_blend_mode(mode, param);
}
void ResetBlend()
{
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
// One level for all three channels: 255 draws a picture as it is, 0 as a black silhouette. It
// holds until the next call.
void Bright(int level)
{
    dx_set_draw_bright(level, level, level);
}
void Centred(int x, int y, double scale, double angle, int picture)
{
    dx_draw_image_rotated(x, y, scale, angle, picture, 1, 0);
}
struct OptionText {
    const char* label;
    const char* help;
};
// One entry per option, in the order of kOptionRanges, since DrawOptions indexes both with the
// same row. DrawOptions also knows rows 0, 1, 2 and 6 by number, so moving a row means changing it
// there. A missing entry would still compile and leave null texts.
constexpr OptionText kOptionTexts[kOptionCount] = {
    { "ＢＧＭ音量", "ＢＧＭの音量を調節します。" },
    { "ＳＥ音量", "効果音の音量を調節します。" },
    { "画面効果", "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。" },
    { "画面効果・ぼかしの強さ", "画面効果がONの際の、画面ぼかし処理の強さを調節します。" },
    { "画面効果・発光の強さ", "画面効果がONの際の、画面発光処理の強さを調節します。" },
    { "台詞表示スピード", "イベント時のセリフの表示スピードを調節します。" },
    { "ダンジョンエフェクト", "ダンジョン内での特殊描写の有無。OFFにするとダンジョン内での動作が軽くなります。" },
};
} // namespace

void CTitle::Draw()
{
    const int f = system->SceneFrame;
    if (TitleState == kStateIntro) {
        DrawIntro(f);
        return;
    }
    DrawMenu();
    switch (TitleState) {
    case kStateNewGame:
        // Full black at frame 85 (3 x 85 = 255), well before Update stops drawing at frame 110.
        Blend(DX_BLEND_ALPHA, 3 * f);
        FillScreen(0);
        ResetBlend();
        break;
    case kStateLoadList: DrawLoadList(f, f); break;
    case kStateLoadConfirm:
        // kSettled is the smallest count that completes every fade: 25 x 11 = 275 passes 255 and 6
        // x 11 = 66 passes the empty slots' 64, where 10 gives only 250 and 60. The rings still
        // get f and brighten anew.
        DrawLoadList(f, kSettled);
        DrawLoadQuestion(f, true);
        break;
    case kStateLoading:
        DrawLoadList(f, kSettled);
        DrawLoadQuestion(f, false);
        Blend(DX_BLEND_ALPHA, 4 * f);
        FillScreen(0);
        ResetBlend();
        break;
    case kStateOptions: DrawOptions(f); break;
    case kStateQuit:
        Blend(DX_BLEND_ALPHA, 4 * f);
        FillScreen(0);
        ResetBlend();
        break;
    default: break;
    }
}

void CTitle::DrawIntro(int f)
{
    Blend(DX_BLEND_ALPHA, 6 * f);
    Centred(400, 300, 1.0, 0.0, TitlePictures[kIntro]);
    ResetBlend();
    if (f >= 140) {
        // Starts from 0 at frame 140 (4 x 140 - 560) and reaches 160 at frame 180, when the menu
        // takes over with its own full white.
        Blend(DX_BLEND_ADD, 4 * f - 560);
        FillScreen(kWhite);
        ResetBlend();
    }
}

void CTitle::DrawMenu()
{
    dx_draw_image(0, 0, TitlePictures[kBackground], 1);
    Centred(400, 300, 1.0, kHalfTurn, TitlePictures[kBackground]);
    Blend(DX_BLEND_MUL, 128);
    Centred(400, 300, 1.0, kHalfTurn, TitlePictures[kBackground]);
    ResetBlend();

    // Tenths of a degree: the layers turn 12 degrees a second and jump back every 1,000 seconds of play.
    const int t = (system->PlaySeconds % 1000) * 120 + system->SecondFrame * 2;
    // Ten degrees ahead and turning the other way. At 5 seconds and frame 30, t is 660: kLayer
    // stands at 66 degrees, this one at -56.
    const double counterAngle = (Float24(100 - t) * kTenthDegree).Value();
    Blend(DX_BLEND_ALPHA, 50);
    Centred(400, 240, 1.0, counterAngle, TitlePictures[kCounterLayer]);
    Blend(DX_BLEND_ADD, 128);
    Centred(400, 240, 1.0, counterAngle, TitlePictures[kCounterLayer]);
    ResetBlend();
    Centred(400, 240, 1.0, (Float24(t) * kTenthDegree).Value(), TitlePictures[kLayer]);

    // The logo's shadow: the same picture in black, 12 pixels lower and 5 percent larger.
    // Brightness has to return to 255 before the logo itself is drawn.
    Blend(DX_BLEND_ALPHA, 100);
    Bright(0);
    Centred(400, 232, 1.05, 0.0, TitlePictures[kLogo]);
    Bright(255);
    ResetBlend();
    Centred(400, 220, 1.0, 0.0, TitlePictures[kLogo]);

    DrawParticles();

    Blend(DX_BLEND_MUL, 128);
    system->DrawScaledRotated(400, 495, 10.0, 0.82, 0.0, TitlePictures[kBand], 0);
    ResetBlend();

    for (int i = 0; i < 4; ++i) {
        // Each entry slides in one pixel a frame from 384 - 6i until it rests at 420, fading in as it comes.
        const int c = TitleAnim - 6 * i - 12;
        // 396 + 24 = 420, so the entry stops without a jump. Each entry starts six frames after
        // the one above: entry 3 shows from TitleAnim 31 and rests at 54, before the menu first
        // takes input.
        const int x = c < 24 ? 396 + c : 420;
        const int y = 428 + 48 * i;
        const bool selected = i == TitleCursor;
        Blend(DX_BLEND_ALPHA, 200);
        if (selected) {
            // The highlight bar grows to its full height in ten frames after each cursor move.
            const double barHeight = (Float24(CSystem::Min(20, 2 * CursorIdle)) / 100.0).Value();
            system->DrawScaledRotated(x, y - 1, 10.0, barHeight, 0.0, TitlePictures[kBand], 0);
            Blend(DX_BLEND_MUL, 100);
            system->DrawScaledRotated(x, y - 1, 10.0, barHeight, 0.0, TitlePictures[kBand], 0);
            ResetBlend();
        }
        Blend(DX_BLEND_ALPHA, 10 * c);
        if (!selected)
            Bright(80);
        system->DrawScaledRotated(selected ? x + 20 : x, y, 1.0, 0.75, 0.0, TitlePictures[kFirstEntryLabel + i], 1);
        Bright(255);
        ResetBlend();
    }

    // TitleAnim goes on counting through the other states, so the flash does not return when the
    // menu comes back from the list or the options.
    if (TitleAnim < 60) {
        Blend(DX_BLEND_ADD, 255 - 4 * TitleAnim);
        FillScreen(kWhite);
        ResetBlend();
    }
}

void CTitle::DrawParticles()
{
    // dx_get_rand(n) gives 0 to n, so two frames in three try to spawn. Only the first free slot
    // is filled; with all 100 in use nothing is spawned and no further numbers are drawn.
    if (dx_get_rand(2) != 0) {
        for (TitleParticle& p : Particles) {
            if (p.Active)
                continue;
            // One draw per statement: the order of the draws is part of the shared random sequence.
            p.Active = 1;
            // Starts between 200 pixels left of the screen and x 800, at a height of 400 to 700.
            // Headings of 290 to 320 degrees point up and to the right, as y grows downwards.
            p.X = (dx_get_rand(1000) - 200) * 100;
            p.Y = (700 - dx_get_rand(300)) * 100;
            p.Heading = (dx_get_rand(30) + 290) * 100;
            p.Turn = dx_get_rand(60) - 30;
            p.Glow = 2550 - dx_get_rand(1280);
            p.Speed = dx_get_rand(200) + 200;
            p.Size = dx_get_rand(75) + 25;
            // The brighter ones are faster and larger.
            p.Speed += (p.Glow - 1280) / 5;
            p.Size += (2550 - p.Glow) / 10;
            break;
        }
    }
    for (TitleParticle& p : Particles) {
        if (!p.Active)
            continue;
        Blend(DX_BLEND_ADD, p.Glow);
        Centred(p.X / 100, p.Y / 100, (Float24(p.Size) / 100.0).Value(), 0.0, TitlePictures[kParticle]);
        ResetBlend();
        const double heading = (Float24(p.Heading) * kHundredthDegree).Value();
        // With heading 300 degrees and speed 300, X gains about 150 and Y loses about 260: 1.5
        // pixels right and 2.6 up. The turn is applied after the move.
        p.X += int((Float24(std::cos(heading)) * p.Speed).Trunc());
        p.Y += int((Float24(std::sin(heading)) * p.Speed).Trunc());
        p.Heading += p.Turn;
        // Loses about 3 percent and 1 more a frame, 2550 becoming 2474. Glow alone ends a
        // particle, wherever it is; below 5 its slot is free for a new one.
        p.Glow = p.Glow * 100 / 103 - 1;
        p.Speed = p.Speed * 200 / 201;
        if (p.Glow < 5)
            p.Active = 0;
    }
}

void CTitle::DrawLoadList(int f, int fade)
{
    Blend(DX_BLEND_ALPHA, CSystem::Min(20 * fade, 200));
    FillScreen(0);
    // The values' panel is drawn see-through over the list's rings and columns: its shadow under them, fading in
    // with the list, keeps the title's menu from showing through it.
    DrawPlateShadow(25 * fade, [&] { dx_draw_image(0, 240, town->SaveLoadPictures[kHeaderPanel], 1); });

    // The rings step 12 degrees once a second, with a small run-up and overshoot around the step.
    Float24 a = Float24(system->PlaySeconds) * kTenthDegree * 120;
    if (system->SecondFrame == 58)
        a += kDegree;
    else if (system->SecondFrame == 59)
        a += 0.06981316;
    else if (system->SecondFrame == 0)
        a += 0.020943948;
    // Around the step the rings stand at +1 and +4 degrees, then at the new angle +1.2 and +0.6
    // before they rest: starting from 0, that is 1, 4, 13.2, 12.6, 12.
    const double b = (system->SecondFrame == 1 ? a + 0.010471974 : a).Value();
    // No red, so the rings come out cyan; Bright cannot do this, as it sets the three channels
    // alike.
    dx_set_draw_bright(0, 200, 200);
    Blend(DX_BLEND_ADD, CSystem::Min(20 * f, 200));
    system->DrawRotated(600, 400, 1.8, -b, town->AcsCircleL, 1, 0, 1);
    system->DrawRotated(680, 460, 1.2, b, town->AcsCircleL, 1, 0, 1);
    ResetBlend();
    Bright(255);

    const int* pictures = town->SaveLoadPictures;
    for (int slot = 1; slot <= 5; ++slot) {
        const int cx = 64 * slot;
        const bool used = town->SlotUsed[slot] != 0;
        if (!used)
            Bright(128);
        Blend(DX_BLEND_ALPHA, 25 * fade);
        dx_draw_image(cx - 20, 0, pictures[kSlotColumn], 1);
        Bright(255);
        Blend(DX_BLEND_ALPHA, used ? CSystem::Min(25 * fade, 255) : CSystem::Min(6 * fade, 64));
        Centred(cx + 9, 200, 0.5, kQuarterTurn, pictures[slot]);
        ResetBlend();
        if (slot == TitleRow) {
            Blend(DX_BLEND_ADD, CSystem::Min(20 * fade, 160));
            dx_draw_box(cx - 20, 0, cx + 38, 600, dx_get_color(0, 200, 200), 1);
            ResetBlend();
        }
    }

    DrawLoadHeader(fade);

    Blend(DX_BLEND_ALPHA, 25 * fade);
    dx_draw_image(0, 0, pictures[kFrame], 1);
    ResetBlend();
    DrawLoadRefusal(*system);
}

void CTitle::DrawLoadHeader(int fade)
{
    const int* pictures = town->SaveLoadPictures;
    const SlotHeaderRecord& header = town->SlotHeader;
    Blend(DX_BLEND_ALPHA, CSystem::Min(15 * fade, 150));
    dx_draw_image(0, 240, pictures[kHeaderPanel], 1);
    ResetBlend();
    // Dims the labels and values of an empty slot as a whole; the panel is already drawn by then,
    // and the brightness is put back at the end.
    if (header.used < 1)
        Bright(128);
    Blend(DX_BLEND_ALPHA, 25 * fade);
    dx_draw_image(470, 252, pictures[TitleRow], 1);
    Blend(DX_BLEND_ALPHA, 25 * fade);
    dx_draw_image(370, 353, pictures[kPlayTimeLabel], 1);

    // h:mm:ss, right-aligned on each field, with two dots of the digit strip as the colons.
    // An empty slot's header reads -1 in every field: its values show as 0, not as nothing or the remainders of -1.
    const int seconds = std::max(0, header.playSeconds);
    const int dot = system->NumberL[CSystem::kDigitDot];
    system->DrawNumber(seconds % 60, 760, 360, kDigitL, kRightAligned);
    // A single digit leaves the tens place blank, so a 0 is put one digit, 24 pixels, to the left:
    // 3725 seconds reads 1:02:05.
    if (seconds % 60 < 10)
        system->DrawNumber(0, 736, 360, kDigitL, kRightAligned);
    dx_draw_image(724, 340, dot, 1);
    dx_draw_image(724, 352, dot, 1);
    system->DrawNumber(seconds % 3600 / 60, 695, 360, kDigitL, kRightAligned);
    if (seconds % 3600 / 60 < 10)
        system->DrawNumber(0, 671, 360, kDigitL, kRightAligned);
    dx_draw_image(658, 340, dot, 1);
    dx_draw_image(658, 352, dot, 1);
    system->DrawNumber(seconds / 3600, 630, 360, kDigitL, kRightAligned);

    Blend(DX_BLEND_ALPHA, 25 * fade);
    dx_draw_image(400, 404, pictures[kFloorLabel], 1);
    system->DrawNumber(std::max(0, header.deepestFloor), 732, 409, kDigitL, kRightAligned);
    Blend(DX_BLEND_ALPHA, 25 * fade);
    dx_draw_image(530, 479, pictures[kMoneyLabel], 1);
    system->DrawNumber(std::max<int64_t>(0, header.money), 770, 474, kDigitM, kRightAligned);
    // In the order of the label pictures from kFirstCountLabel on, as the loop pairs them by k.
    const int counts[3] = { header.battlesWon, header.joinedCount, header.unlockedAchievements };
    for (int k = 0; k < 3; ++k) {
        Blend(DX_BLEND_ALPHA, 25 * fade);
        dx_draw_image(530, 505 + 27 * k, pictures[kFirstCountLabel + k], 1);
        system->DrawNumber(std::max(0, counts[k]), 770, 501 + 27 * k, kDigitM, kRightAligned);
    }
    // The blend mode is not reset here; DrawLoadList sets it again right after this call.
    Bright(255);
}

void CTitle::DrawLoadQuestion(int f, bool withButtons)
{
    Blend(DX_BLEND_ALPHA, 150);
    FillScreen(0);
    dx_set_draw_bright(0, 200, 200);
    Blend(DX_BLEND_ALPHA, 255);
    system->DrawAlertBoxTo(system->AlertPicture, CSystem::AlertPlace::Cornered, CSystem::kQuestionBoxBottom, 1.0);
    Blend(DX_BLEND_ADD, 150);
    system->DrawAlertBoxTo(system->AlertPicture, CSystem::AlertPlace::Cornered, CSystem::kQuestionBoxBottom, 1.0);
    Blend(DX_BLEND_ALPHA, 255);
    Bright(255);
    dx_draw_text_formatted(128, 264, kWhite, system->Font16, "%d番のデータをロードします。", TitleRow);
    dx_draw_text_formatted(128, 282, kWhite, system->Font16, "よろしいですか？");
    ResetBlend();
    // While loading, the answer is already given. Blend and brightness are back to normal by here,
    // so returning early leaves nothing set.
    if (!withButtons)
        return;
    CSystem::AnswerLook look;
    look.chosenR = 0;
    look.chosenG = 200;
    look.chosenB = 200;
    system->DrawAnswers(system->YesNoCursor, town->AcsCircleS, f, look);
}

void CTitle::DrawOptions(int f)
{
    const int plate = system->menu->NBase2;
    Blend(DX_BLEND_ALPHA, CSystem::Min(15 * f, 150));
    FillScreen(0);
    // The plates are drawn see-through: their shadows keep the title's menu from showing through them.
    DrawPlateShadow(255, [&] { DrawPlateUnderLine(*system, 300, 360, plate, 16, kOptionTexts[TitleRow].help); });
    Blend(DX_BLEND_ALPHA, 200);
    DrawPlateUnderLine(*system, 300, 360, plate, 16, kOptionTexts[TitleRow].help);
    ResetBlend();
    dx_draw_text_formatted(16, 353, kWhite, system->Font16, "%s", kOptionTexts[TitleRow].help);

    const unsigned valueColour = dx_get_color(100, 255, 255);
    // The arrows bob by up to 2 pixels twice a second.
    const int bob = system->SecondFrame % 30 / 10;
    for (int r = 0; r < kOptionCount; ++r) {
        const int value = system->*kOptionRanges[r].field;
        const int y = 400 + 30 * r;
        DrawPlateShadow(255, [&] { Centred(500, y, 1.0, 0.0, plate); });
        Blend(DX_BLEND_ALPHA, 200);
        Centred(500, y, 1.0, 0.0, plate);
        ResetBlend();
        if (r == TitleRow) {
            Blend(DX_BLEND_ADD, 160);
            Centred(500, y, 1.0, 0.0, plate);
            ResetBlend();
        }
        dx_draw_text_formatted(520, y - 8, kWhite, system->Font16, "%s", kOptionTexts[r].label);
        if (r == 2)
            dx_draw_text_formatted(740, y - 8, valueColour, system->Font16, "%s", value == 1 ? "ON" : "OFF");
        else if (r == 6) // the opposite sense: 0 shows the dungeon's effects
            dx_draw_text_formatted(740, y - 8, valueColour, system->Font16, "%s", value == 0 ? "ON" : "OFF");
        else
            dx_draw_text_formatted(740, y - 8, valueColour, system->Font16, "%d", value);
        if (r != TitleRow)
            continue;
        // A volume loses its left arrow at 0 and its right one at 255; the other rows keep both at
        // any value.
        const bool volumeRow = r <= 1;
        if (!volumeRow || value > 0)
            Centred(734 - bob, y + 1, 0.12, kHalfTurn, system->Triangle);
        if (!volumeRow || value < 255)
            Centred(782 + bob, y + 1, 0.12, 0.0, system->Triangle);
    }
}
