// Reading the back buffer: tests and tools, and the actions that look before they add.
#include "platform/decode/png_io.h"
#include "platform/platform.h"
#include "platform/raster/frame/raster_contract.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
    // A test that reads pixels it never drew would pass or fail on a blank screen; it must turn drawing on first.
    const Surface& DrawnBackBuffer()
    {
        if (!DrawingOn()) {
            std::fprintf(stderr, "vorlaine2: the back buffer was read while drawing is off (HeadlessSetDrawing)\n");
            std::abort();
        }
        return ShownBackBuffer();
    }
} // namespace

const uint32_t* BackBufferPixels()
{
    return DrawnBackBuffer().pixels.data();
}

uint32_t BackBufferPixel(int x, int y)
{
    const Surface& buffer = DrawnBackBuffer();
    if (x < 0 || y < 0 || x >= buffer.width || y >= buffer.height)
        return 0;
    return buffer.pixels[size_t(y) * size_t(buffer.width) + size_t(x)];
}

bool SaveBackBufferPng(const std::string& path)
{
    return WritePng(path, DrawnBackBuffer());
}

} // namespace platform
