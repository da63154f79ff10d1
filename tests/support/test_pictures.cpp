#include "support/test_pictures.h"

#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/png_io.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {
struct TempFolder {
    std::string path;
    TempFolder()
    {
        const auto folder = std::filesystem::temp_directory_path() / ("raster-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "img");
        path = folder.string();
    }
    ~TempFolder()
    {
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

int LoadTestPicture(const platform::Surface& picture)
{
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
    std::filesystem::last_write_time(path, written);
}
