/*
 * Measures the 800 by 600 back buffer by its pixels' brightness and colours, over the whole screen
 * or a rectangle, and turns the whole-screen figures into test expectations. A screenshot can be
 * kept beside them.
 */
#include "support/screen_look.h"

#include "platform/platform.h"

#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

ScreenLook LookAtBackBuffer()
{
    constexpr int kPixels = 800 * 600;
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    // Four bits a channel make 4,096 colours: a flag each is far cheaper than a set, most of all under the sanitizers.
    std::bitset<4096> colours;
    for (int i = 0; i < kPixels; ++i) {
        const uint32_t p = pixels[i];
        // The three channels together must pass 120: (40, 40, 40) stays dark, (41, 40, 40) is lit.
        lit += int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255) > 120;
        // The top four bits of each channel form the index: 0xABCDEF sets flag 0xACE.
        colours.set((p >> 12 & 0xf00) | (p >> 8 & 0xf0) | (p >> 4 & 0xf));
    }
    return { double(lit) / kPixels, colours.count() };
}

// The rectangle must hold at least one pixel, for the division, and lie within the screen, since
// the index is used unchecked.
double LitShareIn(int left, int top, int right, int bottom)
{
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = pixels[y * 800 + x];
            lit += int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255) > 120;
        }
    }
    return double(lit) / ((right - left) * (bottom - top));
}

int WhitePixelsIn(int left, int top, int right, int bottom, int level)
{
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = platform::BackBufferPixel(x, y);
            n += int(p >> 16 & 255) > level && int(p >> 8 & 255) > level && int(p & 255) > level;
        }
    }
    return n;
}

void KeepScreenshot(const char* name)
{
    if (const char* dir = std::getenv("VORLAINE_SCREENSHOT_DIR")) {
        EXPECT_TRUE(platform::SaveBackBufferPng(std::string(dir) + "/" + name));
    }
}

void ExpectLitScreen(const char* name, double litShare, size_t colours)
{
    // Saved before the checks, so a failing screen leaves its picture too.
    KeepScreenshot(name);
    const ScreenLook look = LookAtBackBuffer();
    EXPECT_GT(look.litShare, litShare) << name;
    EXPECT_GT(look.colours, colours) << name;
}
