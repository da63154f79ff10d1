// HP, MP and stat-change steps the turn-start, front-row and reaction rules share.
#pragma once

#include "battle/unit.h"
#include "tables/passive_rule_rows.h"

#include <algorithm>

/// Raises HP of a unit below its maximum, at most to the maximum; a unit at or above it is left alone.
inline void HealBelowMax(CUnit& u, int64_t amount)
{
    if (u.Hp < u.Stats[kStatMaxHp])
        u.Hp = std::min(u.Hp + amount, u.Stats[kStatMaxHp]);
}

/// Raises MP, then lowers it to the maximum MP if above (also when it was above before).
inline void RaiseMp(CUnit& u, int64_t amount)
{
    u.Mp = std::min(u.Mp + amount, u.Stats[kStatMaxMp]);
}

/// Lowers MP, stopping at 0.
inline void LowerMp(CUnit& u, int64_t amount)
{
    u.Mp = std::max<int64_t>(u.Mp - amount, 0);
}

/// Raises the stat changes first..last by amount each, at most +100.
inline void RaiseChanges(CUnit& u, int first, int last, int amount)
{
    for (int e = first; e <= last; ++e)
        u.EffectTable[e].value = std::min(u.EffectTable[e].value + amount, 100);
}

/// Raises each stat of the mask by amount, at most +100.
inline void RaiseStats(CUnit& u, passive_rule::StatMask stats, int amount)
{
    for (int e = 10; e <= 16; ++e)
        if (stats & passive_rule::EntryBit(e))
            RaiseChanges(u, e, e, amount);
}

/// A surge's HP, MP and raise at a level of its skill; a part of 0 is left out.
inline void ApplySurge(CUnit& u, const passive_rule::Surge& surge, int level)
{
    if (surge.hpPercent != 0)
        HealBelowMax(u, u.Stats[kStatMaxHp] * surge.hpPercent / 100);
    if (surge.mp != 0)
        RaiseMp(u, surge.mpPerLevel ? surge.mp * level : surge.mp);
    if (surge.percent != 0)
        RaiseStats(u, surge.stats, surge.perLevel ? surge.percent * level : surge.percent);
}
