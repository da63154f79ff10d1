// The settings reader on any file, then a few frames of the title under the settings read (its options take effect
// there: the volumes, the screen effects, the key layout), then a save over it.
#include "fuzz_world.h"

namespace {
constexpr int kTitleFrames = 10;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame& world = FuzzWorldGame();
    CSystem& system = *world.game->System;
    WriteFuzzFile(FuzzPath("save/sys.vqs"), data, size);
    system.LoadSettings();
    system.SceneCode = CSystem::kSceneTitle;
    for (int frame = 0; frame < kTitleFrames; ++frame)
        world.game->Frame();
    system.SaveSettings();
    return 0;
}
