// Short stages beside the story's route, played through the real game, headless, with a player's buttons: the
// colonnades' wanderer beaten on floor 6, whose defeat brings her into the party, played from the save the floors 1
// to 3 stage wrote along the route to floor 6's middle and a town leg; and a boss marker that hard mode keeps from a
// party above its level while the same walk in normal mode starts its battle, each from a new game, where the mode is
// chosen. Each has its own seed.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_rows.h"
#include "dungeon/wanderer.h"
#include "events/core/script_stores.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/screen_look.h"
#include "support/side_roads.h"
#include "support/stage_saves.h"
#include "support/town_leg.h"
#include "support/town_tour.h"
#include "system/system.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kWandererSeed = 20261220;
constexpr std::uint32_t kHardModeSeed = 20261221;
constexpr std::uint32_t kNormalModeSeed = 20261222;

constexpr int kSaveBeforeFloor4 = 4; // the floors 1 to 3 stage saves on floor 4's first waypoint
constexpr int kColonnadesFloor = 6;
constexpr int kColonnadesPoint = 602; // floor 6's middle, from where the wanderer's home is walked to
constexpr int kWandererId = 61;
constexpr int kWandererEvent = 619;
constexpr int kWandererMember = 26;
constexpr int kWandererAchievement = 31; // only once it is unlocked does she roam floor 6
constexpr int kWanderersForTheAchievement = 10;
/// The front members' level the town leg brings the party to before it meets her, and how much higher it grinds
/// after each defeat, a few times. The leg grinds on the floor below hers, where she never comes.
constexpr int kLevelForHer = 48;
constexpr int kLevelsAfterADefeat = 5;
constexpr int kMeetingsWithHer = 3;
constexpr int kJoinBannerStep = 130;
constexpr int kJoinBannerSteady = 120;
constexpr int kFramesBeforeALook = 20;

constexpr int kFirstFloor = 1;
constexpr int kFirstFloorPoint = 100;
constexpr int kFirstBoss = 111; // floor 1's first story battle

class StorySideStageTest : public testing::Test {
protected:
    void Begin(std::uint32_t seed, const char* name)
    {
        harness = std::make_unique<GameHarness>(HarnessData::Generated, seed);
        replay = std::make_unique<Replay>(*harness, name);
    }

    CEventList& Events() { return replay->Events(); }
    CDungeon& Dungeon() { return replay->Dungeon(); }
    CParty& Party() { return *harness->game().Party; }
    CSystem& Sys() { return replay->Sys(); }

    const CEvent* Running() { return Events().RunningEvent.get(); }

    bool WandererOnFloor(int id)
    {
        return std::ranges::any_of(Dungeon().Wanderers, [&](const auto& w) { return w && w->Id == id; });
    }

    /// Keeps the back buffer as `name`.png with the screen effects as the game has them, then `name`-plain.png with
    /// them off, after a few frames drawn for what fades in.
    void KeepBothLooks(const std::string& name)
    {
        platform::HeadlessSetDrawing(true);
        const int effects = Sys().ScreenEffects;
        harness->StepFrames(kFramesBeforeALook);
        KeepScreenshot((name + ".png").c_str());
        Sys().ScreenEffects = 0;
        harness->Step();
        KeepScreenshot((name + "-plain.png").c_str());
        Sys().ScreenEffects = effects;
    }

    /// A new game in the mode asked for, played along the route up to floor 1's first story battle, its party then
    /// raised above the battle's level by the town leg (random battles, the level-up facility, the shop and the
    /// equipment page), walked up beside the battle's marker and stepped onto it.
    void StepOntoTheFirstBossAboveItsLevel(bool hardMode)
    {
        std::string error;
        const StoryRoute route = route::CommittedRoute(kFirstFloor, error);
        ASSERT_TRUE(error.empty()) << error;
        const auto boss = std::ranges::find(route.steps, kFirstBoss, &StoryStep::number);
        ASSERT_NE(boss, route.steps.end());
        ASSERT_TRUE(road::StartNewGameIn(*replay, hardMode)) << replay->Failure();
        ASSERT_EQ(Party().HardMode, hardMode ? 1 : 0);
        std::vector<std::string> granted;
        ASSERT_TRUE(route::Drive(*replay, { route.steps.begin(), boss }, granted)) << replay->Failure();
        ASSERT_TRUE(granted.empty()) << "the way to the first battle asks for no grind";

        const auto marker
            = std::ranges::find_if(Events().Markers, [](const auto& m) { return m && m->EventNumber == kFirstBoss; });
        ASSERT_NE(marker, Events().Markers.end());
        ASSERT_EQ((*marker)->SymbolKind, CEvent::kSymbolBattle);
        ASSERT_EQ(Events().EventFlag[kFirstBoss], CEventList::kFlagArmed);
        bossLevel = (*marker)->Param;
        const int bossX = (*marker)->X;
        const int bossY = (*marker)->Y;

        if (!road::InHubMenu(*replay)) {
            ASSERT_TRUE(road::EscapeToTown(*replay)) << replay->Failure();
        }
        ASSERT_TRUE(road::TownLeg(*replay, bossLevel + 1)) << replay->Failure();
        ASSERT_GT(Party().MaxLevel(), bossLevel);
        ASSERT_TRUE(road::WarpToPoint(*replay, kFirstFloorPoint)) << replay->Failure();

        const auto stand = road::FreeNeighbour(*replay, bossX, bossY);
        ASSERT_TRUE(stand) << "no cell beside the battle's marker to walk up to";
        standX = stand->first;
        standY = stand->second;
        ASSERT_TRUE(road::WalkTo(*replay, standX, standY, road::FightByPolicy)) << replay->Failure();
        const auto toward = std::ranges::find_if(road::kDirections,
            [&](const road::Direction& d) { return standX + d.dx == bossX && standY + d.dy == bossY; });
        ASSERT_NE(toward, road::kDirections.end());
        replay->Hold(toward->pad);
        ASSERT_TRUE(replay->StepUntil(
            60,
            [&] {
                return Dungeon().DungeonState == CDungeon::kStateHardModeRefusal
                    || Sys().SceneCode != CSystem::kSceneDungeon;
            },
            "the step onto the battle's marker"))
            << replay->Failure();
        replay->Hold(0);
    }

    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<Replay> replay;
    int bossLevel = 0;
    int standX = 0;
    int standY = 0;
};

TEST_F(StorySideStageTest, TheColonnadesWandererBeatenJoinsTheParty)
{
    Begin(kWandererSeed, "side-wanderer");
    std::string error;
    const StoryRoute route = route::CommittedRoute(kFloorCount, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto isWaypoint = [](int floor, int number) {
        return [=](const StoryStep& step) {
            return step.kind == StoryStep::Kind::Waypoint && step.floor == floor
                && (number == 0 || step.number == number);
        };
    };
    const auto first = std::ranges::find_if(route.steps, isWaypoint(kSaveBeforeFloor4, 0));
    const auto last = std::ranges::find_if(route.steps, isWaypoint(kColonnadesFloor, kColonnadesPoint));
    ASSERT_LT(first, last);
    ASSERT_NE(last, route.steps.end());

    // The party the story's battles made: from floor 4 along the route, its battles fought, until the colonnades'
    // waypoint is lit. Twelve wanderers are beaten on the way, but she roams floor 6 only once the town has seen it.
    ASSERT_TRUE(stage::LoadSaveOnFloor(*replay, kSaveBeforeFloor4)) << replay->Failure();
    std::vector<std::string> granted;
    ASSERT_TRUE(route::Drive(*replay, { first + 1, last + 1 }, granted, route::Battles::Fought)) << replay->Failure();
    for (const std::string& grant : granted)
        std::printf("granted: %s\n", grant.c_str());
    ASSERT_EQ(Events().EventFlag[kWandererEvent], 0);
    ASSERT_EQ(Party().JoinedFlag[kWandererMember], 0);

    // Ten wanderers beaten is grind the walk has played: checked as the route checks it; the town's own check then
    // unlocks the cell.
    const Condition wanderers{ Measure::WandererVictories, 0, Compare::AtLeast, kWanderersForTheAchievement };
    std::printf("granted: %s\n", route::GrantGrind(*replay, wanderers).c_str());
    if (!road::InHubMenu(*replay)) {
        ASSERT_TRUE(road::EscapeToTown(*replay)) << replay->Failure();
    }
    ASSERT_TRUE(road::VisitFacility(*replay, 0) && road::CancelToHub(*replay)) << replay->Failure();
    ASSERT_EQ(Party().AchievementState[kWandererAchievement], 2);

    // She is a level-32 enemy with some 60,000 HP behind a defence of 2,000, a close fight for the route's party here
    // (levels 38 to 46): the party grinds first, as a player does, and after a defeat, which hands it back to the
    // town, grinds on before it meets her again. A leg on her own floor would meet her in its walks.
    const int grindPoint = road::GrindPoint(*replay, kColonnadesFloor - 1);
    ASSERT_NE(grindPoint, 0);
    bool won = false;
    for (int meeting = 0; !won; ++meeting) {
        ASSERT_LT(meeting, kMeetingsWithHer) << "she beat the party at every meeting";
        const int level = kLevelForHer + meeting * kLevelsAfterADefeat;
        ASSERT_TRUE(road::WarpToPoint(*replay, grindPoint) && road::TownLeg(*replay, level)) << replay->Failure();
        ASSERT_TRUE(road::WarpToPoint(*replay, kColonnadesPoint)) << replay->Failure();
        ASSERT_TRUE(road::MeetWanderer(*replay, kWandererId, road::FightByPolicy)) << replay->Failure();
        bool lost = false;
        ASSERT_TRUE(route::FightByPolicy(*replay, false, &lost)) << replay->Failure();
        won = !lost;
    }

    ASSERT_EQ(Sys().SceneCode, CSystem::kSceneEvent);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->EventNumber, kWandererEvent);
    EXPECT_EQ(Dungeon().Floor, kColonnadesFloor);
    EXPECT_FALSE(WandererOnFloor(kWandererId));
    // The event follows the battle directly, so its first frame brings the floor's music back.
    ASSERT_TRUE(replay->Step());
    EXPECT_EQ(Sys().CurrentBgm, FindFloorRow(kColonnadesFloor)->bgm);

    ASSERT_TRUE(replay->PressUntil(
        DX_PAD_DECIDE, 6000, [&] { return Running() && Running()->Step == kJoinBannerStep; }, "her join banner"))
        << replay->Failure();
    ASSERT_TRUE(replay->StepUntil(
        kJoinBannerSteady + 10, [&] { return Running()->StepFrame >= kJoinBannerSteady; }, "the banner drawn in"))
        << replay->Failure();
    KeepBothLooks("side-wanderer-join");
    EXPECT_GT(WhitePixelsIn(280, 248, 520, 270), 150) << "the join line on the banner";
    platform::HeadlessSetDrawing(false);

    ASSERT_TRUE(route::PlayOut(*replay)) << replay->Failure();
    EXPECT_EQ(Events().EventFlag[kWandererEvent], CEventList::kFlagDone);
    EXPECT_GE(Party().JoinedFlag[kWandererMember], 1);

    // Once she has joined, floor 6 no longer places her.
    ASSERT_TRUE(road::EscapeToTown(*replay)) << replay->Failure();
    ASSERT_TRUE(road::WarpToPoint(*replay, kColonnadesPoint)) << replay->Failure();
    EXPECT_FALSE(WandererOnFloor(kWandererId));
}

TEST_F(StorySideStageTest, HardModeTurnsBackAPartyAboveTheBossLevel)
{
    Begin(kHardModeSeed, "side-hard-mode");
    ASSERT_NO_FATAL_FAILURE(StepOntoTheFirstBossAboveItsLevel(true));

    ASSERT_EQ(Dungeon().DungeonState, CDungeon::kStateHardModeRefusal);
    EXPECT_EQ(Sys().SceneCode, CSystem::kSceneDungeon);
    EXPECT_EQ(Running(), nullptr);
    KeepBothLooks("side-hard-mode-refusal");
    // Where both of the notice's lines begin; the floor behind is dark there.
    EXPECT_GT(WhitePixelsIn(128, 244, 240, 280), 200) << "the refusal's text";
    platform::HeadlessSetDrawing(false);
    EXPECT_EQ(Dungeon().DungeonState, CDungeon::kStateHardModeRefusal) << "waits for the player";

    ASSERT_TRUE(replay->Press(DX_PAD_DECIDE));
    ASSERT_TRUE(replay->StepUntil(
        100, [&] { return road::DungeonIdle(*replay); }, "the push back"))
        << replay->Failure();
    EXPECT_EQ(Dungeon().PosX, standX);
    EXPECT_EQ(Dungeon().PosY, standY);
    EXPECT_EQ(Events().EventFlag[kFirstBoss], CEventList::kFlagArmed) << "the boss waits, unfought";
}

TEST_F(StorySideStageTest, NormalModeLetsTheSamePartyFightTheBoss)
{
    Begin(kNormalModeSeed, "side-normal-mode");
    ASSERT_NO_FATAL_FAILURE(StepOntoTheFirstBossAboveItsLevel(false));

    EXPECT_EQ(Sys().SceneCode, CSystem::kSceneEvent);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->EventNumber, kFirstBoss);
}

} // namespace
