/*
 * Holds the back buffer and the draw state that the drawing code reads. A clear only raises a
 * flag; the three back buffer accessors go through ClearedBackBuffer, which settles recorded draws
 * and then issues the pending fill. The setters clamp their numbers on the way in, so readers of
 * the state need no range checks.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/frame/white_record.h"

#include <algorithm>

namespace platform {
namespace {
    Surface backBuffer{ kScreenWidth, kScreenHeight,
        std::vector<uint32_t>(size_t(kScreenWidth) * kScreenHeight, 0xFF000000u) };
    DrawState drawState;
    bool drawingOn = true;
    // A clear asked for and not made yet: the first look at the back buffer makes it, or a copy that overwrites every
    // pixel leaves it out (CoverBackBuffer).
    bool clearPending = false;
} // namespace

bool DrawingOn()
{
    return drawingOn;
}
void SetDrawingOn(bool on)
{
    drawingOn = on;
}

namespace {
    WhiteRecord whites;

    Surface& ClearedBackBuffer()
    {
        // Draws recorded before the clear must stay ahead of it, or they would land on top of the
        // black.
        SettleBackBuffer();
        if (clearPending) {
            clearPending = false;
            DrawRows(0, backBuffer.height, [](int64_t begin, int64_t end) {
                std::fill(backBuffer.pixels.begin() + begin * backBuffer.width,
                    backBuffer.pixels.begin() + end * backBuffer.width, 0xFF000000u);
            });
            // The fill turns white pixels black, so keeping the record would make later adds skip
            // them.
            whites.Forget();
        }
        return backBuffer;
    }
} // namespace

Surface& BackBuffer()
{
    Surface& screen = ClearedBackBuffer();
    whites.Forget();
    return screen;
}
Surface& BackBufferKeepingWhite()
{
    return ClearedBackBuffer();
}
const Surface& ShownBackBuffer()
{
    return ClearedBackBuffer();
}
// Neither settles draws nor makes a pending clear. The record starts at 0 x 0, so Fit must size
// its rows before they are indexed; at an unchanged size it returns at once.
WhiteRecord& BackBufferWhites()
{
    whites.Fit(backBuffer.width, backBuffer.height);
    return whites;
}
const DrawState& CurrentDrawState()
{
    return drawState;
}

} // namespace platform

// Ignored while drawing is off, though a clear already pending stays so.
void dx_clear_screen()
{
    if (platform::drawingOn)
        platform::clearPending = true;
}

void platform::DropPendingClear()
{
    clearPending = false;
}

void dx_set_texture_filter(int bilinear)
{
    platform::drawState.bilinear = bilinear != 0;
}

void dx_set_draw_screen(int) {}

// Clamping keeps a channel out of its neighbours' bits: (300, -5, 16) gives 0xFF0010, with the top
// byte 0.
unsigned dx_get_color(int r, int g, int b)
{
    return unsigned(std::clamp(r, 0, 255)) << 16 | unsigned(std::clamp(g, 0, 255)) << 8
        | unsigned(std::clamp(b, 0, 255));
}

void dx_set_blend_mode(int mode, int param)
{
    platform::drawState.blendMode = mode;
    platform::drawState.blendParam = std::clamp(param, 0, 255);
}

void dx_set_draw_bright(int r, int g, int b)
{
    platform::drawState.brightR = std::clamp(r, 0, 255);
    platform::drawState.brightG = std::clamp(g, 0, 255);
    platform::drawState.brightB = std::clamp(b, 0, 255);
}
