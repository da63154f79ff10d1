// The shop's workshop played with the player's buttons: the crafts a player makes for the smith's talk, the
// achievements that count them and the rock gate that counts the kinds of sub equipment.
#pragma once

#include "support/replay.h"

namespace road {

/// From the town's hub menu: pieces crafted in the shop's workshop until the party has crafted `crafts` in all, the
/// recipes whose piece it never had first, then those whose piece it holds fewest of; back at the hub menu. Fails,
/// saying why, where the workshop is not offered yet or no listed recipe's materials are owned.
bool CraftUntil(Replay& replay, int crafts);

/// From the town's hub menu: every piece of the workshop's grid that the party never had and whose materials it
/// owns crafted once; back at the hub menu.
bool CraftNewPieces(Replay& replay);

} // namespace road
