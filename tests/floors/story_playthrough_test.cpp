// The story played through the real game along the solver's route over the committed floors, headless: from a new
// game through the first three floors, and from the first arrival on floor 4 through the middle floors. Every
// step's flags are checked as it is played; the end states below are what the story of those floors leaves.
#include "dungeon/event_list.h"
#include "dungeon/floor_layout.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kLastFloor = 21;
constexpr int kMiddleGroup = 4;

class StoryPlaythroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("VORLAINE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        StoryInput input;
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            bool found = false;
            std::string error;
            ASSERT_TRUE(ReadFloorLayout(std::string(source) + "/assets/floors", floor, layouts[floor], found, error))
                << error;
            if (found)
                input.layouts[floor] = &layouts[floor];
        }
        route = SolveStory(input);
    }

    /// The route's steps from the first arrival on `from` (the start for 1) up to the first arrival on `to`.
    std::vector<StoryStep> Leg(int from, int to) const
    {
        const auto arrival = [&](int group) {
            return std::ranges::find_if(route.steps, [&](const StoryStep& step) {
                return step.kind == StoryStep::Kind::FirstArrival && step.floor == group;
            });
        };
        return { from == 1 ? route.steps.begin() : arrival(from), arrival(to) };
    }

    /// Plays the steps and reports the grants the route needed.
    void Drive(Replay& replay, const std::vector<StoryStep>& steps)
    {
        std::vector<std::string> granted;
        const bool played = route::Drive(replay, steps, granted);
        for (const std::string& grant : granted)
            std::printf("granted: %s\n", grant.c_str());
        ASSERT_TRUE(played) << replay.Failure();
    }

    std::vector<FloorLayout> layouts = std::vector<FloorLayout>(kLastFloor + 1);
    StoryRoute route;
};

TEST_F(StoryPlaythroughTest, TheFirstThreeFloorsPlayFromANewGame)
{
    const std::vector<StoryStep> steps = Leg(1, kMiddleGroup);
    ASSERT_FALSE(steps.empty());

    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "playthrough-floors-1-3");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    Drive(replay, steps);

    const CEventList& events = *harness.game().EventList;
    const CParty& party = *harness.game().Party;
    for (const int last : { 133, 219, 320 })
        EXPECT_EQ(events.EventFlag[last], CEventList::kFlagDone) << "event " << last;
    // Members 7, 14, 15 and 19 join on these floors only with what later floors and talks bring.
    for (const int member : { 5, 6, 8, 9, 10, 11, 12 })
        EXPECT_GE(party.JoinedFlag[member], 1) << "member " << member;
    EXPECT_EQ(EquipNum[824], 1) << "the first half of the exchange, left for floor 4";
}

} // namespace
