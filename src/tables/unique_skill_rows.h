// The unique skills that act on a fall, a swap, a retreat from the front, a won battle, the damage roll and the
// holder's own ailments, with their numbers. The battle's rules compute with these rows and the skill texts are
// held to them.
#pragma once

#include "tables/passive_rule_rows.h"

namespace passive_rule {

// clang-format off
inline constexpr ScaledPercent kRallyOnFall   { 200,  6, true  }; ///< the holder's stats, per front member fallen
inline constexpr ScaledPercent kLastHeal      { 203, 50, true  }; ///< the other front members' HP of their maximum
inline constexpr ScaledPercent kVictoryMp     { 202, 33, true  }; ///< chance of each front member's MP after a win
inline constexpr ScaledPercent kDamageFloor   { 225, 20, true  }; ///< of the holder's attack, the least it deals
inline constexpr ScaledPercent kRetreatRefill { 227,  6, true  }; ///< HP and MP of the maximum on leaving the front
inline constexpr ScaledPercent kRetreatMp     { 276, 25, false }; ///< MP of the maximum on leaving the front
inline constexpr ScaledPercent kDispelRaises  { 242, 20, true  }; ///< chance each raise of a foe hit is taken away
inline constexpr ScaledPercent kEchoAction    { 280, 16, true  }; ///< chance the action comes again without MP
inline constexpr ScaledPercent kEmptySlotHeal { 323,  2, false }; ///< HP of the maximum each turn, per empty slot
inline constexpr ScaledPercent kAfflictedHeal { 325,  5, false }; ///< the front's HP of their maximum each turn
inline constexpr ScaledPercent kAfterBattleTp { 290, 14, true  }; ///< chance of each front member's TP after a battle
// clang-format on

/// `mp` (times the level where `perLevel`) while a holder stands where `stand` says, and in the front slot `slot`
/// of a full front where that is not -1.
struct TurnMp {
    int skill;
    int mp;
    bool perLevel;
    Stand stand = Stand::Anywhere;
    int slot = -1;
};
inline constexpr TurnMp kRearGuardMp{ 271, 1, true, Stand::Front, 3 }; ///< each turn
inline constexpr TurnMp kTurnMp{ 311, 1, false }; ///< each turn
inline constexpr TurnMp kCrowdMp{ 329, 1, false }; ///< each turn, to every front member while enough foes stand
inline constexpr int kCrowdFoes = 3;

/// A fall turned back for TP: at `chance` x level percent while the holder has `tp`, which it pays; it keeps
/// 1 HP, or rises with its maximum / `hpDivisor` and an empty gauge where that is not 0.
struct TpRescue {
    int skill;
    int tp;
    int chance;
    int hpDivisor;
};
inline constexpr TpRescue kEndure{ 229, 10, 25, 0 };
inline constexpr TpRescue kRevive{ 266, 6, 30, 3 };

/// The gauge a swap starts from: base + perLevel x level.
struct SwapGauge {
    int skill;
    int base;
    int perLevel;
};
inline constexpr SwapGauge kSwapOutGauge{ 279, 7500, 800 }; ///< the holder's own, who swapped
inline constexpr SwapGauge kSwapInGauge{ 210, 7500, 800 }; ///< the member the holder swaps in

/// MP for the member who swaps and the one swapped.
inline constexpr TurnMp kSwapMp{ 307, 1, false, Stand::Front };

/// The holder's gauge set to `gauge` (ready at 10000) when it comes into the front by a swap, or when its action
/// kills a foe.
enum class GaugeCause { SwappedIn, Kill };
struct GaugeSet {
    int skill;
    GaugeCause cause;
    int gauge;
};
inline constexpr GaugeSet kSwapInAct{ 217, GaugeCause::SwappedIn, 10000 };
inline constexpr GaugeSet kActAgainOnKill{ 245, GaugeCause::Kill, 20000 };

/// The holder's own heals may lift HP past the maximum.
struct Overheal {
    int skill;
};
inline constexpr Overheal kOverheal{ 297 };

/// The barriers `spells` reach the reserve too, for `mpFactor` times their MP.
struct WideBarrier {
    int skill;
    int mpFactor;
    std::array<int, 2> spells;
};
inline constexpr WideBarrier kWideBarrier{ 305, 2, { 673, 674 } };
/// The front's stats rising when the holder swaps as the front's leader.
inline constexpr TurnRaise kLeaderSwapGuard{ 324, 10, false, kDefence | kMind };

/// The damage roll widened: its top by `top` and its bottom by `bottom` percent per level.
struct Spread {
    int skill;
    int top;
    int bottom;
};
inline constexpr Spread kDamageSpread{ 206, 10, -5 };

/// The plain attack: the holder's side `attack` and the target's guard `guard` percent per level.
struct HeavyAttack {
    int skill;
    int attack;
    int guard;
};
inline constexpr HeavyAttack kHeavyAttack{ 294, 20, -40 };

/// The holder's own ailments wear off faster: by perLevel x level + base percent more a tick.
struct Recovery {
    int skill;
    int perLevel;
    int base;
};
inline constexpr Recovery kAilmentRecovery{ 207, 150, 100 };

/// While held and the turn starts, MP 1 may be lost at this chance.
inline constexpr int kGuardBreakMpLossChance = 75;

/// Held by roster member `roster`, raises every other member's resistance by `percent` x level percent of it,
/// `frontFactor` times as much while the holder stands in front.
struct PartyWard {
    int skill;
    int roster;
    int entry; ///< the protection entry the battle sets
    int percent;
    int frontFactor;
};
inline constexpr PartyWard kBodyWard{ 338, 47, 129, 4, 2 };
inline constexpr PartyWard kMindWard{ 339, 47, 130, 4, 2 };

/// Shares: a foe's element resistance past 100 (237, 269), its ailment resistance (237, 313) and its guard (261,
/// 296) count as numerator / denominator of themselves; 310 heals that share of the missing HP each turn.
// clang-format off
inline constexpr Fraction kPierceElement { 237, 1,  2 };
inline constexpr Fraction kPierceAilment { 237, 2,  3 };
inline constexpr Fraction kDeepPierce    { 269, 1,  3 };
inline constexpr Fraction kWeakenResist  { 313, 4,  5 };
inline constexpr Fraction kCrushGuard    { 261, 1, 10 };
inline constexpr Fraction kHalveGuard    { 296, 1,  2 };
inline constexpr Fraction kHalfWoundHeal { 310, 1,  2 };
// clang-format on

/// The MP one member pays on top for each of its own spells, less `perLevel` x level of the skill.
struct Surcharge {
    int skill;
    int roster;
    int mp;
    int perLevel;
};
inline constexpr Surcharge kBorrowedSurcharge{ 278, 25, 6, 1 };

/// Morale gathers `step` a turn, up to `capPerLevel` x level.
struct Morale {
    int skill;
    int step;
    int capPerLevel;
};
inline constexpr Morale kMorale{ 281, 1, 3 };

/// Leaving the front with HP at or below `atOrBelowPercent` of the maximum, `tp` TP buy full HP.
struct RetreatHeal {
    int skill;
    int atOrBelowPercent;
    int tp;
};
inline constexpr RetreatHeal kRetreatFullHeal{ 302, 66, 1 };

/// Each turn the holder copies the raises of roster member `roster` in the front row that pass its own.
struct Mirror {
    int skill;
    int roster;
};
inline constexpr Mirror kMirror{ 243, 45 };

/// While exploring, the encounter gauge grows `cut` percent less per level of the party's best holder; the cuts
/// of the skills add up.
struct EncounterCut {
    int skill;
    int cut;
};
inline constexpr EncounterCut kEncounterCuts[] = { { 226, 12 }, { 1122, 10 }, { 342, 12 } };

} // namespace passive_rule
