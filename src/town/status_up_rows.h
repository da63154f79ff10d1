// The stats a character buys steps in at the status-up facility, in list order: row r buys StatPoints[r]. The list,
// the prices and the full reset's refund all walk this one table.
#pragma once

#include "party/character.h"

struct StatUpRow {
    const char* label;
    int icon; ///< ElemIcon cell
    int cap; ///< most steps; 0 for none
};

// clang-format off
inline constexpr StatUpRow kStatUpRows[kStatPointKinds] = {
    // label             icon  cap
    { "ＨＰ強化",          0,    0 },
    { "攻撃強化",          3,    0 },
    { "防御強化",          4,    0 },
    { "魔力強化",          5,    0 },
    { "精神強化",          6,    0 },
    { "敏捷強化",          7,    0 },
    { "炎耐性強化",       10,  100 },
    { "冷耐性強化",       11,  100 },
    { "風耐性強化",       12,  100 },
    { "然耐性強化",       13,  100 },
    { "魔耐性強化",       14,  100 },
    { "霊耐性強化",       15,  100 },
    { "冥耐性強化",       16,  100 },
    { "物耐性強化",       17,  100 },
};
// clang-format on
