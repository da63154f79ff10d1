// The enemy skills 20063 to 20173 (no 20114; 20131 to 20134 belong to the earlier skills): their values, effect
// rows, looks and display names.
#pragma once

#include "spells/action/action_rows.h"
#include "spells/enemy/enemy_skill.h"

namespace late_skill_rows {
using namespace row_shorthand;

// clang-format off
// Every cost is the caster's `OverheatLevel` (20143 adds 7); every power follows the level.
inline constexpr ActionRow kLateSkillRows[] = {
    // number cost step target                    element            atk   mag def mnd defR mndR power rule      accuracy  gauge step bonuses
    { 20063, kOH, 0, 0, kTargetAllOpponents,        kElementFire,        0,   50, 0, 0,   0,  50,   100, kScaled,        0,   5500, 0, true },
    { 20064, kOH, 0, 0, kTargetAllOpponents,        kElementCold,        0,   50, 0, 0,   0,  50,   100, kScaled,        0,   5500, 0, true },
    { 20065, kOH, 0, 0, kTargetAllOpponents,        kElementMystic,      0,   50, 0, 0,   0,  50,   100, kScaled,        0,   5500, 0, true },
    { 20066, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,   50, 0, 0,   0,  50,   100, kScaled,        0,   5000, 0, true },
    { 20067, kOH, 0, 0, kTargetAllOpponents,        kElementWind,        0,   50, 0, 0,   0,  50,   100, kScaled,        0,   5000, 0, true },
    { 20068, kOH, 0, 0, kTargetAllOpponents,        kElementFire,        0,   60, 0, 0,   0,  50,   100, kScaled,        0,   3800, 0, true },
    { 20069, kOH, 0, 0, kTargetAllOpponents,        kElementCold,        0,   60, 0, 0,   0,  50,   100, kScaled,        0,   3800, 0, true },
    { 20070, kOH, 0, 0, kTargetAllOpponents,        kElementMystic,      0,   60, 0, 0,   0,  50,   100, kScaled,        0,   3800, 0, true },
    { 20071, kOH, 0, 0, kTargetOwnSide,             kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,     -1, 0, true },
    { 20072, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,   60, 0, 0,   0,  50,   100, kScaled,        0,   4000, 0, true },
    { 20073, kOH, 0, 0, kTargetAllOpponents,        kElementWind,        0,   60, 0, 0,   0,  50,   100, kScaled,        0,   3800, 0, true },
    { 20074, kOH, 0, 0, kTargetOneOpponent,         kElementNether,      0,  100, 0, 0,   0,  50,   100, kScaled,        0,   4200, 0, true },
    { 20075, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,   50, 0, 0,   0,  50,   100, kScaled,        0,   7500, 0, true },
    { 20076, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,   50,    0, 0, 0,  50,   0,   300, kScaled,        0,   5000, 0, true },
    { 20077, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,        0,     -1, 0, true },
    { 20078, kOH, 0, 0, kTargetAllOpponents,        kElementNature,     33,    0, 0, 0,  50,   0,   100, kScaled,        0,   5000, 0, true },
    { 20079, kOH, 0, 0, kTargetOwnSide,             kElementNature,   -100, -100, 0, 0,   0,   0,   100, kScaled,    10000,   6600, 0, true },
    { 20080, kOH, 0, 0, kTargetSelf,                kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   7500, 0, true },
    { 20081, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20082, kOH, 0, 0, kTargetSelf,                kElementWind,     -150, -150, 0, 0,   0,   0,     0, kScaled,    10000,   7000, 0, true },
    { 20083, kOH, 0, 0, kTargetAllOpponents,        kElementPhysical,   50,    0, 0, 0,  50,   0,   150, kScaled,       20,   3000, 0, true },
    { 20084, kOH, 0, 0, kTargetAllOpponents,        kElementWind,        0,   70, 0, 0,   0,  50,   150, kScaled,        0,   4000, 0, true },
    { 20085, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,  100, 0, 0,   0,  50,   120, kScaled,        0,   1000, 0, true },
    { 20086, kOH, 0, 0, kTargetOneOpponent,         kElementWind,       75,    0, 0, 0,  50,   0,   100, kScaled,        0,   8400, 0, true },
    { 20087, kOH, 0, 0, kTargetSelf,                kElementWind,        0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   5000, 0, true },
    { 20088, kOH, 0, 0, kTargetAllOpponents,        kElementPhysical,  200,    0, 0, 0,  50,   0,   200, kScaled,        0,   1000, 0, true },
    { 20089, kOH, 0, 0, kTargetOneOpponent,         kElementFire,        0,  120, 0, 0,   0,  50,   120, kScaled,        0,   3500, 0, true },
    { 20090, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,  124,    0, 0, 0,  50,   0,   124, kScaled,       10,   6000, 0, true },
    { 20091, kOH, 0, 0, kTargetOneOpponent,         kElementMystic,      0,   25, 0, 0,   0,  50,   200, kScaled,        0,   5500, 0, true },
    { 20092, kOH, 0, 0, kTargetOneOpponent,         kElementMystic,      0,   66, 0, 0,   0,  50,   200, kScaled,        0,   5500, 0, true },
    { 20093, kOH, 0, 0, kTargetOpponentRowFalloff,  kElementMystic,      0,  120, 0, 0,   0,  25,    80, kScaled,        0,   3600, 0, true },
    { 20094, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   8000, 0, true },
    { 20095, kOH, 0, 0, kTargetOpponentRowFalloff,  kElementFire,       66,    0, 0, 0,  50,   0,   200, kScaled,       20,   2500, 0, true },
    { 20096, kOH, 0, 0, kTargetOneOpponent,         kElementFire,        0,  140, 0, 0,   0,  50,   100, kScaled,        0,   3000, 0, true },
    { 20097, kOH, 0, 0, kTargetOneOpponent,         kElementFire,      100,    0, 0, 0,  50,   0,   140, kScaled,        0,   4000, 0, true },
    { 20098, kOH, 0, 0, kTargetOpponentRowFalloff,  kElementMystic,     80,    0, 0, 0,  50,   0,   200, kScaled,        0,   2400, 0, true },
    { 20099, kOH, 0, 0, kTargetOneOpponent,         kElementMystic,    100,    0, 0, 0,  25,   0,   100, kScaled,        0,   5000, 0, true },
    { 20100, kOH, 0, 0, kTargetOneOpponent,         kElementNether,    115,    0, 0, 0,  50,   0,   115, kScaled,       15,   7000, 0, true },
    { 20101, kOH, 0, 0, kTargetAllOpponents,        kElementNether,     33,    0, 0, 0,  50,   0,   300, kScaled,       50,   2000, 0, true },
    { 20102, kOH, 0, 0, kTargetOneOpponent,         kElementNether,      0,    0, 0, 0,   0,   0,   100, kScaled,    10000,   6600, 0, true },
    { 20103, kOH, 0, 0, kTargetAllOpponents,        kElementMystic,      0,    0, 0, 0,   0,   0,   100, kScaled,       20,   3600, 0, true },
    { 20104, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,     -1, 0, true },
    { 20105, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,   33, 0, 0,   0,  50,   150, kScaled,        0,   7500, 0, true },
    { 20106, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   1000, 0, true },
    { 20107, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,   50, 0, 0,   0,  50,   100, kScaled,        0,   3000, 0, true },
    { 20108, kOH, 0, 0, kTargetOneOpponent,         kElementMystic,      0,   50, 0, 0,   0,  50,   100, kScaled,    10000,   3000, 0, true },
    { 20109, kOH, 0, 0, kTargetSelf,                kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   5000, 0, true },
    { 20110, kOH, 0, 0, kTargetOneOpponent,         kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   5000, 0, true },
    { 20111, kOH, 0, 0, kTargetAllOpponents,        kElementSpirit,    128,    0, 0, 0,  50,   0,   128, kScaled,       10,   4000, 0, true },
    { 20112, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20113, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20115, kOH, 0, 0, kTargetAllOpponents,        kElementMystic,      0,  150, 0, 0,   0,  50,   150, kScaled,        0,    500, 0, true },
    { 20116, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,   33, 0, 0,   0,  50,   100, kScaled,        0,   2500, 0, true },
    { 20117, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20118, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   1000, 0, true },
    { 20119, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   1000, 0, true },
    { 20120, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   1000, 0, true },
    { 20121, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,  112,    0, 0, 0,  50,   0,   112, kScaled,    10000,   2000, 0, true },
    { 20122, kOH, 0, 0, kTargetAllOpponents,        kElementSpirit,      0,  100, 0, 0,   0,  50,   128, kScaled,       20,   1000, 0, true },
    { 20123, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,        0,   7500, 0, true },
    { 20124, kOH, 0, 0, kTargetAllOpponents,        kElementSpirit,     55,   55, 0, 0,  25,  25,   150, kScaled,        0,   2500, 0, true },
    { 20125, kOH, 0, 0, kTargetOneOpponent,         kElementSpirit,    140,    0, 0, 0,  50,   0,   100, kScaled,       20,   3000, 0, true },
    { 20126, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   4000, 0, true },
    { 20127, kOH, 0, 0, kTargetOneOpponent,         kElementSpirit,    100,    0, 0, 0,  50,   0,   132, kScaled,        0,   2400, 0, true },
    { 20128, kOH, 0, 0, kTargetSelf,                kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   6500, 0, true },
    { 20129, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   2500, 0, true },
    { 20130, kOH, 0, 0, kTargetAllOpponents,        kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,   100000,     -1, 0, true },
    { 20135, kOH, 0, 0, kTargetSelf,                kElementNature,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   6500, 0, true },
    { 20136, kOH, 0, 0, kTargetOneAlly,             kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   5000, 0, true },
    { 20137, kOH, 0, 0, kTargetAllOpponents,        kElementMystic,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   6000, 0, true },
    { 20138, kOH, 0, 0, kTargetOneAlly,             kElementMystic,      0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   6000, 0, true },
    { 20139, kOH, 0, 0, kTargetAllOpponents,        kElementCold,        0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   5000, 0, true },
    { 20140, kOH, 0, 0, kTargetOneAlly,             kElementCold,        0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   5000, 0, true },
    { 20141, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,  100,    0, 0, 0,   0,   0,   100, kScaled,        0,   5000, 0, true },
    { 20142, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   1000, 0, true },
    { 20143, kOH, 7, 0, kTargetOwnSide,             kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   4000, 0, true },
    { 20144, kOH, 0, 0, kTargetOneAlly,             kElementSpirit,      0,    0, 0, 0,   0,   0,   100, kScaled,    10000,   5000, 0, true },
    { 20145, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,        0,   7500, 0, true },
    { 20146, kOH, 0, 0, kTargetOwnSide,             kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   6000, 0, true },
    { 20147, kOH, 0, 0, kTargetOneAlly,             kElementFire,        0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   3300, 0, true },
    { 20148, kOH, 0, 0, kTargetOpponentRow,         kElementNether,     70,    0, 0, 0,  50,   0,   100, kScaled,       20,   3800, 0, true },
    { 20149, kOH, 0, 0, kTargetOneOpponent,         kElementNether,    108,    0, 0, 0,  50,   0,   108, kScaled,       20,   5400, 0, true },
    { 20150, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,   40, 0, 0,   0,  50,   150, kScaled,    10000,   5000, 0, true },
    { 20151, kOH, 0, 0, kTargetOneOpponent,         kElementNether,      0,  100, 0, 0,   0,  50,   100, kScaled,    10000,   5000, 0, true },
    { 20152, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20153, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,    10000,      0, 0, true },
    { 20154, kOH, 0, 0, kTargetSelf,                kElementNether,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   2500, 0, true },
    { 20155, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,   60, 0, 0,   0,   0,   100, kScaled,       20,   4000, 0, true },
    { 20156, kOH, 0, 0, kTargetAllOpponents,        kElementNone,       66,    0, 0, 0,  25,   0,   100, kScaled,       50,   3500, 0, true },
    { 20157, kOH, 0, 0, kTargetAllOpponents,        kElementNone,        0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   3000, 0, true },
    { 20158, kOH, 0, 0, kTargetOneOpponent,         kElementNether,   1000,    0, 0, 0,   0,   0,  1000, kScaled,    10000,   1000, 0, true },
    { 20159, kOH, 0, 0, kTargetSelf,                kElementSpirit,      0,    0, 0, 0,   0,   0,     0, kScaled,  1000000,   2500, 0, true },
    { 20160, kOH, 0, 0, kTargetAllOpponents,        kElementNether,      0,  150, 0, 0,   0,  50,   150, kScaled,       20,    100, 0, true },
    { 20161, kOH, 0, 0, kTargetAllOpponents,        kElementCold,        0,    0, 0, 0,   0,   0,   100, kScaled,    10000,   2000, 0, true },
    { 20162, kOH, 0, 0, kTargetOneOpponent,         kElementFire,      150,    0, 0, 0,  50,   0,   150, kScaled,        0,   3000, 0, true },
    { 20163, kOH, 0, 0, kTargetOneOpponent,         kElementCold,        0,   72, 0, 0,   0,  50,   164, kScaled,        0,   3800, 0, true },
    { 20164, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,   50, 0, 0,   0,  50,   144, kScaled,        0,   2500, 0, true },
    { 20165, kOH, 0, 0, kTargetOneOpponent,         kElementWind,        0,  100, 0, 0,   0,  50,   132, kScaled,        0,   4000, 0, true },
    { 20166, kOH, 0, 0, kTargetAllOpponents,        kElementNature,      0,   80, 0, 0,   0,  50,   100, kScaled,        0,   3300, 0, true },
    { 20167, kOH, 0, 0, kTargetAllOpponents,        kElementNone,        0,    0, 0, 0,   0,   0,     0, kScaled,    10000,  20000, 0, true },
    { 20168, kOH, 0, 0, kTargetSelf,                kElementNone,        0,    0, 0, 0,   0,   0,     0, kScaled,    10000,   5000, 0, true },
    { 20169, kOH, 0, 0, kTargetOwnSide,             kElementNone,        0,    0, 0, 0,   0,   0,     0, kScaled,   100000,   5000, 0, true },
    { 20170, kOH, 0, 0, kTargetSelf,                kElementMystic,      0,    0, 0, 0,   0,   0,     0, kScaled,   100000,  20000, 0, true },
    { 20171, kOH, 0, 0, kTargetOneOpponent,         kElementNether,    100,    0, 0, 0,  50,   0,   100, kScaled,        0,   6000, 0, true },
    { 20172, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,    0,    0, 0, 0,   0,   0,     0, kScaled,        0,      0, 0, true },
    { 20173, kOH, 0, 0, kTargetOneOpponent,         kElementPhysical,    0,    0, 0, 0,   0,   0,     0, kScaled,        0,      0, 0, true },
};

// Amount = amount + per level x L, chance = chance + per level x L; kSet writes over what the caster's bonuses left.
inline constexpr ActionEffectRow kLateSkillEffectRows[] = {
    // number entry minL  amount  per L    chance  per L
    { 20063, 10, 0, kAdd,    -40,     0, kAdd,    100,  0 },
    { 20064, 11, 0, kAdd,    -40,     0, kAdd,    100,  0 },
    { 20065, 12, 0, kAdd,    -40,     0, kAdd,    100,  0 },
    { 20066, 13, 0, kAdd,    -40,     0, kAdd,    100,  0 },
    { 20067, 14, 0, kAdd,    -40,     0, kAdd,    100,  0 },
    { 20068,  3, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20069,  2, 0, kAdd,  10000,     0, kAdd,    100,  0 },
    { 20070,  3, 0, kAdd,  30000,     0, kAdd,    100,  0 },
    { 20071, 10, 0, kAdd,     16,     0, kAdd,    100,  0 },
    { 20071, 11, 0, kAdd,     16,     0, kAdd,    100,  0 },
    { 20071, 12, 0, kAdd,     16,     0, kAdd,    100,  0 },
    { 20071, 13, 0, kAdd,     16,     0, kAdd,    100,  0 },
    { 20071, 14, 0, kAdd,     16,     0, kAdd,    100,  0 },
    { 20072,  0, 0, kAdd,   6000,  2000, kAdd,    100,  0 },
    { 20073,  1, 0, kAdd,   3000,  1000, kAdd,    100,  0 },
    { 20074,  6, 0, kAdd,    100,     0, kAdd,     80,  0 },
    { 20075, 11, 0, kAdd,    -50,     0, kAdd,    100,  0 },
    { 20075, 13, 0, kAdd,    -50,     0, kAdd,    100,  0 },
    { 20076,  1, 0, kAdd,   8000,     0, kAdd,    100,  0 },
    { 20077, 10, 0, kAdd,    -16,     0, kAdd,    100,  0 },
    { 20077, 11, 0, kAdd,    -16,     0, kAdd,    100,  0 },
    { 20077, 12, 0, kAdd,    -16,     0, kAdd,    100,  0 },
    { 20077, 13, 0, kAdd,    -16,     0, kAdd,    100,  0 },
    { 20077, 14, 0, kAdd,    -16,     0, kAdd,    100,  0 },
    { 20078, 14, 0, kAdd,    -50,     0, kAdd,    100,  0 },
    { 20082, 11, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20082, 13, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20082, 14, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20085,  0, 0, kAdd,   6600,     0, kAdd,     66,  0 },
    { 20085,  1, 0, kAdd,   3300,     0, kAdd,     66,  0 },
    { 20085,  2, 0, kAdd,   6600,     0, kAdd,     66,  0 },
    { 20085,  3, 0, kAdd,    100,     0, kAdd,     66,  0 },
    { 20094, 11, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20094, 13, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20098,  4, 0, kAdd,  16000,     0, kAdd,    100,  0 },
    { 20098,  6, 0, kAdd,    100,     0, kAdd,     50,  0 },
    { 20100,  0, 0, kAdd,  12000,     0, kAdd,     80,  0 },
    { 20100,  1, 0, kAdd,   6000,     0, kAdd,     80,  0 },
    { 20100,  4, 0, kAdd,  16000,     0, kAdd,     80,  0 },
    { 20100,  5, 0, kAdd,  12000,     0, kAdd,     80,  0 },
    { 20101,  2, 0, kAdd,  10000,     0, kAdd,    100,  0 },
    { 20101, 14, 0, kAdd,   -100,     0, kAdd,    100,  0 },
    { 20102,  1, 0, kAdd,  10000,     0, kAdd,    100,  0 },
    { 20102,  4, 0, kAdd,  10000,     0, kAdd,    100,  0 },
    { 20102, 14, 0, kAdd,   -100,     0, kAdd,    100,  0 },
    { 20105,  4, 0, kAdd,   5000,  5000, kSet,     80,  0 },
    { 20107,  6, 0, kAdd,  10000,     0, kAdd,     75,  0 },
    { 20109, 10, 0, kAdd,     33,     0, kAdd,    100,  0 },
    { 20109, 12, 0, kAdd,     33,     0, kAdd,    100,  0 },
    { 20110,  6, 0, kAdd,    100,     0, kAdd,   1000,  0 },
    { 20116, 10, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20116, 11, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20116, 12, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20116, 13, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20116, 14, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20117, 11, 0, kAdd,    100,     0, kSet,  10000,  0 },
    { 20117, 13, 0, kAdd,    100,     0, kSet,  10000,  0 },
    { 20122,  1, 0, kSet,   5000,     0, kAdd,     66,  0 },
    { 20122,  6, 0, kSet,    100,     0, kAdd,     66,  0 },
    { 20130, 10, 0, kAdd,      0,    -1, kAdd,     80,  0 },
    { 20130, 11, 0, kAdd,      0,    -1, kAdd,     80,  0 },
    { 20130, 12, 0, kAdd,      0,    -1, kAdd,     80,  0 },
    { 20130, 13, 0, kAdd,      0,    -1, kAdd,     80,  0 },
    { 20130, 14, 0, kAdd,      0,    -1, kAdd,     80,  0 },
    { 20136, 10, 0, kSet,     38,     2, kAdd,  10000,  0 },
    { 20136, 11, 0, kSet,     38,     2, kAdd,  10000,  0 },
    { 20136, 12, 0, kSet,     38,     2, kAdd,  10000,  0 },
    { 20136, 13, 0, kSet,     38,     2, kAdd,  10000,  0 },
    { 20136, 14, 0, kSet,     38,     2, kAdd,  10000,  0 },
    { 20138, 12, 0, kSet,      0,     1, kAdd,  10000,  0 },
    { 20139, 10, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20139, 11, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20139, 12, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20139, 13, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20139, 14, 0, kAdd,      0,   -10, kSet,    100,  0 },
    { 20140, 10, 0, kSet,      0,    10, kAdd,  10000,  0 },
    { 20140, 11, 0, kSet,      0,    10, kAdd,  10000,  0 },
    { 20140, 12, 0, kSet,      0,    10, kAdd,  10000,  0 },
    { 20140, 13, 0, kSet,      0,    10, kAdd,  10000,  0 },
    { 20140, 14, 0, kSet,      0,    10, kAdd,  10000,  0 },
    { 20143, 11, 0, kAdd,     46,     4, kAdd,  10000,  0 },
    { 20143, 13, 0, kAdd,     46,     4, kAdd,  10000,  0 },
    { 20146, 10, 0, kSet,     40,    10, kAdd,  10000,  0 },
    { 20146, 11, 0, kSet,     40,    10, kAdd,  10000,  0 },
    { 20146, 12, 0, kSet,     40,    10, kAdd,  10000,  0 },
    { 20146, 13, 0, kSet,     40,    10, kAdd,  10000,  0 },
    { 20146, 14, 0, kSet,     40,    10, kAdd,  10000,  0 },
    { 20147, 10, 0, kSet,     23,     2, kAdd,  10000,  0 },
    { 20147, 11, 0, kSet,     23,     2, kAdd,  10000,  0 },
    { 20147, 12, 0, kSet,     23,     2, kAdd,  10000,  0 },
    { 20147, 13, 0, kSet,     23,     2, kAdd,  10000,  0 },
    { 20147, 14, 0, kSet,     23,     2, kAdd,  10000,  0 },
    { 20150,  4, 0, kAdd,  50000,     0, kAdd,    112,  0 },
    { 20151,  0, 0, kAdd,  24000,     0, kAdd,     75,  0 },
    { 20151,  1, 0, kAdd,  24000,     0, kAdd,    150,  0 },
    { 20151,  2, 0, kAdd,  48000,     0, kAdd,    150,  0 },
    { 20151,  3, 0, kAdd,  24000,     0, kAdd,    150,  0 },
    { 20151,  4, 0, kAdd,  48000,     0, kAdd,    150,  0 },
    { 20151,  5, 0, kAdd,  32000,     0, kAdd,    150,  0 },
    { 20151,  6, 0, kAdd,  24000,     0, kAdd,     50,  0 },
    { 20158,  6, 0, kAdd,    100,     0, kAdd,    500,  0 },
    { 20165,  1, 0, kAdd,   8000,     0, kAdd,    100,  0 },
    { 20165,  3, 0, kAdd,    100,     0, kAdd,    100,  0 },
    { 20168, 14, 0, kAdd,    100,     0, kAdd,  10000,  0 },
    { 20169, 10, 0, kAdd,     33,     0, kAdd,  10000,  0 },
    { 20169, 11, 0, kAdd,     50,     0, kAdd,  10000,  0 },
    { 20169, 12, 0, kAdd,     33,     0, kAdd,  10000,  0 },
    { 20169, 13, 0, kAdd,     50,     0, kAdd,  10000,  0 },
    { 20170, 10, 0, kAdd,     18,     0, kAdd,  10000,  0 },
    { 20170, 11, 0, kAdd,     18,     0, kAdd,  10000,  0 },
    { 20170, 12, 0, kAdd,     18,     0, kAdd,  10000,  0 },
    { 20170, 13, 0, kAdd,     18,     0, kAdd,  10000,  0 },
    { 20170, 14, 0, kAdd,     18,     0, kAdd,  10000,  0 },
    { 20171,  6, 0, kAdd,    100,     0, kAdd,     54,  6 },
};

#define P(slot, n) { slot, "img1/Spell/" #n ".png" }
#define Q(slot, n) { slot, "img2/Spell/" #n ".png" }
#define SE(n) "bgm1/SE/Spell/" #n ".wav"
#define SE2(n) "bgm2/SE/Spell/" #n ".wav"
inline constexpr ActionLookRow kLateSkillLookRows[] = {
    // number frames hit  veil load  pictures                                                        sound, plays, second sound, its frame
    { 20063,  60,  30, { 160, 0, { P(0, 020), P(1, 244), P(2, 016) }, SE(20063) } },
    { 20064,  60,  30, { 160, 0, { P(0, 022), P(1, 244), P(2, 032) }, SE(20064) } },
    { 20065,  60,  30, { 160, 0, { P(0, 245), P(1, 244), P(2, 027) }, SE(20065) } },
    { 20066,  60,  30, { 160, 0, { P(0, 021), P(1, 244), P(2, 014) }, SE(20066) } },
    { 20067,  60,  30, { 160, 0, { P(0, 259), P(1, 244), P(2, 053) }, SE(20067) } },
    { 20068,  78,  34, { 160, 1, { P(0, 133), P(1, 020) }, SE(20031) } },
    { 20069,  78,  34, { 160, 1, { P(0, 030), P(1, 246) }, SE(20031) } },
    { 20070,  78,  34, { 160, 1, { P(0, 025), P(1, 247) }, SE(20031) } },
    { 20071,  80,  40, { 160, 0, { P(0, 211), P(1, 084), P(2, 009), P(3, 146) }, SE(20071) } },
    { 20072,  50,  15, { 160, 0, { P(0, 075) }, SE(20072) } },
    { 20073,  50,  15, { 160, 0, { P(0, 053) }, SE(20073) } },
    { 20074,  70,  30, { 160, 0, { P(0, 245), P(1, 159), P(2, 139), P(3, 027) }, SE(20074) } },
    { 20075,  70,  15, { 160, 0, { P(0, 228) }, SE(20075) } },
    { 20076,  60,  30, { 160, 0, { P(0, 248) }, SE(20076) } },
    { 20077,  80,  40, { 160, 0, { P(0, 211), P(1, 084) }, SE(20077) } },
    { 20078,  60,  20, { 160, 0, { P(0, 109) }, SE(20078) } },
    { 20079,  70,  30, { 160, 0, { P(0, 043) }, SE(20079) } },
    { 20080,  70,  30, { 160, 0, { P(0, 102) }, SE(20079) } },
    { 20081,  70,  30, { 160, 0, { P(0, 103) }, SE(20079) } },
    { 20082,  50,  20, { 128, 1, { P(0, 034), P(1, 035) }, SE(00511) } },
    { 20083,  60,  30, { 160, 0, { P(0, 031), P(1, 249), P(2, 250), P(3, 142), P(4, 251), P(5, 009), P(6, 053) }, SE(20083) } },
    { 20084,  60,  30, { 160, 0, { P(0, 108) }, SE(20084) } },
    { 20085, 100,  40, { 160, 0, { P(0, 139), P(1, 025) }, SE(20085) } },
    { 20086,  60,  24, { 160, 0, { P(4, 165), P(5, 055), P(6, 039), P(7, 182), P(8, 062) }, SE(00590) } },
    { 20087,  90,  60, { 160, 0, { P(0, 201) }, SE(20087) } },
    { 20088,  70,  30, { 160, 0, { P(0, 009), P(1, 052), P(2, 053), P(3, 005) }, SE(20088) } },
    { 20089,  60,  30, { 160, 0, { P(0, 087), P(2, 253) }, SE2(20089) } },
    { 20090,  60,  20, { 160, 1, { P(0, 073), P(1, 052), P(4, 009), P(5, 185), P(6, 005) }, SE(20090) } },
    { 20091,  60,  30, { 160, 0, { P(0, 139), P(1, 027) }, SE(20091) } },
    { 20092,  60,  30, { 160, 0, { P(0, 114), P(1, 113), P(2, 084), P(3, 075) }, SE(20092) } },
    { 20093,  58,  16, { 160, 0, { P(0, 254), P(1, 078), P(2, 075) }, SE(20049) } },
    { 20094,  50,  20, { 128, 1, { P(0, 034), P(1, 035) }, SE(00511) } },
    { 20095,  60,  30, { 160, 0, { P(0, 207), P(1, 053) }, SE(20095) } },
    { 20096,  88,  50, { 160, 1, { P(0, 010), P(1, 045), P(2, 259) }, SE(00710), 1, SE(20095), 15 } },
    { 20097,  60,  24, { 160, 1, { P(0, 048), P(1, 049), P(2, 050), P(3, 051), P(4, 045), P(5, 133), P(6, 020) }, SE(20097) } },
    { 20098,  60,  30, { 160, 0, { P(0, 154), P(1, 084), P(2, 114), P(3, 078), P(4, 118), P(5, 111), P(6, 075), P(7, 155) }, SE(20098) } },
    { 20099,  90,  50, { 160, 0, { P(0, 017), P(1, 022) }, SE2(20099) } },
    { 20100,  60,  20, { 160, 1, { P(0, 113), P(1, 012), P(2, 058), P(3, 112), P(4, 025), P(5, 169) }, SE(20100) } },
    { 20101,  90,  60, { 160, 0, { P(0, 255), P(1, 159), P(2, 139) }, SE(20101) } },
    { 20102,  90,  50, { 160, 0, { P(0, 026), P(1, 027), P(2, 244), P(3, 084), P(4, 159) }, SE(20102) } },
    { 20103,  60,  30, { 160, 0, { P(2, 240), P(3, 229), P(4, 189) }, SE(20103) } },
    { 20104,  80,  40, { 160, 0, { P(0, 211), P(1, 084) }, SE(20077) } },
    { 20105,  60,  24, { 140, 1, { P(0, 188), P(1, 192), P(2, 159), P(3, 114) }, SE(20105) } },
    { 20106,  80,  30, { 160, 0, { P(0, 159), P(1, 114), P(2, 085), P(3, 087), P(4, 113), P(5, 027), P(6, 188), P(7, 192) }, SE(20106) } },
    { 20107,  90,  45, { 160, 0, { P(0, 245), P(1, 159), P(2, 139), P(3, 027) }, SE(20107) } },
    { 20108,  75,  40, { 160, 0, { P(0, 139), P(1, 027) }, SE(20108) } },
    { 20109,  70,  30, { 160, 0, { P(0, 256) }, SE(20079) } },
    { 20110,  80,  30, { 160, 0, { P(0, 257), P(1, 031), P(2, 019) }, SE(20110) } },
    { 20111,  60,  30, { 160, 0, { P(0, 051), P(1, 073), P(2, 180), P(3, 186) }, SE2(20111) } },
    { 20112,  90,  54, { 150, 1, { P(0, 188), P(1, 192), P(2, 159), P(3, 114), P(4, 026), P(5, 027) }, SE(20105) } },
    { 20113,  90,  54, { 150, 1, { P(0, 180), P(1, 188), P(2, 159), P(3, 105), P(4, 026), P(5, 016) }, SE(20105) } },
    { 20115, 148, 100, { 160, 0, { Q(0, 326), P(1, 014), Q(3, 317), Q(4, 327), P(5, 014), Q(6, 328) }, SE2(20115) } },
    { 20116,  90,  45, { 160, 0, { P(0, 245), P(1, 159), P(2, 139), P(3, 027), P(4, 150) }, SE(20107) } },
    { 20117,  60,  30, { 160, 0, { Q(0, 316), P(1, 033), Q(2, 317), P(3, 032) }, SE2(20117) } },
    { 20118, 120,  90, { 128, 0, { P(0, 263), P(1, 008), P(2, 007), P(3, 015), P(4, 007), P(5, 146), P(6, 196), P(7, 102), P(8, 014) }, SE2(20118) } },
    { 20119, 120,  90, { 128, 0, { P(0, 225), P(1, 008), P(2, 007), P(3, 106), P(4, 007), P(5, 060), P(6, 195), P(7, 103), P(8, 017) }, SE2(20119) } },
    { 20120,  80,  55, {   0, 0, {  }, SE(00503) } },
    { 20121,  80,  45, { 160, 0, { Q(0, 319), P(1, 053), P(2, 014), P(3, 239) }, SE2(20121) } },
    { 20122, 100,  60, { 160, 0, { P(0, 163), Q(2, 327), Q(3, 335), P(4, 184), Q(10, 336), Q(11, 333) }, SE2(20122) } },
    { 20123,  90,  60, { 160, 0, { P(0, 201) }, SE(20087) } },
    { 20124, 130,  90, { 160, 1, { P(0, 151), Q(1, 370), P(2, 005), P(3, 009), P(4, 053), P(5, 043) }, SE(00552) } },
    { 20125,  75,  40, { 160, 0, { Q(0, 329), Q(1, 330), Q(2, 331), Q(3, 331), P(4, 308), Q(5, 333), Q(7, 334), P(8, 259), P(9, 020) }, SE2(20125) } },
    { 20126,  80,  55, {   0, 0, {  }, SE(00503) } },
    { 20127,  60,  20, { 160, 1, { P(0, 055), P(1, 012), P(2, 058), P(3, 059), P(4, 060), P(5, 053), P(6, 062), P(7, 214) }, SE(00525) } },
    { 20128,  80,  55, {   0, 0, {  }, SE(20007) } },
    { 20129,  80,  55, {   0, 0, {  }, SE(20007) } },
    { 20130,  66,  25, { 128, 1, { P(0, 043), Q(1, 370) }, SE(20001), 1, SE(00511), 1 } },
    { 20135,  80,  55, {   0, 0, {  }, SE(20007) } },
    { 20136,  60,  30, { 160, 0, { P(0, 189) }, SE(20103) } },
    { 20137,  60,  30, { 160, 0, { Q(0, 348) }, SE2(00683) } },
    { 20138,  50,  20, { 128, 1, { P(0, 034), P(1, 035) }, SE(00511) } },
    { 20139,  50,  20, { 128, 1, { P(0, 261), P(1, 106) }, SE(00511) } },
    { 20140,  70,  30, { 160, 0, { P(0, 017), P(1, 103) }, SE(00658) } },
    { 20141,  60,  24, { 160, 0, { Q(0, 324), P(1, 005), Q(2, 320), Q(3, 325), P(4, 053) }, SE(20028) } },
    { 20142,  80,  55, {   0, 0, {  }, SE(00503) } },
    { 20143, 120,  90, { 128, 0, { P(0, 131), P(1, 008), P(2, 007), P(3, 005), P(4, 001), P(5, 009), P(6, 167), P(7, 043) }, SE(00503) } },
    { 20144,  70,  30, { 160, 0, { P(0, 043) }, SE(20079) } },
    { 20145,  90,  60, { 160, 0, { P(0, 201) }, SE(20087) } },
    { 20146,  80,  40, { 160, 0, { P(0, 184), P(1, 034) }, SE2(20146) } },
    { 20147,  50,  20, { 128, 1, { P(0, 034), P(1, 035) }, SE(00511) } },
    { 20148,  70,  30, { 160, 1, { P(0, 072), P(1, 141), P(2, 113), P(3, 135), P(4, 067) }, SE2(20148) } },
    { 20149,  70,  30, { 160, 1, { P(0, 072), P(1, 141), P(2, 113), P(3, 135), P(4, 159) }, SE2(20149) } },
    { 20150,  80,  50, { 140, 1, { P(0, 188), P(1, 192), P(2, 159), P(3, 114), P(4, 085), P(5, 075), P(6, 026) }, SE2(20150) } },
    { 20151,  90,  40, { 160, 0, { P(0, 026), P(1, 027), P(2, 244), P(3, 084), P(4, 159), P(5, 087), P(6, 253) }, SE(20102), 1, SE(20105), 1 } },
    { 20152,  80,  48, { 150, 1, { P(0, 188), P(1, 192), P(2, 159), P(3, 114), P(4, 026), P(5, 027) }, SE(20105) } },
    { 20153,  80,  48, { 150, 1, { P(0, 180), P(1, 188), P(2, 159), P(3, 105), P(4, 026), P(5, 016) }, SE(20105) } },
    { 20154,  80,  55, {   0, 0, {  }, SE(20105) } },
    { 20155,  80,  40, { 160, 0, { Q(0, 380) }, SE(20062) } },
    { 20156, 100,  70, { 160, 0, { P(1, 031), Q(2, 329), Q(4, 327), P(5, 031) }, SE2(20156) } },
    { 20157,  80,  55, {   0, 0, {  }, SE(00515) } },
    { 20158,  90,  50, { 160, 0, { P(0, 026), P(1, 027), P(2, 244), P(3, 084), P(4, 159), Q(5, 318) }, SE2(20158) } },
    { 20159,  80,  55, {   0, 0, {  }, SE(00503) } },
    { 20160,  84,  50, { 160, 0, { Q(0, 379), Q(1, 318) }, SE2(20160) } },
    { 20161,  66,  36, { 160, 0, { P(0, 032) }, SE(00521), 1, SE(00516), 1 } },
    { 20162,  60,  30, { 160, kNoLoad, {  }, nullptr } },
    { 20163,  60,  30, { 160, kNoLoad, {  }, nullptr } },
    { 20164,  60,  30, { 160, kNoLoad, {  }, nullptr } },
    { 20165,  60,  30, { 160, kNoLoad, {  }, nullptr } },
    { 20166,  60,  30, { 160, kNoLoad, {  }, nullptr } },
    { 20167,  80,  55, {   0, 0, {  }, SE(00515) } },
    { 20168,  50,  20, { 128, 1, { P(0, 034), P(1, 035) }, SE(00511) } },
    { 20169,  60,  30, { 160, 0, { Q(0, 316), P(1, 033), Q(2, 317), P(3, 032) }, SE2(20117) } },
    { 20170,  66,  25, { 128, 1, { P(0, 103), Q(1, 371) }, SE(20001), 1, SE(00511), 1 } },
    { 20171,  60,  25, { 160, 1, { P(0, 114), P(1, 084), P(2, 027) }, SE(20042) } },
    { 20172,  60,  30, { 160, 1, {  }, SE(20009) } },
    { 20173,  60,  30, { 160, 1, {  }, SE(20009) } },
};
#undef P
#undef Q
#undef SE
#undef SE2

// Setting text; the two shuffles and the two boss-rush stage skills share theirs.
inline constexpr SkillNameRow kLateSkillNames[] = {
    { 20063, "炎の呪詛" },
    { 20064, "氷の呪詛" },
    { 20065, "幻の呪詛" },
    { 20066, "森の呪詛" },
    { 20067, "風の呪詛" },
    { 20068, "灼熱の雲" },
    { 20069, "凍てつく雲" },
    { 20070, "惑いの雲" },
    { 20071, "大地の加護" },
    { 20072, "毒の胞子" },
    { 20073, "痺れの風" },
    { 20074, "冥府の手" },
    { 20075, "腐食の霧" },
    { 20076, "痺れの一撃" },
    { 20077, "衰弱の波動" },
    { 20078, "絡みつく蔦" },
    { 20079, "癒しの光" },
    { 20080, "変異の儀" },
    { 20081, "時の停滞" },
    { 20082, "風の守り" },
    { 20083, "乱れ斬り" },
    { 20084, "真空の刃" },
    { 20085, "瘴気の嵐" },
    { 20086, "疾風突き" },
    { 20087, "姿隠し" },
    { 20088, "奇襲" },
    { 20089, "火球" },
    { 20090, "剛腕の一撃" },
    { 20091, "魔力の棘" },
    { 20092, "幻光弾" },
    { 20093, "幻影の波" },
    { 20094, "霊の守り" },
    { 20095, "火炎斬り" },
    { 20096, "灼熱の槍" },
    { 20097, "炎の拳" },
    { 20098, "恐怖の咆哮" },
    { 20099, "生命吸収" },
    { 20100, "冥界の爪" },
    { 20101, "重圧の嵐" },
    { 20102, "死の宣告" },
    { 20103, "空間断裂" },
    { 20104, "魔力の霧" },
    { 20105, "恐怖の囁き" },
    { 20106, "絶望の叫び" },
    { 20107, "死神の鎌" },
    { 20108, "魔力封じ" },
    { 20109, "捨て身の号令" },
    { 20110, "魂抜き" },
    { 20111, "霊剣乱舞" },
    { 20112, "虚無の渦" },
    { 20113, "終焉の渦" },
    { 20115, "星降り" },
    { 20116, "弱体の呪言" },
    { 20117, "再生の光" },
    { 20118, "恵みの雨" },
    { 20119, "浄化の光" },
    { 20120, "虚の召喚" },
    { 20121, "精神喰らい" },
    { 20122, "裁きの雷" },
    { 20123, "変貌" },
    { 20124, "天の刃" },
    { 20125, "聖槍" },
    { 20126, "終焉の召喚" },
    { 20127, "生贄の刃" },
    { 20128, "眷属の召喚" },
    { 20129, "群れの呼び声" },
    { 20130, "力の簒奪" },
    { 20135, "双子の召喚" },
    { 20136, "血の盟約" },
    { 20137, "静止の光" },
    { 20138, "魔力の授与" },
    { 20139, "凍える吐息" },
    { 20140, "氷の加護" },
    { 20141, "鉄拳" },
    { 20142, "従者の召喚" },
    { 20143, "守りの陣" },
    { 20144, "癒しの祈り" },
    { 20145, "最終形態" },
    { 20146, "鼓舞" },
    { 20147, "炎の加護" },
    { 20148, "命削り" },
    { 20149, "魂削り" },
    { 20150, "魔力の崩壊" },
    { 20151, "万死の呪い" },
    { 20152, "虚無の波動" },
    { 20153, "終焉の波動" },
    { 20154, "分裂" },
    { 20155, "冥府の光" },
    { 20156, "無の衝撃" },
    { 20157, "混沌の渦" },
    { 20158, "必殺の一撃" },
    { 20159, "核の召喚" },
    { 20160, "冥王の光" },
    { 20161, "消去の冷気" },
    { 20162, "火炎撃" },
    { 20163, "氷結波" },
    { 20164, "森の息吹" },
    { 20165, "雷撃" },
    { 20166, "樹海の嵐" },
    { 20167, "混沌の渦" },
    { 20168, "加速" },
    { 20169, "無の守り" },
    { 20170, "時間加速" },
    { 20171, "死の一撃" },
    { 20172, "次なる挑戦者" },
    { 20173, "次なる挑戦者" },
};
// clang-format on

/// The drawing a skill adds over its veil; the skills not listed draw nothing of their own yet.
enum class LateScript {
    LongFlash, ///< a white flash rising over 60 frames, full to frame 64, then falling
    ShortFlash, ///< a white flash rising to 236 at frame 59, then falling from 100
    GrowingPicture, ///< a picture growing on the caster, then a flash
    GlowingSparks, ///< incense sparks across the screen's width at the target's height
    RisingMotes, ///< motes drifting up over the screen or the target
    SparkStream, ///< sparks born along a band sweeping from left to right
    WaveStream, ///< a wave sweeping in from the left over a double-drawn stream
    BeamSweep, ///< a beam, a blade crossing the screen, sparks after it, a flash and a shake
    SplitScreen, ///< the screen captured and slid apart along a slash
    TargetRing, ///< a flat ring under the target, a core above it, sparks rising and curling
    TargetBurst, ///< a picture closing in on the target and bursting into sparks
    RisingRings, ///< streaks shooting up from the target under four stacked flat rings
    OrbStrike, ///< orbs flying in on the target trailing light and sparks, then flecks and two flashes
    FangStrike, ///< two fangs closing through the target, crossing slashes and flecks
    WaveSweep, ///< waves sweeping the target's row, shedding sparks
    Drops, ///< drops falling on the target, splashing and throwing up droplets
    CrossingStreams, ///< two spark streams crossing the target's row over falling motes
    ShockStrike, ///< a glow, a core and tilted rings on the target, then fragments, a flash and a shake
    CollapsingGlow, ///< a huge glow collapsing onto the target, then rings and leaping sparks
    PouringRings, ///< a glow growing from the target while rings and sparks pour out
    ConvergingOrbs, ///< orbs spiralling in on the target under halos, a wheel and a core
    CollapsingStar, ///< dust gathering on the screen's centre under two rings, then a collapse flung outward
    GatheringCharge, ///< motes closing in on a halo and a swelling glow over the target
    RingColumn, ///< a column of flat rings shrinking on the target
    OrbitingOrbs, ///< a ring with eight orbs shedding sparks under a darkening screen
    WeavingHeads, ///< flat rings on the row, weaving heads with trails, a fountain and rising motes
    OrbitingMotes, ///< spinning motes sweeping the target's row
    Volley, ///< projectiles raining along the row and bursting where they land
    ImpactStreak, ///< a streak striking the target from the upper left, with sparks and debris
    LoneBloom, ///< the bloom, its disc and petals alone
    BladeBloom, ///< the bloom with a halo, then blades, flecks and a flash
    TremblingCircle, ///< a circle spinning at the screen's foot over trembling motes
    ScreenSlashes, ///< slashes over the whole screen and bursts from its centre under a flicker
    RisingGlints, ///< a spinning ring, a wide glow and a flash at the target, with rising glints
    DarkStreaks, ///< glows, dark streaks and rings closing on the target, then a pillar
    FallingBolts, ///< a point rising through a column of light, then fifteen falling bolts
    Curse, ///< the curse circle at x 400
    TargetCurse, ///< the curse circle's variant centred on the target, with shards
    Bloom, ///< a bloom growing without bound, petals and an outward spiral
    RadialBloom, ///< the bloom with a radial burst in place of the spiral
    Glimmer, ///< a widening flat glow with glimmers around it
    ConvergingRings, ///< contracting rings and sprites closing in, under a growing flash
    SpiralRings, ///< expanding rings and an outward spiral
    Embers, ///< large and small embers rising from the target
    FallingColumn, ///< a column of light falling from the sky and landing, with light pillars
    TintedRings, ///< tinted ground rings, an orb and a sigil, motes rising, light pillars and a flash
    EmberPillars, ///< embers over the screen with light pillars under a flash
    SpinningCore, ///< a spinning core with a halo, sparks rising from the middle and light pillars
    CollapsingCore, ///< smoke, a core shrinking through nothing, a beam, sparks, flecks and pillars, then a white-out
    SwellingRings, ///< rings swelling and pulsing at one point while rays fly out of it
    GrowingRays, ///< a picture growing at the target while thin rays turn about a point
    SweepingBlades, ///< blades sweeping across the screen in curves, leaving fading wakes, under pulsing flashes
    GreatBlade, ///< one great blade curving down through the target as it bursts into smoke and spikes
    Lance, ///< a lance flying in at a slant through the target, with a glow, streaks and smoke
    FallingStrike, ///< energy gathering on the target, then a strike from above with spinning plates and a shake
    FallingShards, ///< spinning shards tumbling down around the target under a narrowing beam
    Blasts, ///< a string of blasts around the target, each a shrinking flare and an expanding shock ring
    OrbitingLights, ///< tinted lights circling spinning discs and coming to rest, under motes and a great light
    Gathering, ///< layered glows on the target, motes spiralling and gliding in, a ring of runes and a sigil
};

struct LateScriptRow {
    int number;
    LateScript script;
};

// clang-format off
inline constexpr LateScriptRow kLateScriptRows[] = {
    { 20063, LateScript::Curse }, { 20064, LateScript::Curse }, { 20065, LateScript::Curse },
    { 20066, LateScript::Curse }, { 20067, LateScript::Curse },
    { 20068, LateScript::GlowingSparks }, { 20069, LateScript::GlowingSparks }, { 20070, LateScript::GlowingSparks },
    { 20071, LateScript::Glimmer },
    { 20072, LateScript::SparkStream }, { 20073, LateScript::SparkStream },
    { 20074, LateScript::TargetCurse },
    { 20075, LateScript::CrossingStreams },
    { 20076, LateScript::RingColumn },
    { 20077, LateScript::Glimmer },
    { 20078, LateScript::OrbitingMotes },
    { 20079, LateScript::RisingMotes }, { 20080, LateScript::RisingMotes }, { 20081, LateScript::RisingMotes },
    { 20082, LateScript::RisingRings },
    { 20083, LateScript::Volley },
    { 20084, LateScript::CrossingStreams },
    { 20085, LateScript::OrbitingOrbs },
    { 20086, LateScript::ImpactStreak },
    { 20087, LateScript::LongFlash },
    { 20088, LateScript::FallingColumn },
    { 20089, LateScript::GatheringCharge },
    { 20090, LateScript::ShockStrike },
    { 20091, LateScript::TargetRing },
    { 20092, LateScript::CollapsingGlow },
    { 20093, LateScript::BeamSweep },
    { 20094, LateScript::RisingRings },
    { 20095, LateScript::WaveStream },
    { 20096, LateScript::OrbStrike },
    { 20097, LateScript::FangStrike },
    { 20098, LateScript::WaveSweep },
    { 20099, LateScript::Drops },
    { 20100, LateScript::ShockStrike },
    { 20101, LateScript::TremblingCircle },
    { 20102, LateScript::ConvergingOrbs },
    { 20103, LateScript::SplitScreen },
    { 20104, LateScript::Glimmer },
    { 20105, LateScript::LoneBloom },
    { 20106, LateScript::BladeBloom },
    { 20107, LateScript::WeavingHeads },
    { 20108, LateScript::TargetRing },
    { 20109, LateScript::RisingMotes },
    { 20110, LateScript::PouringRings },
    { 20111, LateScript::ScreenSlashes },
    { 20112, LateScript::Bloom }, { 20113, LateScript::Bloom },
    { 20115, LateScript::CollapsingStar },
    { 20116, LateScript::WeavingHeads },
    { 20117, LateScript::RisingGlints },
    { 20118, LateScript::TintedRings }, { 20119, LateScript::TintedRings },
    { 20120, LateScript::ShortFlash },
    { 20121, LateScript::DarkStreaks },
    { 20122, LateScript::FallingBolts },
    { 20123, LateScript::LongFlash },
    { 20124, LateScript::CollapsingCore },
    { 20125, LateScript::FallingStrike },
    { 20126, LateScript::ShortFlash },
    { 20127, LateScript::Lance },
    { 20128, LateScript::ShortFlash }, { 20129, LateScript::ShortFlash },
    { 20130, LateScript::FallingShards },
    { 20135, LateScript::ShortFlash },
    { 20137, LateScript::GrowingPicture },
    { 20138, LateScript::RisingRings },
    { 20139, LateScript::GrowingRays },
    { 20140, LateScript::Embers },
    { 20141, LateScript::Blasts },
    { 20142, LateScript::ShortFlash },
    { 20143, LateScript::OrbitingLights },
    { 20144, LateScript::RisingMotes },
    { 20145, LateScript::LongFlash },
    { 20146, LateScript::SwellingRings },
    { 20147, LateScript::RisingRings },
    { 20148, LateScript::SweepingBlades },
    { 20149, LateScript::GreatBlade },
    { 20150, LateScript::RadialBloom },
    { 20151, LateScript::Gathering },
    { 20152, LateScript::Bloom }, { 20153, LateScript::Bloom },
    { 20154, LateScript::ShortFlash },
    { 20155, LateScript::RisingMotes },
    { 20156, LateScript::ConvergingRings },
    { 20157, LateScript::ShortFlash },
    { 20158, LateScript::ConvergingOrbs },
    { 20159, LateScript::ShortFlash },
    { 20160, LateScript::SpiralRings },
    { 20161, LateScript::EmberPillars },
    { 20167, LateScript::ShortFlash },
    { 20168, LateScript::RisingRings },
    { 20169, LateScript::SpinningCore },
    { 20170, LateScript::FallingShards },
    { 20171, LateScript::TargetBurst },
};

static_assert(std::ranges::is_sorted(kLateScriptRows, {}, &LateScriptRow::number), "FindRow needs the rows sorted");

/// How the rising motes of one skill start: motes a frame, where they appear and how they are drawn.
struct MoteRow {
    int number;
    int perFrame;
    bool onTarget; ///< around the target (x +-70, y -140 to +60) rather than anywhere on the screen
    int yBase, yRange; ///< the screen's height band when not on the target
    int speedBase, speedRange;
    int scaleBase, scaleRange;
    bool degrees; ///< angle and tilt in whole degrees (the heading stays in tenths)
    bool flash; ///< a white flash after the motes
};
inline constexpr MoteRow kMoteRows[] = {
    // number a frame target  y band      speed        scale       degrees flash
    { 20079, 5, false,   0, 600,  400, 2400,  400, 1000, false, false },
    { 20080, 5, false,   0, 600,  400, 2400,  400, 1000, false, true  },
    { 20081, 3, false, 440, 200,  400, 2400,  400, 1000, false, false },
    { 20109, 5, false,   0, 600,  400, 2400,  400, 1000, false, false },
    { 20144, 1, true,    0,   0, 2400, 2400, 1000, 1500, false, false },
    { 20155, 5, false,   0, 600,  400, 2400,  400, 1000, true,  false },
};

/// What tells the bloom pair apart: how fast the disc rises, when petals come, the spiral emitter and its growth.
struct BloomRow {
    int number;
    int discRamp;
    int petalFrames; ///< petals while the frame is below this
    bool oddFramesOnly;
    int spiralsPerFrame, spiralFrames; ///< spirals while the frame is at most spiralFrames
    int spiralGrowth; ///< percent a frame
};
inline constexpr BloomRow kBloomRows[] = {
    { 20112, 30, 48, false, 4, 35, 112 },
    { 20113, 30, 48, false, 4, 35, 112 },
    { 20150, 30, 24, false, 0,  0,   0 },
    { 20152, 10, 38, true,  2, 30, 110 },
    { 20153, 10, 38, true,  2, 30, 110 },
};
// clang-format on

} // namespace late_skill_rows

inline constexpr ActionTables kLateSkillTables{ late_skill_rows::kLateSkillRows, late_skill_rows::kLateSkillLookRows,
    late_skill_rows::kLateSkillEffectRows, {} };
static_assert(TablesAgree(kLateSkillTables), "every enemy skill has its look, every table sorted by number");
static_assert(std::ranges::equal(kLateSkillTables.rows, late_skill_rows::kLateSkillNames, {}, &ActionRow::number,
                  &SkillNameRow::number),
    "every enemy skill has its name");
