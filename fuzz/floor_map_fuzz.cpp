// The floor map readers on any file: the first byte picks the walkable, decoration or explored map of floor 1 (read
// by the dungeon, then checked as the start-up does) or the slot's copy of the explored map (copied back by a load).
#include "app/data_check.h"
#include "dungeon/dungeon.h"
#include "fuzz_world.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzGame& world = FuzzWorldGame();
    constexpr const char* kFiles[] = { "data/TD01.txt", "data/MD01.txt", "data/OD01.txt", "save/save1/D01.txt" };
    const char* file = kFiles[data[0] % std::size(kFiles)];
    WriteFuzzFile(FuzzPath(file), data + 1, size - 1);
    world.game->Dungeon->ReadFloorMaps(1);
    FindFloorMapProblems(world.folder.path);
    world.game->System->LoadFloorMaps(1, 1);
    return 0;
}
