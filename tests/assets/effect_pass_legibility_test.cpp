// What stays legible after the screen effect pass's levels step: white words on deep plates, grey and black words on
// their rows and cards, the chosen battle command, the title's dimmed entries.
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
#include "support/picture_checks.h"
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

// The workshop's materials panel lists a recipe's materials in white, and in grey (128, 128, 128) those the party
// is short of: the grey must stand clear of the panel under the lines, with the screen effects off and on.
TEST(PictureFit, ShortMaterialsReadOnTheirPanel)
{
    // The lines' band in the panel drawn at (401, 368): names from x 468, counts to x 800, six lines from y 386.
    constexpr int kLeft = 468 - 401, kTop = 386 - 368, kBottom = kTop + 6 * 16;
    const platform::Surface panel = GeneratedPicture("img1/Town/Shop_Other4.png");
    long plain = 0, levelled = 0;
    int count = 0;
    for (int y = kTop; y < std::min(kBottom, panel.height); ++y)
        for (int x = kLeft; x < panel.width; ++x) {
            const int v = Luma(panel.pixels[size_t(y) * size_t(panel.width) + size_t(x)]);
            plain += v;
            levelled += Levels(v);
            ++count;
        }
    ASSERT_GT(count, 1000);
    EXPECT_GE(128 - plain / count, 56) << "effects off";
    EXPECT_GE(Levels(128) - levelled / count, 56) << "effects on";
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
            // what must match from row to row, and the card must be light, though short of white: the cursor ring
            // is added over it (the test below).
            EXPECT_GE(double(change) / double(ground), c.state == 0 ? 0.35 : 0.62);
            if (!effects) {
                EXPECT_GE(ground / long(ink.size()), Luma(0xff000000u | tint << 16 | tint << 8 | 255) * 2 / 3)
                    << "the card under the digits is darker than its draw needs";
            }
        }
    }
}

// The achievement page's cursor is a ring added over the chosen cell in a colour that swings from (100, 150, 255) to
// (250, 250, 255): even in its dimmest colour it lights up the card it stands on, with the effects off and on, or a
// player cannot find it.
TEST(PictureFit, TheAchievementCursorShowsOnEveryCard)
{
    GameHarness harness(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    const CSystem& system = harness.system();
    const EffectScreens screens = MakeEffectScreens();
    const int ring = dx_load_image("img1/Town/AcsCircleS.png");
    ASSERT_NE(ring, -1);
    for (const CellNumberCase& c : kCellNumbers) {
        SCOPED_TRACE(c.what);
        const std::string path = "img1/Town/Scl_Other" + std::to_string(1 + c.state) + ".png";
        const int card = dx_load_image(path.c_str());
        ASSERT_NE(card, -1) << path;
        const int x = CTown::CellX(c.cell), y = CTown::CellY(c.cell);
        const int tint = c.cell >= CTown::kFirstPlaceholderCell ? 128 : 255;
        for (const bool effects : { false, true }) {
            SCOPED_TRACE(effects ? "effects on" : "effects off");
            const auto shot = [&](bool withCard, bool withRing) {
                dx_set_draw_screen(DX_SCREEN_BACK);
                dx_clear_screen();
                if (withCard) {
                    dx_set_draw_bright(tint, tint, 255);
                    dx_draw_image_rotated(x, y, 1.0, 0.0, card, 1);
                }
                if (withRing) {
                    dx_set_draw_bright(100, 150, 255);
                    dx_set_blend_mode(DX_BLEND_ADD, 255);
                    dx_draw_image_rotated(x, y, 0.25, 0.0, ring, 1);
                    dx_set_blend_mode(DX_BLEND_NONE, 0);
                }
                dx_set_draw_bright(255, 255, 255);
                if (effects)
                    ApplyScreenEffects(48, system.BlurStrength, system.GlowStrength, screens);
                return std::vector<uint32_t>(platform::BackBufferPixels(), platform::BackBufferPixels() + 800 * 600);
            };
            const std::vector<uint32_t> alone = shot(false, true), bare = shot(true, false), marked = shot(true, true);
            // The ring's own pixels: where, drawn alone on black, it shows at least half its brightest.
            int brightest = 0;
            for (const uint32_t p : alone)
                brightest = std::max(brightest, Luma(p));
            long change = 0, pixels = 0;
            for (size_t i = 0; i < alone.size(); ++i) {
                if (2 * Luma(alone[i]) < brightest)
                    continue;
                ++pixels;
                change += std::abs(Luma(marked[i]) - Luma(bare[i]));
            }
            ASSERT_GT(pixels, 50) << "no ring drawn";
            EXPECT_GE(change / pixels, 50) << "the cursor ring does not light up the card under it";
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

// The camp lays its refusal mark over a refused entry of its menu (escape at (527, 49) over the menu bar laid at
// (0, 48)) and dims the whole menu again while a member is picked: under the mark the entry's word keeps most of its
// light, or the levels step sinks it.
TEST(PictureFit, ARefusedCampEntrysWordShowsUnderItsMark)
{
    const platform::Surface bar = GeneratedPicture("img1/Menu/MenuBar2.png");
    const platform::Surface mark = GeneratedPicture("img1/Menu/Other0.png");
    constexpr int kCellX = 527, kCellY = 1;
    long before = 0, after = 0;
    for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < mark.width; ++x) {
            const uint32_t under = bar.pixels[size_t((kCellY + y) * bar.width + kCellX + x)];
            const uint32_t over = mark.pixels[size_t(y * mark.width + x)];
            const int a = int(over >> 24);
            if (Luma(under) < 200 || a > 128) // off the word, or on the cross and the rim
                continue;
            before += Luma(under);
            after += (Luma(over) * a + Luma(under) * (255 - a)) / 255;
        }
    ASSERT_GT(before, 0) << "no word in the entry";
    EXPECT_GE(after * 100 / before, 70) << "the mark's veil darkens the word too far";
}

} // namespace
