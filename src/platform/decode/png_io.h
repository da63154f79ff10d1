// PNG files to and from surfaces, for the picture loader, the headless backend's screenshots and the asset generator.
// The size read and the limits the loader checks are in platform.h, where the game's start-up check reaches them.
#pragma once

#include "platform/platform.h"
#include "platform/raster/frame/raster_contract.h"

#include <string>

namespace platform {

/// Decodes any PNG (palette, grey, 16-bit, with or without alpha) into straight-alpha ARGB. Returns false, with a
/// reason in error, for a missing, truncated, corrupt or oversized file; out is then left empty.
bool ReadPng(const std::string& path, Surface& out, std::string& error);
/// Writes the surface as an 8-bit RGBA PNG. Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& surface);

} // namespace platform
