#include "enemies/hidden_bosses.h"

#include "battle/battle.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>

namespace {

/// The item only the hidden garden's keeper carries.
constexpr int kKeeperItem = 317;

} // namespace

int CEnemy_09342::HookLevel(int, int turn)
{
    // 8, 7, 7, 6, 5, 5, ... down to 1 on turn 20; level 1 from then on.
    return turn < 21 ? 8 - (turn + 1) / 3 : 1;
}

CEnemy_09353::CEnemy_09353(CBattle* b, int s, int v) : CBossEnemy(9353, b, s, v)
{
    // In a battle the item drops only until it was ever obtained; the records in the town always list it.
    const bool inBattle = Battle && Battle->system && Battle->system->SceneCode == CSystem::kSceneBattle;
    if (inBattle && EquipObtained[kKeeperItem] != 0)
        std::fill(std::begin(DropTable), std::end(DropTable), DropEntry{});
}

bool CEnemy_09354::HookHolds(int code, int)
{
    if (code != kHookOwnSwing)
        return false;
    // Its own changes, read through the acting slot as the battle holds it.
    const CUnit& self = *Battle->units[Battle->actorSlot];
    int swing = 0;
    for (int entry = kEffectAttackChange; entry < kEffectAccuracyChange; ++entry)
        swing += self.EffectTable[entry].value;
    return swing >= 150 || swing <= -75;
}

int CEnemy_09354::HookLevel(int, int)
{
    // Three levels for every crystal still standing.
    return (CountTaken(kEnemySlots) - 1) * 3;
}

bool CEnemy_09361::HookHolds(int code, int)
{
    if (code == kHookFrontSwing) {
        int raised = 0;
        for (int slot = 0; slot < kFrontSlots; ++slot)
            if (const CUnit* member = Battle->units[slot].get())
                for (int entry = kEffectAttackChange; entry < kEffectAccuracyChange; ++entry)
                    raised += member->EffectTable[entry].value;
        // Drawn also when the sum is 0 or below, which then never wins.
        return dx_get_rand(800) < raised;
    }
    if (code == kHookSideWoes) {
        int woes = 0;
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            if (const CUnit* ally = Battle->units[slot].get()) {
                for (int entry = 0; entry <= 6; ++entry)
                    if (ally->EffectTable[entry].value != 0)
                        woes -= 30;
                for (int entry = kEffectAttackChange; entry < kEffectAccuracyChange; ++entry)
                    if (ally->EffectTable[entry].value < 0)
                        woes += ally->EffectTable[entry].value;
            }
        return dx_get_rand(400) < CSystem::Abs(woes);
    }
    return false;
}
