// The numbers the battle's passive rules compute with, for the unique skills, the skill families and the equipment
// pieces that act in a battle. Each rule reads its row here, and the skill and item texts are held to the same rows
// (tests/tables), so that a number, a stat, an element, an ailment or its chance cannot change in one place only.
#pragma once

#include <array>

namespace passive_rule {

/// Stats as bits, in the order of the stat-change entries 10-16.
using StatMask = unsigned;
inline constexpr StatMask kAttack = 1u << 0;
inline constexpr StatMask kDefence = 1u << 1;
inline constexpr StatMask kMagic = 1u << 2;
inline constexpr StatMask kMind = 1u << 3;
inline constexpr StatMask kSpeed = 1u << 4;
inline constexpr StatMask kAccuracy = 1u << 5;
inline constexpr StatMask kEvasion = 1u << 6;
/// Attack to speed, the stats the stat changes of entries 10-14 reach.
inline constexpr StatMask kFiveStats = kAttack | kDefence | kMagic | kMind | kSpeed;
/// Every stat the battle asks for with passives: the five, accuracy and evasion.
inline constexpr StatMask kEveryStat = kFiveStats | kAccuracy | kEvasion;

/// The bit of a stat-change entry 10-16.
constexpr StatMask EntryBit(int entry)
{
    return 1u << (entry - 10);
}

/// A row's percent at a level of its skill: times the level where it grows with it.
template <class Row> constexpr int PercentAt(const Row& row, int level)
{
    return row.perLevel ? row.percent * level : row.percent;
}

/// What one point of a situational entry stands for, as the passive refresh sets it.
enum class Count {
    Once, ///< the entry is 1 while the condition holds
    Level, ///< the holder's level of the skill, or the front's highest
    Unit, ///< one point a unit or member that meets the condition
    CompanionLevel, ///< the level once for each named companion in the front row
};

/// Whose stats the entry raises: the holder's own, or every member's (the front's highest level counts).
enum class Whom { Own, Party };

/// A situational passive: the skill sets `entry`, and the stat rule raises `stats` by `percent` per point of it.
struct StatStep {
    int skill;
    int entry;
    int percent;
    StatMask stats;
    Count count;
    Whom whom;
};

// clang-format off
inline constexpr StatStep kSerikaReserveSpeed{ 204, 100, 15, kSpeed,             Count::Level,          Whom::Own };
inline constexpr StatStep kRizeReserveMagic  { 211, 101, 15, kMagic,             Count::Level,          Whom::Own };
inline constexpr StatStep kPartyAccuracy     { 215, 102, 25, kAccuracy,          Count::Level,          Whom::Party };
inline constexpr StatStep kLoweredCount      { 219, 104,  5, kEveryStat,         Count::Unit,           Whom::Own };
inline constexpr StatStep kPoisonedCount     { 222, 105,  5, kEveryStat,         Count::Unit,           Whom::Own };
inline constexpr StatStep kCompanions224     { 224, 106,  8, kFiveStats,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kLastStand         { 235, 109, 25, kEveryStat,         Count::Once,           Whom::Own };
inline constexpr StatStep kHarukaFrontPower  { 241, 110, 20, kAttack | kMagic,   Count::Level,          Whom::Own };
inline constexpr StatStep kCompanions246     { 246, 111,  8, kEveryStat,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kRazanFrontPower   { 253, 113, 15, kAttack | kMagic,   Count::Level,          Whom::Own };
inline constexpr StatStep kCompanions260     { 260, 114,  7, kEveryStat,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kMireaFrontGuard   { 264, 115, 15, kDefence | kMind,   Count::Level,          Whom::Own };
inline constexpr StatStep kCompanions267     { 267, 116,  5, kEveryStat,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kCompanions275     { 275, 118,  8, kEveryStat,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kFallenAllies      { 283, 119,  4, kEveryStat,         Count::Unit,           Whom::Own };
inline constexpr StatStep kSilencedCount     { 285, 120,  5, kEveryStat,         Count::Unit,           Whom::Own };
inline constexpr StatStep kFlankSpeed        { 288, 121, 20, kSpeed,             Count::Level,          Whom::Own };
inline constexpr StatStep kCompanions289     { 289, 122,  8, kEveryStat,         Count::CompanionLevel, Whom::Own };
inline constexpr StatStep kNeneFrontGuard    { 292, 123, 20, kDefence | kMind,   Count::Level,          Whom::Own };
inline constexpr StatStep kPartyEvasion      { 318, 127, 12, kAccuracy | kEvasion, Count::Level,        Whom::Party };
inline constexpr StatStep kCompanions337     { 337, 128, 12, kEveryStat,         Count::CompanionLevel, Whom::Own };
// clang-format on

// The stat rule takes the steps in these three runs, each in its order, every step on the running value: the own
// steps, then (for speed) the reserve rule of `kReserveSpeed`, then the late steps; the tail after the stat changes.
inline constexpr StatStep kOwnSteps[] = { kRizeReserveMagic, kSerikaReserveSpeed, kPartyAccuracy, kHarukaFrontPower,
    kRazanFrontPower, kMireaFrontGuard, kNeneFrontGuard };
inline constexpr StatStep kLateSteps[] = { kFlankSpeed, kCompanions224, kPartyEvasion };
inline constexpr StatStep kTailSteps[] = { kLoweredCount, kPoisonedCount, kLastStand, kCompanions246, kCompanions260,
    kCompanions267, kCompanions275, kFallenAllies, kSilencedCount, kCompanions289, kCompanions337 };

/// A share a skill's rule takes: numerator / denominator.
struct Fraction {
    int skill;
    int numerator;
    int denominator;
};
/// Speed in reserve: raised by this share of itself.
inline constexpr Fraction kReserveSpeed{ 263, 2, 3 };

/// A passive whose entry counts the named roster members in the front row (the holder not counted).
struct CompanionRow {
    const StatStep* step;
    int extra; ///< the entry's second field
    std::array<int, 5> rosters; ///< 0 pads
};

inline constexpr CompanionRow kCompanionRows[] = {
    { &kCompanions224, 100, { 8, 9, 15, 19 } },
    { &kCompanions246, 0, { 12, 35, 44 } },
    { &kCompanions260, 0, { 16, 31, 30 } },
    { &kCompanions267, 0, { 27, 29, 36, 37, 41 } },
    { &kCompanions275, 0, { 23, 24, 25 } },
    { &kCompanions289, 0, { 32, 38, 39 } },
    { &kCompanions337, 0, { 47, 48 } },
};

/// A skill tied to one roster member: the entry is set while the member is (or is not) in the front row.
struct PartnerRow {
    const StatStep* step;
    int roster;
    bool inFront; ///< false: in the party but waiting in reserve
};

inline constexpr PartnerRow kPartnerRows[] = {
    { &kSerikaReserveSpeed, 28, false },
    { &kRizeReserveMagic, 2, false },
    { &kHarukaFrontPower, 33, true },
    { &kRazanFrontPower, 17, true },
    { &kMireaFrontGuard, 4, true },
    { &kNeneFrontGuard, 40, true },
};

/// 337 also heals each turn, per point of its entry: a share of the maximum HP and as much MP as the point.
inline constexpr int kCompanionHealPercent = 6;

// ---- the damage chain --------------------------------------------------------------------------------------------

/// A family of skills, one a member: skill first + k acts on element, stat or creature kind k.
struct Family {
    int first;
    int count;
    int percent;
    bool perLevel;
};
inline constexpr Family kElementPower{ 50, 8, 15, true }; ///< front row: foes take more damage of element k
inline constexpr Family kElementWard{ 60, 8, 15, true }; ///< front row: allies take less damage of element k
inline constexpr Family kSlayer{ 100, 13, 10, true }; ///< front row: more damage against creature kind k

/// Whose HP a condition reads.
enum class WhoseHp { None, Own, Target };

/// A change to a hit's damage: percent (per level where `perLevel`), drawn at `chance` where it is not 0, for
/// actions of `element` where it is not -1, while the HP of `hp` is full where it is not None.
struct DamageRow {
    int id; ///< the skill or the equipment piece
    int percent;
    bool perLevel;
    int chance;
    int element;
    WhoseHp hp;
};

// clang-format off
inline constexpr DamageRow kFrontWard    {   68,   5, true,  0, -1, WhoseHp::None };   ///< the front takes less
inline constexpr DamageRow kAilingTarget {  213,  16, true,  0, -1, WhoseHp::None };   ///< against an ailing foe
inline constexpr DamageRow kWeakPoint    {  277,  12, true,  0, -1, WhoseHp::None };   ///< weakness or strong resistance
inline constexpr DamageRow kFullHpPower  { 1024,   5, true,  0, -1, WhoseHp::Own };    ///< while the holder's HP is full
inline constexpr DamageRow kRowStrike    { 1025,  10, true,  0, -1, WhoseHp::None };   ///< against a row of foes
inline constexpr DamageRow kStarBelt     {  285,  12, false, 0, -1, WhoseHp::Target }; ///< while the target's HP is full
inline constexpr DamageRow kOldCrown     {  312, 200, false, 8, -1, WhoseHp::None };   ///< now and then three times
inline constexpr DamageRow kMoonCloak    {  313, 100, false, 8, -1, WhoseHp::None };   ///< now and then none taken
inline constexpr DamageRow kWarBanner    {  319,  20, false, 0, -1, WhoseHp::None };   ///< more dealt, as much less taken
/// Pieces that raise the damage against a weakness or a strong resistance.
inline constexpr DamageRow kMarkedPieces[] = {
    {  267,  10, false, 0, -1, WhoseHp::None },
    {  309,  10, false, 0, -1, WhoseHp::None },
};
/// Pieces that raise the damage of actions of their element.
inline constexpr DamageRow kElementPieces[] = {
    {  302,  10, false, 0,  0, WhoseHp::None }, ///< fire
    {  315,  10, false, 0,  2, WhoseHp::None }, ///< wind
};
// clang-format on

// ---- stat changes counted otherwise --------------------------------------------------------------------------------

/// While any of the holder's own `when` stats is lowered, the skill sets `entry` (its second field `extra`), and the
/// holder's lowered `stats` then count as a raise of `factor` times their size.
struct LossTurn {
    int skill;
    int entry;
    int extra;
    StatMask when;
    StatMask stats;
    int factor;
};

// clang-format off
inline constexpr LossTurn kAttackLossTurn{ 232, 108, 100, kAttack | kMagic,      kAttack | kMagic,   1 };
inline constexpr LossTurn kGuardLossTurn { 250, 112,   0, kDefence | kMind,     kDefence | kMind,   1 };
inline constexpr LossTurn kDoubledLoss   { 272, 117,   0, kFiveStats | kAccuracy, kEveryStat,      2 };
inline constexpr LossTurn kSpeedLossTurn { 303, 126,   0, kSpeed,               kSpeed,             1 };
// clang-format on

/// The holder counts the other side's stat changes in a hit otherwise: raises times `raiseFactor` and losses times
/// `lossFactor` (1 leaves them, 0 ignores them, -1 turns them around); the target's `whenAttacking` stats as the
/// holder attacks, the attacker's `whenHit` stats as anything but a heal reaches the holder.
struct FoeChanges {
    int skill;
    int raiseFactor;
    int lossFactor;
    StatMask whenAttacking;
    StatMask whenHit;
};

/// The attacker's stats a hit's offence reads.
inline constexpr StatMask kOffenceStats = kAttack | kDefence | kMagic | kMind;

// clang-format off
inline constexpr FoeChanges kIgnoreRaises{ 216,  0, 1, kDefence | kMind, kOffenceStats };
inline constexpr FoeChanges kExploitLoss { 295,  1, 2, kDefence | kMind, 0 };
inline constexpr FoeChanges kInvertRaises{ 340, -1, 1, kDefence | kMind, kOffenceStats };
// clang-format on

/// Where a holder must stand for its skill to work.
enum class Stand { Anywhere, Front };

/// While a holder stands where `stand` says, a party member hit by a foe's attack meets it with a guard of
/// `numerator` / `denominator` the guard of the better of its defence and mind alone, the rest its usual guard.
struct GuardBlend {
    int skill;
    Stand stand;
    int numerator;
    int denominator;
};
inline constexpr GuardBlend kBetterGuard{ 309, Stand::Front, 1, 2 };

/// While its entry is set (to the holder's level, or 1), the holder deals `dealt` and takes `taken` percent more
/// per point of it; a negative percent is less.
struct Stance {
    int skill;
    int entry;
    int dealt;
    int taken;
};

// clang-format off
inline constexpr Stance kAilingStance  { 218, 103, 12, -12 }; ///< while ailing, death aside
inline constexpr Stance kAfflictedFury { 231, 107, 10,   0 }; ///< while ailing or lowered
inline constexpr Stance kFlankGuard    { 288, 121,  0, -16 }; ///< a full front, not its leader
inline constexpr Stance kRearStrike    { 300, 124, 16,   0 }; ///< fourth of a full front
inline constexpr Stance kVanguardStrike{ 301, 125, 12,   0 }; ///< leading a full front
// clang-format on

/// The seat a skill asks of its holder in a full front: slot `slot`, or any slot but it where `elsewhere`.
struct Seat {
    int skill;
    int slot;
    bool elsewhere;
};
inline constexpr Seat kFlankSeat{ 288, 0, true };
inline constexpr Seat kRearSeat{ 300, 3, false };
inline constexpr Seat kVanguardSeat{ 301, 0, false };
inline constexpr Seat kDecoySeat{ 1001, 0, false };

constexpr bool Seated(const Seat& seat, int slot, bool fullFront)
{
    return fullFront && (slot == seat.slot) != seat.elsewhere;
}

/// The holder deals `dealt` and takes `taken` percent more per level of the skill; a negative percent is less.
struct LevelStance {
    int skill;
    int dealt;
    int taken;
};
inline constexpr LevelStance kGambler{ 1112, 15, 50 };
inline constexpr LevelStance kSteady{ 1132, 5, -5 };

/// More damage the more HP is left, while the HP of `hp` is not full: its HP percent times `percent` / 100.
struct HpShare {
    int skill;
    int percent;
    WhoseHp hp;
};
inline constexpr HpShare kHpShares[] = {
    { 328, 40, WhoseHp::Target },
    { 317, 66, WhoseHp::Target },
    { 320, 66, WhoseHp::Own },
};

/// A percent per level, or per point of an entry.
struct Percent {
    int skill;
    int percent;
};
inline constexpr Percent kOverheat{ 258, 20 }; ///< more damage per point of heat
inline constexpr Percent kElementGuard{ 270, 35 }; ///< less damage of the elements just used, per level
inline constexpr Percent kReceivedHeal{ 287, 33 }; ///< more healing received, per level

// ---- what an attack carries --------------------------------------------------------------------------------------

/// What an attack carries on top of its own effects: the amount and the chance are added to the action's entry
/// (ailment k, or the stat change 10 + k), which then lasts 100 gauge ticks.
struct StrikeFamily {
    int first;
    int count;
    int amount;
    int chance;
};
inline constexpr StrikeFamily kAilmentStrike{ 140, 7, 5000, 25 }; ///< ailment k
inline constexpr StrikeFamily kLoweringStrike{ 147, 5, -12, 66 }; ///< attack to speed lowered

/// An equipment piece that carries an ailment with the holder's attacks, as the skills above do.
struct ItemStrike {
    int item;
    int ailment;
    int amount;
    int chance;
};
inline constexpr ItemStrike kItemStrikes[] = {
    { 18, 0, 5000, 20 },
    { 19, 1, 6600, 8 },
    { 20, 2, 5000, 20 },
    { 21, 3, 6600, 8 },
    { 22, 4, 5000, 20 },
    { 23, 5, 5000, 20 },
    { 24, 6, 6600, 8 },
};

/// A percent, times the level of the skill where `perLevel`.
struct ScaledPercent {
    int skill;
    int percent;
    bool perLevel;
};

/// What calls a surge: the holder's turn (each turn, at full MP, once the party has fallen enough, or when it
/// cures itself), its hit on a foe in the surge's ailment, its action killing a foe or none, each foe its action
/// kills outright, a hit on its weakness, or its own fall.
enum class Cause { Turn, FullMp, PartyFalls, SelfCure, HitAiling, Kill, NoKill, DeathKill, HitOnWeakness, Fall };

/// A gain on a rule's condition `cause`: HP in percent of the maximum, MP, and a raise of `stats`; MP and the raise
/// times the level where set. The rules of each turn and of each action read these.
struct Surge {
    int skill;
    Cause cause;
    int hpPercent;
    int mp;
    bool mpPerLevel;
    int percent;
    bool perLevel;
    StatMask stats;
    int ailment = -1; ///< the foe's ailment a hit must find, for `Cause::HitAiling`
};

// clang-format off
inline constexpr Surge kFearFeast    { 239, Cause::HitAiling,      0, 1, true,  10, true,  kFiveStats, 4 };
inline constexpr Surge kKillSurge    { 247, Cause::Kill,           0, 1, true,   8, true,  kFiveStats };
inline constexpr Surge kDeathHarvest { 312, Cause::DeathKill,     12, 1, false, 12, false, kFiveStats };
inline constexpr Surge kKillRecovery { 315, Cause::Kill,          33, 1, false, 20, false, kFiveStats };
inline constexpr Surge kMissedKill   { 322, Cause::NoKill,         0, 0, false,  7, false, kFiveStats };
inline constexpr Surge kKillOrMp     { 330, Cause::Kill,           0, 0, false, 15, false, kFiveStats };
inline constexpr Surge kMissOrMp     { 330, Cause::NoKill,         0, 1, false,  0, false, kFiveStats };
inline constexpr Surge kWeakSpotHit  { 326, Cause::HitOnWeakness,  0, 0, false, 25, false, kFiveStats };
inline constexpr Surge kFallenRally  { 290, Cause::Fall,           0, 0, false, 33, false, kFiveStats }; ///< to the other front members
// clang-format on
/// The surges an action's end calls, by whether it killed a foe, in the order the rule takes them.
inline constexpr Surge kActionSurges[] = { kKillSurge, kKillOrMp, kMissOrMp, kKillRecovery, kMissedKill };

// ---- each turn ---------------------------------------------------------------------------------------------------

/// The families 130-134 (the front's stat k rises), 135-139 (every foe's stat k may fall, at the chance below,
/// less the foe's lowering resistance) and 331-335 (the holder's stat k rises).
inline constexpr Family kFrontRaise{ 130, 5, 4, true };
inline constexpr Family kFoeLowering{ 135, 5, -4, true };
inline constexpr int kFoeLoweringChance = 80;
inline constexpr Family kOwnRaise{ 331, 5, 14, false };

/// A stat rise each turn: percent per level where `perLevel`.
struct TurnRaise {
    int skill;
    int percent;
    bool perLevel;
    StatMask stats;
};
inline constexpr TurnRaise kTurnSpeedUp{ 230, 10, false, kSpeed };
inline constexpr TurnRaise kTurnGrowth{ 298, 3, true, kFiveStats };

/// HP each turn, in percent of the maximum (per level where `perLevel`).
struct TurnHeal {
    int skill;
    int percent;
    bool perLevel;
};
inline constexpr TurnHeal kTurnRegen{ 228, 10, false };
inline constexpr TurnHeal kLevelledRegen{ 265, 10, true };
inline constexpr TurnHeal kStrongRegen{ 336, 14, false };

/// Every foe may be paralysed each turn: at the chance, with the strength per level. A creature of `kind` is
/// reached at `kindChance` instead, `kindBonus` per level stronger. The foe's resistance to the ailment is taken
/// from the chance, and half of it in percent from the strength, for every foe alike.
struct Aura {
    int skill;
    int ailment;
    int chance;
    int perLevel;
    int kind;
    int kindChance;
    int kindBonus;
};
inline constexpr Aura kParalysingAura{ 319, 1, 60, 500, 9, 100, 300 };

// ---- after a battle ----------------------------------------------------------------------------------------------

/// TP a won battle costs: a front member loses its HP band less `frontPerLevel` x level, at least `frontFloor`; one
/// knocked out loses `fallenLoss` less `fallenPerLevel` x level.
struct TpThrift {
    int skill;
    int frontPerLevel;
    int frontFloor;
    int fallenLoss;
    int fallenPerLevel;
};
inline constexpr TpThrift kTpThrift{ 240, 1, 1, 10, 3 };

/// After an escape the front loses its HP band times `factor`, times `thriftFactor` while anyone holds the skill.
struct EscapeThrift {
    int skill;
    int factor;
    int thriftFactor;
};
inline constexpr EscapeThrift kEscapeThrift{ 248, 3, 2 };

} // namespace passive_rule
