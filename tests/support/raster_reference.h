// Plain, pixel-at-a-time versions of the rasteriser's draws, written for clarity rather than speed. Tests draw the
// same thing with the real operation and with these, and compare every pixel.
#pragma once

#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/kernels/texture_map.h"

#include <cstdint>
#include <random>
#include <string>

namespace reference {

/// One pixel of any blend mode: alpha is the source's coverage (255 when transparency is off).
uint32_t Blend(const platform::DrawState& state, bool applyBright, uint32_t src, int alpha, uint32_t dst);

/// The picture (a whole surface) with its top-left at (x, y).
void DrawPlain(platform::Surface& target, const platform::Surface& picture, int x, int y, bool trans,
    const platform::DrawState& state);
/// The picture sampled through the map at every covered pixel.
void DrawMapped(platform::Surface& target, const platform::Surface& picture, const platform::TextureMap& map,
    bool trans, const platform::DrawState& state);
void FillBox(
    platform::Surface& target, int x1, int y1, int x2, int y2, uint32_t colour, const platform::DrawState& state);
void DrawLine(
    platform::Surface& target, int x1, int y1, int x2, int y2, uint32_t colour, const platform::DrawState& state);

/// The filters of dx_filter_image on a whole opaque picture, one output pixel at a time.
platform::Surface Levels(const platform::Surface& src, int inBlack, int inWhite, int gamma, int outMin, int outMax);
platform::Surface Gauss(const platform::Surface& src, int kernelWidth, int strength);
platform::Surface DownScale(const platform::Surface& src, int divisor);

/// "" when the surfaces are equal, else where and how they first differ.
std::string FirstDifference(const platform::Surface& actual, const platform::Surface& expected);

/// A picture of random colours and alphas, with some fully transparent and fully opaque pixels.
platform::Surface RandomPicture(std::mt19937& rng, int width, int height, bool opaque = false);

} // namespace reference
