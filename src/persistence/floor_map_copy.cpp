#include "persistence/floor_map_copy.h"

#include "persistence/atomic_file.h"
#include "persistence/slot_paths.h"
#include "system/system.h"

#include <cstdio>
#include <memory>

FloorMapGrid UnexploredFloorMap()
{
    FloorMapGrid grid;
    for (auto& row : grid)
        row.fill('.');
    return grid;
}

bool ReadFloorMapFile(const std::filesystem::path& path, FloorMapGrid& grid)
{
    grid = UnexploredFloorMap();
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file == nullptr)
        return false;
    // Read in blocks: a row ends at its LF, a CR is skipped, characters beyond 128 are dropped.
    char block[8192];
    size_t row = 0;
    size_t x = 0;
    for (size_t got; row < grid.size() && (got = std::fread(block, 1, sizeof block, file.get())) > 0;) {
        for (size_t i = 0; i < got && row < grid.size(); ++i) {
            const char c = block[i];
            if (c == '\n') {
                ++row;
                x = 0;
            } else if (c != '\r' && x < size_t(kFloorMapSize)) {
                grid[row][x++] = c;
            }
        }
    }
    return std::ferror(file.get()) == 0;
}

bool WriteFloorMapFile(const std::filesystem::path& path, const FloorMapGrid& grid, AtomicFile::Sync sync)
{
    AtomicFile file(path, sync);
    if (file.Stream() != nullptr) {
        for (const auto& row : grid) {
            std::fwrite(row.data(), 1, row.size(), file.Stream());
            std::fputs("\r\n", file.Stream());
        }
    }
    return file.Commit();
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
    if (slot < 0 || slot > kSlotCount || floor < 1 || floor > kFloorCount)
        return false;
    return WriteExploredMap(floor, SlotFloorMap(slot, floor));
}

FloorMapGrid SlotFloorMap(int slot, int floor)
{
    // A slot without a copy of this floor has not explored it.
    FloorMapGrid grid = UnexploredFloorMap();
    if (slot != 0)
        ReadFloorMapFile(SlotFile(slot, FloorCopyName(floor)), grid);
    return grid;
}

bool ReadExploredMap(int floor, FloorMapGrid& grid)
{
    const std::filesystem::path path = ExploredMapPath(floor);
    if (ReadFloorMapFile(path, grid))
        return true;
    std::fprintf(stderr, "The explored map %s cannot be read.\n", path.c_str());
    return false;
}

bool WriteExploredMap(int floor, const FloorMapGrid& grid, AtomicFile::Sync sync)
{
    const std::filesystem::path path = ExploredMapPath(floor);
    if (WriteFloorMapFile(path, grid, sync))
        return true;
    std::fprintf(stderr, "The explored map %s cannot be written.\n", path.c_str());
    return false;
}
