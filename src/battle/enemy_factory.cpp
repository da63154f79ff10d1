#include "battle/battle.h"

#include <algorithm>

namespace {

// One case per number of kEnemyNumberRuns whose group has been built; the constructors take (battle, slot,
// variant) and fill the whole unit.
std::unique_ptr<CUnit> MakeEnemy(
    [[maybe_unused]] CBattle* battle, [[maybe_unused]] int slot, int number, [[maybe_unused]] int variant)
{
    switch (number) {
    default: return nullptr;
    }
}

} // namespace

void CBattle::CreateEnemy(int slot, int enemyNumber, int variant)
{
    units[slot].reset();
    units[slot] = MakeEnemy(this, slot, enemyNumber, variant);
    if (units[slot])
        std::fill_n(units[slot]->EffectTable, kEffectCount, EffectEntry{});
}
