// The stats a character buys steps in at the status-up facility, in list order: row r buys StatPoints[r]. The list,
// the prices and the full reset's refund all walk this one table.
#pragma once

#include "party/character.h"
#include "persistence/field_bounds.h"

struct StatUpRow {
    const char* label;
    int icon; ///< ElemIcon cell
    int cap; ///< most steps
};

// The main stats stop where a load would cut the steps back: a step bought past it would be money lost.
inline constexpr int kMainStatCap = int(field_bounds::kStatSteps.high);

// clang-format off
inline constexpr StatUpRow kStatUpRows[kStatPointKinds] = {
    // label             icon  cap
    { "ＨＰ強化",          0,    kMainStatCap },
    { "攻撃強化",          3,    kMainStatCap },
    { "防御強化",          4,    kMainStatCap },
    { "魔力強化",          5,    kMainStatCap },
    { "精神強化",          6,    kMainStatCap },
    { "敏捷強化",          7,    kMainStatCap },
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
