// Draws shared by several threads, each over its own band of rows, must leave every byte of the screen as one thread
// does: a draw cut at a band's edge, drawn twice or played out of order, or a shared aid made by two threads, shows.
#include "platform/platform.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "support/raster_fixture.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kWorkerCounts[] = { 2, 3, 7 };

// A picture of noise whose alpha falls off from its centre: clear corners, faint edges and an opaque middle, so
// turned draws skip clear tiles and the shown rows and sides cut in.
platform::Surface Blob(int width, int height, uint32_t seed)
{
    std::mt19937 rng(seed);
    platform::Surface picture{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height)) };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width - 0.5, dy = (y + 0.5) / height - 0.5;
            const double fall = std::max(0.0, 1.0 - 2.2 * std::sqrt(dx * dx + dy * dy));
            const uint32_t alpha = uint32_t(std::min(255.0, 400 * fall));
            picture.pixels[size_t(y) * size_t(width) + size_t(x)] = alpha << 24 | (rng() & 0xFFFFFF);
        }
    return picture;
}

class DrawBandsTest : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        small = LoadTestPicture(Blob(12, 9, 1));
        sprite = LoadTestPicture(Blob(64, 48, 2));
        large = LoadTestPicture(Blob(256, 256, 3));
        glow = dx_make_screen(200, 150, 0);
        for (const int handle : { small, sprite, large, glow })
            ASSERT_GT(handle, 0);
    }
    void TearDown() override
    {
        platform::SetDrawWorkers(1);
        for (const int handle : { small, sprite, large, glow })
            dx_delete_image(handle);
        RasterTest::TearDown();
    }

    // A frame of every kind of draw in every blend, small and large, turned, stretched and plain, with white patches
    // that later adds leave out, a capture and a filter in the middle and the screen read at the end.
    std::vector<uint32_t> Frame(int workers)
    {
        platform::SetDrawWorkers(workers);
        std::mt19937 rng(11);
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        dx_set_draw_bright(255, 255, 255);
        dx_clear_screen();
        dx_draw_box(0, 0, 800, 600, dx_get_color(30, 40, 70), 1);
        dx_draw_box(300, 100, 700, 500, 0xFFFFFF, 1); // white that the adds below leave out
        const int blends[] = { DX_BLEND_NONE, DX_BLEND_ALPHA, DX_BLEND_ADD, DX_BLEND_SUB, DX_BLEND_MUL };
        for (int i = 0; i < 400; ++i) {
            dx_set_blend_mode(blends[pick(0, 4)], pick(20, 255));
            dx_set_texture_filter(pick(0, 1));
            dx_set_draw_bright(pick(128, 255), 255, pick(128, 255));
            const int pictures[] = { small, sprite, large };
            const int pic = pictures[pick(0, 2)];
            const int x = pick(-100, 900), y = pick(-100, 700);
            switch (pick(0, 7)) {
            case 0: dx_draw_image(x, y, pic, pick(0, 1)); break;
            case 1: dx_draw_image_rotated(x, y, pick(10, 400) / 100.0, pick(0, 628) / 100.0, pic, 1, pick(0, 1)); break;
            case 2: dx_draw_image_stretched(x, y, x + pick(1, 500), y + pick(1, 400), pic, pick(0, 1)); break;
            case 3: dx_draw_image_quad(x, y, x + 90, y + 20, x + 110, y + 130, x + 20, y + 110, pic, 1); break;
            case 4: dx_draw_box(x, y, x + pick(1, 300), y + pick(1, 300), rng() & 0xFFFFFF, pick(0, 1)); break;
            case 5: dx_draw_line(x, y, pick(-100, 900), pick(-100, 700), rng() & 0xFFFFFF); break;
            case 6: {
                // A glyph's mask, which its cache may reuse for another glyph before the draw's rows are drawn.
                std::vector<uint8_t> mask(size_t(40 * 30));
                for (uint8_t& coverage : mask)
                    coverage = uint8_t(rng());
                platform::DrawCoverage(x, y, 40, 30, mask.data(), 40, rng() & 0xFFFFFF);
                std::ranges::fill(mask, 0);
                break;
            }
            default: {
                const platform::RepeatedDraws twice(2);
                dx_draw_image_rotated(x, y, 2.5, pick(0, 628) / 100.0, large, 1);
            }
            }
            if (i == 200) {
                // The screen read in the middle: what was drawn so far lands in the capture.
                dx_capture_screen(100, 50, 300, 200, glow, 0);
                dx_filter_image(glow, glow, DX_FILTER_GAUSS, 8, 300);
            }
        }
        dx_set_texture_filter(1);
        dx_set_draw_bright(255, 255, 255);
        // The glow of an effect pass: the captured screen stretched over the whole screen and added, alone and in
        // layers, and a large picture drawn twice in one place.
        dx_set_blend_mode(DX_BLEND_ADD, 180);
        dx_draw_image_stretched(0, 0, 800, 600, glow, 0);
        const platform::AddedLayer added[] = { { glow, 120 }, { glow, 60 } };
        platform::AddStretchedLayers(added);
        const platform::PictureLayer layers[] = { { large, DX_BLEND_ALPHA, 200 }, { large, DX_BLEND_ADD, 90 } };
        platform::DrawQuadLayers(120, 80, 700, 140, 60, 520, layers);
        for (int k = 0; k < 3; ++k)
            dx_draw_image_rotated(400, 300, 2.9, 0.7, large, 1);
        const uint32_t* pixels = platform::BackBufferPixels();
        return { pixels, pixels + 800 * 600 };
    }

    int small = -1, sprite = -1, large = -1, glow = -1;
};

TEST_F(DrawBandsTest, EveryPixelIsTheOneThreadsPixelOnAnyNumberOfWorkers)
{
    const std::vector<uint32_t> alone = Frame(1);
    for (const int workers : kWorkerCounts) {
        SCOPED_TRACE(workers);
        const std::vector<uint32_t> shared = Frame(workers);
        int differing = 0, first = -1;
        for (size_t i = 0; i < alone.size(); ++i)
            if (alone[i] != shared[i] && differing++ == 0)
                first = int(i);
        EXPECT_EQ(differing, 0) << "first at (" << first % 800 << ", " << first / 800 << ")";
    }
}

// A pixel looked at shows every draw before it, and a picture written after a draw of it was recorded shows in that
// draw as it was.
TEST_F(DrawBandsTest, DrawsArePlayedBeforeTheScreenIsReadOrTheirPictureWritten)
{
    const auto play = [&](int workers) {
        platform::SetDrawWorkers(workers);
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        dx_clear_screen();
        dx_draw_image_stretched(0, 0, 800, 600, large, 1);
        dx_capture_screen(0, 0, 200, 150, glow, 0);
        dx_draw_box(10, 10, 20, 590, 0x102030, 1);
        EXPECT_EQ(platform::BackBufferPixel(15, 580), 0xFF102030u);
        dx_set_blend_mode(DX_BLEND_ADD, 255);
        dx_draw_image_stretched(0, 0, 800, 600, glow, 0);
        dx_filter_image(glow, glow, DX_FILTER_LEVELS, 0, 255, 100, 200, 255);
        dx_draw_image(300, 300, glow, 0);
        const uint32_t* pixels = platform::BackBufferPixels();
        return std::vector<uint32_t>(pixels, pixels + 800 * 600);
    };
    const std::vector<uint32_t> alone = play(1);
    EXPECT_TRUE(play(3) == alone);
}

// The drawing threads start on a frame's first records while later ones are recorded: a picture written then waits
// for them too, however many records the game's thread has made since. Runs of fillers around the point where the
// records are handed over put the write at every place in it, the set just handed over among them.
TEST_F(DrawBandsTest, APictureWrittenWaitsForTheDrawsOfItPlayedAhead)
{
    const auto play = [&](int workers, int fillers) {
        platform::SetDrawWorkers(workers);
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        dx_clear_screen();
        dx_capture_screen(0, 0, 200, 150, glow, 0);
        dx_draw_image_stretched(0, 0, 200, 150, large, 1);
        dx_capture_screen(0, 0, 200, 150, glow, 0);
        dx_set_blend_mode(DX_BLEND_ADD, 255);
        dx_draw_image_stretched(0, 0, 800, 600, glow, 1);
        for (int k = 0; k < fillers; ++k)
            dx_draw_box(k % 40, 590, k % 40 + 1, 591, 0x010101, 1);
        dx_filter_image(glow, glow, DX_FILTER_LEVELS, 0, 255, 100, 200, 255);
        dx_draw_image(300, 300, glow, 0);
        const uint32_t* pixels = platform::BackBufferPixels();
        return std::vector<uint32_t>(pixels, pixels + 800 * 600);
    };
    for (int fillers = 120; fillers <= 136; ++fillers) {
        SCOPED_TRACE(fillers);
        const std::vector<uint32_t> alone = play(1, fillers);
        EXPECT_TRUE(play(3, fillers) == alone);
    }
}

// The bands are cut where the frame before spent its drawing time, so they move from frame to frame as the work
// gathers in the top rows: a large draw whose samples each band keeps (drawn three times in one place) must draw
// every frame as one thread does, not replay the samples of the rows its band held before.
TEST_F(DrawBandsTest, FramesStayTheOneThreadsWhileTheBandsFollowTheWork)
{
    const auto frames = [&](int workers) {
        platform::SetDrawWorkers(workers);
        std::vector<std::vector<uint32_t>> shown;
        for (int frame = 0; frame < 4; ++frame) {
            dx_set_blend_mode(DX_BLEND_NONE, 255);
            dx_clear_screen();
            dx_set_blend_mode(DX_BLEND_ALPHA, 200);
            for (int k = 0; k < 3; ++k)
                dx_draw_image_rotated(400, 60, 1.6, 0.4, large, 1);
            dx_draw_image(350, 500, small, 1);
            const uint32_t* pixels = platform::BackBufferPixels();
            shown.emplace_back(pixels, pixels + 800 * 600);
            dx_flip_screen();
        }
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        return shown;
    };
    const std::vector<std::vector<uint32_t>> alone = frames(1);
    for (const int workers : kWorkerCounts) {
        SCOPED_TRACE(workers);
        const std::vector<std::vector<uint32_t>> shared = frames(workers);
        for (size_t frame = 0; frame < alone.size(); ++frame)
            EXPECT_TRUE(shared[frame] == alone[frame]) << "frame " << frame;
    }
}

} // namespace
