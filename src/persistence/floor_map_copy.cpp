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

FloorMapGrid ReadFloorMapFile(const std::filesystem::path& path)
{
    FloorMapGrid grid = UnexploredFloorMap();
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file == nullptr)
        return grid;
    for (auto& row : grid) {
        int c = std::fgetc(file.get());
        for (int x = 0; c != EOF && c != '\n'; c = std::fgetc(file.get())) {
            if (c != '\r' && x < kFloorMapSize)
                row[x++] = static_cast<char>(c);
        }
        if (c == EOF)
            break;
    }
    return grid;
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
    return WriteFloorMapFile(SlotFile(slot, FloorCopyName(floor)), ReadFloorMapFile(ExploredMapPath(floor)));
}

bool CSystem::LoadFloorMaps(int slot, int floor)
{
    if (slot < 0 || slot > kSlotCount || floor < 1 || floor > kFloorCount)
        return false;
    const FloorMapGrid grid = slot == 0 ? UnexploredFloorMap() : ReadFloorMapFile(SlotFile(slot, FloorCopyName(floor)));
    return WriteFloorMapFile(ExploredMapPath(floor), grid);
}
