// Checks on generated pictures and on the screen effect pass that several picture tests share.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <cstdint>
#include <string>

/// The levels step of the screen effect pass (black point 48, as outside the dungeon) on one channel.
int Levels(int v);
/// The brightness of a pixel as the eye weighs its channels.
int Luma(uint32_t p);

/// A picture of the generated game folder, read as the game reads it (a failed read fails the test).
platform::Surface GeneratedPicture(const std::string& path);
uint32_t AlphaAt(const platform::Surface& picture, int x, int y);
bool Opaque(const platform::Surface& picture, int x, int y);

/// The bounds of the pixels of at least `minAlpha` in the area of a picture at (x0, y0), w x h, in the area's own
/// pixels, right and bottom included; left above right when there is none.
struct InkBounds {
    int left, top, right, bottom;
};
InkBounds Ink(const platform::Surface& picture, int x0, int y0, int w, int h, uint32_t minAlpha);
InkBounds Ink(const platform::Surface& picture, uint32_t minAlpha);
