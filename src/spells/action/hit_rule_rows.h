// The kinds of rule an action applies by its own class, beyond its effect rows, as rows the classes and the battle
// compute with: a stat change of the caster or of the front, ailments and stat-downs eased or spent for damage,
// action gauges cut or drained, HP or MP given up, lowerings drawn as the action is built, and what a foe knocked out
// by the action gives. Each family's rows are beside its classes (roster_rule_rows.h, subclass_rule_rows.h,
// enemy_rule_rows.h); the texts are held to them (tests/tables).
#pragma once

namespace hit_rules {

/// Whose entries a rule reaches.
enum class Reach {
    Caster,
    Front, ///< every front member, the caster among them
    FrontOthers, ///< the front but the caster
    Target, ///< the action's one target
    HitUnits, ///< every unit the action hit
    FrontAndFoes, ///< the front and the enemy side, the reserve left out
    Foes, ///< the enemy side
    Damaged, ///< every unit the action is to damage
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
/// lowering at -50. A finishing shift comes only when the target is knocked out at the hit; none below `minLevel`.
struct StatShift {
    int spell;
    Reach reach;
    unsigned stats;
    Scaled amount;
    bool finishing = false;
    int minLevel = 0;
};

inline constexpr unsigned kFiveStats = 0b11111;
inline constexpr unsigned kDefenceStat = 0b00010;
inline constexpr unsigned kMagicStat = 0b00100;
inline constexpr unsigned kSpeedStat = 0b10000;
inline constexpr unsigned kDefenceAndMind = 0b01010;
inline constexpr unsigned kAttackAndMagic = 0b00101;

/// Ailments (when `ailments`) and stat-downs of the reach kept at `keep` percent of their strength, truncated toward 0.
struct Easing {
    int spell;
    Reach reach;
    bool ailments;
    Scaled keep;
};

/// The reach's stat-downs cleared whole; the damage dealt rises by `percent` of their sum, in percent (0: none).
struct SpentDowns {
    int spell;
    Reach reach;
    int percent;
};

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

/// The reach's action gauges moved by the amount, forward or back, never below 0.
struct GaugeShift {
    int spell;
    Reach reach;
    Scaled amount;
};

/// The reach's MP raised by `mp`, at most to their maximum.
struct MpGift {
    int spell;
    Reach reach;
    int mp;
};

/// The reach's stat raises each strengthened by `percent` of themselves, truncated, at most to +100.
struct RaiseBoost {
    int spell;
    Reach reach;
    Scaled percent;
};

/// The damage to those of the reach in `ailment` (0-6) made `percent` of itself, truncated.
struct AilingBonus {
    int spell;
    Reach reach;
    int ailment;
    Scaled percent;
};

/// The ailment (0-6) written on the reach at `strength`, whatever their resistance.
struct SureAilment {
    int spell;
    Reach reach;
    int ailment;
    Scaled strength;
};

/// The reach's HP kept at a fraction, truncated.
struct HpCut {
    int spell;
    Reach reach;
    Fraction keep;
};

/// Cast from the front, the front's gauges and MP each lowered by these, neither below 0.
struct FrontDrain {
    int spell;
    int gauge;
    int mp;
};

/// The caster gives up this percent of its maximum HP (`ofMax`) or of its HP as it stands.
struct HpPrice {
    int spell;
    bool ofMax;
    Scaled percent;
};

/// At the hit the caster loses all its MP, and every damage or heal of the action grows by `percentPerMp` for each
/// MP above `above` (and shrinks for each below).
struct MpBurn {
    int spell;
    int percentPerMp;
    int above;
};

/// A gamble on the target's damage: the chance in percent is `base`, plus `perKnockout` for each party member
/// knocked out so far, plus the percent of HP the caster has lost divided by `lostHpShare`, plus `manyFoes` with two
/// or more foes standing, plus `perPartyAffliction` for each ailment (at 1 or more) and stat-down of the party and
/// `perTargetAffliction` for each of the target's. A win multiplies the target's damage by `multiplier`.
struct Gamble {
    int spell;
    int base;
    int perKnockout;
    int lostHpShare;
    int manyFoes;
    int perPartyAffliction;
    int perTargetAffliction;
    int multiplier;
};

/// The action's damage lands only on units in `ailment` (0-6); then that ailment is cleared on every unit, of
/// either side.
struct AilingOnly {
    int spell;
    int ailment;
};

/// The reach's action gauges set to the amount (10000 a full gauge).
struct GaugeSet {
    int spell;
    Reach reach;
    Scaled gauge;
};

/// The reach healed by a share of its maximum HP, truncated, with the action's other changes.
struct MaxHpHeal {
    int spell;
    Reach reach;
    Fraction share;
};

/// Paralysis and heaviness each cured by a roll of `cureChance`, made once a cast; each front member a cure reached
/// healed at once by `healPercent` of its maximum HP.
struct CureHeal {
    int spell;
    Scaled cureChance;
    Scaled healPercent;
};

/// Each stat raise of the reach cleared by its own roll of `chance`.
struct RaiseStrip {
    int spell;
    Reach reach;
    Scaled chance;
};

/// Each ailment but instant death on the reach grown by a part of itself: paralysis by 1/`paralysisShare`, the
/// others by 1/`otherShare`, truncated.
struct AilmentGrowth {
    int spell;
    Reach reach;
    int paralysisShare;
    int otherShare;
};

/// For each roster member `roster` in the party, the action gains `magicPercent` on its magic coefficient, `power`
/// and `gauge` on the gauge after acting; a member in the front row counts twice, in reserve once.
struct MemberBonus {
    int spell;
    int roster;
    int magicPercent;
    int power;
    int gauge;
};

/// The caster's stat changes written on the target: every change below level `raisesFrom`, from it only the raises,
/// and at level `addsAt` the raises added to the target's, at most to +100.
struct ChangeCopy {
    int spell;
    int raisesFrom;
    int addsAt;
};

/// With skill `skill`, the reserve's `stats` raised by the amount, at most to +100.
struct ReserveRally {
    int spell;
    int skill;
    unsigned stats;
    Scaled amount;
};

/// Cast from the front: the other front members' gauges filled, and all the caster's MP spent, each MP past the
/// action's cost adding `gaugePerMp` to the caster's gauge after acting.
struct MpToGauge {
    int spell;
    int gaugePerMp;
};

/// The caster's gauge after acting, set by the action's level in place of its row's.
struct GaugeAfter {
    int spell;
    Scaled gauge;
};

/// A heal that grows in from `minLevel`: below it power and coefficient are 0.
struct HealFromLevel {
    int spell;
    int minLevel;
    Scaled power;
    Scaled magicCoef; ///< negative: the coefficient of a heal
};

/// Stat lowerings drawn as the action is built: each stat of `stats` in order, one draw of 0 to `drawTop` each, a 0
/// adding a lowering of `amount` at `chance` percent to the action's entry of that stat.
struct DrawnLowering {
    int spell;
    unsigned stats;
    int drawTop;
    int amount;
    Scaled chance;
};

/// What a foe knocked out by the action's hit gives more: its money, its experience or its drop chances.
enum class Spoil { Money, Exp, Drops };

/// The spoil raised by `percent` of itself, truncated.
struct KillReward {
    int spell;
    Spoil spoil;
    int percent;
};

} // namespace hit_rules
