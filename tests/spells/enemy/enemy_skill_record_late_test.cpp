// The records of the enemy skills 20063-20173 as an enemy and as a party member build them, at every level an enemy
// queues them with.
#include "spells/enemy/enemy_skill_classes_late.h"
#include "support/animation_fixture.h"
#include "support/caster_fixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// One row per skill with the values its record must hold when an enemy builds it. Columns that are
// the same for every skill, such as the random range or the frame counts, are checked as constants
// in the test instead, and the effect entries have a table of their own, joined to this one by
// `number`.
struct RecordCase {
    // Joins the row to `kSkillEffectCases` and names the test instance, so it has to be unique
    // within the table.
    int number;
    int targetKind;
    // The index of the one entry of `elements` that must be 1; the other entries must be 0, so a
    // skill that sets a second element fails.
    int element;
    // Either may be negative, as the -100 of 20079 and the -150 of 20082 show, and both may be set
    // at once, as in 20124 with 55 and 55.
    int attackCoef, magicCoef;
    // Not to be confused with the record's `defenceCoef` and `mindCoef`, which the test expects to
    // be 0 for every skill and which therefore have no column.
    int defenceRatio, mindRatio;
    // Level 0 has this power too, because the step counts only the levels above 1.
    int power; ///< at level 1
    // In these rows it is the power at level 1 divided by 20 and rounded down: 128 gives 6, 112
    // gives 5 and 1000 gives 50. A new row whose skill follows the same rule can be checked that
    // way.
    int powerStep; ///< gained per level above 1
    int accuracy;
    // Compared with the record as it stands. The values run from -1 to 20000, and -1 is an
    // expected value here, not a mark for a column to be skipped.
    int gaugeAfter;
    // Tested in addition to levels 0, 1 and 2, so a top level of 1 or 2 adds no further run.
    // Raising it for a skill whose effects depend on the level also calls for effect rows at the
    // new level.
    int topLevel; ///< the highest level an enemy queues it with
};

// clang-format off
constexpr RecordCase kRecordCases[] = {
    // number kind element            atk   mag defR mndR power step accuracy  gauge top
    { 20063,  3, kElementFire,          0,   50,   0,  50,   100,   5,        0,   5500,   1 },
    { 20064,  3, kElementCold,          0,   50,   0,  50,   100,   5,        0,   5500,   1 },
    { 20065,  3, kElementMystic,        0,   50,   0,  50,   100,   5,        0,   5500,   1 },
    { 20066,  3, kElementNature,        0,   50,   0,  50,   100,   5,        0,   5000,   1 },
    { 20067,  3, kElementWind,          0,   50,   0,  50,   100,   5,        0,   5000,   1 },
    { 20068,  3, kElementFire,          0,   60,   0,  50,   100,   5,        0,   3800,   1 },
    { 20069,  3, kElementCold,          0,   60,   0,  50,   100,   5,        0,   3800,   1 },
    { 20070,  3, kElementMystic,        0,   60,   0,  50,   100,   5,        0,   3800,   1 },
    { 20071, 13, kElementNature,        0,    0,   0,   0,     0,   0,    10000,     -1,   1 },
    { 20072,  3, kElementNature,        0,   60,   0,  50,   100,   5,        0,   4000,  10 },
    { 20073,  3, kElementWind,          0,   60,   0,  50,   100,   5,        0,   3800,  10 },
    { 20074,  0, kElementNether,        0,  100,   0,  50,   100,   5,        0,   4200,   1 },
    { 20075,  3, kElementNature,        0,   50,   0,  50,   100,   5,        0,   7500,   1 },
    { 20076,  0, kElementPhysical,     50,    0,  50,   0,   300,  15,        0,   5000,   1 },
    { 20077,  3, kElementNature,        0,    0,   0,   0,     0,   0,        0,     -1,   1 },
    { 20078,  3, kElementNature,       33,    0,  50,   0,   100,   5,        0,   5000,   1 },
    { 20079, 13, kElementNature,     -100, -100,   0,   0,   100,   5,    10000,   6600,   1 },
    { 20080, 20, kElementNature,        0,    0,   0,   0,     0,   0,    10000,   7500,   1 },
    { 20081,  3, kElementNature,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20082, 20, kElementWind,       -150, -150,   0,   0,     0,   0,    10000,   7000,   1 },
    { 20083,  3, kElementPhysical,     50,    0,  50,   0,   150,   7,       20,   3000,   1 },
    { 20084,  3, kElementWind,          0,   70,   0,  50,   150,   7,        0,   4000,   1 },
    { 20085,  3, kElementNether,        0,  100,   0,  50,   120,   6,        0,   1000,   1 },
    { 20086,  0, kElementWind,         75,    0,  50,   0,   100,   5,        0,   8400,   1 },
    { 20087, 20, kElementWind,          0,    0,   0,   0,     0,   0,    10000,   5000,   1 },
    { 20088,  3, kElementPhysical,    200,    0,  50,   0,   200,  10,        0,   1000,   1 },
    { 20089,  0, kElementFire,          0,  120,   0,  50,   120,   6,        0,   3500,   1 },
    { 20090,  0, kElementPhysical,    124,    0,  50,   0,   124,   6,       10,   6000,   1 },
    { 20091,  0, kElementMystic,        0,   25,   0,  50,   200,  10,        0,   5500,   1 },
    { 20092,  0, kElementMystic,        0,   66,   0,  50,   200,  10,        0,   5500,   1 },
    { 20093,  2, kElementMystic,        0,  120,   0,  25,    80,   4,        0,   3600,   1 },
    { 20094, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,    10000,   8000,   1 },
    { 20095,  2, kElementFire,         66,    0,  50,   0,   200,  10,       20,   2500,   4 },
    { 20096,  0, kElementFire,          0,  140,   0,  50,   100,   5,        0,   3000,   1 },
    { 20097,  0, kElementFire,        100,    0,  50,   0,   140,   7,        0,   4000,   1 },
    { 20098,  2, kElementMystic,       80,    0,  50,   0,   200,  10,        0,   2400,   1 },
    { 20099,  0, kElementMystic,      100,    0,  25,   0,   100,   5,        0,   5000,   1 },
    { 20100,  0, kElementNether,      115,    0,  50,   0,   115,   5,       15,   7000,   1 },
    { 20101,  3, kElementNether,       33,    0,  50,   0,   300,  15,       50,   2000,   1 },
    { 20102,  0, kElementNether,        0,    0,   0,   0,   100,   5,    10000,   6600,   1 },
    { 20103,  3, kElementMystic,        0,    0,   0,   0,   100,   5,       20,   3600,   1 },
    { 20104,  3, kElementNature,        0,    0,   0,   0,     0,   0,    10000,     -1,   1 },
    { 20105,  3, kElementNether,        0,   33,   0,  50,   150,   7,        0,   7500,   7 },
    { 20106,  3, kElementNether,        0,    0,   0,   0,     0,   0,    10000,   1000,   2 },
    { 20107,  3, kElementNether,        0,   50,   0,  50,   100,   5,        0,   3000,   1 },
    { 20108,  0, kElementMystic,        0,   50,   0,  50,   100,   5,    10000,   3000,   1 },
    { 20109, 20, kElementNether,        0,    0,   0,   0,     0,   0,    10000,   5000,   1 },
    { 20110,  0, kElementSpirit,        0,    0,   0,   0,     0,   0,    10000,   5000,   1 },
    { 20111,  3, kElementSpirit,      128,    0,  50,   0,   128,   6,       10,   4000,   1 },
    { 20112,  3, kElementNether,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20113,  3, kElementNether,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20115,  3, kElementMystic,        0,  150,   0,  50,   150,   7,        0,    500,   1 },
    { 20116,  3, kElementNether,        0,   33,   0,  50,   100,   5,        0,   2500,   4 },
    { 20117, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20118, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   1000,  20 },
    { 20119, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   1000,   1 },
    { 20120, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   1000,   1 },
    { 20121,  0, kElementPhysical,    112,    0,  50,   0,   112,   5,    10000,   2000,   1 },
    { 20122,  3, kElementSpirit,        0,  100,   0,  50,   128,   6,       20,   1000,   1 },
    { 20123, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,        0,   7500,   1 },
    { 20124,  3, kElementSpirit,       55,   55,  25,  25,   150,   7,        0,   2500,   1 },
    { 20125,  0, kElementSpirit,      140,    0,  50,   0,   100,   5,       20,   3000,   1 },
    { 20126, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   4000,   1 },
    { 20127,  0, kElementSpirit,      100,    0,  50,   0,   132,   6,        0,   2400,   1 },
    { 20128, 20, kElementNature,        0,    0,   0,   0,     0,   0,  1000000,   6500,   2 },
    { 20129, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   2500,   5 },
    { 20130,  3, kElementSpirit,        0,    0,   0,   0,     0,   0,   100000,     -1,   1 },
    { 20135, 20, kElementNature,        0,    0,   0,   0,     0,   0,  1000000,   6500,   1 },
    { 20136, 10, kElementNether,        0,    0,   0,   0,     0,   0,    10000,   5000,   1 },
    { 20137,  3, kElementMystic,        0,    0,   0,   0,     0,   0,    10000,   6000,   1 },
    { 20138, 10, kElementMystic,        0,    0,   0,   0,     0,   0,   100000,   6000, 120 },
    { 20139,  3, kElementCold,          0,    0,   0,   0,     0,   0,   100000,   5000,   4 },
    { 20140, 10, kElementCold,          0,    0,   0,   0,     0,   0,   100000,   5000,  10 },
    { 20141,  0, kElementPhysical,    100,    0,   0,   0,   100,   5,        0,   5000,   1 },
    { 20142, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   1000,   2 },
    { 20143, 13, kElementSpirit,        0,    0,   0,   0,     0,   0,   100000,   4000,   1 },
    { 20144, 10, kElementSpirit,        0,    0,   0,   0,   100,   5,    10000,   5000,  33 },
    { 20145, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,        0,   7500,   1 },
    { 20146, 13, kElementSpirit,        0,    0,   0,   0,     0,   0,   100000,   6000,   1 },
    { 20147, 10, kElementFire,          0,    0,   0,   0,     0,   0,   100000,   3300,   1 },
    { 20148,  1, kElementNether,       70,    0,  50,   0,   100,   5,       20,   3800,   1 },
    { 20149,  0, kElementNether,      108,    0,  50,   0,   108,   5,       20,   5400,   1 },
    { 20150,  3, kElementNether,        0,   40,   0,  50,   150,   7,    10000,   5000,   1 },
    { 20151,  0, kElementNether,        0,  100,   0,  50,   100,   5,    10000,   5000,   1 },
    { 20152,  3, kElementNether,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20153,  3, kElementNether,        0,    0,   0,   0,     0,   0,    10000,      0,   1 },
    { 20154, 20, kElementNether,        0,    0,   0,   0,     0,   0,  1000000,   2500,   1 },
    { 20155,  3, kElementNether,        0,   60,   0,   0,   100,   5,       20,   4000,   1 },
    { 20156,  3, kElementNone,         66,    0,  25,   0,   100,   5,       50,   3500,   1 },
    { 20157,  3, kElementNone,          0,    0,   0,   0,     0,   0,    10000,   3000,   1 },
    { 20158,  0, kElementNether,     1000,    0,   0,   0,  1000,  50,    10000,   1000,   1 },
    { 20159, 20, kElementSpirit,        0,    0,   0,   0,     0,   0,  1000000,   2500,   1 },
    { 20160,  3, kElementNether,        0,  150,   0,  50,   150,   7,       20,    100,   1 },
    { 20161,  3, kElementCold,          0,    0,   0,   0,   100,   5,    10000,   2000,   1 },
    { 20162,  0, kElementFire,        150,    0,  50,   0,   150,   7,        0,   3000,   1 },
    { 20163,  0, kElementCold,          0,   72,   0,  50,   164,   8,        0,   3800,   1 },
    { 20164,  3, kElementNature,        0,   50,   0,  50,   144,   7,        0,   2500,   1 },
    { 20165,  0, kElementWind,          0,  100,   0,  50,   132,   6,        0,   4000,   1 },
    { 20166,  3, kElementNature,        0,   80,   0,  50,   100,   5,        0,   3300,   1 },
    { 20167,  3, kElementNone,          0,    0,   0,   0,     0,   0,    10000,  20000,   1 },
    { 20168, 20, kElementNone,          0,    0,   0,   0,     0,   0,    10000,   5000,   1 },
    { 20169, 13, kElementNone,          0,    0,   0,   0,     0,   0,   100000,   5000,   1 },
    { 20170, 20, kElementMystic,        0,    0,   0,   0,     0,   0,   100000,  20000,   1 },
    { 20171,  0, kElementNether,      100,    0,  50,   0,   100,   5,        0,   6000,   1 },
    { 20172,  0, kElementPhysical,      0,    0,   0,   0,     0,   0,        0,      0,   1 },
    { 20173,  0, kElementPhysical,      0,    0,   0,   0,     0,   0,        0,      0,   1 },
};

// The levels tested start at 0, so -1 cannot be mistaken for one of them.
constexpr int kAnyLevel = -1;

// One effect entry of one skill, at one level or at all of them. An entry that changes with the
// level needs a row for each level tested, that is 0, 1, 2 and the skill's `topLevel`: 20116 has
// rows for 0, 1, 2 and 4. At a level without its row the entry counts as unlisted and is expected
// to be 0. There is no column for the duration because an enemy's record must have 0 there.
struct SkillEffectCase {
    int number;
    // The index into the record's `effects`. A skill that writes several entries has a row for
    // each, as 20071 has for entries 10 to 14.
    int entry;
    int level; ///< kAnyLevel: the same at every level
    // Where it follows the level, the rows give the result and not the formula: entry 0 of 20072
    // is 6000 + 2000 x level, hence 6000, 8000, 10000 and, at level 10, 26000. An amount of 0
    // still needs its row when the chance is not 0, as for 20116 at level 0.
    int amount;
    // Values above 100 are stored as they are, up to 10000 in these rows. It can follow the level
    // while the amount stays put: 20171 goes from 54 to 60 to 66 with an amount of 100.
    int chance;
};

// Every `SpellEffect` row a skill writes; the entries not listed stay { 0, 0, 0 }.
constexpr SkillEffectCase kSkillEffectCases[] = {
    // number entry level amount chance
    { 20063, 10, kAnyLevel,    -40,    100 },
    { 20064, 11, kAnyLevel,    -40,    100 },
    { 20065, 12, kAnyLevel,    -40,    100 },
    { 20066, 13, kAnyLevel,    -40,    100 },
    { 20067, 14, kAnyLevel,    -40,    100 },
    { 20068,  3, kAnyLevel,    100,    100 },
    { 20069,  2, kAnyLevel,  10000,    100 },
    { 20070,  3, kAnyLevel,  30000,    100 },
    { 20071, 10, kAnyLevel,     16,    100 },
    { 20071, 11, kAnyLevel,     16,    100 },
    { 20071, 12, kAnyLevel,     16,    100 },
    { 20071, 13, kAnyLevel,     16,    100 },
    { 20071, 14, kAnyLevel,     16,    100 },
    { 20072,  0,         0,   6000,    100 },
    { 20072,  0,         1,   8000,    100 },
    { 20072,  0,         2,  10000,    100 },
    { 20072,  0,        10,  26000,    100 },
    { 20073,  1,         0,   3000,    100 },
    { 20073,  1,         1,   4000,    100 },
    { 20073,  1,         2,   5000,    100 },
    { 20073,  1,        10,  13000,    100 },
    { 20074,  6, kAnyLevel,    100,     80 },
    { 20075, 11, kAnyLevel,    -50,    100 },
    { 20075, 13, kAnyLevel,    -50,    100 },
    { 20076,  1, kAnyLevel,   8000,    100 },
    { 20077, 10, kAnyLevel,    -16,    100 },
    { 20077, 11, kAnyLevel,    -16,    100 },
    { 20077, 12, kAnyLevel,    -16,    100 },
    { 20077, 13, kAnyLevel,    -16,    100 },
    { 20077, 14, kAnyLevel,    -16,    100 },
    { 20078, 14, kAnyLevel,    -50,    100 },
    { 20082, 11, kAnyLevel,    100,    100 },
    { 20082, 13, kAnyLevel,    100,    100 },
    { 20082, 14, kAnyLevel,    100,    100 },
    { 20085,  0, kAnyLevel,   6600,     66 },
    { 20085,  1, kAnyLevel,   3300,     66 },
    { 20085,  2, kAnyLevel,   6600,     66 },
    { 20085,  3, kAnyLevel,    100,     66 },
    { 20094, 11, kAnyLevel,    100,    100 },
    { 20094, 13, kAnyLevel,    100,    100 },
    { 20098,  4, kAnyLevel,  16000,    100 },
    { 20098,  6, kAnyLevel,    100,     50 },
    { 20100,  0, kAnyLevel,  12000,     80 },
    { 20100,  1, kAnyLevel,   6000,     80 },
    { 20100,  4, kAnyLevel,  16000,     80 },
    { 20100,  5, kAnyLevel,  12000,     80 },
    { 20101,  2, kAnyLevel,  10000,    100 },
    { 20101, 14, kAnyLevel,   -100,    100 },
    { 20102,  1, kAnyLevel,  10000,    100 },
    { 20102,  4, kAnyLevel,  10000,    100 },
    { 20102, 14, kAnyLevel,   -100,    100 },
    { 20105,  4,         0,   5000,     80 },
    { 20105,  4,         1,  10000,     80 },
    { 20105,  4,         2,  15000,     80 },
    { 20105,  4,         7,  40000,     80 },
    { 20107,  6, kAnyLevel,  10000,     75 },
    { 20109, 10, kAnyLevel,     33,    100 },
    { 20109, 12, kAnyLevel,     33,    100 },
    { 20110,  6, kAnyLevel,    100,   1000 },
    { 20116, 10,         0,      0,    100 },
    { 20116, 10,         1,    -10,    100 },
    { 20116, 10,         2,    -20,    100 },
    { 20116, 10,         4,    -40,    100 },
    { 20116, 11,         0,      0,    100 },
    { 20116, 11,         1,    -10,    100 },
    { 20116, 11,         2,    -20,    100 },
    { 20116, 11,         4,    -40,    100 },
    { 20116, 12,         0,      0,    100 },
    { 20116, 12,         1,    -10,    100 },
    { 20116, 12,         2,    -20,    100 },
    { 20116, 12,         4,    -40,    100 },
    { 20116, 13,         0,      0,    100 },
    { 20116, 13,         1,    -10,    100 },
    { 20116, 13,         2,    -20,    100 },
    { 20116, 13,         4,    -40,    100 },
    { 20116, 14,         0,      0,    100 },
    { 20116, 14,         1,    -10,    100 },
    { 20116, 14,         2,    -20,    100 },
    { 20116, 14,         4,    -40,    100 },
    { 20117, 11, kAnyLevel,    100,  10000 },
    { 20117, 13, kAnyLevel,    100,  10000 },
    { 20122,  1, kAnyLevel,   5000,     66 },
    { 20122,  6, kAnyLevel,    100,     66 },
    { 20130, 10,         0,      0,     80 },
    { 20130, 10,         1,     -1,     80 },
    { 20130, 10,         2,     -2,     80 },
    { 20130, 11,         0,      0,     80 },
    { 20130, 11,         1,     -1,     80 },
    { 20130, 11,         2,     -2,     80 },
    { 20130, 12,         0,      0,     80 },
    { 20130, 12,         1,     -1,     80 },
    { 20130, 12,         2,     -2,     80 },
    { 20130, 13,         0,      0,     80 },
    { 20130, 13,         1,     -1,     80 },
    { 20130, 13,         2,     -2,     80 },
    { 20130, 14,         0,      0,     80 },
    { 20130, 14,         1,     -1,     80 },
    { 20130, 14,         2,     -2,     80 },
    { 20136, 10,         0,     38,  10000 },
    { 20136, 10,         1,     40,  10000 },
    { 20136, 10,         2,     42,  10000 },
    { 20136, 11,         0,     38,  10000 },
    { 20136, 11,         1,     40,  10000 },
    { 20136, 11,         2,     42,  10000 },
    { 20136, 12,         0,     38,  10000 },
    { 20136, 12,         1,     40,  10000 },
    { 20136, 12,         2,     42,  10000 },
    { 20136, 13,         0,     38,  10000 },
    { 20136, 13,         1,     40,  10000 },
    { 20136, 13,         2,     42,  10000 },
    { 20136, 14,         0,     38,  10000 },
    { 20136, 14,         1,     40,  10000 },
    { 20136, 14,         2,     42,  10000 },
    { 20138, 12,         0,      0,  10000 },
    { 20138, 12,         1,      1,  10000 },
    { 20138, 12,         2,      2,  10000 },
    { 20138, 12,       120,    120,  10000 },
    { 20139, 10,         0,      0,    100 },
    { 20139, 10,         1,    -10,    100 },
    { 20139, 10,         2,    -20,    100 },
    { 20139, 10,         4,    -40,    100 },
    { 20139, 11,         0,      0,    100 },
    { 20139, 11,         1,    -10,    100 },
    { 20139, 11,         2,    -20,    100 },
    { 20139, 11,         4,    -40,    100 },
    { 20139, 12,         0,      0,    100 },
    { 20139, 12,         1,    -10,    100 },
    { 20139, 12,         2,    -20,    100 },
    { 20139, 12,         4,    -40,    100 },
    { 20139, 13,         0,      0,    100 },
    { 20139, 13,         1,    -10,    100 },
    { 20139, 13,         2,    -20,    100 },
    { 20139, 13,         4,    -40,    100 },
    { 20139, 14,         0,      0,    100 },
    { 20139, 14,         1,    -10,    100 },
    { 20139, 14,         2,    -20,    100 },
    { 20139, 14,         4,    -40,    100 },
    { 20140, 10,         0,      0,  10000 },
    { 20140, 10,         1,     10,  10000 },
    { 20140, 10,         2,     20,  10000 },
    { 20140, 10,        10,    100,  10000 },
    { 20140, 11,         0,      0,  10000 },
    { 20140, 11,         1,     10,  10000 },
    { 20140, 11,         2,     20,  10000 },
    { 20140, 11,        10,    100,  10000 },
    { 20140, 12,         0,      0,  10000 },
    { 20140, 12,         1,     10,  10000 },
    { 20140, 12,         2,     20,  10000 },
    { 20140, 12,        10,    100,  10000 },
    { 20140, 13,         0,      0,  10000 },
    { 20140, 13,         1,     10,  10000 },
    { 20140, 13,         2,     20,  10000 },
    { 20140, 13,        10,    100,  10000 },
    { 20140, 14,         0,      0,  10000 },
    { 20140, 14,         1,     10,  10000 },
    { 20140, 14,         2,     20,  10000 },
    { 20140, 14,        10,    100,  10000 },
    { 20143, 11,         0,     46,  10000 },
    { 20143, 11,         1,     50,  10000 },
    { 20143, 11,         2,     54,  10000 },
    { 20143, 13,         0,     46,  10000 },
    { 20143, 13,         1,     50,  10000 },
    { 20143, 13,         2,     54,  10000 },
    { 20146, 10,         0,     40,  10000 },
    { 20146, 10,         1,     50,  10000 },
    { 20146, 10,         2,     60,  10000 },
    { 20146, 11,         0,     40,  10000 },
    { 20146, 11,         1,     50,  10000 },
    { 20146, 11,         2,     60,  10000 },
    { 20146, 12,         0,     40,  10000 },
    { 20146, 12,         1,     50,  10000 },
    { 20146, 12,         2,     60,  10000 },
    { 20146, 13,         0,     40,  10000 },
    { 20146, 13,         1,     50,  10000 },
    { 20146, 13,         2,     60,  10000 },
    { 20146, 14,         0,     40,  10000 },
    { 20146, 14,         1,     50,  10000 },
    { 20146, 14,         2,     60,  10000 },
    { 20147, 10,         0,     23,  10000 },
    { 20147, 10,         1,     25,  10000 },
    { 20147, 10,         2,     27,  10000 },
    { 20147, 11,         0,     23,  10000 },
    { 20147, 11,         1,     25,  10000 },
    { 20147, 11,         2,     27,  10000 },
    { 20147, 12,         0,     23,  10000 },
    { 20147, 12,         1,     25,  10000 },
    { 20147, 12,         2,     27,  10000 },
    { 20147, 13,         0,     23,  10000 },
    { 20147, 13,         1,     25,  10000 },
    { 20147, 13,         2,     27,  10000 },
    { 20147, 14,         0,     23,  10000 },
    { 20147, 14,         1,     25,  10000 },
    { 20147, 14,         2,     27,  10000 },
    { 20150,  4, kAnyLevel,  50000,    112 },
    { 20151,  0, kAnyLevel,  24000,     75 },
    { 20151,  1, kAnyLevel,  24000,    150 },
    { 20151,  2, kAnyLevel,  48000,    150 },
    { 20151,  3, kAnyLevel,  24000,    150 },
    { 20151,  4, kAnyLevel,  48000,    150 },
    { 20151,  5, kAnyLevel,  32000,    150 },
    { 20151,  6, kAnyLevel,  24000,     50 },
    { 20158,  6, kAnyLevel,    100,    500 },
    { 20165,  1, kAnyLevel,   8000,    100 },
    { 20165,  3, kAnyLevel,    100,    100 },
    { 20168, 14, kAnyLevel,    100,  10000 },
    { 20169, 10, kAnyLevel,     33,  10000 },
    { 20169, 11, kAnyLevel,     50,  10000 },
    { 20169, 12, kAnyLevel,     33,  10000 },
    { 20169, 13, kAnyLevel,     50,  10000 },
    { 20170, 10, kAnyLevel,     18,  10000 },
    { 20170, 11, kAnyLevel,     18,  10000 },
    { 20170, 12, kAnyLevel,     18,  10000 },
    { 20170, 13, kAnyLevel,     18,  10000 },
    { 20170, 14, kAnyLevel,     18,  10000 },
    { 20171,  6,         0,    100,     54 },
    { 20171,  6,         1,    100,     60 },
    { 20171,  6,         2,    100,     66 },
};
// clang-format on

class LateSkillRecordTest : public testing::TestWithParam<RecordCase> {};

// Builds one skill's record in a new world for each level and compares it field by field with the
// skill's row. The effects are checked in two passes: the first compares the entries that have a
// row for this level and notes their indexes, the second demands 0 of the entries not noted. A
// missing effect fails in the first pass and an extra one in the second.
TEST_P(LateSkillRecordTest, AnEnemyCasterBuildsTheCatalogueRecordAtEveryLevelItIsQueuedWith)
{
    const RecordCase& c = GetParam();
    // An enemy pays just what its overheat effect adds, as these skills have no cost of their own;
    // 20143 is the exception with 7. The party caster's row for the same skill shows this 7 again,
    // there doubled together with the overheat.
    const int cost = kCasterOverheat + (c.number == 20143 ? 7 : 0);
    // The set drops a top level that repeats 0, 1 or 2. Level 0 is included although the power
    // does not go below that of level 1, because effect amounts may: entry 4 of 20105 is 5000 at
    // level 0 and 10000 at level 1.
    for (const int level : std::set{ 0, 1, 2, c.topLevel }) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // A new world for each level, so that nothing an earlier cast left in the battle can reach
        // this record. Slot 12 holds an enemy, whose record gets no bonuses from skills or items.
        CasterWorld w(12);
        const CSpell& s = w.Cast(c.number, level);
        EXPECT_EQ(s.number, c.number);
        EXPECT_EQ(s.level, level);
        // Only that there is a name is checked, so rewording one does not break the test.
        EXPECT_FALSE(s.name.empty());
        EXPECT_EQ(s.mpCost, cost);
        EXPECT_EQ(s.TargetKind, c.targetKind);
        // Walks through all the elements and not just the expected one, so that an element set by
        // mistake is caught as well.
        for (int e = 0; e < kElementCount; ++e)
            EXPECT_EQ(s.elements[e], e == c.element ? 1 : 0) << "element " << e;
        EXPECT_EQ(s.attackCoef, c.attackCoef);
        EXPECT_EQ(s.magicCoef, c.magicCoef);
        EXPECT_EQ(s.defenceCoef, 0);
        EXPECT_EQ(s.mindCoef, 0);
        EXPECT_EQ(s.defenceRatio, c.defenceRatio);
        EXPECT_EQ(s.mindRatio, c.mindRatio);
        // The clamp keeps level 0 from losing a step: 20072 has 100 at levels 0 and 1, 105 at
        // level 2 and 100 + 5 x 9 = 145 at level 10. Without it level 0 would be expected to have
        // 95.
        EXPECT_EQ(s.power, c.power + c.powerStep * std::max(level - 1, 0));
        EXPECT_EQ(s.accuracy, c.accuracy);
        EXPECT_EQ(s.gaugeAfter, c.gaugeAfter);
        // The same range for every skill in the table; one that needs another range would need a
        // column in `RecordCase`.
        EXPECT_EQ(s.randomMax, 110);
        EXPECT_EQ(s.randomMin, 90);
        // Both frame counts are the same for every skill here, whatever the length of its
        // animation.
        EXPECT_EQ(s.TotalFrames, 10000);
        EXPECT_EQ(s.HitFrame, 10000);
        // Collects the entries that have a row at this level; the second pass below takes the
        // rest. It is made anew for each level, since an entry may be listed at one level and not
        // at another.
        std::set<int> listed;
        for (const SkillEffectCase& e : kSkillEffectCases) {
            // Skips the rows of other skills and those meant for another level. A `kAnyLevel` row
            // passes at each level tested.
            if (e.number != c.number || (e.level != kAnyLevel && e.level != level))
                continue;
            listed.insert(e.entry);
            EXPECT_EQ(s.effects[e.entry].amount, e.amount) << "entry " << e.entry;
            EXPECT_EQ(s.effects[e.entry].chance, e.chance) << "entry " << e.entry;
            // An enemy's effects carry no duration in the record. The 100 that a party member's
            // rows expect comes from the caster's bonuses and not from the skill.
            EXPECT_EQ(s.effects[e.entry].duration, 0) << "entry " << e.entry;
        }
        // Without this pass a skill could write an entry that the table does not know of and still
        // succeed, because the first pass looks only at listed entries.
        for (int e = 0; e < kSpellEffectCount; ++e) {
            if (!listed.contains(e)) {
                EXPECT_EQ(s.effects[e].amount, 0) << "entry " << e;
                EXPECT_EQ(s.effects[e].chance, 0) << "entry " << e;
            }
        }
    }
}

// The name function turns 20063 into `Skill20063`, so a failure names the skill instead of its
// position in the table. GoogleTest wants these names to be unique, which a second row with the
// same number would break. The prefix also keeps the parameterised suite,
// `Catalogue/LateSkillRecordTest`, apart from the plain tests below that use the name without it.
INSTANTIATE_TEST_SUITE_P(Catalogue, LateSkillRecordTest, testing::ValuesIn(kRecordCases),
    [](const auto& info) { return "Skill" + std::to_string(info.param.number); });

// Guards the table itself: the parameterised test runs only for the rows that exist, so a row
// deleted by accident would go unnoticed there.
TEST(LateSkillRecordTest, TheCatalogueCoversEveryNumberButThoseOfTheEarlierSkills)
{
    // A set answers whether a number is present, not how often; repeated numbers come to light
    // through the instance names above.
    std::set<int> numbers;
    for (const RecordCase& c : kRecordCases)
        numbers.insert(c.number);
    // Of the 111 numbers from 20063 to 20173, 20114 and 20131 to 20134 must be absent and the
    // other 106 present. The check works both ways, so adding a row for one of the five fails as
    // well. A skill numbered beyond 20173 needs the upper bound moved.
    for (int n = 20063; n <= 20173; ++n)
        EXPECT_EQ(numbers.contains(n), n != 20114 && (n < 20131 || n > 20134)) << n;
}

// One effect entry of one cast by a party member, together with the cost of that cast. A skill may
// have several rows, as 20063 has: one for an entry it writes itself and one for an entry that
// only the caster's bonuses fill.
struct PartyCasterCase {
    int number;
    int level;
    // Twice the enemy's cost, because of the caster's double cost: 6 in most rows, which is 3 x 2.
    int mpCost;
    int entry;
    // Given as amount, duration and chance, in that order, and meant as the final state of the
    // entry after both the bonuses and the skill's own rows.
    SpellEffect effect;
};

// A party member carrying skills 140-151, the wider range, double cost and four ailment items: the bonuses land
// first and the skill's rows add to them or write over them.
constexpr PartyCasterCase kPartyCasterCases[] = {
    { 20063, 1, 6, 10, { -52, 100, 166 } }, // the ATK loss adds to the caster's own -12 / 66
    { 20063, 1, 6, 1, { 11600, 100, 33 } }, // paralysis from skill 141 and item 19
    { 20072, 10, 6, 0, { 31000, 100, 125 } }, // 5000 / 25 of skill 140 under 26000 / 100
    { 20116, 4, 6, 12, { -52, 100, 100 } }, // the chance is written over, the amount added
    { 20122, 1, 6, 1, { 5000, 100, 99 } }, // the amount is written over, the chance added
    { 20122, 1, 6, 6, { 100, 100, 99 } },
    { 20071, 1, 6, 10, { 16, 0, 100 } }, // no coefficients: no bonuses, only the double cost
    { 20143, 1, 20, 11, { 50, 0, 10000 } }, // (3 + 7) x 2
};

// Checks the order in which a record is filled. The result tells an addition from an overwrite for
// each field: 20063 ends with -12 - 40 = -52 and 66 + 100 = 166, whereas 20122 keeps its own 5000
// but has 33 + 66 = 99. If the skill's rows came before the bonuses, the fields that are written
// over would end with the bonus included.
TEST(LateSkillPartyCasterTest, APartyCastersSkillsAndItemsReachTheRecordBeforeItsRows)
{
    for (const PartyCasterCase& c : kPartyCasterCases) {
        SCOPED_TRACE(testing::Message() << c.number << " entry " << c.entry);
        // A party member in slot 0 with the loaded kit, which supplies the skills and items listed
        // above the table. Each row gets its own world, so bonuses from one cast cannot pile up in
        // the next.
        CasterWorld w(0, Kit::Loaded);
        const CSpell& s = w.Cast(c.number, c.level);
        // Also checked for 20071, whose record gets no effect bonuses: the doubling of the cost
        // does not depend on the coefficients.
        EXPECT_EQ(s.mpCost, c.mpCost);
        EXPECT_EQ(s.effects[c.entry].amount, c.effect.amount);
        EXPECT_EQ(s.effects[c.entry].duration, c.effect.duration);
        EXPECT_EQ(s.effects[c.entry].chance, c.effect.chance);
    }
}

// Compares the values that could depend on who casts. Level 7 is used because power and effect
// amount both follow the level for this skill: the power is 150 + 7 x 6 = 192 and the amount of
// entry 4 is 40000.
TEST(LateSkillRecordTest, EnemiesInAnySlotGetTheSameRecord)
{
    // Two worlds, so that both records can be read side by side without one cast disturbing the
    // other.
    CasterWorld a(12), b(16);
    const CSpell& x = a.Cast(20105, 7);
    const CSpell& y = b.Cast(20105, 7);
    EXPECT_EQ(x.power, y.power);
    EXPECT_EQ(x.mpCost, y.mpCost);
    EXPECT_EQ(x.effects[4].amount, y.effects[4].amount);
}

// The cost comes from the unit in the actor's slot, so building a record has to cope with a slot
// that no longer holds one. With the enemy in place the same skill costs the overheat, as the
// catalogue test checks; with the slot empty there is nothing to add and the cost is 0.
TEST(LateSkillRecordTest, AStageSkillBuiltForAnEmptiedActorSlotCostsNothing)
{
    CasterWorld w(12);
    // Emptied before the cast, while the actor's slot number remains 12, so the build looks up a
    // unit that is gone.
    w.battle->units[12].reset();
    EXPECT_EQ(w.Cast(20172, 1).mpCost, 0);
}

// Building a record must only describe the action. Every skill is built in the same world, so a
// stray change made by any of them stays visible, and the assertions after each cast stop at the
// first skill that causes one and print its number.
TEST(LateSkillRecordTest, BuildingChangesNothingOutsideTheActionAndDrawsNoRandomNumber)
{
    CasterWorld w(12);
    // Values that are unlikely to arise by themselves: a build that clears, adds to or recomputes
    // either of them shows up, which a starting value of 0 could hide.
    w.battle->pendingHp[3] = 77;
    w.battle->gauges[12] = 4321;
    // Held across all the casts, so the unit in slot 12 has to remain the same object; building a
    // record may read the caster but not replace it.
    const CUnit& caster = *w.battle->units[12];
    // Made after the world is set up, so its list holds only what the casts ask for.
    RecordingRandom rng;
    for (const RecordCase& c : kRecordCases) {
        // Level 2 is the lowest at which the power step counts, so the level-dependent part of
        // each record is built too.
        w.Cast(c.number, 2);
        ASSERT_EQ(w.battle->pendingHp[3], 77) << c.number;
        // The record's `gaugeAfter` is only stored at this point; the caster's gauge must not move
        // yet, whatever value the skill carries.
        ASSERT_EQ(w.battle->gauges[12], 4321) << c.number;
        // The overheat is read to work out the cost and must not be used up by it, or the next
        // cast would come out cheaper.
        ASSERT_EQ(caster.EffectTable[kEffectOverheat].value, kCasterOverheat) << c.number;
        ASSERT_EQ(w.battle->actorSlot, 12) << c.number;
    }
    // Looked at once after the loop, as the list keeps every request. A number drawn while
    // building would shift the sequence for whatever draws next.
    EXPECT_TRUE(rng.requests.empty());
}

} // namespace
