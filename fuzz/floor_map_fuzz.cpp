// The floor map readers on any file: the first byte picks the walkable, decoration or explored map of floor 1 or the
// slot's copy of the explored map, and the file goes to the code that reads it; then the floor is played as the
// player meets it: a frame of the view with its minimap, and one of the whole map.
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

void PlayFloor(FuzzGame& world)
{
    Game& game = *world.game;
    CDungeon& dungeon = *game.Dungeon;
    game.System->SceneCode = CSystem::kSceneDungeon;
    dungeon.Floor = 1;
    // No encounter can start on the way.
    dungeon.EncounterGauge = 0;
    for (const int state : { CDungeon::kStateIdle, CDungeon::kStateFullMap }) {
        dungeon.DungeonState = state;
        game.Frame();
    }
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
    PlayFloor(world);
    return 0;
}
