// The 26 sub-class actions: one row of record values per action, and the effect rows they write after the
// caster's bonuses.
#pragma once

#include "spells/action/action_rows.h"
#include "spells/action/spell.h"

#include <algorithm>

struct SubclassActionRow {
    int number;
    int baseCost; ///< added to the caster's `OverheatLevel`
    int costPerLevel; ///< added per level above 1
    int targetKind;
    int element;
    int attackCoef;
    int magicCoef;
    int defenceRatio;
    int mindRatio;
    int power; ///< at level 1; each further level adds power x 50 / 1000
    int accuracy;
    int gaugeAfter;
    int totalFrames;
    int hitFrame;
};

// clang-format off
inline constexpr SubclassActionRow kSubclassActionRows[] = {
    // number cost step  target                     element           atk  mag defR mindR power accuracy gauge  frames hit
    { 1300, 4,  0, kTargetOneOpponent,        kElementPhysical, 120,   0, 50,   0,  120,      0, 5000,  70, 30 },
    { 1301, 3,  0, kTargetSelf,               kElementPhysical,   0,   0,  0,   0,    0,  10000, 3000,  60, 25 },
    { 1310, 3,  0, kTargetOneOpponent,        kElementWind,     110,   0, 50,   0,  150,     20, 6600,  70, 30 },
    { 1311, 4,  0, kTargetOneOpponent,        kElementNature,   120,   0, 25,   0,  120,      0, 5400,  70, 30 },
    { 1320, 4,  0, kTargetOpponentRowFalloff, kElementPhysical,  70,   0, 50,   0,  140,     12, 3600,  64, 24 },
    { 1321, 4,  0, kTargetOneOpponent,        kElementFire,     154,   0, 50,   0,  154,    -12, 5000,  60, 20 },
    { 1330, 4,  0, kTargetOpponentRow,        kElementWind,       0, 120,  0,  50,  112,      0, 4800,  58, 16 },
    { 1331, 3,  0, kTargetOneOpponent,        kElementMystic,     0, 140,  0,  50,  140,     15, 5400,  90, 30 },
    { 1340, 5,  0, kTargetOneAlly,            kElementSpirit,   -60, -60,  0,   0,  100,  10000, 5000,  70, 30 },
    { 1341, 5,  0, kTargetOneAlly,            kElementSpirit,     0,   0,  0,   0,    0,  10000, 3600,  70, 30 },
    { 1350, 4,  0, kTargetOneAlly,            kElementFire,       0,   0,  0,   0,    0,  10000, 5000,  70, 20 },
    { 1351, 4,  0, kTargetOneAlly,            kElementCold,       0,   0,  0,   0,    0,  10000, 5000,  70, 20 },
    { 1360, 5,  0, kTargetOpponentRow,        kElementNether,     0, 100,  0,  50,  140,      0, 4400,  60, 30 },
    { 1361, 5,  0, kTargetOpponentRow,        kElementNether,     0, 100,  0,  50,  140,      0, 4400,  60, 30 },
    { 1362, 5,  0, kTargetOpponentRow,        kElementNether,     0, 100,  0,  50,  140,      0, 4400,  60, 30 },
    { 1370, 4,  0, kTargetOpponentRow,        kElementNature,     0, 100,  0,  50,  140,      0, 5000,  78, 34 },
    { 1371, 4,  0, kTargetOpponentRow,        kElementWind,       0, 100,  0,  50,  140,      0, 5000,  78, 34 },
    { 1372, 4,  0, kTargetOpponentRow,        kElementCold,       0, 100,  0,  50,  140,      0, 5000,  78, 34 },
    { 1373, 4,  0, kTargetOpponentRow,        kElementNether,     0, 100,  0,  50,  140,      0, 5000,  78, 34 },
    { 1380, 10, -1, kTargetOwnSide,            kElementMystic,     0,   0,  0,   0,    0,  10000, 3300,  60, 30 },
    { 1381, 2,  0, kTargetOneAlly,            kElementMystic,     0,   0,  0,   0,    0,  10000, 6600,  60, 30 },
    { 1390, 3,  0, kTargetOneAlly,            kElementNature,     0,   0,  0,   0,    0,  10000, 7000,  60, 30 },
    { 1391, 9, -1, kTargetOneAlly,            kElementNature,     0,   0,  0,   0,    0,  10000, 3000,  60, 30 },
    { 1392, 4,  0, kTargetOneAlly,            kElementFire,       0,   0,  0,   0,    0,  10000, 5000,  60, 30 },
    { 1420, 4,  0, kTargetEveryone,           kElementSpirit,     0,   0,  0,   0,    0,  10000, 7500,  60, 30 },
    { 1421, 4,  0, kTargetEveryone,           kElementNether,     0,   0,  0,   0,    0,  10000, 7500,  60, 30 },
};
// clang-format on
static_assert(std::ranges::is_sorted(kSubclassActionRows, {}, &SubclassActionRow::number));

/// A record field that moves with the level from what the action row gave it: `step` for each `every` levels of
/// level - `from`, the division truncated.
struct SubclassLevelStep {
    int number;
    int CSpell::*field;
    int step;
    int from;
    int every;
};

// clang-format off
inline constexpr SubclassLevelStep kSubclassLevelSteps[] = {
    // number field                  step   from every
    { 1300, &CSpell::defenceCoef,    10,    1,   1 },
    { 1311, &CSpell::defenceRatio,   -3,    1,   1 },
    { 1341, &CSpell::gaugeAfter,   1200,    0,   5 }, ///< only the fifth level leaves a higher gauge
};
// clang-format on

/// The values an enemy caster's action takes in place of the party's.
// clang-format off
inline constexpr EnemyRow kSubclassEnemyRows[] = {
    // number target  clear  atk mag def mnd defR mindR power accuracy gauge
    { 1330,   kKeep,  false,   0, 80,  0,  0,   0,   50,  125,       0, 4800 },
};
// clang-format on

using namespace row_shorthand;

/// The effect rows each action writes after the caster's bonuses.
// clang-format off
inline constexpr ActionEffectRow kSubclassEffectRows[] = {
    // number entry minL amount               chance                duration
    { 1300,  3, 2, kAdd,  10000,  0, kAdd,    34, 8 },
    { 1301, 11, 1, kAdd,     27,  3, kAdd, 10000, 0 },
    { 1301, 13, 1, kAdd,     27,  3, kAdd, 10000, 0 },
    { 1301, 14, 1, kAdd,    -20,  0, kAdd, 10000, 0 },
    { 1341,  0, 1, kSet,     -1,  0, kAdd, 10000, 0 },
    { 1341,  4, 1, kSet,     -1,  0, kAdd, 10000, 0 },
    { 1341,  1, 2, kSet,     -1,  0, kAdd, 10000, 0 },
    { 1341,  5, 3, kSet,     -1,  0, kAdd, 10000, 0 },
    { 1341,  2, 4, kSet,     -1,  0, kAdd, 10000, 0 },
    { 1350, 10, 1, kAdd,     22,  2, kAdd, 10000, 0 },
    { 1350, 12, 1, kAdd,     22,  2, kAdd, 10000, 0 },
    { 1351, 11, 1, kAdd,     22,  2, kAdd, 10000, 0 },
    { 1351, 13, 1, kAdd,     22,  2, kAdd, 10000, 0 },
    { 1360, 10, 1, kAdd,    -10, -2, kAdd,   100, 0 },
    { 1361, 12, 1, kAdd,    -10, -2, kAdd,   100, 0 },
    { 1362, 11, 1, kAdd,    -10, -2, kAdd,   100, 0 },
    { 1362, 13, 1, kAdd,    -10, -2, kAdd,   100, 0 },
    { 1370,  0, 1, kAdd,   8000,  0, kAdd,    98, 2 },
    { 1371,  1, 1, kAdd,   3000,  0, kAdd,    98, 2 },
    { 1372,  2, 1, kAdd,  10000,  0, kAdd,    98, 2 },
    { 1373,  6, 1, kAdd,  10000,  0, kAdd,    38, 2 },
    { 1381, 40, 1, kAdd,    100,  0, kSet, 10000, 0 },
    { 1392, 22, 1, kAdd,     21,  3, kSet, 10000, 0,  1 },
};
// clang-format on
