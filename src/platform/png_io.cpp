/*
 * Moves pictures between PNG files and surfaces of 32-bit pixels through libpng's simplified API,
 * with false returned on failure in both directions and a message given only when reading.
 */
#include "platform/png_io.h"

#include <bit>
#include <cstdio>
#include <png.h>

// PNG_FORMAT_BGRA is byte order B, G, R, A: the little-endian layout of a 0xAARRGGBB word.
static_assert(std::endian::native == std::endian::little);

namespace platform {

bool ReadPng(const std::string& path, Surface& out, std::string& error)
{
    // Emptied first and filled only once decoding has succeeded, so a failed read leaves an empty
    // surface and not half a picture.
    out = Surface{};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // Checked before the pixels are allocated, so the size in a file's header cannot ask for more
    // than kMaxPictureSide squared.
    if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxPictureSide)
        || image.height > unsigned(kMaxPictureSide)) {
        error = "picture of " + std::to_string(image.width) + " x " + std::to_string(image.height)
            + " pixels is out of range";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;
    Surface decoded{ int(image.width), int(image.height), {} };
    decoded.pixels.resize(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(decoded);
    return true;
}

bool WritePng(const std::string& path, const Surface& surface)
{
    // The row stride of 0 passed below means tightly packed rows, so libpng reads exactly width *
    // height pixels from the buffer.
    if (surface.width <= 0 || surface.height <= 0
        || surface.pixels.size() != size_t(surface.width) * size_t(surface.height))
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(surface.width);
    image.height = unsigned(surface.height);
    image.format = PNG_FORMAT_BGRA;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, surface.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

} // namespace platform
