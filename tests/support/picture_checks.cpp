/*
 * Reads generated pictures and measures their alpha, the top byte of a pixel, and computes levels
 * and brightness in integers. Lookups do no range check, so areas must lie inside the picture.
 */
#include "support/picture_checks.h"

#include "platform/decode/png_io.h"
#include "support/game_folder.h"

#include <algorithm>
#include <gtest/gtest.h>

int Levels(int v)
{
    // 100 gives 52 * 255 / 207 = 64; inputs below 48 go negative and clamp to 0.
    return std::clamp((v - 48) * 255 / (255 - 48), 0, 255);
}

int Luma(uint32_t p)
{
    return (int(p >> 16 & 255) * 3 + int(p >> 8 & 255) * 6 + int(p & 255)) / 10;
}

platform::Surface GeneratedPicture(const std::string& path)
{
    platform::Surface picture;
    std::string error;
    // A failure here does not end the test: the caller still gets a picture.
    EXPECT_TRUE(platform::ReadPng(GeneratedGameFolder() + "/" + path, picture, error)) << error;
    return picture;
}

uint32_t AlphaAt(const platform::Surface& picture, int x, int y)
{
    return picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] >> 24;
}

bool Opaque(const platform::Surface& picture, int x, int y)
{
    return AlphaAt(picture, x, y) > 128;
}

InkBounds Ink(const platform::Surface& picture, int x0, int y0, int w, int h, uint32_t minAlpha)
{
    // Starts inside out, so the first hit sets all four sides.
    InkBounds ink{ w, h, -1, -1 };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (AlphaAt(picture, x0 + x, y0 + y) >= minAlpha) {
                ink = { std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y) };
            }
    return ink;
}
InkBounds Ink(const platform::Surface& picture, uint32_t minAlpha)
{
    return Ink(picture, 0, 0, picture.width, picture.height, minAlpha);
}
