/*
 * Keeps the back buffer, the draw state and the drawing switch in file-local variables that the
 * functions here set and hand out; brightness and blend parameter are clamped on the way in, so
 * readers need no range checks on them.
 */
#include "platform/dx.h"
#include "platform/raster_contract.h"

#include <algorithm>

namespace platform {
namespace {
    Surface backBuffer{ kScreenWidth, kScreenHeight,
        std::vector<uint32_t>(size_t(kScreenWidth) * kScreenHeight, 0xFF000000u) };
    DrawState drawState;
    bool drawingOn = true;
} // namespace

bool DrawingOn()
{
    return drawingOn;
}
void SetDrawingOn(bool on)
{
    drawingOn = on;
}

Surface& BackBuffer()
{
    return backBuffer;
}
const DrawState& CurrentDrawState()
{
    return drawState;
}

} // namespace platform

void dx_clear_screen()
{
    if (!platform::drawingOn)
        return;
    std::fill(platform::backBuffer.pixels.begin(), platform::backBuffer.pixels.end(), 0xFF000000u);
}

void dx_set_texture_filter(int bilinear)
{
    platform::drawState.bilinear = bilinear != 0;
}

void dx_set_draw_screen(int) {}

unsigned dx_get_color(int r, int g, int b)
{
    // Clamping before the shift keeps a channel from spilling into its neighbour, and the top byte
    // stays 0: (300, -5, 16) gives 0x00FF0010.
    return unsigned(std::clamp(r, 0, 255)) << 16 | unsigned(std::clamp(g, 0, 255)) << 8
        | unsigned(std::clamp(b, 0, 255));
}

void dx_set_blend_mode(int mode, int param)
{
    // The mode is stored as given; only the parameter is limited.
    platform::drawState.blendMode = mode;
    platform::drawState.blendParam = std::clamp(param, 0, 255);
}

void dx_set_draw_bright(int r, int g, int b)
{
    platform::drawState.brightR = std::clamp(r, 0, 255);
    platform::drawState.brightG = std::clamp(g, 0, 255);
    platform::drawState.brightB = std::clamp(b, 0, 255);
}
