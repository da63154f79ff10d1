// The row types every character spell and enemy skill is built from, and the lookups over a family's tables.
//
// How to add an action class to a family:
//  1. Add its ActionRow (values), its ActionLookRow (length, hit frame, backdrop, files) and, where it writes
//     `SpellEffect` entries, its ActionEffectRow lines and, for an enemy-caster branch, its EnemyRow, to the
//     family's *_rows.h tables, kept sorted by number.
//  2. Add a thin class in the family header: `CSpell_NNNNN(int, int level, CBattle* battle)` passing its number to
//     the family base; override DrawFrame for its script, OnHit for a hit rule, Hook for a computed value.
//  3. Add one factory line in src/battle/spell_factory.cpp and the files its look loads to assets/asset_list_rows.cpp.
#pragma once

#include "spells/action/spell.h"
#include "spells/action/spell_animation.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <span>

/// How a row's MP cost is found.
enum class CostRule {
    Overheat, ///< the caster's `OverheatLevel` + cost + costPerLevel x (level - 1)
    Fixed, ///< cost as written, whatever the caster
};

/// How a row's power follows the level.
enum class PowerRule {
    Scaled, ///< from level 2: power + (power x 50 / 1000) x (level - 1), the division first
    Unscaled, ///< the written power at every level
    Hook, ///< the class's Hook(ActionStep::Power) sets it
};

/// A scaled row's power at `level`. The step is worked out first, so the power grows by a whole number per level.
constexpr int ScaledPower(int power, int level)
{
    return level >= 2 ? power + (power * 50 / 1000) * (level - 1) : power;
}

/// Elements as the rows name them; 8 is the flag of "no element".
inline constexpr int kElementNone = 8;

struct ActionRow {
    int number;
    CostRule costRule;
    int cost;
    int costPerLevel;
    int targetKind;
    int element; ///< the one element flag set to 1
    int attackCoef, magicCoef, defenceCoef, mindCoef;
    int defenceRatio, mindRatio;
    int power;
    PowerRule powerRule;
    int accuracy;
    int gaugeAfter;
    int gaugePerLevel; ///< added per level above 1
    bool casterBonuses; ///< whether `CSpell::ApplyCasterBonuses` runs
};

/// How an effect row's amount or chance meets what the entry already holds: added to it, or written over it.
enum class FieldOp { Add, Set };

/// When an effect row is written, relative to the enemy-caster values.
enum class RowStage {
    Party, ///< for every caster, before the enemy values
    Enemy, ///< for an enemy caster only, right after the enemy values
    After, ///< for every caster, after the enemy values
};

/// Short names the family row tables use, so a row fits on one line.
namespace row_shorthand {
inline constexpr CostRule kOH = CostRule::Overheat;
inline constexpr PowerRule kScaled = PowerRule::Scaled;
inline constexpr FieldOp kAdd = FieldOp::Add;
inline constexpr FieldOp kSet = FieldOp::Set;
inline constexpr RowStage kEnemy = RowStage::Enemy;
inline constexpr RowStage kAfter = RowStage::After;
} // namespace row_shorthand

/// One `SpellEffect` line: amount = amount + amountPerLevel x L + amountPerHalf x ((L - 1) / 2), chance = chance +
/// chancePerLevel x L, where L is the level; the row exists only from minLevel on.
struct ActionEffectRow {
    int number;
    int entry;
    int minLevel;
    FieldOp amountOp;
    int amount;
    int amountPerLevel;
    FieldOp chanceOp;
    int chance;
    int chancePerLevel;
    int duration = -1; ///< written when 0 or more
    RowStage stage = RowStage::Party;
    int amountPerHalf = 0;
};

/// Leaves a field of an enemy row as the party values had it.
inline constexpr int kKeep = INT_MIN;

/// The values an enemy caster (actor slot 12 or more) writes over the party values; its cost is always 0.
struct EnemyRow {
    int number;
    int targetKind; ///< kKeep leaves it
    bool clearElement; ///< the enemy's version carries no element flag
    int attackCoef, magicCoef, defenceCoef, mindCoef;
    int defenceRatio, mindRatio;
    int power;
    int accuracy;
    int gaugeAfter;
};

/// An enemy caster's values written over the party's: no cost, and every field of the row not kept; `rowElement`
/// is the element flag the party's row set.
void TakeEnemyValues(CSpell& spell, const EnemyRow& enemy, int rowElement);

/// How an action looks: its length, its hit frame and what the common frame loads and dims.
struct ActionLookRow {
    int number;
    int totalFrames;
    int hitFrame;
    SpellLook look;
};

/// Everything one family keeps in rows; each table sorted by number.
struct ActionTables {
    std::span<const ActionRow> rows;
    std::span<const ActionLookRow> looks;
    std::span<const ActionEffectRow> effects;
    std::span<const EnemyRow> enemies;
};

/// The row of number in a table sorted by number, or nullptr.
template <std::ranges::random_access_range Rows>
constexpr auto FindRow(const Rows& rows, int number) -> const std::ranges::range_value_t<Rows>*
{
    const auto it = std::ranges::lower_bound(rows, number, {}, &std::ranges::range_value_t<Rows>::number);
    return it != std::ranges::end(rows) && it->number == number ? &*it : nullptr;
}

/// The row of a number the family's tables must hold: every action class has its rows.
template <std::ranges::random_access_range Rows>
constexpr const std::ranges::range_value_t<Rows>& RequiredRow(const Rows& rows, int number)
{
    const auto* found = FindRow(rows, number);
    assert(found && "every action class has its rows");
    return *found;
}

/// Writes into effects the rows of number that exist at level and belong to stage, in table order.
void WriteEffectRows(std::span<const ActionEffectRow> rows, int number, int level, RowStage stage,
    std::span<SpellEffect, kSpellEffectCount> effects);

/// True when the family's action and look tables hold the same numbers in the same order, each once.
constexpr bool TablesAgree(const ActionTables& t)
{
    return std::ranges::is_sorted(t.rows, std::ranges::less{}, &ActionRow::number)
        && std::ranges::adjacent_find(t.rows, {}, &ActionRow::number) == t.rows.end()
        && std::ranges::equal(t.rows, t.looks, {}, &ActionRow::number, &ActionLookRow::number)
        && std::ranges::is_sorted(t.effects, std::ranges::less{}, &ActionEffectRow::number)
        && std::ranges::is_sorted(t.enemies, std::ranges::less{}, &EnemyRow::number);
}

/// The display name of an action: its name in the skill text table, so the banner and the skill list agree.
const char* ActionName(int number);
