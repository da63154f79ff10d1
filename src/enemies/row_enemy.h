// The one way an enemy is filled from rows: the stat set its variant selects and the traits every variant shares.
// The ordinary enemies and the map enemies and bosses differ only in their tables and in `BossFlag`.
#pragma once

#include "battle/unit.h"
#include "enemies/ordinary_enemy_rows.h"

#include <span>

/// The first set of number whose variant range holds variant; nullptr when none does.
const EnemyStatSet* FindStatSet(std::span<const EnemyStatSet> sets, int number, int variant);

class CRowEnemy : public CUnit {
protected:
    /// Fills the whole unit: fields, name, race flags, the set's level, HP, stats and rewards (left at 0 without a
    /// set), affinities and resistances, drops in table order, the picture (none for variant 0) and the shadow.
    CRowEnemy(const EnemyTraits& traits, const EnemyStatSet* set, int bossFlag, CBattle* battle, int slot, int variant);
};
