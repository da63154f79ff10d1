// A party made ready for the story's battles as a player makes it, between floors: random battles fought by the
// battle policy until the EXP pays for the level wanted, then home to the town, where the level-up facility turns
// the EXP into levels, the shop sells the best equipment the money buys, the camp's equipment page puts it on, and
// the status-up facility turns the money left into steps of the front members' attack or magic.
// Everything goes through the game's own buttons; nothing is written into the party.
#pragma once

#include "floors/story_solver.h"
#include "support/replay.h"

class CEventList;
class CParty;

namespace road {

/// The level the front members need before a step: a margin above the strongest enemy of the story battle its
/// event hands over (the event's own rows say which, by the flags and the party as they stand); 0 for a step that
/// starts none, or whose battle guests carry.
int LevelFor(const StoryStep& step, const CEventList& events, const CParty& party);

/// The lowest level among the front members, and the same counting the levels their EXP already pays for.
struct FrontLevels {
    int now;
    int paid;
};
FrontLevels FrontLevel(const CParty& party);

/// Whether a member of the formation is below half its HP, MP or TP, or has no more TP than a fall in battle costs:
/// the party goes home to rest before it fights on.
bool Worn(const CParty& party);

/// The leg, from the party idle on a floor or at the town's hub menu: random battles fought by the battle policy on
/// the floor it stands on (from the town, on the deepest lit waypoint's floor), home to rest whenever it is worn,
/// until the front members' EXP pays for `level`; then the town's all level-up, the shop's best equipment for the
/// front members that the money buys, the equipment page to wear it, and at the end status-up steps with the money
/// left. Ends at the hub menu, the party rested.
bool TownLeg(Replay& replay, int level);

} // namespace road
