// One step of the story's route played where it stands: its floor and cell reached, then the waypoint, chest,
// switch or event there used, the drop fought for, or the town's talk played.
#pragma once

#include "floors/story_solver.h"
#include "support/drive_state.h"
#include "support/replay.h"

namespace route {

/// Plays `step` from where the party stands, rested in the town first when worn (not right after a switch,
/// `afterSwitch`, whose gates the trip home would leave behind). False, with the replay's failure, when it cannot be
/// played, or without one when a battle of the drive sent the party home.
bool Play(Replay& replay, const DriveState& drive, const StoryStep& step, bool afterSwitch);

} // namespace route
