// Legs of play beside the story's route, with the player's buttons only: a new game begun in either mode, battles
// fought by the battle policy, a roaming enemy met, a grind on a floor of the player's choosing.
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

/// The last lit waypoint of `floor` outside its deep zone; 0 when it has none.
int GrindPoint(Replay& replay, int floor);

/// From the town's hub menu or idle on a floor: random battles fought by the battle policy from `GrindPoint` of
/// `floor`, home whenever a member is worn and back by the same point, the town leg run whenever the EXP pays for a
/// few levels more, until the front members stand at `level`, made ready in the town (`TownLeg`); ends at the hub
/// menu. A battle lost fails, as does a floor without a lit point.
bool GrindOn(Replay& replay, int floor, int level);

} // namespace road
