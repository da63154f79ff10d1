// Reading the back buffer from tests and tools.
#include "platform/platform.h"
#include "platform/png_io.h"
#include "platform/raster_contract.h"

namespace platform {

// Gives tests the back buffer's pixels as a pointer, one at a time or as a PNG, fetching
// BackBuffer() anew on each call.
const uint32_t* BackBufferPixels()
{
    return BackBuffer().pixels.data();
}

// Outside the buffer the result is 0, which a stored pixel of 0 also gives.
uint32_t BackBufferPixel(int x, int y)
{
    const Surface& buffer = BackBuffer();
    if (x < 0 || y < 0 || x >= buffer.width || y >= buffer.height)
        return 0;
    // Rows follow one another without padding: at width 640, (3, 2) is index 1283.
    return buffer.pixels[size_t(y) * size_t(buffer.width) + size_t(x)];
}

bool SaveBackBufferPng(const std::string& path)
{
    return WritePng(path, BackBuffer());
}

} // namespace platform
