// Legs of play beside the story's route, with the player's buttons only: a new game begun in either mode, battles
// fought by the battle policy, a roaming enemy met.
#pragma once

#include "support/main_road.h"
#include "support/replay.h"

namespace road {

/// The route's fighter (`route::FightByPolicy`) as the walks take one: the running battle played by the battle
/// policy and its victory played out; a lost battle fails.
bool FightByPolicy(Replay& replay);

/// From the start of the run through a new game and its opening, the hard-mode question answered Yes (`hardMode`)
/// or No, until the town's hub menu is up.
bool StartNewGameIn(Replay& replay, bool hardMode);

/// Walks at the roaming enemy with `id` on the party's floor (it chases the party near its home) until its battle
/// starts; true once the battle scene holds it, the battle left to the caller. Other battles met on the way are
/// ended by `fight`.
bool MeetWanderer(Replay& replay, int id, Fighter fight);

} // namespace road
