// The rules at the hit of roster 17-32 and the two constructors that roll their rows.
#include "spells/roster/roster_classes_17_32.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/action/unit_in.h"
#include "spells/roster/roster_rule_rows.h"

#include <algorithm>
#include <cstdint>

void CSpell_00586::OnHit()
{
    // Only capped from above: a caster deep in a slow-down keeps part of it.
    hit_rules::Shift(*battle, roster_rules::kGaleBladeRaise, level);
}

void CSpell_00588::OnHit()
{
    hit_rules::SetGauges(*battle, roster_rules::kStormHealFill, level);
}

void CSpell_00593::Hook(ActionStep step)
{
    if (step != ActionStep::Rows)
        return;
    // Silence is always cured; paralysis and heaviness each only when their roll, made once per cast, succeeds.
    const int chance = hit_rules::At(roster_rules::kStormBlessingCure.cureChance, level);
    for (const int entry : { kEffectParalysis, kEffectHeaviness }) {
        if (dx_get_rand(99) < chance) {
            effects[entry].amount += -1;
            effects[entry].chance += 10000;
        }
    }
}

void CSpell_00593::OnHit()
{
    const std::int64_t percent = hit_rules::At(roster_rules::kStormBlessingCure.healPercent, level);
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        CUnit* unit = UnitIn(battle, slot);
        if (!unit)
            continue;
        const int* applied = battle->appliedEffects[slot];
        if (applied[kEffectSilence] >= 0 && applied[kEffectParalysis] >= 0 && applied[kEffectHeaviness] >= 0)
            continue;
        const std::int64_t maxHp = unit->Stats[kStatMaxHp];
        if (unit->Hp >= maxHp)
            continue;
        // Written straight into HP: the heal does not wait for the pending changes.
        unit->Hp = std::min(unit->Hp + maxHp * percent / 100, maxHp);
    }
}

void CSpell_00606::OnHit()
{
    const std::int64_t bonus = hit_rules::Spend(*battle, roster_rules::kDarkCircleSpent);
    for (std::int64_t& pending : battle->pendingHp) {
        if (pending > 0)
            pending = pending * (100 + bonus) / 100;
    }
}

void CSpell_00607::Hook(ActionStep step)
{
    if (step != ActionStep::Done)
        return;
    hit_rules::DrawLowerings(effects, roster_rules::kFlameWaveLowering, level);
}

void CSpell_00616::OnHit()
{
    for (const hit_rules::StatShift& shift : roster_rules::kPyreShifts)
        hit_rules::Shift(*battle, shift, level);
}

void CSpell_00647::OnHit()
{
    hit_rules::HealMaxHp(*battle, roster_rules::kShadowHealHeal);
    hit_rules::Spend(*battle, roster_rules::kShadowHealClear);
}

void CSpell_00657::OnHit()
{
    hit_rules::Spend(*battle, roster_rules::kWhirlBlessingClear);
}
