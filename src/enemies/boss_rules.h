// The turn rules of the map enemies and bosses, as rows that CBossEnemy::Think walks.
//
// Adding a boss:
// 1. Rows in boss_enemy_rows.h: its stat sets (one per data branch, with the variants that reach it) in
//    kBossStatSets, its traits in kBossTraits (a second traits row with `fromVariant` set gives later branches their
//    own resistances or drops), its rules in kBossRules and the choices of each rule in kBossChoices.
// 2. A thin class beside its floor group: `CEnemy_09xxx(CBattle* b, int s, int v) : CBossEnemy(9xxx, b, s, v) {}`.
// 3. Its case in MakeEnemy (battle/enemy_factory.cpp). Name and picture come from its row in asset_names.cpp.
//
// Work a class does on every call before its rules (a stat that grows, a count kept in a work entry) is a row of
// kBossUpkeeps; a work entry its constructor presets is a row of kBossPresets.
//
// A rule that rows cannot say uses the named hooks of CBossEnemy: Check::Hook calls HookHolds(code, turn), a choice
// aimed at kHookSlot asks HookSlot(rule) for its target, a choice at kHookLevel asks HookLevel(rule, turn) for its
// level, Change::Hook calls HookChange(code) and Upkeep::Hook calls HookUpkeep(turn). A class whose turn does
// something before or after its rules overrides Think and calls RunRules(r, turn) itself.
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
    DrawDecides, ///< holds; a further random(a) takes the place of r in choosing among the rule's choices
    SlotsAtMost, ///< at most b of the battle slots in the bit set a hold a unit
    SlotsAtLeast, ///< at least b of the battle slots in the bit set a hold a unit
    EffectSumBelow, ///< the own `EffectTable` values of the entries in the bit set a add up to less than b
    SideEffectBelow, ///< a unit of enemy slots 12 to 16 has a value below b in one of the entries in the bit set a
    RaisedFrontMember, ///< a front member's raised entries 10 to 14 add up to a or more; kFoundSlot is the first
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
    AddStat, ///< `StatSlot`[a] += b, without bound
    SetStats, ///< `StatSlot` a to b := c
    LowerStat, ///< `StatSlot`[a] := max(`StatSlot`[a] - b, c)
    LowerStatCapped, ///< `StatSlot`[a] := min(`StatSlot`[a] - b, c): falls without floor, never stays above c
    RollBackTurn, ///< the turn counter goes back to this call's turn: the call does not count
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
/// one choice below 100). `target` is a `TargetMode` drawn when the action is queued, kItself, kFixedSlot + k,
/// kFoundSlot or kHookSlot.
struct RuleChoice {
    int number;
    int rule;
    int below;
    int action;
    int target;
    int level;
    RuleChange changes[4] = {};
};

/// What a class does on every call after counting its turn and before its rules.
enum class Upkeep : uint8_t {
    AddStat, ///< `StatSlot`[a] += b
    SetStatOnFirstTurn, ///< on turn 0 only: `StatSlot`[a] := b
    CountSlots, ///< `AiWork`[b] := the number of battle slots in the bit set a that hold a unit
    Hook, ///< CBossEnemy::HookUpkeep(turn)
};

struct BossUpkeep {
    int number;
    Upkeep upkeep;
    int a = 0;
    int64_t b = 0;
};

/// A work entry the constructor sets.
struct WorkPreset {
    int number;
    int entry;
    int value;
};

inline constexpr int kHookSlot = -2;
/// The slot a search test of the rule found (Check::RaisedFrontMember, or a hook that sets foundSlot).
inline constexpr int kFoundSlot = -3;
/// Targets kFixedSlot + k aim at battle slot k whatever stands there, without a draw.
inline constexpr int kFixedSlot = 1000;
/// A choice whose level a hook computes.
inline constexpr int kHookLevel = -1;
/// A choice that queues nothing: the battle asks the enemy again on the next frame.
inline constexpr int kNoAction = -1;

/// `AiWork` entries with a shared meaning.
inline constexpr int kTurnCounter = 99;
inline constexpr int kMark10 = 10;
inline constexpr int kMark11 = 11;
inline constexpr int kMark12 = 12;
inline constexpr int kMark13 = 13;
inline constexpr int kMark14 = 14;
inline constexpr int kMark15 = 15;
inline constexpr int kWork20 = 20;
inline constexpr int kWork50 = 50;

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
constexpr RuleTest DrawDecides(int n)
{
    return { Check::DrawDecides, n };
}
constexpr int SlotSet(std::initializer_list<int> slots)
{
    return EffectSet(slots);
}
/// The enemy side's five battle slots.
inline constexpr int kEnemySlots = SlotSet({ 12, 13, 14, 15, 16 });
constexpr RuleTest SlotsAtMost(std::initializer_list<int> slots, int count)
{
    return { Check::SlotsAtMost, SlotSet(slots), count };
}
constexpr RuleTest SlotsAtLeast(std::initializer_list<int> slots, int count)
{
    return { Check::SlotsAtLeast, SlotSet(slots), count };
}
constexpr RuleTest SlotTaken(int slot)
{
    return SlotsAtLeast({ slot }, 1);
}
constexpr RuleTest SlotEmpty(int slot)
{
    return SlotsAtMost({ slot }, 0);
}
constexpr RuleTest EffectSumBelow(std::initializer_list<int> entries, int bound)
{
    return { Check::EffectSumBelow, EffectSet(entries), bound };
}
constexpr RuleTest SideEffectBelow(std::initializer_list<int> entries, int bound)
{
    return { Check::SideEffectBelow, EffectSet(entries), bound };
}
constexpr RuleTest RaisedFrontMember(int sum)
{
    return { Check::RaisedFrontMember, sum };
}
constexpr RuleTest HookCheck(int code)
{
    return { Check::Hook, code };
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
constexpr RuleChange LowerStatCapped(int stat, int64_t step, int64_t cap)
{
    return { Change::LowerStatCapped, stat, step, cap };
}
constexpr RuleChange AddStat(int stat, int64_t step)
{
    return { Change::AddStat, stat, step };
}
constexpr RuleChange SetStats(int first, int last, int64_t value)
{
    return { Change::SetStats, first, last, value };
}
constexpr RuleChange RollBackTurn()
{
    return { Change::RollBackTurn };
}
constexpr RuleChange HookEffect(int code)
{
    return { Change::Hook, code };
}
constexpr RuleChange Drop(int item)
{
    return { Change::Drop, item };
}
