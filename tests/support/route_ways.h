// The ways of the story's route to a step's floor and cell: by the floors' own stairs, from the town's warp points,
// by the way the route names, and over the markers or through the rock gates where nothing else leads there.
#pragma once

#include "floors/story_solver.h"
#include "support/drive_state.h"
#include "support/replay.h"

#include <optional>

namespace route {

inline constexpr int kStairsUp = 1;
inline constexpr int kStairsDown = 2;

/// Brings the party onto `floor`, where it can walk to `cell` when one is given (with `overMarkers`, also over the
/// markers in the way): round the markers where any way does; where the stairs tried lead to no part of the floor
/// that holds the cell, by the way the route names for `step`; where no way goes round the markers, over them, their
/// events played as a player's steps play them, and then the party is brought next to the cell. False, with the
/// replay's failure naming where no way led, or without one when a battle of the drive sent the party home.
bool ReachFloor(Replay& replay, const DriveState& drive, int floor, std::optional<Cell> cell, bool overMarkers = false,
    const StoryStep* step = nullptr);

} // namespace route
