// The rock gates the route takes as opened by grind, opened as a player opens them: the achievements and the kinds
// of sub equipment they count played for.
#pragma once

#include "support/replay.h"

namespace route {

/// The grind the shut rock gates of `floor` wait for, which the route takes as done: achievements and kinds of sub
/// equipment played for; the gates of battles won, money, kinds of materials and crafts the story's play opens by
/// itself. A gate still shut after its play fails the replay.
void GrantGateGrind(Replay& replay, int floor);

} // namespace route
