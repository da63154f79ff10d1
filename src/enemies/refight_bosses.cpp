#include "enemies/refight_bosses.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"

bool CEnemy_09312::HookHolds(int code, int)
{
    if (code != kHookWoundedAlly)
        return false;
    // One draw for each other companion below 66 % of its own maximum HP, in slot order, until one lets it heal.
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* ally = Battle->units[slot].get();
        if (slot == Slot || !ally || ally->Hp >= ally->Stats[kStatMaxHp] * 66 / 100)
            continue;
        if (dx_get_rand(99) < 40) {
            foundSlot = slot;
            return true;
        }
    }
    return false;
}
