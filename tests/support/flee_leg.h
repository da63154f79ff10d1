// Random battles fled with the player's buttons, as a player flees them for the achievements that count escapes.
#pragma once

#include "support/replay.h"

namespace road {

/// From the town's hub menu or idle on a floor: on floor 1, random battles met with key M and fled at the first
/// command, home to rest whenever the party is worn (`Worn`), until it has fled `escapes` times in all; back at the
/// hub menu.
bool FleeUntil(Replay& replay, int escapes);

} // namespace road
