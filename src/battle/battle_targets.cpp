/*
 * Decides which slots a spell reaches and whether it hits them. RollHits has MarkTargets set the
 * reached slots to 1, then replaces those marks with 1 for a hit or -1 for a miss, so targetFlags
 * carries the result through both steps. Two skills of the acting slot run last because they read
 * the final flags.
 */
#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

// Both ends are included: 12 and 14 set three flags.
void Flag(int* flags, int first, int last)
{
    std::fill(flags + first, flags + last + 1, 1);
}

} // namespace

void CBattle::MarkTargets(int kind, int target, int actor)
{
    std::fill_n(targetFlags, kSlotCount, 0);
    // An actor between the front row and the first enemy slot is on neither side here, so just the
    // self and everyone kinds mark anything for it.
    const bool party = actor < kFrontSlots;
    const bool enemy = actor >= kFirstEnemySlot;
    const auto is = [kind](std::initializer_list<int> kinds) { return std::ranges::find(kinds, kind) != kinds.end(); };

    if (kind == kTargetSelf)
        targetFlags[actor] = 1;
    else if ((party && kind == kTargetOneOpponent) || (enemy && kind == kTargetOneAlly))
        targetFlags[target] = 1;
    else if ((party && is({ kTargetOpponentRow, kTargetOpponentRowFalloff }))
        || (enemy && is({ kTargetOwnRow, kTargetOwnRowToo }))) {
        // Enemy slots 12 to 14 form one row and 15 to 16 the other, so a target of 13 marks 12, 13
        // and 14.
        if (target <= 14)
            Flag(targetFlags, 12, 14);
        else
            Flag(targetFlags, 15, 16);
    } else if ((party && kind == kTargetAllOpponents) || (enemy && kind == kTargetOwnSide))
        Flag(targetFlags, 12, 16);
    else if ((party && kind == kTargetOneAlly) || (enemy && kind == kTargetOneOpponent))
        targetFlags[target] = 1;
    else if ((party && is({ kTargetOwnRow, kTargetOwnRowToo, kTargetOwnSide }))
        || (enemy && is({ kTargetOpponentRow, kTargetOpponentRowFalloff, kTargetAllOpponents })))
        Flag(targetFlags, 0, 3);
    else if (kind == kTargetEveryone) {
        Flag(targetFlags, 0, 3);
        Flag(targetFlags, 12, 16);
    }
}

void CBattle::RollHits()
{
    if (!currentSpell)
        return;
    const CSpell& spell = *currentSpell;
    MarkTargets(spell.TargetKind, targetSlot, actorSlot);
    const CUnit* actor = units[actorSlot].get();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (targetFlags[slot] != 1)
            continue;
        // An empty slot loses its mark here, which lets the later passes use the unit of a flagged
        // slot without another check.
        const CUnit* target = units[slot].get();
        if (!target) {
            targetFlags[slot] = 0;
            continue;
        }
        // The accuracy and evasion changes already entered the effective stats; they count a second time here.
        int hit = int(GetStat(actorSlot, kStatAccuracy, 1, 1));
        if (const int change = actor ? actor->EffectTable[kEffectAccuracyChange].value : 0; change != 0)
            hit = (change + 100) * hit / 100;
        hit += spell.accuracy;
        int eva = int(GetStat(slot, kStatEvasion, 1, 1));
        if (const int change = target->EffectTable[kEffectEvasionChange].value; change != 0)
            eva = (change + 100) * eva / 100;
        if (hit >= 10000)
            eva = 0;
        // A hit value of 90 against evasion 20 gives 9000 / 120 = 75, so rolls 0 to 74 hit.
        const int chance = hit * 100 / (eva + 100);
        const int roll = dx_get_rand(99);
        targetFlags[slot] = roll < chance ? 1 : -1;
    }

    static_assert(passive_rule::kFearFeast.cause == passive_rule::Cause::HitAiling);
    // One hit on an ailing unit is enough, and several still give a single surge.
    if (const int l = SkillLevel(actorSlot, passive_rule::kFearFeast.skill); l >= 1) {
        const int ailment = passive_rule::kFearFeast.ailment;
        const bool fearedHit = [&] {
            for (int slot = 0; slot < kSlotCount; ++slot)
                if (units[slot] && units[slot]->EffectTable[ailment].value >= 1 && targetFlags[slot] == 1)
                    return true;
            return false;
        }();
        if (fearedHit)
            ApplySurge(*units[actorSlot], passive_rule::kFearFeast, l);
    }

    // Stripping comes after the hit rolls, so an evasion raise removed here still counted against
    // this spell. Each raise gets its own roll, and lowered stats stay as they are.
    if (const int l = SkillLevel(actorSlot, passive_rule::kDispelRaises.skill);
        l >= 1 && (spell.attackCoef > 0 || spell.magicCoef > 0)) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (targetFlags[slot] != 1)
                continue;
            for (int e = 10; e <= 16; ++e) {
                EffectEntry& entry = units[slot]->EffectTable[e];
                if (entry.value <= 0)
                    continue;
                const int roll = dx_get_rand(99);
                if (roll < PercentAt(passive_rule::kDispelRaises, l))
                    entry.value = 0;
            }
        }
    }
}
