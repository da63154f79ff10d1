#include "persistence/atomic_file.h"

#include <fcntl.h>
#include <system_error>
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
    return false;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool SyncFileSystem(const std::filesystem::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool synced = fd >= 0 && syncfs(fd) == 0;
    if (fd >= 0)
        close(fd);
    return synced;
}

void SetAtomicWriteLimitForTesting(int64_t bytes)
{
    writeLimit = bytes;
}

AtomicFile::AtomicFile(std::filesystem::path target, Sync syncMode) : path(std::move(target)), sync(syncMode)
{
    temporary = path;
    temporary += ".tmp";
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    file = std::fopen(temporary.c_str(), "wb");
}

AtomicFile::~AtomicFile()
{
    if (file == nullptr)
        return;
    std::fclose(file);
    std::error_code error;
    std::filesystem::remove(temporary, error);
}

bool AtomicFile::Commit()
{
    if (file == nullptr)
        return false;
    const long size = std::ftell(file);
    bool written = size >= 0 && std::fflush(file) == 0 && !std::ferror(file) && ChargeWriteLimit(file, size)
        && (sync == Sync::Deferred || fsync(fileno(file)) == 0);
    written = std::fclose(file) == 0 && written;
    file = nullptr;
    std::error_code error;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (sync == Sync::Each)
        SyncFolder(path.parent_path());
    return true;
}
