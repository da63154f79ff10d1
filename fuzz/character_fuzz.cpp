// The character reader on any file as roster member 1 of a saved new game, who stands in the front row: the slot is
// loaded, the party fights a battle to its end (fuzz_play.h), and the record is saved again.
#include "fuzz_play.h"

namespace {

const char* const kCharacterFile = "save/save1/C01.vqs";

// A new game saved once; every input replaces its first character file.
void SaveNewGame(CSystem& system)
{
    static const bool saved = SaveNewGameWithoutMaps(system);
    if (!saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame& world = FuzzWorldGame();
    CSystem& system = *world.game->System;
    SaveNewGame(system);
    const BattleDrawing drawing(SeedFromInput(data, size));
    world.memory.Put(FuzzPath(kCharacterFile), { reinterpret_cast<const char*>(data), size });
    if (system.LoadSlot(1)) {
        PlayHubEntry(*world.game);
        PlayBattle(*world.game, drawing);
    }
    system.SaveCharacter(1, 1);
    return 0;
}
