// The result screen after a victory and the game-over sequence with its retry choice.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>

using namespace battle_draw;

namespace {

// Draws the two endings of a battle over its last scene. The victory screen times its pieces by T,
// the scene frame held at 120: a white veil and a tinted box build up first, then totals, bonus
// rows and drops slide in one after another and stay. The defeat screen lets its titles fall in
// stage 0 and redraws them landed in later stages, with a veil or the retry choice on top. Stage,
// cursor, pools and drops are read from CBattle and not changed here.
constexpr int kVictoryBuildUp = 120;
constexpr int kSignCell = 12;
constexpr unsigned kBlack = 0;

struct Corner {
    int x, y;
    double angle;
};
// The four corner ornaments, each turned a further quarter.
constexpr Corner kCorners[] = {
    { 147, 147, 0.0 },
    { 653, 147, kQuarterTurn },
    { 653, 453, kHalfTurn },
    { 147, 453, 4.7123883 },
};

struct BonusRow {
    int start; ///< the row slides in from this T to start + 20
    int label; ///< result picture
    int labelY, valueY;
    bool sign;
};
// The position in this table is the row number BonusValue switches on, and the drawing loop has a
// fixed count of four, so a new row needs all three changed together. The rows start 4 frames
// apart; the last starts at 68 and stands still from 88.
constexpr BonusRow kBonusRows[] = {
    { 56, 8, 266, 260, false },
    { 60, 9, 296, 290, true },
    { 64, 10, 326, 320, true },
    { 68, 11, 356, 350, true },
};

void DrawCorners(const CBattle& battle, int mode, int strength)
{
    const Blend blend(mode, strength);
    for (const Corner& c : kCorners)
        dx_draw_image_rotated(c.x, c.y, 1.0, c.angle, battle.resultPictures[13], 1);
}

int64_t BonusValue(const CBattle& battle, int row)
{
    switch (row) {
    case 0: return battle.dungeon != nullptr ? battle.dungeon->DiveWins : 0;
    case 1: return battle.expBonus;
    case 2: return battle.moneyBonus;
    default: return battle.dropBonus;
    }
}

// A game-over picture centred on the screen.
void DrawCentred(const CSystem& s, int picture, int alpha, double scale)
{
    const Blend blend(DX_BLEND_ALPHA, alpha);
    s.DrawRotated(400, 300, scale, 0.0, picture, 1, 0, 1);
}

// The black band the game-over words stand on.
constexpr int kBandTop = 270, kBandBottom = 330;

void DrawBand()
{
    DrawBox(0, kBandTop, 800, kBandBottom, kBlack, 160);
}

} // namespace

void CBattle::DrawVictory()
{
    DrawScene(*this, KnockedOut::Shown);
    DrawTopFrame(*this);

    const CSystem& s = *system;
    const int F = s.SceneFrame;
    // T stops at 120, and stage 1 pins it there whatever F is. Without that, a stage beginning at
    // a low F would slide everything in again under the closing veil.
    const int T = F > kVictoryBuildUp || victoryStage == 1 ? kVictoryBuildUp : F;
    const int f = SecondFrame(s);
    const Tint tint = FloorTint(*this);

    VeilScreen(DX_BLEND_ALPHA, 6 * T, kWhite);
    if (T >= 40) {
        DrawBox(6, 6, 794, 594, dx_get_color(tint.r, tint.g, tint.b), 6 * T - 240);
        const Blend multiply(DX_BLEND_MUL, 6 * T - 240);
        // Multiplying by half the tint deepens the box: at full strength a channel of 200 becomes
        // 200 * 100 / 255 = 78.
        dx_draw_box(6, 6, 794, 594, dx_get_color(tint.r / 2, tint.g / 2, tint.b / 2), 1);
    }
    {
        const Brightness tinted(tint.r, tint.g, tint.b);
        DrawCorners(*this, DX_BLEND_ALPHA, 6 * T - 240);
        DrawCorners(*this, DX_BLEND_ADD, std::min(3 * T - 120, 128));
        DrawCorners(*this, DX_BLEND_MUL, std::min(3 * T - 120, 128));
    }
    if (T >= 40) {
        const double angle = TickingCircleAngle(s);
        const Brightness tinted(tint.r, tint.g, tint.b);
        {
            const Blend glow(DX_BLEND_ADD, 160 - f);
            s.DrawRotated(330, 320, 2.0, angle, TurnedCirclePicture(*this, TurnedCircle::VictoryUpper), 1, 0, 1);
        }
        const Blend glow(DX_BLEND_ADD, 240 - 2 * f);
        s.DrawRotated(240, 400, 1.5, -angle, TurnedCirclePicture(*this, TurnedCircle::VictoryLower), 1, 0, 1);
    }
    {
        const Blend fade(DX_BLEND_ALPHA, 6 * T - 240);
        for (int i = 0; i < kFrontSlots; ++i) {
            const int roster = party->FormationSlots[i];
            if (roster > 0 && roster < kRosterSize && party->Characters[roster])
                s.DrawRotated(440 + 80 * i, 68, 0.32, 0.0, party->Characters[roster]->PortraitPicture, 1, 0, 1);
        }
    }
    {
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - 40));
        s.DrawImage(std::max(10, 70 - 3 * (T - 40)), 10, resultPictures[0], 1, 1);
    }
    {
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - 44));
        s.DrawImage(std::min(140, 140 - 3 * (64 - T)), 90, resultPictures[1], 1, 1);
    }
    // The two pools: a band, the figure sliding in from the right and its label before it.
    const auto pool = [&](int64_t value, int start, int y, int label) {
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - start));
        // The offset is 40 at start, 0 twenty frames later and negative after that, which is why
        // both positions go through min: the figure runs from 700 to 740 and stays.
        const int slide = 2 * (start + 20 - T);
        const int d = CSystem::CountDigits(value);
        s.DrawImage(0, y, resultPictures[2], 1, 1);
        s.DrawNumber(value, std::min(740, 740 - slide), y, 2, 1);
        // The label makes room for the figure, 24 pixels a digit: with five digits it comes to
        // rest at 560 - 120 = 440.
        s.DrawImage(std::min(560 - 24 * d, 560 - 24 * d - slide), y + 9, resultPictures[label], 1, 1);
    };
    pool(expPool, 48, 164, 3);
    pool(moneyPool, 52, 214, 4);
    {
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - 56));
        s.DrawImage(0, 266, resultPictures[5], 1, 1);
        s.DrawImage(16, 278, resultPictures[6], 1, 1);
        s.DrawNumber(party->Money, 108, 268, 3, 0);
        // The sum is made for display and the party's money is left alone. Were the pool already
        // paid in when this is drawn, it would be counted twice.
        s.DrawNumber(party->Money + moneyPool, 108, 314, 3, 0);
        s.DrawImage(103 + 8 * CSystem::CountDigits(party->Money), 300, resultPictures[7], 1, 1);
    }
    for (int n = 0; n < 4; ++n) {
        const BonusRow& row = kBonusRows[n];
        const int64_t value = BonusValue(*this, n);
        const int slide = 2 * (row.start + 20 - T);
        const Brightness grey(value == 0 ? 128 : 255);
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - row.start));
        s.DrawImage(std::min(0, -slide), row.labelY, resultPictures[row.label], 1, 1);
        s.DrawNumber(value, std::min(740, 740 - slide), row.valueY, 3, 1);
        if (row.sign)
            s.DrawImage(std::min(758, 758 - slide), row.labelY + 3, s.NumberS[kSignCell], 1, 1);
    }
    {
        const Blend fade(DX_BLEND_ALPHA, 12 * (T - 72));
        int w = 0, h = 0;
        // DrawRotated takes the centre, so the size is needed to put the picture's top left corner
        // at 0, 388.
        dx_get_image_size(resultPictures[2], &w, &h);
        s.DrawRotated(w / 2, 388 + h / 2, 1.0, 0.0, resultPictures[2], 1, 1, 1);
        s.DrawImage(std::max(16, 16 + 2 * (92 - T)), 397, resultPictures[12], 1, 1);
    }
    DrawBox(0, 440, 800, 586, kBlack, std::min(4 * T - 304, 128));
    for (int i = 0; i < kDropSlots; ++i) {
        const int r = i / 2;
        // Two drops share a row, and each row starts 4 frames after the one above. For i = 3, r is
        // 1: the bar starts at T = 80 and rests at 404, 468. At T = 90, d is 10, so it stands 20
        // pixels further left with alpha 120.
        const int d = T - (76 + 4 * r);
        const int x = 60 + 344 * (i % 2) - (d < 20 ? 2 * (20 - d) : 0);
        const int y = 445 + 23 * r;
        const int alpha = std::min(12 * d, 255);
        const Blend fade(DX_BLEND_ALPHA, drops[i] == 0 ? alpha / 2 : alpha);
        {
            const Brightness tinted(tint.r, tint.g, tint.b);
            s.DrawImage(x, y, s.ChoiceBar_L[8], 1, 1);
        }
        if (drops[i] > 0 && drops[i] < kItemIds && s.equipList != nullptr && s.equipList->EquipName[drops[i]])
            dx_draw_text_formatted(x + 8, y + 2, kWhite, s.Font16, "%s", s.equipList->EquipName[drops[i]]);
    }
    if (victoryStage == 1)
        DrawVeil(5 * F);
}

void CBattle::DrawDefeat()
{
    DrawScene(*this, KnockedOut::Hidden);
    DrawTopFrame(*this);

    CSystem& s = *system;
    const int F = s.SceneFrame;
    const int* P = gameOverPictures;
    if (defeatStage == 0) {
        // The veil reaches 200 at F = 67, the strength the later stages draw from their first
        // frame, so the change of stage does not show in it.
        VeilScreen(DX_BLEND_ALPHA, std::min(200, 3 * F), kWhite);
        // Each title falls in from three times its size, then lands with a flash of P3.
        for (const auto& [picture, from] : { std::pair{ P[1], 60 }, std::pair{ P[2], 100 } }) {
            if (F >= from && F < from + 20) {
                DrawCentred(s, picture, 12 * (F - from), 3.0 - 0.1 * (F - from));
            } else if (F >= from + 20) {
                // The flash goes under the title, which therefore stays readable, and is used up
                // after 13 frames.
                DrawCentred(s, P[3], 255 - 20 * (F - from - 20), 1.0);
                DrawCentred(s, picture, 255, 1.0);
            }
        }
        if (F >= 160) {
            DrawBand();
            DrawCentred(s, P[0], 255, 1.0);
        }
        if (F >= 160 && F < 240) {
            {
                const Blend flash(DX_BLEND_ADD, 255 - 4 * (F - 160));
                FillScreen(kWhite);
            }
            DrawCentred(s, P[3], 255 - 4 * (F - 160), 1.0);
            DrawCentred(s, P[3], 255 - 4 * (F - 160), 1.0);
        }
        // Each landing shakes the screen, from 20 pixels down to 1.
        s.ShakeAmplitude = F >= 80 && F <= 99 ? 100 - F : F >= 120 && F <= 139 ? 140 - F : 0;
        // Later stages do not touch ShakeAmplitude here: it keeps the last value set above, which
        // is 0 from F = 140 on.
        return;
    }
    VeilScreen(DX_BLEND_ALPHA, 200, kWhite);
    DrawCentred(s, P[1], 255, 1.0);
    DrawCentred(s, P[2], 255, 1.0);
    DrawBand();
    DrawCentred(s, P[0], 255, 1.0);
    // The stages differ only in what is laid over the landed titles. The veil of stage 1 reaches
    // 255 at F = 128, that of stages 3 and 10 at F = 51; an unlisted stage shows the titles alone.
    switch (defeatStage) {
    case 1: DrawVeil(2 * F); break;
    case 3:
    case 10: DrawVeil(5 * F); break;
    case 2: {
        const int c = retryCursor;
        const Tint tint = FloorTint(*this);
        // The choice darkens the screen below the band only: over the whole screen the veil left the titles dark on
        // dark, while above the band they keep the white veil they fell onto.
        DrawBox(0, kBandBottom, 800, 600, kBlack, std::min(180, 3 * F));
        // Bar, line and text all move 57 pixels per choice, so the three must change together with
        // the layout of P[4]. For c = 1 the bar covers 462 to 509. It is drawn before the picture
        // so that the picture stands on it.
        DrawBox(0, 405 + 57 * c, 800, 452 + 57 * c, dx_get_color(tint.r, tint.g, tint.b), std::min(200, 10 * F));
        {
            const Blend fade(DX_BLEND_ALPHA, 10 * F);
            s.DrawImage(0, 400, P[4], 1, 1);
        }
        dx_draw_line(0, 449 + 57 * c, 800, 449 + 57 * c, kBlack);
        TextRightAligned(790, 433 + 57 * c, s.Font16,
            c == 0 ? "パーティを戦闘前の状態に戻し、ボスと再戦する" : "戦闘を止め、Kestrelleに帰還する");
        break;
    }
    default: break;
    }
}
