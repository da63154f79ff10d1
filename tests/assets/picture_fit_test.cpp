// The generated pictures against the room the screens' draws leave them: each within its size, words only where a
// picture may carry them, each word whole and legible, and a decoration on its tile.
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
#include <cmath>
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

// The action banner draws its element icons 12 pixels apart, each over the one before (its cells are 30 wide), the
// first right where the action's name ends: every badge keeps clear of its cell's left edge, so that it does not touch
// the name, and every icon's word stays in the strip the next icon leaves uncovered, so a spell of two elements shows
// both.
TEST(PictureFit, BannerElementIconsStandOffTheNameAndKeepTheirWordClearOfTheNextIcon)
{
    constexpr int kStep = 12, kClearOfName = 3;
    const AssetEntry* e = assets::FindAsset("img1/Battle/ElemIcon.png");
    ASSERT_NE(e, nullptr);
    const assets::Canvas c = assets::PaintPicture(*e);
    const auto badgeLeft = [&](int column) {
        const int x0 = column * e->CellWidth();
        for (int x = x0; x < x0 + e->CellWidth(); ++x)
            if ((c.Pixel(x, e->CellHeight() / 2) >> 24) >= 128)
                return x;
        return x0 + e->CellWidth();
    };
    std::vector<int> words(size_t(e->across), 0);
    for (const assets::TextMark& t : c.Texts()) {
        const int column = std::clamp(t.left / e->CellWidth(), 0, e->across - 1);
        ++words[size_t(column)];
        EXPECT_LE(t.right, badgeLeft(column) + kStep) << "cell " << column;
    }
    for (int column = 0; column < e->across; ++column) {
        EXPECT_EQ(words[size_t(column)], 1) << "cell " << column;
        EXPECT_GE(badgeLeft(column) - column * e->CellWidth(), kClearOfName) << "cell " << column;
    }
}

// The floor intro holds the floor's title picture at (0, 0) with the floor's ring turning centred at (200, 224): the
// name stays off the ring, whose reach is the ring picture's half width.
TEST(PictureFit, FloorNamesStayOffTheIntroRing)
{
    constexpr float kRingX = 200, kRingY = 224;
    for (int floor = 1; floor <= 21; ++floor) {
        const std::string folder = (floor == 21 ? "img2" : "img1") + std::string("/Dungeon/F") + std::to_string(floor);
        const AssetEntry* title = assets::FindAsset(folder + "/Title.png");
        const AssetEntry* ring = assets::FindAsset(folder + "/BGCircle.png");
        ASSERT_TRUE(title != nullptr && ring != nullptr) << folder;
        const assets::Canvas c = assets::PaintPicture(*title);
        ASSERT_FALSE(c.Texts().empty()) << folder;
        for (const assets::TextMark& t : c.Texts()) {
            const float nearX = std::clamp(kRingX, float(t.left), float(t.right));
            const float nearY = std::clamp(kRingY, float(t.top), float(t.bottom));
            EXPECT_GT(std::hypot(nearX - kRingX, nearY - kRingY), ring->width / 2.0f)
                << folder << ": the name from x " << t.left << " lies on the ring";
        }
    }
}

} // namespace
