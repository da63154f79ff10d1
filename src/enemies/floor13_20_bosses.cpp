#include "enemies/floor13_20_bosses.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"

#include <algorithm>

bool CEnemy_09182::HookHolds(int code, int)
{
    if (code != kHookWoundedAlly)
        return false;
    // The lowest other enemy slot whose unit lacks any HP; never itself.
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* ally = Battle->units[slot].get();
        if (slot != Slot && ally && ally->Hp < ally->Stats[kStatMaxHp]) {
            foundSlot = slot;
            return true;
        }
    }
    return false;
}

void CEnemy_09202::HookChange(int code)
{
    if (code != kHookLastGuard)
        return;
    // Attack, defence, magic, mind, speed, accuracy and evasion lowering resistances of its last phase.
    constexpr int64_t kLastGuard[] = { 36, 12, 36, 12, 24, 24, 24 };
    std::ranges::copy(kLastGuard, Stats + kStatDownResist);
}
