// A BattleWorld wired to the system and dungeon of a headless game, for the battle states that switch scenes,
// play sounds, read buttons or touch the expedition counters.
#pragma once

#include "dungeon/dungeon.h"
#include "support/battle_fixture.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>

class BattleScene {
public:
    BattleScene()
    {
        w.battle->system = &harness.system();
        w.party->system = &harness.system();
        w.battle->dungeon = harness.game().Dungeon.get();
        w.party->equipList = harness.game().EquipList.get();
        w.party->classSkill = harness.game().ClassSkill.get();
        for (const int item : { 803, 804, 805 })
            EquipNum[item] = 0;
        // Only the members a test adds have joined, so the party's average level is theirs.
        std::fill(std::begin(w.party->JoinedFlag), std::end(w.party->JoinedFlag), 0);
    }

    GameHarness harness{ HarnessData::None };
    BattleWorld w;
    CBattle& b = *w.battle;
    CSystem& system = harness.system();
    CDungeon& dungeon = *harness.game().Dungeon;
};
