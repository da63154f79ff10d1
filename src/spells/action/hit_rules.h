// The rules an action applies by its own class at the hit, from their rows (hit_rule_rows.h), so that the class names
// only its row.
#pragma once

#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "spells/action/hit_rule_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace hit_rules {

/// Whether a rule with this reach reaches `slot`. The members of a side need a unit standing there; the target and
/// the units hit are marked slots, so their gauges are cut even where the unit has gone.
inline bool Reached(const CBattle& battle, Reach reach, int slot)
{
    const bool standing = battle.units[slot] != nullptr;
    switch (reach) {
    case Reach::Caster: return standing && slot == battle.actorSlot;
    case Reach::Front: return standing && slot < kFrontSlots;
    case Reach::FrontOthers: return standing && slot < kFrontSlots && slot != battle.actorSlot;
    case Reach::Target: return slot == battle.targetSlot;
    case Reach::HitUnits: return battle.targetFlags[slot] >= 1;
    case Reach::FrontAndFoes: return standing && (slot < kFrontSlots || slot >= kFirstEnemySlot);
    case Reach::Foes: return standing && slot >= kFirstEnemySlot;
    case Reach::Damaged: return standing && battle.pendingHp[slot] > 0;
    }
    return false;
}

/// Calls `apply` with each unit the reach holds.
template <class Apply> void ForEachReachedUnit(CBattle& battle, Reach reach, Apply&& apply)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (battle.units[slot] && Reached(battle, reach, slot))
            apply(*battle.units[slot]);
}

inline void Shift(CBattle& battle, const StatShift& shift, int level)
{
    if (level < shift.minLevel)
        return;
    const int amount = At(shift.amount, level);
    // A row is a raise or a lowering by its amount at level 1: a raise by the level alone has a base of 0.
    const bool raise = At(shift.amount, 1) > 0;
    ForEachReachedUnit(battle, shift.reach, [&](CUnit& unit) {
        for (int k = 0; k < kEffectEvasionChange - kEffectAttackChange + 1; ++k) {
            if ((shift.stats & (1u << k)) == 0)
                continue;
            int& value = unit.EffectTable[kEffectAttackChange + k].value;
            value = raise ? std::min(value + amount, 100) : std::max(value + amount, -50);
        }
    });
}

inline void Ease(CBattle& battle, const Easing& easing, int level)
{
    const std::int64_t keep = At(easing.keep, level);
    ForEachReachedUnit(battle, easing.reach, [&](CUnit& unit) {
        if (easing.ailments)
            for (int e = kEffectPoison; e <= kEffectInstantDeath; ++e) {
                int& value = unit.EffectTable[e].value;
                if (value >= 1)
                    value = int(keep * value / 100);
            }
        for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
            int& value = unit.EffectTable[e].value;
            if (value < 0)
                value = -int(keep * std::abs(value) / 100);
        }
    });
}

/// Clears the reach's stat-downs whole and returns the percent the damage rises by.
inline std::int64_t Spend(CBattle& battle, const SpentDowns& spent)
{
    std::int64_t lost = 0;
    ForEachReachedUnit(battle, spent.reach, [&](CUnit& unit) {
        for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
            if (unit.EffectTable[e].value < 0) {
                lost += unit.EffectTable[e].value;
                unit.EffectTable[e] = {};
            }
        }
    });
    return -lost * spent.percent / 100;
}

inline void Cut(CBattle& battle, const GaugeCut& cut)
{
    const Fraction keep = battle.battleType == kBattleRandom ? cut.random : cut.elsewhere;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Reached(battle, cut.reach, slot))
            battle.gauges[slot] = int(std::int64_t(battle.gauges[slot]) * keep.numerator / keep.denominator);
}

inline void Move(CBattle& battle, const GaugeShift& shift, int level)
{
    const int amount = At(shift.amount, level);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Reached(battle, shift.reach, slot))
            battle.gauges[slot] = std::max(battle.gauges[slot] + amount, 0);
}

inline void SetGauges(CBattle& battle, const GaugeSet& set, int level)
{
    const int gauge = At(set.gauge, level);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Reached(battle, set.reach, slot))
            battle.gauges[slot] = gauge;
}

/// The heal of one unit in `slot` by the share of its maximum HP, as a pending change.
inline void HealShare(CBattle& battle, const MaxHpHeal& heal, int slot)
{
    if (const CUnit* unit = battle.units[slot].get())
        battle.pendingHp[slot] -= unit->Stats[kStatMaxHp] * heal.share.numerator / heal.share.denominator;
}

inline void HealMaxHp(CBattle& battle, const MaxHpHeal& heal)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (battle.units[slot] && Reached(battle, heal.reach, slot))
            HealShare(battle, heal, slot);
}

/// Draws every stat of the row, whatever the earlier draws gave, so the random stream moves by the row alone.
inline void DrawLowerings(std::span<SpellEffect, kSpellEffectCount> effects, const DrawnLowering& row, int level)
{
    for (int k = 0; k < kEffectEvasionChange - kEffectAttackChange + 1; ++k) {
        if ((row.stats & (1u << k)) == 0 || dx_get_rand(row.drawTop) != 0)
            continue;
        effects[kEffectAttackChange + k].amount += row.amount;
        effects[kEffectAttackChange + k].chance += At(row.chance, level);
    }
}

/// Rolls only for a raise, so the random stream moves by the raises the reach holds.
inline void Strip(CBattle& battle, const RaiseStrip& strip, int level)
{
    const int chance = At(strip.chance, level);
    ForEachReachedUnit(battle, strip.reach, [&](CUnit& unit) {
        for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
            int& value = unit.EffectTable[e].value;
            if (value >= 1 && dx_get_rand(99) < chance)
                value = 0;
        }
    });
}

inline void Grow(CBattle& battle, const AilmentGrowth& growth)
{
    ForEachReachedUnit(battle, growth.reach, [&](CUnit& unit) {
        for (int e = kEffectPoison; e < kEffectInstantDeath; ++e) {
            int& value = unit.EffectTable[e].value;
            if (value >= 1)
                value += value / (e == kEffectParalysis ? growth.paralysisShare : growth.otherShare);
        }
    });
}

inline void Give(CBattle& battle, const MpGift& gift)
{
    ForEachReachedUnit(battle, gift.reach, [&](CUnit& unit) { RaiseMp(unit, gift.mp); });
}

inline void Boost(CBattle& battle, const RaiseBoost& boost, int level)
{
    const int percent = At(boost.percent, level);
    ForEachReachedUnit(battle, boost.reach, [&](CUnit& unit) {
        for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
            int& value = unit.EffectTable[e].value;
            if (value >= 1)
                value = std::min(value + value * percent / 100, 100);
        }
    });
}

inline void Worsen(CBattle& battle, const AilingBonus& bonus, int level)
{
    const int percent = At(bonus.percent, level);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Reached(battle, bonus.reach, slot) && battle.units[slot]->EffectTable[bonus.ailment].value >= 1)
            battle.pendingHp[slot] = battle.pendingHp[slot] * percent / 100;
}

inline void Inflict(CBattle& battle, const SureAilment& sure, int level)
{
    const int strength = At(sure.strength, level);
    ForEachReachedUnit(battle, sure.reach, [&](CUnit& unit) { unit.EffectTable[sure.ailment].value = strength; });
}

inline void CutHp(CBattle& battle, const HpCut& cut)
{
    ForEachReachedUnit(
        battle, cut.reach, [&](CUnit& unit) { unit.Hp = unit.Hp * cut.keep.numerator / cut.keep.denominator; });
}

/// The caster gives up the price's share of its HP.
inline void Pay(CUnit& caster, const HpPrice& price, int level)
{
    const std::int64_t from = price.ofMax ? caster.Stats[kStatMaxHp] : caster.Hp;
    caster.Hp -= from * At(price.percent, level) / 100;
}

/// The caster's MP, all spent: each damage or heal of the action grows by the burn's percent for every MP past its
/// mark. A caster without MP burns nothing.
inline void Burn(CBattle& battle, const MpBurn& burn)
{
    CUnit* caster
        = battle.actorSlot >= 0 && battle.actorSlot < kSlotCount ? battle.units[battle.actorSlot].get() : nullptr;
    if (!caster || caster->Mp < 1)
        return;
    const std::int64_t mp = caster->Mp;
    for (std::int64_t& pending : battle.pendingHp)
        if (pending != 0)
            pending += pending * burn.percentPerMp * (mp - burn.above) / 100;
    caster->Mp = 0;
}

} // namespace hit_rules
