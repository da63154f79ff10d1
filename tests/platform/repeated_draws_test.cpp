/*
 * Draws each picture in a plain loop and again under a RepeatedDraws object, from the same
 * starting screen, and requires identical pixels. The fixture supplies a random opaque ground and
 * two pictures, small and large, and the test crosses five ways of drawing with four blends.
 */
#include "platform/platform.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <functional>
#include <random>

namespace {

// A picture drawn several times over under RepeatedDraws must leave the screen as that many draws one after another
// do, on every path a picture draw takes.
class RepeatedDrawsTest : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        std::mt19937 rng(57);
        for (uint32_t& pixel : Screen().pixels)
            pixel = uint32_t(rng()) | 0xFF000000u;
        ground = Screen();
        small = LoadTestPicture(reference::RandomPicture(rng, 24, 20));
        large = LoadTestPicture(reference::RandomPicture(rng, 200, 160));
    }
    void TearDown() override
    {
        // The pictures are released before the base fixture is torn down.
        dx_delete_image(small);
        dx_delete_image(large);
        RasterTest::TearDown();
    }

    platform::Surface ground;
    int small = -1, large = -1;
};

TEST_F(RepeatedDrawsTest, LeaveTheScreenAsALoopOfTheDrawsDoes)
{
    const struct {
        const char* path;
        // Each entry is handed both handles and names only the one it draws, which lets a single
        // loop run them all.
        std::function<void(int small, int large)> draw;
        int filter;
    } paths[] = {
        { "plain", [](int picture, int) { dx_draw_image(300, 200, picture, 1); }, 0 },
        { "turned and grown", [](int picture, int) { dx_draw_image_rotated(400, 300, 2.6, 0.9, picture, 1); }, 1 },
        { "turned, nearest texel", [](int picture, int) { dx_draw_image_rotated(400, 300, 1.7, 2.2, picture, 1); }, 0 },
        { "stretched", [](int picture, int) { dx_draw_image_stretched(100, 80, 190, 300, picture, 1); }, 1 },
        // Large enough to keep its samples: the second and third draws in one place blend kept samples.
        { "large and turned", [](int, int picture) { dx_draw_image_rotated(400, 300, 1.4, 0.7, picture, 1); }, 1 },
    };
    const struct {
        int mode, param, times;
    } blends[]
        = { { DX_BLEND_ALPHA, 200, 2 }, { DX_BLEND_ADD, 90, 3 }, { DX_BLEND_SUB, 70, 2 }, { DX_BLEND_ADD, 255, 4 } };
    // Repeats must clamp as separate draws do: an opaque 60 added at 255 four times to 100 goes
    // 160, 220, 255, 255.
    for (const auto& path : paths)
        for (const auto& blend : blends) {
            SCOPED_TRACE(testing::Message()
                << path.path << ", mode " << blend.mode << " at " << blend.param << ", " << blend.times << " times");
            dx_set_texture_filter(path.filter);
            dx_set_blend_mode(blend.mode, blend.param);
            Screen() = ground;
            // Three rounds' worth of single draws, for example 9 when the blend is repeated 3
            // times, to match the three repeated draws below.
            for (int k = 0; k < 3 * blend.times; ++k)
                path.draw(small, large);
            const platform::Surface looped = Screen();
            Screen() = ground;
            for (int k = 0; k < 3; ++k) {
                // The object lives for one pass of the loop, so each round starts and ends its own
                // repetition around a single draw call. Three rounds in one place let later ones
                // use samples kept from earlier ones.
                const platform::RepeatedDraws repeat(blend.times);
                path.draw(small, large);
            }
            EXPECT_EQ(reference::FirstDifference(Screen(), looped), "");
        }
}

} // namespace
