// The percentage steps of the battle rules: a multiplication, then a division truncating toward zero.
#pragma once

#include <algorithm>
#include <cstdint>

/// v raised by p percent: v + v x p / 100.
constexpr int64_t RaisedBy(int64_t v, int64_t p)
{
    return v + v * p / 100;
}
/// v lowered by p percent: v - v x p / 100.
constexpr int64_t LoweredBy(int64_t v, int64_t p)
{
    return v - v * p / 100;
}

/// An `EffectTable` stat change raised by amount, at most +100.
constexpr int RaisedChange(int value, int amount)
{
    return std::min(value + amount, 100);
}
