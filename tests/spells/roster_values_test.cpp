// The records of the roster 1-16 spells, typed from their design: every class for a bare member at level 1, the
// level rows, the caster's bonuses where rows add to them or overwrite them, and every enemy-caster branch.
#include "spells/roster_spells.h"
#include "support/caster_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Casts spells one at a time in a fresh battle world and compares nearly the whole resulting
// record with hand-typed tables. A row of kValueCases fixes the spell, its level and its caster;
// the parameterised test builds that world, checks the scalar fields, then puts together the
// expected effect table. That table starts from kLoadedBonus when the caster qualifies and is then
// overwritten by the matching rows of kEffectCases, so the three tables have to be kept in step. A
// separate plain test pins two exact names, since the table test only asks that a name is not
// empty.
enum class Caster { Bare, Loaded, Enemy };

// The rows are filled by position, so the order of these fields is the order of the columns in
// kValueCases; moving a field silently shifts neighbouring ints into each other. Number, level and
// caster together are the key that also picks the matching EffectCase rows.
struct ValueCase {
    int number;
    int level;
    Caster caster;
    // The cost is the final figure, with overheat and doubling already in it. Spell 502 costs 11
    // bare and 22 loaded, so the doubling covers the overheat share as well. Spell 508 is the
    // exception among the loaded rows: it stays at 3. The element is an index into the record's
    // elements array, not a bit mask.
    int cost, target, element;
    // The first four are summed by the test to decide whether a loaded caster's bonuses are
    // expected, while the two ratios stay out of that sum. Spell 500 gives 88 + 88 = 176 and gets
    // them; spell 502 gives -66 and does not.
    int atk, mag, def, mnd, defRatio, mindRatio;
    // Where member rows show power growing, each level above 1 adds a twentieth of the level 1
    // power, cut to a whole number before it is multiplied. Spell 576 starts at 150, so the step
    // is 7 and level 5 gives 150 + 4 x 7 = 178, not 180. Level 0 keeps the level 1 power. Spell
    // 508 stays at 150 on every level listed, and the enemy branch of 550 stays at 110.
    int power, accuracy, gauge;
};

// One-letter names keep the table columns narrow. They are also compared in CaseName and in the
// test body, where whatever is neither E nor K is cast from slot 0 with the bare kit.
constexpr Caster B = Caster::Bare;
constexpr Caster K = Caster::Loaded;
constexpr Caster E = Caster::Enemy;
// These are plain ints because the test compares them with a running index over the elements
// array.
constexpr int kFire = kElementFire, kCold = kElementCold, kWind = kElementWind, kNature = kElementNature,
              kMystic = kElementMystic, kSpirit = kElementSpirit, kNether = kElementNether, kPhys = kElementPhysical;

// Bare and loaded members carry `OverheatLevel` 3; the loaded one pays double (skill 1111). The enemy stands in
// slot 12 with `OverheatLevel` 3 too, which only classes without an enemy branch charge.
// clang-format off
constexpr ValueCase kValueCases[] = {
    // number L caster cost target element   atk  mag def mnd defR mndR power accuracy gauge
    { 500, 1, B,  5,  0, kSpirit,  88,  88, 0,   0, 50,  0, 140,        0, 6000 },
    { 500, 0, B,  5,  0, kSpirit,  88,  88, 0,   0, 50,  0, 140,        0, 6000 },
    { 500, 2, B,  5,  0, kSpirit,  88,  88, 0,   0, 50,  0, 147,        0, 6000 },
    { 500, 5, B,  5,  0, kSpirit,  88,  88, 0,   0, 50,  0, 168,        0, 6000 },
    { 500, 2, K, 10,  0, kSpirit,  88,  88, 0,   0, 50,  0, 147,        0, 6000 },
    { 500, 1, E,  5,  0, kSpirit,  88,  88, 0,   0, 50,  0, 140,        0, 6000 },
    { 501, 1, B,  8,  3, kSpirit, 120, 120, 0,   0,  0, 50, 150,        0, 5000 },
    { 501, 3, B,  8,  3, kSpirit, 120, 120, 0,   0,  0, 50, 164,        0, 5000 },
    { 502, 1, B, 11, 13, kSpirit,   0, -66, 0,   0,  0,  0, 100,   100000, 3200 },
    { 502, 1, K, 22, 13, kSpirit,   0, -66, 0,   0,  0,  0, 100,   100000, 3200 },
    { 503, 1, B, 10, 13, kSpirit,   0,   0, 0,   0,  0,  0,   0,   100000, 4800 },
    { 503, 0, B, 10, 13, kSpirit,   0,   0, 0,   0,  0,  0,   0,   100000, 4800 },
    { 503, 5, B, 10, 13, kSpirit,   0,   0, 0,   0,  0,  0,   0,   100000, 4800 },
    { 503, 1, K, 20, 13, kSpirit,   0,   0, 0,   0,  0,  0,   0,   100000, 4800 },
    { 505, 1, B,  5,  0, kMystic,   0, 160, 0,   0,  0, 50, 120,        0, 5800 },
    { 506, 1, B,  9,  3, kMystic,   0, 110, 0,   0,  0, 50, 175,        0, 4000 },
    { 507, 1, B, 30,  3, kMystic,   0, 200, 0,   0,  0, 50, 240,        0,    0 },
    { 508, 1, B,  3, 20, kMystic,   0,   0, 0,   0,  0,  0, 150,   100000, 8800 },
    { 508, 5, B,  3, 20, kMystic,   0,   0, 0,   0,  0,  0, 150,   100000, 8800 },
    { 508, 0, B,  3, 20, kMystic,   0,   0, 0,   0,  0,  0, 150,   100000, 8800 },
    { 508, 1, K,  3, 20, kMystic,   0,   0, 0,   0,  0,  0, 150,   100000, 8800 },
    { 510, 1, B,  4, 10, kPhys,   -20, -20, 0,   0,  0,  0, 100,   100000, 7000 },
    { 510, 2, B,  4, 10, kPhys,   -20, -20, 0,   0,  0,  0, 105,   100000, 7000 },
    { 510, 3, B,  4, 10, kPhys,   -20, -20, 0,   0,  0,  0, 110,   100000, 7000 },
    { 510, 1, K,  8, 10, kPhys,   -20, -20, 0,   0,  0,  0, 100,   100000, 7000 },
    { 511, 1, B,  5, 10, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6600 },
    { 511, 5, B,  5, 10, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6600 },
    { 511, 1, K, 10, 10, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6600 },
    { 515, 1, B,  8,  3, kNether,   0, 128, 0,   0, 50,  0, 128,        0, 5120 },
    { 515, 3, B,  8,  3, kNether,   0, 128, 0,   0, 50,  0, 140,        0, 5120 },
    { 516, 1, B,  8,  3, kSpirit,   0, 128, 0,   0,  0, 50, 128,        0, 5120 },
    { 517, 1, B,  8, 13, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6000 },
    { 517, 5, B,  8, 13, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6000 },
    { 517, 0, B,  8, 13, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6000 },
    { 518, 1, B,  8, 13, kPhys,     0,   0, 0,   0,  0,  0,   0,   100000, 6000 },
    { 520, 1, B,  6,  0, kPhys,   150,   0, 0,   0, 50,  0, 150,        0, 6000 },
    { 521, 1, B,  7,  3, kWind,   112,   0, 0,   0, 50,  0, 180,        0, 5000 },
    { 525, 1, B,  7,  0, kPhys,   140,   0, 0,   0, 50,  0, 140,        0, 5670 },
    { 525, 1, E,  0,  0, kPhys,   110,   0, 0,   0, 50,  0, 130,       10, 5500 },
    { 526, 1, B, 13,  0, kPhys,   180,   0, 0,   0, 50,  0, 140,        0, 1800 },
    { 526, 4, B, 13,  0, kPhys,   180,   0, 0,   0, 50,  0, 161,        0, 1800 },
    { 526, 1, E,  0,  0, kPhys,   160,   0, 0,   0, 50,  0, 160,       10, 3600 },
    { 527, 1, B, 14,  3, kWind,   128,   0, 0,   0, 50,  0, 180,        0, 5600 },
    { 527, 1, E,  0,  3, kWind,   100,   0, 0,   0, 50,  0, 200,       10, 2500 },
    { 528, 1, B, 12,  3, kNature, 100,   0, 0,   0, 50,  0, 200,        0, 4000 },
    { 528, 5, E,  0,  3, kNature,  80,   0, 0,   0, 50,  0, 120,       10, 4000 },
    { 530, 1, B,  8,  3, kNature, 110,   0, 0,   0, 50,  0, 140,        0, 4200 },
    { 530, 2, B,  8,  3, kNature, 110,   0, 0,   0, 50,  0, 147,        0, 4200 },
    { 530, 1, K, 16,  3, kNature, 110,   0, 0,   0, 50,  0, 140,        0, 4200 },
    { 531, 1, B,  7,  0, kNether, 160,   0, 0,   0, 50,  0, 160,        0, 5950 },
    { 531, 5, B,  7,  0, kNether, 160,   0, 0,   0, 50,  0, 192,        0, 5950 },
    { 532, 1, B,  6,  1, kCold,   125,   0, 0,   0, 50,  0, 150,        0, 6620 },
    { 535, 1, B,  6,  0, kMystic,   0, 180, 0,   0,  0, 50, 180,        0, 6600 },
    { 536, 1, B,  6,  3, kNether,   0, 100, 0,   0,  0,  0, 100,        0, 6000 },
    { 537, 1, B,  9, 13, kNether,   0, -33, 0,   0,  0,  0, 100,    10000, 4000 },
    { 537, 1, K, 18, 13, kNether,   0, -33, 0,   0,  0,  0, 100,    10000, 4000 },
    { 540, 1, B,  6,  0, kCold,    80,  80, 0,   0, 50,  0, 160,        0, 5300 },
    { 540, 5, B,  6,  0, kCold,    80,  80, 0,   0, 50,  0, 192,        0, 5300 },
    { 541, 1, B,  9,  3, kCold,   200,   0, 0,   0, 50,  0, 112,        0, 3800 },
    { 541, 2, B,  9,  3, kCold,   200,   0, 0,   0, 50,  0, 117,        0, 3800 },
    { 541, 2, K, 18,  3, kCold,   200,   0, 0,   0, 50,  0, 117,        0, 3800 },
    { 542, 1, B,  8,  3, kCold,    80,  80, 0,   0, 50,  0, 120,        0, 4600 },
    { 543, 1, B,  8, 20, kCold,     0,   0, 0,   0,  0,  0,   0,   100000, 7000 },
    { 543, 1, K, 16, 20, kCold,     0,   0, 0,   0,  0,  0,   0,   100000, 7000 },
    { 545, 1, B,  6,  0, kNature,   0, 120, 0,  60,  0, 50, 140,        0, 7000 },
    { 546, 1, B, 13,  3, kNature,   0, 160, 0,  72,  0, 50, 160,        0, 5500 },
    { 547, 1, B,  7, 10, kNature,   0,-120, 0, -60,  0,  0, 100, 10000000, 5400 },
    { 548, 1, B,  6, 10, kNature,   0,   0, 0,   0,  0,  0,   0, 10000000, 7000 },
    { 550, 1, B,  6,  0, kPhys,   148,   0, 0,   0, 50,  0, 132,        0, 5800 },
    { 550, 5, B,  6,  0, kPhys,   148,   0, 0,   0, 50,  0, 156,        0, 5800 },
    { 550, 1, E,  0,  0, kPhys,   110,   0, 0,   0, 50,  0, 110,        0, 5800 },
    { 550, 5, E,  0,  0, kPhys,   110,   0, 0,   0, 50,  0, 110,        0, 5800 },
    { 551, 1, B,  8,  1, kCold,   100,   0, 0,   0, 50,  0, 180,        0, 5400 },
    { 551, 1, E,  0,  2, kCold,    90,   0, 0,   0, 50,  0, 110,        0, 4000 },
    { 552, 1, B,  9,  3, kSpirit,   0, 200, 0,   0,  0, 50, 200,        0, 4000 },
    { 552, 1, K, 18,  3, kSpirit,   0, 200, 0,   0,  0, 50, 200,        0, 4000 },
    { 552, 1, E,  0,  3, kSpirit,   0, 100, 0,   0,  0, 50, 120,        0,    0 },
    { 553, 1, B,  9,  0, kSpirit, 170,   0, 0,   0, 50,  0, 150,        0, 4000 },
    { 553, 1, E,  0,  0, kSpirit, 140,   0, 0,   0, 50,  0, 128,       10, 2000 },
    { 555, 1, B,  5,  0, kPhys,   125,   0, 0,   0, 50,  0, 125,        0, 8800 },
    { 556, 1, B,  6,  1, kFire,   125,   0, 0,   0, 50,  0, 250,        0, 6600 },
    { 557, 1, B,  7, 20, kSpirit,   0,   0, 0,   0,  0,  0,   0,  1000000, 9500 },
    { 557, 5, B,  7, 20, kSpirit,   0,   0, 0,   0,  0,  0,   0,  1000000, 9500 },
    { 560, 1, B,  7,  3, kCold,   110,   0, 0,   0, 50,  0, 190,        0, 5000 },
    { 560, 2, K, 14,  3, kCold,   110,   0, 0,   0, 50,  0, 199,        0, 5000 },
    { 561, 1, B,  7,  3, kNature, 140,   0, 0,   0, 50,  0, 140,        0, 4000 },
    { 562, 1, B, 18,  0, kPhys,   250,   0, 0,   0, 50,  0, 250,        0,    0 },
    { 563, 1, B,  5, 20, kPhys,     0,   0, 0,   0,  0,  0,   0,  1000000, 8320 },
    { 563, 5, B,  5, 20, kPhys,     0,   0, 0,   0,  0,  0,   0,  1000000, 8320 },
    { 565, 1, B,  8,  0, kPhys,   140,   0, 0,   0, 50,  0, 140,        0, 5500 },
    { 566, 1, B,  6,  0, kNether, 100,   0, 0,   0, 50,  0, 200,        0, 6500 },
    { 566, 5, B,  6,  0, kNether, 100,   0, 0,   0, 50,  0, 240,        0, 6500 },
    { 566, 1, K, 12,  0, kNether, 100,   0, 0,   0, 50,  0, 200,        0, 6500 },
    { 567, 1, B,  7,  3, kNether, 128,   0, 0,   0, 50,  0, 164,        0, 4800 },
    { 568, 1, B,  9,  3, kNether, 250,   0, 0,   0, 50,  0, 250,        0, 3200 },
    { 570, 1, B,  6,  0, kNature, 150,   0, 0,   0, 50,  0, 100,        0, 6000 },
    { 571, 1, B,  7,  3, kNature, 128,   0, 0,   0, 50,  0, 164,        0, 4800 },
    { 572, 1, B,  9,  3, kNature, 135,   0, 0,   0, 50,  0, 135,        0, 3600 },
    { 575, 1, B,  7,  3, kMystic,   0, 120, 0,   0,  0, 50, 148,        0, 4000 },
    { 575, 5, B,  7,  3, kMystic,   0, 120, 0,   0,  0, 50, 176,        0, 4000 },
    { 575, 1, E,  0,  3, kMystic,   0,  80, 0,   0,  0, 50, 150,       10, 4000 },
    { 576, 1, B, 10,  3, kSpirit,   0, 110, 0,   0,  0, 50, 150,        0, 3200 },
    { 576, 5, B, 10,  3, kSpirit,   0, 110, 0,   0,  0, 50, 178,        0, 3200 },
    { 576, 0, B, 10,  3, kSpirit,   0, 110, 0,   0,  0, 50, 150,        0, 3200 },
    { 576, 1, K, 20,  3, kSpirit,   0, 110, 0,   0,  0, 50, 150,        0, 3200 },
    { 576, 1, E,  0,  3, kSpirit,   0, 100, 0,   0,  0, 50, 100,       10, 3200 },
    { 577, 1, B,  8,  3, kNature,   0, 140, 0,   0,  0, 50, 132,        0, 3700 },
    { 577, 1, E,  0,  3, kNature,   0, 112, 0,   0,  0, 50, 112,       10, 3700 },
    { 578, 1, B, 11,  3, kSpirit,   0, 178, 0,   0,  0, 50, 178,        0, 1500 },
    { 578, 5, B, 11,  3, kSpirit,   0, 178, 0,   0,  0, 50, 210,        0, 1500 },
    { 578, 1, E,  0,  3, kSpirit,   0, 150, 0,   0,  0, 50, 150,       10,    0 },
};

// One row describes one entry of the effect table, so a cast that writes several entries has
// several rows with the same number, level and caster. The rows are looked up from the value
// cases: a row whose three keys match no ValueCase is never compared with anything, so a new
// effect row needs its value row too.
struct EffectCase {
    int number;
    int level;
    Caster caster;
    // These are final values with the loaded caster's share already included, because a row
    // replaces the bonus entry instead of adding to it. Spell 500 at level 2 gives 4000 at 70
    // bare; loaded it is 4000 + 11600 = 15600 at 70 + 33 = 103, lasting 100. Spell 541 at level 2
    // adds the amount, 6000 + 11600 = 17600, but keeps its own chance of 90. Spell 530 does the
    // reverse on entry 4: the amount stays 12000 and the chance becomes 40 + 25 = 65. Chances
    // above 100 are stored as they are.
    int entry, amount, duration, chance;
};

// Every entry a case writes; a case not listed writes none beyond the loaded caster's bonuses (see kLoadedBonus).
constexpr EffectCase kEffectCases[] = {
    // number L caster entry amount duration chance
    { 500, 2, B,  1,  4000,   0,    70 },
    { 500, 5, B,  1,  4000,   0,    85 },
    { 500, 2, K,  1, 15600, 100,   103 },
    { 503, 1, B, 11,    42,   0, 10000 }, { 503, 1, B, 13,    42,   0, 10000 },
    { 503, 0, B, 11,    38,   0, 10000 }, { 503, 0, B, 13,    38,   0, 10000 },
    { 503, 5, B, 11,    58,   0, 10000 }, { 503, 5, B, 13,    58,   0, 10000 },
    { 503, 1, K, 11,    42,   0, 10000 }, { 503, 1, K, 13,    42,   0, 10000 },
    { 508, 1, B, 12,    24,   0, 10000 },
    { 508, 5, B, 12,    36,   0, 10000 },
    { 508, 0, B, 12,    21,   0, 10000 },
    { 508, 1, K, 12,    24,   0, 10000 },
    { 510, 1, B,  0,    -1,   0, 10000 }, { 510, 1, B,  4,    -1,   0, 10000 },
    { 510, 2, B,  0,    -1,   0, 10000 }, { 510, 2, B,  4,    -1,   0, 10000 }, { 510, 2, B,  2,    -1,   0, 10000 },
    { 510, 3, B,  0,    -1,   0, 10000 }, { 510, 3, B,  4,    -1,   0, 10000 }, { 510, 3, B,  2,    -1,   0, 10000 },
    { 510, 3, B,  5,    -1,   0, 10000 },
    { 510, 1, K,  0,    -1,   0, 10000 }, { 510, 1, K,  4,    -1,   0, 10000 },
    { 511, 1, B, 10,    10,   0, 10000 }, { 511, 1, B, 11,    10,   0, 10000 }, { 511, 1, B, 12,    10,   0, 10000 },
    { 511, 1, B, 13,    10,   0, 10000 }, { 511, 1, B, 14,    10,   0, 10000 },
    { 511, 5, B, 10,    18,   0, 10000 }, { 511, 5, B, 11,    18,   0, 10000 }, { 511, 5, B, 12,    18,   0, 10000 },
    { 511, 5, B, 13,    18,   0, 10000 }, { 511, 5, B, 14,    18,   0, 10000 },
    { 511, 1, K, 10,    10,   0, 10000 }, { 511, 1, K, 11,    10,   0, 10000 }, { 511, 1, K, 12,    10,   0, 10000 },
    { 511, 1, K, 13,    10,   0, 10000 }, { 511, 1, K, 14,    10,   0, 10000 },
    { 517, 1, B, 10,    24,   0, 10000 }, { 517, 1, B, 12,    24,   0, 10000 },
    { 517, 5, B, 10,    36,   0, 10000 }, { 517, 5, B, 12,    36,   0, 10000 },
    { 517, 0, B, 10,    21,   0, 10000 }, { 517, 0, B, 12,    21,   0, 10000 },
    { 518, 1, B, 11,    24,   0, 10000 }, { 518, 1, B, 13,    24,   0, 10000 },
    { 530, 1, B,  4, 12000,   0,    40 }, { 530, 1, B,  3,     1,   0,    40 },
    { 530, 2, B,  4, 12800,   0,    40 }, { 530, 2, B,  3,     1,   0,    40 },
    { 530, 1, K,  4, 12000, 100,    65 }, { 530, 1, K,  3,     1, 100,    73 },
    { 531, 1, B,  4, 20000,   0,    55 }, { 531, 1, B, 13,   -30,   0,   100 },
    { 531, 5, B,  4, 24800,   0,    55 }, { 531, 5, B, 13,   -42,   0,   100 },
    { 540, 1, B, 14,   -44,   0,    88 },
    { 540, 5, B, 14,   -44,   0,   112 },
    { 541, 1, B,  1,  6000,   0,    85 },
    { 541, 2, B,  1,  6000,   0,    90 },
    { 541, 2, K,  1, 17600, 100,    90 },
    { 542, 1, B, 14,   -32,   0,    75 },
    { 543, 1, B, 11,    50,   0, 10000 }, { 543, 1, B, 13,    50,   0, 10000 },
    { 543, 1, K, 11,    50,   0, 10000 }, { 543, 1, K, 13,    50,   0, 10000 },
    { 548, 1, B, 11,    45,   0, 10000 }, { 548, 1, B, 13,    45,   0, 10000 },
    { 550, 1, B,  6,   100,   0,    40 },
    { 550, 5, B,  6,   100,   0,    56 },
    { 550, 1, E,  6,   200,   0,   104 },
    { 550, 5, E,  6,   200,   0,   120 },
    { 551, 1, B,  6,   100,   0,    36 },
    { 551, 1, E,  6,   200,   0,    68 },
    { 552, 1, B,  6,   100,   0,    32 }, { 552, 1, B,  1,  3333,   0,    40 }, { 552, 1, B,  4, 16000,   0,    60 },
    { 552, 1, B, 10,   -16,   0,    60 }, { 552, 1, B, 11,   -16,   0,    60 }, { 552, 1, B, 12,   -16,   0,    60 },
    { 552, 1, B, 13,   -16,   0,    60 }, { 552, 1, B, 14,   -16,   0,    60 },
    { 552, 1, K,  6, 11700, 100,    65 }, { 552, 1, K,  1, 14933, 100,    73 }, { 552, 1, K,  4, 21000, 100,    85 },
    { 552, 1, K, 10,   -28, 100,   126 }, { 552, 1, K, 11,   -28, 100,   126 }, { 552, 1, K, 12,   -28, 100,   126 },
    { 552, 1, K, 13,   -28, 100,   126 }, { 552, 1, K, 14,   -28, 100,   126 },
    { 552, 1, E,  6,   200,   0,    56 }, { 552, 1, E,  1, 11333,   0,   104 }, { 552, 1, E,  4, 32000,   0,   140 },
    { 552, 1, E, 10,   -48,   0,   124 }, { 552, 1, E, 11,   -48,   0,   124 }, { 552, 1, E, 12,   -48,   0,   124 },
    { 552, 1, E, 13,   -48,   0,   124 }, { 552, 1, E, 14,   -48,   0,   124 },
    { 553, 1, E,  6,   100,   0,    88 },
    { 557, 1, B, 10,    80,   0, 10000 }, { 557, 1, B, 11,   -80,   0, 10000 }, { 557, 1, B, 13,   -80,   0, 10000 },
    { 557, 5, B, 10,   120,   0, 10000 }, { 557, 5, B, 11,   -40,   0, 10000 }, { 557, 5, B, 13,   -40,   0, 10000 },
    { 560, 1, B, 11,   -24,   0,    60 },
    { 560, 2, K, 11,   -36, 100,    64 },
    { 563, 1, B, 10,    16,   0,   100 }, { 563, 1, B, 11,    16,   0,   100 }, { 563, 1, B, 12,    16,   0,   100 },
    { 563, 1, B, 13,    16,   0,   100 }, { 563, 1, B, 14,    16,   0,   100 },
    { 563, 5, B, 10,    20,   0,   100 }, { 563, 5, B, 11,    20,   0,   100 }, { 563, 5, B, 12,    20,   0,   100 },
    { 563, 5, B, 13,    20,   0,   100 }, { 563, 5, B, 14,    20,   0,   100 },
    { 566, 1, B,  4, 50000,   0,    66 }, { 566, 1, B,  5, 40000,   0,    66 },
    { 566, 5, B,  4, 50000,   0,    78 }, { 566, 5, B,  5, 40000,   0,    78 },
    { 566, 1, K,  4, 55000, 100,    91 }, { 566, 1, K,  5, 50000, 100,   111 },
    { 567, 1, B,  4,  9000,   0,   100 },
    { 570, 1, B,  0, 40000,   0,   100 },
    { 571, 1, B,  0, 24000,   0,    88 },
    { 576, 1, B, 11,   -18,   0,    80 }, { 576, 1, B, 13,   -18,   0,    80 },
    { 576, 5, B, 11,   -24,   0,   100 }, { 576, 5, B, 13,   -24,   0,   100 },
    { 576, 0, B, 11,   -17,   0,    75 }, { 576, 0, B, 13,   -17,   0,    75 },
    { 576, 1, K, 11,   -30, 100,   146 }, { 576, 1, K, 13,   -30, 100,   146 },
    { 576, 1, E, 11,   -42,   0,   155 }, { 576, 1, E, 13,   -42,   0,   155 },
};
// clang-format on

/// What the loaded kit writes into an action whose caster coefficients add up to more than 0: skills 140-146 give
/// every ailment 5,000 at 25 %, items 19, 21 and 24 a further 6,600 at 8 % (paralysis, shock, instant death) and
/// item 23 5,000 at 20 % (silence); skills 147-151 lower ATK to SPD by 12 at 66 %; every such entry lasts 100.
const std::map<int, SpellEffect> kLoadedBonus = {
    { 0, { 5000, 100, 25 } },
    { 1, { 11600, 100, 33 } },
    { 2, { 5000, 100, 25 } },
    { 3, { 11600, 100, 33 } },
    { 4, { 5000, 100, 25 } },
    { 5, { 10000, 100, 45 } },
    { 6, { 11600, 100, 33 } },
    { 10, { -12, 100, 66 } },
    { 11, { -12, 100, 66 } },
    { 12, { -12, 100, 66 } },
    { 13, { -12, 100, 66 } },
    { 14, { -12, 100, 66 } },
};

// Builds names such as Spell502Level1Loaded. GoogleTest accepts only letters, digits and
// underscores here and refuses duplicate names within a suite, so the same number, level and
// caster must not appear twice in kValueCases.
std::string CaseName(const testing::TestParamInfo<ValueCase>& info)
{
    const ValueCase& c = info.param;
    // The last branch catches every remaining value, so a fourth kind of caster would be labelled
    // Enemy until it gets a branch of its own.
    const char* who = c.caster == B ? "Bare" : c.caster == K ? "Loaded" : "Enemy";
    return "Spell" + std::to_string(c.number) + "Level" + std::to_string(c.level) + who;
}

// Holds no state and only carries the parameter; the world is created inside the test body, so
// nothing leaks from one case into the next.
class RosterValueTest : public testing::TestWithParam<ValueCase> {};

// Runs once per row of kValueCases. The checks are EXPECTs, so one run reports every differing
// field of a record, which helps when a whole row has shifted.
TEST_P(RosterValueTest, BuildsTheRecordOfItsLevelAndCaster)
{
    const ValueCase& c = GetParam();
    // The slot is what separates an enemy from a member: 12 for the enemy, 0 for both member
    // kinds. The enemy gets the bare kit, so its rows show the enemy branch without learned skills
    // or items mixed in.
    CasterWorld w(c.caster == E ? 12 : 0, c.caster == K ? Kit::Loaded : Kit::Bare);
    const CSpell& s = w.Cast(c.number, c.level);
    EXPECT_EQ(s.number, c.number);
    // Level 0 must be kept in the record as 0, even though the power then equals that of level 1.
    // Effects can tell the two apart: spell 503 writes 38 at level 0, 42 at level 1 and 58 at
    // level 5, which is 38 plus 4 per level.
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.mpCost, c.cost);
    EXPECT_EQ(s.TargetKind, c.target);
    // Walks all the elements, so the right one must be exactly 1 and a second one left set fails
    // too.
    for (int e = 0; e < kElementCount; ++e)
        EXPECT_EQ(s.elements[e], e == c.element ? 1 : 0) << "element " << e;
    EXPECT_EQ(s.attackCoef, c.atk);
    EXPECT_EQ(s.magicCoef, c.mag);
    EXPECT_EQ(s.defenceCoef, c.def);
    EXPECT_EQ(s.mindCoef, c.mnd);
    EXPECT_EQ(s.defenceRatio, c.defRatio);
    // No row expects both ratios at once: one of them is 50 and the other 0, or both are 0, as for
    // spell 502.
    EXPECT_EQ(s.mindRatio, c.mindRatio);
    EXPECT_EQ(s.power, c.power);
    // An enemy branch may carry its own accuracy. Spell 525 expects 0 for a member and 10 for the
    // enemy, while 550 expects 0 for both.
    EXPECT_EQ(s.accuracy, c.accuracy);
    EXPECT_EQ(s.gaugeAfter, c.gauge);
    // Skill 206 at level 2 widens the range whatever the coefficients; 508 skips the caster's bonuses altogether.
    const bool widened = c.caster == K && c.number != 508;
    // The widening is lopsided: 20 more at the top but only 10 less at the bottom. Its condition
    // also differs from the one for the effect bonuses below, so a loaded 502, with coefficients
    // adding up to -66, gets the wide range and no bonus entries.
    EXPECT_EQ(s.randomMax, widened ? 130 : 110);
    EXPECT_EQ(s.randomMin, widened ? 80 : 90);
    EXPECT_STRNE(s.name.c_str(), "") << "named from the skill texts";

    // Filled in two steps whose order matters: the bonuses come first so that the rows can
    // overwrite them. An entry missing from the map means that the spell must leave it untouched.
    std::map<int, SpellEffect> expected;
    // The sum must be strictly above 0. A loaded 543 adds up to 0 and a loaded 510 to -40, so both
    // expect nothing beyond their own rows. Spell 508 also adds up to 0, which is why it needs no
    // exception here, unlike in the range check.
    if (c.caster == K && c.atk + c.mag + c.def + c.mnd > 0)
        expected = kLoadedBonus;
    // Assigning the whole effect replaces amount, duration and chance together. A loaded row
    // therefore has to repeat the duration of 100 wherever the bonus duration survives; leaving 0
    // there would expect the bonus to be wiped.
    for (const EffectCase& e : kEffectCases) {
        if (e.number == c.number && e.level == c.level && e.caster == c.caster)
            expected[e.entry] = { e.amount, e.duration, e.chance };
    }
    // Covers the full table and not just the listed entries, so an effect written into the wrong
    // entry fails twice: once where it is missing and once where it turned up. Spell 500 at level
    // 1 has no rows, which pins that its entry 1 starts only at level 2.
    for (int entry = 0; entry < kSpellEffectCount; ++entry) {
        const SpellEffect want = expected.contains(entry) ? expected[entry] : SpellEffect{};
        const SpellEffect& got = s.effects[entry];
        EXPECT_EQ(got.amount, want.amount) << "entry " << entry;
        EXPECT_EQ(got.duration, want.duration) << "entry " << entry;
        // The entry index in the message is needed because the same three checks repeat for each
        // entry of the table.
        EXPECT_EQ(got.chance, want.chance) << "entry " << entry;
    }
}

// The prefix makes full names such as
// Roster/RosterValueTest.BuildsTheRecordOfItsLevelAndCaster/Spell500Level1Bare, which can be used
// to filter a run down to one row.
INSTANTIATE_TEST_SUITE_P(Roster, RosterValueTest, testing::ValuesIn(kValueCases), CaseName);

// A plain TEST that shares only the suite name with the fixture above: it derives from
// testing::Test and has no parameter. The instantiation prefix keeps the two suites apart in the
// output.
TEST(RosterValueTest, EveryClassIsNamedByItsSkillText)
{
    CasterWorld w;
    // The comparison is exact, with the 『』 brackets as part of the name. Both casts use one world,
    // so the second also shows that the name follows the latest cast.
    EXPECT_EQ(w.Cast(500, 1).name, "『霊槍』");
    EXPECT_EQ(w.Cast(578, 1).name, "『光弾』");
}

} // namespace
