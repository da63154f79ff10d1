// The skills that act at the start of their holder's turn, with their numbers: what they give, to whom, and on
// which condition. The turn-start rule computes with these rows and the skill texts are held to them.
#pragma once

#include "tables/passive_rule_rows.h"

namespace passive_rule {

// clang-format off
inline constexpr Surge kDesperation {  205, Cause::PartyFalls, 0, 1, true,  10, true,  kFiveStats };
inline constexpr Surge kFullMpSurge {  234, Cause::FullMp,     0, 0, false,  6, true,  kFiveStats };
inline constexpr Surge kSelfCure    {  308, Cause::SelfCure,   0, 3, false, 25, false, kFiveStats }; ///< the ailments below
inline constexpr Surge kMartialRegen{ 1011, Cause::Turn,       4, 0, false,  4, true,  kFiveStats };
// clang-format on

/// The falls of party members in a battle from which the desperation surge comes each turn.
inline constexpr int kDesperationFalls = 5;
/// The ailments the self-cure clears, by number.
inline constexpr int kSelfCuredAilments[] = { 2, 4, 5 };

/// HP for each front member (the holder too) in the ailment: `percent` x level of the holder's maximum each.
struct AilingFeed {
    int skill;
    int ailment;
    int percent;
};
inline constexpr AilingFeed kPoisonFeed{ 221, 0, 12 };

/// MP times the level while HP is below a share of the maximum; this MP may pass the maximum.
struct WoundedMp {
    int skill;
    int belowPercent;
    int mpPerLevel;
};
inline constexpr WoundedMp kWoundedMp{ 299, 66, 1 };

/// The stats of `stats` not raised fall by `percent` x level, not past `floor`.
struct Slump {
    int skill;
    int percent;
    int floor;
    StatMask stats;
};
inline constexpr Slump kSlump{ 314, -6, -50, kFiveStats };

/// One of these, each as likely: HP in percent of the maximum x level, MP x level, or one stat of `stats` raised
/// by `percent` x level.
struct Blessing {
    int skill;
    int hpPercent;
    int mp;
    int percent;
    StatMask stats;
};
inline constexpr Blessing kBlessing{ 316, 10, 1, 10, kAttack | kDefence | kMind | kSpeed };

/// `perFoe` rises by `percent` for each foe past the first, `perMissing` by `percent` for each foe short of
/// `fullFoes`.
struct Outnumbered {
    int skill;
    int percent;
    StatMask perFoe;
    int fullFoes;
    StatMask perMissing;
};
inline constexpr Outnumbered kOutnumbered{ 321, 3, kSpeed, 5, kAttack };

/// Heals every front member by base + perLevel x level percent of its maximum HP, while the holder stands in
/// front with its gauge past full.
struct FrontHeal {
    int skill;
    int base;
    int perLevel;
};
inline constexpr FrontHeal kOverflowHeal{ 1043, 1, 1 };

/// Heals the holder in front by the total of its own lowered stats (or ailments' strengths): 1 % of the maximum HP
/// for each `hpStep` of it, and 1 + total / `mpStep` MP.
struct Feed {
    int skill;
    int hpStep;
    int mpStep;
};
inline constexpr Feed kLossFeed{ 1063, 4, 50 };
inline constexpr Feed kAilmentFeed{ 1073, 5000, 15000 };
/// The member whose lowered stats count a third for the loss feed.
inline constexpr int kThirdLossRoster = 22;
inline constexpr int kThirdLossDivisor = 3;

/// HP and MP each by what the other lacks: HP of `hpBase` + the MP missing (in percent) / `hpDivisor` percent of
/// the maximum, and MP of the HP missing (in percent) / `mpDivisor`, 1 more while HP is not full.
struct Balance {
    int skill;
    int hpBase;
    int hpDivisor;
    int mpDivisor;
};
inline constexpr Balance kBalanceRegen{ 327, 4, 5, 25 };

/// `mp` at `chance` x level percent.
struct MpChance {
    int skill;
    int chance;
    int mp;
};
inline constexpr MpChance kMpTrickle{ 1081, 20, 1 };

/// Every front member's lowered stats (or its ailments, death aside) shrink to numerator / denominator.
inline constexpr Fraction kLossFade{ 1091, 4, 5 };
inline constexpr Fraction kAilmentFade{ 1092, 4, 5 };

/// A mana charge gives `mp` MP at the start of each of its bearer's turns while its value is at least `atLeast`.
struct ChargedMp {
    int action;
    int mp;
    int atLeast;
};
inline constexpr ChargedMp kManaChargeMp{ 1381, 1, 30 };

} // namespace passive_rule
