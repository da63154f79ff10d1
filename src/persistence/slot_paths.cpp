#include "persistence/slot_paths.h"

#include "persistence/atomic_file.h"
#include "persistence/int_bytes.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix)
{
    path += suffix;
    return path;
}

std::string Numbered(const char* format, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::filesystem::path RawSlotFolder(int slot)
{
    return platform::ResolvePath(Numbered("save/save%d", slot).c_str());
}

// The old folder's name while a swap without an atomic exchange is under way.
std::filesystem::path Retired(const std::filesystem::path& folder)
{
    return WithSuffix(folder, ".old");
}

} // namespace

std::filesystem::path SlotFolder(int slot)
{
    const std::filesystem::path folder = RawSlotFolder(slot);
    std::error_code error;
    if (!std::filesystem::exists(folder, error) && std::filesystem::exists(Retired(folder), error))
        std::filesystem::rename(Retired(folder), folder, error);
    return folder;
}

std::filesystem::path SlotFile(int slot, const std::string& name)
{
    return SlotFolder(slot) / name;
}

int SlotUsedMark(int slot)
{
    if (!IsSaveSlot(slot))
        return 0;
    const std::filesystem::path header = SlotFile(slot, "SHD01.vqs");
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(header.c_str(), "rb"), &std::fclose);
    if (!file)
        return 0;
    // An empty header reads as -1.
    return std::max(0, int(ReadIntBytes(1, file.get())));
}

std::string CharacterFileName(int rosterNumber)
{
    return Numbered("C%02d.vqs", rosterNumber);
}
std::string FloorCopyName(int floor)
{
    return Numbered("D%02d.txt", floor);
}
std::filesystem::path ExploredMapPath(int floor)
{
    return platform::ResolvePath(Numbered("data/OD%02d.txt", floor).c_str());
}

SlotStaging::SlotStaging(int slot) : folder(SlotFolder(slot)), staging(WithSuffix(folder, ".new"))
{
    // Whatever a crashed save left behind is not trusted.
    std::error_code error;
    std::filesystem::remove_all(staging, error);
    std::filesystem::remove_all(Retired(folder), error);
    std::filesystem::create_directories(staging, error);
}

SlotStaging::~SlotStaging()
{
    std::error_code error;
    std::filesystem::remove_all(staging, error);
}

bool SlotStaging::Commit()
{
    // One sync of the file system puts every staged file on disk before the swap makes them the slot.
    if (!SyncFileSystem(staging))
        return false;
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        return std::rename(staging.c_str(), folder.c_str()) == 0;
    if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0)
        return true; // the previous slot now sits in the staging folder, which the destructor removes
    // A file system without atomic exchange: SlotFolder puts the retired folder back if we stop between the renames.
    if (std::rename(folder.c_str(), Retired(folder).c_str()) != 0)
        return false;
    if (std::rename(staging.c_str(), folder.c_str()) != 0) {
        std::rename(Retired(folder).c_str(), folder.c_str());
        return false;
    }
    std::filesystem::remove_all(Retired(folder), error);
    return true;
}
