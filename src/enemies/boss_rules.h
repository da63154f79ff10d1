// The turn rules of the map enemies and bosses, as rows that CBossEnemy::Think walks.
//
// Adding a boss:
// 1. Rows in boss_enemy_rows.h: its stat sets (one per data branch, with the variants that reach it) in
//    kBossStatSets, its traits in kBossTraits (a second traits row with `fromVariant` set gives later branches their
//    own resistances or drops), its rules in kBossRules and the choices of each rule in kBossChoices.
// 2. A thin class beside its floor group: `CEnemy_09xxx(CBattle* b, int s, int v) : CBossEnemy(9xxx, b, s, v) {}`.
// 3. Its case in MakeEnemy (battle/enemy_factory.cpp). Name and picture come from its row in asset_names.cpp.
//
// A rule that rows cannot say uses the named hooks of CBossEnemy: Check::Hook calls HookHolds(code, turn), a choice
// aimed at kHookSlot asks HookSlot(rule) for its target, and Change::Hook calls HookChange(code). A class whose turn
// does something before or after its rules overrides Think and calls RunRules(r, turn) itself.
#pragma once

#include <cstdint>
#include <initializer_list>

/// What one test of a rule compares. Tests of a rule run left to right and stop at the first that fails, so a
/// further draw (Check::Draw) happens only when every test before it held.
enum class Check : uint8_t {
    None, ///< an unused test slot: holds
    TurnIs, ///< turn == a
    TurnMod, ///< turn % a == b
    TurnAtLeast, ///< turn >= a
    HpBelow, ///< HP < max HP x a / 100 (64-bit, product first, truncated)
    HpAtMost, ///< HP <= max HP x a / 100
    HpAtLeast, ///< HP >= max HP x a / 100
    HpAbove, ///< HP > max HP x a / 100
    WorkIs, ///< `AiWork`[a] == b
    WorkAtLeast, ///< `AiWork`[a] >= b
    WorkAtMost, ///< `AiWork`[a] <= b
    AnyEffectSet, ///< one of the own `EffectTable` entries in the bit set a has a value >= 1
    AnyEffectLowered, ///< one of the own `EffectTable` entries in the bit set a has a value < 0
    Draw, ///< a further random(a) < b
    Hook, ///< CBossEnemy::HookHolds(a, turn)
};

struct RuleTest {
    Check check = Check::None;
    int a = 0;
    int b = 0;
};

/// What a rule changes after it queued its action.
enum class Change : uint8_t {
    None,
    SetWork, ///< `AiWork`[a] := b
    AddWork, ///< `AiWork`[a] += b
    SetStat, ///< `StatSlot`[a] := b
    LowerStat, ///< `StatSlot`[a] := max(`StatSlot`[a] - b, c)
    Drop, ///< CBattle::AddDrop(a)
    Hook, ///< CBossEnemy::HookChange(a)
};

struct RuleChange {
    Change change = Change::None;
    int a = 0;
    int64_t b = 0;
    int64_t c = 0;
};

/// The conditions of one numbered rule of a class; a rule without tests always holds.
struct TurnRule {
    int number;
    int rule;
    RuleTest tests[3] = {};
};

/// One outcome of a rule: the first choice of the rule whose `below` exceeds r decides (a rule with one action has
/// one choice below 100). `target` is a `TargetMode` drawn when the action is queued, kItself or kHookSlot.
struct RuleChoice {
    int number;
    int rule;
    int below;
    int action;
    int target;
    int level;
    RuleChange changes[3] = {};
};

inline constexpr int kHookSlot = -2;

/// `AiWork` entries with a shared meaning.
inline constexpr int kTurnCounter = 99;
inline constexpr int kMark10 = 10;
inline constexpr int kMark11 = 11;
inline constexpr int kMark12 = 12;
inline constexpr int kMark13 = 13;
inline constexpr int kWork20 = 20;

// Row builders, so that a rule reads as it is said.
constexpr RuleTest TurnIs(int n)
{
    return { Check::TurnIs, n };
}
constexpr RuleTest TurnMod(int m, int k)
{
    return { Check::TurnMod, m, k };
}
constexpr RuleTest TurnAtLeast(int n)
{
    return { Check::TurnAtLeast, n };
}
constexpr RuleTest HpBelow(int percent)
{
    return { Check::HpBelow, percent };
}
constexpr RuleTest HpAtMost(int percent)
{
    return { Check::HpAtMost, percent };
}
constexpr RuleTest HpAtLeast(int percent)
{
    return { Check::HpAtLeast, percent };
}
constexpr RuleTest HpAbove(int percent)
{
    return { Check::HpAbove, percent };
}
constexpr RuleTest WorkIs(int entry, int value)
{
    return { Check::WorkIs, entry, value };
}
constexpr RuleTest WorkAtLeast(int entry, int value)
{
    return { Check::WorkAtLeast, entry, value };
}
constexpr RuleTest WorkAtMost(int entry, int value)
{
    return { Check::WorkAtMost, entry, value };
}
constexpr int EffectSet(std::initializer_list<int> entries)
{
    int bits = 0;
    for (int entry : entries)
        bits |= 1 << entry;
    return bits;
}
constexpr RuleTest AnyEffectSet(std::initializer_list<int> entries)
{
    return { Check::AnyEffectSet, EffectSet(entries) };
}
constexpr RuleTest AnyEffectLowered(std::initializer_list<int> entries)
{
    return { Check::AnyEffectLowered, EffectSet(entries) };
}
constexpr RuleTest Draw(int n, int below)
{
    return { Check::Draw, n, below };
}

constexpr RuleChange SetWork(int entry, int value)
{
    return { Change::SetWork, entry, value };
}
constexpr RuleChange AddWork(int entry, int step)
{
    return { Change::AddWork, entry, step };
}
constexpr RuleChange SetStat(int stat, int64_t value)
{
    return { Change::SetStat, stat, value };
}
constexpr RuleChange LowerStat(int stat, int64_t step, int64_t floor)
{
    return { Change::LowerStat, stat, step, floor };
}
constexpr RuleChange Drop(int item)
{
    return { Change::Drop, item };
}
