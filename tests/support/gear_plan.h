// What a careful player puts on the formation in the town: the strongest TP item on each member's main slot, and on
// its three sub slots the three pieces that add most to its role, from everything the party owns (chest finds and
// the pieces other members wear included) and what the shop sells within the money.
#pragma once

#include <array>
#include <vector>

class CCharacter;
class CParty;

namespace road {

/// One change on the equipment page: `id` put on slot `slot` of the member in formation slot `member` (0: the slot
/// emptied), bought at the shop first when `buy`.
struct Wear {
    int member;
    int slot;
    int id;
    bool buy;
};

/// How much a sub-equipment piece adds to what the member does in battle: its percent bonuses on HP, the member's
/// own offence (attack or magic, whichever the member's base holds higher), defence, mind and speed, each weighed
/// by how much the stat decides a battle, and its paralysis resistance up to the `paralysisShort` points the member
/// still lacks.
int GearScore(const CCharacter& member, int id, int paralysisShort = 0);

/// The paralysis resistance points a member lacks without its sub equipment to stand out of the reach of paralysis.
int ParalysisShort(const CCharacter& member);

/// The changes, in the order they are to be made: the pieces handed out best first over the formation (a front
/// member's gain counting twice), every sub slot that changes hands emptied first, so that a piece can move from one
/// member to another, then the pieces put on. `offered` holds the
/// shop's main and sub buy lists; `lastSubItem` is the last sub-equipment id the equipment page lists.
std::vector<Wear> PlanGear(const CParty& party, const std::array<std::vector<int>, 2>& offered, int lastSubItem);

} // namespace road
