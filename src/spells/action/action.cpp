/*
 * Turns a family's table rows into the finished values of one action. The constructor finds the
 * rows by number, and Construct then fills in cost, values, power, bonuses and effect rows in a
 * fixed order, calling Hook after the steps it runs so that a class can adjust what stands so far.
 * Later steps write over earlier ones, which is how an enemy caster's values replace the party's.
 */
#include "spells/action/action.h"

#include "battle/battle.h"
#include "tables/skill_text_rows.h"

const char* ActionName(int number)
{
    for (const SkillTextRow& text : kSkillTextRows) {
        if (text.id == number)
            return text.name;
    }
    return "";
}

// Rows are applied in table order, so a Set row drops what earlier rows gave the field and an Add
// row builds on it. Each entry must lie within 0 to kSpellEffectCount - 1, since it indexes
// effects directly.
void WriteEffectRows(std::span<const ActionEffectRow> rows, int number, int level, RowStage stage,
    std::span<SpellEffect, kSpellEffectCount> effects)
{
    for (const ActionEffectRow& e : rows) {
        if (e.number != number || e.stage != stage || level < e.minLevel)
            continue;
        SpellEffect& effect = effects[e.entry];
        // The halving is in whole numbers: amount 10, amountPerLevel 2 and amountPerHalf 5 give 10
        // + 8 + 5 = 23 at level 4 and 10 + 10 + 10 = 30 at level 5.
        const int amount = e.amount + e.amountPerLevel * level + e.amountPerHalf * ((level - 1) / 2);
        const int chance = e.chance + e.chancePerLevel * level;
        effect.amount = e.amountOp == FieldOp::Set ? amount : effect.amount + amount;
        effect.chance = e.chanceOp == FieldOp::Set ? chance : effect.chance + chance;
        if (e.duration >= 0)
            effect.duration = e.duration;
    }
}

void TakeEnemyValues(CSpell& spell, const EnemyRow& enemy, int rowElement)
{
    spell.mpCost = 0;
    if (enemy.targetKind != kKeep)
        spell.TargetKind = enemy.targetKind;
    if (enemy.clearElement)
        spell.elements[rowElement] = 0;
    const auto put = [](int& field, int value) {
        if (value != kKeep)
            field = value;
    };
    put(spell.attackCoef, enemy.attackCoef);
    put(spell.magicCoef, enemy.magicCoef);
    put(spell.defenceCoef, enemy.defenceCoef);
    put(spell.mindCoef, enemy.mindCoef);
    put(spell.defenceRatio, enemy.defenceRatio);
    put(spell.mindRatio, enemy.mindRatio);
    put(spell.power, enemy.power);
    put(spell.accuracy, enemy.accuracy);
    put(spell.gaugeAfter, enemy.gaugeAfter);
}

// While this constructor runs, a virtual call reaches CAction's own empty Hook and not the
// override, so a class with a hook must build Deferred. The rows are held by reference: the tables
// must outlive the action.
CAction::CAction(const ActionTables& tables, int number, int level, CBattle* battle, ActionBuild build)
    : tables(tables),
      row(RequiredRow(tables.rows, number)),
      look(RequiredRow(tables.looks, number))
{
    Begin(battle, number, level, ActionName(number));
    if (build == ActionBuild::Now)
        Construct();
}

bool CAction::EnemyCaster() const
{
    return battle->actorSlot >= kFirstEnemySlot;
}

void CAction::Construct()
{
    mpCost = row.costRule == CostRule::Fixed
        ? row.cost
        : Caster().EffectTable[kEffectOverheat].value + row.cost + row.costPerLevel * (level - 1);
    Hook(ActionStep::Cost);

    TakeRowValues(row);
    defenceCoef = row.defenceCoef;
    mindCoef = row.mindCoef;
    power = row.power;
    gaugeAfter += row.gaugePerLevel * (level - 1);
    Hook(ActionStep::Values);

    // Starts again from row.power, so a power that Hook set at Values is lost here for a Scaled
    // row. A power of 130 at level 3 becomes 130 + 6 x 2 = 142.
    if (row.powerRule == PowerRule::Scaled)
        power = ScaledPower(row.power, level);
    Hook(ActionStep::Power);

    if (row.casterBonuses)
        ApplyCasterBonuses();
    Hook(ActionStep::Bonuses);

    WriteRows(RowStage::Party);
    Hook(ActionStep::Rows);

    if (const EnemyRow* enemy = FindRow(tables.enemies, number); enemy && EnemyCaster()) {
        TakeEnemyValues(*this, *enemy, row.element);
        WriteRows(RowStage::Enemy);
        Hook(ActionStep::Enemy);
    }
    WriteRows(RowStage::After);
    Hook(ActionStep::Done);
}

void CAction::WriteRows(RowStage stage)
{
    WriteEffectRows(tables.effects, number, level, stage, effects);
}

int CAction::Animate(int frame)
{
    return PlayFrame(frame, look.totalFrames, look.hitFrame, look.look);
}
