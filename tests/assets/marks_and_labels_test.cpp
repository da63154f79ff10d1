// The marks and labels a picture carries beside what the screen writes itself: each on its own row or column, clear
// of the screen's words and figures, and every line the screen writes kept on the plate under it.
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

// Words a plate carries where the screen writes none of its own: light ink in the area of each, in the picture's own
// pixels and off the plate's lit rim.
TEST(PictureFit, PlatesNameWhatTheScreenLeavesUnnamed)
{
    struct WordArea {
        const char* path;
        int x, y, w, h;
        const char* why;
    };
    const WordArea areas[] = {
        // The skill list's heading at (18, 86): the maximum level is written from x 403, the cost ends at x 480.
        { "img1/Menu/Skill_MiniExp2.png", 385, 0, 40, 14, "the maximum level's column heading" },
        { "img1/Menu/Skill_MiniExp2.png", 422, 0, 40, 14, "the cost's column heading" },
        // The reset preview's points plate at (0, 390): two rows of digits from x 200, at y 390 and 424.
        { "img1/Town/Lib_ST9.png", 10, 6, 180, 26, "the bonus points row's name" },
        { "img1/Town/Lib_ST9.png", 10, 38, 180, 26, "the skill points row's name" },
        // The subclass skill list's heading at (-1, 280): the maximum level written from x 406, the cost ending at
        // x 480.
        { "img1/Town/Lib_ST14.png", 388, 2, 40, 18, "the subclass skills' maximum level heading" },
        { "img1/Town/Lib_ST14.png", 441, 2, 40, 18, "the subclass skills' cost heading" },
        // The plate under the subclass stones' count, which the screen writes right-aligned at x 184 of it.
        { "img1/Town/Lib_ST6.png", 12, 16, 80, 24, "the subclass stone's name" },
        // The status guide, on its panel beside the blocks it explains: lines near its top, its middle and its foot.
        { "img1/Menu/Status_LExplain0.png", 446, 196, 200, 30, "the guide's first lines" },
        { "img1/Menu/Status_LExplain0.png", 446, 400, 200, 30, "the guide's middle lines" },
        { "img1/Menu/Status_LExplain0.png", 446, 604, 200, 30, "the guide's last lines" },
        // The cover over a favourite formation that was never stored.
        { "img1/Town/Vil_Other2.png", 200, 40, 400, 100, "the word for a favourite never stored" },
    };
    for (const WordArea& a : areas) {
        SCOPED_TRACE(a.why);
        const platform::Surface picture = GeneratedPicture(a.path);
        ASSERT_GE(picture.width, a.x + a.w);
        ASSERT_GE(picture.height, a.y + a.h);
        int light = 0;
        for (int y = a.y; y < a.y + a.h; ++y)
            for (int x = a.x; x < a.x + a.w; ++x) {
                const uint32_t p = picture.pixels[size_t(y * picture.width + x)];
                light += AlphaAt(picture, x, y) >= 200 && Luma(p) >= 200;
            }
        EXPECT_GE(light, 20) << "no word there";
    }
}

} // namespace
