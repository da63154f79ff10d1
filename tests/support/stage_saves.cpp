/*
 * Moves save folders between the run's slot and a store of named saves that outlives the run.
 * Loading copies a named save into the slot, then loads it from the title; keeping saves through
 * the game first, then copies the slot out. A shifted seed changes only where saves are written,
 * never where they are read.
 */
#include "support/stage_saves.h"

#include "support/main_road.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace stage {
namespace {

    namespace fs = std::filesystem;

    fs::path SlotFolderIn(Replay& replay)
    {
        return fs::path(replay.harness().folder()) / "save" / ("save" + std::to_string(kSaveSlot));
    }

    std::string FloorName(int floor)
    {
        return "floor-" + std::to_string(floor);
    }

    /// Where a stage keeps the save it makes: beside the others, or apart when its seed was moved.
    fs::path KeepingPlace(const std::string& name)
    {
        const int shift = SeedShift();
        // With a shift of 3, `floor-5` is kept as `seed+3/floor-5`.
        return shift > 0 ? KeptSave("seed+" + std::to_string(shift)) / name : KeptSave(name);
    }

} // namespace

int SeedShift()
{
    const char* text = std::getenv("VORLAINE_STAGE_SEED_SHIFT");
    if (!text || !*text)
        return 0;
    int shift = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, shift);
    // The whole text must be digits in range: `12x` stops short of `end` and gives -1, as does
    // 1001.
    return error == std::errc{} && stop == end && shift >= 0 && shift <= kMostSeedShift ? shift : -1;
}

fs::path KeptSave(const std::string& name)
{
    return fs::path(VORLAINE_STORY_SAVES) / name;
}

fs::path SaveOnFloor(int floor)
{
    return KeptSave(FloorName(floor));
}

bool LoadKeptSave(Replay& replay, const std::string& name)
{
    const fs::path save = KeptSave(name);
    if (!fs::is_directory(save))
        return replay.Fail("no save at " + save.string() + ": the stage that keeps it has not run");
    // Only the parent is made here; the copy creates the slot's folder itself.
    fs::create_directories(SlotFolderIn(replay).parent_path());
    fs::copy(save, SlotFolderIn(replay), fs::copy_options::recursive);
    return road::LoadFromTitle(replay, kSaveSlot);
}

bool LoadSaveOnFloor(Replay& replay, int floor)
{
    return LoadKeptSave(replay, FloorName(floor));
}

bool KeepSaveInTown(Replay& replay, const std::string& name)
{
    if (!road::SaveToSlot(replay, kSaveSlot))
        return false;
    const fs::path save = KeepingPlace(name);
    // The old copy goes first, since `fs::copy` without an overwrite option fails on files already
    // there, and only after the game's save succeeded.
    fs::remove_all(save);
    fs::create_directories(save.parent_path());
    fs::copy(SlotFolderIn(replay), save, fs::copy_options::recursive);
    return true;
}

bool KeepSaveOnFloor(Replay& replay, int floor)
{
    // A drive whose last step ends in the town (a town leg, a warp) leaves nothing to escape from.
    return (road::InHubMenu(replay) || road::EscapeToTown(replay)) && KeepSaveInTown(replay, FloorName(floor));
}

} // namespace stage
