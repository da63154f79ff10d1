#include "app/game_main.h"
#include "platform/dx.h"

#include <string>
#include <unistd.h>

namespace {
// The game folder is the folder the executable lives in, wherever it is started from.
std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string folder(path, size_t(length));
    return folder.substr(0, folder.find_last_of('/'));
}
} // namespace

int main()
{
    platform::SelectBackend(platform::Backend::Sdl);
    platform::SetGameFolder(ExecutableFolder());
    return GameMain();
}
