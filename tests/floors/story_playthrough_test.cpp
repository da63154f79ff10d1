// The story played through the real game along the solver's route over the committed floors, headless: from a new
// game through the first three floors, and from the first arrival on floor 4 through the middle floors. Every
// step's flags are checked as it is played; the end states below are what the story of those floors leaves.
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kLastFloor = 21;
constexpr int kMiddleGroup = 4;
constexpr int kLastMiddleFloor = 7;

class StoryPlaythroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        route = route::CommittedRoute(kLastFloor, error);
        ASSERT_TRUE(error.empty()) << error;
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

    /// Plays the steps on floors up to `deepest` and reports the grants the route needed; the flags the steps on
    /// deeper floors wrote are set directly, in the route's order.
    void Drive(Replay& replay, const std::vector<StoryStep>& steps, int deepest)
    {
        std::vector<std::string> granted;
        bool played = true;
        for (const StoryStep& step : steps) {
            if (step.floor > deepest) {
                for (const auto& [flag, value] : step.writes)
                    replay.harness().game().EventList->EventFlag[flag] = value;
                continue;
            }
            played = route::Drive(replay, std::span(&step, 1), granted);
            if (!played)
                break;
        }
        for (const std::string& grant : granted)
            std::printf("granted: %s\n", grant.c_str());
        ASSERT_TRUE(played) << replay.Failure();
    }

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
    Drive(replay, steps, kMiddleGroup - 1);

    const CEventList& events = *harness.game().EventList;
    const CParty& party = *harness.game().Party;
    for (const int last : { 133, 219, 320 })
        EXPECT_EQ(events.EventFlag[last], CEventList::kFlagDone) << "event " << last;
    // Members 7, 14, 15 and 19 join on these floors only with what later floors and talks bring.
    for (const int member : { 5, 6, 8, 9, 10, 11, 12 })
        EXPECT_GE(party.JoinedFlag[member], 1) << "member " << member;
    EXPECT_EQ(EquipNum[824], 1) << "the first half of the exchange, left for floor 4";
}

TEST_F(StoryPlaythroughTest, TheMiddleFloorsPlayFromTheFirstArrivalOnFloorFour)
{
    const std::vector<StoryStep> steps = Leg(kMiddleGroup, kLastFloor + 1);
    ASSERT_FALSE(steps.empty());
    ASSERT_TRUE(steps.front().before);

    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "playthrough-floors-4-7");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    route::SetStory(replay, *steps.front().before);
    Drive(replay, steps, kLastMiddleFloor);

    const CEventList& events = *harness.game().EventList;
    const CParty& party = *harness.game().Party;
    // The five stones, the chains of members 25, 27 and 28, and the first answer at the choice with its echo.
    for (const int last : { 422, 516, 614, 615, 616, 716, 717, 718, 721 })
        EXPECT_EQ(events.EventFlag[last], CEventList::kFlagDone) << "event " << last;
    EXPECT_EQ(events.EventFlag[513], CEventList::kFlagDone);
    for (const int member : { 16, 18, 21, 22, 23, 24, 25, 27, 28, 30 })
        EXPECT_GE(party.JoinedFlag[member], 1) << "member " << member;
    EXPECT_EQ(party.JoinedFlag[17] + party.JoinedFlag[31], 0) << "the other answer's members";
    // The exchange begun on floor 2 ends here: the two halves given up, the mended mask handed on with member 15.
    for (const int item : { 824, 825, 826 })
        EXPECT_EQ(EquipNum[item], 0) << "item " << item;
    EXPECT_GE(party.JoinedFlag[15], 1);
}

} // namespace
