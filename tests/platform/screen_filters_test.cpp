#include "platform/picture_store.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/kernels/colour_lookup.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Screens whose pixels are set and read directly.
class ScreenFilters : public RasterTest {
protected:
    void TearDown() override
    {
        for (const int screen : screens)
            dx_delete_image(screen);
        RasterTest::TearDown();
    }

    int MakeScreen(int width, int height, const std::vector<uint8_t>& greys = {})
    {
        const int screen = dx_make_screen(width, height, 0);
        screens.push_back(screen);
        for (size_t i = 0; i < greys.size(); ++i)
            At(screen, int(i) % width, int(i) / width) = 0xFF000000u | greys[i] * 0x010101u;
        return screen;
    }
    static uint32_t& At(int screen, int x, int y) { return platform::FindPicture(screen)->Row(y)[x]; }
    static std::vector<int> Greys(int screen, int width, int height)
    {
        std::vector<int> result;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(At(screen, x, y) >> 24, 255u) << "screens stay opaque";
                result.push_back(int(At(screen, x, y) & 255));
            }
        return result;
    }

    int ScreenOf(const platform::Surface& picture)
    {
        const int screen = MakeScreen(picture.width, picture.height);
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.pixels.data() + size_t(y) * size_t(picture.width), picture.width,
                platform::FindPicture(screen)->Row(y));
        return screen;
    }
    static platform::Surface SurfaceOf(int screen)
    {
        const platform::PictureView& view = *platform::FindPicture(screen);
        platform::Surface picture{ view.width, view.height, {} };
        for (int y = 0; y < view.height; ++y)
            picture.pixels.insert(picture.pixels.end(), view.Row(y), view.Row(y) + view.width);
        return picture;
    }

    std::vector<int> screens;
};

TEST_F(ScreenFilters, CaptureCopiesTheRectangleToTheTopLeft)
{
    SetPixel(10, 20, 0xFF112233u);
    SetPixel(13, 22, 0xFF445566u);
    SetPixel(0, 0, 0xFF778899u);
    const int screen = MakeScreen(4, 3);
    dx_capture_screen(10, 20, 14, 23, screen, 1);
    EXPECT_EQ(At(screen, 0, 0), 0xFF112233u);
    EXPECT_EQ(At(screen, 3, 2), 0xFF445566u);
    // Reaching off the screen: back-buffer (0, 0) lands at (2, 1); the rest keeps what was there.
    dx_capture_screen(-2, -1, 2, 2, screen, 1);
    EXPECT_EQ(At(screen, 2, 1), 0xFF778899u);
    EXPECT_EQ(At(screen, 0, 0), 0xFF112233u);
}

TEST_F(ScreenFilters, LevelsMapEachChannel)
{
    const int screen = MakeScreen(4, 1, { 0, 48, 100, 255 });
    dx_filter_image(screen, screen, DX_FILTER_LEVELS, 48, 255, 100, 0, 255);
    EXPECT_EQ(Greys(screen, 4, 1), (std::vector<int>{ 0, 0, 64, 255 }));
    // Gamma 0.32 keeps only the bright parts.
    const int bright = MakeScreen(4, 1, { 150, 200, 240, 255 });
    const int out = MakeScreen(4, 1);
    dx_filter_image(bright, out, DX_FILTER_LEVELS, 150, 255, 32, 0, 255);
    EXPECT_EQ(Greys(out, 4, 1), (std::vector<int>{ 0, 25, 158, 255 }));
}

TEST_F(ScreenFilters, GaussSpreadsAPointByItsWeights)
{
    std::vector<uint8_t> point(25, 0);
    point[12] = 255;
    const int screen = MakeScreen(5, 5, point);
    // Sigma 1 px, one pixel to each side: weights 70, 116, 70 in 1/256.
    dx_filter_image(screen, screen, DX_FILTER_GAUSS, 1, 100);
    const std::vector<int> expected
        = { 0, 0, 0, 0, 0, 0, 19, 32, 19, 0, 0, 32, 53, 32, 0, 0, 19, 32, 19, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(Greys(screen, 5, 5), expected);
}

TEST_F(ScreenFilters, GaussKeepsFlatPicturesFlatAndWorksInPlace)
{
    const int flat = MakeScreen(30, 20, std::vector<uint8_t>(600, 77));
    // Weights rounded to 1/256 must still sum to one, also for wide and nearly flat kernels.
    for (const auto& [width, strength] : { std::pair{ 8, 400 }, std::pair{ 64, 3000 }, std::pair{ 3, 5 } }) {
        dx_filter_image(flat, flat, DX_FILTER_GAUSS, width, strength);
        EXPECT_EQ(Greys(flat, 30, 20), std::vector<int>(600, 77)) << width << ", " << strength;
    }

    std::vector<uint8_t> noise(600);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t(i * 37 % 251);
    const int inPlace = MakeScreen(30, 20, noise);
    const int apart = MakeScreen(30, 20);
    dx_filter_image(inPlace, apart, DX_FILTER_GAUSS, 8, 200);
    dx_filter_image(inPlace, inPlace, DX_FILTER_GAUSS, 8, 200);
    EXPECT_EQ(Greys(inPlace, 30, 20), Greys(apart, 30, 20));
    EXPECT_NE(Greys(apart, 30, 20)[0], noise[0]);
}

TEST_F(ScreenFilters, DownScaleAveragesBlocksAlsoInPlace)
{
    const int screen = MakeScreen(4, 2, { 10, 20, 0, 0, 30, 41, 0, 2 });
    const int half = MakeScreen(2, 1);
    dx_filter_image(screen, half, DX_FILTER_DOWN_SCALE, 2);
    EXPECT_EQ(Greys(half, 2, 1), (std::vector<int>{ 25, 1 }));
    dx_filter_image(screen, screen, DX_FILTER_DOWN_SCALE, 2);
    EXPECT_EQ(Greys(screen, 2, 1), (std::vector<int>{ 25, 1 }));

    std::vector<uint8_t> ramp(64);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint8_t(i);
    const int big = MakeScreen(8, 8, ramp);
    const int one = MakeScreen(1, 1);
    dx_filter_image(big, one, DX_FILTER_DOWN_SCALE, 8);
    EXPECT_EQ(Greys(one, 1, 1), (std::vector<int>{ 32 })) << "mean 31.5 rounds up";
    dx_filter_image(big, one, DX_FILTER_DOWN_SCALE, 3);
    EXPECT_EQ(Greys(one, 1, 1), (std::vector<int>{ 32 })) << "other divisors do nothing";
}

// Sizes around the vector widths and the glow layers' sizes, filtered into another screen and in place, by the
// loops of every vector width the processor has.
TEST_F(ScreenFilters, FiltersMatchTheReferenceOnRandomPictures)
{
    const struct {
        int width, height;
    } sizes[] = { { 1, 1 }, { 7, 3 }, { 12, 9 }, { 37, 23 }, { 100, 75 }, { 131, 66 } };
    const struct {
        int kind, p1, p2, p3, p4, p5;
    } filters[] = { { DX_FILTER_LEVELS, 48, 255, 100, 0, 255 }, { DX_FILTER_LEVELS, 24, 255, 100, 0, 255 },
        { DX_FILTER_LEVELS, 150, 255, 32, 0, 255 }, { DX_FILTER_LEVELS, 200, 60, 70, 240, 10 },
        { DX_FILTER_LEVELS, 0, 255, 250, 30, 220 }, { DX_FILTER_GAUSS, 8, 400, 0, 0, 0 },
        { DX_FILTER_GAUSS, 8, 200, 0, 0, 0 }, { DX_FILTER_GAUSS, 1, 100, 0, 0, 0 }, { DX_FILTER_GAUSS, 3, 5, 0, 0, 0 },
        { DX_FILTER_GAUSS, 20, 3000, 0, 0, 0 }, { DX_FILTER_DOWN_SCALE, 2, 0, 0, 0, 0 },
        { DX_FILTER_DOWN_SCALE, 4, 0, 0, 0, 0 }, { DX_FILTER_DOWN_SCALE, 8, 0, 0, 0, 0 } };
    std::mt19937 rng(7);
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& size : sizes)
            for (const auto& f : filters) {
                SCOPED_TRACE(testing::Message()
                    << size.width << " x " << size.height << ", filter " << f.kind << " (" << f.p1 << ", " << f.p2
                    << ", " << f.p3 << "), vectors of " << vectorBytes << " bytes");
                const platform::Surface picture = reference::RandomPicture(rng, size.width, size.height, true);
                platform::Surface expected;
                switch (f.kind) {
                case DX_FILTER_LEVELS: expected = reference::Levels(picture, f.p1, f.p2, f.p3, f.p4, f.p5); break;
                case DX_FILTER_GAUSS: expected = reference::Gauss(picture, f.p1, f.p2); break;
                default: expected = reference::DownScale(picture, f.p1); break;
                }
                if (expected.width == 0 || expected.height == 0)
                    continue;
                const int src = ScreenOf(picture);
                const int apart = MakeScreen(expected.width, expected.height);
                dx_filter_image(src, apart, f.kind, f.p1, f.p2, f.p3, f.p4, f.p5);
                EXPECT_EQ(reference::FirstDifference(SurfaceOf(apart), expected), "") << "into another screen";
                if (f.kind != DX_FILTER_DOWN_SCALE) {
                    dx_filter_image(src, src, f.kind, f.p1, f.p2, f.p3, f.p4, f.p5);
                    EXPECT_EQ(reference::FirstDifference(SurfaceOf(src), expected), "") << "in place";
                }
            }
    }
}

// Pictures that are not screens, with transparency and without: the alphas of the first are blurred as the colours
// are, those of the second stay 255, into another picture and in place.
TEST_F(ScreenFilters, GaussOfPicturesBlursTheirAlphasWhereTheyHaveTransparency)
{
    std::mt19937 rng(61);
    for (const bool opaque : { false, true })
        for (const int width : { 37, 100 }) {
            SCOPED_TRACE(testing::Message() << (opaque ? "opaque" : "with transparency") << ", " << width << " wide");
            const platform::Surface picture = reference::RandomPicture(rng, width, 23, opaque);
            const platform::Surface expected = reference::Gauss(picture, 8, 400);
            const auto pictureOf = [&](const platform::Surface& pixels) {
                const int handle = platform::AddPicture(
                    std::make_shared<platform::Surface>(pixels), 0, 0, pixels.width, pixels.height, false);
                screens.push_back(handle);
                return handle;
            };
            const int src = pictureOf(picture);
            const int apart = pictureOf(platform::Surface{ width, 23, std::vector<uint32_t>(size_t(width) * 23) });
            dx_filter_image(src, apart, DX_FILTER_GAUSS, 8, 400);
            EXPECT_EQ(reference::FirstDifference(SurfaceOf(apart), expected), "") << "into another picture";
            dx_filter_image(src, src, DX_FILTER_GAUSS, 8, 400);
            EXPECT_EQ(reference::FirstDifference(SurfaceOf(src), expected), "") << "in place";
        }
}

// Black screens with a few lit rows, as the glow layers are, blurred in place: lit rows at and near the edges, lit
// rows twice the reach of each blur (3, 8 and 20) apart and one row further, and rows lit by one faint pixel of one
// colour at either end, by the loops of every vector width.
TEST_F(ScreenFilters, GaussInPlaceOfMostlyBlackScreensMatchesTheReference)
{
    constexpr int kWidth = 70, kHeight = 120;
    const struct {
        std::vector<int> litRows;
        int faintRow = -1, faintX = 0;
        uint32_t faintColour = 0;
    } layouts[] = { { { 0 } }, { { kHeight - 1 } }, { { 5, 116 } }, { { 30, 36 } }, { { 30, 37 } }, { { 40, 56 } },
        { { 40, 57 } }, { { 20, 60 } }, { { 20, 61 } }, { { 10, 11, 60, 100 } }, { {}, 50, kWidth - 1, 0x010000u },
        { {}, 50, 3, 0x000001u }, { { 20 }, 60, 33, 0x000100u }, { {} } };
    const struct {
        int kernelWidth, strength;
    } blurs[] = { { 8, 400 }, { 3, 100 }, { 20, 3000 } };
    std::mt19937 rng(23);
    for (const int vectorBytes : { 64, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& layout : layouts)
            for (const auto& blur : blurs) {
                platform::Surface picture{ kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0xFF000000u) };
                const platform::Surface lit = reference::RandomPicture(rng, kWidth, kHeight, true);
                for (const int y : layout.litRows)
                    std::copy_n(lit.pixels.begin() + y * kWidth, kWidth, picture.pixels.begin() + y * kWidth);
                if (layout.faintRow >= 0)
                    picture.pixels[size_t(layout.faintRow * kWidth + layout.faintX)] |= layout.faintColour;
                SCOPED_TRACE(testing::Message()
                    << layout.litRows.size() << " lit rows from " << (layout.litRows.empty() ? -1 : layout.litRows[0])
                    << ", faint row " << layout.faintRow << ", blur (" << blur.kernelWidth << ", " << blur.strength
                    << "), vectors of " << vectorBytes << " bytes");
                const int screen = ScreenOf(picture);
                dx_filter_image(screen, screen, DX_FILTER_GAUSS, blur.kernelWidth, blur.strength);
                EXPECT_EQ(reference::FirstDifference(
                              SurfaceOf(screen), reference::Gauss(picture, blur.kernelWidth, blur.strength)),
                    "");
            }
    }
}

// Black screens with one lit line of one colour, down every column, along every row and across from corner to corner:
// the blur leaves out the blocks of bytes whose taps all read black, and a line at the very reach of a block or of a
// group of rows shows whether the reach is right (a lone pixel there rounds to nothing); the diagonal ones light
// each row's blocks apart. Widths whose blocks' reaches end where groups of sixteen pixels do, for the effects'
// kernel and a shorter one; into another screen that holds an older picture, and in place.
TEST_F(ScreenFilters, GaussOfOneLitLineMatchesTheReferenceWherever)
{
    constexpr int kHeight = 40;
    std::mt19937 rng(5);
    for (const int width : { 100, 45 }) {
        const platform::Surface older = reference::RandomPicture(rng, width, kHeight, true);
        for (const auto& [kernelWidth, strength] : { std::pair{ 8, 400 }, std::pair{ 6, 400 } })
            for (int line = 0; line < width + kHeight + 2; ++line)
                for (const uint32_t colour : { 0xFFu, 0xFF00u, 0xFF0000u }) {
                    const bool down = line < width, along = !down && line < width + kHeight;
                    platform::Surface picture{ width, kHeight,
                        std::vector<uint32_t>(size_t(width) * kHeight, 0xFF000000u) };
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < width; ++x) {
                            const int diagonal = line == width + kHeight ? y : width - 1 - y;
                            if (down ? x == line : along ? y == line - width : x == diagonal)
                                picture.pixels[size_t(y * width + x)] |= colour;
                        }
                    const platform::Surface expected = reference::Gauss(picture, kernelWidth, strength);
                    const char* kind = down ? "column " : along ? "row " : "diagonal ";
                    SCOPED_TRACE(testing::Message()
                        << kind << line << " lit in " << std::hex << colour << std::dec << ", width " << width
                        << ", blur (" << kernelWidth << ", " << strength << ")");
                    const int src = ScreenOf(picture), dst = ScreenOf(older);
                    dx_filter_image(src, dst, DX_FILTER_GAUSS, kernelWidth, strength);
                    ASSERT_EQ(reference::FirstDifference(SurfaceOf(dst), expected), "") << "into another screen";
                    dx_filter_image(src, src, DX_FILTER_GAUSS, kernelWidth, strength);
                    ASSERT_EQ(reference::FirstDifference(SurfaceOf(src), expected), "") << "in place";
                }
    }
}

// Larger pictures, in place (where each group of rows overwrites rows the next group's taps reach) and into another
// screen; the widest blur reaches over many groups of rows.
TEST_F(ScreenFilters, FiltersOfLargePicturesMatchTheReference)
{
    const struct {
        int kind, p1, p2, p3;
    } filters[] = { { DX_FILTER_LEVELS, 150, 255, 32 }, { DX_FILTER_GAUSS, 8, 400, 0 },
        { DX_FILTER_GAUSS, 64, 3000, 0 }, { DX_FILTER_DOWN_SCALE, 2, 0, 0 }, { DX_FILTER_DOWN_SCALE, 8, 0, 0 } };
    std::mt19937 rng(11);
    const platform::Surface picture = reference::RandomPicture(rng, 400, 200, true);
    for (const auto& f : filters) {
        platform::Surface expected;
        switch (f.kind) {
        case DX_FILTER_LEVELS: expected = reference::Levels(picture, f.p1, f.p2, f.p3, 0, 255); break;
        case DX_FILTER_GAUSS: expected = reference::Gauss(picture, f.p1, f.p2); break;
        default: expected = reference::DownScale(picture, f.p1); break;
        }
        SCOPED_TRACE(testing::Message() << "filter " << f.kind << " (" << f.p1 << ", " << f.p2 << ")");
        const int src = ScreenOf(picture);
        const int apart = MakeScreen(expected.width, expected.height);
        dx_filter_image(src, apart, f.kind, f.p1, f.p2, f.p3, 0, 255);
        EXPECT_EQ(reference::FirstDifference(SurfaceOf(apart), expected), "") << "into another screen";
        dx_filter_image(src, src, f.kind, f.p1, f.p2, f.p3, 0, 255);
        platform::Surface inPlace = SurfaceOf(src);
        if (f.kind == DX_FILTER_DOWN_SCALE) {
            // The result is the top-left corner; the rest keeps the picture.
            platform::Surface corner{ expected.width, expected.height, {} };
            for (int y = 0; y < expected.height; ++y)
                corner.pixels.insert(corner.pixels.end(), inPlace.pixels.begin() + y * picture.width,
                    inPlace.pixels.begin() + y * picture.width + expected.width);
            inPlace = corner;
        }
        EXPECT_EQ(reference::FirstDifference(inPlace, expected), "") << "in place";
    }
}

// The back buffer blurred into a screen gives what a capture of it, blurred, gives, and stays as it was.
TEST_F(ScreenFilters, BlurOfTheBackBufferMatchesACaptureBlurred)
{
    std::mt19937 rng(43);
    for (uint32_t& pixel : Screen().pixels)
        pixel = uint32_t(rng()) | 0xFF000000u;
    const platform::Surface noise = Screen();
    const int expected = MakeScreen(800, 600);
    dx_capture_screen(0, 0, 800, 600, expected, 1);
    dx_filter_image(expected, expected, DX_FILTER_GAUSS, 8, 400);
    const int blurred = MakeScreen(800, 600);
    platform::BlurBackBuffer(blurred, 8, 400);
    EXPECT_EQ(reference::FirstDifference(SurfaceOf(blurred), SurfaceOf(expected)), "");
    EXPECT_EQ(reference::FirstDifference(Screen(), noise), "") << "the back buffer is left as it was";
}

// The blur's one sweep down the back buffer leaves it and the screen as the four steps it stands for leave them: a
// levelling in place, the blur into the screen, the blur drawn back over the screen, the result levelled into the
// screen. Noise over dark and bright bands, so that both levellings cut, crossed by columns that the first levels to
// black, which the blur leaves out (two of them apart in each row); blends that change nothing, part and all; a
// tint; a screen of another size, which takes the steps; and drawing off, which changes nothing.
TEST_F(ScreenFilters, BlurOverTheBackBufferMatchesItsStepsOneByOne)
{
    const platform::LevelSettings before{ 48, 255, 100, 0, 255 }, after{ 150, 255, 32, 0, 255 };
    const struct {
        int blend, strength;
        uint8_t bright;
        int width, height;
    } cases[] = { { DX_BLEND_ALPHA, 80, 255, 800, 600 }, { DX_BLEND_ALPHA, 0, 255, 800, 600 },
        { DX_BLEND_ALPHA, 255, 255, 800, 600 }, { DX_BLEND_ADD, 150, 200, 800, 600 },
        { DX_BLEND_ALPHA, 80, 255, 400, 300 } };
    std::mt19937 rng(47);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " at " << c.strength << ", brightness "
                                        << int(c.bright) << ", a screen of " << c.width << " x " << c.height);
        for (int y = 0; y < 600; ++y) {
            const uint32_t band = y / 40 % 3 == 0 ? 0x3F3F3Fu : y / 40 % 3 == 1 ? 0xFFFFFFu : 0xBFBFBFu;
            for (int x = 0; x < 800; ++x) {
                const uint32_t dark = x / 120 % 3 == 1 ? 0x2F2F2Fu : 0xFFFFFFu;
                Screen().pixels[size_t(y) * 800 + size_t(x)] = (uint32_t(rng()) & band & dark) | 0xFF000000u;
            }
        }
        const platform::Surface scene = Screen();
        const auto steps = [&](int screen) {
            dx_set_blend_mode(c.blend, c.strength);
            dx_set_draw_bright(c.bright, c.bright, c.bright);
            platform::LevelBackBuffer(DX_SCREEN_BACK, before.inBlack, 255, before.gamma, 0, 255);
            platform::BlurBackBuffer(screen, 8, 400);
            dx_draw_image_stretched(0, 0, 800, 600, screen, 0);
            platform::LevelBackBuffer(screen, after.inBlack, 255, after.gamma, 0, 255);
        };
        const int expected = MakeScreen(c.width, c.height);
        steps(expected);
        const platform::Surface expectedScreen = Screen();
        Screen() = scene;
        const int swept = MakeScreen(c.width, c.height);
        platform::BlurOverBackBuffer(swept, before, 8, 400, after);
        EXPECT_EQ(reference::FirstDifference(Screen(), expectedScreen), "") << "the back buffer";
        EXPECT_EQ(reference::FirstDifference(SurfaceOf(swept), SurfaceOf(expected)), "") << "the screen";
        platform::HeadlessSetDrawing(false);
        platform::BlurOverBackBuffer(swept, before, 8, 400, after);
        platform::HeadlessSetDrawing(true);
        EXPECT_EQ(reference::FirstDifference(Screen(), expectedScreen), "") << "drawing off";
        dx_set_draw_bright(255, 255, 255);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
}

// The sweep with the glow sizes' down-scales made in it leaves the back buffer and the three down-scales as the sweep
// and then the down-scales leave them: the glow sizes, a blend that changes nothing (the sweep without the blur), a
// screen of another size (the steps one by one), and down-scales of other sizes (made after the sweep).
TEST_F(ScreenFilters, DownScalesMadeInTheSweepMatchThoseMadeAfterIt)
{
    const platform::LevelSettings before{ 48, 255, 100, 0, 255 }, after{ 150, 255, 32, 0, 255 };
    const struct {
        int strength, width, height, halfWidth, halfHeight;
    } cases[] = { { 80, 800, 600, 400, 300 }, { 0, 800, 600, 400, 300 }, { 80, 400, 304, 200, 152 },
        { 80, 800, 600, 200, 150 } };
    std::mt19937 rng(59);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blur at " << c.strength << ", a screen of " << c.width << " x " << c.height
                                        << ", halves of " << c.halfWidth << " x " << c.halfHeight);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                Screen().pixels[size_t(y) * 800 + size_t(x)]
                    = (uint32_t(rng()) & (x / 50 % 2 ? 0xFFFFFFu : 0x7F7F7Fu)) | 0xFF000000u;
        const platform::Surface scene = Screen();
        const auto halves = [&] {
            return std::array{ MakeScreen(c.halfWidth, c.halfHeight), MakeScreen(c.halfWidth / 2, c.halfHeight / 2),
                MakeScreen(c.halfWidth / 4, c.halfHeight / 4) };
        };
        dx_set_blend_mode(DX_BLEND_ALPHA, c.strength);
        const int expected = MakeScreen(c.width, c.height);
        const auto expectedHalves = halves();
        platform::BlurOverBackBuffer(expected, before, 8, 400, after);
        platform::DownScaleByTwoFourEight(expected, expectedHalves[0], expectedHalves[1], expectedHalves[2]);
        const platform::Surface expectedScreen = Screen();
        Screen() = scene;
        const int swept = MakeScreen(c.width, c.height);
        const auto sweptHalves = halves();
        platform::BlurOverBackBufferAndHalve(
            swept, before, 8, 400, after, sweptHalves[0], sweptHalves[1], sweptHalves[2]);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        EXPECT_EQ(reference::FirstDifference(Screen(), expectedScreen), "") << "the back buffer";
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(reference::FirstDifference(SurfaceOf(sweptHalves[k]), SurfaceOf(expectedHalves[k])), "")
                << "the down-scale by " << (2 << k);
    }
}

// A picture drawn over a cleared back buffer as a cover shows what the clear and the draw show: the clear left out
// only where the draw overwrites every pixel whatever was under it. Over a stale frame: a whole screen in the blend
// mode none, plain and tinted; blended at half; a picture smaller than the screen; and drawing off, where the stale
// frame stays.
TEST_F(ScreenFilters, ACoverOfTheBackBufferShowsWhatAClearAndADrawShow)
{
    const struct {
        int blend;
        uint8_t bright;
        int width, height;
        bool drawing;
    } cases[] = { { DX_BLEND_NONE, 255, 800, 600, true }, { DX_BLEND_NONE, 100, 800, 600, true },
        { DX_BLEND_ALPHA, 255, 800, 600, true }, { DX_BLEND_NONE, 255, 400, 600, true },
        { DX_BLEND_NONE, 255, 800, 300, true }, { DX_BLEND_NONE, 255, 800, 600, false } };
    std::mt19937 rng(53);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << ", brightness " << int(c.bright) << ", a picture of "
                                        << c.width << " x " << c.height << (c.drawing ? "" : ", drawing off"));
        const int cover = ScreenOf(reference::RandomPicture(rng, c.width, c.height, true));
        for (uint32_t& pixel : Screen().pixels)
            pixel = uint32_t(rng()) | 0xFF000000u;
        platform::Surface expected = Screen();
        dx_set_blend_mode(c.blend, 128);
        dx_set_draw_bright(c.bright, c.bright, c.bright);
        if (c.drawing) {
            std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0xFF000000u);
            dx_draw_image(0, 0, cover, 0);
            expected = Screen();
            for (uint32_t& pixel : Screen().pixels)
                pixel = uint32_t(rng()) | 0xFF000000u;
        }
        platform::HeadlessSetDrawing(c.drawing);
        dx_clear_screen();
        platform::CoverBackBuffer(cover);
        platform::HeadlessSetDrawing(true);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
        dx_set_draw_bright(255, 255, 255);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
}

// The three glow sizes from one read give each down-scale's own pixels, by the loops of every vector width; sizes
// the one read does not fit (not a multiple of 8, a screen too small) fall back to the filter.
TEST_F(ScreenFilters, DownScalesByTwoFourEightMatchTheReference)
{
    const struct {
        int width, height, smallest;
    } cases[] = { { 800, 600, 100 }, { 40, 24, 5 }, { 44, 24, 5 }, { 40, 20, 5 }, { 40, 24, 4 } };
    std::mt19937 rng(5);
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " into " << c.smallest
                                            << " wide, vectors of " << vectorBytes << " bytes");
            const platform::Surface picture = reference::RandomPicture(rng, c.width, c.height, true);
            const int src = ScreenOf(picture);
            int dst[3];
            for (int k = 0; k < 3; ++k)
                dst[k] = MakeScreen(c.smallest << (2 - k), c.height >> (k + 1));
            platform::DownScaleByTwoFourEight(src, dst[0], dst[1], dst[2]);
            for (int k = 0; k < 3; ++k) {
                platform::Surface expected = reference::DownScale(picture, 2 << k);
                platform::Surface got = SurfaceOf(dst[k]);
                const int width = std::min(got.width, expected.width);
                const auto cut = [&](const platform::Surface& s) {
                    platform::Surface part{ width, s.height, {} };
                    for (int y = 0; y < s.height; ++y)
                        part.pixels.insert(
                            part.pixels.end(), s.pixels.begin() + y * s.width, s.pixels.begin() + y * s.width + width);
                    return part;
                };
                EXPECT_EQ(reference::FirstDifference(cut(got), cut(expected)), "") << "by " << (2 << k);
            }
        }
    }
}

// The sweep's down-scales of a mostly dark screen into screens that hold an older picture, as the glow's do: eighths
// of rows that level to black beside eighths with one bright pixel in one row (its first or last, at either end of
// it or within), the blur blended back faintly, strongly, and not at all (where the rows are taken one by one).
TEST_F(ScreenFilters, DownScalesOfMostlyDarkScreensMadeInTheSweepMatchThoseMadeAfterIt)
{
    const platform::LevelSettings before{ 48, 255, 100, 0, 255 }, after{ 150, 255, 32, 0, 255 };
    std::mt19937 rng(73);
    for (const int strength : { 1, 80, 0 }) {
        SCOPED_TRACE(testing::Message() << "blur at " << strength);
        for (uint32_t& pixel : Screen().pixels)
            pixel = (uint32_t(rng()) & 0x7F7F7Fu) | 0xFF000000u;
        for (const auto& [x, y, colour] : { std::tuple{ 799, 15, 0xFF0000FFu }, { 0, 24, 0xFFFFFFFFu },
                 { 50, 47, 0xFF00FF00u }, { 400, 599, 0xFFFF0000u } })
            Screen().pixels[size_t(y) * 800 + size_t(x)] = colour;
        const platform::Surface scene = Screen();
        const auto halves = [&] {
            std::array<int, 3> made;
            for (int k = 0; k < 3; ++k)
                made[size_t(k)] = ScreenOf(reference::RandomPicture(rng, 400 >> k, 300 >> k, true));
            return made;
        };
        dx_set_blend_mode(DX_BLEND_ALPHA, strength);
        const int expected = MakeScreen(800, 600);
        const auto expectedHalves = halves();
        platform::BlurOverBackBuffer(expected, before, 8, 400, after);
        platform::DownScaleByTwoFourEight(expected, expectedHalves[0], expectedHalves[1], expectedHalves[2]);
        Screen() = scene;
        const int swept = MakeScreen(800, 600);
        const auto sweptHalves = halves();
        platform::BlurOverBackBufferAndHalve(
            swept, before, 8, 400, after, sweptHalves[0], sweptHalves[1], sweptHalves[2]);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(reference::FirstDifference(SurfaceOf(sweptHalves[k]), SurfaceOf(expectedHalves[k])), "")
                << "the down-scale by " << (2 << k);
    }
}

// The sweep cut into bands, one a drawing thread, each blurred from the rows within reach of its edges as they were
// before any band changed them, leaves the back buffer and the down-scales as one thread does: on a bright screen, on
// a dark one lit only in single rows (where the blur skips black blocks), and with a blend that changes nothing.
TEST_F(ScreenFilters, TheSweepSharedByThreadsLeavesWhatOneThreadLeaves)
{
    const platform::LevelSettings before{ 48, 255, 100, 0, 255 }, after{ 150, 255, 32, 0, 255 };
    std::mt19937 rng(83);
    const auto bright = [&] {
        for (uint32_t& pixel : Screen().pixels)
            pixel = uint32_t(rng()) | 0xFF000000u;
    };
    const auto litRows = [&] {
        std::ranges::fill(Screen().pixels, 0xFF000000u);
        for (int y = 3; y < 600; y += 37)
            for (int x = y % 50; x < 800; x += 50)
                Screen().pixels[size_t(y) * 800 + size_t(x)] = uint32_t(rng()) | 0xFFC0C0C0u;
    };
    const struct {
        const char* scene;
        std::function<void()> paint;
        int strength;
    } cases[] = { { "bright", bright, 80 }, { "lit rows", litRows, 255 }, { "bright", bright, 0 } };
    for (const auto& c : cases) {
        c.paint();
        const platform::Surface scene = Screen();
        const auto sweep = [&](int workers) {
            platform::SetDrawWorkers(workers);
            Screen() = scene;
            const std::array halves{ MakeScreen(400, 300), MakeScreen(200, 150), MakeScreen(100, 75) };
            dx_set_blend_mode(DX_BLEND_ALPHA, c.strength);
            platform::BlurOverBackBufferAndHalve(
                MakeScreen(800, 600), before, 8, 400, after, halves[0], halves[1], halves[2]);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            std::vector<platform::Surface> left{ Screen() };
            for (const int half : halves)
                left.push_back(SurfaceOf(half));
            platform::SetDrawWorkers(1);
            return left;
        };
        const std::vector<platform::Surface> alone = sweep(1);
        for (const int workers : { 2, 3, 7 }) {
            SCOPED_TRACE(testing::Message() << c.scene << ", blur at " << c.strength << ", " << workers << " threads");
            const std::vector<platform::Surface> shared = sweep(workers);
            EXPECT_EQ(reference::FirstDifference(shared[0], alone[0]), "") << "the back buffer";
            for (size_t k = 1; k < 4; ++k)
                EXPECT_EQ(reference::FirstDifference(shared[k], alone[k]), "") << "the down-scale by " << (1 << k);
        }
    }
}

// The glow layers' sizes, mostly black with bands of lit rows tall enough to be cut among the threads, one picture
// lit all over and one given twice, blurred together: each is what its filter alone leaves, on any number of threads,
// where the pieces of a band read the rows around their edges as they were before any piece wrote them.
TEST_F(ScreenFilters, BlursInPlaceSharedByThreadsMatchTheFilterOneByOne)
{
    std::mt19937 rng(61);
    const auto glowLike = [&](int width, int height) {
        platform::Surface picture{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height), 0xFF000000u) };
        const platform::Surface lit = reference::RandomPicture(rng, width, height, true);
        for (int y = 0; y < height; ++y)
            if ((y >= 10 && y < height * 2 / 3 && y % 3 != 0) || y == height - 4)
                std::copy_n(lit.pixels.begin() + y * width, width, picture.pixels.begin() + y * width);
        return picture;
    };
    const std::vector<platform::Surface> pictures{ glowLike(400, 300), glowLike(200, 150), glowLike(100, 75),
        reference::RandomPicture(rng, 160, 280, true) };
    std::vector<platform::Surface> expected;
    for (const platform::Surface& picture : pictures)
        expected.push_back(reference::Gauss(picture, 8, 400));
    constexpr size_t kTwice = 1;
    expected[kTwice] = reference::Gauss(expected[kTwice], 8, 400);
    for (const int workers : { 1, 2, 3, 7 }) {
        SCOPED_TRACE(testing::Message() << workers << " threads");
        platform::SetDrawWorkers(workers);
        std::vector<int> images;
        for (const platform::Surface& picture : pictures)
            images.push_back(ScreenOf(picture));
        images.push_back(images[kTwice]);
        platform::GaussInPlace(images, 8, 400);
        platform::SetDrawWorkers(1);
        for (size_t k = 0; k < pictures.size(); ++k)
            EXPECT_EQ(reference::FirstDifference(SurfaceOf(images[k]), expected[k]), "") << "picture " << k;
    }
}

// The back buffer levelled into a screen and in place gives what a capture of it, levelled, gives; with drawing off
// nothing is written.
// The levels without a curve are worked out as ramps, which must give every pixel the table gives, at every vector
// width and row length; the screen effect's own levels are ramps, and a curve is none.
TEST_F(ScreenFilters, LevelsWorkedOutAsRampsGiveWhatTheirTablesGive)
{
    const struct {
        platform::LevelSettings levels;
        bool ramp;
    } cases[] = { { { 48, 255, 100, 0, 255 }, true }, { { 24, 255, 100, 0, 255 }, true },
        { { 0, 255, 100, 0, 255 }, true }, { { 100, 255, 100, 0, 255 }, true }, { { 150, 255, 32, 0, 255 }, false },
        { { 200, 60, 70, 240, 10 }, false } };
    platform::Surface greys{ 256, 1, {} };
    for (uint32_t v = 0; v < 256; ++v)
        greys.pixels.push_back(0xFF000000u | v * 0x010101u);
    // Every byte in every channel, then random pixels: rows of every length up to a few groups of eight and beyond.
    std::vector<uint32_t> in;
    for (uint32_t v = 0; v < 256; ++v)
        in.push_back(v << 24 | (255 - v) << 16 | (v * 7 & 255) << 8 | v);
    std::mt19937 rng(11);
    while (in.size() < 1031)
        in.push_back(uint32_t(rng()));
    for (const auto& c : cases) {
        const auto& [inBlack, inWhite, gamma, outMin, outMax] = c.levels;
        SCOPED_TRACE(testing::Message() << "levels " << inBlack << ", " << inWhite << ", " << gamma);
        const platform::Surface levelled = reference::Levels(greys, inBlack, inWhite, gamma, outMin, outMax);
        std::array<uint8_t, 256> table;
        for (size_t v = 0; v < 256; ++v)
            table[v] = uint8_t(levelled.pixels[v]);
        const platform::ColourRamp ramp = platform::RampOf(table.data());
        EXPECT_EQ(ramp.found, c.ramp);
        for (const int vectorBytes : { 64, 32, 16 }) {
            platform::widestVectorBytes = vectorBytes;
            for (const int count : { 1, 7, 8, 9, 263, 1031 }) {
                const size_t pixels = size_t(count);
                std::vector<uint32_t> looked(pixels), ramped(pixels);
                platform::LookUpColours(in.data(), looked.data(), count, table.data());
                platform::LookUpColours(in.data(), ramped.data(), count, table.data(), ramp);
                ASSERT_EQ(ramped, looked) << count << " pixels, vectors of " << vectorBytes << " bytes";
            }
        }
    }
}

TEST_F(ScreenFilters, LevelsOfTheBackBufferMatchACaptureLevelled)
{
    std::mt19937 rng(41);
    for (uint32_t& pixel : Screen().pixels)
        pixel = uint32_t(rng()) | 0xFF000000u;
    const platform::Surface noise = Screen();
    const int captured = MakeScreen(800, 600);
    dx_capture_screen(0, 0, 800, 600, captured, 1);
    const int expected = MakeScreen(800, 600);
    dx_filter_image(captured, expected, DX_FILTER_LEVELS, 150, 255, 32, 0, 255);
    const int levelled = MakeScreen(800, 600);
    platform::LevelBackBuffer(levelled, 150, 255, 32, 0, 255);
    EXPECT_EQ(reference::FirstDifference(SurfaceOf(levelled), SurfaceOf(expected)), "") << "into a screen";
    EXPECT_EQ(reference::FirstDifference(Screen(), noise), "") << "the back buffer is left as it was";
    platform::HeadlessSetDrawing(false);
    platform::LevelBackBuffer(DX_SCREEN_BACK, 150, 255, 32, 0, 255);
    platform::HeadlessSetDrawing(true);
    EXPECT_EQ(reference::FirstDifference(Screen(), noise), "") << "drawing off";
    platform::LevelBackBuffer(DX_SCREEN_BACK, 150, 255, 32, 0, 255);
    EXPECT_EQ(reference::FirstDifference(Screen(), SurfaceOf(expected)), "") << "in place";
}

// The glow's layers added in one pass leave the back buffer as their stretched adds one after another leave it. The
// glow's sizes mostly black (lit texels alone at the corners and edges, rows lit far apart, one faint colour byte, two
// rows of colour bytes about as faint as each strength shows, lit spans widening from row to row) and lit all over by
// noise, where the capped sums reach 255, over a screen of dark and bright bands; strengths of the glow, past 255, and
// 0 beside 255. Drawn one by one and also left alike: without the filter, with a brightness, and with a layer too large
// for the pass. The blend mode is left as it was, and drawing off changes nothing.
TEST_F(ScreenFilters, StretchedLayersAddedInOnePassMatchTheirDrawsOneByOne)
{
    const struct {
        int width, height;
    } sizes[] = { { 100, 75 }, { 200, 150 }, { 400, 300 } };
    const struct {
        bool lit;
        int strengths[3];
        bool filter = true;
        uint8_t bright = 255;
        int largeLayer = -1;
    } cases[] = { { false, { 60, 20, 10 } }, { true, { 60, 20, 10 } }, { false, { 300, 100, 50 } },
        { true, { 300, 100, 50 } }, { true, { 0, 255, 1 } }, { true, { 60, 20, 10 }, false },
        { false, { 60, 20, 10 }, true, 200 }, { false, { 60, 20, 10 }, true, 255, 1 } };
    std::mt19937 rng(67);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lit ? "lit layers" : "mostly black layers") << " at " << c.strengths[0]
                                        << ", " << c.strengths[1] << ", " << c.strengths[2] << ", filter " << c.filter
                                        << ", brightness " << int(c.bright) << ", large layer " << c.largeLayer);
        platform::AddedLayer layers[3];
        for (int k = 0; k < 3; ++k) {
            const int width = k == c.largeLayer ? 800 : sizes[k].width;
            const int height = k == c.largeLayer ? 600 : sizes[k].height;
            platform::Surface picture = reference::RandomPicture(rng, width, height, true);
            if (!c.lit) {
                const platform::Surface lit = picture;
                std::fill(picture.pixels.begin(), picture.pixels.end(), 0xFF000000u);
                const auto light
                    = [&](int x, int y) { picture.pixels[size_t(y * width + x)] = lit.pixels[size_t(y * width + x)]; };
                for (const auto& [x, y] : { std::pair{ 0, 0 }, { width - 1, 0 }, { 0, height - 1 },
                         { width - 1, height - 1 }, { width / 2, 1 }, { 17, height / 2 } })
                    light(x, y);
                for (int x = 0; x < width; ++x)
                    light(x, height / 3);
                for (int x = width / 4; x < width / 4 + 20; ++x)
                    light(x, height * 3 / 4);
                picture.pixels[size_t((height / 5) * width + width - 2)] |= 0x000001u;
                // Lit spans that widen from row to row, the middle row faint outside its own.
                for (int x = 0; x < width; ++x) {
                    if (x / 8 == 5) {
                        light(x, height / 2);
                        light(x, height / 2 + 1);
                    } else {
                        picture.pixels[size_t((height / 2 + 1) * width + x)] |= 0x010101u;
                    }
                    if (x >= 2 && x < width - 2)
                        light(x, height / 2 + 2);
                }
                for (int x = 0; x < width; ++x) {
                    picture.pixels[size_t((height * 2 / 3) * width + x)] |= uint32_t(x % 16) << (x % 3 * 8);
                    picture.pixels[size_t((height * 2 / 3 + 1) * width + x)] |= uint32_t(x / 5 % 16) * 0x010101u;
                }
            }
            layers[k] = { ScreenOf(picture), c.strengths[k] };
        }
        for (int y = 0; y < 600; ++y) {
            const uint32_t band = y / 50 % 2 == 0 ? 0x3F3F3Fu : 0xFFFFFFu;
            for (int x = 0; x < 800; ++x)
                Screen().pixels[size_t(y) * 800 + size_t(x)] = (uint32_t(rng()) & band) | 0xFF000000u;
        }
        const platform::Surface scene = Screen();
        dx_set_texture_filter(c.filter);
        dx_set_draw_bright(c.bright, c.bright, c.bright);
        for (const platform::AddedLayer& layer : layers) {
            dx_set_blend_mode(DX_BLEND_ADD, layer.strength);
            dx_draw_image_stretched(0, 0, 800, 600, layer.picture, 0);
        }
        const platform::Surface expected = Screen();
        Screen() = scene;
        dx_set_blend_mode(DX_BLEND_ALPHA, 77);
        platform::AddStretchedLayers(layers);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
        EXPECT_EQ(platform::CurrentDrawState().blendMode, DX_BLEND_ALPHA);
        EXPECT_EQ(platform::CurrentDrawState().blendParam, 77);
        platform::HeadlessSetDrawing(false);
        platform::AddStretchedLayers(layers);
        platform::HeadlessSetDrawing(true);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "") << "drawing off";
    }
}

} // namespace
