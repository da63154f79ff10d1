/*
 * Turns a number and a level into a finished action record, and adds what seven of the actions do
 * beyond their rows when OnHit is called. Apart from 1391, those overrides hand the battle and a
 * rule row to hit_rules, so their amounts are changed in the rule rows and not here.
 */
#include "spells/subclass/subclass_classes.h"

#include "battle/battle.h"
#include "spells/action/hit_rules.h"
#include "spells/action/unit_in.h"
#include "spells/subclass/subclass_rule_rows.h"
#include "tables/class_skill.h"

#include <algorithm>
#include <cstdlib>

CSubclassAction::CSubclassAction(int number, int level, CBattle* battle)
    : row(RequiredRow(kSubclassActionRows, number)),
      animation(RequiredRow(kSubclassAnimationRows, number))
{
    Begin(battle, row.number, level, BareSkillName(row.number));
    // Level 1 pays the base cost alone: 1380, with 10 and -1, costs 10 at level 1 and 6 at level
    // 5, plus the caster's own effect value.
    mpCost = Caster().EffectTable[kEffectOverheat].value + row.baseCost + row.costPerLevel * (level - 1);
    TakeRowValues(row);
    // Runs after the row values are taken because it adds to them; the integer division holds 1341
    // at a gauge of 3600 until level 5 makes it 4800.
    for (const SubclassLevelStep& step : kSubclassLevelSteps)
        if (step.number == number)
            this->*step.field += step.step * ((level - step.from) / step.every);
    power = ScaledPower(row.power, level);
    ApplyCasterBonuses();
    WriteEffectRows(kSubclassEffectRows, number, level, RowStage::Party, effects);
    // Enemy values come last so that they replace the party's; an enemy using an action without
    // such a row keeps the party's.
    if (const EnemyRow* enemy = FindRow(kSubclassEnemyRows, number); enemy && battle->actorSlot >= kFirstEnemySlot)
        TakeEnemyValues(*this, *enemy, row.element);
}

int CSubclassAction::Animate(int frame)
{
    return PlayFrame(frame, row.totalFrames, row.hitFrame, animation.look);
}

void CSpell_01300::OnHit()
{
    hit_rules::Shift(*battle, subclass_rules::kStrongShotRaise, level);
}

void CSpell_01310::OnHit()
{
    hit_rules::Shift(*battle, subclass_rules::kGaleFlashRaise, level);
}

void CSpell_01380::OnHit()
{
    // Every other occupied front slot, whatever befell it in this action.
    hit_rules::Give(*battle, subclass_rules::kStarWardGift);
}

void CSpell_01390::OnHit()
{
    hit_rules::Boost(*battle, subclass_rules::kTreeBlessingBoost, level);
}

CSpell_01391::CSpell_01391(int, int level, CBattle* battle) : CSubclassAction(1391, level, battle)
{
    // The base constructor has already taken the row's 3000, which this replaces.
    gaugeAfter = hit_rules::At(subclass_rules::kFlowerBlessingGauge.gauge, level);
}

void CSpell_01391::OnHit()
{
    CUnit* target = UnitIn(battle, battle->targetSlot);
    if (!target)
        return;
    // Turns a lowered value into an equal raise: -20 becomes 20, and 20 stays as it is.
    for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e)
        target->EffectTable[e].value = std::abs(target->EffectTable[e].value);
}

void CSpell_01420::OnHit()
{
    hit_rules::Move(*battle, subclass_rules::kSpiritLawShift, level);
}

void CSpell_01421::OnHit()
{
    hit_rules::Move(*battle, subclass_rules::kDarkLawShift, level);
}
