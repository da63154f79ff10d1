// The route's battles fought to their end: by the battle policy, story battles taken again by the rematch, and a
// battle lost in a drive played out to the town for the drive to set out again.
#pragma once

#include "support/replay.h"

namespace route {

/// The running battle fought by the policy until the battle scene is left; `forced` ends it by the battle's own
/// victory. See `FightByPolicy` for the losses.
bool FightOut(Replay& replay, bool forced, bool* lost);

} // namespace route
