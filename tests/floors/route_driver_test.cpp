// The route driver on the solver's own route over the committed floors: the story's first steps on floor 1, the
// first event battle among them, played through the real game, their battles fought, leave the flags the solver
// wrote; battle points a step asks for are won in battle before it. Its walks take a warp circle as a way only while
// the floor's temperature works it, a battle called at a deep zone's edge is met on its near side, the ending is played
// out to the town's hub, and outside a drive a battle is fought, not ended by its own victory.
#include "app/game.h"
#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "floors/floor_rule_check.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/battle_game_test.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/town_leg.h"
#include "system/system.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kFirstEventBattle = 111;
constexpr int kMemberOfTheBattle = 6;

/// The committed route's steps up to the story's event `event` on floors 1 to 3; empty, with `error` saying why, when
/// the route cannot be read or holds no such event.
std::vector<StoryStep> StepsThroughEvent(int event, std::string& error)
{
    const StoryRoute route = route::CommittedRoute(3, error);
    const auto last = std::ranges::find_if(route.steps,
        [&](const StoryStep& step) { return step.kind == StoryStep::Kind::Event && step.number == event; });
    if (error.empty() && last == route.steps.end())
        error = "the route holds no event " + std::to_string(event);
    return error.empty() ? std::vector<StoryStep>(route.steps.begin(), last + 1) : std::vector<StoryStep>{};
}

/// The committed route's steps up to the story's first event battle.
std::vector<StoryStep> StepsToTheFirstBattle(std::string& error)
{
    return StepsThroughEvent(kFirstEventBattle, error);
}

TEST(RouteDriverTest, TheStorysFirstStepsOnFloorOnePlayInTheGame)
{
    std::string error;
    const std::vector<StoryStep> steps = StepsToTheFirstBattle(error);
    ASSERT_TRUE(error.empty()) << error;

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

TEST(RouteDriverTest, TheBattlePointsAStepAsksForAreWonBeforeItIsPlayed)
{
    std::string error;
    std::vector<StoryStep> steps = StepsToTheFirstBattle(error);
    ASSERT_TRUE(error.empty()) << error;
    // More than the leg before the battle wins on its own (the hero held 1,234 after it on this seed): the town leg
    // fights on until the hero holds them.
    constexpr int kHero = 1;
    constexpr int kPoints = 1400;
    steps.back().granted.push_back({ Measure::BattleCount, kHero, Compare::AtLeast, kPoints });

    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "route-driver-points");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    std::vector<std::string> granted;
    ASSERT_TRUE(route::Drive(replay, steps, granted)) << replay.Failure();
    EXPECT_GE(harness.game().Party->Characters[kHero]->BattlePoints, kPoints);
    EXPECT_EQ(harness.game().EventList->EventFlag[kFirstEventBattle], CEventList::kFlagDone);
    ASSERT_EQ(granted.size(), 1U);
    EXPECT_NE(granted[0].find("battle points of member 1 to 1400, held by play"), std::string::npos) << granted[0];
}

TEST(RouteDriverHomeTest, AWandererThatBeatsThePartyOnItsWaySendsItHomeToGrowAndBack)
{
    // On this seed floor 2's wanderer 20 (enemy 8001, level 9, 6,240 HP) meets the party on its way to event 211,
    // the front at levels 9 to 10 from the leg before event 111, and beats it: as a player does, the party goes home
    // by the game-over screen, grows in the town on a longer grind and walks to the event again.
    constexpr int kEvent = 211;
    std::string error;
    const std::vector<StoryStep> steps = StepsThroughEvent(kEvent, error);
    ASSERT_TRUE(error.empty()) << error;

    GameHarness harness(HarnessData::Generated, 20261227);
    Replay replay(harness, "home-after-a-wanderer");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    std::vector<std::string> granted;
    ASSERT_TRUE(route::Drive(replay, steps, granted)) << replay.Failure();

    const CParty& party = *harness.game().Party;
    EXPECT_EQ(harness.game().EventList->EventFlag[kEvent], CEventList::kFlagDone);
    EXPECT_EQ(party.Wipes, 1) << "the seed no longer shows a battle lost on the way";
    EXPECT_GT(road::FrontLevel(party).now, 10) << "the trip home grew nobody";
}

/// From the town's hub menu of a new game, the party stands idle on (x, y) of `floor`, whose story is armed.
bool StandOn(Replay& replay, int floor, int x, int y)
{
    if (!road::StartNewGame(replay) || !road::ReachHubMenu(replay) || !road::EnterFirstFloor(replay))
        return false;
    Game& game = replay.harness().game();
    ArmFirstArrival(floor, *game.EventList, *game.Party);
    return route::ArriveOn(replay, floor, x, y);
}

TEST(RouteDriverTest, TheEndingIsPlayedOutToTheHubMenu)
{
    // The final event (60, 109) ends the game in the town, where the achievements it earns list their rewards.
    GameHarness harness(HarnessData::Generated, 20261223);
    Replay replay(harness, "ending-played-out");
    ASSERT_TRUE(StandOn(replay, 20, 60, 107)) << replay.Failure();
    ASSERT_TRUE(road::StepOnto(
        replay, 60, 109, [&] { return replay.Sys().SceneCode == CSystem::kSceneEvent; }, route::EndInVictory))
        << replay.Failure();
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DECIDE, 20000, [&] { return replay.Sys().SceneCode == CSystem::kSceneBattle; }, "the final battle"))
        << replay.Failure();
    // A new game's party: what follows the battle is under test here, so the battle is ended by its own victory.
    ASSERT_TRUE(route::FightByPolicy(replay, true)) << replay.Failure();
    ASSERT_TRUE(route::PlayOut(replay)) << replay.Failure();
    EXPECT_TRUE(road::InHubMenu(replay));
    EXPECT_EQ(harness.game().EventList->EventFlag[2014], CEventList::kFlagDone);
}

TEST(RouteDriverTest, AWarpCircleIsAWayOnlyWhileTheTemperatureWorksIt)
{
    // Floor 13's arrival from below (50, 73) and its first waypoint (50, 65) are joined only by the circle pair
    // (50, 69) <> (50, 67), which works from 70.0 to 80.0 degrees: the floor stands at 74.0 while switch 1327 is on,
    // at 50.0 while it is off.
    constexpr int kFloor = 13;
    constexpr int kSwitch = 1327;
    GameHarness harness(HarnessData::Generated, 20261222);
    Replay replay(harness, "circle-walk");
    ASSERT_TRUE(StandOn(replay, kFloor, 50, 73)) << replay.Failure();
    Game& game = harness.game();
    CDungeon& dungeon = *game.Dungeon;
    for (const int on : { 0, 1 }) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        game.EventList->EventFlag[kSwitch] = on;
        dungeon.Floor = kFloor;
        dungeon.PosX = 50;
        dungeon.PosY = 73;
        dungeon.LoadFloor(kFloor);
        dungeon.DungeonState = CDungeon::kStateIntro;
        game.System->SceneCode = CSystem::kSceneDungeon;
        ASSERT_TRUE(route::PlayOut(replay)) << replay.Failure();
        EXPECT_EQ(road::CanWalkTo(replay, 50, 65), on == 1);
    }
    ASSERT_TRUE(road::WalkTo(replay, 50, 66, route::EndInVictory)) << replay.Failure();
    EXPECT_EQ(dungeon.Floor, kFloor);
    EXPECT_EQ(std::pair(dungeon.PosX, dungeon.PosY), std::pair(50, 66));
}

TEST(RouteDriverTest, ABattleCalledAtADeepZonesEdgeMeetsTheNearPartsEnemies)
{
    // Floor 8's (75, 20) opens right, into the deep zone, and left: the battle that empties the gauge before a
    // crossing must be met on the near side, or the deep zone's enemies meet the party there.
    constexpr int kFloor = 8;
    GameHarness harness(HarnessData::Generated, 20261224);
    Replay replay(harness, "deep-zone-edge");
    ASSERT_TRUE(StandOn(replay, kFloor, 75, 20)) << replay.Failure();
    ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();

    const CDungeon& dungeon = *harness.game().Dungeon;
    EXPECT_FALSE(IsDeepZone(kFloor, dungeon.PosX, dungeon.PosY));
    const CBattle& battle = *harness.game().Battle;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* enemy = battle.units[slot].get()) {
            EXPECT_LT(enemy->Level, 100) << "enemy " << enemy->Id << ", a deep zone's copy";
        }
    }
}

TEST(RouteDriverTest, ADeepZoneBattleLostSendsThePartyHomeToWalkAgain)
{
    // Floor 10's waypoint of (99, 17) lies 89 deep-zone steps from the one of (94, 89), where a new game's party
    // loses every battle before its first command: the drive goes home by the game-over screen and walks again from
    // the waypoint, until a walk crosses. The seed makes the first walks meet a battle.
    constexpr int kFloor = 10;
    GameHarness harness(HarnessData::Generated, 2);
    Replay replay(harness, "deep-zone-walks");
    ASSERT_TRUE(StandOn(replay, kFloor, 94, 89)) << replay.Failure();
    const CParty& party = *harness.game().Party;
    const int wipes = party.Wipes;
    const StoryStep farWaypoint{
        .kind = StoryStep::Kind::Waypoint, .floor = kFloor, .at = { 99, 17 }, .number = 1024, .writes = { { 1024, 2 } }
    };
    std::vector<std::string> granted;

    ASSERT_TRUE(route::Drive(replay, { &farWaypoint, 1 }, granted, route::Battles::Fought)) << replay.Failure();

    EXPECT_EQ(harness.game().EventList->EventFlag[1024], CEventList::kFlagDone);
    EXPECT_GE(party.Wipes, wipes + 1) << "no walk met a battle: the seed no longer shows the walk again";
}

TEST(RouteDriverTest, WalksAgainSetOutFromTheFarPartsWaypointAndEndAfterEight)
{
    // Floor 9's waypoint of (43, 94) lies 94 deep-zone steps from the one of (111, 110), behind the rock gate that
    // floor 8's last event opens, and the floor's first point (47, 62) in its near part, from which no walk reaches
    // the far part. A new game's party, without the skill that slows the gauge, crosses in a few walks of 100 at
    // most: each walk again warps to the far part's point and loses there, never in the near part, and the eighth
    // loss ends the drive. The story stands as the route leaves it before that step: both flags done.
    constexpr int kFloor = 9;
    GameHarness harness(HarnessData::Generated, 20261217);
    Replay replay(harness, "deep-zone-walks-again");
    ASSERT_TRUE(StandOn(replay, kFloor, 111, 110)) << replay.Failure();
    for (const int done : { 825, 901 })
        harness.game().EventList->EventFlag[done] = CEventList::kFlagDone;
    const CParty& party = *harness.game().Party;
    const int wipes = party.Wipes;
    const StoryStep deepestWaypoint{
        .kind = StoryStep::Kind::Waypoint, .floor = kFloor, .at = { 43, 94 }, .number = 935, .writes = { { 935, 2 } }
    };
    std::vector<std::string> granted;

    EXPECT_FALSE(route::Drive(replay, { &deepestWaypoint, 1 }, granted, route::Battles::Fought));

    EXPECT_NE(replay.Failure().find("the deep zone's battles beat the party on 8 walks"), std::string::npos)
        << replay.Failure();
    EXPECT_EQ(party.Wipes, wipes + 8);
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

TEST_F(ForcedVictoryTest, ALostStoryBattleIsTakenAgainByTheRematchAndALostRandomBattleIsNot)
{
    for (const int battleType : { kBattleEventRetry, kBattleRandom }) {
        SCOPED_TRACE(battleType == kBattleRandom ? "random battle" : "story battle");
        CCharacter& member = PlainMember(0, 1);
        member.StatFinal[kStatMaxHp] = member.Hp = 1;
        member.StatFinal[kStatSpeed] = 1;
        StartBattle(battleType);
        battle.CreateEnemy(13, 101, 1);
        // What the event that starts a story battle keeps for its rematch.
        battle.retrySnapshot[0] = 1;
        battle.retrySnapshot[13] = 101;
        const int wipes = party.Wipes;
        Replay replay(harness, "rematch");

        EXPECT_FALSE(route::FightByPolicy(replay));

        EXPECT_NE(replay.Failure().find("the battle was lost"), std::string::npos) << replay.Failure();
        // The game counts every rematch as a battle lost; the last loss is reported, not played out.
        if (battleType == kBattleRandom) {
            EXPECT_EQ(party.Wipes, wipes);
        } else {
            EXPECT_GE(party.Wipes, wipes + 2) << "the rematch is taken more than once";
        }
    }
}

TEST_F(ForcedVictoryTest, OutsideADriveAWandererOrRandomBattleIsFoughtNotEndedByItsOwnVictory)
{
    struct Case {
        const char* name;
        int battleType;
        bool (*fight)(Replay&);
    };
    const Case cases[] = {
        { "a wanderer met by a walk", kBattleWanderer, route::EndInVictory },
        { "a random battle met by a walk", kBattleRandom, route::EndInVictory },
        { "a wanderer met by a side road", kBattleWanderer, [](Replay& r) { return route::FightByPolicy(r); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCharacter& member = PlainMember(0, 1);
        member.StatFinal[kStatMaxHp] = member.Hp = 1;
        member.StatFinal[kStatSpeed] = 1;
        StartBattle(c.battleType);
        battle.CreateEnemy(13, 101, 1);
        const int won = party.BattlesWon;
        const int wanderers = party.WanderersDefeated;
        Replay replay(harness, "outside a drive");

        EXPECT_FALSE(c.fight(replay));

        EXPECT_NE(replay.Failure().find("the battle was lost"), std::string::npos) << replay.Failure();
        EXPECT_EQ(party.BattlesWon, won);
        EXPECT_EQ(party.WanderersDefeated, wanderers);
    }
}

TEST_F(ForcedVictoryTest, ALostBattleTheStoryGoesOnFromHandsThePartyBackToTheEvent)
{
    CCharacter& member = PlainMember(0, 1);
    member.StatFinal[kStatMaxHp] = member.Hp = 1;
    member.StatFinal[kStatSpeed] = 1;
    StartBattle(kBattleEventGoesOn);
    battle.CreateEnemy(13, 101, 1);
    const int wipes = party.Wipes;
    Replay replay(harness, "goes on");

    EXPECT_TRUE(route::FightByPolicy(replay)) << replay.Failure();

    // Handed back to the event (here none runs, so on to the floor), not to the town, and never taken again.
    EXPECT_NE(replay.Sys().SceneCode, CSystem::kSceneTown);
    EXPECT_NE(replay.Sys().SceneCode, CSystem::kSceneBattle);
    EXPECT_EQ(party.Wipes, wipes);
}

} // namespace
