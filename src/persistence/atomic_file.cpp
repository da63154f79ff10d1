#include "persistence/atomic_file.h"

#include "persistence/disk_errors.h"
#include "persistence/file_store.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

int64_t writeLimit = -1;
bool writeCut = false;

// Charges a finished temporary file of `size` bytes to the test limit; false when the limit cuts it.
bool ChargeWriteLimit(std::FILE* file, int64_t size)
{
    if (writeLimit < 0)
        return true;
    if (!writeCut && size <= writeLimit) {
        writeLimit -= size;
        return true;
    }
    std::fflush(file);
    if (!writeCut && ftruncate(fileno(file), writeLimit) != 0)
        return false;
    writeCut = true;
    errno = ENOSPC; // the cut stands for a full disk
    return false;
}

} // namespace

void SetAtomicWriteLimitForTesting(int64_t bytes)
{
    writeLimit = bytes;
    // A new limit starts a new budget: a cut under the last one must not fail the writes of the next test.
    writeCut = false;
}

AtomicFile::AtomicFile(std::filesystem::path target, Sync syncMode) : path(std::move(target)), sync(syncMode)
{
    temporary = path;
    temporary += ".tmp";
    // A folder that cannot be made says why the open then fails, which on its own would only find no folder.
    if (path.has_parent_path() && !Files().CreateFolders(path.parent_path()))
        NoteDiskError();
    file = Files().Open(temporary, "wb");
    if (file == nullptr)
        NoteDiskError();
}

AtomicFile::~AtomicFile()
{
    if (file == nullptr)
        return;
    std::fclose(file);
    Files().RemoveAll(temporary);
}

bool AtomicFile::Commit()
{
    if (file == nullptr)
        return false;
    const long size = std::ftell(file);
    bool written = size >= 0 && std::fflush(file) == 0 && !std::ferror(file) && ChargeWriteLimit(file, size)
        && (sync == Sync::Deferred || Files().SyncFile(file));
    if (!written)
        NoteDiskError();
    // A close that fails on a file written so far refused the last of its bytes.
    if (std::fclose(file) != 0 && written) {
        NoteDiskError();
        written = false;
    }
    file = nullptr;
    if (written && !Files().Rename(temporary, path)) {
        NoteDiskError();
        written = false;
    }
    if (!written) {
        Files().RemoveAll(temporary);
        return false;
    }
    // The file is in place; a folder the disk would not sync may still lose the rename, so the write is not done.
    if (sync == Sync::Deferred || Files().SyncFolder(path.parent_path()))
        return true;
    NoteDiskError();
    return false;
}
