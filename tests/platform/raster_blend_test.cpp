#include "platform/picture_store.h"
#include "platform/raster/kernels/blend_span.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <random>

namespace {

struct BlendCase {
    const char* name;
    int mode, param;
    int bright; // grey level of the draw brightness
    int trans;
    uint32_t src, dst, expected;
};

// clang-format off
constexpr BlendCase kBlendCases[] = {
    // name                     mode              param bright trans src          dst          expected
    { "NoneMasksByAlpha",       DX_BLEND_NONE,      0,   255,  1, 0x80FF0000u, 0xFF0000FFu, 0xFF80007Fu },
    { "NoneOpaqueWhenNoTrans",  DX_BLEND_NONE,    255,   255,  0, 0x00123456u, 0xFFFFFFFFu, 0xFF123456u },
    { "TransparentKeepsDest",   DX_BLEND_NONE,    255,   255,  1, 0x00123456u, 0xFFABCDEFu, 0xFFABCDEFu },
    { "AlphaHalf",              DX_BLEND_ALPHA,   128,   255,  1, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u },
    { "AlphaAbove255Clamps",    DX_BLEND_ALPHA,   300,   255,  1, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu },
    { "AlphaBelowZeroClamps",   DX_BLEND_ALPHA,   -40,   255,  1, 0xFFFFFFFFu, 0xFF102030u, 0xFF102030u },
    { "AlphaTimesPixelAlpha",   DX_BLEND_ALPHA,   128,   255,  1, 0x80FFFFFFu, 0xFF000000u, 0xFF404040u },
    { "AddSaturates",           DX_BLEND_ADD,     255,   255,  1, 0xFF808080u, 0xFFA0A0A0u, 0xFFFFFFFFu },
    { "AddSums",                DX_BLEND_ADD,     255,   255,  0, 0x00102030u, 0xFF010203u, 0xFF112233u },
    { "AddWeighted",            DX_BLEND_ADD,     128,   255,  1, 0xFF808080u, 0xFF000000u, 0xFF404040u },
    { "SubtractFloorsAtZero",   DX_BLEND_SUB,     500,   255,  1, 0xFF404040u, 0xFF3080FFu, 0xFF0040BFu },
    { "MultiplyFull",           DX_BLEND_MUL,     255,   255,  1, 0xFF808080u, 0xFFC8C8C8u, 0xFF646464u },
    { "MultiplyByStrength",     DX_BLEND_MUL,     100,   255,  1, 0xFF000000u, 0xFFFFFFFFu, 0xFF9B9B9Bu },
    { "BrightnessDims",         DX_BLEND_NONE,    255,   150,  0, 0xFFFFFFFFu, 0xFF000000u, 0xFF969696u },
    { "BrightnessZeroSilhouette", DX_BLEND_ALPHA, 255,     0,  1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u },
    { "BrightnessUnderAdd",     DX_BLEND_ADD,     255,   128,  1, 0xFFFF0000u, 0xFF000010u, 0xFF800010u },
};
// clang-format on

void PrintTo(const BlendCase& c, std::ostream* os)
{
    *os << c.name;
}

class BlendModeTest : public RasterTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModeTest, GivesTheExpectedPixel)
{
    const BlendCase& c = GetParam();
    const int picture = LoadTestPicture({ 1, 1, { c.src } });
    ASSERT_GT(picture, 0);
    SetPixel(5, 5, c.dst);
    dx_set_blend_mode(c.mode, c.param);
    dx_set_draw_bright(c.bright, c.bright, c.bright);
    dx_draw_image(5, 5, picture, c.trans);
    EXPECT_EQ(Pixel(5, 5), c.expected) << std::hex << Pixel(5, 5);
    dx_delete_image(picture);
}

INSTANTIATE_TEST_SUITE_P(Raster, BlendModeTest, testing::ValuesIn(kBlendCases),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int kModes[] = { DX_BLEND_NONE, DX_BLEND_ALPHA, DX_BLEND_ADD, DX_BLEND_SUB, DX_BLEND_MUL };

using RasterMatchesReference = RasterTest;

// Every mode, with and without transparency and brightness, at odd widths and across the screen's edges, blended
// by the loops of every vector width the processor has.
TEST_F(RasterMatchesReference, PlainDraws)
{
    std::mt19937 rng(11);
    for (uint32_t& pixel : Screen().pixels)
        pixel = uint32_t(rng()) | 0xFF000000u;
    platform::Surface expected = Screen();
    // The widest picture holds runs of sixteen pixels fully clear, fully opaque and mixed.
    platform::Surface wide = reference::RandomPicture(rng, 53, 3);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 3; ++y) {
            wide.pixels[size_t(y * 53 + x)] &= 0x00FFFFFFu;
            wide.pixels[size_t(y * 53 + 16 + x)] |= 0xFF000000u;
        }
    const platform::Surface pictures[] = { reference::RandomPicture(rng, 13, 7),
        reference::RandomPicture(rng, 6, 5, true), reference::RandomPicture(rng, 37, 3), wide };
    int handles[std::size(pictures)];
    for (size_t p = 0; p < std::size(pictures); ++p)
        handles[p] = LoadTestPicture(pictures[p]);
    const int positions[][2] = { { 3, 4 }, { -5, -2 }, { 795, 597 }, { 400, -6 } };
    // White (the brightness skipped), a blue tint and a dim tint.
    const int brights[][3] = { { 255, 255, 255 }, { 255, 255, 127 }, { 99, 255, 49 } };
    for (const int vectorBytes : { 64, 32 })
        for (const int mode : kModes)
            for (const int param : { 255, 77 })
                for (const auto& bright : brights)
                    for (const int trans : { 0, 1 })
                        for (size_t p = 0; p < std::size(pictures); ++p)
                            for (const auto& at : positions) {
                                SCOPED_TRACE(testing::Message() << "vector bytes " << vectorBytes << " mode " << mode
                                                                << " param " << param << " bright " << bright[0] << ","
                                                                << bright[2] << " trans " << trans << " picture " << p);
                                platform::widestVectorBytes = vectorBytes;
                                dx_set_blend_mode(mode, param);
                                dx_set_draw_bright(bright[0], bright[1], bright[2]);
                                dx_draw_image(at[0], at[1], handles[p], trans);
                                reference::DrawPlain(
                                    expected, pictures[p], at[0], at[1], trans != 0, platform::CurrentDrawState());
                                ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
                            }
}

// Every source byte under every source alpha, over screen bytes that run through every value along the rows, in every
// mode at full, mid and faint strengths: the vector loops' shortcuts for the division by 255 and the capped sums must
// give the reference's bytes everywhere, not only on a random sample.
TEST_F(RasterMatchesReference, EverySourceByteAndAlpha)
{
    platform::Surface picture{ 256, 256, std::vector<uint32_t>(256 * 256) };
    for (uint32_t alpha = 0; alpha < 256; ++alpha)
        for (uint32_t s = 0; s < 256; ++s)
            picture.pixels[size_t(alpha * 256 + s)] = alpha << 24 | (s ^ 0x5Au) << 16 | (255 - s) << 8 | s;
    const int handle = LoadTestPicture(picture);
    for (size_t i = 0; i < Screen().pixels.size(); ++i) {
        const uint32_t d = uint32_t(i * 7 + i / 800 * 3) & 255;
        Screen().pixels[i] = 0xFF000000u | (255 - d) << 16 | (d ^ 0xA5u) << 8 | d;
    }
    platform::Surface expected = Screen();
    const int brights[][3] = { { 255, 255, 255 }, { 200, 255, 31 } };
    for (const int vectorBytes : { 64, 32 })
        for (const int mode : kModes)
            for (const int param : { 255, 200, 77, 6 })
                for (const auto& bright : brights)
                    for (const int trans : { 1, 0 }) {
                        SCOPED_TRACE(testing::Message()
                            << "vector bytes " << vectorBytes << " mode " << mode << " param " << param << " bright "
                            << bright[0] << "," << bright[2] << " trans " << trans);
                        platform::widestVectorBytes = vectorBytes;
                        dx_set_blend_mode(mode, param);
                        dx_set_draw_bright(bright[0], bright[1], bright[2]);
                        const int x = 17 + vectorBytes * 3 + mode * 11 + param / 8 + trans * 5;
                        const int y = 9 + param % 5 + mode * 13 + trans * 7;
                        dx_draw_image(x, y, handle, trans);
                        reference::DrawPlain(expected, picture, x, y, trans != 0, platform::CurrentDrawState());
                        ASSERT_EQ(reference::FirstDifference(Screen(), expected), "");
                    }
}

// A source pixel fainter than the faintest shown alpha leaves every destination as it is, and one that faint changes
// some: the rule by which the draws leave out faint tiles of a picture and faint groups of pixels.
TEST(FaintestShownAlpha, IsTheLeastAlphaThatChangesAPixel)
{
    const struct {
        uint32_t src, dst;
    } probes[] = { { 0xFFFFFFu, 0xFF000000u }, { 0xFFFFFFu, 0xFFFFFFFFu }, { 0x000000u, 0xFFFFFFFFu } };
    for (const int mode : kModes)
        for (int param = 0; param <= 255; ++param) {
            const platform::DrawState state{ mode, param };
            const int faintest = platform::FaintestShownAlpha(state);
            int wrong = 0, first = -1;
            for (int alpha = 0; alpha <= 255; ++alpha) {
                bool changes = false;
                for (const auto& probe : probes)
                    changes = changes || reference::Blend(state, false, probe.src, alpha, probe.dst) != probe.dst;
                if (changes != (alpha >= faintest) && wrong++ == 0)
                    first = alpha;
            }
            EXPECT_EQ(wrong, 0) << "mode " << mode << " param " << param << ": faintest " << faintest
                                << ", first wrong alpha " << first;
        }
}

// An additive draw at full strength keeps what it adds per picture; a capture or a filter that rewrites the picture
// must be seen by the next draw.
TEST_F(RasterMatchesReference, AdditiveDrawsSeeAPictureRewritten)
{
    std::mt19937 rng(5);
    for (uint32_t& pixel : Screen().pixels)
        pixel = (uint32_t(rng()) & 0x003F3F3Fu) | 0xFF000000u;
    const platform::Surface original = reference::RandomPicture(rng, 21, 9);
    const int picture = LoadTestPicture(original);
    dx_set_blend_mode(DX_BLEND_ADD, 255);
    dx_draw_image(2, 3, picture, 1);
    const auto drawAgain = [&](const char* rewrite) {
        SCOPED_TRACE(rewrite);
        platform::Surface expected = Screen();
        const platform::Surface now = *platform::FindPicture(picture)->surface;
        dx_draw_image(40, 30, picture, 1);
        reference::DrawPlain(expected, now, 40, 30, true, platform::CurrentDrawState());
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
    };
    dx_capture_screen(100, 100, 121, 109, picture, 0);
    drawAgain("captured");
    dx_filter_image(picture, picture, DX_FILTER_LEVELS, 0, 255, 100, 0, 128);
    drawAgain("filtered");
}

} // namespace
