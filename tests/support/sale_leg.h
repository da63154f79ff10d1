// The shop's sell page played with the player's buttons: the surplus a player sells for the achievements that count
// the shop's sales.
#pragma once

#include "support/replay.h"

namespace road {

/// From the town's hub menu: materials sold in the shop, a copy at a time, the most held first and never below a
/// stock of twenty, until the party's sales have brought `income` in all; back at the hub menu. Fails, saying why,
/// where the surplus does not reach it.
bool SellSurplusUntil(Replay& replay, long long income);

} // namespace road
