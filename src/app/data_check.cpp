#include "app/data_check.h"

#include "dungeon/floor_map_file.h"
#include "dungeon/floor_rows.h"
#include "platform/dx.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The first `count` bytes of the file, fewer when it is shorter.
std::string ReadHead(std::FILE* file, size_t count)
{
    std::string bytes(count, '\0');
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, count, file));
    return bytes;
}

// The last `count` bytes of a file of `size` bytes.
std::string ReadTail(std::FILE* file, long size, size_t count)
{
    const long from = std::max(0L, size - long(count));
    std::string bytes(size_t(size - from), '\0');
    std::fseek(file, from, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

uint32_t LittleEndian32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

// A PNG starts with its signature and ends with its IEND chunk: a file cut short has lost the end.
bool IsWholePng(std::FILE* file, long size)
{
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    return ReadHead(file, 8) == std::string(kSignature, 8) && size >= 20
        && ReadTail(file, size, 12).compare(4, 4, "IEND") == 0;
}

// A WAV is a RIFF file of kind WAVE whose size field holds no more than the file; writers that stream leave the field
// 0 or all ones.
bool IsWholeWav(std::FILE* file, long size)
{
    const std::string head = ReadHead(file, 12);
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0)
        return false;
    const uint32_t riffSize = LittleEndian32(head, 4);
    return riffSize == 0 || riffSize == UINT32_MAX || int64_t(riffSize) + 8 <= size;
}

// An Ogg stream starts with a page and ends with a page marked as the last of the stream; a page is at most 65,307
// bytes, so the last one lies in the file's tail.
bool IsWholeOgg(std::FILE* file, long size)
{
    constexpr size_t kLargestPage = 65307;
    if (ReadHead(file, 4) != "OggS")
        return false;
    const std::string tail = ReadTail(file, size, kLargestPage);
    const size_t page = tail.rfind("OggS");
    constexpr uint8_t kEndOfStream = 0x04;
    return page != std::string::npos && page + 5 < tail.size() && (uint8_t(tail[page + 5]) & kEndOfStream) != 0;
}

const char* ProblemOf(const std::string& path, assets::AssetKind kind)
{
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return "missing";
    std::fseek(file.get(), 0, SEEK_END);
    const long size = std::ftell(file.get());
    if (size <= 0)
        return "damaged";
    bool whole = false;
    switch (kind) {
    case assets::AssetKind::Picture:
    case assets::AssetKind::CutPicture: whole = IsWholePng(file.get(), size); break;
    case assets::AssetKind::Sound: whole = IsWholeWav(file.get(), size); break;
    case assets::AssetKind::Music: whole = IsWholeOgg(file.get(), size); break;
    }
    return whole ? nullptr : "damaged";
}

} // namespace

std::vector<DataProblem> FindDataProblems(const std::string& folder, std::span<const assets::AssetEntry> files)
{
    std::vector<DataProblem> problems;
    for (const assets::AssetEntry& entry : files) {
        if (const char* why = ProblemOf(folder + "/" + entry.path, entry.kind))
            problems.push_back({ entry.path, why });
    }
    return problems;
}

std::vector<DataProblem> FindFloorMapProblems(const std::string& folder)
{
    std::vector<DataProblem> problems;
    const auto layer = std::make_unique<CDungeon::Layer>();
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        for (const auto& [prefix, kind] : { std::pair{ "TD", kWalkableKind }, std::pair{ "MD", kDecorationKind } }) {
            const std::string path = FloorMapPath(prefix, floor);
            std::string error;
            switch (ReadFloorMapLayer(folder + "/" + path, kind, *layer, error)) {
            case FloorMapRead::Read: break;
            case FloorMapRead::Missing: problems.push_back({ path, "missing" }); break;
            case FloorMapRead::Damaged: problems.push_back({ path, "damaged" }); break;
            }
        }
    }
    return problems;
}

std::string PictureBudgetWarning(const std::string& folder, std::span<const assets::AssetEntry> files)
{
    struct Decoded {
        std::string path;
        int64_t bytes;
    };
    std::vector<Decoded> pictures;
    int64_t total = 0;
    for (const assets::AssetEntry& entry : files) {
        if (entry.kind != assets::AssetKind::Picture && entry.kind != assets::AssetKind::CutPicture)
            continue;
        int width = 0;
        int height = 0;
        std::string error;
        if (!platform::ReadPngSize(folder + "/" + entry.path, width, height, error))
            continue;
        const int64_t bytes = int64_t(width) * height * 4;
        pictures.push_back({ entry.path, bytes });
        total += bytes;
    }
    // The game never holds every picture at once (the generated folder's take 470 MB together): a folder whose
    // pictures pass the budget together is one whose screens can run out of it.
    if (total <= platform::kPictureBudgetBytes)
        return {};
    constexpr size_t kNamed = 3;
    const size_t named = std::min(kNamed, pictures.size());
    std::partial_sort(pictures.begin(), pictures.begin() + ptrdiff_t(named), pictures.end(),
        [](const Decoded& a, const Decoded& b) { return a.bytes > b.bytes; });
    std::string message = "The pictures of the game folder " + folder + " take " + std::to_string(total >> 20)
        + " MB decoded, more than the " + std::to_string(platform::kPictureBudgetBytes >> 20)
        + " MB the game gives its pictures at once; some may not load. The largest: ";
    for (size_t i = 0; i < named; ++i)
        message += (i == 0 ? "" : ", ") + pictures[i].path + " (" + std::to_string(pictures[i].bytes >> 20) + " MB)";
    return message + ".";
}

std::string DataProblemMessage(const std::string& folder, const std::vector<DataProblem>& problems)
{
    if (problems.empty())
        return {};
    constexpr size_t kNamed = 5;
    std::string message = "The game folder " + folder + " cannot be played: ";
    for (size_t i = 0; i < std::min(problems.size(), kNamed); ++i)
        message += (i == 0 ? "" : ", ") + problems[i].path + " is " + std::string(problems[i].why);
    if (problems.size() > kNamed)
        message += ", and " + std::to_string(problems.size() - kNamed) + " more files are missing or damaged";
    // make-assets takes a file whose size or first bytes are not what it wrote for the player's own and keeps it,
    // so a file cut short is only written again once it is gone.
    const bool damaged = std::ranges::any_of(problems, [](const DataProblem& p) { return p.why == "damaged"; });
    message += damaged ? ". Delete the damaged files, then run" : ". Run";
    message += " make-assets and make-floor-maps on the folder (make play runs both) to write the missing files (see "
               "the README).";
    return message;
}
