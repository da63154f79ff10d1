// PNG files of the asset generator, through libpng.
#pragma once

#include "canvas.h"

#include <string>

namespace assets {

/// Writes the canvas as an RGBA PNG. Returns false (and leaves no file) when it cannot be written.
bool WritePng(const std::string& path, const Canvas& canvas);

struct PngInfo {
    bool ok = false;
    int width = 0, height = 0;
};
/// Reads only the header of a PNG.
PngInfo ReadPngInfo(const std::string& path);
/// Reads a whole PNG into a canvas; a 0 x 0 canvas when it cannot be read.
Canvas ReadPng(const std::string& path);

} // namespace assets
