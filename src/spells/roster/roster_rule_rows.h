// The numbers of what roster spells do by their own rule at the hit, beyond their effect rows: a stat change of the
// caster or of the front, ailments and stat-downs eased or spent for damage, action gauges cut or drained, and what a
// foe knocked out by the spell gives. The classes and the battle compute with these rows, and the spells' texts are
// held to them (tests/tables).
#pragma once

namespace roster_rules {

/// Whose entries a rule reaches.
enum class Reach {
    Caster,
    Front, ///< every front member, the caster among them
    FrontOthers, ///< the front but the caster
    Target, ///< the spell's one target
    HitUnits, ///< every unit the spell hit
};

/// A level-scaled number: base + perLevel x L + perHalf x ((L - 1) / 2).
struct Scaled {
    int base;
    int perLevel = 0;
    int perHalf = 0;
};

constexpr int At(Scaled s, int level)
{
    return s.base + s.perLevel * level + s.perHalf * ((level - 1) / 2);
}

/// The stat changes 10 + k for each bit k of `stats` moved by the amount in percent: a raise stops at +100, a
/// lowering at -50. A finishing shift comes only when the spell's target is knocked out at the hit.
struct StatShift {
    int spell;
    Reach reach;
    unsigned stats;
    Scaled amount;
    bool finishing = false;
};

inline constexpr unsigned kFiveStats = 0b11111;
inline constexpr unsigned kMagicStat = 0b00100;
inline constexpr unsigned kSpeedStat = 0b10000;
inline constexpr unsigned kDefenceAndMind = 0b01010;

inline constexpr StatShift kSoulShotRaise{ 576, Reach::Caster, kFiveStats, { 13, 1, 1 } };
inline constexpr StatShift kGaleBladeRaise{ 586, Reach::Caster, kSpeedStat, { 22, 2 } };
inline constexpr StatShift kPyreShifts[] = {
    { 616, Reach::Caster, kMagicStat, { 19, 1 } },
    { 616, Reach::Caster, kDefenceAndMind, { -13, 1 } },
    { 616, Reach::Caster, kSpeedStat, { -9, 1 } },
};
/// Drawn only from the front, with the drain below.
inline constexpr StatShift kBlazeRiteLowering{ 702, Reach::Front, kFiveStats, { -10 } };
inline constexpr StatShift kWhirlFangShifts[] = {
    { 720, Reach::Caster, kSpeedStat, { 11, 1 } },
    { 720, Reach::Caster, kSpeedStat, { 18, 2 }, true },
};

/// Ailments (when `ailments`) and stat-downs of the reach kept at `keep` percent of their strength, truncated toward 0.
struct Easing {
    int spell;
    Reach reach;
    bool ailments;
    Scaled keep;
};

inline constexpr Easing kEarthShotEasing{ 577, Reach::Caster, true, { 50 } };
/// 40 at level 1, 5 less a level above it.
inline constexpr Easing kShadowWardEasing{ 537, Reach::Front, false, { 45, -5 } };

/// The reach's stat-downs cleared whole; the damage dealt rises by `percent` of their sum, in percent.
struct SpentDowns {
    int spell;
    Reach reach;
    int percent;
};

inline constexpr SpentDowns kDarkCircleSpent{ 606, Reach::Caster, 150 };

struct Fraction {
    int numerator;
    int denominator;
};

/// The reach's action gauges kept at a fraction: `random` in a random encounter of the map, `elsewhere` in the
/// battles of events, bosses and wanderers.
struct GaugeCut {
    int spell;
    Reach reach;
    Fraction random;
    Fraction elsewhere;
};

inline constexpr GaugeCut kSpiritBladeCut{ 705, Reach::Target, { 2, 3 }, { 17, 20 } };
inline constexpr GaugeCut kHolyRiteCut{ 707, Reach::HitUnits, { 3, 4 }, { 92, 100 } };
inline constexpr GaugeCut kSpiritDanceCut{ 730, Reach::FrontOthers, { 4, 5 }, { 4, 5 } };

/// Cast from the front, the front's gauges and MP each lowered by these, neither below 0.
struct FrontDrain {
    int spell;
    int gauge;
    int mp;
};

inline constexpr FrontDrain kMoonDanceDrain{ 701, 1000, 1 };
inline constexpr FrontDrain kBlazeRiteDrain{ 702, 2400, 2 };

/// What a foe knocked out by the spell's hit gives more: its money, its experience or its drop chances.
enum class Spoil { Money, Exp, Drops };

/// The spoil raised by `percent` of itself, truncated.
struct KillReward {
    int spell;
    Spoil spoil;
    int percent;
};

inline constexpr KillReward kKillRewards[] = {
    { 600, Spoil::Money, 66 },
    { 601, Spoil::Drops, 100 },
    { 602, Spoil::Exp, 66 },
};

} // namespace roster_rules
