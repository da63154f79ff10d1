// How far each value loaded from a save may reach. A damaged file can hold any bytes; the game later adds to,
// multiplies and prices these values in fixed-width integers, so every field that arithmetic uses is brought into the
// range that arithmetic can hold before anything reads it. A value inside its bound is kept exactly as read, so a valid
// save loads as it always did; a value outside is moved to the nearer end. The file layouts name the bound of each
// field.
#pragma once

#include "tables/inventory.h"
#include "tables/skill_number_rows.h"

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

/// Bonus points allocated to one stat, and the unspent bonus points (negative after levels were taken back). Each
/// level brings one point, so no game reaches more than the level bound; the stat calculation adds 3 x allocation +
/// 2 x steps to a stat's percentage, which keeps the derived stats below kDerivedStatLimit.
inline constexpr FieldBound kBonusAlloc{ 0, kLevel.high };
inline constexpr FieldBound kBonusPoints{ -kLevel.high, kLevel.high };

/// Skill levels: no skill can be learned past the highest level of the skill table.
inline constexpr FieldBound kSkillLevel{ 0, [] {
                                            int high = 0;
                                            for (const SkillNumberRow& row : kSkillNumberRows)
                                                high = row.maxLevel > high ? row.maxLevel : high;
                                            return high;
                                        }() };

/// What a character's derived stats (HP, MP, TP, attack to speed, affinities) stay below with every field of its
/// record at its bound (about 9.2 x 10^12 is reached: tests/party/record_bounds_test.cpp). The battle's percentage
/// chains run on up to 10^18 (battle_math.h), and a stat times the largest factor any other rule applies to it (a few
/// thousand) stays far inside 64 bits.
inline constexpr int64_t kDerivedStatLimit = 100'000'000'000'000;

/// A join flag: 1 joined, 0 not; the game writes no other value. A damaged file's other bytes load as joined, as the
/// saved count of members and the formation, which count any flag above 0, took them.
inline constexpr FieldBound kJoinFlag{ 0, 1 };

/// Owned count of an item the game uses (ids 0 to 999): what the bag holds at most.
inline constexpr FieldBound kItemCount{ 0, kMaxItemCount };

} // namespace field_bounds

/// Adds a gain (or a cost) to a field the game keeps within `bound`, stopping at the bound: a field that has reached
/// it stays there rather than wrapping or loading back cut.
template <class Field> void AddWithin(Field& field, int64_t amount, FieldBound bound)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(int64_t(field), amount, &sum))
        sum = amount > 0 ? bound.high : bound.low;
    field = static_cast<Field>(bound.Clamp(sum));
}
