// The plain attacks, the reactions, wait, concentrate and the two escapes: one row per action number.
#pragma once

#include "battle/unit.h"
#include "spells/action/action_rows.h"
#include "spells/action/spell.h"

#include <algorithm>

/// How a basic action's MP cost is found.
enum class BasicCost {
    Free,
    Overheat, ///< the caster's `OverheatLevel`
    Concentrate, ///< minus twice the caster's MP regeneration: concentrating restores MP
};

struct BasicActionRow {
    int number;
    const char* name;
    BasicCost cost;
    int targetKind;
    int element;
    int attackCoef;
    int magicCoef;
    int defenceRatio;
    int mindRatio;
    int power;
    int accuracy;
    int gaugeAfter;
    bool casterBonuses;
    int totalFrames; ///< length of the animation
    int hitFrame; ///< first frame at which the action lands
};

// clang-format off
inline constexpr BasicActionRow kBasicActionRows[] = {
    // number  name                 cost                  target                element          atk  mag  defR mindR pow  accuracy  gauge  bonuses  frames hit
    { 10000, "直接攻撃",            BasicCost::Free,        kTargetOneOpponent,  kElementPhysical, 100,   0,  50,   0, 100,       0,  7000, true,  60,  25 },
    { 10001, "魔法攻撃",            BasicCost::Free,        kTargetOneOpponent,  kElementMystic,     0, 100,   0,  50, 100,       0,  7000, true,  60,  25 },
    { 10010, "反撃・直接攻撃",      BasicCost::Free,        kTargetOneOpponent,  kElementPhysical, 100,   0,  50,   0, 100,       0,    -1, true,  60,  25 },
    { 10011, "反撃・魔法攻撃",      BasicCost::Free,        kTargetOneOpponent,  kElementMystic,     0, 100,   0,  50, 100,       0,  7000, true,  60,  25 },
    { 10012, "追撃・毒牙",          BasicCost::Free,        kTargetOneOpponent,  kElementNature,   100,   0,  50,   0, 100,       0,    -1, true,  60,  40 },
    { 10020, "共鳴撃",              BasicCost::Overheat,    kTargetAllOpponents, kElementSpirit,   120,   0,  50,   0, 120,       0,    -1, true,  80,  70 },
    { 10021, "共鳴撃・極",          BasicCost::Overheat,    kTargetAllOpponents, kElementSpirit,   200,   0,  50,   0, 200,       0,    -1, true,  80,  70 },
    { 10050, "待機",                BasicCost::Free,        kTargetOneOpponent,  kElementPhysical, -10, -10,   0,   0, 100,   10000,  5000, false, 30,  10 },
    { 10060, "集中",                BasicCost::Concentrate, kTargetOneOpponent,  kElementPhysical,   0,   0,   0,   0,   0, 1000000,  5000, false, 60,  30 },
    { 10070, "逃走",                BasicCost::Free,        kTargetOneOpponent,  kElementPhysical,   0,   0,   0,   0,   0,   10000,  5000, false, 70,  60 },
    { 10071, "逃走",                BasicCost::Free,        kTargetSelf,         kElementPhysical,   0,   0,   0,   0,   0,   10000,    -1, false, 60,  30 },
};
// clang-format on
static_assert(std::ranges::is_sorted(kBasicActionRows, {}, &BasicActionRow::number));

/// An enemy's concentrate restarts its gauge here in place of its row's: an enemy that gathers itself acts late.
inline constexpr int kEnemyConcentrateGauge = 1000;

using namespace row_shorthand;

/// The follow-up's poison and paralysis, written over what the caster's bonuses left.
// clang-format off
inline constexpr ActionEffectRow kBasicEffectRows[] = {
    // number entry             minL amount       chance
    { 10012, kEffectPoison,    1, kAdd, 10000, 0, kSet, 90, 0 },
    { 10012, kEffectParalysis, 1, kAdd,  4000, 0, kSet, 90, 0 },
};
// clang-format on
