// The fixture of the tests that run a whole harnessed game: the harness and the game's managers at hand by name.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "town/town.h"

#include <cstdint>
#include <gtest/gtest.h>

class GameTest : public testing::Test {
protected:
    explicit GameTest(HarnessData data = HarnessData::Generated, uint32_t seed = 1) : harness(data, seed) {}

    GameHarness harness;
    CSystem& system = harness.system();
    CParty& party = *harness.game().Party;
    CTown& town = *harness.game().Town;
    CDungeon& dungeon = *harness.game().Dungeon;
    CBattle& battle = *harness.game().Battle;
    CMenu& menu = *harness.game().Menu;
    CEventList& events = *harness.game().EventList;
};
