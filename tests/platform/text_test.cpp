#include "platform/dx.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

TEST(TextWidth, AddsUpGlyphAdvancesOfTheFormattedText)
{
    const int a = dx_measure_text_formatted("A");
    ASSERT_GT(a, 0);
    const char* empty = "";
    EXPECT_EQ(dx_measure_text_formatted("%s", empty), 0);
    EXPECT_EQ(dx_measure_text_formatted("AAAA"), 4 * a);
    EXPECT_EQ(dx_measure_text_formatted("%d", 1234), dx_measure_text_formatted("1234"));
    EXPECT_EQ(dx_measure_text_formatted("%s%%", "A"), dx_measure_text_formatted("A%%"));
    EXPECT_LT(dx_measure_text_formatted("1"), dx_measure_text_formatted("\xE3\x81\x82")) << "あ is full width";
}

TEST(TextWidth, FollowsTheDefaultFontSize)
{
    EXPECT_EQ(dx_measure_text_formatted("\xE6\x94\xBB\xE6\x92\x83"), 32) << "攻撃 at 16 px";
    dx_set_font_size(32);
    EXPECT_EQ(dx_measure_text_formatted("\xE6\x94\xBB\xE6\x92\x83"), 64);
    dx_set_font_size(16);
    EXPECT_EQ(dx_measure_text_formatted("\xE6\x94\xBB\xE6\x92\x83"), 32);
}

TEST(TextWidth, MalformedUtf8StillMeasures)
{
    // A lone continuation byte and a cut three-byte sequence each stand for one replacement character.
    EXPECT_GT(dx_measure_text_formatted("A\x80"), dx_measure_text_formatted("A"));
    EXPECT_GT(dx_measure_text_formatted("\xE3\x81"), 0);
}

TEST(Fonts, HandlesAreNewEachTimeAndCounted)
{
    const int before = platform::LiveHandles(platform::HandleKind::Font);
    const int font16 = CreateFontToHandle("\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA", 16, 7, 3, -1, -1, 0, -1);
    const int font32 = CreateFontToHandle("\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA", 32, 7, 3, -1, -1, 0, -1);
    EXPECT_GT(font16, 0);
    EXPECT_GT(font32, 0);
    EXPECT_NE(font16, font32);
    EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Font), before + 2);
    EXPECT_EQ(CreateFontToHandle("", 0, 7, 3, -1, -1, 0, -1), -1) << "no font has size 0";
}

namespace {
enum class Shade { Background, Dark, Light, Between };

// The shades met walking right along one row of the back buffer over a grey background, each run counted once.
std::vector<Shade> ShadesAlongRow(int y, int fromX, int toX)
{
    std::vector<Shade> runs;
    for (int x = fromX; x < toX; ++x) {
        const uint32_t pixel = platform::BackBufferPixel(x, y) & 0xFFFFFF;
        const int green = int(pixel >> 8 & 0xFF);
        const Shade shade = pixel == 0x808080 ? Shade::Background
            : green < 0x40                    ? Shade::Dark
            : green > 0xC0                    ? Shade::Light
                                              : Shade::Between;
        if (runs.empty() || runs.back() != shade)
            runs.push_back(shade);
    }
    return runs;
}
} // namespace

TEST(TextDrawing, OutlinesGlyphsInBlackUnderTheirColour)
{
    const int font = CreateFontToHandle("", 16, 7, 3, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    dx_clear_screen();
    dx_draw_box(0, 0, 100, 40, 0x808080, 1);
    dx_draw_text_formatted(10, 10, 0xFFFFFF, font, "\xE2\x96\xA0"); // ■, a filled square

    // Across the square's middle: grey, the dark outline, the white body, the outline again, grey.
    EXPECT_EQ(ShadesAlongRow(18, 0, 60),
        (std::vector<Shade>{ Shade::Background, Shade::Dark, Shade::Light, Shade::Dark, Shade::Background }));
}

TEST(TextDrawing, EmptyAndFailedFontsDrawNothing)
{
    dx_clear_screen();
    dx_draw_box(0, 0, 100, 40, 0x808080, 1);
    for (int font : { 0, -1, 12345 })
        dx_draw_text_formatted(10, 10, 0xFFFFFF, font, "ABC");
    EXPECT_EQ(ShadesAlongRow(18, 0, 100), std::vector<Shade>{ Shade::Background });
}

// The looks the checks draw text in: across the middle of ■ over grey, and where the one draw's body was keyed.
TEST(TextDrawing, TheTextLookLeavesOutOrKeysTheBodies)
{
    using platform::TextLook;
    constexpr uint32_t kKey = 0xFF00FF;
    const int outlined = CreateFontToHandle("", 16, 7, 3, -1, -1, 0, -1);
    const int plain = CreateFontToHandle("", 16, 7, 0, -1, -1, 0, -1);
    ASSERT_GT(outlined, 0);
    ASSERT_GT(plain, 0);
    const struct {
        TextLook look;
        int font;
        std::vector<Shade> row;
    } cases[] = {
        // Left out, an outlined body is filled in its outline's colour, the backdrop it is read against.
        { TextLook::BodiesLeftOut, outlined, { Shade::Background, Shade::Dark, Shade::Background } },
        { TextLook::BodiesLeftOut, plain, { Shade::Background } },
        // Keyed, the body is the key (no green: dark here) inside its outline.
        { TextLook::BodiesKeyed, outlined, { Shade::Background, Shade::Dark, Shade::Background } },
    };
    for (const auto& c : cases) {
        platform::HeadlessSetTextLook(c.look, kKey);
        dx_clear_screen();
        dx_draw_box(0, 0, 100, 40, 0x808080, 1);
        dx_draw_text_formatted(10, 10, 0xFFFFFF, c.font, "\xE2\x96\xA0");
        EXPECT_EQ(ShadesAlongRow(18, 0, 60), c.row) << int(c.look) << " " << c.font;
        if (c.look != TextLook::BodiesKeyed) {
            EXPECT_TRUE(platform::HeadlessKeyedText().empty());
            continue;
        }
        const std::vector<platform::TextBox>& boxes = platform::HeadlessKeyedText();
        ASSERT_EQ(boxes.size(), 1u);
        const platform::TextBox& b = boxes[0];
        EXPECT_EQ(platform::BackBufferPixel((b.left + b.right) / 2, (b.top + b.bottom) / 2) & 0xFFFFFF, kKey);
        EXPECT_NE(platform::BackBufferPixel(b.left - 1, (b.top + b.bottom) / 2) & 0xFFFFFF, kKey)
            << "the box holds the body and no more";
    }
    platform::HeadlessSetTextLook(TextLook::Drawn);
}
