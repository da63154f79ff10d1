/*
 * Writes surfaces as PNG files into one temporary folder per process and loads them with that
 * folder set as the game folder. Loading goes through a scope object that puts the previous game
 * folder back, so callers keep their own setting. Two helpers then patch the written bytes
 * directly: one changes the size in the header, the other ruins the picture data while size and
 * time stay the same.
 */
#include "support/test_pictures.h"

#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {
uint32_t Crc32(const unsigned char* bytes, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<unsigned char>& bytes, size_t at, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + size_t(k)] = static_cast<unsigned char>(value >> (24 - 8 * k));
}

struct TempFolder {
    std::string path;
    TempFolder()
    {
        // The process id keeps test programs running side by side out of each other's folder.
        const auto folder = std::filesystem::temp_directory_path() / ("raster-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "img");
        path = folder.string();
    }
    ~TempFolder()
    {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

const std::string& TestPictureFolder()
{
    static const TempFolder folder;
    return folder.path;
}

std::string WriteTestPicture(const std::string& name, const platform::Surface& picture)
{
    const std::string relative = "img/" + name + ".png";
    platform::WritePng(TestPictureFolder() + "/" + relative, picture);
    return relative;
}

TestFolderScope::TestFolderScope() : previous(platform::GameFolder())
{
    platform::SetGameFolder(TestPictureFolder());
}

TestFolderScope::~TestFolderScope()
{
    platform::SetGameFolder(previous);
}

int LoadFromTestFolder(const std::string& relativePath)
{
    const TestFolderScope scope;
    return dx_load_image(relativePath.c_str());
}

std::string WriteClaimedSizePicture(const std::string& name, uint32_t width, uint32_t height)
{
    const std::string relative = WriteTestPicture(name, platform::Surface{ 1, 1, { 0xFF000000u } });
    const std::string path = TestPictureFolder() + "/" + relative;
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kHeaderType = 12; // after the signature and the header's length
    PutBigEndian(bytes, kHeaderType + 4, width);
    PutBigEndian(bytes, kHeaderType + 8, height);
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, so it lands at 29 and
    // must be computed after both sizes are in place.
    PutBigEndian(bytes, kHeaderType + 17, Crc32(bytes.data() + kHeaderType, 17));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return relative;
}

int LoadTestPicture(const platform::Surface& picture)
{
    // A new number for each call keeps an earlier picture's file from being overwritten.
    static int serial = 0;
    return LoadFromTestFolder(WriteTestPicture("picture" + std::to_string(++serial), picture));
}

void SpoilKeepingStamp(const std::string& relativePath)
{
    const std::filesystem::path path = TestPictureFolder() + "/" + relativePath;
    const auto written = std::filesystem::last_write_time(path);
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kAfterHeader = 33; // the signature and the header chunk
    constexpr size_t kClosingChunk = 12;
    std::fill(bytes.begin() + kAfterHeader, bytes.end() - kClosingChunk, char(0x5A));
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    // The temporary stream above has closed by now, so no later write can move the time again.
    std::filesystem::last_write_time(path, written);
}
