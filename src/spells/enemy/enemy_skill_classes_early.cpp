// The hit rules and computed values of enemy skills 20000 to 20062 and 20131 to 20134.
#include "spells/enemy/enemy_skill_classes_early.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/enemy/enemy_hit_rules.h"
#include "spells/enemy/enemy_rule_rows.h"

void CSpell_20006::OnHit()
{
    hit_rules::SetGauges(*battle, enemy_rules::kEnemyGaugeFill, level);
}

void CSpell_20007::OnHit()
{
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20007), level);
}

void CSpell_20029::Hook(ActionStep step)
{
    // Below kMendingPower.fromLevel this hook leaves power alone. From that level on it replaces
    // the value: a row power of 40 at level 5 gives 200.
    if (step == ActionStep::Power && level >= enemy_rules::kMendingPower.fromLevel)
        power = Row().power * level;
}

void CSpell_20045::OnHit()
{
    enemy_rules::HealLevelShare(*battle, enemy_rules::RowOf(enemy_rules::kLevelHeals, 20045), level);
}

void CSpell_20056::OnHit()
{
    enemy_rules::HealLevelShare(*battle, enemy_rules::RowOf(enemy_rules::kLevelHeals, 20056), level);
}

void CSpell_20034::OnHit()
{
    CUnit* caster = battle->units[battle->actorSlot].get();
    if (!caster)
        return;
    // Read before SetVital below changes the caster's HP; read afterwards, the lowered value would
    // become the damage.
    const int64_t hp = caster->Hp;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        // The caster's HP replaces the slot's pending amount and is not added to it. Slots with a
        // flag below 1 keep what they had.
        if (battle->targetFlags[slot] >= 1)
            battle->pendingHp[slot] = hp;
    }
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20034));
}

void CSpell_20046::OnHit()
{
    enemy_rules::Drain(*battle, enemy_rules::RowOf(enemy_rules::kDrains, 20046));
}

void CSpell_20047::OnHit()
{
    enemy_rules::Regain(*battle, enemy_rules::kSwallowRegain);
}

void CSpell_20052::OnHit()
{
    hit_rules::Ease(*battle, enemy_rules::kDownReversal, level);
}

void CSpell_20055::Hook(ActionStep step)
{
    // Draws in the Rows step alone; without this check each step that calls the hook would draw
    // again.
    if (step != ActionStep::Rows)
        return;
    hit_rules::DrawLowerings(effects, enemy_rules::kCometLowering, level);
}
