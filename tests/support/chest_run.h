// A careful player's round of the chests: before a leg grinds, the party goes back to the floors it has lit
// waypoints on and opens the chests there that hold equipment, money or an item the story asks for, walking to them
// from the floors' warp points and fighting the random battles on the way by the battle policy.
#pragma once

#include "support/replay.h"

#include <functional>
#include <span>

namespace road {

/// From the town's hub menu: every unopened chest holding sub-equipment, money or a story item on floors up to
/// `deepestFloor` that the party walks to from a lit warp point of its floor, without crossing a deep zone or a marker,
/// opened; the party rests in the town whenever it is worn. Ends at the hub menu.
bool OpenChests(Replay& replay, int deepestFloor);

/// From the town's hub menu: every unopened chest holding one of `items` on floors up to `deepestFloor` that the
/// party walks to from a lit warp point of its floor, deep zones included, for a party that wins their battles, over
/// the markers in the way; a chest left shut is tried again with each switch of its floor used, and the switch used
/// again after. Ends at the hub menu.
bool OpenChestsHolding(Replay& replay, std::span<const int> items, int deepestFloor);

/// The same for every chest whose item `wanted` says a player still looks for, asked as the run comes to it.
bool OpenChestsWanted(Replay& replay, const std::function<bool(int item)>& wanted, int deepestFloor);

/// From the town's hub menu: `pass` (which ends at the hub menu too) played, then, while `done` does not hold, played
/// again with each switch of `floor` used in turn (from a lit warp point of the floor) and used once more after, so
/// that the gates stand as they stood. Fails where a switch cannot be reached again to swap its gates back.
bool WithEachSwitch(Replay& replay, int floor, const std::function<bool()>& pass, const std::function<bool()>& done);

} // namespace road
