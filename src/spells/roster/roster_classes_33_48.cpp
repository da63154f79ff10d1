// The rules at the hit and the computed values of roster 33-48.
#include "spells/roster/roster_classes_33_48.h"

#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/action/knockout_at_hit.h"
#include "spells/action/unit_in.h"
#include "spells/roster/roster_rule_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Negative slots are refused too, so callers can test actorSlot before using it as an index.
bool IsFrontSlot(int slot)
{
    return slot >= 0 && slot < kFrontSlots;
}

/// With the rally skill the reserve gets level + 11 on two stat changes, capped at 100 but never floored.
void RallyReserve(CBattle* battle, int level, int first, int second)
{
    if (battle->SkillLevel(battle->actorSlot, passive_rule::kWideBarrier.skill) < 1)
        return;
    // The reserve lies between the front row and the first enemy slot.
    for (int slot = kFrontSlots; slot < kFirstEnemySlot; ++slot) {
        if (CUnit* unit = UnitIn(battle, slot)) {
            // At level 5 each change rises by 16. The two stats need separate calls because the
            // callers pass indices that are not adjacent.
            RaiseChanges(*unit, first, first, level + 11);
            RaiseChanges(*unit, second, second, level + 11);
        }
    }
}

/// Lowers each front member's gauge and MP by the drain, neither below 0.
void DrainFront(CBattle* battle, const hit_rules::FrontDrain& drain)
{
    // The caster is drained too if it stands in front. Callers check the caster's slot first, or
    // an enemy's cast would drain the party.
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (CUnit* unit = UnitIn(battle, slot)) {
            // A gauge of 300 with a drain of 500 ends at 0.
            battle->gauges[slot] = std::max(battle->gauges[slot] - drain.gauge, 0);
            LowerMp(*unit, drain.mp);
        }
    }
}

/// Roster numbers a party slot range holds, counted once per unit.
int RosterCount(CBattle* battle, int roster, int slots)
{
    // The slots argument is an exclusive end counted from slot 0; empty slots add nothing.
    int count = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const CUnit* unit = UnitIn(battle, slot);
        count += unit && unit->Id == roster;
    }
    return count;
}

} // namespace

void CSpell_00673::OnHit()
{
    RallyReserve(battle, level, kEffectAttackChange, kEffectAttackChange + 2);
}

void CSpell_00674::OnHit()
{
    RallyReserve(battle, level, kEffectAttackChange + 1, kEffectAttackChange + 3);
}

void CSpell_00684::OnHit()
{
    hit_rules::Inflict(*battle, roster_rules::kCometRainParalysis, level);
}

void CSpell_00697::OnHit()
{
    CUnit* target = UnitIn(battle, battle->targetSlot);
    if (!target)
        return;
    // Each raised change gets its own draw: 24 percent at level 1, 40 at level 5. Zero or lowered
    // changes are left alone and use up no draw.
    for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
        int& value = target->EffectTable[e].value;
        if (value >= 1 && dx_get_rand(99) < 4 * level + 20)
            value = 0;
    }
}

void CSpell_00700::OnHit()
{
    if (!IsFrontSlot(battle->actorSlot))
        return;
    if (CUnit* caster = UnitIn(battle, battle->actorSlot)) {
        hit_rules::Pay(*caster, roster_rules::kNetherFangPrice, level);
        // Must follow Pay: the price may take HP to zero or below, and this keeps the caster
        // standing with 1.
        caster->Hp = std::max<int64_t>(caster->Hp, 1);
    }
}

void CSpell_00701::OnHit()
{
    if (IsFrontSlot(battle->actorSlot))
        DrainFront(battle, roster_rules::kMoonDanceDrain);
}

void CSpell_00702::OnHit()
{
    if (!IsFrontSlot(battle->actorSlot))
        return;
    // An enemy or reserve caster has already returned, so it causes neither the drain nor the
    // lowering.
    DrainFront(battle, roster_rules::kBlazeRiteDrain);
    hit_rules::Shift(*battle, roster_rules::kBlazeRiteLowering, level);
}

void CSpell_00705::OnHit()
{
    hit_rules::Cut(*battle, roster_rules::kSpiritBladeCut);
}

void CSpell_00707::OnHit()
{
    hit_rules::Cut(*battle, roster_rules::kHolyRiteCut);
}

void CSpell_00711::OnHit()
{
    const int actor = battle->actorSlot;
    // A reserve caster matches neither branch, so the range stays empty and nothing happens.
    int first = 0, end = 0;
    if (IsFrontSlot(actor))
        end = kFrontSlots;
    else if (actor >= kFirstEnemySlot)
        first = kFirstEnemySlot, end = kSlotCount;
    for (int slot = first; slot < end; ++slot) {
        if (const CUnit* unit = UnitIn(battle, slot)) {
            battle->targetFlags[slot] = 1;
            // Subtracting means healing. A maximum of 1234 gives 123, so a pending 50 becomes -73.
            battle->pendingHp[slot] -= unit->Stats[kStatMaxHp] / 10;
        }
    }
}

void CSpell_00712::OnHit()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CUnit* unit = UnitIn(battle, slot);
        if (!unit || battle->targetFlags[slot] < 1)
            continue;
        for (int e = kEffectPoison; e <= kEffectSilence; ++e) {
            int& value = unit->EffectTable[e].value;
            // Integer division makes small values stand still: 10 grows to 12, or to 11 for
            // paralysis, while 3 stays 3.
            if (value >= 1)
                value += e == kEffectParalysis ? value / 8 : value / 4;
        }
    }
}

void CSpell_00713::OnHit()
{
    hit_rules::Burn(*battle, roster_rules::kPhantomRainBurn);
}

void CSpell_00717::Hook(ActionStep step)
{
    if (step != ActionStep::Bonuses)
        return;
    // A front member counts twice: once in the front row and once among all party slots.
    const int a = RosterCount(battle, 12, kFrontSlots) + RosterCount(battle, 12, kFirstEnemySlot);
    const int b = RosterCount(battle, 35, kFrontSlots) + RosterCount(battle, 35, kFirstEnemySlot);
    // With roster 12 in front and 35 in reserve, a is 2 and b is 1: magicCoef gains 100, power 50
    // and gaugeAfter 1500.
    magicCoef += 50 * a;
    power += 50 * b;
    gaugeAfter += 500 * (a + b);
}

void CSpell_00718::OnHit()
{
    const int actor = battle->actorSlot;
    CUnit* caster = UnitIn(battle, actor);
    if (!caster)
        return;
    if (actor >= kFirstEnemySlot) {
        // An enemy caster only sheds its lowered changes: -20 becomes 0, 30 stays. The gauge and
        // MP part below is for front casters.
        for (int e = kEffectAttackChange; e <= kEffectAttackChange + 4; ++e)
            caster->EffectTable[e].value = std::max(caster->EffectTable[e].value, 0);
        return;
    }
    if (!IsFrontSlot(actor))
        return;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        // Only gauges below ready are lifted, so a fuller one is not cut back.
        if (slot != actor && UnitIn(battle, slot) && battle->gauges[slot] < kGaugeReady)
            battle->gauges[slot] = kGaugeReady;
    }
    if (caster->Mp < 1)
        return;
    // Only MP beyond the cost counts: 50 MP at a cost of 30 adds 20 * 400 = 8000.
    if (caster->Mp > mpCost) {
        // Held in 64 bits; a gauge past the int range would only wrap, so it stops at the largest int.
        const int64_t gauge = gaugeAfter + (caster->Mp - mpCost) * 400;
        gaugeAfter = int(std::min<int64_t>(gauge, INT_MAX));
    }
    // Comes last because the sum above needs the old MP; MP is emptied even when nothing exceeded
    // the cost.
    caster->Mp = 0;
}

void CSpell_00720::OnHit()
{
    // Finishing rows apply only if the hit knocked the target out; the others always do.
    for (const hit_rules::StatShift& shift : roster_rules::kWhirlFangShifts)
        if (!shift.finishing || TargetKnockedOutAtHit(*battle))
            hit_rules::Shift(*battle, shift, level);
}

void CSpell_00724::OnHit()
{
    const CUnit* caster = UnitIn(battle, battle->actorSlot);
    CUnit* target = UnitIn(battle, battle->targetSlot);
    if (!caster || !target)
        return;
    for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
        const int c = caster->EffectTable[e].value;
        int& t = target->EffectTable[e].value;
        // Level 5 adds the caster's raises to the target's: 20 and 30 give 50, 30 and 80 stop at
        // 100.
        if (level == 5) {
            if (c >= 1)
                t = std::min(t + c, 100);
        } else if (level >= 3) {
            // Levels 3 and 4 overwrite instead, so a caster's 20 replaces a target's 50.
            if (c >= 1)
                t = c;
        } else if (c != 0) {
            // Levels 1 and 2 copy lowered changes as well; only a zero leaves the target's value.
            t = c;
        }
    }
}

void CSpell_00730::OnHit()
{
    hit_rules::Cut(*battle, roster_rules::kSpiritDanceCut);
}

void CSpell_00731::OnHit()
{
    hit_rules::CutHp(*battle, roster_rules::kDarkWardCut);
}

void CSpell_00737::OnHit()
{
    // No slot test here: party and enemy casters both pay.
    if (CUnit* caster = UnitIn(battle, battle->actorSlot))
        hit_rules::Pay(*caster, roster_rules::kShadowStancePrice, level);
}

void CSpell_00738::Hook(ActionStep step)
{
    // Both steps assign rather than add. Level 1 gives magicCoef 0 and power 0; level 5 gives -16
    // and 120.
    if (step == ActionStep::Values)
        magicCoef = 4 - 4 * level;
    // Power 100 from level 2 on, scaled by the common step of 5 a level.
    if (step == ActionStep::Power)
        power = level >= 2 ? 100 + 5 * (level - 1) : 0;
}
