// The saves the story's stages hand on to each other: a stage ends by going back to the town and saving in a slot
// of the save facility, as a player would, and the slot's folder is kept under a name for the stages that start
// where it ended.
#pragma once

#include "support/replay.h"

#include <filesystem>
#include <string>

namespace stage {

/// The slot a stage saves in and loads from.
inline constexpr int kSaveSlot = 1;

/// The name of the save made in the town after the ending, before the post-game.
inline constexpr const char* kAfterTheEnding = "after-the-ending";

/// The most the stages' seeds are moved.
inline constexpr int kMostSeedShift = 1000;

/// How far the stages' seeds are moved (`VORLAINE_STAGE_SEED_SHIFT`, 0 to `kMostSeedShift`; 0 when unset, -1 when
/// it is anything else): the long run (scripts/story_seeds.sh) plays each stage from the save its predecessor kept
/// with other draws. A moved stage keeps its saves apart (under `seed+N/`), so that the stages after it still load
/// those of the fixed seeds.
int SeedShift();

/// Where the save kept under `name` is: the slot's folder as the game wrote it.
std::filesystem::path KeptSave(const std::string& name);

/// Where the save made on the first waypoint of `floor` is kept.
std::filesystem::path SaveOnFloor(int floor);

/// Puts the save kept under `name` into the run's slot and loads it from the title, until the hub menu is up.
bool LoadKeptSave(Replay& replay, const std::string& name);

/// Puts the save kept for `floor` into the run's slot and loads it from the title, until the hub menu is up.
bool LoadSaveOnFloor(Replay& replay, int floor);

/// From the town's hub menu: saves in the slot at the save facility and keeps the slot's folder under `name`.
bool KeepSaveInTown(Replay& replay, const std::string& name);

/// From the dungeon, home by the camp's escape, or from the town's hub menu: saves in the slot, and keeps the slot's
/// folder for `floor`.
bool KeepSaveOnFloor(Replay& replay, int floor);

} // namespace stage
