/*
 * Holds a whole file tree in memory: file contents as shared strings under their path text,
 * folders as a set of names. Open wraps a string in a stdio stream whose callbacks work on a
 * Cursor, so code written for std::FILE runs unchanged. Map and streams share ownership of the
 * contents, so a file may be renamed, replaced or removed while a stream on it is open. Folder
 * moves rewrite the keys through MoveTree and leave the contents where they are.
 */
#include "persistence/memory_file_store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Paths are taken as the game builds them, already normal; only a trailing slash is dropped. A view of the path's own
// text, valid while the path is.
std::string_view KeyView(const std::filesystem::path& path)
{
    std::string_view key = path.native();
    // The size check keeps the root "/" from becoming an empty name.
    while (key.size() > 1 && key.back() == '/')
        key.remove_suffix(1);
    return key;
}

std::string Key(const std::filesystem::path& path)
{
    return std::string(KeyView(path));
}

std::string Parent(const std::string& key)
{
    const size_t slash = key.rfind('/');
    // "a/b" gives "a", "/a" gives "/", and a name without a slash gives the empty string.
    return slash == std::string::npos ? std::string() : key.substr(0, std::max<size_t>(slash, 1));
}

bool IsUnder(const std::string& key, const std::string& folder)
{
    // The slash test keeps siblings apart: "s/10" begins with "s/1" but does not lie under it. A
    // folder is not under itself, so callers that mean it too compare for equality.
    return key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 && key[folder.size()] == '/';
}

// The stream's view of one file: the bytes it reads or writes and where it stands in them.
struct Cursor {
    MemoryFileStore::Bytes bytes;
    size_t at = 0;
};

ssize_t ReadCursor(void* cookie, char* buffer, size_t size)
{
    Cursor& cursor = *static_cast<Cursor*>(cookie);
    // At or past the end the count is 0, which stdio takes as end of file.
    const size_t count = cursor.at < cursor.bytes->size() ? std::min(size, cursor.bytes->size() - cursor.at) : 0;
    std::memcpy(buffer, cursor.bytes->data() + cursor.at, count);
    cursor.at += count;
    return ssize_t(count);
}

ssize_t WriteCursor(void* cookie, const char* buffer, size_t size)
{
    Cursor& cursor = *static_cast<Cursor*>(cookie);
    // Only ever grows. A write beyond the end fills the gap with zero bytes: 2 bytes written at
    // position 5 of a 3-byte file make it 7 long.
    if (cursor.bytes->size() < cursor.at + size)
        cursor.bytes->resize(cursor.at + size);
    std::memcpy(cursor.bytes->data() + cursor.at, buffer, size);
    cursor.at += size;
    return ssize_t(size);
}

int SeekCursor(void* cookie, off64_t* offset, int whence)
{
    Cursor& cursor = *static_cast<Cursor*>(cookie);
    const off64_t base = whence == SEEK_SET ? 0
        : whence == SEEK_CUR                ? off64_t(cursor.at)
                                            : off64_t(cursor.bytes->size());
    // Refuses a position before the start: from position 4, an offset of -5 fails and -4 lands on
    // 0. Positions past the end are allowed.
    if (*offset < -base)
        return -1;
    cursor.at = size_t(base + *offset);
    *offset = off64_t(cursor.at);
    return 0;
}

int CloseCursor(void* cookie)
{
    // Runs on fclose and gives up the stream's share of the contents.
    delete static_cast<Cursor*>(cookie);
    return 0;
}

std::FILE* OpenCursor(MemoryFileStore::Bytes bytes, const char* mode)
{
    auto* cursor = new Cursor{ std::move(bytes) };
    std::FILE* file = fopencookie(cursor, mode, { ReadCursor, WriteCursor, SeekCursor, CloseCursor });
    // Without a stream CloseCursor will never run, so the cursor is freed here.
    if (file == nullptr)
        delete cursor;
    return file;
}

} // namespace

std::FILE* MemoryFileStore::Open(const std::filesystem::path& path, const char* mode)
{
    if (std::strcmp(mode, "rb") == 0) {
        const auto it = files.find(KeyView(path));
        return it != files.end() ? OpenCursor(it->second, mode) : nullptr;
    }
    const std::string key = Key(path);
    // Like a disk, writing needs an existing parent folder and a name no folder has.
    if (std::strcmp(mode, "wb") != 0 || IsFolder(key) || !IsFolder(Parent(key)))
        return nullptr;
    // A new string: a reader still open on the old contents keeps them.
    Bytes& bytes = files[key];
    // Map and stream now share this string, so written bytes show up in the store once stdio
    // flushes them.
    bytes = std::make_shared<std::string>();
    return OpenCursor(bytes, mode);
}

std::optional<std::vector<unsigned char>> MemoryFileStore::Read(const std::filesystem::path& path, size_t limit)
{
    const auto it = files.find(KeyView(path));
    if (it == files.end())
        return std::nullopt;
    const std::string& bytes = *it->second;
    // One copy of the bytes, neither cleared first nor converted a character at a time from char.
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::vector<unsigned char>(first, first + std::min(limit, bytes.size()));
}

bool MemoryFileStore::Holds(
    const std::filesystem::path& path, size_t limit, const std::function<bool(std::span<const unsigned char>)>& check)
{
    const auto it = files.find(KeyView(path));
    if (it == files.end())
        return false;
    const std::string& bytes = *it->second;
    // The span points into the stored string, so the check must neither keep it nor change that
    // file. A false result means a missing file or a check that said no; ReadLayoutFile passes one
    // that returns true to tell them apart.
    return check({ reinterpret_cast<const unsigned char*>(bytes.data()), std::min(limit, bytes.size()) });
}

FileEntry MemoryFileStore::Look(const std::filesystem::path& path)
{
    const std::string_view key = KeyView(path);
    if (const auto it = files.find(key); it != files.end())
        return { FileEntry::Kind::File, it->second->size() };
    return IsFolder(key) ? FileEntry{ FileEntry::Kind::Other } : FileEntry{};
}

bool MemoryFileStore::IsEmptyFolder(const std::string& folder) const
{
    // A folder under it sorts right after its name and a slash; the files are not sorted.
    const auto inner = folders.lower_bound(folder + '/');
    return std::ranges::none_of(files, [&](const auto& file) { return IsUnder(file.first, folder); })
        && (inner == folders.end() || !IsUnder(*inner, folder));
}

// Renames the folder `from` and everything under it by rebuilding both containers. Nothing may lie
// under `to` beforehand: emplace keeps the first of two equal keys, and the other file would be
// lost.
void MemoryFileStore::MoveTree(const std::string& from, const std::string& to)
{
    const auto moved = [&](const std::string& key) { return to + key.substr(from.size()); };
    FileMap keptFiles;
    for (auto& [key, bytes] : files)
        keptFiles.emplace(IsUnder(key, from) ? moved(key) : key, std::move(bytes));
    files = std::move(keptFiles);
    std::set<std::string, std::less<>> keptFolders;
    for (const std::string& key : folders)
        keptFolders.insert(IsUnder(key, from) || key == from ? moved(key) : key);
    folders = std::move(keptFolders);
}

bool MemoryFileStore::Rename(const std::filesystem::path& fromPath, const std::filesystem::path& toPath)
{
    const std::string from = Key(fromPath);
    const std::string to = Key(toPath);
    // Settled first, since further down a folder with contents would be refused as its own target,
    // and an empty one would be erased before the move.
    if (from == to)
        return Look(fromPath).kind != FileEntry::Kind::Missing;
    if (!IsFolder(Parent(to)))
        return false;
    if (const auto it = files.find(from); it != files.end()) {
        if (IsFolder(to))
            return false;
        // Taken out before the erase, which ends the iterator's life. Streams open on a file
        // replaced at `to` keep its old contents.
        Bytes bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return true;
    }
    // A folder can neither replace a file nor move into itself.
    if (!IsFolder(from) || files.contains(to) || IsUnder(to, from))
        return false;
    if (IsFolder(to)) {
        if (!IsEmptyFolder(to))
            return false;
        folders.erase(to);
    }
    MoveTree(from, to);
    return true;
}

bool MemoryFileStore::Exchange(const std::filesystem::path& aPath, const std::filesystem::path& bPath)
{
    const std::string a = Key(aPath);
    const std::string b = Key(bPath);
    // Nested folders cannot trade places. A folder exchanged with itself passes and ends up
    // unchanged.
    if (!IsFolder(a) || !IsFolder(b) || IsUnder(a, b) || IsUnder(b, a))
        return false;
    // Through a name no folder of the game takes.
    const std::string parked = a + '\n';
    // The order keeps each target name free: with a/x and b/y, the first move parks x, the second
    // makes a/y, and the third makes b/x.
    MoveTree(a, parked);
    MoveTree(b, a);
    MoveTree(parked, b);
    return true;
}

void MemoryFileStore::RemoveAll(const std::filesystem::path& path)
{
    const std::string key = Key(path);
    std::erase_if(files, [&](const auto& entry) { return entry.first == key || IsUnder(entry.first, key); });
    std::erase_if(folders, [&](const std::string& folder) { return folder == key || IsUnder(folder, key); });
}

bool MemoryFileStore::CreateFolders(const std::filesystem::path& path)
{
    // Up to the first folder that exists: the folders above it exist too.
    std::string key = Key(path);
    for (; !files.contains(key) && !IsFolder(key); key = Parent(key))
        folders.insert(key);
    // The loop stops at a folder or at a file, and only a folder means success.
    if (!files.contains(key))
        return true;
    errno = ENOTDIR; // a file stands where a folder on the way should be
    return false;
}

bool MemoryFileStore::SyncFileSystem(const std::filesystem::path& folder)
{
    // Memory has nothing to flush, so this only reports whether the folder exists.
    return IsFolder(Key(folder));
}

void MemoryFileStore::Put(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string key = Key(path);
    CreateFolders(Parent(key));
    // A new string rather than an overwrite, so streams already open on the file keep the old
    // contents.
    files[key] = std::make_shared<std::string>(bytes);
}

std::optional<std::string> MemoryFileStore::Get(const std::filesystem::path& path) const
{
    const auto it = files.find(KeyView(path));
    if (it == files.end())
        return std::nullopt;
    // Returns a copy, so later writes to the file do not alter it.
    return *it->second;
}
