// A file store held in memory, for programs that load and save far more often than a disk could sync.
#pragma once

#include "persistence/file_store.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Files and folders in memory, by their full path. A file opened for reading keeps the bytes it was opened on, as
/// an open file keeps its contents when it is replaced on disk. Syncs cost nothing.
class MemoryFileStore final : public FileStore {
public:
    std::FILE* Open(const std::filesystem::path& path, const char* mode) override;
    /// Copies the bytes without a stream: a load reads some eighty files, and a stream's buffer cost more than that.
    std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& path, size_t limit) override;
    bool Holds(const std::filesystem::path& path, size_t limit,
        const std::function<bool(std::span<const unsigned char>)>& check) override;
    FileEntry Look(const std::filesystem::path& path) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Exchange(const std::filesystem::path& a, const std::filesystem::path& b) override;
    void RemoveAll(const std::filesystem::path& path) override;
    bool CreateFolders(const std::filesystem::path& path) override;
    bool SyncFile(std::FILE*) override { return true; }
    bool SyncFolder(const std::filesystem::path&) override { return true; }
    bool SyncFileSystem(const std::filesystem::path& folder) override;

    /// Puts a file with these bytes at `path`, creating the folders on its way.
    void Put(const std::filesystem::path& path, std::string_view bytes);
    /// The bytes of the file at `path`, or nothing.
    std::optional<std::string> Get(const std::filesystem::path& path) const;

    using Bytes = std::shared_ptr<std::string>;

private:
    bool IsFolder(std::string_view path) const { return folders.contains(path); }
    bool IsEmptyFolder(const std::string& folder) const;
    /// Moves every file and folder under `from` to the same place under `to`.
    void MoveTree(const std::string& from, const std::string& to);

    // Looked up by a view of the path: a load looks up a hundred files, and a key copied for each cost an allocation.
    // Hashed: the paths share a long folder prefix, which a sorted map compared some nine times a look-up.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    using FileMap = std::unordered_map<std::string, Bytes, PathHash, std::equal_to<>>;
    FileMap files;
    std::set<std::string, std::less<>> folders;
};
