// The generated pictures against the way the screens draw them: each within the room its draws leave, each plate
// under the texts the game writes over it, and the chosen command's dimmed icon still legible after the screen
// effect pass's levels step.
#include "app/game.h"
#include "asset_list.h"
#include "party/party.h"
#include "picture_painter.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "sheet_pieces.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "support/headless_platform.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/class_skill.h"
#include "tables/screen_labels.h"
#include "text_label.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using assets::Anchor;
using assets::AssetEntry;
using assets::AssetKind;

TEST(PictureFit, EveryPictureIsWithinTheRoomItsDrawsLeave)
{
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.kind != AssetKind::Picture && e.kind != AssetKind::CutPicture)
            continue;
        SCOPED_TRACE(e.path);
        if (e.fitWidth > 0) {
            EXPECT_LE(e.width, e.fitWidth);
        }
        if (e.fitHeight > 0) {
            EXPECT_LE(e.height, e.fitHeight);
        }
        // A centred draw turns about (w / 2, h / 2) in whole pixels: an odd size would sit half a pixel off.
        if (e.anchor == Anchor::Centred) {
            EXPECT_EQ(e.width % 2, 0);
            EXPECT_EQ(e.height % 2, 0);
        }
    }
}

TEST(PictureFit, PicturesThatShowPeopleOrTerrainCarryNoWords)
{
    for (const AssetEntry& e : assets::AssetList()) {
        switch (e.look) {
        case assets::Look::Portrait:
        case assets::Look::Face:
        case assets::Look::FloorTile:
        case assets::Look::Decoration:
        case assets::Look::Frame: EXPECT_EQ(e.need, assets::Need::Nothing) << e.path; break;
        default: break;
        }
    }
}

// The view draws a cell's decoration centred on the cell after its walk tile, which it draws 10 pixels higher:
// whatever the decoration shows must lie on that tile's diamond, not hang below it.
TEST(PictureFit, DecorationLiesOnItsWalkTile)
{
    int checked = 0;
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.look != assets::Look::Decoration)
            continue;
        SCOPED_TRACE(e.path);
        ++checked;
        const assets::Canvas c = assets::PaintPicture(e);
        const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f - 10, rx = c.Width() / 2.0f, ry = c.Height() / 2.0f;
        int outside = 0, shown = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                if ((c.Pixel(x, y) >> 24) < 24)
                    continue;
                ++shown;
                outside += std::abs(x + 0.5f - cx) / rx + std::abs(y + 0.5f - cy) / ry > 1.0f;
            }
        EXPECT_GT(shown, 100);
        EXPECT_EQ(outside, 0);
    }
    EXPECT_GT(checked, 0);
}

// A sheet is painted only from its pieces: a sheet without one would be blank, a piece no listed sheet takes would
// paint nothing, and a word or plate that runs past the picture's edge is cut.
TEST(PictureFit, SheetPiecesBelongToListedSheetsAndStayInside)
{
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.look == assets::Look::Sheet) {
            EXPECT_FALSE(assets::SheetPieces(e.path).empty()) << e.path;
        }
    }
    for (const assets::SheetPiece& piece : assets::AllSheetPieces()) {
        SCOPED_TRACE(piece.path);
        int sheets = 0;
        for (const AssetEntry& e : assets::AssetList()) {
            if (e.look != assets::Look::Sheet || !piece.Paints(e.path))
                continue;
            ++sheets;
            if (piece.kind == assets::PieceKind::Plate || piece.kind == assets::PieceKind::Fade) {
                EXPECT_GE(piece.x, 0);
                EXPECT_GE(piece.y, 0);
                EXPECT_LE(piece.x + piece.w, e.width);
                EXPECT_LE(piece.y + piece.h, e.height);
            }
            if (piece.kind != assets::PieceKind::Words)
                continue;
            std::string words = piece.words;
            for (int row = 0; !words.empty(); ++row) {
                const size_t bar = words.find('|');
                const std::string word = words.substr(0, bar);
                words = bar == std::string::npos ? "" : words.substr(bar + 1);
                const assets::TextSize size = assets::MeasureText(word, piece.w);
                const int left = piece.rightAligned ? piece.x - size.width : piece.x;
                const int middle = piece.y + piece.step * row;
                SCOPED_TRACE(word);
                EXPECT_GE(left, 0);
                EXPECT_LE(left + size.width, e.width);
                EXPECT_GE(middle - size.height / 2, 0);
                EXPECT_LE(middle + size.height / 2, e.height);
            }
        }
        EXPECT_GT(sheets, 0);
    }
}

// Every word the pictures carry themselves (labels, cells, menu words, sheets), as the generator paints it: inside
// the cell it belongs to, and not shrunk below the smallest print the screens leave room for (the "Lv" and "EXP"
// marks beside the digit strips, 12 to 14 pixels high, take 8), so a long word on a short plate still reads.
// Symbols drawn as shapes (Need::Glyph) are not words.
TEST(PictureFit, EveryWordAPictureCarriesIsWholeAndLegible)
{
    constexpr int kSmallPrint = 8;
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.kind != AssetKind::Picture && e.kind != AssetKind::CutPicture)
            continue;
        if ((e.label.empty() && e.need != assets::Need::Label) || e.need == assets::Need::Glyph)
            continue;
        SCOPED_TRACE(e.path);
        const assets::Canvas c = assets::PaintPicture(e);
        if (e.need == assets::Need::Label) {
            EXPECT_FALSE(c.Texts().empty()) << "the screen relies on its words";
        }
        const int cellW = e.CellWidth(), cellH = e.CellHeight();
        for (const assets::TextMark& t : c.Texts()) {
            const int column = std::clamp((t.left + t.right) / 2 / cellW, 0, e.across - 1);
            const int row = std::clamp((t.top + t.bottom) / 2 / cellH, 0, e.down - 1);
            // The layout box runs from the font's ascent to its descent, a little beyond what the glyphs cover.
            const int slack = t.size / 5 + 1;
            EXPECT_GE(t.size, kSmallPrint);
            EXPECT_GE(t.left, column * cellW - 1);
            EXPECT_LE(t.right, (column + 1) * cellW + 1);
            EXPECT_GE(t.top, row * cellH - slack);
            EXPECT_LE(t.bottom, (row + 1) * cellH + slack);
        }
    }
}

// The action banner draws its element icons 12 pixels apart, each over the one before (its cells are 30 wide): every
// icon's word stays in the strip the next icon leaves uncovered, so a spell of two elements shows both.
TEST(PictureFit, BannerElementIconsKeepTheirWordClearOfTheNextIcon)
{
    constexpr int kStep = 12;
    const AssetEntry* e = assets::FindAsset("img1/Battle/ElemIcon.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    std::vector<int> words(size_t(e->across), 0);
    for (const assets::TextMark& t : c.Texts()) {
        const int column = std::clamp(t.left / e->CellWidth(), 0, e->across - 1);
        ++words[size_t(column)];
        EXPECT_LE(t.right, column * e->CellWidth() + kStep) << "cell " << column;
    }
    for (int column = 0; column < e->across; ++column)
        EXPECT_EQ(words[size_t(column)], 1) << "cell " << column;
}

// A plate drawn at a point and the box of the texts the game writes over it there.
struct PlateCase {
    const char* what;
    const char* path;
    Anchor anchor; // TopLeft or Centred, as the screen draws it
    int x, y;
    int textLeft, textTop, textRight, textBottom;
};

class PlateUnderText : public testing::TestWithParam<PlateCase> {};

TEST_P(PlateUnderText, HoldsTheTextsDrawnOverIt)
{
    const PlateCase& c = GetParam();
    const AssetEntry* e = assets::FindAsset(c.path);
    ASSERT_NE(e, nullptr);
    const int left = c.anchor == Anchor::Centred ? c.x - e->width / 2 : c.x;
    const int top = c.anchor == Anchor::Centred ? c.y - e->height / 2 : c.y;
    EXPECT_LE(left, c.textLeft);
    EXPECT_LE(top, c.textTop);
    EXPECT_GE(left + e->width, c.textRight);
    EXPECT_GE(top + e->height, c.textBottom);
}

// Each grid entry c of the camp menu (its cursor box 135 x 30 at (116 + 137 (c mod 4), 49 + 35 (c / 4))).
constexpr PlateCase kCampEntry(int c)
{
    const int x = 116 + 137 * (c % 4), y = 49 + 35 * (c / 4);
    return { "camp grid entry", "img1/Menu/MenuBar2.png", Anchor::TopLeft, 0, 48, x, y, x + 135, y + 30 };
}

INSTANTIATE_TEST_SUITE_P(Screens, PlateUnderText,
    testing::Values(
        // an options row: label from 520, value at 740 and the right arrow up to 790, 16-pixel text at y - 8
        PlateCase{ "option row", "img1/Menu/NBase2.png", Anchor::Centred, 500, 400, 520, 392, 790, 408 },
        PlateCase{ "options help line", "img1/Menu/NBase2.png", Anchor::Centred, 300, 360, 16, 353, 580, 369 },
        PlateCase{ "notice box at its corner", "img1/Event/Alert.png", Anchor::TopLeft, 0, 234, 128, 244, 760, 316 },
        PlateCase{ "notice box centred", "img1/Event/Alert.png", Anchor::Centred, 400, 280, 128, 244, 760, 316 },
        PlateCase{
            "town question box", "img1/System/AlertMessageBase0.png", Anchor::TopLeft, 0, 234, 128, 264, 760, 298 },
        // the money block: its word from x 16 and the old and new amounts (six digits of the medium strip) from
        // x 108 at y 268 and 314
        PlateCase{ "victory money block", "img1/Battle/Result05.png", Anchor::TopLeft, 0, 266, 16, 268, 246, 344 },
        PlateCase{ "item detail footer", "img1/Menu/NBase0.png", Anchor::TopLeft, 0, 492, 10, 496, 790, 583 },
        PlateCase{ "retry choice rows", "img1/Battle/GameOver04.png", Anchor::TopLeft, 0, 400, 0, 405, 800, 509 },
        // a member's panel at (10, 494): level and short name ending at x + 180 from y + 20, the gauges and their
        // numbers from (x + 18, y + 60) down to y + 100
        PlateCase{ "member panel", "img1/System/CharaBase1.png", Anchor::TopLeft, 10, 494, 28, 514, 190, 594 },
        // a half roster entry from (20, 300): the small face, the name from x + 100 and the medium level digits
        // ending at x + 363, y + 32; the chosen entry's plate centred on it
        PlateCase{ "half roster entry", "img1/Party/PBaseHalf.png", Anchor::TopLeft, 20, 300, 20, 300, 383, 332 },
        PlateCase{
            "chosen half roster entry", "img1/Party/PBaseHalfSel.png", Anchor::Centred, 210, 316, 20, 300, 383, 332 },
        // a buy list row from (144, 150): the name from 152, the count and a four-digit price from 494
        PlateCase{ "buy list row", "img1/Town/Shop_Other1.png", Anchor::TopLeft, 144, 150, 152, 152, 554, 170 },
        // a stat row from (12, 140): its icon from 14, its price right-aligned at 366
        PlateCase{ "stat row", "img1/Town/Lib_ST5.png", Anchor::TopLeft, 12, 140, 14, 140, 366, 161 },
        // a skill row from (18, 100) inside its cursor outline up to (385, 121)
        PlateCase{ "skill row", "img1/Menu/Skill_ExpBase3.png", Anchor::TopLeft, 18, 100, 18, 100, 385, 121 },
        PlateCase{ "skill row mark", "img1/Menu/Skill_NaN.png", Anchor::TopLeft, 18, 100, 18, 100, 385, 121 },
        // the warp list's sixteen rows from (36, 64), 22 apart, the chosen one's bar to x 420 and the marks that the
        // list runs on beside it
        PlateCase{ "warp list", "img1/Town/CursorBack6.png", Anchor::TopLeft, 0, 24, 36, 64, 446, 414 }, kCampEntry(0),
        kCampEntry(3), kCampEntry(4), kCampEntry(7)));

// The levels step of the screen effect pass (black point 48, as outside the dungeon) on one channel.
int Levels(int v)
{
    return std::clamp((v - 48) * 255 / (255 - 48), 0, 255);
}

int Luma(uint32_t p)
{
    return (int(p >> 16 & 255) * 3 + int(p >> 8 & 255) * 6 + int(p & 255)) / 10;
}

// The plates the screens write their white words on (plates, row bars, boards, notice boxes, the talk window):
// after the effect pass's levels step their middle stays deep enough that white words read on it.
TEST(PictureFit, PlatesUnderWhiteWordsStayDeep)
{
    for (const AssetEntry& e : assets::AssetList()) {
        switch (e.look) {
        case assets::Look::Plate:
        case assets::Look::TalkPlate:
        case assets::Look::RowBar:
        case assets::Look::Board:
        case assets::Look::Notice: break;
        default: continue;
        }
        // A picture shorter than a line of text carries none (a marker's base).
        if (e.CellHeight() < 14)
            continue;
        SCOPED_TRACE(e.path);
        const assets::Canvas c = assets::PaintPicture(e);
        long sum = 0, count = 0;
        for (int y = c.Height() / 4; y < c.Height() * 3 / 4; ++y)
            for (int x = c.Width() / 8; x < c.Width() * 7 / 8; ++x) {
                const uint32_t p = c.Pixel(x, y);
                if ((p >> 24) < 128)
                    continue;
                sum += Levels(Luma(p));
                ++count;
            }
        ASSERT_GT(count, 0);
        // About 90 is the deepest plates' own level; white words stay clear of such a ground up to about 110.
        EXPECT_LE(sum / count, 110);
    }
}

// The chosen battle command is drawn at brightness 50 over its highlight: after the levels step its word must
// still stand apart from the highlight around it.
TEST(PictureFit, TheChosenCommandReadsAfterTheEffectPass)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    const int highlight = dx_load_image("img1/Battle/Select3.png");
    int icons[labels::kBattleCommandCount];
    ASSERT_EQ(dx_load_image_cells("img1/Battle/SelectIcon.png", labels::kBattleCommandCount, 1,
                  labels::kBattleCommandCount, 102, 41, icons),
        0);
    for (int k = 0; k < labels::kBattleCommandCount; ++k) {
        SCOPED_TRACE(labels::kBattleCommands[k]);
        const int x = 142, y = 220;
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        dx_draw_image(x - 110, y - 6, highlight, 1);
        // Where the word's ink falls: drawn once white on the highlight, the pixels that changed.
        std::vector<uint32_t> plain(platform::BackBufferPixels(), platform::BackBufferPixels() + 800 * 600);
        dx_draw_image_rotated(x + 51, y + 20, 1.4, 0.0, icons[k], 1);
        std::vector<bool> ink(800 * 600);
        for (int i = 0; i < 800 * 600; ++i)
            ink[size_t(i)] = platform::BackBufferPixels()[i] != plain[size_t(i)];
        dx_clear_screen();
        dx_draw_image(x - 110, y - 6, highlight, 1);
        dx_set_draw_bright(50, 50, 50);
        dx_draw_image_rotated(x + 51, y + 20, 1.4, 0.0, icons[k], 1);
        dx_set_draw_bright(255, 255, 255);
        long inkSum = 0, groundSum = 0;
        int inkCount = 0, groundCount = 0;
        for (int py = y - 4; py < y + 44; ++py)
            for (int px = x - 20; px < x + 122; ++px) {
                const size_t i = size_t(py) * 800 + size_t(px);
                const int v = Levels(Luma(platform::BackBufferPixels()[i]));
                (ink[i] ? inkSum : groundSum) += v;
                ++(ink[i] ? inkCount : groundCount);
            }
        ASSERT_GT(inkCount, 100) << "the icon shows no word";
        ASSERT_GT(groundCount, 100);
        EXPECT_GT(groundSum / groundCount - inkSum / inkCount, 80);
    }
}

// List rows write an unknown entry in grey (100, 100, 100) on their row plate: after the levels step the grey must
// still stand clear of the plate under it.
TEST(PictureFit, GreyWordsStandClearOfRowPlatesAfterTheEffectPass)
{
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.look != assets::Look::RowBar)
            continue;
        SCOPED_TRACE(e.path);
        platform::Surface plate;
        std::string error;
        ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + e.path, plate, error)) << error;
        long sum = 0;
        int count = 0;
        for (int y = plate.height / 4; y < plate.height * 3 / 4; ++y)
            for (int x = 0; x < plate.width; ++x) {
                sum += Levels(Luma(plate.pixels[size_t(y) * size_t(plate.width) + size_t(x)]));
                ++count;
            }
        ASSERT_GT(count, 0);
        EXPECT_GE(Levels(100) - sum / count, 24);
    }
}

// The notice box is drawn plainly in a tint and then again additively, with white lines written over it: after the
// levels step the box under the lines must stay well below the lines' white.
TEST(PictureFit, TheNoticeBoxStaysDarkUnderItsLinesAfterTheEffectPass)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    const int notice = dx_load_image("img1/Event/Alert.png");
    const struct {
        const char* where;
        int r, g, b, additive;
    } kDraws[] = { { "first floors' banner", 120, 216, 102, 255 }, { "town question", 255, 255, 255, 100 } };
    for (const auto& draw : kDraws) {
        SCOPED_TRACE(draw.where);
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        dx_set_draw_bright(draw.r, draw.g, draw.b);
        dx_draw_image_rotated(400, 280, 1.0, 0.0, notice, 1);
        dx_set_blend_mode(DX_BLEND_ADD, draw.additive);
        dx_draw_image_rotated(400, 280, 1.0, 0.0, notice, 1);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_set_draw_bright(255, 255, 255);
        long sum = 0;
        int count = 0;
        for (int y = 244; y < 316; ++y)
            for (int x = 128; x < 760; ++x) {
                sum += Levels(Luma(platform::BackBufferPixels()[size_t(y) * 800 + size_t(x)]));
                ++count;
            }
        EXPECT_GE(Levels(255) - sum / count, 190);
    }
}

// The achievement page draws a cell's number black, at alpha 128 on a hidden cell and 180 on a revealed one, over
// the cell's lower left: after the levels step the number must stand clear of the cell.
TEST(PictureFit, BlackNumbersReadOnTheirAchievementCells)
{
    for (const auto& [path, alpha] :
        { std::pair{ "img1/Town/Scl_Other1.png", 128 }, { "img1/Town/Scl_Other2.png", 180 } }) {
        SCOPED_TRACE(path);
        platform::Surface cell;
        std::string error;
        ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + path, cell, error)) << error;
        long sum = 0;
        int count = 0;
        for (int y = cell.height / 2; y < cell.height - 3; ++y)
            for (int x = 3; x < cell.width / 2; ++x) {
                sum += Luma(cell.pixels[size_t(y) * size_t(cell.width) + size_t(x)]);
                ++count;
            }
        ASSERT_GT(count, 0);
        const int ground = int(sum / count);
        EXPECT_GE(Levels(ground) - Levels(ground * (255 - alpha) / 255), 60);
    }
}

// A cell's number as the achievement page writes it over the cell's card: hidden cells in small digits from 20 left
// of the cell's centre, black at alpha 128; revealed ones in medium digits from 30 left, black at alpha 180; unlocked
// ones in medium digits in their own colours. Cells 93 to 103 draw their card tinted blue (128, 128, 255).
struct CellNumberCase {
    const char* what;
    int cell;
    int state;
};

constexpr CellNumberCase kCellNumbers[] = {
    { "hidden", 91, 0 },
    { "revealed", 91, 1 },
    { "unlocked", 91, 2 },
    { "hidden, tinted", 103, 0 },
    { "revealed, tinted", 103, 1 },
    { "unlocked, tinted", 103, 2 },
};

// Every digit falls on its card, and changes the card under it as clearly in the tinted row as in the others, with
// the screen effects on and off.
TEST(PictureFit, AchievementNumbersLieOnTheirCardsAndStandOut)
{
    GameHarness harness(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    const CSystem& system = harness.system();
    const EffectScreens screens = MakeEffectScreens();
    for (const CellNumberCase& c : kCellNumbers) {
        SCOPED_TRACE(c.what);
        const std::string path = "img1/Town/Scl_Other" + std::to_string(1 + c.state) + ".png";
        platform::Surface card;
        std::string error;
        ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + path, card, error)) << error;
        const int cardPicture = dx_load_image(path.c_str());
        const int x = CTown::CellX(c.cell), y = CTown::CellY(c.cell);
        const int tint = c.cell >= CTown::kFirstPlaceholderCell ? 128 : 255;
        const auto drawNumber = [&] {
            if (c.state == 0)
                system.DrawNumber(c.cell + 1, x - 20, y, 1, 0);
            else
                system.DrawNumber(c.cell + 1, x - 30, y, 3, 0);
        };
        const auto drawCell = [&](bool number) {
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            dx_set_draw_bright(tint, tint, 255);
            dx_draw_image_rotated(x, y, 1.0, 0.0, cardPicture, 1);
            dx_set_draw_bright(255, 255, 255);
            if (!number)
                return;
            dx_set_blend_mode(DX_BLEND_ALPHA, c.state == 0 ? 128 : c.state == 1 ? 180 : 255);
            const int colour = c.state == 2 ? 255 : 0;
            dx_set_draw_bright(colour, colour, colour);
            drawNumber();
            dx_set_draw_bright(255, 255, 255);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
        };
        // The digits' ink: drawn black on white, the pixels they cover at least half.
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_draw_box(0, 0, 800, 600, 0xFFFFFF, 1);
        dx_set_draw_bright(0, 0, 0);
        drawNumber();
        dx_set_draw_bright(255, 255, 255);
        std::vector<size_t> ink;
        int off = 0;
        const int left = x - card.width / 2, top = y - card.height / 2;
        for (int py = 0; py < 600; ++py)
            for (int px = 0; px < 800; ++px) {
                if (Luma(platform::BackBufferPixels()[size_t(py) * 800 + size_t(px)]) >= 128)
                    continue;
                ink.push_back(size_t(py) * 800 + size_t(px));
                const int cx = px - left, cy = py - top;
                off += cx < 0 || cy < 0 || cx >= card.width || cy >= card.height
                    || (card.pixels[size_t(cy) * size_t(card.width) + size_t(cx)] >> 24) < 200;
            }
        ASSERT_GT(ink.size(), 100u) << "no digits drawn";
        EXPECT_EQ(off, 0) << "digit pixels off the card";
        for (const bool effects : { false, true }) {
            SCOPED_TRACE(effects ? "effects on" : "effects off");
            const auto shot = [&](bool number) {
                drawCell(number);
                if (effects)
                    ApplyScreenEffects(48, system.BlurStrength, system.GlowStrength, screens);
                return std::vector<uint32_t>(platform::BackBufferPixels(), platform::BackBufferPixels() + 800 * 600);
            };
            const std::vector<uint32_t> bare = shot(false), written = shot(true);
            long change = 0, ground = 0;
            for (const size_t i : ink) {
                change += std::abs(Luma(written[i]) - Luma(bare[i]));
                ground += Luma(bare[i]);
            }
            if (c.state == 2) {
                // The digits' own light colours keep a dark rim, which changes a deep card less than black changes
                // a light one.
                EXPECT_GE(change / long(ink.size()), 50);
                continue;
            }
            // Black digits at a fixed alpha can only take away a share of the card under them, so that share is
            // what must match from row to row, and the card must be as light as its tint lets it be.
            EXPECT_GE(double(change) / double(ground), c.state == 0 ? 0.35 : 0.62);
            if (!effects) {
                EXPECT_GE(ground / long(ink.size()), Luma(0xff000000u | tint << 16 | tint << 8 | 255) * 9 / 10)
                    << "the card under the digits is darker than its draw needs";
            }
        }
    }
}

// The achievement page draws the small and medium digit strips black as well as in their own colours: drawn
// black, the rim joins the strokes, and the loops of 0, 4, 6, 8 and 9 must keep a light hole that no path from the
// cell's edge reaches.
TEST(PictureFit, DigitsKeepTheirLoopsOpenWhenDrawnBlack)
{
    for (const AssetEntry& e : assets::AssetList()) {
        if (e.path != "img1/System/NumberS.png" && e.path != "img1/System/NumberM.png")
            continue;
        platform::Surface strip;
        std::string error;
        ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + e.path, strip, error)) << error;
        const int cw = e.CellWidth(), ch = e.CellHeight();
        for (const int digit : { 0, 4, 6, 8, 9 }) {
            SCOPED_TRACE(e.path + " digit " + std::to_string(digit));
            // Light: drawn black, the pixel stays less than half dark.
            const auto light = [&](int x, int y) {
                return (strip.pixels[size_t(y) * size_t(strip.width) + size_t(digit * cw + x)] >> 24) < 128;
            };
            std::vector<bool> reached(size_t(cw * ch));
            std::vector<std::pair<int, int>> open;
            for (int x = 0; x < cw; ++x)
                open.insert(open.end(), { { x, 0 }, { x, ch - 1 } });
            for (int y = 0; y < ch; ++y)
                open.insert(open.end(), { { 0, y }, { cw - 1, y } });
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                if (x < 0 || y < 0 || x >= cw || y >= ch || reached[size_t(y * cw + x)] || !light(x, y))
                    continue;
                reached[size_t(y * cw + x)] = true;
                open.insert(open.end(), { { x + 1, y }, { x - 1, y }, { x, y + 1 }, { x, y - 1 } });
            }
            int holes = 0;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    holes += light(x, y) && !reached[size_t(y * cw + x)];
            EXPECT_GT(holes, 0) << "the loop is closed";
        }
    }
}

// The mean level, after the levels step, of a generated picture's middle (its rim left out).
int MiddleLevel(const char* path)
{
    platform::Surface picture;
    std::string error;
    EXPECT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + path, picture, error)) << error;
    long sum = 0;
    int count = 0;
    for (int y = picture.height / 4; y < picture.height * 3 / 4; ++y)
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            sum += Levels(Luma(picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)]));
            ++count;
        }
    return count > 0 ? int(sum / count) : 0;
}

// The achievement page lays light cards over its board and writes the cell's condition in blue (80, 160, 255) on
// the panel below: both boards must stay well under what lies on them after the levels step.
TEST(PictureFit, AchievementCardsAndLinesStandOutFromTheirBoards)
{
    const int board = MiddleLevel("img1/Town/Scl_Other0.png");
    for (const char* card : { "img1/Town/Scl_Other1.png", "img1/Town/Scl_Other2.png" }) {
        EXPECT_GE(MiddleLevel(card) - board, 100) << card;
    }
    EXPECT_GE(Levels(Luma(0x50a0ff)) - MiddleLevel("img1/Town/Scl_Other4.png"), 80);
}

// The mastered and refused marks lie over a skill's row from its left end, where the row writes the skill's name
// and level (up to about 250 pixels in): the mark must show, and only right of that.
TEST(PictureFit, SkillRowMarksLeaveTheNameClear)
{
    for (const char* path : { "img1/Menu/Skill_Master.png", "img1/Menu/Skill_NaN.png" }) {
        SCOPED_TRACE(path);
        const AssetEntry* e = assets::FindAsset(path);
        ASSERT_NE(e, nullptr);
        const assets::Canvas c = assets::PaintPicture(*e);
        int overName = 0, shown = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x)
                if ((c.Pixel(x, y) >> 24) >= 64) {
                    ++shown;
                    overName += x < 260;
                }
        EXPECT_GT(shown, 40);
        EXPECT_EQ(overName, 0);
    }
}

// The save facility's location plate lies at (0, 0) under the slot pages' five columns, 64 apart from x 44 and 58
// wide: the facility's name it carries stands right of the last column.
TEST(PictureFit, TheSaveFacilitysNameStandsRightOfTheSlotColumns)
{
    constexpr int kColumnsEnd = 64 * 5 - 20 + 58;
    const AssetEntry* e = assets::FindAsset("img1/Town/LocationName7.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    ASSERT_FALSE(c.Texts().empty());
    for (const assets::TextMark& t : c.Texts()) {
        EXPECT_GE(t.left, kColumnsEnd + 8);
        EXPECT_LE(t.right, e->width);
    }
}

// The skills' four description lines as the screens write them from x 20 over their description bases at x 0: the
// battle's spell list over the system's base, the camp's skill page over the menu's. Every line of every skill must
// end inside the base with a margin.
TEST(PictureFit, SkillDescriptionsEndInsideTheirBases)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    dx_set_font_size(16);
    const CClassSkill skills;
    int widest = 0, widestId = 0;
    for (int id = 0; id < kSkillIds; ++id)
        for (const char* line :
            { skills.SkillText1[id], skills.SkillText2[id], skills.SkillText3[id], skills.SkillText4[id] }) {
            const int width = dx_measure_text_formatted("%s", line);
            if (width > widest)
                widest = width, widestId = id;
        }
    for (const char* base : { "img1/System/NBase.png", "img1/Menu/NBase0.png" }) {
        const AssetEntry* e = assets::FindAsset(base);
        ASSERT_NE(e, nullptr);
        EXPECT_LE(20 + widest + 8, e->width) << base << ": the widest line is skill " << widestId << "'s";
    }
}

// The title's entries are drawn at brightness 80 unless chosen: their strokes must stay above the levels step's
// black point on the dark title.
TEST(PictureFit, TheTitlesDimmedEntriesStayLitAfterTheEffectPass)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    for (const char* path : { "img1/Title/06.png", "img1/Title/07.png", "img1/Title/08.png", "img1/Title/09.png" }) {
        SCOPED_TRACE(path);
        const int entry = dx_load_image(path);
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        dx_draw_image(300, 300, entry, 1);
        std::vector<bool> stroke(800 * 600);
        for (int i = 0; i < 800 * 600; ++i)
            stroke[size_t(i)] = Luma(platform::BackBufferPixels()[i]) >= 200;
        dx_clear_screen();
        dx_set_draw_bright(80, 80, 80);
        dx_draw_image(300, 300, entry, 1);
        dx_set_draw_bright(255, 255, 255);
        long sum = 0;
        int count = 0;
        for (int i = 0; i < 800 * 600; ++i)
            if (stroke[size_t(i)]) {
                sum += Levels(Luma(platform::BackBufferPixels()[i]));
                ++count;
            }
        ASSERT_GT(count, 100) << "no solid strokes";
        EXPECT_GT(sum / count, 30);
    }
}

platform::Surface GeneratedPicture(const std::string& path)
{
    platform::Surface picture;
    std::string error;
    EXPECT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + path, picture, error)) << error;
    return picture;
}

uint32_t AlphaAt(const platform::Surface& picture, int x, int y)
{
    return picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] >> 24;
}

// The bounds of the pixels of at least `minAlpha` in the area of a picture at (x0, y0), w x h, in the area's own
// pixels, right and bottom included; left above right when there is none.
struct InkBounds {
    int left, top, right, bottom;
};
InkBounds Ink(const platform::Surface& picture, int x0, int y0, int w, int h, uint32_t minAlpha)
{
    InkBounds ink{ w, h, -1, -1 };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (AlphaAt(picture, x0 + x, y0 + y) >= minAlpha) {
                ink = { std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y) };
            }
    return ink;
}
InkBounds Ink(const platform::Surface& picture, uint32_t minAlpha)
{
    return Ink(picture, 0, 0, picture.width, picture.height, minAlpha);
}

bool Opaque(const platform::Surface& picture, int x, int y)
{
    return AlphaAt(picture, x, y) > 128;
}

// The first row of a picture with an opaque pixel: the top of the figure it shows.
int FigureTop(const platform::Surface& picture)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Opaque(picture, x, y))
                return y;
    return picture.height;
}

platform::Surface StandingPicture()
{
    return GeneratedPicture(CharaPicturePath(1, CharaSize::Large));
}

// The head of a standing picture: the columns its opaque pixels take in the top fifth of the figure.
struct Span {
    int left, right;
};
Span HeadColumns(const platform::Surface& picture)
{
    const int top = FigureTop(picture);
    const InkBounds head = Ink(picture, 0, top, picture.width, (picture.height - top) / 5, 129);
    return { head.left, head.right };
}

// The conversation's slots as the scripts use them: 0 and 1 drawn mirrored from x 160 slot - 100, 9 to 11 drawn
// plainly from 160 (slot - 11) + 100. No two speakers' faces may cover each other.
TEST(PictureFit, SpeakersInTheConversationSlotsKeepTheirFacesApart)
{
    const platform::Surface picture = StandingPicture();
    const Span head = HeadColumns(picture);
    ASSERT_LT(head.left, head.right);
    std::vector<Span> faces;
    for (int slot : { 0, 1 }) {
        const int base = 160 * slot - 100;
        faces.push_back({ base + picture.width - 1 - head.right, base + picture.width - 1 - head.left });
    }
    for (int slot : { 9, 10, 11 }) {
        const int base = 160 * (slot - 11) + 100;
        faces.push_back({ base + head.left, base + head.right });
    }
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_TRUE(faces[a].right < faces[b].left || faces[b].right < faces[a].left)
                << "faces " << a << " and " << b << ": " << faces[a].left << "-" << faces[a].right << " and "
                << faces[b].left << "-" << faces[b].right;
}

// The outermost slots, 0 on the left (mirrored) and 11 on the right: the whole figure, arms and all, on the screen.
TEST(PictureFit, OuterSpeakersStandWholeOnTheScreen)
{
    const platform::Surface picture = StandingPicture();
    const InkBounds figure = Ink(picture, 129);
    ASSERT_LT(figure.left, figure.right);
    EXPECT_GE(-100 + picture.width - 1 - figure.right, 0) << "slot 0";
    EXPECT_LE(100 + figure.right, 799) << "slot 11";
}

// While a command is chosen the battle draws the acting member's standing picture by its corner at (0, 0), over
// the enemies (sprites centred at (150 + 250 (k mod 3) + 125 (k div 3), 380 - 120 (k div 3)) for k = slot - 12):
// each enemy must stay in sight, at most a tenth of its sprite under the opaque part of the figure.
TEST(PictureFit, TheActingMembersPictureLeavesTheEnemiesInSight)
{
    const platform::Surface figure = StandingPicture();
    platform::Surface enemy;
    std::string error;
    ASSERT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + EnemyPicturePath(101, 1), enemy, error)) << error;
    for (int k = 0; k < 5; ++k) {
        const int cx = 150 + 250 * (k % 3) + 125 * (k / 3), cy = 380 - 120 * (k / 3);
        const int left = cx - enemy.width / 2, top = cy - enemy.height / 2;
        int shown = 0, covered = 0;
        for (int y = 0; y < enemy.height; ++y)
            for (int x = 0; x < enemy.width; ++x) {
                if (!Opaque(enemy, x, y))
                    continue;
                ++shown;
                const int sx = left + x, sy = top + y;
                covered += sx >= 0 && sy >= 0 && sx < figure.width && sy < figure.height && Opaque(figure, sx, sy);
            }
        ASSERT_GT(shown, 0);
        EXPECT_LE(covered * 10, shown) << "slot " << 12 + k << ": " << covered << " of " << shown << " covered";
    }
}

// The result screen shows the front row's standing pictures at scale 0.32 centred 68 pixels below the screen's top:
// the figures' heads must stay on the screen, clear of its edge.
TEST(PictureFit, TheResultScreensSmallFiguresKeepTheirHeads)
{
    const platform::Surface picture = StandingPicture();
    ASSERT_GT(picture.height, 0);
    EXPECT_GE(68 + (FigureTop(picture) - picture.height / 2) * 0.32, 6.0);
}

// The main command menu lays each command's rule by its corner at (16 k + 20, 46 k + 243) and the command's word
// cell, 102 x 41, centred on (130 + 16 k + 51, 220 + 46 k + 20), over the menu's plate, which ends at x 300: each
// rule runs clear of every word (under its own), never through one, and ends inside the plate.
TEST(PictureFit, EachCommandsRuleRunsUnderTheWordsInsideThePlate)
{
    constexpr int kCellW = 102, kCellH = 41;
    const platform::Surface rule = GeneratedPicture("img1/Battle/Select2.png");
    const platform::Surface words = GeneratedPicture("img1/Battle/SelectIcon.png");
    const platform::Surface plate = GeneratedPicture("img1/Battle/Select0.png");
    const InkBounds line = Ink(rule, 16);
    ASSERT_LE(line.left, line.right) << "the rule shows nothing";
    for (int k = 0; k < labels::kBattleCommandCount; ++k) {
        SCOPED_TRACE(labels::kBattleCommands[k]);
        const int ruleX = 16 * k + 20, ruleY = 46 * k + 243;
        EXPECT_LT(ruleX + line.right, plate.width) << "past the plate";
        for (int j = 0; j < labels::kBattleCommandCount; ++j) {
            const InkBounds word = Ink(words, 0, kCellH * j, kCellW, kCellH, 128);
            ASSERT_LE(word.left, word.right);
            // A cell of odd height centred on a whole pixel may stand half a pixel higher or lower.
            const int wordX = 130 + 16 * j, wordY = 220 + 46 * j;
            const bool rows
                = ruleY + line.top <= wordY + word.bottom + 1 && ruleY + line.bottom >= wordY + word.top - 1;
            const bool columns = ruleX + line.left <= wordX + word.right && ruleX + line.right >= wordX + word.left;
            EXPECT_FALSE(rows && columns) << "through " << labels::kBattleCommands[j];
        }
    }
}

// The most common colour of a picture's solid pixels.
uint32_t MainColour(const platform::Surface& picture)
{
    std::unordered_map<uint32_t, int> counts;
    for (const uint32_t p : picture.pixels)
        if (p >> 24 == 255)
            ++counts[p];
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return most == counts.end() ? 0 : most->first;
}

long SolidPixels(const platform::Surface& picture)
{
    return std::ranges::count_if(picture.pixels, [](uint32_t p) { return p >> 24 > 200; });
}

// The first boss's battle picture is the creature its talk shows, in the same fur, and larger than a common enemy.
// Centred on its slot, it stands on the picture's middle: its paws end at the plate the battle lays from 24 pixels
// below that point, far above the party strip.
TEST(PictureFit, TheFirstBossFightsAsTheCreatureOfItsTalk)
{
    const platform::Surface boss = GeneratedPicture(EnemyPicturePath(9001, 1));
    const platform::Surface talk = GeneratedPicture("img1/Event/EventGraph02.png");
    const platform::Surface common = GeneratedPicture(EnemyPicturePath(101, 1));
    ASSERT_GT(boss.height, 0);
    EXPECT_EQ(MainColour(boss), MainColour(talk));
    EXPECT_GE(SolidPixels(boss), SolidPixels(common) * 3 / 2);
    const InkBounds body = Ink(boss, 201);
    EXPECT_GT(body.top, 0);
    EXPECT_GE(body.bottom, boss.height / 2);
    EXPECT_LE(body.bottom, boss.height / 2 + 24);
}

// The result screen writes the money before the battle in the medium digits (cells 23 wide, 15 apart) from
// (108, 268), the money after it from (108, 314), and lays the arrow at (103 + 8 d, 300) for an old amount of d
// digits: the arrow stands between the two amounts, under the old one's middle, and points down to the new one.
TEST(PictureFit, TheMoneyArrowPointsFromTheOldAmountDownToTheNew)
{
    const platform::Surface arrow = GeneratedPicture("img1/Battle/Result07.png");
    const platform::Surface digits = GeneratedPicture("img1/System/NumberM.png");
    const InkBounds mark = Ink(arrow, 128), glyphs = Ink(digits, 128);
    ASSERT_LE(mark.left, mark.right) << "no arrow";
    EXPECT_GT(300 + mark.top, 268 + glyphs.bottom) << "over the old amount";
    EXPECT_LT(300 + mark.bottom, 314 + glyphs.top) << "over the new amount";
    const int cell = digits.width / 13;
    for (int d = 1; d <= 7; ++d) {
        const int middle = 108 + (15 * (d - 1) + cell) / 2;
        EXPECT_NEAR(103 + 8 * d + (mark.left + mark.right) / 2, middle, 4) << d << " digits";
    }
    const auto rowWidth = [&](int y) {
        const InkBounds row = Ink(arrow, 0, y, arrow.width, 1, 128);
        return row.right - row.left;
    };
    EXPECT_GT(rowWidth(mark.top), rowWidth(mark.bottom)) << "not pointing down";
}

// A member's panel writes the short name right-aligned to x + 180 from y + 36: the widest name of the roster must end
// left of the rim of both panel pictures in those rows, not across it.
TEST(PictureFit, TheWidestShortNameEndsInsideThePanelsRim)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    dx_set_font_size(16);
    const CParty party;
    int widest = 0;
    for (int n = 1; n < kRosterSize; ++n)
        if (party.Characters[n])
            widest = std::max(widest, dx_measure_text_formatted("%s", party.Characters[n]->ShortName.c_str()));
    ASSERT_GT(widest, 0);
    constexpr int kNameRight = 180, kNameTop = 36, kNameBottom = 52;
    for (const char* path : { "img1/System/CharaBase1.png", "img1/System/CharaBase3.png" }) {
        SCOPED_TRACE(path);
        const platform::Surface panel = GeneratedPicture(path);
        int rim = -1;
        for (int y = kNameTop; y < kNameBottom && y < panel.height; ++y)
            for (int x = 0; x < panel.width; ++x)
                if (Opaque(panel, x, y))
                    rim = std::max(rim, x);
        EXPECT_GE(rim, kNameRight) << "the name ends before " << kNameRight << ", " << widest << " pixels wide";
        EXPECT_GE(kNameRight - widest, 64) << "the name runs into the face card";
    }
}

// The panel's tag picture stands by its corner at (x + 22, y + 51): each gauge, the HP and MP bars from y + 61 and
// y + 77 (12 rows) and the thin TP bar at y + 96 with its figure above it, has its own tag in its rows.
TEST(PictureFit, EachPanelGaugeHasItsTag)
{
    const AssetEntry* e = assets::FindAsset("img1/Party/HPMPTP.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    struct Gauge {
        const char* name;
        int top, bottom; // the picture's rows
    };
    for (const Gauge& g : { Gauge{ "HP", 10, 22 }, Gauge{ "MP", 26, 38 }, Gauge{ "TP", 38, 48 } }) {
        int ink = 0;
        for (int y = g.top; y < std::min(g.bottom, c.Height()); ++y)
            for (int x = 0; x < c.Width(); ++x)
                ink += (c.Pixel(x, y) >> 24) > 128;
        EXPECT_GT(ink, 12) << g.name;
    }
    // A tag that spills into the next gauge's rows reads as that gauge's.
    for (int x = 0; x < c.Width(); ++x)
        for (int y : { 23, 24 })
            EXPECT_LE(c.Pixel(x, y) >> 24, 128u) << x << ", " << y;
}

// Marks drawn beside a figure that the screen writes itself, each kept to the columns the figure leaves it and tall
// enough to read: a compared value's mark by its corner 5 pixels right of the value's units digit, whose glyph
// reaches 6 pixels past that corner; an enemy plate's level word left of the level's first digit, whose ink starts
// 10 pixels right of the word's corner.
TEST(PictureFit, MarksBesideFiguresKeepClearOfThemAndRead)
{
    struct Mark {
        const char* path;
        int left, right; // the columns the ink may take
        int height; // the rows it must span at least
    };
    for (const Mark& m : { Mark{ "img1/Party/MiniUp.png", 7, 16, 5 }, Mark{ "img1/Party/MiniDown.png", 7, 16, 5 },
             Mark{ "img1/Battle/Lv.png", 0, 10, 7 } }) {
        SCOPED_TRACE(m.path);
        const AssetEntry* e = assets::FindAsset(m.path);
        ASSERT_NE(e, nullptr);
        const assets::Canvas c = assets::PaintPicture(*e);
        int left = c.Width(), right = -1, top = c.Height(), bottom = -1;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x)
                if ((c.Pixel(x, y) >> 24) > 128) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << "no ink";
        EXPECT_GE(left, m.left);
        EXPECT_LT(right, m.right);
        EXPECT_GE(bottom - top + 1, m.height);
    }
}

// The encyclopedia writes an element's or an ailment's mark at (466 + 84 (j mod 4), 410 + 24 (j / 4)) and
// (466 + 84 (j mod 4), 464 + 24 (j / 4)), 16 pixels high, over its detail panel laid at (323, 0): each mark has its
// word on the panel, ending just left of it on the mark's row.
TEST(PictureFit, EachEncyclopediaMarkHasItsWordBesideIt)
{
    constexpr int kPanelX = 323, kMarkH = 16, kGap = 12;
    const AssetEntry* e = assets::FindAsset("img1/Town/Scl_Other6.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    for (int top : { 410, 464 })
        for (int j = 0; j < 8; ++j) {
            const int x = 466 + 84 * (j % 4) - kPanelX, y = top + 24 * (j / 4);
            SCOPED_TRACE(testing::Message() << "the mark at (" << x + kPanelX << ", " << y << ")");
            const auto beside = [&](const assets::TextMark& t) {
                return t.right <= x && t.right >= x - kGap && t.top <= y + kMarkH / 2 && t.bottom >= y + kMarkH / 2;
            };
            EXPECT_EQ(std::ranges::count_if(c.Texts(), beside), 1);
        }
}

// The floor's markers and drifting glows are drawn before the head-up display: its ground must hide them under the
// floor's header, the mini-map's radar, the floor's number at (750, 40) and the encounter gauge at (744, 161).
TEST(PictureFit, TheHeadUpDisplaysGroundHidesTheMarkersUnderIt)
{
    const AssetEntry* e = assets::FindAsset("img1/Dungeon/MiniMap0.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    struct Area {
        const char* what;
        int left, top, right, bottom;
    };
    for (const Area& a : { Area{ "header", 8, 4, 300, 28 }, Area{ "radar", 600, 70, 700, 160 },
             Area{ "floor number", 724, 42, 790, 76 }, Area{ "encounter gauge", 700, 162, 790, 192 } }) {
        int clear = 0;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x)
                clear += (c.Pixel(x, y) >> 24) < 200;
        EXPECT_EQ(clear, 0) << a.what;
    }
}

// The message window stands over the floor's party panels and the town's faces, the spell list's description window
// over the battle's panels: their bodies are opaque. The message window has no mount of its own where a narrated
// line, which shows no face, would leave an empty frame.
TEST(PictureFit, TheMessageWindowHidesWhatStandsBehindIt)
{
    constexpr int kInset = 12;
    for (const char* path : { "img1/Event/SerifBase.png", "img1/System/NBase.png" }) {
        const platform::Surface plate = GeneratedPicture(path);
        ASSERT_GT(plate.width, 400) << path;
        int seeThrough = 0;
        for (int y = kInset; y < plate.height - kInset; ++y)
            for (int x = kInset; x < plate.width - kInset; ++x)
                seeThrough += AlphaAt(plate, x, y) < 255;
        EXPECT_EQ(seeThrough, 0) << path << ": pixels that let the panels behind show through";
    }
    const platform::Surface window = GeneratedPicture("img1/Event/SerifBase.png");
    const auto at = [&](int x, int y) { return window.pixels[size_t(y) * size_t(window.width) + size_t(x)]; };
    // The face card's place (from (40, 510) of the screen; the window stands at (3, 443)) against the lines' place on
    // the same row.
    for (int y : { 510 - 443, 536 - 443, 560 - 443 })
        EXPECT_NEAR(Luma(at(80 - 3, y)), Luma(at(400, y)), 8) << "row " << y << ": a mount under the face card";
}

// The options pages write their help line from x 16 over a plate centred on x 300: a line longer than the plate gets
// the plate stretched under it, a short one the plate as it is.
TEST(PictureFit, HelpLinesStandOnThePlateUnderThem)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    dx_set_font_size(16);
    const CSystem system;
    const int plate = dx_load_image("img1/Menu/NBase2.png");
    int width = 0, height = 0;
    dx_get_image_size(plate, &width, &height);
    const auto rightEnd = [&](const char* text) {
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        DrawPlateUnderLine(system, 300, 160, plate, 16, text);
        int right = -1;
        for (int x = 0; x < 800; ++x)
            if ((platform::BackBufferPixels()[160 * 800 + x] & 0xffffff) != 0)
                right = x;
        return right;
    };
    const char* longLine
        = "ダンジョン内での特殊描写の有無を設定します。OFFにするとダンジョン内での動作が軽くなります。";
    EXPECT_GT(rightEnd(longLine), 16 + dx_measure_text_formatted("%s", longLine) + 4);
    EXPECT_LE(rightEnd("ＢＧＭの音量を調節します。"), 300 + width / 2);
}

} // namespace
