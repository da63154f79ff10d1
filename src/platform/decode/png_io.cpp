#include "platform/decode/png_io.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>

// PNG_FORMAT_BGRA is byte order B, G, R, A: the little-endian layout of a 0xAARRGGBB word.
static_assert(std::endian::native == std::endian::little);

namespace platform {

namespace {
    bool SizeInRange(const png_image& image, std::string& error)
    {
        if (image.width > 0 && image.height > 0 && image.width <= unsigned(kMaxPictureSide)
            && image.height <= unsigned(kMaxPictureSide))
            return true;
        error = "picture of " + std::to_string(image.width) + " x " + std::to_string(image.height)
            + " pixels is out of range";
        return false;
    }

    // A PNG closes with an empty IEND chunk: its length, its type and its fixed checksum.
    bool EndsWithIend(std::FILE* file)
    {
        constexpr unsigned char kIend[12] = { 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82 };
        unsigned char tail[12] = {};
        return std::fseek(file, -long(sizeof tail), SEEK_END) == 0
            && std::fread(tail, 1, sizeof tail, file) == sizeof tail && std::memcmp(tail, kIend, sizeof tail) == 0;
    }
} // namespace

bool ReadPng(const std::string& path, Surface& out, std::string& error)
{
    out = Surface{};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    if (!SizeInRange(image, error)) {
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

bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "the file cannot be opened";
        return false;
    }
    if (!EndsWithIend(file.get())) {
        error = "the file is cut short";
        return false;
    }
    std::rewind(file.get());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get())) {
        error = image.message;
        return false;
    }
    const bool inRange = SizeInRange(image, error);
    png_image_free(&image);
    if (!inRange)
        return false;
    width = int(image.width);
    height = int(image.height);
    return true;
}

bool WritePng(const std::string& path, const Surface& surface)
{
    if (surface.width <= 0 || surface.height <= 0
        || surface.pixels.size() != size_t(surface.width) * size_t(surface.height))
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(surface.width);
    image.height = unsigned(surface.height);
    image.format = PNG_FORMAT_BGRA;
    // Every file is written once and read a few times on the same machine (the generated pictures, the tests' keyed
    // folders, the shots): the time a smaller file would save in reading is less than the deflate's own.
    image.flags = PNG_IMAGE_FLAG_FAST;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, surface.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

} // namespace platform
