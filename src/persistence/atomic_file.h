// Writing a file so that a crash or a failed write never leaves half of it under its real name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

/// Writes one file, through Files(), under a temporary name in the same folder and renames it over the real name on
/// Commit. Missing folders on the way are created. When Commit fails before the rename the file under the real name is
/// left as it was and the temporary file is removed.
class AtomicFile {
public:
    /// Sync::Deferred leaves syncing to the caller, which syncs a whole set of files at once
    /// (FileStore::SyncFileSystem).
    enum class Sync { Each, Deferred };

    explicit AtomicFile(std::filesystem::path path, Sync sync = Sync::Each);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// The temporary file, open for binary writing at its start; null when it could not be created.
    std::FILE* Stream() const { return file; }
    /// Flushes and syncs the temporary file, closes it, renames it into place and syncs the folder. False when any of
    /// it failed; a failed sync of the folder leaves the new file under the real name, not yet known to be on disk.
    bool Commit();

private:
    std::filesystem::path path;
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    Sync sync;
};

/// Tests only: lets the next `bytes` bytes be committed, then cuts the file that crosses the limit short and fails its
/// Commit and every later one, as a full disk or a crash would. A negative value lifts the limit.
void SetAtomicWriteLimitForTesting(int64_t bytes);
