#include "enemies/floor07_12_bosses.h"

#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "enemies/boss_enemy_rows.h"
#include "platform/dx.h"
#include "system/system.h"

namespace {

/// The side events of floor 9 whose completion weakens its boss.
constexpr int kStrengthEvents[] = { 914, 921, 922, 923 };

} // namespace

bool CEnemy_09076::HookHolds(int code, int)
{
    if (code != kHookCompanyDraw)
        return false;
    // 100 alone, 25 less for every other enemy: with all four helpers standing it never summons. The draw is made
    // also when its outcome is sure.
    const int others = CountTaken(kEnemySlots) - 1;
    return dx_get_rand(99) < 100 - 25 * others;
}

int CEnemy_09090::OpenEvents() const
{
    const CEventList& events = *Battle->system->eventList;
    int open = 0;
    for (int event : kStrengthEvents)
        if (events.EventFlag[event] < CEventList::kFlagDone)
            ++open;
    return open;
}

void CEnemy_09090::HookUpkeep(int)
{
    const int open = OpenEvents();
    Stats[kStatAttack] = 1120 + 100 * open;
    Stats[kStatMagic] = 1120 + 100 * open;
    Stats[kStatSpeed] = 256 + 50 * open;
}

int CEnemy_09090::HookLevel(int, int)
{
    // The summons' level is the helpers' variant: as strong as the boss.
    return OpenEvents() + 1;
}
