#include "support/test_pictures.h"

#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/png_io.h"

#include <filesystem>
#include <unistd.h>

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
