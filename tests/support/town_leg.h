// A party made ready for the story's battles as a player makes it, between floors: the chests of the floors it has
// reached opened, random battles fought by the battle policy on long dives until the EXP pays for the level wanted,
// then home to the town, where the level-up facility turns the EXP into levels, the skill page spends the points on
// the skills that change fights first, the shop and the bag give each member the pieces that suit its role, the
// camp's equipment page puts them on, and the status-up facility turns the money left into steps of the front
// members' HP, attack or magic, and speed (support/status_up_plan.h).
// Everything goes through the game's own buttons; nothing is written into the party.
#pragma once

#include "floors/story_solver.h"
#include "party/party.h"
#include "support/points_plan.h"
#include "support/replay.h"

#include <array>
#include <span>

class CEventList;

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

/// The formation a player lines up: every joined member, the strongest first, twelve at most; the first four
/// stand in the front row, the next step in as they fall. The members who can learn a skill that changes fights
/// come first; then strength, what a member brings to a battle as it stands, equipment included: its HP by the
/// higher of its attack and magic; a holder of a skill that slows the encounter gauge is never left out. The members
/// of `bringAlong` that strength leaves out take the last reserve slots, in place of the weakest reserves. 0 for a
/// slot left empty.
std::array<int, kFormationSlots> StrongestFirst(const CParty& party, std::span<const PointsGoal> bringAlong = {});

/// Whether a member of the formation is below half its HP, MP or TP, or has no more TP than a fall in battle costs:
/// the party goes home to rest before it fights on.
bool Worn(const CParty& party);

/// The leg, from the party idle on a floor or at the town's hub menu: the chests of the floors up to the one it
/// grinds on opened, then random battles fought by the battle policy on the floor it stands on (from the town, on the
/// deepest lit waypoint's floor whose enemies stand no higher than the front members), home to rest whenever the dive
/// is spent (a front member below half its HP, a front caster below half its MP, a member one fall from leaving) or
/// its EXP pays for a few levels, until the front members' EXP pays for `level`; each time home, the town's all
/// level-up, the formation, the skills, and the pieces of the bag and the shop that suit each member; at the end
/// status-up steps with the money left. The formation brings along the members of `points.ahead`, and the grind goes
/// on until the points of `points.due` hold and at least `atLeast` battles were fought (a leg after a defeat grinds on
/// past the level for the money and the EXP a longer dive brings). Ends at the hub menu, the party rested.
bool TownLeg(Replay& replay, int level, const PointsPlan& points = {}, int atLeast = 0);

/// From the shop's menu: the buy list of `category` (0 main equipment, 1 sub equipment) opened, as the shop offers it
/// now.
bool OpenBuyList(Replay& replay, int category);

/// From the town's hub menu: `item` bought in the shop until the bag holds `count` of it, one press of the buy list
/// each; fails when the shop does not list it or refuses a sale (the money short). Ends at the hub menu.
bool BuyInShop(Replay& replay, int item, int count);

/// One battle of a grind toward `level` on `floor`: a random battle started where the party stands and fought by the
/// road's policy, counted in `battles`; fails once `maxBattles` have been fought, naming the level the front members'
/// EXP pays for. A roaming enemy that reaches the party is fought like the others (a victory the battle handed over
/// would count toward the story's own conditions on wanderers beaten); a battle lost leaves the party in the town,
/// from which the grind sets out again.
bool GrindBattle(Replay& replay, int& battles, int maxBattles, int floor, int level);

} // namespace road
