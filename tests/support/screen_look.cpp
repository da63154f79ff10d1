#include "support/screen_look.h"

#include "platform/platform.h"

#include <cstdint>
#include <set>

ScreenLook LookAtBackBuffer()
{
    constexpr int kPixels = 800 * 600;
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    std::set<uint32_t> colours;
    for (int i = 0; i < kPixels; ++i) {
        const uint32_t p = pixels[i];
        lit += int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255) > 120;
        colours.insert(p >> 4 & 0x0f0f0f);
    }
    return { double(lit) / kPixels, colours.size() };
}
