/*
 * Plays out the party's passive answers to a member falling and to a hit landing. The knockout
 * side works from the knockedOut flags: for each fallen front member it first helps the others,
 * then tries rescues that clear the flag, and only afterwards rewards holders for the falls that
 * remain. The hit side reads currentSpell and actorSlot, queues counters through PushAction and
 * changes the struck member's MP and stat changes directly.
 */
#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "tables/reaction_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

bool AnyFrontKnockedOut(const CBattle& b)
{
    return std::any_of(b.knockedOut, b.knockedOut + kFrontSlots, [](int k) { return k >= 1; });
}

} // namespace

void CBattle::ReactToKnockout()
{
    using namespace passive_rule;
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
        if (const int l = level(kLastHeal.skill); l >= 1)
            others([l](CUnit& m) { HealBelowMax(m, m.Stats[kStatMaxHp] * kLastHeal.percent * l / 100); });
        static_assert(kFallenRally.cause == Cause::Fall);
        if (level(passive_rule::kFallenRally.skill) >= 1)
            others([](CUnit& m) { ApplySurge(m, passive_rule::kFallenRally, 1); });
        // The second does not look at the flag again: a member saved by the first may rise a second time.
        for (const TpRescue& rescue : { kEndure, kRevive }) {
            const int l = level(rescue.skill);
            if (l < 1 || fallen.Tp < rescue.tp)
                continue;
            // Rolls run from 0 to 99, so the product is a percentage: chance 10 at level 3
            // succeeds on 0 to 29. Nothing is rolled when level or TP falls short.
            const int roll = dx_get_rand(99);
            if (roll >= rescue.chance * l)
                continue;
            fallen.Tp -= rescue.tp;
            // A divisor of 0 leaves 1 HP and keeps the gauge; a divisor of 4 on 200 maximum HP
            // gives 50 and restarts the gauge from 0.
            fallen.Hp = rescue.hpDivisor == 0 ? 1 : fallen.Stats[kStatMaxHp] / rescue.hpDivisor;
            if (rescue.hpDivisor != 0)
                gauges[i] = 0;
            knockedOut[i] = 0;
        }
    }
    // Must follow the rescues, so that a member who got up again no longer counts. Holders in
    // reserve gain too, and two flags still set raise a holder twice.
    for (int i = 0; i < kPartySlots; ++i) {
        const int l = SkillLevel(i, kRallyOnFall.skill);
        if (l < 1)
            continue;
        for (int j = 0; j < kFrontSlots; ++j)
            if (knockedOut[j] >= 1)
                RaiseChanges(*units[i], 10, 16, PercentAt(kRallyOnFall, l));
    }
    for (int i = 0; i < kFrontSlots; ++i) {
        const int l = SkillLevel(i, passive_rule::kFallMp.skill);
        if (l < 1)
            continue;
        // Each fall is rounded down by itself: with 5 percent, level 2 and 155 maximum MP, two
        // falls ask for 15 each, not 31 together.
        for (int j = 0; j < kFrontSlots; ++j)
            if (knockedOut[j] >= 1)
                RaiseMp(*units[i], units[i]->Stats[kStatMaxMp] * passive_rule::kFallMp.percent * l / 100);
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

    using namespace passive_rule;
    const auto triggered = [&](Trigger trigger) {
        switch (trigger) {
        case Trigger::Direct: return attack;
        case Trigger::Magic: return magic;
        case Trigger::Attack: return attack || magic;
        case Trigger::AttackOrDeath: return death || attack || magic;
        }
        return false;
    };
    // Counters are judged independently, so one hit can queue several.
    for (const Counter& counter : kCounters) {
        const int l = level(counter.skill);
        if (l < 1 || !triggered(counter.trigger))
            continue;
        // The sure answer comes without a roll when death is in the air.
        if (counter.sureAction != 0 && (death || AnyFrontKnockedOut(*this)))
            PushAction(counter.sureAction, slot, attacker, 1);
        else if (chance(counter.perLevel ? counter.chance * l : counter.chance))
            PushAction(counter.action, slot, attacker, 1);
    }
    // The second roll does not depend on the first, so a failed first roll can still be followed
    // by a gain. The cap comes once, after both.
    if (const int l = level(kHitMp.skill); l >= 1) {
        if (chance(kHitMp.chance * l))
            u.Mp += kHitMp.mp;
        if (l >= kHitMp.secondRollLevel && chance(kHitMp.chance * l))
            u.Mp += kHitMp.mp;
        u.Mp = std::min(u.Mp, u.Stats[kStatMaxMp]);
    }
    // These raises need no roll. Entries go one at a time because the mask may have gaps between
    // 10 and 16.
    for (const TurnRaise& raise : kHitRaises)
        if (const int l = level(raise.skill); l >= 1)
            for (int e = 10; e <= 16; ++e)
                if (raise.stats & EntryBit(e))
                    RaiseChanges(u, e, e, PercentAt(raise, l));
}
