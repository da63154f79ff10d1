// The percentage steps of the battle rules: a multiplication, then a division truncating toward zero.
//
// A battle value (a stat after its passives, an attack's damage) never leaves ±kBattleValueLimit: each step works in
// 128 bits and stops at the limit, so a chain of raises on the largest stats a save can hold cannot wrap, and HP plus
// or minus any damage still fits in 64 bits. Values a game reaches in play stay many orders of magnitude below it.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int64_t kBattleValueLimit = 1'000'000'000'000'000'000;

/// v brought into ±kBattleValueLimit.
constexpr int64_t WithinBattleLimit(__int128 v)
{
    return int64_t(std::clamp<__int128>(v, -kBattleValueLimit, kBattleValueLimit));
}

/// v x m / d, truncating toward zero, within the limit.
constexpr int64_t MulDiv(int64_t v, int64_t m, int64_t d)
{
    return WithinBattleLimit(__int128(v) * m / d);
}

/// v raised by p percent: v + v x p / 100.
constexpr int64_t RaisedBy(int64_t v, int64_t p)
{
    return WithinBattleLimit(__int128(v) + __int128(v) * p / 100);
}
/// v lowered by p percent: v - v x p / 100.
constexpr int64_t LoweredBy(int64_t v, int64_t p)
{
    return WithinBattleLimit(__int128(v) - __int128(v) * p / 100);
}

/// An `EffectTable` stat change raised by amount, at most +100.
constexpr int RaisedChange(int value, int amount)
{
    return std::min(value + amount, 100);
}
