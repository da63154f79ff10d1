// The records of the roster 33-48 spells, typed from their design: every class bare at levels 0, 1, 2 and 5 and
// loaded with the caster's skills and items, the effect rows that add to or overwrite those bonuses, and every
// enemy-caster branch at the level the bosses use and at level 0.
#include "spells/roster_spells_33_48.h"
#include "support/action_record_checks.h"
#include "support/caster_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Short names keep the element column of the tables narrow. `kNone` is an element value of its
// own, apart from the -1 that an enemy row uses.
constexpr int kFire = kElementFire, kCold = kElementCold, kWind = kElementWind, kNature = kElementNature,
              kMystic = kElementMystic, kSpirit = kElementSpirit, kNether = kElementNether, kPhys = kElementPhysical,
              kNone = kElementNone;
// The order is tied to `PartyCase::power`: the party test uses one index for both, so a level
// added or moved here needs the same change in the power column of every row.
constexpr int kLevels[] = { 0, 1, 2, 5 };

// What a party member's cast must produce, one row for each spell number. The same row serves the
// bare and the loaded caster, as the test works out the loaded cost, random range and bonuses
// itself. It also serves an enemy caster when `kEnemyCases` has no row for the number.
struct PartyCase {
    int number;
    int cost; ///< the base added to `OverheatLevel`
    int target, element;
    // The sum of the four coefficients also decides whether a loaded caster's effect bonuses are
    // expected, so a wrong coefficient can fail the effect check as well as the shape check.
    int atk, mag, def, mnd, defRatio, mindRatio;
    // Levels 0 and 1 share a value, and each level above 1 adds a twentieth of it, rounded down
    // before it is multiplied. For 665 the step is 150 / 20 = 7, so level 2 gives 157 and level 5
    // gives 150 + 4 * 7 = 178, not 180. 738 is the exception: 0 up to level 1, then 105 and 120.
    int power[4]; ///< at levels 0, 1, 2 and 5
    int accuracy, gauge;
};

// clang-format off
constexpr PartyCase kPartyCases[] = {
    // number cost target element atk mag def mnd defR mndR power at L 0, 1, 2, 5   accuracy gauge
    { 660,  4,  0, kWind   ,    0,  160, 0, 0,  0, 50, { 160, 160, 168, 192 },        0, 5000 },
    { 661,  5,  3, kWind   ,    0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },       40, 4500 },
    { 662,  4, 10, kWind   ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 6600 },
    { 663,  3, 10, kWind   ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 6000 },
    { 665,  3,  0, kNature ,  150,    0, 0, 0, 50,  0, { 150, 150, 157, 178 },        0, 6200 },
    { 666,  7,  0, kWind   ,  190,    0, 0, 0, 50,  0, { 190, 190, 199, 226 },        0, 2000 },
    { 667,  4,  1, kWind   ,    0,  200, 0, 0,  0, 50, { 200, 200, 210, 240 },        0, 4750 },
    { 668,  6, 20, kNether ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000, 2000 },
    { 669,  3,  0, kNether ,  100,    0, 0, 0, 50,  0, { 125, 125, 131, 149 },       25, 5500 },
    { 670,  6,  3, kMystic ,    0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },        0, 4000 },
    { 671,  4,  3, kNature ,    0,  110, 0, 0,  0, 50, { 180, 180, 189, 216 },        0, 4400 },
    { 672,  4,  1, kPhys   ,  100,  125, 0, 0, 50,  0, { 150, 150, 157, 178 },        0, 6880 },
    { 673,  5, 13, kSpirit ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 4000 },
    { 674,  5, 13, kSpirit ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 4000 },
    { 675,  3,  0, kPhys   ,  150,    0, 0, 0, 50,  0, { 150, 150, 157, 178 },       24, 5500 },
    { 676,  4, 20, kNether ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 5000 },
    { 680,  1,  3, kPhys   ,   66,    0, 0, 0, 50,  0, { 150, 150, 157, 178 },       25, 5500 },
    { 681,  3,  0, kNether ,   88,    0, 0, 0, 50,  0, { 330, 330, 346, 394 },       50, 4800 },
    { 682,  5,  3, kWind   ,  124,   40, 0, 0, 50,  0, { 148, 148, 155, 176 },    10000, 3440 },
    { 683,  8, 13, kMystic ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000, 3000 },
    { 684, 16,  3, kMystic ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000, 3000 },
    { 685,  3,  0, kSpirit ,    0,  144, 0, 0, 50,  0, { 144, 144, 151, 172 },        0, 5600 },
    { 686,  5,  3, kPhys   ,    0,  130, 0, 0, 50,  0, { 160, 160, 168, 192 },       30, 4000 },
    { 687,  6,  0, kCold   ,    0,  160, 0, 0,  0, 50, { 160, 160, 168, 192 },        0, 4800 },
    { 688,  8,  3, kWind   ,    0,  175, 0, 0,  0, 50, { 175, 175, 183, 207 },        0, 3000 },
    { 690,  5,  0, kPhys   ,  128,    0, 0, 0, 50,  0, { 128, 128, 134, 152 },       20, 5500 },
    { 691,  6,  0, kNature ,  170,    0, 0, 0, 50,  0, { 170, 170, 178, 202 },       24, 1600 },
    { 692,  4,  3, kCold   ,    0,  138, 0, 0,  0, 50, { 138, 138, 144, 162 },        0, 5000 },
    { 693,  5,  3, kNature ,    0,  152, 0, 0, 50,  0, { 152, 152, 159, 180 },       32, 3500 },
    { 695,  3,  0, kNature ,  164,    0, 0, 0, 50,  0, { 164, 164, 172, 196 },        0, 6000 },
    { 696,  6,  3, kNature ,  120,    0, 0, 0, 50,  0, { 180, 180, 189, 216 },        0, 5000 },
    { 697,  5,  0, kSpirit ,  128,    0, 0, 0, 50,  0, { 200, 200, 210, 240 },    10000, 5400 },
    { 698,  6, 20, kNature ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000, 4000 },
    { 700,  6,  0, kNether ,  200,    0, 0, 0, 50,  0, { 164, 164, 172, 196 },      -16, 4800 },
    { 701,  7,  3, kMystic ,    0,  220, 0, 0,  0, 50, { 220, 220, 231, 264 },       40, 4400 },
    { 702, 12,  3, kFire   ,  180,  180, 0, 0, 50,  0, { 240, 240, 252, 288 },        0,    0 },
    { 705,  5,  0, kSpirit ,    0,  150, 0, 0,  0, 50, { 150, 150, 157, 178 },        0, 5400 },
    { 706,  4,  1, kNether ,    0,  148, 0, 0,  0, 25, { 160, 160, 168, 192 },        0, 5000 },
    { 707,  7,  3, kSpirit ,    0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },        0, 3000 },
    { 708, 10,  3, kNether ,    0,  132, 0, 0,  0, 50, { 300, 300, 315, 360 },        0,  600 },
    { 710,  2,  0, kNature ,    0,  150, 0, 0,  0, 50, { 120, 120, 126, 144 },       50, 6200 },
    { 711,  5,  3, kNature ,    0,  118, 0, 0,  0, 50, { 158, 158, 165, 186 },        0, 3000 },
    { 712,  5,  3, kNature ,    0,  132, 0, 0,  0, 50, { 132, 132, 138, 156 },        0, 4000 },
    { 713, 25,  3, kMystic ,    0,  200, 0, 0,  0, 50, { 300, 300, 315, 360 },        0,    0 },
    { 715,  5,  3, kSpirit ,    0,  120, 0, 0,  0, 50, { 120, 120, 126, 144 },        0, 5000 },
    { 716,  5,  1, kWind   ,    0,  120, 0, 0,  0, 25, { 200, 200, 210, 240 },        0, 5000 },
    { 717,  5,  0, kPhys   ,    0,  140, 0, 0, 50,  0, { 140, 140, 147, 168 },        0, 5500 },
    { 718, 34, 20, kMystic ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 }, 10000000,    0 },
    { 719,  7, 13, kSpirit ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 4500 },
    { 720,  2,  0, kWind   ,  120,    0, 0, 0, 50,  0, { 120, 120, 126, 144 },       16, 6000 },
    { 721,  7,  0, kPhys   ,  170,    0, 0, 0, 50,  0, { 170, 170, 178, 202 },        0, 6000 },
    { 722,  6,  3, kMystic ,    0,  132, 0, 0,  0, 50, { 132, 132, 138, 156 },       40, 4000 },
    { 723,  5,  0, kSpirit ,  108,  108, 0, 0,  0, 50, { 160, 160, 168, 192 },       32, 4800 },
    { 724,  4, 10, kSpirit ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },   100000, 5000 },
    { 725,  6,  0, kSpirit ,  150,    0, 0, 0,  0,  0, { 150, 150, 157, 178 },       20, 2000 },
    { 726,  7,  3, kNether ,    0,  180, 0, 0,  0, 50, { 140, 140, 147, 168 },        0, 1200 },
    { 727,  6,  3, kNether ,    0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },       20, 2000 },
    { 730,  6,  3, kSpirit ,    0,  144, 0, 0,  0, 20, { 144, 144, 151, 172 },       50, 3300 },
    { 731,  9, 13, kNether ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000,    0 },
    { 735,  5,  3, kNone   ,    0,  128, 0, 0,  0, 40, { 128, 128, 134, 152 },    10000, 4500 },
    { 736,  4,  0, kNether ,    0,  178, 0, 0,  0, 40, { 128, 128, 134, 152 },        8, 5400 },
    { 737,  8, 20, kNether ,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },    10000, 5000 },
    { 738,  6, 13, kNether ,    0,    0, 0, 0,  0,  0, {   0,   0, 105, 120 },    10000, 4000 },
};

/// The values that follow the level beyond the power: 668's gauge, 718's cost and 738's magic coefficient.
struct LevelCase {
    // A row replaces cost, magic coefficient and gauge together, so it must repeat those that do
    // not change, as 668 does with its cost of 6. A missing level falls back to the party row
    // without a warning.
    int number, level, cost, mag, gauge;
};
// The rows follow straight lines: 668's gauge is 1,500 + 500 * level, 718's cost is 35 - level and
// 738's coefficient is 4 - 4 * level. At level 5 that gives 4,000, 30 and -16.
constexpr LevelCase kLevelCases[] = {
    { 668, 0,  6,   0, 1500 }, { 668, 1,  6,   0, 2000 }, { 668, 2,  6,   0, 2500 }, { 668, 5,  6,   0, 4000 },
    { 718, 0, 35,   0,    0 }, { 718, 1, 34,   0,    0 }, { 718, 2, 33,   0,    0 }, { 718, 5, 30,   0,    0 },
    { 738, 0,  6,   4, 4000 }, { 738, 1,  6,   0, 4000 }, { 738, 2,  6,  -4, 4000 }, { 738, 5,  6, -16, 4000 },
};

/// An enemy caster's values, the same at every level; cost 0. kKeepTarget leaves the party's target kind.
struct EnemyCase {
    // The number must also be in the party table to count as a class with an enemy branch; the
    // test of classes without one goes through the party rows and skips those found here.
    int number;
    int target, element; ///< element -1: the enemy's version has none
    int atk, mag, def, mnd, defRatio, mindRatio;
    // Accuracy may be negative, as in 700 and 716, so it cannot use -1 as a mark for a missing
    // value the way `element` does.
    int power, accuracy, gauge;
};
// Each row is checked at levels 1 and 0 with the same numbers. What still moves with the level for
// an enemy is in the effect rows: 660 writes -75 to entry 11 at level 1 and -65 at level 0.
constexpr EnemyCase kEnemyCases[] = {
    // number target element atk  mag def mnd defR mndR power accuracy gauge
    { 660,  0, kWind,      0,  116, 0, 0,  0, 50, 116,       10, 6600 },
    { 661,  3, kWind,      0,  100, 0, 0,  0, 50, 150,       10, 4000 },
    { 662, 10, kWind,      0,    0, 0, 0,  0,  0,   0,    10000, 6600 },
    { 663, 10, kWind,      0,    0, 0, 0,  0,  0,   0,    10000, 6600 },
    { 670,  3, kMystic,    0,  140, 0, 0,  0, 50,  70,        0, 4800 },
    { 671,  3, kNature,    0,   75, 0, 0,  0, 50, 150,       32, 4800 },
    { 672,  2, kPhys,    125,    0, 0, 0, 50,  0, 125,        0, 6000 },
    { 675,  0, kPhys,    150,    0, 0, 0, 50,  0, 150,       24, 4400 },
    { 676, 20, kNether,    0,    0, 0, 0,  0,  0,   0,   100000, 8000 },
    { 682,  3, kWind,     80,   40, 0, 0, 50,  0, 112,    10000, 1600 },
    { 683, 13, kMystic,    0,    0, 0, 0,  0,  0,   0,    10000, 8000 },
    { 695,  0, kNature,  115,    0, 0, 0, 50,  0, 115,        0, 6000 },
    { 696,  3, kNature,  128,    0, 0, 0, 50,  0, 128,        0, 3000 },
    { 697,  0, kSpirit,  160,    0, 0, 0, 50,  0, 160,    10000, 5000 },
    { 700,  0, -1,       150,    0, 0, 0, 50,  0, 150,      -16, 4000 },
    { 701,  3, kMystic,    0,  120, 0, 0,  0, 50, 120,       40, 2400 },
    { 702,  3, kFire,     80,   80, 0, 0, 50,  0, 200,        0,    0 },
    { 705,  0, kSpirit,    0,  120, 0, 0,  0, 50, 100,        0, 6400 },
    { 706,  2, kNether,    0,   90, 0, 0,  0, 50, 158,        0, 4000 },
    { 707,  3, kSpirit,    0,  110, 0, 0,  0, 50, 128,       32, 2400 },
    { 708,  3, kNether,    0,   80, 0, 0,  0, 50, 240,       12,    0 },
    { 710,  0, kNature,    0,  120, 0, 0,  0, 50, 100,       50, 6500 },
    { 711,  3, kNature,    0,   88, 0, 0,  0, 50, 140,        0, 4000 },
    { 712,  3, kNature,    0,  132, 0, 0,  0, 50, 132,        0, 4000 },
    { 713,  3, kMystic,    0,  300, 0, 0,  0, 50, 300,        0,  600 },
    { 715,  3, kSpirit,    0,   88, 0, 0,  0, 50, 132,        0, 3200 },
    { 716,  2, kWind,      0,  144, 0, 0,  0, 50, 100,      -10, 3600 },
    { 718, 20, kMystic,    0,    0, 0, 0,  0,  0,   0, 10000000, 8800 },
    { 719, 13, kSpirit,    0,    0, 0, 0,  0,  0,   0, 10000000, 2000 },
    { 725,  0, kSpirit, 1000,    0, 0, 0,  0,  0, 100,      100, 4000 },
    { 727,  3, kNether,    0,   75, 0, 0,  0, 50, 100,       20, 2500 },
};

// Part of the key of an effect row. `Bare` and `Loaded` are the party member in slot 0 without and
// with the kit of skills and items; `Enemy` is the caster in slot 12.
enum class Caster { Bare, Loaded, Enemy };
constexpr Caster B = Caster::Bare;
constexpr Caster K = Caster::Loaded;
constexpr Caster E = Caster::Enemy;

// One row is one entry written by one cast, so a cast that writes several entries needs several
// rows with the same number, level and caster. 660 at level 1 by a bare member has two: entry 11
// at -50 with chance 100, and entry 1 at 5,000 with chance 72.
struct EffectCase {
    int number;
    int level;
    Caster caster;
    // A loaded row holds the final totals, not the difference from the bare row: 660's entry 1
    // goes from 5,000 to 16,600, and its duration from 0 to 100. The last three columns go into
    // `SpellEffect` in this order.
    int entry, amount, duration, chance;
};

// Every entry a case writes; an entry not listed holds nothing beyond the loaded caster's bonuses (LoadedKitBonus).
constexpr EffectCase kEffectCases[] = {
    // number L caster entry amount duration chance
    { 660, 1, B, 11,    -50,   0,    100 }, { 660, 1, B,  1,  5000,   0,    72 },
    { 660, 5, B, 11,    -70,   0,    100 }, { 660, 5, B,  1,  5000,   0,    88 },
    { 660, 1, K, 11,    -62, 100,    100 }, { 660, 1, K,  1, 16600, 100,    72 },
    { 660, 1, E, 11,    -75,   0,    100 }, { 660, 1, E,  1,  9000,   0,   100 },
    { 660, 0, E, 11,    -65,   0,    100 }, { 660, 0, E,  1,  9000,   0,   100 },
    { 661, 1, B, 11,    -36,   0,    100 },
    { 661, 1, E, 11,    -61,   0,    100 }, { 661, 1, E,  1,  3500,   0,    85 },
    { 661, 0, E, 11,    -54,   0,    100 }, { 661, 0, E,  1,  3500,   0,    85 },
    { 662, 1, B, 10,     52,   0,  10000 }, { 662, 1, B, 12,    52,   0, 10000 }, { 662, 1, B,  1,  6000,   0,   120 },
    { 662, 5, B, 10,     68,   0,  10000 }, { 662, 5, B, 12,    68,   0, 10000 }, { 662, 5, B,  1,  4000,   0,    88 },
    { 662, 0, B, 10,     48,   0,  10000 }, { 662, 0, B, 12,    48,   0, 10000 }, { 662, 0, B,  1,  6500,   0,   128 },
    { 662, 1, K, 10,     52,   0,  10000 }, { 662, 1, K, 12,    52,   0, 10000 }, { 662, 1, K,  1,  6000,   0,   120 },
    { 662, 1, E, 10,    112,   0,  10000 }, { 662, 1, E, 12,   112,   0, 10000 }, { 662, 1, E,  1, 12000,   0,   100 },
    { 662, 0, E, 10,    104,   0,  10000 }, { 662, 0, E, 12,   104,   0, 10000 }, { 662, 0, E,  1, 13000,   0,   100 },
    { 663, 1, B, 14,     56,   0,  10000 }, { 663, 1, B, 11,   -60,   0,   140 }, { 663, 1, B, 13,   -60,   0,   140 },
    { 663, 5, B, 14,     72,   0,  10000 }, { 663, 5, B, 11,   -92,   0,   100 }, { 663, 5, B, 13,   -92,   0,   100 },
    { 663, 1, E, 14,    206,   0,  10000 }, { 663, 1, E, 11,   -80,   0,   140 }, { 663, 1, E, 13,   -80,   0,   140 },
    { 663, 0, E, 14,    202,   0,  10000 }, { 663, 0, E, 11,   -64,   0,   150 }, { 663, 0, E, 13,   -64,   0,   150 },
    { 667, 1, B, 10,    -25,   0,     88 }, { 667, 1, B, 12,   -25,   0,    88 },
    { 667, 5, B, 10,    -25,   0,    104 }, { 667, 5, B, 12,   -25,   0,   104 },
    { 667, 1, K, 10,    -37, 100,    154 }, { 667, 1, K, 12,   -37, 100,   154 },
    { 668, 1, B, 10,     80,   0,  10000 }, { 668, 1, B, 11,    50,   0, 10000 }, { 668, 1, B, 13,    50,   0, 10000 },
    { 668, 1, B, 14,   -100,   0,  10000 },
    { 668, 5, B, 10,    112,   0,  10000 }, { 668, 5, B, 11,    70,   0, 10000 }, { 668, 5, B, 13,    70,   0, 10000 },
    { 668, 5, B, 14,    -40,   0,  10000 },
    { 668, 0, B, 10,     72,   0,  10000 }, { 668, 0, B, 11,    45,   0, 10000 }, { 668, 0, B, 13,    45,   0, 10000 },
    { 668, 0, B, 14,   -115,   0,  10000 },
    { 669, 1, B,  1,   3000,   0,     86 }, { 669, 1, B,  2, 10000,   0,    66 }, { 669, 1, B,  4, 10000,   0,    66 },
    { 669, 5, B,  1,   3000,   0,    102 }, { 669, 5, B,  2, 10000,   0,    82 }, { 669, 5, B,  4, 10000,   0,    82 },
    { 673, 1, B, 10,     24,   0,  10000 }, { 673, 1, B, 12,    24,   0, 10000 },
    { 673, 5, B, 10,     32,   0,  10000 }, { 673, 5, B, 12,    32,   0, 10000 },
    { 674, 1, B, 11,     24,   0,  10000 }, { 674, 1, B, 13,    24,   0, 10000 },
    { 676, 1, B, 10,     50,   0,  10000 }, { 676, 1, B, 11,    50,   0, 10000 }, { 676, 1, B, 12,    50,   0, 10000 },
    { 676, 1, B, 13,     50,   0,  10000 },
    { 676, 1, B,  0,  16000,   0,    128 }, { 676, 1, B,  1,  8000,   0,   128 }, { 676, 1, B,  2,  1600,   0,   128 },
    { 676, 5, B, 10,     70,   0,  10000 }, { 676, 5, B, 11,    70,   0, 10000 }, { 676, 5, B, 12,    70,   0, 10000 },
    { 676, 5, B, 13,     70,   0,  10000 },
    { 676, 5, B,  0,  16000,   0,    100 }, { 676, 5, B,  1,  8000,   0,   100 }, { 676, 5, B,  2,  1600,   0,   100 },
    { 676, 1, E, 10,     50,   0,  10000 }, { 676, 1, E, 11,    50,   0, 10000 }, { 676, 1, E, 12,    50,   0, 10000 },
    { 676, 1, E, 13,     50,   0,  10000 },
    { 676, 0, E, 10,     45,   0,  10000 }, { 676, 0, E, 11,    45,   0, 10000 }, { 676, 0, E, 12,    45,   0, 10000 },
    { 676, 0, E, 13,     45,   0,  10000 },
    { 683, 1, B, 14,     32,   0,  10000 },
    { 683, 5, B, 14,     44,   0,  10000 },
    { 683, 1, E, 14,     66,   0,  20000 },
    { 683, 0, E, 14,     63,   0,  20000 },
    { 685, 1, B,  2,  10000,   0,    100 },
    { 685, 5, B,  2,  14000,   0,    100 },
    { 685, 1, K,  2,  10000, 100,    100 },
    { 687, 1, B, 10,    -18,   0,    100 }, { 687, 1, B, 12,   -18,   0,   100 },
    { 687, 1, K, 10,    -30, 100,    100 }, { 687, 1, K, 12,   -30, 100,   100 },
    { 690, 1, B,  1,   7200,   0,     88 },
    { 690, 5, B,  1,   7200,   0,    104 },
    { 690, 1, K,  1,  18800, 100,    121 },
    { 692, 1, B, 13,    -36,   0,    100 },
    { 692, 5, B, 13,    -36,   0,    116 },
    { 692, 1, K, 13,    -48, 100,    100 },
    { 693, 1, B, 11,    -20,   0,     88 },
    { 698, 1, B, 11,    100,   0,  10000 }, { 698, 1, B, 13,   100,   0, 10000 },
    { 698, 1, B,  1,   8000,   0,    128 }, { 698, 1, B,  2, 16000,   0,   128 },
    { 698, 5, B, 11,    140,   0,  10000 }, { 698, 5, B, 13,   140,   0, 10000 },
    { 698, 5, B,  1,   8000,   0,     96 }, { 698, 5, B,  2, 16000,   0,    96 },
    { 705, 1, B,  6,  24000,   0,     50 },
    { 705, 5, B,  6,  24000,   0,     66 },
    { 705, 1, K,  6,  35600, 100,     83 },
    { 705, 1, E,  6,  24000,   0,     50 },
    { 705, 0, E,  6,  24000,   0,     46 },
    { 706, 1, B,  6,  24000,   0,     33 },
    { 706, 5, B,  6,  24000,   0,     45 },
    { 706, 1, E,  6,  24000,   0,     33 },
    { 706, 0, E,  6,  24000,   0,     30 },
    { 707, 1, B,  6,   1000,   0,     74 },
    { 707, 5, B,  6,   1000,   0,     90 },
    { 707, 1, E,  6,   1000,   0,     74 },
    { 707, 0, E,  6,   1000,   0,     70 },
    { 708, 1, B,  6,   1000,   0,    108 },
    { 708, 5, B,  6,   1000,   0,    128 },
    { 708, 1, E,  6,   1000,   0,    108 },
    { 708, 0, E,  6,   1000,   0,    103 },
    { 715, 1, B,  1,   3800,   0,     54 }, { 715, 1, B, 14, -2500,   0,    54 },
    { 715, 5, B,  1,   3800,   0,     70 }, { 715, 5, B, 14, -2500,   0,    70 },
    { 715, 1, E,  1,   3800,   0,     54 }, { 715, 1, E, 14, -2500,   0,    54 },
    { 715, 0, E,  1,   3800,   0,     50 }, { 715, 0, E, 14, -2500,   0,    50 },
    { 719, 1, B, 11,     42,   0,  10000 }, { 719, 1, B, 13,    42,   0, 10000 },
    { 719, 5, B, 11,     58,   0,  10000 }, { 719, 5, B, 13,    58,   0, 10000 },
    { 719, 1, E, 11,     75,   0,  20000 }, { 719, 1, E, 13,    75,   0, 20000 },
    { 719, 1, E, 10,     33,   0,  10000 }, { 719, 1, E, 12,    33,   0, 10000 }, { 719, 1, E, 14,    33,   0, 10000 },
    { 719, 0, E, 11,     67,   0,  20000 }, { 719, 0, E, 13,    67,   0, 20000 },
    { 719, 0, E, 10,     29,   0,  10000 }, { 719, 0, E, 12,    29,   0, 10000 }, { 719, 0, E, 14,    29,   0, 10000 },
    { 721, 1, B,  3,    100,   0,     50 },
    { 721, 5, B,  3,    100,   0,     70 },
    { 722, 1, B, 10,    -20,   0,     88 }, { 722, 1, B, 12,   -20,   0,    88 }, { 722, 1, B, 14,   -20,   0,    88 },
    { 722, 5, B, 10,    -16,   0,     88 }, { 722, 5, B, 12,   -16,   0,    88 }, { 722, 5, B, 14,   -16,   0,    88 },
    { 722, 0, B, 10,    -21,   0,     88 }, { 722, 0, B, 12,   -21,   0,    88 }, { 722, 0, B, 14,   -21,   0,    88 },
    { 723, 1, B,  5,  10000,   0,     60 }, { 723, 1, B, 10,   -24,   0,    60 }, { 723, 1, B, 11,   -24,   0,    60 },
    { 723, 5, B,  5,  10000,   0,     80 }, { 723, 5, B, 10,   -24,   0,    80 }, { 723, 5, B, 11,   -24,   0,    80 },
    { 723, 1, K,  5,  20000, 100,     60 }, { 723, 1, K, 10,   -36, 100,    60 }, { 723, 1, K, 11,   -36, 100,    60 },
    { 726, 1, B, 10,    -10,   0,    100 }, { 726, 1, B, 11,   -10,   0,   100 }, { 726, 1, B, 12,   -10,   0,   100 },
    { 726, 1, B, 13,    -10,   0,    100 }, { 726, 1, B, 14,   -10,   0,   100 },
    { 726, 5, B, 10,    -18,   0,    100 }, { 726, 5, B, 11,   -18,   0,   100 }, { 726, 5, B, 12,   -18,   0,   100 },
    { 726, 5, B, 13,    -18,   0,    100 }, { 726, 5, B, 14,   -18,   0,   100 },
    { 727, 1, B,  0,   8000,   0,     50 }, { 727, 1, B,  1,  2000,   0,    50 }, { 727, 1, B,  2,  8000,   0,    50 },
    { 727, 1, B,  3,    100,   0,     50 }, { 727, 1, B,  4,  8000,   0,    50 }, { 727, 1, B,  5,  8000,   0,    50 },
    { 727, 1, B,  6,    100,   0,     50 },
    { 727, 5, B,  0,   8000,   0,     66 }, { 727, 5, B,  1,  2000,   0,    66 }, { 727, 5, B,  2,  8000,   0,    66 },
    { 727, 5, B,  3,    100,   0,     66 }, { 727, 5, B,  4,  8000,   0,    66 }, { 727, 5, B,  5,  8000,   0,    66 },
    { 727, 5, B,  6,    100,   0,     66 },
    { 727, 1, E,  0,   8000,   0,     50 }, { 727, 1, E,  1,  2000,   0,    50 }, { 727, 1, E,  2,  8000,   0,    50 },
    { 727, 1, E,  3,    100,   0,     50 }, { 727, 1, E,  4,  8000,   0,    50 }, { 727, 1, E,  5,  8000,   0,    50 },
    { 727, 1, E,  6,    100,   0,     50 },
    { 727, 0, E,  0,   8000,   0,     46 }, { 727, 0, E,  1,  2000,   0,    46 }, { 727, 0, E,  2,  8000,   0,    46 },
    { 727, 0, E,  3,    100,   0,     46 }, { 727, 0, E,  4,  8000,   0,    46 }, { 727, 0, E,  5,  8000,   0,    46 },
    { 727, 0, E,  6,    100,   0,     46 },
    { 730, 1, B,  1,   8000,   0,     80 }, { 730, 1, B,  3,   100,   0,    88 }, { 730, 1, B,  5, 12000,   0,    80 },
    { 730, 5, B,  1,   8000,   0,     96 }, { 730, 5, B,  3,   100,   0,   104 }, { 730, 5, B,  5, 12000,   0,    96 },
    { 730, 0, B,  1,   8000,   0,     76 }, { 730, 0, B,  3,   100,   0,    84 }, { 730, 0, B,  5, 12000,   0,    76 },
    { 731, 1, B, 10,     36,   0,  10000 }, { 731, 1, B, 11,    36,   0, 10000 }, { 731, 1, B, 12,    36,   0, 10000 },
    { 731, 1, B, 13,     36,   0,  10000 }, { 731, 1, B, 14,    36,   0, 10000 },
    { 731, 5, B, 10,     44,   0,  10000 }, { 731, 5, B, 11,    44,   0, 10000 }, { 731, 5, B, 12,    44,   0, 10000 },
    { 731, 5, B, 13,     44,   0,  10000 }, { 731, 5, B, 14,    44,   0, 10000 },
    { 731, 0, B, 10,     34,   0,  10000 }, { 731, 0, B, 11,    34,   0, 10000 }, { 731, 0, B, 12,    34,   0, 10000 },
    { 731, 0, B, 13,     34,   0,  10000 }, { 731, 0, B, 14,    34,   0, 10000 },
    { 736, 1, B,  3,    100,   0,    100 }, { 736, 1, B,  4, 12000,   0,   100 }, { 736, 1, B,  6,   100,   0,    80 },
    { 736, 1, K,  3,  11700, 100,    133 }, { 736, 1, K,  4, 17000, 100,   125 }, { 736, 1, K,  6, 11700, 100,   113 },
    { 737, 1, B, 10,     60,   0,  10000 }, { 737, 1, B, 11,    60,   0, 10000 }, { 737, 1, B, 12,    60,   0, 10000 },
    { 737, 1, B, 13,     60,   0,  10000 }, { 737, 1, B, 14,    60,   0, 10000 },
    { 737, 5, B, 10,     72,   0,  10000 }, { 737, 5, B, 11,    72,   0, 10000 }, { 737, 5, B, 12,    72,   0, 10000 },
    { 737, 5, B, 13,     72,   0,  10000 }, { 737, 5, B, 14,    72,   0, 10000 },
    { 738, 1, B, 22,     16,   1,  10000 },
    { 738, 2, B, 22,     18,   1,  10000 },
    { 738, 5, B, 22,     24,   1,  10000 },
    { 738, 0, B, 22,     14,   1,  10000 },
    { 738, 1, K, 22,     16,   1,  10000 },
    // Only at level 0 is 738's coefficient sum above 0, so only there the ailment bonuses reach it.
    { 738, 0, K, 22,     14,   1,  10000 },
};
// clang-format on

/// Checks every entry where the cases of that level and caster are typed, and for a class without rows of its own.
void ExpectEffects(const CSpell& s, Caster caster, bool bonus)
{
    // Matches a number at whatever level and caster, while `here` below wants all three to agree.
    // The difference between them separates a spell with no effect rows from a combination that
    // was not typed.
    const auto of = [&](const EffectCase& e) { return e.number == s.number; };
    const auto here = [&](const EffectCase& e) { return of(e) && e.level == s.level && e.caster == caster; };
    // A spell with rows, but none for this cast, is left unchecked: 661 at level 2 has only level
    // 0, 1 and 5 company elsewhere in the tables, and no effect row of its own. 665 has no effect
    // rows at all, so it goes on and must show nothing beyond the kit. Deleting the last row of a
    // combination therefore turns its check off.
    if (std::ranges::any_of(kEffectCases, of) && !std::ranges::any_of(kEffectCases, here))
        return;
    std::map<int, SpellEffect> expected;
    // The bonuses must come first. This assignment replaces the whole map, so after the loop it
    // would wipe the typed rows.
    if (bonus)
        expected = LoadedKitBonus();
    for (const EffectCase& e : kEffectCases) {
        // A typed row replaces the kit's value for that entry and does not add to it, which is why
        // loaded rows carry totals. Should two rows name the same entry for one cast, the later
        // one wins.
        if (e.number == s.number && e.level == s.level && e.caster == caster)
            expected[e.entry] = { e.amount, e.duration, e.chance };
    }
    // The map describes the whole effect table, so an effect the spell writes without a row here
    // fails as surely as a wrong amount.
    ExpectEffectEntries(s, expected);
}

// Finds the level-dependent values by a plain search on both keys. `LevelRow(668, 5)` gives the
// row with gauge 4,000, while `LevelRow(660, 5)` gives null. The pointer refers to the constant
// table, so it stays valid for the whole run.
const LevelCase* LevelRow(int number, int level)
{
    for (const LevelCase& c : kLevelCases) {
        if (c.number == number && c.level == level)
            return &c;
    }
    // Null is the usual answer and no error: the callers then take cost, coefficient and gauge
    // from the party row.
    return nullptr;
}

class LateRosterPartyTest : public testing::TestWithParam<PartyCase> {};

TEST_P(LateRosterPartyTest, BuildsTheRecordOfEachLevelForABareAndALoadedMember)
{
    const PartyCase& c = GetParam();
    // Both kits are held to the same row, so what the kit may change is written out in the checks
    // below: cost, random range and effects. Power, accuracy and gauge must come out equal for
    // both.
    for (const Kit kit : { Kit::Bare, Kit::Loaded }) {
        // One world serves the four levels of a kit, so a cast that left something behind in it
        // could show up in the next level's record.
        CasterWorld w(0, kit);
        for (int i = 0; i < 4; ++i) {
            const int level = kLevels[i];
            SCOPED_TRACE(testing::Message() << "level " << level << (kit == Kit::Loaded ? " loaded" : " bare"));
            const CSpell& s = w.Cast(c.number, level);
            const LevelCase* byLevel = LevelRow(c.number, level);
            // The level's coefficient is needed here and again for `bonus` below. For 738 the
            // party row says 0, but level 0 has 4 and level 5 has -16.
            const int mag = byLevel ? byLevel->mag : c.mag;
            const int cost = kCasterOverheat + (byLevel ? byLevel->cost : c.cost);
            EXPECT_EQ(s.level, level);
            // The kit doubles the whole sum, the caster's overheat included. For 661 that is 2 *
            // (`kCasterOverheat` + 5), which is more than doubling the base of 5 alone.
            EXPECT_EQ(s.mpCost, kit == Kit::Loaded ? 2 * cost : cost);
            // The list is positional: target, element, the four coefficients, then the two ratios.
            // Swapping two columns would compile, since they are all integers.
            ExpectShape(s, { c.target, c.element, c.atk, mag, c.def, c.mnd, c.defRatio, c.mindRatio });
            EXPECT_EQ(s.power, c.power[i]);
            EXPECT_EQ(s.accuracy, c.accuracy);
            EXPECT_EQ(s.gaugeAfter, byLevel ? byLevel->gauge : c.gauge);
            // The kit widens the random range unevenly: from 90 to 110 for a bare caster to 80 to
            // 130, 10 lower and 20 higher.
            EXPECT_EQ(s.randomMax, kit == Kit::Loaded ? 130 : 110);
            EXPECT_EQ(s.randomMin, kit == Kit::Loaded ? 80 : 90);
            EXPECT_STRNE(s.name.c_str(), "") << "named from the skill texts";
            // The kit's effect bonuses are expected only when the coefficients add up to more than
            // 0. 662 has none, so its loaded rows equal its bare ones. 738 sums to 4 at level 0,
            // which brings the bonuses in, but to 0 at level 1 and -4 at level 2, which keeps them
            // out.
            const bool bonus = kit == Kit::Loaded && c.atk + mag + c.def + c.mnd > 0;
            ExpectEffects(s, kit == Kit::Loaded ? K : B, bonus);
        }
    }
}

// The number becomes the test's name, as in Spell660, so one spell can be run alone. GoogleTest
// wants these names unique, so a number may stand only once in the party table.
INSTANTIATE_TEST_SUITE_P(LateRoster, LateRosterPartyTest, testing::ValuesIn(kPartyCases),
    [](const auto& info) { return "Spell" + std::to_string(info.param.number); });

class LateRosterEnemyTest : public testing::TestWithParam<EnemyCase> {};

// Holds a spell with an enemy branch to its fixed values, and shows that the level does not reach
// cost, shape, power, accuracy or gauge.
TEST_P(LateRosterEnemyTest, AnEnemyCasterGetsTheFixedValuesAtLevelOneAndZero)
{
    const EnemyCase& c = GetParam();
    // Slot 12 is on the enemy side, and that alone selects the branch: the numbers and the call
    // are the same as for a party member.
    CasterWorld w(12);
    for (const int level : { 1, 0 }) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const CSpell& s = w.Cast(c.number, level);
        // An enemy branch charges nothing, not even the overheat that every party cast in these
        // tests pays.
        EXPECT_EQ(s.mpCost, 0);
        ExpectShape(s, { c.target, c.element, c.atk, c.mag, c.def, c.mnd, c.defRatio, c.mindRatio });
        EXPECT_EQ(s.power, c.power);
        EXPECT_EQ(s.accuracy, c.accuracy);
        EXPECT_EQ(s.gaugeAfter, c.gauge);
        // An enemy has no kit, so no bonuses are laid under the rows. 672 has effect rows for no
        // caster, so its enemy version must write nothing at all.
        ExpectEffects(s, E, false);
    }
}

INSTANTIATE_TEST_SUITE_P(LateRoster, LateRosterEnemyTest, testing::ValuesIn(kEnemyCases),
    [](const auto& info) { return "Spell" + std::to_string(info.param.number); });

// The complement of the test above: between them the two cover every number of the party table
// with an enemy caster. A spell that gains an enemy branch needs a row in `kEnemyCases`, or it is
// held to the party values here.
TEST(LateRosterEnemyTest, AClassWithoutAnEnemyBranchGivesAnEnemyThePartyValuesAndCost)
{
    for (const PartyCase& c : kPartyCases) {
        // Leaves out the numbers with an enemy row. 665 has none, so it stays and must cost
        // `kCasterOverheat` + 3 and set a gauge of 6,200.
        if (std::ranges::any_of(kEnemyCases, [&](const EnemyCase& e) { return e.number == c.number; }))
            continue;
        SCOPED_TRACE(c.number);
        // A new world for each spell, so that no cast can influence the next.
        CasterWorld w(12);
        const CSpell& s = w.Cast(c.number, 1);
        const LevelCase* byLevel = LevelRow(c.number, 1);
        EXPECT_EQ(s.mpCost, kCasterOverheat + (byLevel ? byLevel->cost : c.cost));
        // Index 1 stands for level 1 in `kLevels`, the level cast above.
        EXPECT_EQ(s.power, c.power[1]);
        EXPECT_EQ(s.gaugeAfter, byLevel ? byLevel->gauge : c.gauge);
        EXPECT_EQ(s.TargetKind, c.target);
    }
}

// Skill 305 doubles the cost of 673 and 674 and leaves 670 alone. Skill 1111 doubles once more on
// top of it.
TEST(LateRosterCostTest, TheRallySkillDoublesOnlyTheTwinsBeforeTheDoubleCostSkillDoes)
{
    CasterWorld w;
    w.Learn(1, 305, 1);
    EXPECT_EQ(w.Cast(673, 1).mpCost, 2 * (kCasterOverheat + 5));
    // Cast at level 3 to show that the level adds nothing to the cost: the sum is the same as for
    // 673 at level 1.
    EXPECT_EQ(w.Cast(674, 3).mpCost, 2 * (kCasterOverheat + 5));
    EXPECT_EQ(w.Cast(670, 1).mpCost, kCasterOverheat + 6) << "no other action";
    // 305 is still learned at this point, so the two factors multiply to 2 * 2 = 4; if they were
    // added, the result would be 3 times the sum.
    w.Learn(1, 1111, 1);
    EXPECT_EQ(w.Cast(673, 1).mpCost, 4 * (kCasterOverheat + 5));
}

// Who stands with the caster and what 717 must then show. The name goes into the trace, since the
// rows share one test.
struct CompanyCase {
    const char* name;
    int front12, reserve12, front35, reserve35; ///< slots holding roster 12 or 35, -1 for none
    // Final values, the company's share included. In the second row roster 12 in front counts 2
    // and roster 35 in reserve 1: the coefficient is 140 + 2 * 50 = 240, power 140 + 50 = 190 and
    // the gauge 5,500 + 3 * 500 = 7,000.
    int mag, power, gauge;
};

// A = roster 12 in the front row counted twice, in reserve once: MAG + 50 A; B the same for 35: power + 50 B; each
// unit of A or B adds 500 to the gauge after acting.
constexpr CompanyCase kCompanyCases[] = {
    { "Alone", -1, -1, -1, -1, 140, 140, 5500 },
    { "TwelveInFrontThirtyFiveInReserve", 1, -1, -1, 5, 240, 190, 7000 },
    { "TwelveInReserve", -1, 6, -1, -1, 190, 140, 6000 },
    { "ThirtyFiveInFront", -1, -1, 2, -1, 140, 240, 6500 },
};

// Magic and power are raised apart from each other: with roster 12 in reserve the coefficient goes
// to 190 while power stays at 140, so power does not follow the raised coefficient.
TEST(LateRosterCompanyTest, RosterTwelveRaisesMagicAndRosterThirtyFivePowerAfterTheCasterBonuses)
{
    for (const CompanyCase& c : kCompanyCases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, or members seated for an earlier row would still count in the
        // next one.
        CasterWorld w;
        // Only the first pair spells out its type; the braces after it take theirs from that one.
        // Each pair joins a slot of the case with the roster number to seat there.
        for (const auto& [slot, roster] :
            { std::pair{ c.front12, 12 }, { c.reserve12, 12 }, { c.front35, 35 }, { c.reserve35, 35 } }) {
            // A slot of -1 means the roster is absent from the case, and it must not reach
            // `Member` as a position.
            if (slot >= 0)
                w.Member(slot, roster);
        }
        // The cast comes after the seating because the company is counted into the record that
        // this call builds.
        const CSpell& s = w.Cast(717, 1);
        EXPECT_EQ(s.magicCoef, c.mag);
        EXPECT_EQ(s.power, c.power);
        EXPECT_EQ(s.gaugeAfter, c.gauge);
    }
}

} // namespace
