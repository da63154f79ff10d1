/*
 * Checks where CSystem's drawing calls put their pixels, by reading the headless back buffer
 * afterwards. The fixture writes small marker pictures into the platform's folder, builds the
 * system on them and clears the screen. A test then draws and asks DigitsOnRow which digits stand
 * on a row, or Lit whether a pixel is anything but black. Shake offsets are set straight on the
 * system's fields before the draw they should or should not move.
 */
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "system/system.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// The digit strips are written before the system loads them: cell k of each strip is transparent but for its
// top-left pixel, whose red channel is 10 x (k + 1), so a pixel of the screen names the digit drawn there.
class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        platform::HeadlessSetDrawing(true);
        const std::filesystem::path folder = std::filesystem::path(platform.folder()) / "img1" / "System";
        std::filesystem::create_directories(folder);
        const struct {
            const char* name;
            int width, height;
        } strips[] = { { "NumberL.png", 32, 44 }, { "NumberM.png", 23, 30 }, { "NumberS.png", 15, 18 },
            { "NumberSS.png", 13, 15 } };
        for (const auto& strip : strips) {
            platform::Surface surface{ strip.width * 13, strip.height,
                std::vector<uint32_t>(size_t(strip.width * 13 * strip.height), 0) };
            // k * width is the first pixel of cell k in the top row: in the 15-pixel strip, cell 4
            // starts at index 60 and gets red 50. The last cell, 12, gets 130, so the value fits
            // the red byte.
            for (int k = 0; k < 13; ++k)
                surface.pixels[size_t(k * strip.width)] = 0xFF000000u | uint32_t(10 * (k + 1)) << 16;
            platform::WritePng((folder / strip.name).string(), surface);
        }
        platform::Surface block{ 20, 10, std::vector<uint32_t>(200, kOpaqueWhite) };
        platform::WritePng((folder / "Block.png").string(), block);
        system = std::make_unique<CSystem>();
        blockPicture = dx_load_image("img1/System/Block.png");
        // Lit and DigitAt take black to mean that nothing was drawn, so the screen has to be black
        // before a test begins.
        dx_clear_screen();
    }

    // The digit whose marker pixel is at (x, y), or -1 when that pixel is black.
    static int DigitAt(int x, int y)
    {
        // Undoes the marker formula: red 50 gives 50 / 10 - 1 = 4. A white block pixel would read
        // as 255 / 10 - 1 = 24, so the block must stay off the rows where digits are read.
        const uint32_t red = platform::BackBufferPixel(x, y) >> 16 & 0xFF;
        return red == 0 ? -1 : int(red / 10) - 1;
    }
    static bool Lit(int x, int y) { return (platform::BackBufferPixel(x, y) & 0xFFFFFF) != 0; }
    // The digits found along a row, left to right, with their x.
    static std::vector<std::pair<int, int>> DigitsOnRow(int y)
    {
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < 800; ++x)
            if (DigitAt(x, y) >= 0)
                found.emplace_back(x, DigitAt(x, y));
        return found;
    }

    // Declared before the system so that it is built first and destroyed last.
    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system;
    int blockPicture = -1;
};

using Digits = std::vector<std::pair<int, int>>;

TEST_F(DrawingTest, NumbersAreLaidOutFromTheirAnchorBySize)
{
    // With a last argument of 1 the anchor is the x of the last digit: four digits 15 apart start
    // at 770 - 3 x 15 = 725. With 0 it is the x of the first digit.
    system->DrawNumber(1234, 770, 10, 3, 1);
    EXPECT_EQ(DigitsOnRow(10), (Digits{ { 725, 1 }, { 740, 2 }, { 755, 3 }, { 770, 4 } }));
    system->DrawNumber(507, 100, 60, 0, 0);
    EXPECT_EQ(DigitsOnRow(60), (Digits{ { 100, 5 }, { 107, 0 }, { 114, 7 } }));
    system->DrawNumber(0, 300, 110, 2, 0);
    EXPECT_EQ(DigitsOnRow(110), (Digits{ { 300, 0 } }));
    system->DrawNumber(9'999'999'999'999'999, 10, 160, 1, 0);
    EXPECT_EQ(DigitsOnRow(160).size(), 16u);
    EXPECT_EQ(DigitsOnRow(160).back(), (std::pair{ 10 + 15 * 9, 9 }));
}

TEST_F(DrawingTest, NumbersOutOfRangeOrWithBadArgumentsDrawNothing)
{
    // Each bad call has a row of its own, so the y in a failure message tells which one drew: a
    // negative value, a value of 17 digits, sizes 4 and -1, and anchor mode 2.
    system->DrawNumber(-5, 100, 10, 1, 0);
    system->DrawNumber(10'000'000'000'000'000, 100, 20, 1, 0);
    system->DrawNumber(42, 100, 30, 4, 0);
    system->DrawNumber(42, 100, 40, -1, 0);
    system->DrawNumber(42, 100, 50, 1, 2);
    for (const int y : { 10, 20, 30, 40, 50 })
        EXPECT_TRUE(DigitsOnRow(y).empty()) << y;
}

TEST_F(DrawingTest, DigitsNeverShake)
{
    system->ShakeX = 5;
    system->ShakeY = 3;
    system->DrawNumber(8, 200, 10, 1, 0);
    EXPECT_EQ(DigitsOnRow(10), (Digits{ { 200, 8 } }));
}

TEST_F(DrawingTest, ScaledRotatedCoversThePictureRectangleAtScaleOne)
{
    system->DrawScaledRotated(100, 100, 1.0, 1.0, 0.0, blockPicture, 0);
    int lit = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 80; x < 120; ++x)
            lit += Lit(x, y);
    // The anchor is the picture's centre: 20 x 10 around (100, 100) covers x 90 to 109 and y 95 to
    // 104. The probes take two opposite corners and the first pixels past the right and bottom
    // edges.
    EXPECT_EQ(lit, 200);
    EXPECT_TRUE(Lit(90, 95));
    EXPECT_TRUE(Lit(109, 104));
    EXPECT_FALSE(Lit(110, 100));
    EXPECT_FALSE(Lit(100, 105));
}

TEST_F(DrawingTest, ScaledRotatedScalesBeforeTurningAndTheFloatVersionAfter)
{
    // A 20 x 10 block stretched to 40 x 10 and turned a quarter: 10 wide, 40 tall.
    system->DrawScaledRotated(200, 200, 2.0, 1.0, 1.5707961, blockPicture, 0);
    // Turned first (10 x 20), then stretched along the screen's x: 20 x 20.
    system->DrawScaledRotatedF(500, 200, 2.0, 1.0, 1.5707961, blockPicture, 0);
    // Each pair of probes holds one offset from the centre that only the tall shape reaches, 15
    // down, and one that only the square reaches, 8 to the right.
    EXPECT_TRUE(Lit(200, 215));
    EXPECT_FALSE(Lit(208, 200));
    EXPECT_TRUE(Lit(508, 200));
    EXPECT_FALSE(Lit(500, 215));
}

TEST_F(DrawingTest, OnlyShakeOneShakesTheScaledDrawButAnyFlagShakesThePlainOnes)
{
    system->ShakeX = 30;
    system->ShakeY = 0;
    // The shift of 30 is more than the block's width of 20, so the shaken and unshaken places do
    // not overlap and one lit and one dark probe tell them apart.
    system->DrawImage(100, 100, blockPicture, 1, 2);
    EXPECT_TRUE(Lit(135, 105));
    EXPECT_FALSE(Lit(105, 105));
    system->DrawRotated(400, 100, 1.0, 0.0, blockPicture, 1, 0, 2);
    EXPECT_TRUE(Lit(430, 100));
    EXPECT_FALSE(Lit(400, 100));
    system->DrawScaledRotated(100, 300, 1.0, 1.0, 0.0, blockPicture, 2);
    EXPECT_TRUE(Lit(100, 300));
    system->DrawScaledRotated(400, 300, 1.0, 1.0, 0.0, blockPicture, 1);
    EXPECT_TRUE(Lit(430, 300));
    EXPECT_FALSE(Lit(400, 300));
}
} // namespace
