#include "persistence/floor_map_copy.h"

#include "persistence/atomic_file.h"
#include "persistence/file_store.h"
#include "persistence/slot_paths.h"
#include "persistence/untraced_loop.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Appends the characters of [from, to) but its CRs to a row from cell x on, up to the row's end; the next free cell.
// A map is read for every floor of every load: memchr and memcpy keep the work per character out of the loop.
size_t AppendCells(FloorMapGrid::value_type& row, size_t x, const char* from, const char* to)
{
    while (from < to && x < row.size()) {
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(to - from)));
        const char* pieceEnd = cr != nullptr ? cr : to;
        const size_t count = std::min(size_t(pieceEnd - from), row.size() - x);
        std::memcpy(row.data() + x, from, count);
        x += count;
        from = cr != nullptr ? cr + 1 : to;
    }
    return x;
}

// In place and in one go: every load fills a grid for each of the 21 floors, and a copy of 16 KB, or a fill a row
// at a time, costs as much again under the fuzz targets' checks.
void MakeUnexplored(FloorMapGrid& grid)
{
    static_assert(sizeof(FloorMapGrid) == kFloorMapSize * kFloorMapSize);
    std::memset(grid.data(), '.', sizeof grid);
}

constexpr size_t kMapLine = kFloorMapSize + 2;
constexpr size_t kMapTextSize = kFloorMapSize * kMapLine;

// The whole map as one text, written in one go: a load puts 21 of them into data/.
std::string FloorMapText(const FloorMapGrid& grid)
{
    std::string text(kMapTextSize, '\n');
    for (size_t y = 0; y < grid.size(); ++y) {
        std::memcpy(text.data() + y * kMapLine, grid[y].data(), kFloorMapSize);
        text[y * kMapLine + kFloorMapSize] = '\r';
    }
    return text;
}

// Whether `held` is byte for byte what FloorMapText(grid) gives. Every load compares all 21 maps, most of them
// holding what they held before: a word at a time in one loop, where a memcmp per row cost the fuzz build two range
// checks and a record of the comparison each, more than the comparing.
UNTRACED_LOOP bool HoldsMapText(std::span<const unsigned char> held, const FloorMapGrid& grid)
{
    static_assert(kFloorMapSize % sizeof(uint64_t) == 0);
    if (held.size() != kMapTextSize)
        return false;
    for (size_t y = 0; y < grid.size(); ++y) {
        const unsigned char* line = held.data() + y * kMapLine;
        uint64_t differs = 0;
        for (size_t x = 0; x < kFloorMapSize; x += sizeof(uint64_t)) {
            uint64_t heldWord;
            uint64_t gridWord;
            std::memcpy(&heldWord, line + x, sizeof heldWord);
            std::memcpy(&gridWord, grid[y].data() + x, sizeof gridWord);
            differs |= heldWord ^ gridWord;
        }
        if (differs != 0 || line[kFloorMapSize] != '\r' || line[kFloorMapSize + 1] != '\n')
            return false;
    }
    return true;
}

bool WriteText(const std::filesystem::path& path, const std::string& text, AtomicFile::Sync sync)
{
    AtomicFile file(path, sync);
    if (file.Stream() != nullptr)
        std::fwrite(text.data(), 1, text.size(), file.Stream());
    return file.Commit();
}

bool WriteExploredText(const std::filesystem::path& path, const std::string& text, AtomicFile::Sync sync)
{
    if (WriteText(path, text, sync))
        return true;
    std::fprintf(stderr, "The explored map %s cannot be written.\n", path.c_str());
    return false;
}

// Reads an opened map into an unexplored grid in blocks: a row ends at its LF, a CR is skipped, characters beyond 128
// are dropped.
bool ReadFloorMapStream(std::FILE* file, FloorMapGrid& grid)
{
    char block[8192];
    size_t row = 0;
    size_t x = 0;
    for (size_t got; row < grid.size() && (got = std::fread(block, 1, sizeof block, file)) > 0;) {
        for (const char *at = block, *end = block + got; at < end && row < grid.size();) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
            x = AppendCells(grid[row], x, at, lineEnd != nullptr ? lineEnd : end);
            if (lineEnd == nullptr)
                break;
            ++row;
            x = 0;
            at = lineEnd + 1;
        }
    }
    return std::ferror(file) == 0;
}

// The text of a map with every cell unexplored, made once: most floors of most slots are unexplored, and a load
// compares all 21 with data/.
const std::string& UnexploredMapText()
{
    static const std::string text = [] {
        FloorMapGrid grid;
        MakeUnexplored(grid);
        return FloorMapText(grid);
    }();
    return text;
}

// Puts the map text `makeText` gives into data/ODnn.txt unless `holds` says the file holds it already.
template <typename MakeText>
ExploredMapUpdate UpdateExploredText(
    int floor, const std::function<bool(std::span<const unsigned char>)>& holds, MakeText&& makeText)
{
    const std::filesystem::path& path = ExploredMapPath(floor);
    // One byte more than the map tells a longer file apart without reading a damaged one whole.
    if (Files().Holds(path, kMapTextSize + 1, holds))
        return ExploredMapUpdate::Unchanged;
    return WriteExploredText(path, makeText(), AtomicFile::Sync::Deferred) ? ExploredMapUpdate::Written
                                                                           : ExploredMapUpdate::Failed;
}

} // namespace

FloorMapGrid UnexploredFloorMap()
{
    FloorMapGrid grid;
    MakeUnexplored(grid);
    return grid;
}

bool ReadFloorMapFile(const std::filesystem::path& path, FloorMapGrid& grid)
{
    MakeUnexplored(grid);
    const StoredFile file = OpenStored(path, "rb");
    return file != nullptr && ReadFloorMapStream(file.get(), grid);
}

bool WriteFloorMapFile(const std::filesystem::path& path, const FloorMapGrid& grid, AtomicFile::Sync sync)
{
    return WriteText(path, FloorMapText(grid), sync);
}

bool CSystem::SaveFloorMaps(int slot, int floor)
{
    if (!IsSaveSlot(slot) || floor < 1 || floor > kFloorCount)
        return false;
    FloorMapGrid grid;
    return ReadExploredMap(floor, grid) && WriteFloorMapFile(SlotFile(slot, FloorCopyName(floor)), grid);
}

bool CSystem::LoadFloorMaps(int slot, int floor)
{
    if (slot < 0 || slot > kSaveSlotCount || floor < 1 || floor > kFloorCount)
        return false;
    const std::optional<FloorMapGrid> copy
        = slot == 0 ? std::nullopt : SlotFloorMap(SlotFile(slot, FloorCopyName(floor)));
    return WriteExploredText(
        ExploredMapPath(floor), copy ? FloorMapText(*copy) : UnexploredMapText(), AtomicFile::Sync::Each);
}

std::optional<FloorMapGrid> SlotFloorMap(const std::filesystem::path& floorCopy)
{
    const StoredFile file = OpenStored(floorCopy, "rb");
    if (file == nullptr)
        return std::nullopt;
    // A copy that cannot be read to its end keeps what was read.
    FloorMapGrid grid;
    MakeUnexplored(grid);
    ReadFloorMapStream(file.get(), grid);
    return grid;
}

bool ReadExploredMap(int floor, FloorMapGrid& grid)
{
    const std::filesystem::path& path = ExploredMapPath(floor);
    if (ReadFloorMapFile(path, grid))
        return true;
    std::fprintf(stderr, "The explored map %s cannot be read.\n", path.c_str());
    return false;
}

ExploredMapUpdate UpdateExploredMap(int floor, const FloorMapGrid& grid)
{
    return UpdateExploredText(
        floor, [&grid](std::span<const unsigned char> held) { return HoldsMapText(held, grid); },
        [&grid] { return FloorMapText(grid); });
}

ExploredMapUpdate UpdateExploredMap(int floor, const std::optional<FloorMapGrid>& grid)
{
    if (grid)
        return UpdateExploredMap(floor, *grid);
    const std::string& text = UnexploredMapText();
    // One comparison of the whole text: the sanitizers check its range once, where a word at a time is checked word
    // by word.
    return UpdateExploredText(
        floor,
        [&text](std::span<const unsigned char> held) {
            return held.size() == text.size() && std::memcmp(held.data(), text.data(), text.size()) == 0;
        },
        [&text] { return text; });
}
