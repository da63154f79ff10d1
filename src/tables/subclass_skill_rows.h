// The sub-class skills that act in a battle, with their numbers, and the front row's guards against ailments and
// lowered stats. The battle's rules compute with these rows and the skill texts are held to them.
#pragma once

#include "tables/passive_rule_rows.h"

namespace passive_rule {

// clang-format off
inline constexpr ScaledPercent kGapGuard        { 1003, -10, false }; ///< damage taken, per empty front slot
inline constexpr ScaledPercent kHealingHand     { 1041,   8, true  }; ///< healing given
inline constexpr ScaledPercent kHealingCure     { 1042,   1, true  }; ///< chance a heal also cures
inline constexpr ScaledPercent kCureHeal        { 1044,  25, false }; ///< HP of the maximum healed with a cure
inline constexpr ScaledPercent kRaiseHeal       { 1052,   8, true  }; ///< HP of the maximum healed with a raise
inline constexpr ScaledPercent kStrongerRaises  { 1053,   8, true  }; ///< own raises stronger
inline constexpr ScaledPercent kStrongerLowering{ 1061,  10, true  }; ///< own lowerings stronger
inline constexpr ScaledPercent kStrongerAilments{ 1071,  10, true  }; ///< own ailments stronger
inline constexpr ScaledPercent kFallMp          { 1083,  10, true  }; ///< MP of the maximum, per front member fallen
inline constexpr ScaledPercent kCommandDamage   { 1102,   1, true  }; ///< the front's damage dealt
inline constexpr ScaledPercent kCommandGuard    { 1103,  -1, true  }; ///< damage taken from foes
inline constexpr ScaledPercent kGamble          { 1111,  30, true  }; ///< damage dealt, at the front's best level
inline constexpr ScaledPercent kFreeCasts[] = {
    { 1082, 20, false }, ///< an action's MP waived
    { 1123, 20, false },
};
// clang-format on

/// The holder's actions cost this many times their MP.
inline constexpr int kGambleMpFactor = 2;

/// The foes aim at the holder `weight` times as often; leading a full front, it takes `leadTaken` percent more.
struct Decoy {
    int skill;
    int weight;
    int leadTaken;
};
inline constexpr Decoy kDecoy{ 1001, 2, -8 };

/// At a battle's start the holder's `stats` rise by `percent` (times the level where `perLevel`), and the other
/// front members' by `othersPercent` while the holder stands in front. These are added past the cap of 100.
struct OpeningRaise {
    int skill;
    int percent;
    bool perLevel;
    int othersPercent;
    StatMask stats;
};
inline constexpr OpeningRaise kOpeningRaises[] = {
    { 1022, 8, true, 0, kAttack },
    { 1032, 8, true, 0, kMagic },
    { 1002, 32, false, 16, kDefence },
};

/// At a battle's start the gauge may be set to `gauge`, at `chance` percent (times the level where `perLevel`).
struct StartChance {
    int skill;
    int chance;
    bool perLevel;
    int gauge;
};
inline constexpr StartChance kQuickStart{ 1012, 50, true, 10000 };
inline constexpr StartChance kDoubleGaugeStart{ 256, 50, true, 20000 };
/// Each front member not yet ready, while anyone in front holds the skill.
inline constexpr StartChance kCommandStart{ 1104, 20, false, 10000 };

/// A stat rising after the holder's attack or magic action.
inline constexpr TurnRaise kMomentum[] = { { 1021, 4, true, kAttack }, { 1031, 4, true, kMagic } };
/// The stats of the member the holder heals rise.
inline constexpr TurnRaise kHealedGuard{ 1051, 5, true, kDefence | kMind };

/// The gauge left after concentrating: this much more per level.
struct GaugeStep {
    int skill;
    int perLevel;
};
inline constexpr GaugeStep kConcentrateGauge{ 1004, 1000 };
/// After an action the gauge moves on by this share of what it lacks to be ready.
inline constexpr Fraction kFollowThrough{ 1013, 1, 10 };

/// The plain attack, while the actor has `mp` MP, for `mp` MP more: on every foe where `everyFoe`, with `bonus` more of
/// the attack's coefficient and power.
struct PlainAttackBoost {
    int skill;
    int mp;
    bool everyFoe;
    int bonus;
};
inline constexpr PlainAttackBoost kSweepingAttack{ 1014, 1, true, 0 };
inline constexpr PlainAttackBoost kChargedAttack{ 1023, 1, false, 30 };

/// Stat changes wear off to this percent a turn, for the changes and for the mana charge, while the front holds
/// the skill; otherwise to `usual`.
struct LastingChanges {
    int skill;
    int usual;
    int changes;
    int manaCharge;
};
inline constexpr LastingChanges kLastingChanges{ 1101, 80, 86, 87 };

/// A guard: while a holder stands where `stand` says, what lands on a party member comes at `chance` and with
/// `amount` percent less per level.
struct Ward {
    int skill;
    Stand stand;
    int chance;
    int amount;
};
/// Against ailment k of 0-5, against death, and against lowered stats.
inline constexpr int kFirstAilmentWard = 80;
inline constexpr Ward kAilmentWard{ 80, Stand::Front, 20, 20 };
inline constexpr Ward kDeathWard{ 86, Stand::Front, 25, 20 };
inline constexpr Ward kLoweringWard{ 87, Stand::Front, 20, 20 };
inline constexpr Ward kLoweringBuffer{ 1062, Stand::Front, 0, 12 };
inline constexpr Ward kAilmentBuffer{ 1072, Stand::Front, 0, 12 };

} // namespace passive_rule
