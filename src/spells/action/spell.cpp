/*
 * Holds what every action builds on: its link to the battle, its screen positions, its media
 * handles and the bonuses its caster adds. Begin must run before Caster, TargetX, TargetY or
 * ApplyCasterBonuses, which all reach the battle through the pointer it stores. ApplyCasterBonuses
 * adjusts costs, coefficients and effect rows in place, so a constructor has to set its base
 * values first.
 */
#include "spells/action/spell.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "tables/passive_rule_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

/// The plain attacks and counters that the all-opponents and power-up passives change.
bool IsPlainAttack(int number)
{
    return number == 10000 || number == 10001 || number == 10010 || number == 10011;
}

} // namespace

CSpell::~CSpell()
{
    ReleaseResources();
}

int CSpell::Animate(int)
{
    return 0;
}

void CSpell::ReleaseResources()
{
    for (int& handle : pictures) {
        if (handle != 0)
            dx_delete_image(handle);
        // Zeroing the handle makes a repeated release harmless: the last frame releases the
        // handles and the destructor does so again.
        handle = 0;
    }
    for (int& handle : sounds) {
        if (handle != 0)
            dx_delete_sound(handle);
        handle = 0;
    }
}

int CSpell::SlotX(int slot)
{
    if (slot < kFirstEnemySlot)
        return 80 + 180 * slot;
    const int k = slot - kFirstEnemySlot;
    // Columns lie 250 apart and the second row is shifted by half a column: k = 4 gives 150 + 250
    // + 125 = 525.
    return 150 + 250 * (k % 3) + 125 * (k / 3);
}

int CSpell::SlotY(int slot)
{
    if (slot < kFirstEnemySlot)
        return 510;
    return 380 - 120 * ((slot - kFirstEnemySlot) / 3);
}

int CSpell::TargetX() const
{
    return SlotX(battle->targetSlot);
}
int CSpell::TargetY() const
{
    return SlotY(battle->targetSlot);
}

void CSpell::Begin(CBattle* owner, int spellNumber, int spellLevel, std::string_view displayName)
{
    battle = owner;
    system = owner->system;
    number = spellNumber;
    level = spellLevel;
    name = displayName;
}

const CUnit& CSpell::Caster() const
{
    static const CUnit noCaster;
    const CUnit* unit = battle->units[battle->actorSlot].get();
    return unit ? *unit : noCaster;
}

void CSpell::ApplyCasterBonuses()
{
    const int actor = battle->actorSlot;
    const auto level = [&](int skill) { return battle->SkillLevel(actor, skill); };

    using passive_rule::PlainAttackBoost;
    for (const PlainAttackBoost& boost : { passive_rule::kSweepingAttack, passive_rule::kChargedAttack }) {
        if (level(boost.skill) < 1 || !IsPlainAttack(number) || Caster().Mp < boost.mp)
            continue;
        mpCost += boost.mp;
        if (boost.everyFoe)
            TargetKind = kTargetAllOpponents;
        if (boost.bonus == 0)
            continue;
        // IsPlainAttack lets four numbers through, so the else branch means 10001 or 10011, whose
        // bonus goes to the magic coefficient.
        if (number == 10000 || number == 10010)
            attackCoef += boost.bonus;
        else
            magicCoef += boost.bonus;
        power += boost.bonus;
    }
    if (const passive_rule::WideBarrier& wide = passive_rule::kWideBarrier;
        level(wide.skill) >= 1 && std::ranges::find(wide.spells, number) != wide.spells.end())
        mpCost *= wide.mpFactor;
    if (const int l = level(passive_rule::kDamageSpread.skill); l >= 1) {
        randomMax += passive_rule::kDamageSpread.top * l;
        randomMin += passive_rule::kDamageSpread.bottom * l;
    }
    // Multiplies after the boosts have added their MP, so their price is scaled too, while a cost
    // of 0 stays 0.
    if (level(passive_rule::kGamble.skill) >= 1)
        mpCost *= passive_rule::kGambleMpFactor;
    // The rest adds ailments and lowered stats to strikes; an action whose coefficients sum to 0
    // or less, such as a heal with negative ones, gets none.
    if (!HasCoefficients())
        return;
    using passive_rule::kAilmentStrike;
    using passive_rule::kLoweringStrike;
    for (int k = 0; k < kAilmentStrike.count; ++k) {
        if (level(kAilmentStrike.first + k) >= 1) {
            effects[k].amount += kAilmentStrike.amount;
            // Duration is assigned while amount and chance are added, so a skill and an item that
            // feed the same row stack in strength but not in length.
            effects[k].duration = 100;
            effects[k].chance += kAilmentStrike.chance;
        }
    }
    for (int k = 0; k < kLoweringStrike.count; ++k) {
        if (level(kLoweringStrike.first + k) >= 1) {
            SpellEffect& e = effects[kEffectAttackChange + k];
            e.amount += kLoweringStrike.amount;
            e.duration = 100;
            e.chance += kLoweringStrike.chance;
        }
    }
    for (const passive_rule::ItemStrike& strike : passive_rule::kItemStrikes) {
        if (!battle->HasEquipment(actor, strike.item))
            continue;
        SpellEffect& e = effects[strike.ailment];
        e.duration = 100;
        e.amount += strike.amount;
        e.chance += strike.chance;
    }
}
