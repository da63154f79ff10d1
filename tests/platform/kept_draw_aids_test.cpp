#include "platform/dx.h"
#include "platform/raster/kernels/texture_map.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <random>

namespace {

using KeptDrawAids = RasterTest;

// What stretched draws find of a picture's rows is kept with the picture for its later draws: one picture drawn with
// each test a texel may pass (its alpha at two faintnesses, the fainter second, then its colour), then written into
// and drawn again, must match the reference every time. Its dark texels keep colours under a clear alpha and a few have
// an alpha that shows at full strength only, so that rows kept for one test, or from the pixels before the write, leave
// columns out.
TEST_F(KeptDrawAids, EveryStretchedDrawOfOnePictureShowsItsRowsForItsOwnTest)
{
    std::mt19937 rng(41);
    for (uint32_t& pixel : Screen().pixels)
        pixel = uint32_t(rng()) | 0xFF000000u;
    const platform::Surface noise = Screen();
    constexpr int w = 131, h = 97;
    platform::Surface picture = reference::RandomPicture(rng, w, h);
    for (uint32_t& texel : picture.pixels) {
        const uint32_t roll = uint32_t(rng()) % 16;
        texel = (texel & 0x00FFFFFFu) | (roll == 0 ? 0xFF000000u : roll == 1 ? 0x14000000u : 0u);
    }
    const int handle = LoadTestPicture(picture);
    dx_set_texture_filter(1);
    const struct {
        const char* what;
        int mode, strength;
        bool trans, writtenBefore;
    } draws[] = {
        { "added, alpha 26 shows", DX_BLEND_ADD, 5, true, false },
        { "blended, alpha 1 shows", DX_BLEND_ALPHA, 255, true, false },
        { "added, by colour", DX_BLEND_ADD, 40, false, false },
        { "added, alpha 26 shows, after a capture into it", DX_BLEND_ADD, 5, true, true },
    };
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.what);
        if (draw.writtenBefore) {
            dx_capture_screen(0, 0, w, h, handle, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    picture.pixels[size_t(y * w + x)] = noise.pixels[size_t(y * 800 + x)];
        }
        dx_set_blend_mode(draw.mode, draw.strength);
        platform::Surface expected = noise;
        reference::DrawMapped(expected, picture, platform::MapPicture(0, 0, 800.0 / w, 0, 0, 600.0 / h, w, h),
            draw.trans, platform::CurrentDrawState());
        Screen() = noise;
        dx_draw_image_stretched(0, 0, 800, 600, handle, draw.trans);
        EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
        Screen() = noise;
    }
    dx_delete_image(handle);
}

} // namespace
