// The route driver on the solver's own route over the committed floors: the story's first steps on floor 1, the
// first event battle among them, played through the real game leave the flags the solver wrote; and its walks take
// the warp circles of floor 13 while the floor's temperature opens them.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kFirstEventBattle = 111;
constexpr int kMemberOfTheBattle = 6;

TEST(RouteDriverTest, TheStorysFirstStepsOnFloorOnePlayInTheGame)
{
    std::string error;
    const StoryRoute route = route::CommittedRoute(3, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto battle = std::ranges::find_if(route.steps,
        [](const StoryStep& step) { return step.kind == StoryStep::Kind::Event && step.number == kFirstEventBattle; });
    ASSERT_NE(battle, route.steps.end());
    const std::vector<StoryStep> steps(route.steps.begin(), battle + 1);

    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "route-driver");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    std::vector<std::string> granted;
    ASSERT_TRUE(route::Drive(replay, steps, granted)) << replay.Failure();
    const CEventList& events = *harness.game().EventList;
    EXPECT_EQ(events.EventFlag[kFirstEventBattle], CEventList::kFlagDone);
    EXPECT_GE(harness.game().Party->JoinedFlag[kMemberOfTheBattle], 1);
}

TEST(RouteDriverTest, AWalkTakesAWarpCircleOnlyWhileTheTemperatureOpensIt)
{
    // From floor 13's arrival (50, 73) the waypoint (50, 65) lies past the circle pair (50, 69)-(50, 67), whose window
    // the switch 1327 (+24.0 degrees) reaches.
    constexpr int kSwitch = 1327;
    GameHarness harness(HarnessData::Generated, 20261218);
    Replay replay(harness, "route-driver-circle");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    CEventList& events = *harness.game().EventList;
    CDungeon& dungeon = *harness.game().Dungeon;
    events.ArmFloors4To6Flags();
    events.ArmFloors7To21Flags();
    for (const int on : { 0, 1 }) {
        SCOPED_TRACE(on);
        events.EventFlag[kSwitch] = on;
        dungeon.Floor = 13;
        dungeon.LoadFloor(13);
        dungeon.PosX = 50;
        dungeon.PosY = 73;
        EXPECT_EQ(road::CanWalkTo(replay, 50, 65), on == 1);
    }
}

} // namespace
