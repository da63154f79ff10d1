// The rules of the kinds in enemy_rule_rows.h, run at the hit from their rows, so that a class names only its row.
#pragma once

#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/action/knockout_at_hit.h"
#include "spells/action/unit_in.h"
#include "spells/enemy/enemy_rule_rows.h"
#include "spells/enemy/enemy_skill_rules_late.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace enemy_rules {

/// A slot's hit flag with its number drawn over it, and one counted as reached whose number is not drawn.
inline constexpr int kDrawnNumber = 1;
inline constexpr int kUndrawnNumber = 100;

inline void Regain(CBattle& battle, const FinishingRegain& regain)
{
    if (!TargetKnockedOutAtHit(battle))
        return;
    hit_rules::ForEachReachedUnit(battle, regain.reach, [&](CUnit& unit) {
        const std::int64_t most = unit.Stats[kStatMaxHp];
        unit.Hp = std::min(most, unit.Hp + most * regain.percent / 100);
    });
}

inline void CutMp(CBattle& battle, const MpCut& cut)
{
    hit_rules::ForEachReachedUnit(
        battle, cut.reach, [&](CUnit& unit) { unit.Mp = unit.Mp * cut.keep.numerator / cut.keep.denominator; });
}

inline void LoseMp(CBattle& battle, const MpLoss& loss)
{
    hit_rules::ForEachReachedUnit(battle, loss.reach, [&](CUnit& unit) { LowerMp(unit, loss.mp); });
}

inline void LoseMaxMp(CBattle& battle, const MaxMpLoss& loss)
{
    hit_rules::ForEachReachedUnit(battle, loss.reach, [&](CUnit& unit) {
        std::int64_t& maxMp = unit.Stats[kStatMaxMp];
        maxMp -= loss.mp;
        if (unit.Mp > maxMp)
            unit.Mp = std::max<std::int64_t>(maxMp, 0);
    });
}

/// A miss leaves no pending damage, so it drains nothing.
inline void Drain(CBattle& battle, const DamageDrain& drain)
{
    const std::int64_t damage = battle.pendingHp[battle.targetSlot];
    if (damage <= 0)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (battle.units[slot] && hit_rules::Reached(battle, drain.reach, slot)) {
            battle.targetFlags[slot] = kUndrawnNumber;
            battle.pendingHp[slot] = -drain.times * damage;
        }
    }
}

inline void HealByMpLeft(CBattle& battle, const MpLeftHeal& heal)
{
    const int t = battle.targetSlot, a = battle.actorSlot;
    const CUnit* target = UnitIn(battle, t);
    const std::int64_t left = target && battle.targetFlags[t] >= 1 ? target->Mp : 0;
    battle.targetFlags[a] = kDrawnNumber;
    if (const CUnit* caster = UnitIn(battle, a))
        battle.pendingHp[a] -= caster->Stats[kStatMaxHp] * left * heal.percentPerMp / 100;
}

inline void HealLevelShare(CBattle& battle, const LevelShareHeal& heal, int level)
{
    const int percent = hit_rules::At(heal.percent, level);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (const CUnit* unit = battle.units[slot].get(); unit && hit_rules::Reached(battle, heal.reach, slot))
            battle.pendingHp[slot] -= unit->Stats[kStatMaxHp] * percent / 100;
}

inline void SetVital(CBattle& battle, const VitalSet& set)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CUnit* unit = battle.units[slot].get();
        const bool reserve = set.reserveToo && slot >= kFrontSlots && slot < kPartySlots;
        if (unit && (reserve || hit_rules::Reached(battle, set.reach, slot)))
            (set.vital == Vital::Hp ? unit->Hp : unit->Mp) = set.value;
    }
}

inline void CutMaxHpByDamage(CBattle& battle, const DamageMaxHpCut& cut)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CUnit* unit = battle.units[slot].get();
        if (!unit || battle.pendingHp[slot] <= 0 || !hit_rules::Reached(battle, cut.reach, slot))
            continue;
        std::int64_t& maxHp = unit->Stats[kStatMaxHp];
        maxHp = std::max<std::int64_t>(maxHp - battle.pendingHp[slot], cut.floor);
    }
}

/// Every row of `spell`, in order; a class names its spell through its first row (RowOf), so that it has one.
inline void ClearEntries(CBattle& battle, int spell)
{
    for (const EntryClear& clear : kEntryClears) {
        if (clear.spell != spell)
            continue;
        hit_rules::ForEachReachedUnit(battle, clear.reach, [&](CUnit& unit) {
            for (int e = clear.first; e <= clear.last; ++e) {
                EffectEntry& entry = unit.EffectTable[e];
                const bool taken
                    = clear.sign == Sign::Any || (clear.sign == Sign::Positive ? entry.value >= 1 : entry.value < 0);
                if (taken && clear.whole)
                    entry = {};
                else if (taken)
                    entry.value = 0;
            }
        });
    }
}

/// Brings the summon's enemies in at `level`; `each` runs with every slot filled, after its gauge is written.
template <class Each> void CallIn(CBattle& battle, const Summon& summon, int level, Each&& each)
{
    if (summon.lastLevel != 0 && (level < 1 || level > summon.lastLevel))
        return;
    const int variant = level == 1 ? summon.firstVariant : hit_rules::At(summon.variant, level);
    const auto fill = [&](int slot) {
        const int enemy = summon.drawnEnemy != 0 && dx_get_rand(1) == 0 ? summon.drawnEnemy : summon.enemy;
        SummonEnemy(battle, slot, enemy, variant);
        if (summon.gauge != kGaugeKept)
            battle.gauges[slot] = summon.gauge;
        each(slot);
    };
    switch (summon.into) {
    case SummonInto::EmptySlots:
        // Each slot is looked at just before it is filled, so one filled earlier counts as taken.
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            if (!battle.units[slot])
                fill(slot);
        return;
    case SummonInto::FirstStanding:
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            if (battle.units[slot]) {
                fill(slot);
                return;
            }
        }
        return;
    case SummonInto::Slot: fill(summon.slot); return;
    }
}

inline void CallIn(CBattle& battle, const Summon& summon, int level)
{
    CallIn(battle, summon, level, [](int) {});
}

/// `generation` counts the times the copy's slot has been filled in the line, this time among them.
inline void CutByGeneration(CUnit& copy, const GenerationCut& cut, int generation)
{
    const auto maxHp = std::max<std::int64_t>(
        cut.leastHp, std::int64_t(double(copy.Stats[kStatMaxHp]) / std::pow(double(cut.divisor), generation - 1)));
    copy.Stats[kStatMaxHp] = maxHp;
    copy.Hp = maxHp;
}

/// The flag alone: the battle's knock-out step takes the unit out as a fallen one.
inline void KnockOutAiling(CBattle& battle, const AilingKnockout& knockout)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && hit_rules::Reached(battle, knockout.reach, slot) && unit->EffectTable[knockout.ailment].value >= 1)
            battle.knockedOut[slot] = 1;
    }
}

inline void RaiseGauges(CBattle& battle, const GaugeFloor& floor)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (hit_rules::Reached(battle, floor.reach, slot))
            battle.gauges[slot] = std::max(battle.gauges[slot], floor.gauge);
}

/// Each front member's partner is drawn again until it is another slot holding a unit.
inline void Shuffle(CBattle& battle, const PartyShuffle& shuffle)
{
    int members = 0;
    for (int slot = 0; slot < kPartySlots; ++slot)
        members += battle.units[slot] != nullptr;
    if (members < shuffle.minMembers)
        return;
    for (int k = 0; k < kFrontSlots; ++k) {
        if (!battle.units[k])
            continue;
        int r = dx_get_rand(kPartySlots - 1);
        while (r == k || !battle.units[r])
            r = dx_get_rand(kPartySlots - 1);
        battle.SwapSlots(k, r);
    }
}

} // namespace enemy_rules
