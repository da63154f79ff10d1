#include "support/stage_saves.h"

#include "support/main_road.h"

#include <string>

namespace stage {
namespace {

    namespace fs = std::filesystem;

    fs::path SlotFolderIn(Replay& replay)
    {
        return fs::path(replay.harness().folder()) / "save" / ("save" + std::to_string(kSaveSlot));
    }

} // namespace

fs::path SaveOnFloor(int floor)
{
    return fs::path(VORLAINE_STORY_SAVES) / ("floor-" + std::to_string(floor));
}

bool LoadSaveOnFloor(Replay& replay, int floor)
{
    const fs::path save = SaveOnFloor(floor);
    if (!fs::is_directory(save))
        return replay.Fail(
            "no save at " + save.string() + ": the stage that ends on floor " + std::to_string(floor) + " has not run");
    fs::create_directories(SlotFolderIn(replay).parent_path());
    fs::copy(save, SlotFolderIn(replay), fs::copy_options::recursive);
    return road::LoadFromTitle(replay, kSaveSlot);
}

bool KeepSaveOnFloor(Replay& replay, int floor)
{
    if (!road::EscapeToTown(replay) || !road::SaveToSlot(replay, kSaveSlot))
        return false;
    const fs::path save = SaveOnFloor(floor);
    fs::remove_all(save);
    fs::create_directories(save.parent_path());
    fs::copy(SlotFolderIn(replay), save, fs::copy_options::recursive);
    return true;
}

} // namespace stage
