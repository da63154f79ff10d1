#include "battle/battle.h"
#include "battle/skill_numbers.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"

#include <algorithm>

namespace {

bool AnyFrontKnockedOut(const CBattle& b)
{
    return std::any_of(b.knockedOut, b.knockedOut + kFrontSlots, [](int k) { return k >= 1; });
}

} // namespace

void CBattle::ReactToKnockout()
{
    for (int i = 0; i < kFrontSlots; ++i) {
        if (knockedOut[i] < 1 || !units[i])
            continue;
        CUnit& fallen = *units[i];
        const auto level = [&](int skill) { return SkillLevel(i, skill); };
        const auto others = [&](auto&& act) {
            for (int s = 0; s < kFrontSlots; ++s)
                if (s != i && units[s])
                    act(*units[s]);
        };
        if (const int l = level(kLastHealSkill); l >= 1)
            others([l](CUnit& m) { HealBelowMax(m, m.Stats[kStatMaxHp] * 50 * l / 100); });
        if (level(kFallenRallySkill) >= 1)
            others([](CUnit& m) { RaiseChanges(m, 10, 14, 33); });
        if (const int l = level(kEndureSkill); l >= 1 && fallen.Tp >= 10) {
            const int roll = dx_get_rand(99);
            if (roll < 25 * l) {
                fallen.Tp -= 10;
                fallen.Hp = 1;
                knockedOut[i] = 0;
            }
        }
        // Does not look at the flag again: a member saved just above may rise a second time.
        if (const int l = level(kReviveSkill); l >= 1 && fallen.Tp >= 6) {
            const int roll = dx_get_rand(99);
            if (roll < 30 * l) {
                fallen.Tp -= 6;
                fallen.Hp = fallen.Stats[kStatMaxHp] / 3;
                gauges[i] = 0;
                knockedOut[i] = 0;
            }
        }
    }
    for (int i = 0; i < kPartySlots; ++i) {
        const int l = SkillLevel(i, kRallyOnFallSkill);
        if (l < 1)
            continue;
        for (int j = 0; j < kFrontSlots; ++j)
            if (knockedOut[j] >= 1)
                RaiseChanges(*units[i], 10, 16, 6 * l);
    }
    for (int i = 0; i < kFrontSlots; ++i) {
        const int l = SkillLevel(i, kFallMpSkill);
        if (l < 1)
            continue;
        for (int j = 0; j < kFrontSlots; ++j)
            if (knockedOut[j] >= 1)
                RaiseMp(*units[i], units[i]->Stats[kStatMaxMp] * l / 10);
    }
}

void CBattle::ReactToHit(int slot)
{
    if (slot < 0 || slot >= kPartySlots || !units[slot] || !currentSpell)
        return;
    CUnit& u = *units[slot];
    const CSpell& spell = *currentSpell;
    const int attacker = actorSlot;
    const auto level = [&](int skill) { return SkillLevel(slot, skill); };
    const auto chance = [](int percent) {
        const int roll = dx_get_rand(99);
        return roll < percent;
    };
    const bool attack = spell.attackCoef >= 1;
    const bool magic = spell.magicCoef >= 1;
    const bool death = spell.effects[kEffectInstantDeath].amount >= 1;

    if (const int l = level(kDirectCounterSkill); l >= 1 && attack && chance(34 * l))
        PushAction(10010, slot, attacker, 1);
    if (const int l = level(kMagicCounterSkill); l >= 1 && magic && chance(34 * l))
        PushAction(10011, slot, attacker, 1);
    if (level(kResonantCounterSkill) >= 1 && (death || attack || magic)) {
        // The stronger strike comes without a roll when death is in the air.
        if (death || AnyFrontKnockedOut(*this))
            PushAction(10021, slot, attacker, 1);
        else if (chance(25))
            PushAction(10020, slot, attacker, 1);
    }
    if (const int l = level(kPoisonFangSkill); l >= 1 && (attack || magic) && chance(35 * l))
        PushAction(10012, slot, attacker, 1);
    if (const int l = level(kHitMpSkill); l >= 1) {
        if (chance(66 * l))
            u.Mp += 1;
        if (l >= 2 && chance(66 * l))
            u.Mp += 1;
        u.Mp = std::min(u.Mp, u.Stats[kStatMaxMp]);
    }
    if (const int l = level(kHitAttackUpSkill); l >= 1)
        RaiseChanges(u, 10, 10, 5 * l);
    if (const int l = level(kHitDefenceUpSkill); l >= 1)
        RaiseChanges(u, 11, 11, 5 * l);
}
