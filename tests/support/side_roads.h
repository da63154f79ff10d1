// Legs of play beside the story's route, with the player's buttons only: a new game begun in either mode, a party
// raised by random battles and the town's level-up, battles fought by the battle policy, a roaming enemy met.
#pragma once

#include "support/main_road.h"
#include "support/replay.h"

namespace road {

/// Plays the running battle by the battle policy to its end and clicks through its result screens, until the
/// battle scene is left: back on the floor, in the event that goes on, or in the town after a lost battle. False
/// only when the run fails, whatever the battle's outcome.
bool FightByPolicy(Replay& replay);

/// From the start of the run through a new game and its opening, the hard-mode question answered Yes (`hardMode`)
/// or No, until the town's hub menu is up.
bool StartNewGameIn(Replay& replay, bool hardMode);

/// From the hub menu: random battles on the floor of the warp point `point` fought by the policy, home to rest and
/// to level everybody up at the level-up facility whenever the party is worn or someone can rise, until a formation
/// member stands at `level` or above (true, back at the hub menu). False after `maxBattles` battles.
bool RaiseToLevel(Replay& replay, int point, int level, int maxBattles);

/// Walks at the roaming enemy with `id` on the party's floor (it chases the party near its home) until its battle
/// starts; true once the battle scene holds it, the battle left to the caller. Other battles met on the way are
/// ended by `fight`.
bool MeetWanderer(Replay& replay, int id, Fighter fight);

} // namespace road
