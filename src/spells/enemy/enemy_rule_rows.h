// The numbers of what enemy skills do by their own class: rows of the kinds in hit_rule_rows.h, and of the kinds
// below, which only enemy skills apply so far (their rules in enemy_hit_rules.h).
#pragma once

#include "battle/battle.h"
#include "battle/unit.h"
#include "spells/action/hit_rule_rows.h"

#include <algorithm>
#include <cstddef>

namespace enemy_rules {

using hit_rules::Fraction;
using hit_rules::Reach;

/// When the target is knocked out at the hit, the reach regains `percent` of its maximum HP at once, not through
/// its pending change, and ends at most at its maximum.
struct FinishingRegain {
    int spell;
    Reach reach;
    int percent;
};

/// The reach's MP kept at a fraction, truncated.
struct MpCut {
    int spell;
    Reach reach;
    Fraction keep;
};

/// The reach's MP lowered by `mp`, not below 0.
struct MpLoss {
    int spell;
    Reach reach;
    int mp;
};

/// The reach's maximum MP lowered by `mp`, without a floor; an MP left above the new maximum falls to it, but not
/// below 0, since a victory copies the MP back into the character record.
struct MaxMpLoss {
    int spell;
    Reach reach;
    int mp;
};

/// When the target takes damage, each of the reach heals `times` that damage, in place of its own pending change,
/// its number not drawn.
struct DamageDrain {
    int spell;
    Reach reach;
    int times;
};

/// The caster heals `percentPerMp` of its maximum HP for each MP a hit target has left; its number is drawn even
/// when the target was missed and the heal is nothing.
struct MpLeftHeal {
    int spell;
    int percentPerMp;
};

/// The reach healed by `percent` of its maximum HP, truncated, with the action's other changes.
struct LevelShareHeal {
    int spell;
    Reach reach;
    hit_rules::Scaled percent;
};

enum class Vital { Hp, Mp };

/// The reach's HP or MP set to `value`; with `reserveToo` the party's reserve as well.
struct VitalSet {
    int spell;
    Reach reach;
    bool reserveToo;
    Vital vital;
    int value;
};

/// Which values of the entries an entry clear takes.
enum class Sign { Positive, Negative, Any };

/// The reach's effect entries `first` to `last` of the sign cleared: `whole`, the entry reset; otherwise its value
/// alone set to 0.
struct EntryClear {
    int spell;
    Reach reach;
    int first;
    int last;
    Sign sign;
    bool whole;
};

/// Each of the reach about to take damage loses that damage off its maximum HP, to no less than `floor`.
struct DamageMaxHpCut {
    int spell;
    Reach reach;
    int floor;
};

/// Where a summon brings its enemies.
enum class SummonInto {
    EmptySlots, ///< every enemy slot that is empty when its turn comes, in slot order
    FirstStanding, ///< the first enemy slot holding a unit, which the newcomer replaces
    Slot, ///< the row's slot, whatever stood there replaced
};

/// Leaves a summoned slot's gauge as it was, so that the newcomer starts from whatever its slot held.
inline constexpr int kGaugeKept = -1;

/// Enemy `enemy` brought into the slots of `into`. With a `drawnEnemy`, each slot draws random(1) just before its
/// enemy comes: 1 calls `enemy`, 0 `drawnEnemy`. The variant is `firstVariant` at level 1 and `variant` at the
/// levels past it; with a `lastLevel`, nothing comes at a level outside 1 to it. Each filled slot's gauge is set to
/// `gauge`.
struct Summon {
    int spell;
    SummonInto into;
    int slot; ///< the slot `SummonInto::Slot` fills
    int enemy;
    int drawnEnemy;
    int firstVariant;
    hit_rules::Scaled variant;
    int lastLevel;
    int gauge;
};

/// Each of the reach in `ailment` (0-6, at 1 or more) knocked out, its HP as it stands.
struct AilingKnockout {
    int spell;
    Reach reach;
    int ailment;
};

/// The reach's action gauges raised to `gauge` where they are below it.
struct GaugeFloor {
    int spell;
    Reach reach;
    int gauge;
};

/// From level `fromLevel` on, the action's power is its record's times the level.
struct PowerTimesLevel {
    int spell;
    int fromLevel;
};

/// With `minMembers` party members or more, each front member in slot order swaps places with another party member
/// drawn at random.
struct PartyShuffle {
    int spell;
    int minMembers;
};

/// A copy a split brings in has its maximum HP, and its HP with it, divided by `divisor` for each time its slot was
/// filled before in the caster's line, worked in double precision and truncated, and kept at `leastHp` at least: a
/// copy at 0 HP would be a fallen unit that yet holds its slot and acts.
struct GenerationCut {
    int spell;
    int divisor;
    int leastHp;
};

/// The row of `spell` among the rows of one kind; a class asking for a row that is not there does not compile.
template <class Row, std::size_t N> consteval const Row& RowOf(const Row (&rows)[N], int spell)
{
    for (const Row& row : rows)
        if (row.spell == spell)
            return row;
    throw "an enemy skill without its rule row";
}

/// Comes only while the knock-out is seen at the hit, which it never is today (knockout_at_hit.h).
inline constexpr FinishingRegain kSwallowRegain{ 20047, Reach::Caster, 20 };

/// Kept at -200 percent: each of the caster's downs becomes a raise twice its size, without the +100 stop.
inline constexpr hit_rules::Easing kDownReversal{ 20052, Reach::Caster, false, { -200 } };

/// One chance in three for each stat.
inline constexpr hit_rules::DrawnLowering kCometLowering{ 20055, hit_rules::kFiveStats, 2, -25, { 75, 5 } };

/// The one-target skills' hit units are their target when the roll hit it.
inline constexpr MpCut kMpHalvings[] = {
    { 20091, Reach::HitUnits, { 1, 2 } },
    { 20121, Reach::HitUnits, { 1, 2 } },
};
/// Cast on the front, whose hit members are the units it hit.
inline constexpr MpLoss kManaMistLoss{ 20104, Reach::HitUnits, 2 };
inline constexpr MaxMpLoss kManaCollapseLoss{ 20150, Reach::Front, 2 };

inline constexpr DamageDrain kDrains[] = {
    { 20046, Reach::Caster, 1 },
    { 20099, Reach::Caster, 1 },
    // The caster, an enemy, among the healed.
    { 20127, Reach::Foes, 10 },
};
/// Read after the target's MP was halved by its row above.
inline constexpr MpLeftHeal kMindEaterHeal{ 20121, 1 };

inline constexpr hit_rules::MaxHpHeal kHalfHeals[] = {
    { 20117, Reach::Caster, { 1, 2 } },
    { 20123, Reach::Caster, { 1, 2 } },
};
/// Heals of the level in percent: the caster, the enemy side, or the one target.
inline constexpr LevelShareHeal kLevelHeals[] = {
    { 20045, Reach::Caster, { 0, 1 } },
    { 20056, Reach::Caster, { 0, 1 } },
    { 20118, Reach::Foes, { 0, 1 } },
    { 20144, Reach::Target, { 0, 1 } },
};
// clang-format off
inline constexpr VitalSet kVitalSets[] = {
    // The caster's HP left after it gave it to the front it hit.
    { 20034, Reach::Caster,   false, Vital::Hp, 1 },
    { 20102, Reach::Target,   false, Vital::Hp, 1 },
    // The caster's price for filling its side's gauges.
    { 20109, Reach::Caster,   false, Vital::Hp, 1 },
    { 20113, Reach::Front,    true,  Vital::Hp, 1 },
    { 20153, Reach::Front,    false, Vital::Hp, 1 },
    // A one-target skill: its hit unit is the target when the roll hit it.
    { 20108, Reach::HitUnits, false, Vital::Mp, 0 },
    { 20112, Reach::Front,    true,  Vital::Mp, 0 },
    { 20152, Reach::Front,    false, Vital::Mp, 0 },
};
// clang-format on
// clang-format off
/// Of the stat changes, the five stats only, but for the raises the front loses: every entry up to the last that
/// carries one.
inline constexpr EntryClear kEntryClears[] = {
    { 20119, Reach::Foes,   kEffectPoison,       kEffectInstantDeath,     Sign::Positive, true },
    { 20119, Reach::Foes,   kEffectAttackChange, kEffectAttackChange + 4, Sign::Negative, false },
    { 20160, Reach::Caster, kEffectAttackChange, kEffectAttackChange + 4, Sign::Any,      false },
    { 20161, Reach::Front,  kEffectAttackChange, 49,                      Sign::Positive, true },
};
// clang-format on
inline constexpr DamageMaxHpCut kMaxHpCuts[] = {
    { 20148, Reach::Front, 1 },
    { 20149, Reach::Front, 1 },
};
/// The stat changes raised by the level.
inline constexpr hit_rules::StatShift kUsurpRaise{ 20130, Reach::Caster, hit_rules::kFiveStats, { 0, 1 } };
/// The ally's HP halved for the caster's strength.
inline constexpr hit_rules::HpCut kSacrificeCut{ 20136, Reach::Target, { 1, 2 } };
/// Cast on the front, whose hit members are the units it hit.
inline constexpr hit_rules::HpCut kFrontHalving{ 20103, Reach::HitUnits, { 1, 2 } };
inline constexpr hit_rules::StatShift kSacrificeRaise{ 20136, Reach::Caster, hit_rules::kFiveStats, { 40 } };
/// The caster is filled too; the battle then sets its own gauge after acting.
inline constexpr hit_rules::GaugeSet kEnemyGaugeFill{ 20006, Reach::Foes, { kGaugeReady } };
inline constexpr hit_rules::GaugeSet kFrontGaugeStop{ 20081, Reach::Front, { 0 } };
inline constexpr hit_rules::SureAilment kFrontParalysis{ 20137, Reach::Front, kEffectParalysis, { 8000 } };

// clang-format off
inline constexpr Summon kSummons[] = {
    // spell  into                      slot enemy drawn  first variant  last  gauge
    // The newcomers keep their slots' gauges.
    { 20007, SummonInto::EmptySlots,     0,  103,    0,   1, { 10 },    2, kGaugeKept },
    { 20080, SummonInto::FirstStanding,  0,  172,    0,   1, { 1 },     0, kGaugeKept },
    // The master takes slot 13 whoever stood there, the caster among them; its guards follow where empty.
    { 20126, SummonInto::Slot,          13, 9360,    0,   1, { 1 },     0, kGaugeKept },
    { 20128, SummonInto::EmptySlots,     0, 9079,    0,   1, { 2 },     0, 0 },
    { 20129, SummonInto::EmptySlots,     0, 9091,    0,   1, { 0, 1 },  0, 0 },
    { 20135, SummonInto::EmptySlots,     0, 9077, 9078,   1, { 1 },     0, 2500 },
    // The split: each copy's HP is then cut by its generation (kSplitCut).
    { 20154, SummonInto::EmptySlots,     0, 9351,    0,   1, { 1 },     0, 0 },
};
// clang-format on
inline constexpr GenerationCut kSplitCut{ 20154, 2, 1 };
/// Hit flags are not consulted: every frightened front member falls.
inline constexpr AilingKnockout kFearKnockout{ 20106, Reach::Front, kEffectFear };
/// The caster among them; the battle then sets its own gauge after acting, so it alone does not act at once.
inline constexpr GaugeFloor kEnemyGaugeFloor{ 20109, Reach::Foes, kGaugeReady };
/// In place of the usual step, so the heal grows with the level by the record's power.
inline constexpr PowerTimesLevel kMendingPower{ 20029, 2 };
inline constexpr PartyShuffle kShuffles[] = {
    { 20157, 3 },
    { 20167, 3 },
};
static_assert(std::ranges::all_of(kShuffles, [](const PartyShuffle& s) { return s.minMembers >= 2; }),
    "a member alone finds nobody to swap with and would draw for ever");

} // namespace enemy_rules
