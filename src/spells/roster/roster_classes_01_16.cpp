// The rules at the hit of roster 1-16 and the one backdrop of its own.
#include "spells/roster/roster_classes_01_16.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/action/unit_in.h"
#include "spells/roster/roster_rule_rows.h"

#include <cstdint>

namespace {

/// Ailments (0-6) at 1 or more and stat changes (10-16) below 0 of a unit.
int AfflictionCount(const CUnit& unit)
{
    // Each entry adds at most 1 whatever its size: a poison of 3, an attack change of -2 and a
    // raised evasion give 2.
    int count = 0;
    for (int e = kEffectPoison; e <= kEffectInstantDeath; ++e)
        count += unit.EffectTable[e].value >= 1;
    for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e)
        count += unit.EffectTable[e].value < 0;
    return count;
}

} // namespace

// Climbs from 0 to 144 over frames 0 to 9, then from 170 to 219 over frames 10 to 59, holds 180
// for frames 60 to 89 and falls by 18 a frame to 0 at frame 100.
int RosterDimmer536(int frame, int)
{
    if (frame <= 9)
        return 16 * frame;
    if (frame <= 59)
        return frame + 160;
    if (frame <= 89)
        return 180;
    return 180 - 18 * (frame - 90);
}

void CSpell_00507::OnHit()
{
    hit_rules::Burn(*battle, roster_rules::kArcaneBlastBurn);
}

void CSpell_00537::OnHit()
{
    hit_rules::Ease(*battle, roster_rules::kShadowWardEasing, level);
}

// Adds up a percent chance from the row's weights and draws 0 to 99 against it, so a chance of 30
// wins on 0 to 29 and one of 100 or more wins for sure.
void CSpell_00565::OnHit()
{
    const hit_rules::Gamble& gamble = roster_rules::kStrongFlashGamble;
    int chance = gamble.base + gamble.perKnockout * battle->partyKnockouts;
    if (const CUnit* caster = UnitIn(battle, battle->actorSlot)) {
        // A maximum of 0 or less counts as full health rather than dividing by it.
        const std::int64_t maxHp = caster->Stats[kStatMaxHp];
        const std::int64_t percent = maxHp > 0 ? caster->Hp * 100 / maxHp : 100;
        // A caster at 30 of 120 HP has 25 percent left, so 75 is divided by the share and the
        // fraction is cut off.
        chance += int((100 - percent) / gamble.lostHpShare);
    }
    int enemies = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        enemies += battle->units[slot] != nullptr;
    // One fixed bonus from two enemies up, not one for each.
    if (enemies >= 2)
        chance += gamble.manyFoes;
    for (int slot = 0; slot < kFirstEnemySlot; ++slot) {
        if (const CUnit* unit = UnitIn(battle, slot))
            chance += gamble.perPartyAffliction * AfflictionCount(*unit);
    }
    if (const CUnit* target = UnitIn(battle, battle->targetSlot))
        chance += gamble.perTargetAffliction * AfflictionCount(*target);
    // Drawn even when the chance is sure, so the random stream does not depend on it.
    if (dx_get_rand(99) < chance) {
        if (battle->targetSlot >= 0 && battle->targetSlot < kSlotCount)
            battle->pendingHp[battle->targetSlot] *= gamble.multiplier;
        AnimWork[99999] = 1;
    }
}

void CSpell_00568::OnHit()
{
    // The two passes must keep their order: clearing the ailment first would leave every unit
    // without it, and the other pass would then cancel all damage. Only pending amounts above 0
    // are cancelled; the others stay.
    const int ailment = roster_rules::kNetherBurstFear.ailment;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* unit = UnitIn(battle, slot);
        if (unit && unit->EffectTable[ailment].value == 0 && battle->pendingHp[slot] > 0)
            battle->pendingHp[slot] = 0;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CUnit* unit = UnitIn(battle, slot);
        if (unit && unit->EffectTable[ailment].value >= 1)
            unit->EffectTable[ailment] = {};
    }
}

void CSpell_00572::OnHit()
{
    hit_rules::Worsen(*battle, roster_rules::kEarthStormBonus, level);
}

void CSpell_00576::OnHit()
{
    hit_rules::Shift(*battle, roster_rules::kSoulShotRaise, level);
}

// The same rule as in CSpell_00537 with another row, and the row sets the terms of the easing.
void CSpell_00577::OnHit()
{
    hit_rules::Ease(*battle, roster_rules::kEarthShotEasing, level);
}
