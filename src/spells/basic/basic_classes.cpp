/*
 * Builds the basic actions from table rows looked up by number and supplies the hit rules for
 * concentrating and for the two escapes. The base constructor sets identity and cost, then the
 * row's values, then the caster's bonuses and last the effect rows. Animate hands the row's frame
 * counts and the look to PlayFrame. The OnHit rules write straight into the battle and its units.
 */
#include "spells/basic/basic_classes.h"

#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "spells/basic/concentrate_skill_rows.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>

CBasicAction::CBasicAction(int number, int level, CBattle* battle)
    : row(RequiredRow(kBasicActionRows, number)),
      animation(RequiredRow(kBasicAnimationRows, number))
{
    Begin(battle, row.number, level, row.name);
    switch (row.cost) {
    case BasicCost::Free: mpCost = 0; break;
    case BasicCost::Overheat: mpCost = Caster().EffectTable[kEffectOverheat].value; break;
    case BasicCost::Concentrate: mpCost = int(-concentrate::kMpRegenTimes * Caster().MpRegen); break;
    }
    TakeRowValues(row);
    power = row.power;
    // The bonuses add to the coefficients and power, so they must follow TakeRowValues, which
    // assigns and would wipe them out.
    if (row.casterBonuses)
        ApplyCasterBonuses();
    WriteEffectRows(kBasicEffectRows, number, level, RowStage::Party, effects);
}

CSpell_10060::CSpell_10060(int, int level, CBattle* battle) : CBasicAction(10060, level, battle)
{
    // The base constructor has already taken gaugeAfter from the row; for an enemy caster this
    // replaces it.
    if (battle->actorSlot >= kFirstEnemySlot)
        gaugeAfter = kEnemyConcentrateGauge;
}

int CBasicAction::Animate(int frame)
{
    return PlayFrame(frame, row.totalFrames, row.hitFrame, animation.look);
}

void CSpell_10060::OnHit()
{
    const int actor = battle->actorSlot;
    if (actor < 0 || actor >= kSlotCount || !battle->units[actor])
        return;
    CUnit& u = *battle->units[actor];
    const auto level = [&](int skill) { return battle->SkillLevel(actor, skill); };
    const int64_t maxHp = u.Stats[kStatMaxHp];
    const int64_t maxMp = u.Stats[kStatMaxMp];
    using namespace concentrate;
    // A negative cost restores MP, so the bonuses below subtract from it. The 64-bit total leaves
    // room for the products until the clamp at the end.
    int64_t cost = mpCost;
    if (level(kMpRefill.skill) >= 1 && u.Mp <= maxMp * kMpRefill.atOrBelowPercent / 100 && u.Tp >= kMpRefill.tpCost) {
        u.Tp -= kMpRefill.tpCost;
        cost -= maxMp * kMpRefill.percentOfMax / 100;
    }
    // The MP refill has already paid its TP, so this test sees only what is left and can fail
    // where it would have passed alone.
    if (level(kHpRefill.skill) >= 1 && u.Hp <= maxHp * kHpRefill.atOrBelowPercent / 100 && u.Tp >= kHpRefill.tpCost) {
        u.Tp -= kHpRefill.tpCost;
        battle->pendingHp[actor] -= maxHp * kHpRefill.percentOfMax / 100;
    }
    cost -= kMoreMp.perLevel * level(kMoreMp.skill);
    if (level(kRegenHeal.skill) >= 1)
        battle->pendingHp[actor] -= maxHp * u.HpRegen * kRegenHeal.base / 100;
    // Scales the regeneration, refill and flat bonus gathered so far; the kLateMp part is
    // subtracted later and stays unmultiplied.
    if (const int l = level(kMpMultiplier.skill); l >= 1)
        cost *= kMpMultiplier.base + kMpMultiplier.perLevel * l;
    // Replaces the entry instead of adding to it, so concentrating repeatedly does not stack the
    // boost.
    if (const int l = level(kNextHitBoost.skill); l >= 1)
        u.EffectTable[kEffectBoost] = { kNextHitBoost.base + kNextHitBoost.perLevel * l, 1 };
    if (const int l = level(kTakeOverLowering.skill); l >= 1) {
        // The caster takes over part of each front ally's lowered stats.
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (slot == actor || !battle->units[slot])
                continue;
            CUnit& ally = *battle->units[slot];
            for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
                const int v = ally.EffectTable[e].value;
                if (v >= 0)
                    continue;
                // If perLevel * l were 50, v = -30 would give a share of -15: the caster's value
                // drops by 15 and the ally's rises to -15. Division truncates toward zero, so v =
                // -1 would move nothing. The floor limits the caster's value only.
                const int share = kTakeOverLowering.perLevel * l * v / 100;
                u.EffectTable[e].value = std::max(u.EffectTable[e].value + share, kTakeOverFloor);
                ally.EffectTable[e].value = v - share;
            }
        }
    }
    cost -= kLateMp.perLevel * level(kLateMp.skill);
    if (level(kFrontMp.skill) >= 1) {
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (slot != actor && battle->units[slot])
                RaiseMp(*battle->units[slot], kFrontMp.base);
        }
    }
    if (level(kCheer.skill) >= 1 && battle->IsInFront(kCheeredMember)) {
        // Searches from the last front slot down and stops at the first match, so one unit at most
        // is raised.
        for (int slot = kFrontSlots - 1; slot >= 0; --slot) {
            if (battle->UnitId(slot) == kCheeredMember) {
                RaiseChanges(*battle->units[slot], kEffectAttackChange, kEffectEvasionChange, kCheer.base);
                break;
            }
        }
    }
    // Saturates at the int limits, where a plain cast could turn a large restoration into a
    // charge.
    mpCost = int(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
}

int CSpell_10070::Animate(int frame)
{
    const int result = CBasicAction::Animate(frame);
    // Comes after the base call, so the frame is drawn and its sounds started before OnHit resets
    // the scene frame and changes the battle state.
    if (frame == row.hitFrame)
        OnHit();
    return result;
}

void CSpell_10070::OnHit()
{
    battle->system->SceneFrame = 0;
    battle->state = CBattle::kStateEscaped;
}

void CSpell_10071::OnHit()
{
    const int actor = battle->actorSlot;
    if (actor < 0 || actor >= kSlotCount || !battle->units[actor])
        return;
    CUnit& u = *battle->units[actor];
    // Sets only the flag; the unit stays in its slot with its HP as it was, and its rewards are
    // changed in place.
    battle->knockedOut[actor] = 1;
    u.ExpReward = 0;
    u.MoneyReward = 0;
    // Not an empty table: each entry rolls for item 1 at rate 1.
    std::fill(std::begin(u.DropTable), std::end(u.DropTable), DropEntry{ 1, 1 });
}
