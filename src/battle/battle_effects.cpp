#include "battle/battle.h"
#include "battle/standing_level.h"
#include "platform/dx.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <cstdint>

namespace {

// Far beyond any amount an action writes, and small enough that the spread of 90-109 % stays in an int.
constexpr int64_t kMaxEffectAmount = 10'000'000;

bool IsAilment(int j)
{
    return j >= 0 && j <= 6;
}
bool IsStatChange(int j)
{
    return j >= 10 && j <= 16;
}

/// The target's resistance to an ailment (`StatSlot` 19 + j) or to a stat change (16 + j), raised by the
/// protection entries 129 (ailments 0-3) and 130 (ailments 4-6 and stat changes).
int Resistance(const CUnit& t, int j)
{
    int c = int(t.Stats[IsAilment(j) ? kStatAilmentResist + j : 16 + j]);
    using namespace passive_rule;
    const PartyWard& ward = j <= 3 ? kBodyWard : kMindWard;
    const int e = t.EffectTable[ward.entry].value;
    if (e >= 1)
        c = c + c * e * ward.percent / 100;
    return c;
}

/// The front row's guard skills cut chance and amount of what lands on a party member.
void PartyGuards(const CBattle& b, int j, int& chance, int& amount)
{
    using namespace passive_rule;
    const auto guard = [&](const Ward& ward, int skill) {
        const int l = StandingLevel(b, ward.stand, skill);
        if (l < 1)
            return;
        chance = (100 - ward.chance * l) * chance / 100;
        amount = (100 - ward.amount * l) * amount / 100;
    };
    if (j <= 5)
        guard(kAilmentWard, kAilmentWard.skill + j);
    if (j == 6)
        guard(kDeathWard, kDeathWard.skill);
    if (IsStatChange(j)) {
        guard(kLoweringWard, kLoweringWard.skill);
        guard(kLoweringBuffer, kLoweringBuffer.skill);
    }
    if (IsAilment(j))
        guard(kAilmentBuffer, kAilmentBuffer.skill);
}

} // namespace

void CBattle::InflictEffects()
{
    for (auto& row : appliedEffects)
        std::fill(std::begin(row), std::end(row), 0);
    if (!currentSpell)
        return;
    CSpell& spell = *currentSpell;
    using passive_rule::kPierceAilment;
    using passive_rule::kStrongerAilments;
    using passive_rule::kStrongerLowering;
    using passive_rule::kWeakenResist;
    if (const int l = SkillLevel(actorSlot, kStrongerLowering.skill); l >= 1)
        for (int j = 10; j <= 16; ++j)
            if (int& a = spell.effects[j].amount; a < 0)
                a = l * a * kStrongerLowering.percent / 100 + a;
    if (const int l = SkillLevel(actorSlot, kStrongerAilments.skill); l >= 1)
        for (int j = 0; j <= 5; ++j)
            if (int& a = spell.effects[j].amount; a > 0)
                a = l * a * kStrongerAilments.percent / 100 + a;

    for (int s = 0; s < kSlotCount; ++s) {
        if (targetFlags[s] != 1 || !units[s])
            continue;
        CUnit& t = *units[s];
        for (int j = 0; j < kSpellEffectCount; ++j) {
            int a = spell.effects[j].amount;
            if (a == 0)
                continue;
            EffectEntry& entry = t.EffectTable[j];
            const bool ailment = IsAilment(j) && a >= 1;
            const bool debuff = IsStatChange(j) && a <= -1;
            if (!ailment && !debuff) {
                if (IsAilment(j)) {
                    if (entry.value >= 1) {
                        appliedEffects[s][j] = a;
                        entry.value = 0;
                    }
                } else if (IsStatChange(j)) {
                    appliedEffects[s][j] = a;
                    entry.value = std::min(entry.value + a, 100);
                } else {
                    appliedEffects[s][j] = a;
                    entry = { a, spell.effects[j].duration };
                }
                continue;
            }

            int b = spell.effects[j].chance;
            int c = Resistance(t, j);
            // As the element pierce, only where the share leaves some of the resistance.
            if (SkillLevel(actorSlot, kPierceAilment.skill) >= 1)
                if (const int pierced = c * kPierceAilment.numerator / kPierceAilment.denominator; pierced >= 1)
                    c = pierced;
            if (s < kPartySlots)
                PartyGuards(*this, j, b, a);
            if (s >= kFirstEnemySlot && FrontSkillLevel(kWeakenResist.skill) >= 1)
                c = c * kWeakenResist.numerator / kWeakenResist.denominator;
            b = std::max(b - c, 0);
            // Resistance moves the amount toward 0 by half its value in percent; a weakness pushes it away.
            // In 64 bits: a resistance of thousands times an amount of thousands leaves the int range.
            const int64_t moved
                = std::clamp<int64_t>(a - int64_t(c / 2) * a / 100, -kMaxEffectAmount, kMaxEffectAmount);
            a = ailment ? int(std::max<int64_t>(moved, 0)) : int(std::min<int64_t>(moved, 0));
            if (a == 0)
                b = 0;
            const int roll = dx_get_rand(99);
            if (roll >= b)
                continue;
            const int spread = dx_get_rand(20);
            const int f = (spread + 90) * a / 100;
            appliedEffects[s][j] = f;
            // The stronger ailment wins; strengths do not add up.
            entry.value = ailment ? std::max(entry.value, f) : std::clamp(entry.value + f, -50, 100);
        }
    }
}
