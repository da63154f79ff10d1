/*
 * Implements file access on the real disk and holds the switch that lets another store take its
 * place. Callers reach the current store through Files(), so replacing it redirects the reads and
 * writes made that way. Failures come back as return values, with errno giving the reason where
 * NoteDiskError needs it. The reading helpers at the end are built on the virtual Open and serve
 * any store that keeps them.
 */
#include "persistence/file_store.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

class DiskFileStore final : public FileStore {
public:
    std::FILE* Open(const std::filesystem::path& path, const char* mode) override
    {
        return std::fopen(path.c_str(), mode);
    }

    FileEntry Look(const std::filesystem::path& path) override
    {
        std::error_code error;
        // Follows symbolic links, so a link whose target is gone counts as absent.
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status))
            return {};
        if (!std::filesystem::is_regular_file(status))
            return { FileEntry::Kind::Other };
        const uintmax_t size = std::filesystem::file_size(path, error);
        // The file can vanish between the two calls. The size returned with an error is
        // meaningless, so the entry is then reported as Other rather than as a file.
        return error ? FileEntry{ FileEntry::Kind::Other } : FileEntry{ FileEntry::Kind::File, size };
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }

    // Swaps two existing paths in one atomic step, so neither name is ever missing. It fails when
    // either is absent or when the file system does not support the exchange.
    bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) override
    {
        return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
    }

    void RemoveAll(const std::filesystem::path& path) override
    {
        // The error is dropped on purpose of the signature: callers use this to clean up and get
        // no result, and a path that does not exist is no error.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }

    bool CreateFolders(const std::filesystem::path& path) override
    {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        // The filesystem library reports through its error_code, while NoteDiskError reads errno,
        // so the reason is carried over.
        if (error)
            errno = error.value();
        return !error;
    }

    // fsync sees only what has reached the kernel, so the stream must be flushed first, as
    // AtomicFile::Commit does.
    bool SyncFile(std::FILE* file) override { return fsync(fileno(file)) == 0; }

    bool SyncFolder(const std::filesystem::path& folder) override
    {
        // A file named without a folder has an empty parent path, which stands for the current
        // directory. Syncing the directory is what makes a rename inside it last.
        const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
        const bool synced = fd >= 0 && fsync(fd) == 0;
        if (fd >= 0)
            close(fd);
        return synced;
    }

    bool SyncFileSystem(const std::filesystem::path& folder) override
    {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        // Flushes the whole file system that holds the folder, so one call covers a set of files
        // committed with Sync::Deferred.
        const bool synced = fd >= 0 && syncfs(fd) == 0;
        if (fd >= 0)
            close(fd);
        return synced;
    }
};

DiskFileStore disk;
FileStore* current = &disk;

} // namespace

FileStore& Files()
{
    return *current;
}

// Null brings the disk store back. Only the pointer is kept, so the store must outlive its use
// here.
void UseFileStore(FileStore* store)
{
    current = store != nullptr ? store : &disk;
}

StoredFile OpenStored(const std::filesystem::path& path, const char* mode)
{
    return StoredFile(Files().Open(path, mode));
}

// An empty result means that the file did not open; an empty file gives an empty vector.
// ReadStoredFile drops this distinction.
std::optional<std::vector<unsigned char>> FileStore::Read(const std::filesystem::path& path, size_t limit)
{
    const StoredFile file(Open(path, "rb"));
    if (!file)
        return std::nullopt;
    return ReadStream(file.get(), limit);
}

std::vector<unsigned char> ReadStoredFile(const std::filesystem::path& path, size_t limit)
{
    return Files().Read(path, limit).value_or(std::vector<unsigned char>());
}

std::vector<unsigned char> ReadStream(std::FILE* file, size_t limit)
{
    // The full limit is allocated before reading, then cut to what arrived, so the limit should be
    // close to the expected size. A read error looks the same as the end of the file.
    std::vector<unsigned char> bytes(limit);
    bytes.resize(std::fread(bytes.data(), 1, limit, file));
    return bytes;
}

bool FileStore::Holds(
    const std::filesystem::path& path, size_t limit, const std::function<bool(std::span<const unsigned char>)>& check)
{
    const std::optional<std::vector<unsigned char>> bytes = Read(path, limit);
    // The check runs only on a file that opened, and its answer becomes the result.
    return bytes && check(*bytes);
}
