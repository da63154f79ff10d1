// PNG files to and from surfaces, for the picture loader, the headless backend's screenshots and the asset generator.
#pragma once

#include "platform/raster/raster_contract.h"

#include <cstdint>
#include <string>

namespace platform {

/// Largest width or height of a picture the loader accepts.
inline constexpr int kMaxPictureSide = 8192;

/// What the pictures loaded from files may take once decoded, four bytes a pixel, all of them together.
inline constexpr int64_t kPictureBudgetBytes = int64_t(512) << 20;

/// Decodes any PNG (palette, grey, 16-bit, with or without alpha) into straight-alpha ARGB. Returns false, with a
/// reason in error, for a missing, truncated, corrupt or oversized file; out is then left empty.
bool ReadPng(const std::string& path, Surface& out, std::string& error);
/// The width and height of a PNG without decoding its pixels, refused as ReadPng refuses it when the header is bad,
/// the size out of range or the file cut short (it does not end with its closing chunk). Damage inside the
/// compressed pixels shows only when they are decoded.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error);
/// Writes the surface as an 8-bit RGBA PNG. Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& surface);

} // namespace platform
