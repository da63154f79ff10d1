// The figures the screens stand side by side or over each other: speakers, the acting member over the enemies, the
// first boss, the result's small figures and its money arrow, the panels' names, the windows over what stands behind
// them.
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

// Enemies whose names set them apart, met on the same floors, stand apart in outline, not only in colour: the share of
// their pictures' pixels where one is solid and the other clear.
TEST(PictureFit, EnemiesOfOneFloorDifferInShape)
{
    const int numbers[] = { 240, 269, 272 };
    for (size_t i = 0; i < std::size(numbers); ++i)
        for (size_t j = i + 1; j < std::size(numbers); ++j) {
            SCOPED_TRACE(std::to_string(numbers[i]) + " and " + std::to_string(numbers[j]));
            const platform::Surface a = GeneratedPicture(EnemyPicturePath(numbers[i], 1));
            const platform::Surface b = GeneratedPicture(EnemyPicturePath(numbers[j], 1));
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            long apart = 0, solid = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    const bool inA = Opaque(a, x, y), inB = Opaque(b, x, y);
                    apart += inA != inB;
                    solid += inA || inB;
                }
            ASSERT_GT(solid, 0);
            EXPECT_GE(apart * 100 / solid, 25) << "the two share one outline";
        }
}

} // namespace
