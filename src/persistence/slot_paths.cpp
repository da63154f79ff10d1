#include "persistence/slot_paths.h"

#include "persistence/disk_errors.h"
#include "persistence/file_store.h"
#include "persistence/int_bytes.h"
#include "platform/dx.h"

#include <algorithm>
#include <array>
#include <cstdio>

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

// A refusal, its cause kept before anything else can overwrite errno.
SlotCommit Refused()
{
    NoteDiskError();
    return SlotCommit::Refused;
}

bool Exists(const std::filesystem::path& path)
{
    return Files().Look(path).kind != FileEntry::Kind::Missing;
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
    if (!Exists(folder) && Exists(Retired(folder)))
        Files().Rename(Retired(folder), folder);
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
    const StoredFile file = OpenStored(header, "rb");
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
const std::filesystem::path& ExploredMapPath(int floor)
{
    // Built once for each game folder: every load compares all 21 maps, and a path built anew (its text and its list
    // of parts) takes several allocations, which under the fuzz build's sanitizer cost more than the comparison.
    // Per thread, as a game is, where a program plays games on several.
    thread_local std::string builtFor;
    thread_local std::array<std::filesystem::path, kFloorCount + 1> paths; // entry 0 stays empty
    if (builtFor.empty() || builtFor != platform::GameFolder()) {
        builtFor = platform::GameFolder();
        for (int n = 1; n <= kFloorCount; ++n)
            paths[size_t(n)] = platform::ResolvePath(Numbered("data/OD%02d.txt", n).c_str());
    }
    return paths[floor >= 1 && floor <= kFloorCount ? size_t(floor) : 0];
}

SlotStaging::SlotStaging(int slot) : folder(SlotFolder(slot)), staging(WithSuffix(folder, ".new"))
{
    // Whatever a crashed save left behind is not trusted.
    Files().RemoveAll(staging);
    Files().RemoveAll(Retired(folder));
    // A folder that cannot be made fails the first file written into it, which says why.
    Files().CreateFolders(staging);
}

SlotStaging::~SlotStaging()
{
    Files().RemoveAll(staging);
}

SlotCommit SlotStaging::Commit()
{
    // One sync of the file system puts every staged file on disk, and the staging folder's own entries with them,
    // before the swap makes them the slot.
    FileStore& files = Files();
    if (!files.SyncFileSystem(staging) || !files.SyncFolder(staging))
        return Refused();
    const std::filesystem::path saves = folder.parent_path();
    if (!Exists(folder)) {
        if (!files.Rename(staging, folder))
            return Refused();
        if (files.SyncFolder(saves))
            return SlotCommit::Done;
        NoteDiskError();
        return files.Rename(folder, staging) ? SlotCommit::Refused : SlotCommit::Unconfirmed;
    }
    if (files.Exchange(staging, folder)) {
        // The swap is only a change of the saves folder's entries: until that folder is synced, a power loss can
        // bring back the previous slot, so a sync the disk refuses swaps the previous slot back.
        if (files.SyncFolder(saves))
            return SlotCommit::Done; // the previous slot now sits in the staging folder, which the destructor removes
        NoteDiskError();
        return files.Exchange(staging, folder) ? SlotCommit::Refused : SlotCommit::Unconfirmed;
    }
    // A file system without atomic exchange: SlotFolder puts the retired folder back if we stop between the renames.
    if (!files.Rename(folder, Retired(folder)))
        return Refused();
    if (!files.Rename(staging, folder)) {
        NoteDiskError();
        files.Rename(Retired(folder), folder);
        return SlotCommit::Refused;
    }
    if (!files.SyncFolder(saves)) {
        NoteDiskError();
        if (!files.Rename(folder, staging))
            return SlotCommit::Unconfirmed;
        // The new save is back in the staging folder, which the destructor removes, so the slot is the previous save
        // whether this rename goes through or not: when it does not, SlotFolder puts the retired folder back.
        files.Rename(Retired(folder), folder);
        return SlotCommit::Refused;
    }
    files.RemoveAll(Retired(folder));
    return SlotCommit::Done;
}
