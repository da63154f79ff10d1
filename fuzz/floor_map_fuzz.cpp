// The floor map readers on any file: the first byte picks the walkable, decoration or explored map of floor 1 or the
// slot's copy of the explored map, and the file goes to the code that reads it.
#include "app/data_check.h"
#include "dungeon/dungeon.h"
#include "fuzz_world.h"

#include <string>

namespace {

// The walkable and decoration maps: read by the dungeon and judged by the start-up check.
void ReadGameData(FuzzGame& world)
{
    world.game->Dungeon->ReadFloorMaps(1);
    FindFloorMapProblems(world.folder.path);
}

// The explored map: read when the party enters the floor.
void ReadExplored(FuzzGame& world)
{
    world.game->Dungeon->ReadFloorMaps(1);
}

// The slot's copy: a load writes it back to data/, where the dungeon reads it.
void LoadCopy(FuzzGame& world)
{
    world.game->System->LoadFloorMaps(1, 1);
    world.game->Dungeon->ReadFloorMaps(1);
}

struct MapFile {
    const char* path;
    void (*read)(FuzzGame& world);
};
constexpr MapFile kFiles[] = { { "data/TD01.txt", ReadGameData }, { "data/MD01.txt", ReadGameData },
    { "data/OD01.txt", ReadExplored }, { "save/save1/D01.txt", LoadCopy } };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzGame& world = FuzzWorldGame();
    const MapFile& file = kFiles[data[0] % std::size(kFiles)];
    WriteFuzzFile(FuzzPath(file.path), data + 1, size - 1);
    file.read(world);
    return 0;
}
