// The records facility of a generated game, entered straight from the town with the first-visit talks seen, for
// the tests of its pages.
#pragma once

#include "support/game_test.h"

class RecordsFacilityTest : public GameTest {
protected:
    RecordsFacilityTest()
    {
        system.ScreenEffects = 0;
        SkipFacilityIntros(harness);
    }

    // The town with facility 5 open on its menu.
    void OpenRecords()
    {
        system.SceneCode = CSystem::kSceneTown;
        town.EnterFacility(CTown::kRecords);
        system.SceneFrame = 0;
        ASSERT_TRUE(harness.StepUntil(30, [&] { return town.RecordsState == 1; }));
    }
};
