#include "spells/basic/basic_classes.h"

#include "battle/battle.h"
#include "battle/skill_numbers.h"
#include "battle/unit_vitals.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kEscapeFrame = 60;

} // namespace

CBasicAction::CBasicAction(int number, int level, CBattle* battle)
    : row(RequiredRow(kBasicActionRows, number)),
      animation(RequiredRow(kBasicAnimationRows, number))
{
    Begin(battle, row.number, level, row.name);
    switch (row.cost) {
    case BasicCost::Free: mpCost = 0; break;
    case BasicCost::Overheat: mpCost = Caster().EffectTable[kEffectOverheat].value; break;
    case BasicCost::Concentrate: mpCost = int(-2 * Caster().MpRegen); break;
    }
    TakeRowValues(row);
    power = row.power;
    if (row.casterBonuses)
        ApplyCasterBonuses();
    WriteEffectRows(kBasicEffectRows, number, level, RowStage::Party, effects);
}

CSpell_10060::CSpell_10060(int, int level, CBattle* battle) : CBasicAction(10060, level, battle)
{
    if (battle->actorSlot >= kFirstEnemySlot)
        gaugeAfter = 1000;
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
    int64_t cost = mpCost;
    if (level(kLowMpThriftSkill) >= 1 && u.Mp <= maxMp * 33 / 100 && u.Tp >= 5) {
        u.Tp -= 5;
        cost -= maxMp * 50 / 100;
    }
    if (level(kLowHpRecoverySkill) >= 1 && u.Hp <= maxHp * 66 / 100 && u.Tp >= 3) {
        u.Tp -= 3;
        battle->pendingHp[actor] -= maxHp * 66 / 100;
    }
    cost -= 2 * level(kMpThriftSkill);
    if (level(kActionRegenSkill) >= 1)
        battle->pendingHp[actor] -= maxHp * u.HpRegen * 2 / 100;
    cost += level(kMpSquanderSkill) * cost;
    if (const int l = level(kBoostSkill); l >= 1)
        u.EffectTable[kEffectBoost] = { 40 * l + 60, 1 };
    if (const int l = level(kShareLossSkill); l >= 1) {
        // The caster takes over part of each front ally's lowered stats.
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (slot == actor || !battle->units[slot])
                continue;
            CUnit& ally = *battle->units[slot];
            for (int e = kEffectAttackChange; e <= kEffectEvasionChange; ++e) {
                const int v = ally.EffectTable[e].value;
                if (v >= 0)
                    continue;
                const int share = l * v * 30 / 100;
                u.EffectTable[e].value = std::max(u.EffectTable[e].value + share, -50);
                ally.EffectTable[e].value = v - share;
            }
        }
    }
    cost -= level(kMinorMpThriftSkill);
    if (level(kShareMpSkill) >= 1) {
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (slot != actor && battle->units[slot])
                RaiseMp(*battle->units[slot], 1);
        }
    }
    if (level(kRousePipiSkill) >= 1 && battle->IsInFront(12)) {
        for (int slot = kFrontSlots - 1; slot >= 0; --slot) {
            if (battle->UnitId(slot) == 12) {
                RaiseChanges(*battle->units[slot], kEffectAttackChange, kEffectEvasionChange, 66);
                break;
            }
        }
    }
    mpCost = int(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
}

int CSpell_10070::Animate(int frame)
{
    const int result = CBasicAction::Animate(frame);
    if (frame == kEscapeFrame)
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
    battle->knockedOut[actor] = 1;
    u.ExpReward = 0;
    u.MoneyReward = 0;
    // Not an empty table: each entry rolls for item 1 at rate 1.
    std::fill(std::begin(u.DropTable), std::end(u.DropTable), DropEntry{ 1, 1 });
}
