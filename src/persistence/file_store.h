// Where the save code's files live. The game keeps them on disk; a store in memory can take its place, so that a
// program that loads thousands of saves a second (a fuzz target) pays for no system call and no sync.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// What a path names in a store.
struct FileEntry {
    enum class Kind { Missing, File, Other };
    Kind kind = Kind::Missing;
    uintmax_t size = 0; // of a file only
};

/// The file operations the save code uses, with the semantics of their POSIX counterparts: one that fails leaves errno
/// saying why, where the system said.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// Opens a file as std::fopen does with "rb" or "wb"; null when it cannot be opened.
    virtual std::FILE* Open(const std::filesystem::path& path, const char* mode) = 0;
    /// The first `limit` bytes of a file (all of a shorter file); nothing when it cannot be opened.
    virtual std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& path, size_t limit);
    /// What `check` says of the first `limit` bytes of a file (all of a shorter file); false when it cannot be
    /// opened. A store in memory shows its bytes where they lie instead of copying them.
    virtual bool Holds(const std::filesystem::path& path, size_t limit,
        const std::function<bool(std::span<const unsigned char>)>& check);
    virtual FileEntry Look(const std::filesystem::path& path) = 0;
    /// Renames a file or a folder, replacing a file (or an empty folder) at `to`; false when it failed.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Swaps two folders in one step; false when they could not be swapped that way, and nothing changed.
    virtual bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
    /// Removes a file, or a folder with everything in it; nothing there is no failure.
    virtual void RemoveAll(const std::filesystem::path& path) = 0;
    /// Creates a folder and the missing folders on its way; false when one could not be created.
    virtual bool CreateFolders(const std::filesystem::path& path) = 0;
    /// Puts a file opened by Open for writing, and flushed, on disk; false when it failed.
    virtual bool SyncFile(std::FILE* file) = 0;
    /// Puts a folder's entries (the renames into it) on disk; false when it failed.
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
    /// Puts everything written to the file system holding `folder` on disk; false when it failed.
    virtual bool SyncFileSystem(const std::filesystem::path& folder) = 0;
};

/// The store the save code uses: the disk unless UseFileStore put another in its place.
FileStore& Files();
/// Puts `store` in place of the disk (null puts the disk back). The store must outlive its use.
void UseFileStore(FileStore* store);

/// A file opened through Files(), closed when it goes.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using StoredFile = std::unique_ptr<std::FILE, FileCloser>;
StoredFile OpenStored(const std::filesystem::path& path, const char* mode);
/// The first `limit` bytes of a file through Files() (all of a shorter file); empty when it cannot be opened.
std::vector<unsigned char> ReadStoredFile(const std::filesystem::path& path, size_t limit);
/// The first `limit` bytes from an open stream's position on (what there is of them).
std::vector<unsigned char> ReadStream(std::FILE* file, size_t limit);
