// The records of the roster 17-32 spells, typed from their design: every class at levels 0, 1, 2 and 5 for a bare
// and a loaded member, every enemy-caster branch, and the effect rows where they add to the caster's bonuses or
// overwrite them.
#include "spells/roster/roster_classes_17_32.h"
#include "support/action_record_checks.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace value_shorthand;

// One row is the expected record of one class number. ExpectRecord checks it at four levels, so
// what changes with the level sits in power and the other columns hold one value for all of them.
// Party rows are checked for a bare and a loaded member, enemy rows for an enemy caster. The
// effect entries are kept apart in RosterEffectCase and joined by number.
struct ClassCase {
    int number;
    int cost; ///< a bare member's, at `OverheatLevel` 3
    int target, element;
    // Negative values are legal: 632 has -40 for both atk and mag. Together with target and
    // element these six form the ActionShape, which is also handed to KitBonus, so a wrong number
    // here can surface as a failing effect entry as well as a failing scalar.
    int atk, mag, def, mnd, defRatio, mindRatio;
    // In the party rows level 0 equals level 1, and each level above adds a twentieth of the level
    // 1 power, cut to a whole number before it is multiplied. For 132 the step is 6, giving 138 at
    // level 2 and 132 + 4 * 6 = 156 at level 5; 20 % taken at once would give 158. Enemy rows
    // repeat one number four times.
    int power[4]; ///< at levels 0, 1, 2 and 5
    // Both are handed to ExpectScalars as they stand for a loaded member too. Its last argument
    // tells it that the caster is loaded, so a row keeps the bare figures.
    int accuracy, gauge;
};

// clang-format off
constexpr ClassCase kRosterPartyCases[] = {
    // number cost target element atk  mag def mnd defR mndR  power L0 L1 L2 L5         accuracy gauge
    { 580,  5,  0, kFire,    132,    0, 0, 0, 50,  0, { 132, 132, 138, 156 },      0, 5900 },
    { 581,  7,  3, kWind,    128,    0, 0, 0, 50,  0, { 128, 128, 134, 152 },      0, 5000 },
    { 582, 10,  3, kFire,    140,    0, 0, 0, 50,  0, { 188, 188, 197, 224 },     24, 2000 },
    { 585,  5,  1, kWind,    110,    0, 0, 0, 50,  0, { 110, 110, 115, 130 },     12, 5400 },
    { 586,  7,  0, kWind,    150,    0, 0, 0, 50,  0, { 150, 150, 157, 178 },      0, 6600 },
    { 587,  6, 10, kWind,      0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 }, 100000, 7500 },
    { 588,  8, 10, kWind,      0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 }, 100000, 4000 },
    { 590,  5,  0, kWind,    120,    0, 0, 0, 50,  0, { 160, 160, 168, 192 },     20, 6500 },
    { 591,  9,  3, kNature,  140,    0, 0, 0, 50,  0, { 140, 140, 147, 168 },      0, 4000 },
    { 592,  8,  3, kWind,    125,    0, 0, 0, 50,  0, { 250, 250, 262, 298 },      0,  600 },
    { 593,  7, 13, kWind,      0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },  10000, 5000 },
    { 595,  8,  0, kNether,  165,    0, 0, 0, 50,  0, { 165, 165, 173, 197 },     40, 5800 },
    { 596,  8,  3, kNature,  132,    0, 0, 0, 50,  0, { 148, 148, 155, 176 },     24, 4000 },
    { 597,  7,  0, kWind,    110,    0, 0, 0, 50,  0, { 200, 200, 210, 240 },      0, 6000 },
    { 598,  7, 20, kSpirit,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },  10000, 7600 },
    { 600,  6,  0, kPhys,      0,  200, 0, 0,  0, 50, { 112, 112, 117, 132 },      0, 5500 },
    { 601,  6,  0, kWind,      0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },      0, 6800 },
    { 602,  6,  0, kCold,      0,  110, 0, 0,  0, 50, { 220, 220, 231, 264 },      0, 5500 },
    { 605,  6, 30, kNether,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },  10000, 6000 },
    { 606,  8,  3, kNether,    0,  150, 0, 0,  0, 50, { 100, 100, 105, 120 },      0, 4000 },
    { 607,  7,  1, kFire,      0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },      0, 4500 },
    { 610,  4,  0, kPhys,    100,    0, 0, 0, 50,  0, { 100, 100, 105, 120 },      0, 9000 },
    { 611,  7,  0, kNether,  100,  100, 0, 0, 50,  0, { 112, 112, 117, 132 },      0, 6000 },
    { 612,  7,  1, kPhys,    150,    0, 0, 0, 50,  0, { 150, 150, 157, 178 },      0, 5200 },
    { 613,  9,  3, kFire,     90,   90, 0, 0,  0, 50, { 140, 140, 147, 168 },   3800,    0 },
    { 615, 10,  3, kMystic,    0,  124, 0, 0,  0,  5, { 124, 124, 130, 148 },      0, 2400 },
    { 616,  7,  3, kFire,      0,  124, 0, 0,  0, 50, { 124, 124, 130, 148 },      0, 4800 },
    { 617,  7,  3, kFire,      0,   90, 0, 0,  0, 50, { 200, 200, 210, 240 },      0, 4000 },
    { 620,  7,  3, kMystic,    0,  128, 0, 0,  0, 50, { 128, 128, 134, 152 }, 100000, 4000 },
    { 625,  5,  0, kNature,  160,    0, 0, 0, 50,  0, { 120, 120, 126, 144 },      0, 5800 },
    { 626, 10,  0, kPhys,    200,    0, 0, 0, 50,  0, { 130, 130, 136, 154 },    -25, 1000 },
    { 627,  6,  0, kSpirit,  100,    0, 0, 0, 50,  0, { 125, 125, 131, 149 },     25, 5500 },
    { 630,  5,  0, kSpirit,  120,    0, 0, 0, 50,  0, { 180, 180, 189, 216 },      0, 8000 },
    { 631,  6,  0, kPhys,    200,    0, 0, 0, 25,  0, { 160, 160, 168, 192 },     32, 4800 },
    { 632,  7, 20, kSpirit,  -40,  -40, 0, 0,  0,  0, { 100, 100, 105, 120 },  10000, 3600 },
    { 633,  4, 10, kSpirit,  -16,  -16, 0, 0,  0,  0, { 100, 100, 105, 120 },  10000, 6500 },
    { 635,  7,  0, kFire,      0,  150, 0, 0, 50,  0, { 150, 150, 157, 178 },      0, 5000 },
    { 636,  9,  3, kPhys,      0,  160, 0, 0, 50,  0, { 120, 120, 126, 144 },      0, 4000 },
    { 637,  8,  1, kMystic,    0,  120, 0, 0,  0, 50, { 200, 200, 210, 240 },      0, 3600 },
    { 638,  8,  3, kPhys,      0,   80, 0, 0,  0, 50, { 240, 240, 252, 288 },    100, 4000 },
    { 640,  9,  3, kFire,      0,  156, 0, 0,  0, 50, { 140, 140, 147, 168 },     60, 3200 },
    { 641,  8,  3, kCold,      0,  170, 0, 0,  0, 50, { 110, 110, 115, 130 },     10, 4400 },
    { 642,  8,  3, kWind,      0,  112, 0, 0,  0, 50, { 180, 180, 189, 216 },     20, 4400 },
    { 643,  8,  3, kNature,    0,  136, 0, 0,  0, 50, { 136, 136, 142, 160 },     20, 4400 },
    { 644,  9,  0, kMystic,    0,  170, 0, 0,  0, 50, { 170, 170, 178, 202 },      0, 5000 },
    { 645,  8,  3, kCold,      0,  128, 0, 0,  0, 50, { 140, 140, 147, 168 },      0, 4000 },
    { 646,  8,  3, kMystic,    0,  120, 0, 0,  0, 50, { 150, 150, 157, 178 },     25, 4000 },
    { 647,  8, 10, kNether,    0,    0, 0, 0,  0,  0, { 100, 100, 105, 120 },  10000, 4000 },
    { 648, 11,  3, kNether,    0,  140, 0, 0,  0, 50, { 188, 188, 197, 224 },      0, 1800 },
    { 650,  7,  3, kMystic,    0,  110, 0, 0,  0, 50, { 188, 188, 197, 224 },     60, 5000 },
    { 651,  9,  3, kMystic,    0,  160, 0, 0,  0, 50, { 160, 160, 168, 192 },     30, 3600 },
    { 652,  7,  0, kNether,    0,  140, 0, 0,  0, 50, { 140, 140, 147, 168 },      0, 5400 },
    { 653,  4,  3, kNature,    0,   88, 0, 0,  0, 50, { 100, 100, 105, 120 },      0, 5000 },
    { 654,  8, 20, kNature,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 }, 100000, 9800 },
    { 655,  7,  3, kSpirit,    0,  110, 0, 0,  0, 50, { 220, 220, 231, 264 },  10000, 4800 },
    { 656,  6,  1, kCold,      0,  164, 0, 0,  0, 50, { 120, 120, 126, 144 },     20, 5800 },
    { 657,  7, 10, kWind,      0, -128, 0, 0,  0,  0, { 100, 100, 105, 120 },  10000, 4000 },
    { 658,  7, 10, kNature,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },  10000, 5000 },
};

// An enemy in slot 12 pays nothing and gets the fixed power whatever the level.
constexpr ClassCase kRosterEnemyCases[] = {
    // number cost target element atk  mag def mnd defR mndR  power L0 L1 L2 L5         accuracy gauge
    { 580,  0,  0, kFire,    100,    0, 0, 0, 50,  0, { 132, 132, 132, 132 },      0, 5400 },
    { 581,  0,  3, kWind,     60,    0, 0, 0, 50,  0, { 100, 100, 100, 100 },      0, 2500 },
    { 582,  0,  3, kFire,    120,    0, 0, 0, 50,  0, { 200, 200, 200, 200 },      0,    0 },
    { 585,  0,  1, kWind,    100,    0, 0, 0,  0,  0, { 132, 132, 132, 132 },      0, 5400 },
    { 605,  0, 30, kNether,    0,    0, 0, 0,  0,  0, {   0,   0,   0,   0 },  10000, 6000 },
    { 606,  0,  3, kNether,    0,   80, 0, 0,  0, 50, { 150, 150, 150, 150 },     10, 4000 },
    { 607,  0,  1, kFire,      0,  110, 0, 0,  0, 50, { 110, 110, 110, 110 },      0, 3000 },
    { 625,  0,  0, kNature,  120,    0, 0, 0, 50,  0, { 120, 120, 120, 120 },      0, 5800 },
    { 626,  0,  0, kPhys,    200,    0, 0, 0, 50,  0, { 200, 200, 200, 200 },    -25, 4000 },
    { 627,  0,  0, kSpirit,  100,    0, 0, 0, 50,  0, { 100, 100, 100, 100 },      0, 5500 },
    { 635,  0,  0, kFire,      0,  140, 0, 0, 50,  0, { 140, 140, 140, 140 },     10, 5000 },
    { 636,  0,  3, kPhys,      0,  108, 0, 0, 50,  0, { 128, 128, 128, 128 },      0, 3500 },
    { 637,  0,  1, kMystic,    0,   75, 0, 0,  0, 50, { 200, 200, 200, 200 },     10, 3600 },
    { 638,  0,  3, kPhys,      0,  100, 0, 0,  0, 50, { 100, 100, 100, 100 },    100, 4000 },
};

// One line covers a run of neighbouring entries that share their values. A class that writes
// different values, or leaves a gap, needs several lines for the same level and caster, and all of
// them must be present: once one line matches, ExpectRecord compares the whole record.
struct RosterEffectCase {
    // Joined to ClassCase by this number. A line whose number has no row for its kind of caster is
    // never read, so it would check nothing.
    int number;
    int level;
    // B is a bare member, K a loaded one and E an enemy. An E line takes effect only if the number
    // also stands in the enemy table.
    Caster caster;
    // Both ends are included. 647 needs the two runs 0-2 and 4-5 because it leaves entry 3 alone.
    int firstEntry, lastEntry; ///< the same values on every entry of the range
    // These are final figures with the kit's bonus already in them. 581 at level 1 has -12, 0 and
    // 90 for a bare member but -24, 100 and 156 for a loaded one. Where the class overwrites the
    // bonus both lines agree, as with 40, 0 and 10000 for 587.
    int amount, duration, chance;
};

// Every entry a case writes at that level for that caster. A class without a line writes nothing beyond the
// loaded caster's bonuses (LoadedKitBonus); a class with lines is checked at the levels and casters listed.
constexpr RosterEffectCase kRosterEffectCases[] = {
    // number L caster entries  amount duration chance
    { 581, 1, B, 10, 10,   -12,   0,    90 }, { 581, 1, B, 12, 12,   -12,   0,    90 },
    { 581, 0, B, 10, 10,   -11,   0,    87 }, { 581, 0, B, 12, 12,   -11,   0,    87 },
    { 581, 5, B, 10, 10,   -16,   0,   102 }, { 581, 5, B, 12, 12,   -16,   0,   102 },
    { 581, 1, K, 10, 10,   -24, 100,   156 }, { 581, 1, K, 12, 12,   -24, 100,   156 },
    { 581, 1, E, 10, 10,   -62,   0,   190 }, { 581, 1, E, 12, 12,   -62,   0,   190 },
    { 581, 5, E, 10, 10,   -66,   0,   202 }, { 581, 5, E, 12, 12,   -66,   0,   202 },
    { 587, 1, B, 14, 14,    40,   0, 10000 },
    { 587, 0, B, 14, 14,    37,   0, 10000 },
    { 587, 5, B, 14, 14,    52,   0, 10000 },
    { 587, 1, K, 14, 14,    40,   0, 10000 },
    { 591, 1, B,  0,  0, 15000,   0,    64 }, { 591, 1, B,  1,  1,  5000,   0,    64 },
    { 591, 0, B,  0,  0, 15000,   0,    60 }, { 591, 0, B,  1,  1,  5000,   0,    60 },
    { 591, 5, B,  0,  0, 15000,   0,    80 }, { 591, 5, B,  1,  1,  5000,   0,    80 },
    { 591, 1, K,  0,  0, 20000, 100,    64 }, { 591, 1, K,  1,  1, 16600, 100,    64 },
    { 592, 1, B,  5,  5, 32000,   0,    90 },
    { 592, 5, B,  5,  5, 32000,   0,   110 },
    { 592, 1, K,  5,  5, 42000, 100,   135 },
    { 593, 1, B,  5,  5,    -1,   0, 10000 },
    { 593, 0, B,  5,  5,    -1,   0, 10000 },
    { 593, 1, K,  5,  5,    -1,   0, 10000 },
    { 595, 1, B,  4,  4, 16000,   0,   100 }, { 595, 1, B, 10, 10,   -18,   0,   100 }, { 595, 1, B, 14, 14,   -18,   0,   100 },
    { 595, 1, K,  4,  4, 16000, 100,   100 }, { 595, 1, K, 10, 10,   -30, 100,   100 }, { 595, 1, K, 14, 14,   -30, 100,   100 },
    { 597, 1, B,  1,  1,  5500,   0,   100 }, { 597, 1, B, 13, 13,   -24,   0,   100 },
    { 597, 1, K,  1,  1,  5500, 100,   100 }, { 597, 1, K, 13, 13,   -36, 100,   100 },
    { 598, 1, B, 10, 14,    30,   0, 10000 },
    { 598, 0, B, 10, 14,    28,   0, 10000 },
    { 598, 5, B, 10, 14,    38,   0, 10000 },
    { 598, 1, K, 10, 14,    30,   0, 10000 },
    { 605, 1, B, 10, 14,   -33,   0,   100 },
    { 605, 0, B, 10, 14,   -33,   0,    96 },
    { 605, 5, B, 10, 14,   -33,   0,   116 },
    { 605, 1, K, 10, 14,   -33,   0,   100 },
    { 605, 1, E, 10, 14,   -33,   0,   100 },
    { 610, 1, B,  3,  3, 10000,   0,    40 },
    { 610, 5, B,  3,  3, 10000,   0,    56 },
    { 610, 1, K,  3,  3, 21600, 100,    73 },
    { 611, 1, B,  4,  4, 10000,   0,    40 }, { 611, 1, B, 11, 11,   -25,   0,    50 },
    { 611, 1, K,  4,  4, 15000, 100,    65 }, { 611, 1, K, 11, 11,   -37, 100,   116 },
    { 612, 1, B, 11, 11,   -25,   0,    60 },
    { 612, 2, B, 11, 11,   -25,   0,    64 },
    { 617, 1, B, 13, 13,   -20,   0,   112 },
    { 617, 0, B, 13, 13,   -18,   0,   110 },
    { 617, 5, B, 13, 13,   -28,   0,   120 },
    { 617, 1, K, 13, 13,   -32, 100,   178 },
    { 620, 1, B,  5,  5, 20000,   0,    40 },
    { 620, 1, K,  5,  5, 30000, 100,    85 },
    { 627, 1, B,  1,  1,  3000,   0,    86 }, { 627, 1, B,  2,  2, 10000,   0,    66 }, { 627, 1, B,  5,  5, 10000,   0,    66 },
    { 627, 1, E,  1,  1,  3000,   0,    86 }, { 627, 1, E,  2,  2, 10000,   0,    66 }, { 627, 1, E,  5,  5, 10000,   0,    66 },
    { 627, 5, E,  1,  1,  3000,   0,   102 }, { 627, 5, E,  2,  2, 10000,   0,    82 }, { 627, 5, E,  5,  5, 10000,   0,    82 },
    { 627, 1, K,  1,  1, 14600, 100,   119 }, { 627, 1, K,  2,  2, 15000, 100,    91 }, { 627, 1, K,  5,  5, 20000, 100,   111 },
    { 633, 1, B,  0,  1,    -1,   0,  1000 }, { 633, 1, B,  5,  5,    -1,   0,  1000 },
    { 633, 1, K,  0,  1,    -1,   0,  1000 }, { 633, 1, K,  5,  5,    -1,   0,  1000 },
    { 638, 1, B, 14, 14,   -20,   0,   100 }, { 638, 1, B,  1,  1,  4000,   0,    80 }, { 638, 1, B,  2,  2, 16000,   0,    80 },
    { 638, 0, B, 14, 14,   -16,   0,   100 }, { 638, 0, B,  1,  1,  4000,   0,    80 }, { 638, 0, B,  2,  2, 16000,   0,    80 },
    { 638, 5, B, 14, 14,   -36,   0,   100 }, { 638, 5, B,  1,  1,  4000,   0,    80 }, { 638, 5, B,  2,  2, 16000,   0,    80 },
    { 638, 1, K, 14, 14,   -32, 100,   100 }, { 638, 1, K,  1,  1, 15600, 100,    80 }, { 638, 1, K,  2,  2, 21000, 100,    80 },
    { 638, 1, E, 14, 14,   -60,   0,    60 }, { 638, 1, E,  1,  1,  8000,   0,    60 }, { 638, 1, E,  2,  2, 24000,   0,    60 },
    { 638, 5, E, 14, 14,   -92,   0,    60 }, { 638, 5, E,  1,  1,  8000,   0,    60 }, { 638, 5, E,  2,  2, 24000,   0,    60 },
    { 645, 1, B, 10, 10,   -20,   0,   100 },
    { 645, 1, K, 10, 10,   -20, 100,   100 },
    { 646, 1, B, 12, 12,   -20,   0,   100 },
    { 647, 1, B,  0,  2,    -1,   0, 10000 }, { 647, 1, B,  4,  5,    -1,   0, 10000 },
    { 647, 1, K,  0,  2,    -1,   0, 10000 }, { 647, 1, K,  4,  5,    -1,   0, 10000 },
    { 648, 1, B,  2,  2, 20000,   0,   100 },
    { 648, 1, K,  2,  2, 20000, 100,   125 },
    { 650, 1, B,  4,  5, 12000,   0,    66 }, { 650, 1, B, 13, 13,   -40,   0,   100 },
    { 650, 5, B,  4,  5, 12000,   0,    82 }, { 650, 5, B, 13, 13,   -40,   0,   116 },
    { 650, 1, K,  4,  4, 17000, 100,    66 }, { 650, 1, K,  5,  5, 22000, 100,    66 }, { 650, 1, K, 13, 13,   -52, 100,   100 },
    { 651, 1, B,  3,  3,   100,   0,    56 },
    { 651, 1, K,  3,  3,   100, 100,    56 },
    { 652, 1, B, 10, 14,   -12,   0,   100 },
    { 652, 0, B, 10, 14,   -11,   0,   100 },
    { 652, 5, B, 10, 14,   -16,   0,   100 },
    { 652, 1, K, 10, 14,   -24, 100,   100 },
    { 653, 1, B,  0,  0,  6600,   0,   100 },
    { 653, 1, K,  0,  0, 11600, 100,   100 },
    { 654, 1, B, 10, 14,    32,   0, 10000 },
    { 654, 0, B, 10, 14,    30,   0, 10000 },
    { 654, 5, B, 10, 14,    40,   0, 10000 },
    { 657, 1, B,  0,  2,    -1,   0,  1000 }, { 657, 1, B,  4,  5,    -1,   0,  1000 },
    { 657, 1, K,  0,  2,    -1,   0,  1000 }, { 657, 1, K,  4,  5,    -1,   0,  1000 },
    { 658, 1, B, 10, 14,    30,   0, 10000 },
    { 658, 0, B, 10, 14,    27,   0, 10000 },
    { 658, 5, B, 10, 14,    42,   0, 10000 },
};
// clang-format on

/// Pins the draws of the two classes that roll rows, all failing, so the table shows their fixed rows only.
std::unique_ptr<ScriptedRandom> FailingRolls(int number)
{
    // Each pair is the bound asked for and the number returned. 99 is the highest result of a draw
    // up to 99, so both rolls fail and only the fixed entry 5 is left to compare.
    if (number == 593)
        return std::make_unique<ScriptedRandom>(std::initializer_list<std::pair<int, int>>{ { 99, 99 }, { 99, 99 } });
    // Five draws with a bound of 2 all return 1, which fails. 607 has no line in the effect table,
    // so with these rolls its record must hold nothing beyond the kit's bonuses.
    if (number == 607)
        return std::make_unique<ScriptedRandom>(
            std::initializer_list<std::pair<int, int>>{ { 2, 1 }, { 2, 1 }, { 2, 1 }, { 2, 1 }, { 2, 1 } });
    // Null means the class is expected to roll nothing while it is built, and the caller then
    // skips the check for leftover draws.
    return nullptr;
}

// Builds one record and checks it in two halves. The scalars are compared on each call; the effect
// entries are compared only where the tables say what to expect for this level and caster.
void ExpectRecord(const ClassCase& c, int levelIndex, Caster caster)
{
    // The same index picks the level here and the entry of power below, so kPowerLevels has to
    // keep the order 0, 1, 2, 5 in which the power column is typed.
    const int level = kPowerLevels[levelIndex];
    SCOPED_TRACE("level " + std::to_string(level) + (caster == B ? " bare" : caster == K ? " loaded" : " enemy"));
    CasterWorld w(caster);
    // The script has to exist before Cast, because the rows are rolled while the record is built,
    // and the local keeps it alive until the draws have been counted.
    const auto rolls = FailingRolls(c.number);
    const CSpell& s = w.Cast(c.number, level);
    // Leftover draws mean that the class rolled fewer times than scripted. The count is the same
    // for each level and caster: 607 must use all five as a party spell and as an enemy spell.
    if (rolls) {
        EXPECT_TRUE(rolls->Exhausted());
    }
    EXPECT_EQ(s.number, c.number);
    // Level 0 must be stored as 0, even though the power it gives is that of level 1.
    EXPECT_EQ(s.level, level);
    const ActionShape shape{ c.target, c.element, c.atk, c.mag, c.def, c.mnd, c.defRatio, c.mindRatio };
    // Skill 1111 doubles the cost.
    ExpectScalars(
        s, { caster == K ? 2 * c.cost : c.cost, shape, c.power[levelIndex], c.accuracy, c.gauge }, caster == K);

    // Two flags are needed because a class without lines and a class without a line for this level
    // and caster are treated differently below.
    bool listed = false, hasLines = false;
    // Starts from what the caster's kit alone puts into the record. Lines found below replace
    // whole entries, and entries without a line keep the kit's values, so a bonus that the class
    // should not touch is still checked.
    std::map<int, SpellEffect> expected = KitBonus(caster, shape);
    for (const RosterEffectCase& e : kRosterEffectCases) {
        if (e.number != c.number)
            continue;
        // Must be set before the level and caster are compared. Otherwise 612, which has lines
        // only for a bare member, would look like a class without effects when cast by a loaded
        // one, and the comparison would fail on the entry it writes.
        hasLines = true;
        if (e.level != level || e.caster != caster)
            continue;
        listed = true;
        // Assigns instead of adding, since the table already holds the totals. Adding would count
        // the loaded member's bonus twice.
        for (int entry = e.firstEntry; entry <= e.lastEntry; ++entry)
            expected[entry] = { e.amount, e.duration, e.chance };
    }
    // Nothing is known about the effects here, for example for 581 at level 2, so only its scalars
    // are checked. A new level or caster for such a class stays unchecked until it gets lines.
    if (hasLines && !listed)
        return;
    // Reached with the class's lines merged in, or with the kit's bonuses alone for a class that
    // has no lines at all, such as 580.
    ExpectEffectEntries(s, expected);
}

// Names each case after its spell, so that a failure or a filter shows the number and not a
// position in the table. GoogleTest wants these names unique within a suite, so a number may stand
// only once in each table.
std::string CaseName(const testing::TestParamInfo<ClassCase>& info)
{
    return "Spell" + std::to_string(info.param.number);
}

// Empty on purpose of state: ExpectRecord builds a new world for each check. Party and enemy rows
// have separate fixtures because a number such as 580 stands in both tables with different values.
class Roster17to32PartyValueTest : public testing::TestWithParam<ClassCase> {};

TEST_P(Roster17to32PartyValueTest, BuildsTheRecordOfEveryLevelForABareAndALoadedMember)
{
    // Four is the length of power. Each row therefore gives eight records, four levels for each of
    // the two kinds of member.
    for (int i = 0; i < 4; ++i) {
        ExpectRecord(GetParam(), i, B);
        ExpectRecord(GetParam(), i, K);
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, Roster17to32PartyValueTest, testing::ValuesIn(kRosterPartyCases), CaseName);

class Roster17to32EnemyValueTest : public testing::TestWithParam<ClassCase> {};

// The level is still varied although the expected values are not, which is what shows that the
// enemy branch ignores it for the scalars. Effects may still depend on it: 581 gives -62 at level
// 1 and -66 at level 5.
TEST_P(Roster17to32EnemyValueTest, AnEnemyCasterGetsTheFixedValuesAtEveryLevel)
{
    for (int i = 0; i < 4; ++i)
        ExpectRecord(GetParam(), i, E);
}

INSTANTIATE_TEST_SUITE_P(Roster, Roster17to32EnemyValueTest, testing::ValuesIn(kRosterEnemyCases), CaseName);

// Covers numbers that have a party row but no enemy row, with one spell for the cost and another
// for the power.
TEST(Roster17to32ValueTest, ClassesWithoutAnEnemyBranchChargeAnEnemyTheirPartyCost)
{
    CasterWorld w(12);
    EXPECT_EQ(w.Cast(586, 1).mpCost, 7);
    // The level still counts for an enemy here: 140 plus four steps of 7 is 168, the same as in
    // the party row.
    EXPECT_EQ(w.Cast(640, 5).power, 168);
}

} // namespace
