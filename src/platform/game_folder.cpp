#include "platform/platform.h"

namespace platform {
namespace {
    std::string gameFolder = ".";
} // namespace

void SetGameFolder(const std::string& folder)
{
    gameFolder = folder.empty() ? "." : folder;
}

const std::string& GameFolder()
{
    return gameFolder;
}

std::string ResolvePath(const char* relativePath)
{
    return gameFolder + "/" + (relativePath ? relativePath : "");
}

} // namespace platform
