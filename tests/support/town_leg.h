// A party made ready for the story's battles as a player makes it, between floors: random battles fought by the
// battle policy until the EXP pays for the level wanted, then home to the town, where the level-up facility turns
// the EXP into levels, the shop sells the best equipment the money buys and the camp's equipment page puts it on.
// Everything goes through the game's own buttons; nothing is written into the party.
#pragma once

#include "floors/story_solver.h"
#include "support/replay.h"

class CParty;

namespace road {

/// The level a party needs for the story battle a step's event hands over: the level of its strongest enemy (the
/// event's own rows say which); 0 for a step that starts no battle.
int StoryBattleLevel(const StoryStep& step);

/// The lowest level among the front members, and the same counting the levels their EXP already pays for.
struct FrontLevels {
    int now;
    int paid;
};
FrontLevels FrontLevel(const CParty& party);

/// Whether a member of the formation is below half its HP or TP, or has no more TP than a fall in battle costs:
/// the party goes home to rest before it fights on.
bool Worn(const CParty& party);

/// The leg, from the party idle on a floor or at the town's hub menu: random battles fought by the battle policy on
/// the floor it stands on (from the town, on the deepest lit waypoint's floor), home to rest whenever it is worn,
/// until the front members' EXP pays for `level`; then the town's all level-up, the shop's best equipment for the
/// front members that the money buys, and the equipment page to wear it. Ends at the hub menu, the party rested.
bool TownLeg(Replay& replay, int level);

} // namespace road
