/*
 * Fills a basic action from its row; the two derived classes then adjust what the base constructor
 * left.
 */
#include "spells/basic_actions.h"

#include "battle/battle.h"

CBasicAction::CBasicAction(const BasicActionRow& row, int level, CBattle* battle)
{
    Begin(battle, row.number, level, row.name);
    switch (row.cost) {
    case BasicCost::Free: mpCost = 0; break;
    case BasicCost::Overheat: mpCost = Caster().EffectTable[kEffectOverheat].value; break;
    // A negative cost is a gain: a regeneration of 3 gives -6.
    case BasicCost::Concentrate: mpCost = int(-2 * Caster().MpRegen); break;
    }
    TargetKind = row.targetKind;
    elements[row.element] = 1;
    attackCoef = row.attackCoef;
    magicCoef = row.magicCoef;
    defenceRatio = row.defenceRatio;
    mindRatio = row.mindRatio;
    power = row.power;
    accuracy = row.accuracy;
    gaugeAfter = row.gaugeAfter;
    // Runs after the row is copied, which would otherwise overwrite the bonuses.
    if (row.casterBonuses)
        ApplyCasterBonuses();
}

CSpell_10012::CSpell_10012(int, int level, CBattle* battle) : CBasicAction(BasicRow(10012), level, battle)
{
    // Amounts add to what the bonuses gave; the chance replaces it.
    effects[kEffectPoison].amount += 10000;
    effects[kEffectPoison].chance = 90;
    effects[kEffectParalysis].amount += 4000;
    effects[kEffectParalysis].chance = 90;
}

CSpell_10060::CSpell_10060(int, int level, CBattle* battle) : CBasicAction(BasicRow(10060), level, battle)
{
    // An enemy's gauge restarts at 1000 instead of the row's 5000.
    if (battle->actorSlot >= kFirstEnemySlot)
        gaugeAfter = 1000;
}
