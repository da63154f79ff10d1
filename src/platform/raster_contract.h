// What the rasteriser offers the rest of the platform: the back buffer the backends present, the draw state, and
// the coverage blit that text is drawn with.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// 0xAARRGGBB pixels, straight (not premultiplied) alpha, row by row without padding.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct DrawState {
    int blendMode = 0; // DxBlend
    int blendParam = 255; // already clamped to 0..255
    int brightR = 255, brightG = 255, brightB = 255; // already clamped to 0..255
    bool bilinear = false;
};

Surface& BackBuffer();
const DrawState& CurrentDrawState();

/// Draws colour (0x00RRGGBB) onto the back buffer through an 8-bit coverage mask of w x h at (x, y), following the
/// current blend mode and brightness; coverage 255 is a fully covered pixel.
void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, int pitch, uint32_t colour);

} // namespace platform
