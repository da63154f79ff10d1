// save/sys.vqs: the seven options, one byte each, then the three clear marks that only the ending writes, then 96
// zero bytes (106 bytes in all).
#include "persistence/atomic_file.h"
#include "persistence/file_store.h"
#include "persistence/int_bytes.h"
#include "platform/dx.h"
#include "system/option_ranges.h"
#include "system/system.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace {
constexpr const char* kSettingsPath = "save/sys.vqs";
constexpr int kOptionBytes = 7;
constexpr int kClearMarkOffset = 7;
constexpr int kClearMarkBytes = 3;
constexpr int kZeroBytes = 96;

static_assert(kOptionBytes == kOptionCount, "one byte per option");
static_assert(kClearMarkBytes == 3, "the clear marks' array in system.h");

long FileSize(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    return size;
}
} // namespace

void CSystem::LoadSettings()
{
    const std::string path = platform::ResolvePath(kSettingsPath);
    const FileEntry entry = Files().Look(path);
    // A fresh installation has no settings yet: the defaults stand and the first save writes the file.
    if (entry.kind == FileEntry::Kind::Missing)
        return;
    // Every option byte is read before any is taken, so a file that cannot be read leaves all the defaults.
    std::array<unsigned char, kOptionBytes> bytes{};
    const bool isFile = entry.kind == FileEntry::Kind::File;
    const StoredFile file = isFile ? OpenStored(path, "rb") : nullptr;
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        std::fprintf(stderr, "%s cannot be read as the options (%s); using the defaults.\n", path.c_str(),
            isFile ? "too short or unreadable" : "not a file");
        return;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        const OptionRange& option = kOptionRanges[i];
        this->*option.field = std::clamp<int>(bytes[i], option.min, option.max);
    }
}

std::array<int, kClearMarkBytes> CSystem::ReadClearMarks() const
{
    std::array<int, kClearMarkBytes> marks{};
    if (const StoredFile file = OpenStored(platform::ResolvePath(kSettingsPath), "rb")) {
        const long size = FileSize(file.get());
        std::fseek(file.get(), kClearMarkOffset, SEEK_SET);
        for (int i = 0; i < kClearMarkBytes && kClearMarkOffset + i < size; ++i)
            marks[i] = int(ReadIntBytes(1, file.get()));
    }
    return marks;
}

bool CSystem::SaveSettings()
{
    // The clear marks belong to the ending; they are carried over from the file being replaced.
    return WriteSettingsFile(ReadClearMarks());
}

bool CSystem::SaveClearMarks(const std::array<int, 3>& marks)
{
    return WriteSettingsFile(marks);
}

bool CSystem::WriteSettingsFile(const std::array<int, 3>& clearMarks)
{
    const std::string path = platform::ResolvePath(kSettingsPath);
    AtomicFile file(path);
    if (std::FILE* stream = file.Stream()) {
        for (const OptionRange& option : kOptionRanges)
            WriteIntBytes(this->*option.field, 1, stream);
        for (const int mark : clearMarks)
            WriteIntBytes(mark, 1, stream);
        for (int i = 0; i < kZeroBytes; ++i)
            WriteIntBytes(0, 1, stream);
        if (file.Commit())
            return true;
    }
    std::fprintf(stderr, "The settings could not be saved to %s.\n", path.c_str());
    return false;
}
