// A clean draw state and a cleared back buffer for each raster test.
#pragma once

#include "platform/dx.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/simd.h"

#include <gtest/gtest.h>

class RasterTest : public testing::Test {
protected:
    void SetUp() override
    {
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        dx_set_draw_bright(255, 255, 255);
        dx_set_texture_filter(0);
        dx_clear_screen();
        platform::widestVectorBytes = 64;
    }
    // Runs the same reset again, so draw state a test changed does not reach whatever runs next.
    void TearDown() override { SetUp(); }

    // The row stride is fixed at 800, so the back buffer must be that wide: (5, 2) is index 1605.
    // Coordinates are not checked.
    static uint32_t Pixel(int x, int y) { return Screen().pixels[size_t(y) * 800 + size_t(x)]; }
    static void SetPixel(int x, int y, uint32_t colour) { Screen().pixels[size_t(y) * 800 + size_t(x)] = colour; }
    static platform::Surface& Screen() { return platform::BackBuffer(); }
};
