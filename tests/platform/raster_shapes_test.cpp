/*
 * Draws boxes, lines and coverage masks on the fixture's screen and compares pixels with values
 * worked out by hand, or for random lines with a slower reference drawing. Blend mode and
 * brightness are global drawing state that stays in force until set again, so within a test the
 * order of the setting calls decides what each later draw shows.
 */
#include "support/raster_fixture.h"
#include "support/raster_reference.h"

#include <random>

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

using Boxes = RasterTest;

TEST_F(Boxes, FilledBoxExcludesRightAndBottomEdges)
{
    // Left and top are included, right and bottom are not: x from 2 to 5 fills columns 2, 3 and 4.
    dx_draw_box(2, 3, 5, 6, dx_get_color(255, 0, 0), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Pixel(x, y), x >= 2 && x < 5 && y >= 3 && y < 6 ? 0xFFFF0000u : kOpaqueBlack) << x << "," << y;
}

TEST_F(Boxes, OutlineTouchesEachPixelOnceUnderAdd)
{
    // Adding exposes overdraw: a corner drawn by two sides would reach 0xC8 instead of 0x64.
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    dx_draw_box(10, 10, 14, 13, dx_get_color(100, 100, 100), 0);
    for (int y = 8; y < 15; ++y)
        for (int x = 8; x < 16; ++x) {
            const bool ring = x >= 10 && x < 14 && y >= 10 && y < 13 && (x == 10 || x == 13 || y == 10 || y == 12);
            EXPECT_EQ(Pixel(x, y), ring ? 0xFF646464u : kOpaqueBlack) << x << "," << y;
        }
    // Two nested outlines make a 2-pixel frame; a 1-pixel-wide outline is a single column.
    dx_clear_screen();
    // With right edge 31 excluded, both vertical sides fall on column 30, which must still be
    // drawn once.
    dx_draw_box(30, 30, 31, 34, 0x646464, 0);
    for (int y = 29; y < 35; ++y)
        EXPECT_EQ(Pixel(30, y), y >= 30 && y < 34 ? 0xFF646464u : kOpaqueBlack) << y;
}

TEST_F(Boxes, EmptyHugeAndFadedBoxes)
{
    dx_draw_box(5, 5, 5, 9, 0xFFFFFF, 1);
    // The first box has no width and this one has its corners reversed; neither may touch the
    // pixel at 5,5.
    dx_draw_box(9, 5, 5, 9, 0xFFFFFF, 0);
    EXPECT_EQ(Pixel(5, 5), kOpaqueBlack);
    // A veil at alpha 0 shows nothing; a huge one is clipped to the screen.
    dx_set_blend_mode(DX_BLEND_ALPHA, 0);
    // The width here is 4,000,000,000, more than a 32-bit int holds, so subtracting the corners
    // before clipping them would overflow.
    dx_draw_box(-2000000000, -2000000000, 2000000000, 2000000000, 0xFFFFFF, 1);
    EXPECT_EQ(Pixel(0, 0), kOpaqueBlack);
    dx_set_blend_mode(DX_BLEND_ALPHA, 128);
    dx_draw_box(-2000000000, -2000000000, 2000000000, 2000000000, 0xFFFFFF, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(Pixel(799, 599), 0xFF808080u);
    // Brightness is for pictures and text, not for boxes.
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(0, 0, 0);
    dx_draw_box(0, 0, 1, 1, 0xFFFFFF, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFFFFFFFFu);
}

using Lines = RasterTest;

TEST_F(Lines, EndPointIsExcluded)
{
    dx_draw_line(3, 4, 7, 4, 0xFFFFFF);
    // This line runs upwards and draws rows 9, 8 and 7, so what is left out is the second point
    // given, not the larger coordinate.
    dx_draw_line(2, 9, 2, 6, 0xFFFFFF);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Pixel(x, 4), x >= 3 && x < 7 ? 0xFFFFFFFFu : kOpaqueBlack) << x;
    for (int y = 5; y < 11; ++y)
        EXPECT_EQ(Pixel(2, y), y > 6 && y <= 9 ? 0xFFFFFFFFu : kOpaqueBlack) << y;
}

TEST_F(Lines, MatchTheExactLineAlsoFromFarOffScreen)
{
    std::mt19937 rng(3);
    // Both surfaces gather all the lines drawn so far, so one mismatch would repeat in later
    // rounds; the ASSERT below stops at the first.
    platform::Surface expected = Screen();
    std::uniform_int_distribution<int> near(-100, 900);
    std::uniform_int_distribution<int> far(-100000, 100000);
    dx_set_blend_mode(DX_BLEND_ADD, 90);
    for (int i = 0; i < 60; ++i) {
        auto& pick = i % 3 == 0 ? far : near;
        const int x1 = pick(rng), y1 = pick(rng), x2 = pick(rng), y2 = pick(rng);
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " to " << x2 << "," << y2);
        dx_draw_line(x1, y1, x2, y2, 0x4080C0);
        reference::DrawLine(expected, x1, y1, x2, y2, 0x4080C0, platform::CurrentDrawState());
        ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
    }
}

using TextCoverage = RasterTest;

TEST_F(TextCoverage, CoverageIsAlphaUnderBlendAndBrightness)
{
    const uint8_t mask[] = { 0, 128, 255, 255, 99, 255 };
    platform::DrawCoverage(1, 1, 3, 2, mask, 3, 0xFF0000);
    EXPECT_EQ(Pixel(1, 1), kOpaqueBlack);
    EXPECT_EQ(Pixel(2, 1), 0xFF800000u);
    EXPECT_EQ(Pixel(3, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixel(1, 2), 0xFFFF0000u);
    // Grey brightness greys the text; an alpha fade scales the coverage.
    dx_set_draw_bright(150, 150, 150);
    dx_set_blend_mode(DX_BLEND_ALPHA, 128);
    platform::DrawCoverage(10, 1, 3, 2, mask, 3, 0xFFFFFF);
    // Coverage 255 faded by 128 gives 128, and 150 * 128 / 255 is about 75, or 0x4B.
    EXPECT_EQ(Pixel(12, 1), 0xFF4B4B4Bu);
    // Off the screen's corner only the visible part is drawn.
    platform::DrawCoverage(797, 598, 3, 2, mask, 3, 0xFFFFFF);
    EXPECT_EQ(Pixel(799, 599), 0xFF4B4B4Bu);
    // Only the mask's last entry, 255, lands on the screen; clipping without advancing into the
    // mask would read its first entry, 0, and leave the pixel unchanged.
    platform::DrawCoverage(-2, -1, 3, 2, mask, 3, 0xFFFFFF);
    EXPECT_EQ(Pixel(0, 0), 0xFF4B4B4Bu);
}

} // namespace
