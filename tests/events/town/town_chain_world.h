// The real town after a new game, with its hub open and the opening talk already seen, for playing the chain of
// town talks as the town starts them.
#pragma once

#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_test.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <vector>

class TownChainTest : public GameTest {
protected:
    void StartNewGame()
    {
        system.ScreenEffects = 0;
        ASSERT_NO_FATAL_FAILURE(EnterHub());
    }
    /// Moves the hub cursor to a row and decides it; true once the facility is open.
    bool OpenFacility(int row)
    {
        for (int i = 0; i < CTown::kHubRows && town.HubCursor != row; ++i)
            harness.Press(DX_PAD_DOWN);
        harness.Press(DX_PAD_DECIDE);
        return harness.StepUntil(40, [&] { return town.TownFacility == row + 1; });
    }
    /// Plays talks, pressing decide on every other frame while one runs, until the town has run on its own for a
    /// while; the numbers of the talks started, in order.
    std::vector<int> PlayTalks()
    {
        std::vector<int> started;
        int idle = 0;
        for (int i = 0; i < 20000 && idle < 120; ++i) {
            harness.Hold(i % 2 == 0 && system.SceneCode == CSystem::kSceneEvent ? DX_PAD_DECIDE : 0);
            harness.Step();
            const CEvent* running = harness.game().EventList->RunningEvent.get();
            if (running && running->Step == 0 && running->StepFrame == 1)
                started.push_back(running->EventNumber);
            idle = system.SceneCode == CSystem::kSceneTown ? idle + 1 : 0;
        }
        harness.Hold(0);
        return started;
    }

    decltype(CEventList::EventFlag)& flags = events.EventFlag;
};
