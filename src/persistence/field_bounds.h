// How far each value loaded from a save may reach. A damaged file can hold any bytes; the game later adds to,
// multiplies and prices these values in fixed-width integers, so every field that arithmetic uses is brought into the
// range that arithmetic can hold before anything reads it. A value inside its bound is kept exactly as read, so a valid
// save loads as it always did; a value outside is moved to the nearer end. The file layouts name the bound of each
// field.
#pragma once

#include "tables/inventory.h"

#include <cstdint>
#include <limits>

struct FieldBound {
    int64_t low;
    int64_t high;

    constexpr int64_t Clamp(int64_t value) const { return value < low ? low : (value > high ? high : value); }
    constexpr bool operator==(const FieldBound&) const = default;
};

namespace field_bounds {

/// Fields that no arithmetic can push over: 1-byte flags and marks, 2-byte counts, values repaired by the loader.
inline constexpr FieldBound kAsRead{ std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max() };

/// Money, EXP and the 64-bit totals and records. A victory adds its rewards, a level taken back returns the EXP of up
/// to 99,999 levels (about 10^16), the upgrade of old saves adds 30 % to the total EXP: 10^18 leaves room for all of it
/// below 2^63 (9.2 x 10^18). Never negative: the game only spends what it has.
inline constexpr FieldBound kAmount{ 0, 1'000'000'000'000'000'000 };

/// 32-bit counters the game steps by one or by a battle's handful (battles won, chests, escapes, a character's battle
/// counter): 47 million steps of room below 2^31.
inline constexpr FieldBound kCounter{ 0, 2'100'000'000 };

/// Play seconds become frames as seconds x 60 + 59 in an int, which holds up to 35,791,393 seconds; the bound leaves
/// nine days of play, and the clock stops at it.
inline constexpr FieldBound kPlaySeconds{ 0, 35'000'000 };

/// Levels: the EXP curve, 20 x (level + 1) x (0.4 x level + 1), and its sum over every level stay far inside 64 bits.
inline constexpr FieldBound kLevel{ 1, 99'999 };

/// Status-up steps of HP, attack, defence, magic, mind and speed. The next step's price, c + c x n / 112 with
/// c = 2.5 x (n + 2) x 144 % at the highest cost percentage, is a 32-bit value up to about 258,000 steps.
inline constexpr FieldBound kStatSteps{ 0, 200'000 };

/// Status-up steps of the eight affinities. Their price compounds by 4 % a step from (n + 4) x 1200 in 32 bits, which
/// overflows past 228 steps.
inline constexpr FieldBound kAffinitySteps{ 0, 220 };

/// Bonus points allocated to one stat, and the unspent bonus points (negative after levels were taken back). The stat
/// calculation adds 3 x allocation + 2 x steps to a 32-bit percentage; with every unspent point moved into one stat
/// that stays below 2^31 (3 x 2 x 10^8 + 2 x 200,000).
inline constexpr FieldBound kBonusAlloc{ 0, 100'000'000 };
inline constexpr FieldBound kBonusPoints{ -100'000'000, 100'000'000 };

/// Owned count of an item the game uses (ids 0 to 999): what the bag holds at most.
inline constexpr FieldBound kItemCount{ 0, kMaxItemCount };

} // namespace field_bounds
