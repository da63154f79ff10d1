// save/sys.vqs: the seven options, one byte each, then the three clear marks that only the ending writes, then 96
// zero bytes (106 bytes in all).
#include "persistence/atomic_file.h"
#include "persistence/disk_errors.h"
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
constexpr size_t kFileBytes = kOptionBytes + kClearMarkBytes + kZeroBytes;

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
    const StoredFile file = entry.kind == FileEntry::Kind::File ? OpenStored(path, "rb") : nullptr;
    if (!file) {
        std::fprintf(stderr, "%s cannot be read as the options (not a file); using the defaults.\n", path.c_str());
        return;
    }
    // One byte more than the file's size tells a longer file apart without reading a damaged one whole.
    std::array<unsigned char, kFileBytes + 1> bytes{};
    const size_t size = std::fread(bytes.data(), 1, bytes.size(), file.get());
    const bool optionsInRange = std::ranges::all_of(kOptionRanges, [&](const OptionRange& option) {
        const int value = bytes[size_t(&option - kOptionRanges)];
        return value >= option.min && value <= option.max;
    });
    // Every option byte is checked before any is taken: a damaged file leaves all the defaults.
    if (size != kFileBytes || !optionsInRange) {
        std::fprintf(stderr, "%s is damaged; the options are reset to the defaults.\n", path.c_str());
        WriteSettingsFile(ReadClearMarks());
        settingsNotice = ShownSettingsNotice(SettingsNotice::Kind::Reset);
        return;
    }
    for (int i = 0; i < kOptionCount; ++i)
        this->*kOptionRanges[i].field = bytes[size_t(i)];
}

std::array<int, kClearMarkBytes> CSystem::ReadClearMarks() const
{
    std::array<int, kClearMarkBytes> marks{};
    if (const StoredFile file = OpenStored(platform::ResolvePath(kSettingsPath), "rb")) {
        const long size = FileSize(file.get());
        std::fseek(file.get(), kClearMarkOffset, SEEK_SET);
        // Only the ending writes a mark, and only 1: a damaged mark still tells of a clear.
        for (int i = 0; i < kClearMarkBytes && kClearMarkOffset + i < size; ++i)
            marks[i] = ReadIntBytes(1, file.get()) >= 1 ? 1 : 0;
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
    const DiskErrorWatch errors;
    AtomicFile file(path);
    if (std::FILE* stream = file.Stream()) {
        for (const OptionRange& option : kOptionRanges)
            WriteIntBytes(this->*option.field, 1, stream);
        for (const int mark : clearMarks)
            WriteIntBytes(mark, 1, stream);
        for (int i = 0; i < kZeroBytes; ++i)
            WriteIntBytes(0, 1, stream);
        if (file.Commit()) {
            settingsNotice = {};
            return true;
        }
    }
    std::fprintf(stderr, "The settings could not be saved to %s%s.\n", path.c_str(), Because(errors.Error()).c_str());
    settingsNotice = ShownSettingsNotice(SettingsNotice::Kind::Unsaved, errors.Error());
    return false;
}
