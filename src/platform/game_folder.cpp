/*
 * Keeps the folder that relative paths are joined to, and the one observer told of missing files.
 */
#include "platform/platform.h"

namespace platform {
namespace {
    std::string gameFolder = ".";
    std::function<void(const std::string&)> missingFileObserver;
} // namespace

void SetGameFolder(const std::string& folder)
{
    // An empty folder is stored as ".", because joining it as it stands would turn "a.png" into
    // "/a.png", a path from the root.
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

void SetMissingFileObserver(std::function<void(const std::string& path)> observer)
{
    missingFileObserver = std::move(observer);
}

void ReportMissingFile(const char* path)
{
    if (missingFileObserver && path)
        missingFileObserver(path);
}

} // namespace platform
