#include "battle/battle.h"
#include "battle/battle_math.h"
#include "battle/skill_numbers.h"

#include <cstdlib>

namespace {

/// One passive step: raises v by percent per point of entry when its value is 1 or more.
struct PassiveStep {
    int entry;
    int percent;
};

// The tail every stat takes with passives, in this order.
constexpr PassiveStep kCommonTail[] = { { 104, 5 }, { 105, 5 }, { 109, 25 }, { 111, 8 }, { 114, 7 }, { 116, 5 },
    { 118, 8 }, { 119, 4 }, { 120, 5 }, { 122, 8 }, { 128, 12 } };

int64_t ApplyPassive(const CUnit& unit, int64_t v, PassiveStep step)
{
    const int w = unit.EffectTable[step.entry].value;
    return w >= 1 ? RaisedBy(v, int64_t(w) * step.percent) : v;
}

int64_t ApplyPassives(const CUnit& unit, int64_t v, std::initializer_list<PassiveStep> steps)
{
    for (const PassiveStep step : steps)
        v = ApplyPassive(unit, v, step);
    return v;
}

/// The stat change of an entry; with entry 117 a debuff counts as a raise of twice its size.
int64_t ApplyChange(const CUnit& unit, int64_t v, int entry)
{
    const int w = unit.EffectTable[entry].value;
    if (unit.EffectTable[117].value >= 1 && w < 0)
        return RaisedBy(v, 2 * std::abs(int64_t(w)));
    return RaisedBy(v, w);
}

/// Speed has its own rule: entry 126 makes a speed debuff count as a raise of its size (117 still wins).
int64_t ApplySpeedChange(const CUnit& unit, int64_t v)
{
    const int w = unit.EffectTable[14].value;
    if (w < 0 && unit.EffectTable[126].value >= 1 && unit.EffectTable[117].value < 1)
        return RaisedBy(v, std::abs(int64_t(w)));
    return ApplyChange(unit, v, 14);
}

} // namespace

int64_t CBattle::GetStat(int slot, int stat, int withChanges, int withPassives) const
{
    const CUnit* found = units[slot].get();
    if (!found || stat < kStatAttack || stat > kStatAccuracy)
        return 0;
    const CUnit& u = *found;
    const bool changes = withChanges >= 1;
    const bool passives = withPassives >= 1;
    const bool enemy = slot >= kFirstEnemySlot;
    const bool heavy = enemy && u.EffectTable[kEffectHeaviness].value >= 1;
    const bool silenced = enemy && u.EffectTable[kEffectSilence].value >= 1;

    int64_t v = u.Stats[stat];
    switch (stat) {
    case kStatAttack:
        if (passives)
            v = ApplyPassives(u, v, { { 110, 20 }, { 113, 15 }, { 106, 8 } });
        if (changes)
            v = ApplyChange(u, v, 10);
        break;
    case kStatDefence:
        if (passives)
            v = ApplyPassives(u, v, { { 115, 15 }, { 123, 20 }, { 106, 8 } });
        if (heavy)
            v = LoweredBy(v, 50);
        if (changes)
            v = ApplyChange(u, v, 11);
        break;
    case kStatMagic:
        if (passives)
            v = ApplyPassives(u, v, { { 101, 15 }, { 110, 20 }, { 113, 15 }, { 106, 8 } });
        if (silenced)
            v = LoweredBy(v, 20);
        if (changes)
            v = ApplyChange(u, v, 12);
        break;
    case kStatMind:
        if (passives)
            v = ApplyPassives(u, v, { { 115, 15 }, { 123, 20 }, { 106, 8 } });
        if (silenced)
            v = LoweredBy(v, 50);
        if (changes)
            v = ApplyChange(u, v, 13);
        break;
    case kStatSpeed:
        if (passives) {
            v = ApplyPassive(u, v, { 100, 15 });
            if (slot >= kFrontSlots && slot < kPartySlots && SkillLevel(slot, kReserveSpeedSkill) >= 1)
                v = WithinBattleLimit(__int128(v) + MulDiv(v, 2, 3));
            v = ApplyPassives(u, v, { { 121, 20 }, { 106, 8 } });
        }
        if (changes) {
            v = ApplySpeedChange(u, v);
            if (heavy)
                v = LoweredBy(v, 12);
        }
        break;
    case kStatEvasion:
        if (passives)
            v = ApplyPassive(u, v, { 127, 12 });
        if (changes)
            v = ApplyChange(u, v, 16);
        break;
    case kStatAccuracy:
        if (passives)
            v = ApplyPassives(u, v, { { 102, 25 }, { 127, 12 } });
        if (changes)
            v = ApplyChange(u, v, 15);
        break;
    }
    if (passives)
        for (const PassiveStep step : kCommonTail)
            v = ApplyPassive(u, v, step);
    if (u.EffectTable[kEffectFear].value >= 1)
        v = LoweredBy(v, 8);
    return v;
}
