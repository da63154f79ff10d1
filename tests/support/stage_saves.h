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
