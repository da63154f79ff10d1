#include "platform/picture_store.h"
#include "platform/raster/kernels/image_samplers.h"
#include "platform/raster/kernels/texture_map.h"
#include "platform/simd.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kA = 0xFFFF0000u, kB = 0xFF00FF00u, kC = 0xFF0000FFu, kD = 0xFFFFFF00u;

// A 2 x 2 picture: A B on top, C D below.
class MappedDraw : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        corners = LoadTestPicture({ 2, 2, { kA, kB, kC, kD } });
        ASSERT_GT(corners, 0);
    }
    void TearDown() override
    {
        dx_delete_image(corners);
        RasterTest::TearDown();
    }

    // The colours of the 2 x 2 blocks of side `side` at (x, y): top-left, top-right, bottom-left, bottom-right; each
    // block must be one colour.
    static std::vector<uint32_t> Blocks(int x, int y, int side)
    {
        std::vector<uint32_t> result;
        for (int by = 0; by < 2; ++by)
            for (int bx = 0; bx < 2; ++bx) {
                const uint32_t colour = Pixel(x + bx * side, y + by * side);
                for (int py = 0; py < side; ++py)
                    for (int px = 0; px < side; ++px)
                        EXPECT_EQ(Pixel(x + bx * side + px, y + by * side + py), colour);
                result.push_back(colour);
            }
        return result;
    }

    // How many pixels are not black.
    static int Drawn()
    {
        int count = 0;
        for (const uint32_t pixel : Screen().pixels)
            count += pixel != kBlack;
        return count;
    }

    int corners = -1;
};

TEST_F(MappedDraw, QuadMapsEachCornerOfThePicture)
{
    dx_draw_image_quad(10, 10, 14, 10, 14, 14, 10, 14, corners, 1);
    EXPECT_EQ(Blocks(10, 10, 2), (std::vector<uint32_t>{ kA, kB, kC, kD }));
    EXPECT_EQ(Drawn(), 16) << "right and bottom edges are excluded";

    // Top-left to the top-right corner and so on: a quarter turn clockwise.
    dx_clear_screen();
    dx_draw_image_quad(14, 10, 14, 14, 10, 14, 10, 10, corners, 1);
    EXPECT_EQ(Blocks(10, 10, 2), (std::vector<uint32_t>{ kC, kA, kD, kB }));
    EXPECT_EQ(Drawn(), 16);

    // Left and right swapped: mirrored.
    dx_clear_screen();
    dx_draw_image_quad(14, 10, 10, 10, 10, 14, 14, 14, corners, 1);
    EXPECT_EQ(Blocks(10, 10, 2), (std::vector<uint32_t>{ kB, kA, kD, kC }));
}

TEST_F(MappedDraw, RotatedDrawPlacesTurnsAndMirrors)
{
    struct Case {
        const char* name;
        double scale, angle;
        int mirror;
        std::vector<uint32_t> blocks;
    };
    const double quarter = std::numbers::pi / 2;
    const Case cases[] = {
        { "Natural", 2.0, 0.0, 0, { kA, kB, kC, kD } },
        { "QuarterTurnClockwise", 2.0, quarter, 0, { kC, kA, kD, kB } },
        { "NegativeScaleIsHalfTurn", -2.0, 0.0, 0, { kD, kC, kB, kA } },
        { "Mirrored", 2.0, 0.0, 1, { kB, kA, kD, kC } },
        { "MirroredThenTurned", 2.0, quarter, 1, { kD, kB, kC, kA } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dx_clear_screen();
        dx_draw_image_rotated(100, 50, c.scale, c.angle, corners, 1, c.mirror);
        EXPECT_EQ(Blocks(98, 48, 2), c.blocks);
        EXPECT_EQ(Drawn(), 16);
    }
    dx_clear_screen();
    dx_draw_image_rotated(100, 50, 0.0, 0.0, corners, 1);
    EXPECT_EQ(Drawn(), 0) << "scale 0 draws nothing";
}

TEST_F(MappedDraw, NaturalSizeCoversExactlyThePictureRectangle)
{
    const int wide = LoadTestPicture({ 4, 2, std::vector<uint32_t>(8, 0xFFFFFFFFu) });
    dx_set_texture_filter(1);
    dx_draw_image_rotated(50, 60, 1.0, 0.0, wide, 1);
    dx_draw_image_quad(200, 100, 204, 100, 204, 102, 200, 102, wide, 1);
    for (int y = 55; y < 65; ++y)
        for (int x = 45; x < 55; ++x)
            EXPECT_EQ(Pixel(x, y), x >= 48 && x < 52 && y >= 59 && y < 61 ? 0xFFFFFFFFu : kBlack) << x << "," << y;
    EXPECT_EQ(Drawn(), 16);
    dx_delete_image(wide);
}

TEST_F(MappedDraw, StretchedFillsTheRectangleWithItsRightAndBottomExcluded)
{
    dx_draw_image_stretched(10, 20, 14, 24, corners, 0);
    EXPECT_EQ(Blocks(10, 20, 2), (std::vector<uint32_t>{ kA, kB, kC, kD }));
    EXPECT_EQ(Drawn(), 16);
    dx_draw_image_stretched(30, 20, 30, 40, corners, 0);
    dx_draw_image_stretched(30, 20, 20, 40, corners, 0);
    EXPECT_EQ(Drawn(), 16) << "empty and reversed rectangles draw nothing";
}

TEST_F(MappedDraw, HugeFarAndDegenerateDrawsClipWithoutHarm)
{
    dx_draw_image_quad(5, 5, 5, 5, 5, 5, 5, 5, corners, 1);
    dx_draw_image_quad(0, 0, 100, 100, 200, 200, 50, 50, corners, 1);
    dx_draw_image_rotated(-2000000000, 300, 3.0, 1.0, corners, 1);
    dx_draw_image_quad(
        -2147483647, -2147483647, 2147483647, -2147483647, 2147483647, 2147483647, -2147483647, 2147483647, corners, 1);
    dx_draw_image_stretched(2147483000, 0, 2147483647, 600, corners, 1);
    EXPECT_EQ(Drawn(), 800 * 600) << "only the screen-covering quad draws";

    // A huge scale still covers every pixel, with nothing but the picture's own colours.
    dx_clear_screen();
    dx_draw_image_rotated(400, 300, 9505.0, 0.3, corners, 1);
    for (const uint32_t pixel : Screen().pixels)
        ASSERT_TRUE(pixel == kA || pixel == kB || pixel == kC || pixel == kD) << std::hex << pixel;
}

// Two random pictures, the second with transparency, over a screen of noise, and the reference's copy of that
// screen; the tests go on drawing from the same random sequence.
// Leaves the picture's texels outside `shape` clear, their colours kept under alpha 0.
template <class Shape> void ClearOutside(platform::Surface& picture, Shape shape)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!shape(x, y))
                picture.pixels[size_t(y * picture.width + x)] &= 0x00FFFFFFu;
}

class MappedMatchesReference : public RasterTest {
protected:
    void Prepare(unsigned seed)
    {
        rng.seed(seed);
        for (uint32_t& pixel : Screen().pixels)
            pixel = uint32_t(rng()) | kBlack;
        expected = Screen();
        pictures[0] = reference::RandomPicture(rng, 5, 4);
        pictures[1] = reference::RandomPicture(rng, 16, 9, true);
        for (int p = 0; p < 2; ++p)
            handles[p] = LoadTestPicture(pictures[p]);
    }

    /// The map of a w x h picture turned by `angle` and scaled by `scale` about (cx, cy), as the rotated draw places
    /// it.
    static platform::TextureMap TurnedMap(double cx, double cy, double scale, double angle, int w, int h)
    {
        const double ax = scale * std::cos(angle), ay = scale * std::sin(angle);
        return platform::MapPicture(
            cx - (w / 2) * ax + (h / 2) * ay, cy - (w / 2) * ay - (h / 2) * ax, ax, ay, -ay, ax, w, h);
    }

    /// Draws `picture` (loaded as `handle`) turned about (cx, cy) on `ground`; the screen must match the reference.
    static void ExpectTurnedDrawMatches(const platform::Surface& ground, const platform::Surface& picture, int handle,
        int cx, int cy, double scale, double angle)
    {
        platform::Surface expected = ground;
        reference::DrawMapped(expected, picture, TurnedMap(cx, cy, scale, angle, picture.width, picture.height), true,
            platform::CurrentDrawState());
        Screen() = ground;
        dx_draw_image_rotated(cx, cy, scale, angle, handle, 1);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    }

    std::mt19937 rng;
    platform::Surface expected;
    platform::Surface pictures[2];
    int handles[2] = {};
};

// Random parallelograms (turned, sheared, mirrored, partly off screen) against the pixel-by-pixel version, drawn by
// the loops of every vector width the processor has.
TEST_F(MappedMatchesReference, RandomQuads)
{
    const int modes[] = { DX_BLEND_NONE, DX_BLEND_ALPHA, DX_BLEND_ADD, DX_BLEND_MUL };
    std::uniform_int_distribution<int> coordinate(-60, 860);
    std::uniform_int_distribution<int> offset(-120, 120);
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        Prepare(5);
        for (int i = 0; i < 40; ++i) {
            const int p = i % 2;
            const int x1 = coordinate(rng), y1 = coordinate(rng) * 3 / 4;
            const int x2 = x1 + offset(rng);
            int y2 = y1 + offset(rng);
            int x4 = x1 + offset(rng), y4 = y1 + offset(rng);
            if (i % 5 == 4) { // stretched or flipped, without a turn
                x4 = x1;
                y2 = y1;
            }
            const int trans = i / 2 % 2;
            SCOPED_TRACE(testing::Message() << "quad " << i << " at " << x1 << "," << y1 << " " << x2 << "," << y2
                                            << " " << x4 << "," << y4 << ", vectors of " << vectorBytes << " bytes");
            dx_set_texture_filter(i / 4 % 2);
            dx_set_blend_mode(modes[i / 8 % 4], 200);
            dx_set_draw_bright(255, 180 + i, 255);
            dx_draw_image_quad(x1, y1, x2, y2, x2 + x4 - x1, y2 + y4 - y1, x4, y4, handles[p], trans);
            const platform::TextureMap map = platform::MapPicture(x1, y1, double(x2 - x1) / pictures[p].width,
                double(y2 - y1) / pictures[p].width, double(x4 - x1) / pictures[p].height,
                double(y4 - y1) / pictures[p].height, pictures[p].width, pictures[p].height);
            if (map.valid)
                reference::DrawMapped(expected, pictures[p], map, trans != 0, platform::CurrentDrawState());
            ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
        }
    }
}

// With the filter on, draws whose pixels land on texel centres along one axis or both (mirrored, half and quarter
// turns at scale 1, stretched along the other axis) take shortcuts that must not change a pixel.
TEST_F(MappedMatchesReference, WholeTexelDrawsWithTheFilterOn)
{
    Prepare(9);
    // The edges from the first corner, in pictures' widths (a) and heights (b).
    const struct {
        const char* name;
        int ax, ay, bx, by;
    } shapes[] = { { "mirrored", -1, 0, 0, 1 }, { "half turn", -1, 0, 0, -1 }, { "quarter turn", 0, 1, -1, 0 },
        { "three times as wide", 3, 0, 0, 1 }, { "mirrored, twice as high", -1, 0, 0, 2 } };
    const struct {
        int x, y;
    } places[] = { { 300, 200 }, { 3, 2 }, { 801, 598 } };
    dx_set_texture_filter(1);
    for (const auto& shape : shapes)
        for (const auto& place : places)
            for (int p = 0; p < 2; ++p) {
                SCOPED_TRACE(
                    testing::Message() << shape.name << " at " << place.x << "," << place.y << ", picture " << p);
                const int w = pictures[p].width, h = pictures[p].height;
                const int x2 = place.x + shape.ax * w, y2 = place.y + shape.ay * w;
                const int x4 = place.x + shape.bx * h, y4 = place.y + shape.by * h;
                dx_set_blend_mode(p == 0 ? DX_BLEND_ALPHA : DX_BLEND_ADD, 200);
                dx_draw_image_quad(
                    place.x, place.y, x2, y2, x2 + x4 - place.x, y2 + y4 - place.y, x4, y4, handles[p], 1);
                const platform::TextureMap map = platform::MapPicture(
                    place.x, place.y, shape.ax, shape.ay, double(shape.bx), double(shape.by), w, h);
                reference::DrawMapped(expected, pictures[p], map, true, platform::CurrentDrawState());
                ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
            }
}

// Pictures one texel wide or high have no pair of neighbouring texels along that axis: drawn turned and scaled with
// the filter on, by the loops of every vector width.
TEST_F(MappedMatchesReference, PicturesOneTexelWideOrHigh)
{
    Prepare(11);
    dx_set_texture_filter(1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 220);
    for (const auto& [width, height] : { std::pair{ 1, 37 }, std::pair{ 37, 1 } }) {
        const platform::Surface thin = reference::RandomPicture(rng, width, height);
        const int handle = LoadTestPicture(thin);
        for (const int vectorBytes : { 64, 32, 16 }) {
            platform::widestVectorBytes = vectorBytes;
            for (const double scale : { 0.4, 3.7 }) {
                SCOPED_TRACE(testing::Message()
                    << width << " x " << height << " at scale " << scale << ", vectors of " << vectorBytes << " bytes");
                dx_draw_image_rotated(400, 300, scale, 0.7, handle, 1);
                reference::DrawMapped(
                    expected, thin, TurnedMap(400, 300, scale, 0.7, width, height), true, platform::CurrentDrawState());
                ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
            }
        }
        dx_delete_image(handle);
    }
}

TEST_F(MappedMatchesReference, BilinearUpscaleBlendsNeighbours)
{
    // Two texels, black and white, stretched to 8 pixels: a ramp between the two texel centres, flat beyond them.
    const int ramp = LoadTestPicture({ 2, 1, { 0xFF000000u, 0xFFFFFFFFu } });
    dx_set_texture_filter(1);
    dx_draw_image_stretched(0, 0, 8, 1, ramp, 0);
    const uint32_t expected[] = { 0, 0, 32, 96, 159, 223, 255, 255 };
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(x, 0) & 255, expected[x]) << x;
    dx_delete_image(ramp);
}

// Full-screen stretched draws: a plain copy and a weighted blend of a whole screen, screens of the glow layers' sizes
// stretched over it with the filter on, and pictures wider than the screen whose runs of sixteen columns read up to
// about 17, 31 and 34 texels (runs of eight up to about 9, 16 and 18), against the pixel-by-pixel version, by the
// loops of every vector width.
TEST_F(MappedMatchesReference, FullScreenStretchedDraws)
{
    Prepare(13);
    const platform::Surface noise = Screen();
    dx_set_texture_filter(1);
    const struct {
        int width, height, mode, param;
    } draws[] = { { 800, 600, DX_BLEND_NONE, 0 }, { 800, 600, DX_BLEND_ALPHA, 80 }, { 100, 75, DX_BLEND_ADD, 60 },
        { 200, 150, DX_BLEND_ADD, 255 }, { 400, 300, DX_BLEND_ALPHA, 200 }, { 131, 97, DX_BLEND_SUB, 90 },
        { 840, 90, DX_BLEND_ADD, 120 }, { 1560, 60, DX_BLEND_ALPHA, 150 }, { 1700, 60, DX_BLEND_NONE, 0 } };
    for (const auto& draw : draws) {
        const platform::Surface picture = reference::RandomPicture(rng, draw.width, draw.height, true);
        const int handle = LoadTestPicture(picture);
        dx_set_blend_mode(draw.mode, draw.param);
        platform::Surface expected = noise;
        const platform::TextureMap map
            = platform::MapPicture(0, 0, 800.0 / draw.width, 0, 0, 600.0 / draw.height, draw.width, draw.height);
        reference::DrawMapped(expected, picture, map, false, platform::CurrentDrawState());
        for (const int vectorBytes : { 64, 32, 16 }) {
            platform::widestVectorBytes = vectorBytes;
            SCOPED_TRACE(testing::Message() << draw.width << " x " << draw.height << " in mode " << draw.mode
                                            << ", vectors of " << vectorBytes << " bytes");
            Screen() = noise;
            dx_draw_image_stretched(0, 0, 800, 600, handle, 0);
            EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
        }
        dx_delete_image(handle);
    }
}

// Stretched draws of mostly dark pictures, as the glow layers are: rows left black, and lit texels alone in the
// first and the last column, beside a dark row, deep inside a row and at the faintest alpha that shows. Adding or
// taking away black, or anything too faint for the draw, leaves the screen as it was, but every pixel that mixes a lit
// texel, however little, must still show; against the pixel-by-pixel version, by the loops of every vector width.
TEST_F(MappedMatchesReference, StretchedDrawsOfMostlyDarkPictures)
{
    Prepare(29);
    const platform::Surface noise = Screen();
    dx_set_texture_filter(1);
    const struct {
        int width, height, mode, param;
        bool trans;
    } draws[] = { { 100, 75, DX_BLEND_ADD, 192, false }, { 200, 150, DX_BLEND_SUB, 64, false },
        { 400, 300, DX_BLEND_ADD, 32, false }, { 131, 97, DX_BLEND_ADD, 40, true },
        { 131, 97, DX_BLEND_ALPHA, 255, true } };
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& draw : draws) {
            // Dark texels keep random colours under a clear alpha with source alpha, random alphas under black
            // without it, so that only the test of each draw tells them apart.
            platform::Surface picture = reference::RandomPicture(rng, draw.width, draw.height);
            const uint32_t dark = draw.trans ? 0x00FFFFFFu : 0xFF000000u;
            for (uint32_t& texel : picture.pixels)
                texel &= draw.trans && rng() % 2 ? 0x03FFFFFFu : dark;
            const int w = draw.width, h = draw.height;
            for (const auto& [x, y] :
                { std::pair{ 0, 5 }, std::pair{ w - 1, 5 }, std::pair{ 0, 6 }, std::pair{ w / 2 + 3, h / 3 },
                    std::pair{ w - 1, h - 1 }, std::pair{ 7, h - 1 }, std::pair{ w / 3, 0 } })
                picture.pixels[size_t(y * w + x)] |= 0xFF404040u;
            // Alone in its row, a texel that barely shows: white at the faintest alpha the add at 40 shows (4; the
            // dark ones are at 3), or lit in red alone.
            picture.pixels[size_t(h / 2 * w + w / 2)] = draw.trans ? 0x04FFFFFFu : 0xFF400000u;
            const int handle = LoadTestPicture(picture);
            dx_set_blend_mode(draw.mode, draw.param);
            platform::Surface expected = noise;
            reference::DrawMapped(expected, picture, platform::MapPicture(0, 0, 800.0 / w, 0, 0, 600.0 / h, w, h),
                draw.trans, platform::CurrentDrawState());
            SCOPED_TRACE(testing::Message()
                << w << " x " << h << " in mode " << draw.mode << ", vectors of " << vectorBytes << " bytes");
            Screen() = noise;
            dx_draw_image_stretched(0, 0, 800, 600, handle, draw.trans);
            EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
            dx_delete_image(handle);
        }
    }
}

// Stretched draws over a screen whose rows are white (0xFFFFFFFF) from either edge to a column that moves from row
// to row, with one byte short of white in the last white pixel of some rows: an added draw leaves white as it is,
// so it may pass over the white at a row's ends, but must still draw every pixel that is not white; the other blends
// change white. Grown (each source row read by several screen rows, whose ends differ), shrunk and mirrored, against
// the pixel-by-pixel version, by the loops of every vector width.
TEST_F(MappedMatchesReference, StretchedDrawsOverWhiteAtTheRowEnds)
{
    Prepare(31);
    for (int y = 0; y < 600; ++y) {
        uint32_t* row = &Screen().pixels[size_t(y) * 800];
        const int leftEnd = 16 + (y * 7) % 300, rightEnd = 480 + (y * 13) % 300;
        std::fill(row, row + leftEnd, 0xFFFFFFFFu);
        std::fill(row + rightEnd, row + 800, 0xFFFFFFFFu);
        if (y % 3 == 0)
            row[leftEnd - 1] = y % 2 ? 0xFFFFFEFFu : 0xFFFFFFFEu;
        if (y % 5 == 0)
            row[rightEnd] = 0xFFFEFFFFu;
    }
    const platform::Surface ground = Screen();
    const platform::Surface picture = reference::RandomPicture(rng, 60, 40, true);
    const int handle = LoadTestPicture(picture);
    dx_set_texture_filter(1);
    const struct {
        int mode, param;
        bool trans, bright;
    } blends[] = { { DX_BLEND_ADD, 255, true, false }, { DX_BLEND_ADD, 90, true, false },
        { DX_BLEND_ADD, 120, false, false }, { DX_BLEND_ADD, 200, true, true }, { DX_BLEND_SUB, 200, true, false },
        { DX_BLEND_ALPHA, 160, true, false } };
    const struct {
        int x1, x2, y1, y2;
    } places[] = { { 20, 780, 10, 590 }, { 300, 327, 40, 400 }, { 770, 5, 30, 590 } };
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& blend : blends)
            for (const auto& [x1, x2, y1, y2] : places) {
                dx_set_blend_mode(blend.mode, blend.param);
                dx_set_draw_bright(255, blend.bright ? 200 : 255, 255);
                platform::Surface expected = ground;
                reference::DrawMapped(expected, picture,
                    platform::MapPicture(x1, y1, (x2 - x1) / 60.0, 0, 0, (y2 - y1) / 40.0, 60, 40), blend.trans,
                    platform::CurrentDrawState());
                SCOPED_TRACE(testing::Message()
                    << "mode " << blend.mode << " at " << blend.param << " from " << x1 << "," << y1 << " to " << x2
                    << "," << y2 << ", vectors of " << vectorBytes << " bytes");
                Screen() = ground;
                dx_draw_image_quad(x1, y1, x2, y1, x2, y2, x1, y2, handle, blend.trans);
                EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
            }
    }
    dx_delete_image(handle);
}

// A disc on a clear ground (its colours kept under alpha 0) drawn turned and shrunk or grown over noise: the clear
// runs at either end of each row are left out, and the pixels that mix the disc's edge with the ground must still
// show.
TEST_F(MappedMatchesReference, TurnedDrawsOfAShapeOnAClearGround)
{
    Prepare(19);
    const platform::Surface noise = Screen();
    platform::Surface disc = reference::RandomPicture(rng, 96, 96);
    ClearOutside(disc, [](int x, int y) { return std::hypot(x - 47.5, y - 47.5) <= 44; });
    const int handle = LoadTestPicture(disc);
    const struct {
        double scale, angle;
        int mode, filter;
    } draws[] = { { 0.5, 0.4, DX_BLEND_ADD, 1 }, { 0.78, 2.5, DX_BLEND_ALPHA, 1 }, { 1.0, 0.0, DX_BLEND_ALPHA, 1 },
        { 1.9, -0.8, DX_BLEND_SUB, 1 }, { 0.66, 1.3, DX_BLEND_MUL, 0 }, { 3.1, 5.9, DX_BLEND_NONE, 0 } };
    for (const auto& draw : draws) {
        SCOPED_TRACE(
            testing::Message() << "scale " << draw.scale << ", angle " << draw.angle << ", filter " << draw.filter);
        dx_set_texture_filter(draw.filter);
        dx_set_blend_mode(draw.mode, 170);
        ExpectTurnedDrawMatches(noise, disc, handle, 410, 290, draw.scale, draw.angle);
    }
    dx_delete_image(handle);
}

// A small square near a corner of a wide clear ground (far from the picture's centre, so that the shown reach leaves
// the ground in), its sides on the seams of the tiles the turned draws skip by, grown and turned: the rows crossing
// it have many clear runs before it, which are looked up sixteen at a time, and the pixels of the run just before it
// mix its edge.
TEST_F(MappedMatchesReference, TurnedDrawsOfASmallShapeOnAWideClearGround)
{
    Prepare(43);
    const platform::Surface noise = Screen();
    platform::Surface square = reference::RandomPicture(rng, 160, 160);
    ClearOutside(square, [](int x, int y) { return x >= 104 && x < 136 && y >= 104 && y < 136; });
    const int handle = LoadTestPicture(square);
    dx_set_texture_filter(1);
    for (const double scale : { 1.0, 1.7 })
        for (const double angle : { 0.1, 0.9, 2.4, 4.0 }) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", angle " << angle);
            dx_set_blend_mode(DX_BLEND_ALPHA, 230);
            ExpectTurnedDrawMatches(noise, square, handle, 398, 301, scale, angle);
        }
    dx_delete_image(handle);
}

// A long bar off the centre of a clear ground, the circle round its shown texels far wider than the bar: the sides of
// its shape leave out the rows' ends, and the pixels that mix its edge must still show. Quarter turns and draws
// without a turn, with and without the filter, make a side lie along the screen's rows; the others, its diagonal
// sides too.
TEST_F(MappedMatchesReference, TurnedDrawsOfALongShapeOffTheCentre)
{
    Prepare(47);
    const platform::Surface noise = Screen();
    platform::Surface bar = reference::RandomPicture(rng, 120, 64);
    ClearOutside(bar, [](int x, int y) { return x >= 70 && x < 112 && y >= 20 && y < 29; });
    const int handle = LoadTestPicture(bar);
    const double quarter = std::numbers::pi / 2;
    for (const int filter : { 1, 0 })
        for (const double scale : { 0.7, 2.3 })
            for (const double angle : { 0.0, quarter, -quarter, 2 * quarter, 0.6, 2.2 }) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << ", angle " << angle << ", filter " << filter);
                dx_set_texture_filter(filter);
                dx_set_blend_mode(DX_BLEND_ADD, 170);
                ExpectTurnedDrawMatches(noise, bar, handle, 402, 297, scale, angle);
            }
    dx_delete_image(handle);
}

// Pictures that are mostly fully transparent (a ring, with its colours kept under alpha 0, and single texels on the
// seams of the tiles the turned draws skip by) drawn turned and scaled over noise: the pixels that mix an edge texel
// with transparent ones must still show, with and without the filter.
TEST_F(MappedMatchesReference, TurnedDrawsOfMostlyTransparentPictures)
{
    Prepare(17);
    const platform::Surface noise = Screen();
    platform::Surface ring = reference::RandomPicture(rng, 100, 90);
    ClearOutside(ring, [](int x, int y) {
        const double r = std::hypot(x - 50.0, y - 45.0);
        const bool seam = (x % 8 == 0 || x % 8 == 7) && (y % 8 == 0 || y % 8 == 7) && (x + y) % 3 == 0;
        return (r >= 30 && r <= 40) || seam;
    });
    const int handle = LoadTestPicture(ring);
    const struct {
        double scale, angle;
        int mode, filter;
    } draws[] = { { 1.0, 0.3, DX_BLEND_ALPHA, 1 }, { 2.6, -1.1, DX_BLEND_ADD, 1 }, { 5.5, 0.7, DX_BLEND_NONE, 1 },
        { 1.4, 2.0, DX_BLEND_MUL, 0 }, { 3.3, 4.0, DX_BLEND_SUB, 0 }, { 0.6, 0.01, DX_BLEND_ALPHA, 1 } };
    // The picture centred at (390, 310) as the rotated draw places it.
    const auto turned = [](double scale, double angle) { return TurnedMap(390, 310, scale, angle, 100, 90); };
    for (const auto& draw : draws) {
        dx_set_texture_filter(draw.filter);
        dx_set_blend_mode(draw.mode, 190);
        platform::Surface expected = noise;
        reference::DrawMapped(expected, ring, turned(draw.scale, draw.angle), true, platform::CurrentDrawState());
        SCOPED_TRACE(
            testing::Message() << "scale " << draw.scale << ", angle " << draw.angle << ", filter " << draw.filter);
        Screen() = noise;
        dx_draw_image_rotated(390, 310, draw.scale, draw.angle, handle, 1);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    }
    // The screen captured into the picture fills its transparent tiles: the next draw shows all of it.
    dx_capture_screen(0, 0, 100, 90, handle, 0);
    for (int y = 0; y < ring.height; ++y)
        for (int x = 0; x < ring.width; ++x)
            ring.pixels[size_t(y * ring.width + x)] = Pixel(x, y);
    dx_set_texture_filter(1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 255);
    platform::Surface expected = noise;
    reference::DrawMapped(expected, ring, turned(2.0, 0.2), true, platform::CurrentDrawState());
    Screen() = noise;
    dx_draw_image_rotated(390, 310, 2.0, 0.2, handle, 1);
    EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    dx_delete_image(handle);
}

// Faint draws (strengths 3 to 40, at which the lowest alphas cannot show) of a soft disc whose alpha falls from 255 to
// 0 over its edge, and of a dim copy whose highest alpha is just enough (or not) for the strength, turned and grown or
// shrunk over noise, and drawn plainly: the faint tiles and groups are left out, and every pixel that can show must
// still show; by the loops of every vector width.
TEST_F(MappedMatchesReference, FaintDrawsOfASoftPicture)
{
    Prepare(23);
    const platform::Surface noise = Screen();
    platform::Surface soft = reference::RandomPicture(rng, 64, 64);
    platform::Surface dim = soft;
    for (int y = 0; y < soft.height; ++y)
        for (int x = 0; x < soft.width; ++x) {
            const double r = std::hypot(x - 31.5, y - 31.5);
            const auto alpha = uint32_t(std::clamp((30.0 - r) * 255.0 / 24.0, 0.0, 255.0));
            const size_t at = size_t(y * soft.width + x);
            soft.pixels[at] = (soft.pixels[at] & 0x00FFFFFFu) | alpha << 24;
            // At most 22: the faintest alpha that shows at strength 6.
            dim.pixels[at] = (soft.pixels[at] & 0x00FFFFFFu) | (alpha * 22 / 255) << 24;
        }
    const int handles[] = { LoadTestPicture(soft), LoadTestPicture(dim) };
    const platform::Surface* pictures[] = { &soft, &dim };
    const struct {
        int picture;
        double scale, angle;
        int mode, param, filter;
    } draws[] = { { 0, 6.0, 6.0, DX_BLEND_ADD, 6, 1 }, { 0, 3.1, 3.1, DX_BLEND_ADD, 24, 1 },
        { 0, 1.6, 0.4, DX_BLEND_ALPHA, 7, 1 }, { 0, 0.7, 2.2, DX_BLEND_SUB, 5, 1 },
        { 0, 4.4, -0.9, DX_BLEND_MUL, 40, 0 }, { 0, 1.0, 0.0, DX_BLEND_ADD, 3, 1 }, { 1, 2.5, 1.0, DX_BLEND_ADD, 6, 1 },
        { 1, 2.5, 1.0, DX_BLEND_ADD, 5, 1 }, { 1, 1.0, 0.0, DX_BLEND_ADD, 6, 0 } };
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& draw : draws) {
            SCOPED_TRACE(testing::Message()
                << "picture " << draw.picture << ", scale " << draw.scale << ", angle " << draw.angle << ", strength "
                << draw.param << ", vectors of " << vectorBytes << " bytes");
            dx_set_texture_filter(draw.filter);
            dx_set_blend_mode(draw.mode, draw.param);
            ExpectTurnedDrawMatches(
                noise, *pictures[draw.picture], handles[draw.picture], 300, 280, draw.scale, draw.angle);
        }
    }
    for (const int handle : handles)
        dx_delete_image(handle);
}

// A large turned draw drawn again where the last one was keeps its samples, and a third there blends them again: in
// other blend modes, after a capture rewrote its picture, and one pixel on, where the kept samples are replaced, the
// screen must match the reference each time.
TEST_F(MappedMatchesReference, LargeTurnedDrawsDrawnAgainInOnePlace)
{
    Prepare(31);
    platform::Surface picture = reference::RandomPicture(rng, 200, 160);
    const int handle = LoadTestPicture(picture);
    dx_set_texture_filter(1);
    platform::Surface expected = Screen();
    const auto turned = [&](int x) { return TurnedMap(x, 300, 1.4, 0.7, 200, 160); };
    const struct {
        int x, mode, param;
        bool captureFirst;
    } draws[] = { { 400, DX_BLEND_ALPHA, 200, false }, { 400, DX_BLEND_ADD, 180, false },
        { 400, DX_BLEND_SUB, 150, false }, { 400, DX_BLEND_ALPHA, 255, true }, { 400, DX_BLEND_ADD, 180, false },
        { 400, DX_BLEND_ALPHA, 200, false }, { 401, DX_BLEND_ALPHA, 255, false }, { 401, DX_BLEND_ADD, 180, false } };
    for (const auto& draw : draws) {
        SCOPED_TRACE(testing::Message() << "at x " << draw.x << ", mode " << draw.mode);
        if (draw.captureFirst) {
            dx_capture_screen(0, 0, 200, 160, handle, 0);
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    picture.pixels[size_t(y * picture.width + x)] = Pixel(x, y);
        }
        dx_set_blend_mode(draw.mode, draw.param);
        reference::DrawMapped(expected, picture, turned(draw.x), true, platform::CurrentDrawState());
        dx_draw_image_rotated(draw.x, 300, 1.4, 0.7, handle, 1);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    }
    dx_delete_image(handle);
}

// Rings with a clear hole and clear corners, hard-edged and soft-edged, turned, shrunk and grown over noise: the
// pixels inside the hole and beyond the rim are left out, and every pixel next to either edge must still show.
TEST_F(MappedMatchesReference, TurnedDrawsOfRings)
{
    Prepare(41);
    const platform::Surface noise = Screen();
    platform::Surface hard = reference::RandomPicture(rng, 96, 96);
    platform::Surface soft = hard;
    for (int y = 0; y < hard.height; ++y)
        for (int x = 0; x < hard.width; ++x) {
            const double r = std::hypot(x + 0.5 - 48.0, y + 0.5 - 48.0);
            const size_t at = size_t(y * hard.width + x);
            const uint32_t colour = hard.pixels[at] & 0x00FFFFFFu;
            hard.pixels[at] = colour | (r >= 20 && r <= 44 ? 0xFF000000u : 0u);
            const auto alpha = uint32_t(std::clamp(255.0 - std::fabs(r - 32.0) * 21.0, 0.0, 255.0));
            soft.pixels[at] = colour | alpha << 24;
        }
    const platform::Surface* pictures[] = { &hard, &soft };
    const int handles[] = { LoadTestPicture(hard), LoadTestPicture(soft) };
    const struct {
        double scale, angle;
        int mode, param, filter;
    } draws[] = { { 0.45, 0.3, DX_BLEND_ALPHA, 255, 1 }, { 1.0, 2.0, DX_BLEND_ADD, 120, 1 },
        { 2.3, 4.4, DX_BLEND_ALPHA, 200, 1 }, { 0.8, 0.785, DX_BLEND_SUB, 255, 0 }, { 3.1, 5.5, DX_BLEND_ADD, 9, 1 } };
    // The rings' tiles have gaps, so every run of a row is looked up, by the loops of every vector width.
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (int k = 0; k < 2; ++k)
            for (const auto& draw : draws) {
                SCOPED_TRACE(testing::Message()
                    << (k == 0 ? "hard" : "soft") << " ring, scale " << draw.scale << ", angle " << draw.angle
                    << ", strength " << draw.param << ", vectors of " << vectorBytes << " bytes");
                dx_set_texture_filter(draw.filter);
                dx_set_blend_mode(draw.mode, draw.param);
                ExpectTurnedDrawMatches(noise, *pictures[k], handles[k], 400, 300, draw.scale, draw.angle);
            }
    }
    for (const int handle : handles)
        dx_delete_image(handle);
}

// A soft disc too small for tiles, grown into a large draw in one place, twice faint and then at full strength: the
// last draw shows texels nearer its edge than the faint ones could, so it must sample them afresh.
TEST_F(MappedMatchesReference, LargeTurnedDrawsOfASoftDiscGrowingStronger)
{
    Prepare(37);
    platform::Surface disc = reference::RandomPicture(rng, 31, 31);
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x) {
            const auto alpha = uint32_t(std::clamp((15.0 - std::hypot(x - 15.0, y - 15.0)) * 6.0, 0.0, 255.0));
            const size_t at = size_t(y * disc.width + x);
            disc.pixels[at] = (disc.pixels[at] & 0x00FFFFFFu) | alpha << 24;
        }
    const int handle = LoadTestPicture(disc);
    dx_set_texture_filter(1);
    platform::Surface expected = Screen();
    const double ax = 6.2 * std::cos(0.5), ay = 6.2 * std::sin(0.5);
    const platform::TextureMap map
        = platform::MapPicture(400 - 15 * ax + 15 * ay, 300 - 15 * ay - 15 * ax, ax, ay, -ay, ax, 31, 31);
    for (const int strength : { 3, 3, 255 }) {
        SCOPED_TRACE(testing::Message() << "strength " << strength);
        dx_set_blend_mode(DX_BLEND_ALPHA, strength);
        reference::DrawMapped(expected, disc, map, true, platform::CurrentDrawState());
        dx_draw_image_rotated(400, 300, 6.2, 0.5, handle, 1);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    }
    dx_delete_image(handle);
}

// Pictures grown four and a half and nine times and turned, so that eight neighbouring pixels of a row mix texels of
// two or three columns and rows: near either axis and between, each way round, over the picture's edges and past the
// screen's, and pictures one or two texels wide or high.
TEST_F(MappedMatchesReference, GrownTurnedDrawsOfSmallPictures)
{
    Prepare(43);
    const platform::Surface noise = Screen();
    dx_set_texture_filter(1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 230);
    const struct {
        int width, height, x, y;
    } pictures[] = { { 9, 7, 400, 300 }, { 1, 6, 397, 301 }, { 6, 1, 402, 299 }, { 2, 2, 5, 590 }, { 3, 5, 790, 8 } };
    for (const auto& [width, height, x, y] : pictures) {
        const platform::Surface picture = reference::RandomPicture(rng, width, height, true);
        const int handle = LoadTestPicture(picture);
        for (const int vectorBytes : { 64, 32, 16 }) {
            platform::widestVectorBytes = vectorBytes;
            for (const double scale : { 4.5, 9.0 })
                for (const double angle : { 0.04, 0.5, 1.55, 2.2, 3.12, 3.9, 4.73, 5.8 }) {
                    SCOPED_TRACE(testing::Message() << width << " x " << height << " at scale " << scale << ", angle "
                                                    << angle << ", vectors of " << vectorBytes << " bytes");
                    ExpectTurnedDrawMatches(noise, picture, handle, x, y, scale, angle);
                }
        }
        dx_delete_image(handle);
    }
}

// Pictures shrunk and turned, sampled by the pairs sampler: their rows run from one pixel to some sixty, so that a
// row's last group of sixteen pixels holds every count from one to sixteen, by the loops of every vector width.
TEST_F(MappedMatchesReference, ShrunkTurnedDrawsOfEveryRowLength)
{
    Prepare(41);
    const platform::Surface noise = Screen();
    const platform::Surface square = reference::RandomPicture(rng, 64, 64, true);
    const int handle = LoadTestPicture(square);
    dx_set_texture_filter(1);
    for (const int vectorBytes : { 64, 32, 16 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const double scale : { 0.31, 0.62, 0.93 })
            for (const double angle : { 0.2, 0.8, 2.9 }) {
                SCOPED_TRACE(testing::Message()
                    << "scale " << scale << ", angle " << angle << ", vectors of " << vectorBytes << " bytes");
                dx_set_blend_mode(DX_BLEND_ADD, 150);
                ExpectTurnedDrawMatches(noise, square, handle, 301, 257, scale, angle);
            }
    }
    dx_delete_image(handle);
}

// The vector samplers store whole groups of pixels: each run's samples are still the filter's (the scalar sampler's),
// and what they write past a run stays within the room every sample buffer keeps after it.
TEST_F(RasterTest, SamplersWriteNoFurtherThanTheRoomPastTheRun)
{
    std::mt19937 rng(47);
    const int handle = LoadTestPicture(reference::RandomPicture(rng, 40, 30, true));
    const platform::PictureView& view = *platform::FindPicture(handle);
    constexpr uint32_t kCanary = 0x5A5A5A5Au;
    constexpr int64_t kUnit = int64_t(1) << platform::kTexelShift;
    // Grown (the footprint sampler's blocks, tall and wide, its halves and its loads a pixel) and shrunk (the pairs
    // sampler).
    const struct {
        int64_t du, dv;
    } walks[] = { { kUnit / 9, kUnit / 40 }, { -kUnit / 40, kUnit / 9 }, { kUnit / 5, -kUnit / 5 },
        { kUnit / 2, -kUnit / 3 }, { kUnit * 3 / 2, kUnit / 2 } };
    for (const int vectorBytes : { 64, 32 }) {
        platform::widestVectorBytes = vectorBytes;
        for (const auto& [du, dv] : walks)
            for (int count = 1; count <= 40; ++count) {
                SCOPED_TRACE(testing::Message() << "vectors of " << vectorBytes << " bytes, step (" << du << ", " << dv
                                                << "), " << count << " pixels");
                const int64_t u = 20 * kUnit + kUnit / 3, v = 15 * kUnit + kUnit / 5;
                std::vector<uint32_t> expected(static_cast<size_t>(count));
                std::vector<uint32_t> samples(size_t(count + platform::kSamplesPastRun + 16), kCanary);
                platform::SampleBilinear(view, u, v, du, dv, count, expected.data());
                platform::FilteredSampler(view, du, dv)(view, u, v, du, dv, count, samples.data());
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), samples.begin()));
                EXPECT_TRUE(std::all_of(samples.begin() + count + platform::kSamplesPastRun, samples.end(),
                    [](uint32_t s) { return s == kCanary; }));
            }
    }
    dx_delete_image(handle);
}

// Runs of a grown picture's pixels from one of its edges to the other, every way round: the first and the last
// pixels' texels lie on the edges, where the footprint sampler's blocks are clamped into the picture, and the runs a
// texel short of them each way, whose blocks mostly are not. Each sample must be the filter's (the scalar sampler's).
TEST_F(RasterTest, FootprintSamplesMatchTheFilterFromEdgeToEdge)
{
    std::mt19937 rng(53);
    constexpr int64_t kUnit = int64_t(1) << platform::kTexelShift;
    const struct {
        int width, height;
    } sizes[] = { { 23, 17 }, { 2, 9 }, { 9, 2 }, { 3, 3 } };
    for (const auto& size : sizes) {
        // Named apart from the binding: the lambda below reads them.
        const int width = size.width, height = size.height;
        const int handle = LoadTestPicture(reference::RandomPicture(rng, width, height, true));
        const platform::PictureView& view = *platform::FindPicture(handle);
        const auto inside = [&](int64_t u, int64_t v, int64_t margin) {
            return u >= margin && v >= margin && u < width * kUnit - margin && v < height * kUnit - margin;
        };
        for (const int vectorBytes : { 64, 32 }) {
            platform::widestVectorBytes = vectorBytes;
            // Grown eight, five, four, three and under two times.
            for (const double step : { 0.125, 0.2, 0.26, 0.32, 0.6 })
                for (int turn = 0; turn < 32; ++turn)
                    for (const int64_t margin : { int64_t(0), kUnit }) {
                        const double angle = turn * std::numbers::pi / 16 + 0.01;
                        const int64_t du = std::llround(step * std::cos(angle) * double(kUnit));
                        const int64_t dv = std::llround(step * std::sin(angle) * double(kUnit));
                        // The run through the picture's centre, as far as its pixels stay that far inside.
                        int64_t u = width * kUnit / 2 + 811, v = height * kUnit / 2 + 397;
                        if (!inside(u, v, margin))
                            continue;
                        while (inside(u - du, v - dv, margin)) {
                            u -= du;
                            v -= dv;
                        }
                        int count = 1;
                        while (inside(u + count * du, v + count * dv, margin))
                            ++count;
                        SCOPED_TRACE(testing::Message()
                            << width << " x " << height << ", vectors of " << vectorBytes << " bytes, step " << step
                            << ", angle " << angle << ", " << count << " pixels, margin " << margin);
                        std::vector<uint32_t> expected(static_cast<size_t>(count)),
                            samples(size_t(count + platform::kSamplesPastRun));
                        platform::SampleBilinear(view, u, v, du, dv, count, expected.data());
                        platform::FilteredSampler(view, du, dv)(view, u, v, du, dv, count, samples.data());
                        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), samples.begin()));
                    }
        }
        dx_delete_image(handle);
    }
}

} // namespace
