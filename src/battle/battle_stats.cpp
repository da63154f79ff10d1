#include "battle/battle.h"
#include "battle/battle_math.h"
#include "tables/passive_rule_rows.h"

#include <cstdlib>
#include <span>

namespace {

using passive_rule::StatStep;

/// The bit of a stat slot (attack to accuracy) in a step's stats.
passive_rule::StatMask StatBit(int stat)
{
    switch (stat) {
    case kStatEvasion: return passive_rule::kEvasion;
    case kStatAccuracy: return passive_rule::kAccuracy;
    default: return 1u << (stat - kStatAttack);
    }
}

/// Raises v by the step's percent per point of its entry when its value is 1 or more.
int64_t ApplyPassive(const CUnit& unit, int64_t v, const StatStep& step)
{
    const int w = unit.EffectTable[step.entry].value;
    return w >= 1 ? RaisedBy(v, int64_t(w) * step.percent) : v;
}

/// The steps of a run that reach the stat, in their order.
int64_t ApplyPassives(const CUnit& unit, int64_t v, int stat, std::span<const StatStep> steps)
{
    const passive_rule::StatMask bit = StatBit(stat);
    for (const StatStep& step : steps)
        if (step.stats & bit)
            v = ApplyPassive(unit, v, step);
    return v;
}

/// Whether a row that counts lowered stats as raises holds for the stat change `entry` of the unit.
bool LossTurned(const CUnit& unit, const passive_rule::LossTurn& row, int entry)
{
    return unit.EffectTable[row.entry].value >= 1 && (row.stats & passive_rule::EntryBit(entry));
}

/// The stat change of an entry; with the doubled loss a debuff counts as a raise of its factor times its size.
int64_t ApplyChange(const CUnit& unit, int64_t v, int entry)
{
    using passive_rule::kDoubledLoss;
    const int w = unit.EffectTable[entry].value;
    if (w < 0 && LossTurned(unit, kDoubledLoss, entry))
        return RaisedBy(v, kDoubledLoss.factor * std::abs(int64_t(w)));
    return RaisedBy(v, w);
}

/// Speed has its own rule: a turned speed loss counts as a raise of its factor times its size (the doubled loss
/// still wins).
int64_t ApplySpeedChange(const CUnit& unit, int64_t v)
{
    using passive_rule::kSpeedLossTurn;
    const int w = unit.EffectTable[14].value;
    if (w < 0 && LossTurned(unit, kSpeedLossTurn, 14) && !LossTurned(unit, passive_rule::kDoubledLoss, 14))
        return RaisedBy(v, kSpeedLossTurn.factor * std::abs(int64_t(w)));
    return ApplyChange(unit, v, 14);
}

} // namespace

int64_t CBattle::GetStat(int slot, int stat, int withChanges, int withPassives) const
{
    const CUnit* found = units[slot].get();
    if (!found || stat < kStatAttack || stat > kStatAccuracy)
        return 0;
    const CUnit& u = *found;
    const bool changes = withChanges >= 1;
    const bool passives = withPassives >= 1;
    const bool enemy = slot >= kFirstEnemySlot;
    const bool heavy = enemy && u.EffectTable[kEffectHeaviness].value >= 1;
    const bool silenced = enemy && u.EffectTable[kEffectSilence].value >= 1;

    int64_t v = u.Stats[stat];
    if (passives) {
        v = ApplyPassives(u, v, stat, passive_rule::kOwnSteps);
        if (stat == kStatSpeed && slot >= kFrontSlots && slot < kPartySlots
            && SkillLevel(slot, passive_rule::kReserveSpeed.skill) >= 1)
            v = WithinBattleLimit(__int128(v)
                + MulDiv(v, passive_rule::kReserveSpeed.numerator, passive_rule::kReserveSpeed.denominator));
        v = ApplyPassives(u, v, stat, passive_rule::kLateSteps);
    }
    switch (stat) {
    case kStatAttack:
        if (changes)
            v = ApplyChange(u, v, 10);
        break;
    case kStatDefence:
        if (heavy)
            v = LoweredBy(v, 50);
        if (changes)
            v = ApplyChange(u, v, 11);
        break;
    case kStatMagic:
        if (silenced)
            v = LoweredBy(v, 20);
        if (changes)
            v = ApplyChange(u, v, 12);
        break;
    case kStatMind:
        if (silenced)
            v = LoweredBy(v, 50);
        if (changes)
            v = ApplyChange(u, v, 13);
        break;
    case kStatSpeed:
        if (changes) {
            v = ApplySpeedChange(u, v);
            if (heavy)
                v = LoweredBy(v, 12);
        }
        break;
    case kStatEvasion:
        if (changes)
            v = ApplyChange(u, v, 16);
        break;
    case kStatAccuracy:
        if (changes)
            v = ApplyChange(u, v, 15);
        break;
    }
    if (passives)
        v = ApplyPassives(u, v, stat, passive_rule::kTailSteps);
    if (u.EffectTable[kEffectFear].value >= 1)
        v = LoweredBy(v, 8);
    return v;
}
