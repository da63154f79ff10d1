// The slot header as the load lists read it: the used mark, then the header into the town's copy and a frame of the
// title's load list showing it.
#include "fuzz_world.h"
#include "persistence/slot_paths.h"
#include "title/title.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame& world = FuzzWorldGame();
    WriteFuzzFile(FuzzPath("save/save1/SHD01.vqs"), data, size);
    SlotUsedMark(1);
    CSystem& system = *world.game->System;
    system.LoadSlotHeader(1);
    system.SceneCode = CSystem::kSceneTitle;
    system.SceneFrame = 100;
    world.game->Title->TitleState = CTitle::kStateLoadList;
    world.game->Title->TitleRow = 1;
    world.game->Title->Draw();
    return 0;
}
