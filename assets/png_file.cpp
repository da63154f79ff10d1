/*
 * Moves canvases to and from PNG files through libpng's simplified png_image interface. Pixels
 * travel as BGRA, the byte order a canvas word has in memory, so libpng works directly on the
 * canvas buffer and no channels are swapped here.
 */
#include "png_file.h"

#include <bit>
#include <cstdio>
#include <png.h>

namespace assets {

// 0xAARRGGBB words lie in memory as B, G, R, A on the little-endian machines we build for.
static_assert(std::endian::native == std::endian::little);

bool WritePng(const std::string& path, const Canvas& canvas)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(canvas.Width());
    image.height = png_uint_32(canvas.Height());
    image.format = PNG_FORMAT_BGRA;
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, canvas.Pixels().data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok)
        std::remove(path.c_str());
    return ok;
}

PngInfo ReadPngInfo(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngInfo info;
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0) {
        info = { true, int(image.width), int(image.height) };
    }
    // Only the header was read, so libpng still holds its reader state until this call.
    png_image_free(&image);
    return info;
}

Canvas ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return Canvas(0, 0);
    // Must follow the header read, which stores the file's own format here; libpng then converts
    // palette or grey files to BGRA.
    image.format = PNG_FORMAT_BGRA;
    Canvas canvas(int(image.width), int(image.height));
    if (png_image_finish_read(&image, nullptr, canvas.MutablePixels(), 0, nullptr) == 0) {
        png_image_free(&image);
        return Canvas(0, 0);
    }
    return canvas;
}

} // namespace assets
