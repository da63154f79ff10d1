// The route driver on the solver's own route over the committed floors: the story's first steps on floor 1, the
// first event battle among them, played through the real game leave the flags the solver wrote.
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/battle_game_test.h"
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

class ForcedVictoryTest : public BattleGameTest {
protected:
    ForcedVictoryTest() : BattleGameTest(5) {}
};

TEST_F(ForcedVictoryTest, AForcedWinOverAWandererCountsAsTheBattlesOwnVictoryDoes)
{
    CCharacter& member = PlainMember(0, 1);
    member.StatFinal[kStatMaxHp] = member.Hp = 100;
    StartBattle(kBattleWanderer);
    battle.CreateEnemy(12, 101, 1);
    const int points = member.BattlePoints;
    Replay replay(harness, "forced-victory");

    ASSERT_TRUE(route::FightByPolicy(replay, true)) << replay.Failure();

    EXPECT_EQ(party.WanderersDefeated, 1);
    EXPECT_EQ(member.BattlePoints, points + 2) << "one for the front row, one for the party";
    EXPECT_EQ(party.BattlesWon, 1);
}

} // namespace
