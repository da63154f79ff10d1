/*
 * Runs the dungeon's state machine frame by frame in a small built world and checks which state,
 * position, scene and counters come out. A test places the leader with Stand, which also sets the
 * state to begin in, then feeds pad bits through Frame and Frames, so the expected frame counts
 * are part of what is tested. Most checks read the dungeon, system, event, party and town objects
 * that one DungeonWorld owns. Where chance matters, a ScriptedRandom lists each expected draw as
 * its upper bound and the value to return, and must be used up by the end.
 */
#include "dungeon_world.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr int kUp = CDungeon::kUp;
constexpr int kRight = CDungeon::kRight;
constexpr int kDown = CDungeon::kDown;
constexpr int kLeft = CDungeon::kLeft;

class DungeonStateTest : public testing::Test {
protected:
    // Rows of the picture are y and columns are x, both from 0, so the first row is y = 0 and a
    // cell is read as map[x][y]. The encounter rate is zero so that walking tests are not cut
    // short by a battle; tests about encounters set their own rate or gauge.
    DungeonStateTest()
    {
        // (1, 1) to (3, 3) is a ring of floor around the wall (2, 2); (5, 1) stands alone.
        world.Floor({
            "......",
            ".###.#",
            ".#.#..",
            ".###..",
        });
        dungeon.EncounterRate = 0;
        dungeon.Floor = 1;
    }

    // Must stay above the references below: members are initialised in declaration order, and each
    // reference is bound to an object that the world owns.
    DungeonWorld world;
    CDungeon& dungeon = *world.dungeon;
    CSystem& system = *world.system;
    CEventList& events = *world.eventList;
};

// One frame turns the idle leader into a walking one and 18 more carry the step: 1 + 17 leaves x
// at 1, and the next frame makes it 2 and returns to idle. The direction stays held, so the second
// cell costs the same 19 frames. Arriving on (2, 1) also explores the neighbour (3, 1).
TEST_F(DungeonStateTest, HeldDirectionWalksOneCellEveryNineteenFrames)
{
    world.Stand(1, 1, kDown);
    world.Frame(DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateWalking);
    EXPECT_EQ(dungeon.Facing, kRight);
    world.Frames(17, DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.PosX, 1) << "the step completes on its 18th frame";
    world.Frame(DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.PosX, 2);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_EQ(world.party->StepsWalked, 1);
    EXPECT_EQ(dungeon.ExploredMap[3][1], 1);
    world.Frames(19, DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.PosX, 3);
}

// From (1, 3) both up and right lead onto floor, so facing up shows which was tried first. In the
// second half down is a wall: the leader turns to it and stays idle, and the search does not go on
// to left, which would have changed the facing again.
TEST_F(DungeonStateTest, DirectionsAreTriedUpRightDownLeftAndAWallOnlyTurns)
{
    world.Stand(1, 3, kDown);
    world.Frame(DX_PAD_UP | DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.Facing, kUp);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateWalking);

    world.Stand(1, 3, kUp);
    world.Frame(DX_PAD_DOWN | DX_PAD_LEFT);
    EXPECT_EQ(dungeon.Facing, kDown);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
}

TEST_F(DungeonStateTest, ALiveBlockingMarkerStopsTheStepAndDecideStartsEveryMarkerOfItsCell)
{
    events.EventFlag[500] = 1;
    events.EventFlag[501] = 1;
    world.Marker(3, 2, 1, 500, CEvent::kTriggerNone); // the inert gate marker, placed first
    world.Marker(4, 2, 1, 501, CEvent::kTriggerBlock); // the gate
    world.Stand(1, 1, kDown);
    world.Frame(DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_EQ(dungeon.Facing, kRight);

    // The leader still faces (2, 1), so decide acts on the cell ahead. Both live markers there are
    // started in slot order, and the later start overwrites CurrentMarker, which is why the gate
    // has to sit in the higher slot.
    world.Frame(DX_PAD_DECIDE);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(system.CurrentMarker, 4) << "the gate, in the higher slot, is the event that runs";
    EXPECT_NE(events.Markers[3], nullptr) << "a started marker stays in its slot";

    system.SceneCode = CSystem::kSceneDungeon;
    system.CurrentMarker = 0;
    events.EventFlag[501] = 0; // the gate opens
    // A frame with nothing held, so that the next decide counts as a new press.
    world.Frame();
    world.Frame(DX_PAD_DECIDE);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon) << "decide starts nothing where nothing blocks";
    world.Frame(DX_PAD_RIGHT);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateWalking);
}

// Above (1, 1) is a wall, so holding up only turns the leader and leaves him idle. A cancel that
// was read would have moved the state on to the camp menu instead.
TEST_F(DungeonStateTest, WhileADirectionIsHeldDecideAndCancelAreNotRead)
{
    world.Stand(1, 1, kUp);
    world.Frame(DX_PAD_UP | DX_PAD_CANCEL);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    world.Stand(1, 1, kUp);
    world.Frame(DX_PAD_UP | DX_PAD_MENU);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateFullMap) << "the map button is read before the directions";
}

// The key raises the gauge to 2000 but does not lower a higher one. At 2000 the roll cannot fail:
// it succeeds below gauge - 400 = 1600, and its largest value is 999. Left of (1, 1) is a wall, so
// the case with a held direction also stays idle and only the gauge tells it apart.
TEST_F(DungeonStateTest, KeyMForcesTheNextRollExceptOnTheLastFloor)
{
    struct Case {
        int floor;
        int gauge;
        int pad;
        int expected;
    };
    for (const Case& c :
        { Case{ 1, 10, 0, 2000 }, Case{ 1, 3000, 0, 3000 }, Case{ 21, 10, 0, 10 }, Case{ 1, 10, DX_PAD_LEFT, 10 } }) {
        SCOPED_TRACE(testing::Message() << c.floor << " " << c.gauge << " " << c.pad);
        dungeon.Floor = c.floor;
        world.Stand(1, 1, kDown);
        // The gauge is kept at zero for the first idle frame and set afterwards; otherwise the
        // case of 3000 would start a battle before the key is tested.
        dungeon.EncounterGauge = 0;
        world.Frame(); // past the roll frame
        dungeon.EncounterGauge = c.gauge;
        platform::HeadlessSetKey(DX_KEY_M, true);
        world.Frame(c.pad);
        platform::HeadlessSetKey(DX_KEY_M, false);
        EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
        EXPECT_EQ(dungeon.EncounterGauge, c.expected);
    }
}

// Slots 5 and 9 are both higher than 2, so either of them starting by mistake would replace the 2
// in CurrentMarker.
TEST_F(DungeonStateTest, StepOnStartsLiveMarkersWithATriggerAndTheHighestSlotRuns)
{
    events.EventFlag[500] = 1;
    events.EventFlag[502] = 1;
    world.Marker(2, 2, 1, 500, CEvent::kTriggerStep);
    world.Marker(5, 2, 1, 501, CEvent::kTriggerStep); // flag 0: inert
    world.Marker(9, 2, 1, 502, CEvent::kTriggerNone); // drawn only
    world.Stand(1, 1, kRight);
    world.Frames(19, DX_PAD_RIGHT);
    ASSERT_EQ(dungeon.PosX, 2);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(system.CurrentMarker, 2);
}

// The intro lasts 240 frames: after 239 it still runs, and the next one goes idle and starts the
// marker under the leader, even one that stepping on would leave alone.
TEST_F(DungeonStateTest, ArrivalStartsEveryLiveMarkerWhateverItsTriggerMode)
{
    events.EventFlag[500] = 1;
    world.Marker(7, 1, 1, 500, CEvent::kTriggerNone);
    world.Stand(1, 1, kDown, CDungeon::kStateIntro);
    world.Frames(239);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIntro);
    EXPECT_EQ(dungeon.ExploredMap[1][2], 1) << "the intro explores the arrival cell on its first frame";
    world.Frame();
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_EQ(system.CurrentMarker, 7);
    EXPECT_EQ(world.party->DeepestFloor, 1);
}

// The sixth frame jumps the counter to 210, and 30 more reach the usual end at 240.
TEST_F(DungeonStateTest, DecideSkipsTheIntroToItsLastThirtyFrames)
{
    world.Stand(1, 1, kDown, CDungeon::kStateIntro);
    world.Frames(5);
    world.Frame(DX_PAD_DECIDE);
    EXPECT_EQ(system.SceneFrame, 210);
    world.Frames(30);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
}

// The boss marker carries level 19. A leader of level 20 is above it and refused; one of exactly
// 19 is let through, so the limit itself still counts as allowed.
TEST_F(DungeonStateTest, HardModeRefusesABossAboveItsLevelAndPushesBackOnlyOntoFloor)
{
    world.party->HardMode = 1;
    world.Member(0, 1).Level = 20;
    events.EventFlag[600] = 1;
    world.Marker(0, 1, 2, 600, CEvent::kTriggerStep, 19, CEvent::kSymbolBattle);

    struct Case {
        const char* name;
        int facing;
        int pushedToY;
    };
    // Facing down, the leader goes back up to (1, 1); facing left, the cell behind (2, 2) is a wall.
    for (const Case& c : { Case{ "back onto floor", kDown, 1 }, Case{ "back into a wall", kLeft, 2 } }) {
        SCOPED_TRACE(c.name);
        world.Stand(1, 2, c.facing, CDungeon::kStateIntro);
        system.SceneCode = CSystem::kSceneDungeon;
        world.Frames(240);
        ASSERT_EQ(dungeon.DungeonState, CDungeon::kStateHardModeRefusal);
        EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon);
        // The refusal is dismissed on its tenth frame. The push back then moves the leader at its
        // 30th frame and returns to idle at its 60th, so the position is checked halfway.
        world.Frames(9);
        world.Frame(DX_PAD_DECIDE);
        ASSERT_EQ(dungeon.DungeonState, CDungeon::kStatePushBack);
        world.Frames(30);
        EXPECT_EQ(dungeon.PosX, 1);
        EXPECT_EQ(dungeon.PosY, c.pushedToY);
        world.Frames(30);
        EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    }

    world.Member(0, 1).Level = 19;
    world.Stand(1, 2, kDown, CDungeon::kStateIntro);
    world.Frames(240);
    // Slot 0 is hard to tell from an unset CurrentMarker, so the scene check that follows is what
    // proves the fight began.
    EXPECT_EQ(system.CurrentMarker, 0);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent) << "at its level the boss is fought";
}

// One step's encounter gain. Each level of skill 226 or 342 takes 12 off 100 and each level of
// 1122 takes 10, with 25 as the lowest result. The deep zone, x from 76 on floor 8 in these cases,
// then takes 45 percent of what is left, so it can go below 25.
struct GaugeCase {
    const char* name;
    int floor;
    int x; // the cell being left, on row 1
    int skill226;
    int skill1122;
    int skill342;
    int skill1112; // a battle skill: cuts nothing here
    int rate;
    // The upper bound expected in the random draw: rate times percentage, divided by 100 and
    // rounded down. For example, 20 * 66 / 100 gives 13, and 28 * 14 / 100 gives 3.
    int drawN;
};
// clang-format off
constexpr GaugeCase kGaugeCases[] = {
    { "NoSkills",         1,  1, 0, 0, 0, 0, 24, 24 },
    { "SkillsCutToFloor", 1,  1, 5, 3, 0, 0, 24,  6 }, // 100 - 60 - 30 < 25
    { "EachSkillCounts",  1,  1, 1, 1, 1, 0, 20, 13 }, // 100 - 12 - 10 - 12 = 66
    { "BattleSkillNot",   1,  1, 0, 0, 0, 2, 20, 20 },
    { "DeepZone",         8, 76, 0, 0, 0, 0, 20, 11 }, // 55
    { "DeepZoneAtFloor",  8, 76, 9, 0, 0, 0, 28,  3 }, // 25 - 11 = 14
    { "ShallowFloor8",    8, 75, 0, 0, 0, 0, 28, 28 },
};
// clang-format on

class GaugeTest : public DungeonStateTest, public testing::WithParamInterface<GaugeCase> {};

// The draw is scripted to return its own upper bound, so a start of 10 ends at 10 + drawN + 1. A
// wrong percentage shows up as a wrong bound, even if the sum happened to agree.
TEST_P(GaugeTest, AStepAddsOneToTheScaledRate)
{
    const GaugeCase& c = GetParam();
    dungeon.Floor = c.floor;
    dungeon.EncounterRate = c.rate;
    // The cells at x = 75 to 77 lie outside the fixture's small floor, so the start and the goal
    // of the step are opened by hand.
    dungeon.WalkableMap[c.x][1] = 1;
    dungeon.WalkableMap[c.x + 1][1] = 1;
    world.Member(0, 1);
    // The second member stands in slot 5 and holds skills 1122 and 342, so the cases with those
    // skills also prove that the whole formation is searched.
    world.Member(5, 2);
    world.Learn(1, 226, c.skill226);
    world.Learn(2, 1122, c.skill1122);
    world.Learn(2, 342, c.skill342);
    world.Learn(1, 1112, c.skill1112);
    // Starting in the walking state leaves out the idle frame, so the step ends after 18 frames
    // and not 19.
    world.Stand(c.x, 1, kRight, CDungeon::kStateWalking);
    dungeon.EncounterGauge = 10;
    ScriptedRandom rng{ { c.drawN, c.drawN } };
    world.Frames(18);
    EXPECT_EQ(dungeon.EncounterGauge, 10 + c.drawN + 1);
    EXPECT_TRUE(rng.Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Dungeon, GaugeTest, testing::ValuesIn(kGaugeCases), ParamName());

// The battle starts when a draw from 0 to 999 is below gauge - 400. At 401 only a 0 is enough; at
// 1400 the limit is 1000, so even 999 succeeds.
TEST_F(DungeonStateTest, TheRollComesOnlyOnTheFirstIdleFrameAboveFourHundred)
{
    struct Case {
        int gauge;
        int roll;
        int state;
    };
    for (const Case& c : { Case{ 401, 0, CDungeon::kStateRandomBattle }, Case{ 401, 1, CDungeon::kStateIdle },
             Case{ 1400, 999, CDungeon::kStateRandomBattle } }) {
        SCOPED_TRACE(c.gauge);
        world.Stand(1, 1, kDown);
        dungeon.EncounterGauge = c.gauge;
        ScriptedRandom rng{ { 999, c.roll } };
        world.Frame();
        EXPECT_EQ(dungeon.DungeonState, c.state);
        EXPECT_TRUE(rng.Exhausted());
    }

    // An empty script: this half passes only if no draw is asked for, first at exactly 400 and
    // then with a high gauge on the second idle frame.
    ScriptedRandom none{};
    world.Stand(1, 1, kDown);
    dungeon.EncounterGauge = 400;
    world.Frame();
    dungeon.EncounterGauge = 5000;
    world.Frame(); // SceneFrame 2: no roll
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_TRUE(none.Requests().empty());
}

// The cases sit on both sides of each change of music: floor 12 against 13, and row 81 against 82
// on floor 20. The track is chosen on the first frame, and the battle scene follows on the 60th.
TEST_F(DungeonStateTest, RandomBattleMusicAndStart)
{
    struct Case {
        int floor;
        int y;
        int bgm;
    };
    for (const Case& c : { Case{ 12, 1, 200 }, Case{ 13, 1, 201 }, Case{ 20, 81, 201 }, Case{ 20, 82, 230 } }) {
        SCOPED_TRACE(c.floor * 1000 + c.y);
        dungeon.Floor = c.floor;
        system.SceneCode = CSystem::kSceneDungeon;
        world.Stand(1, c.y, kDown, CDungeon::kStateRandomBattle);
        world.Frame();
        EXPECT_EQ(world.battle->battleBgm, c.bgm);
        EXPECT_EQ(system.CurrentBgm, c.bgm);
        world.Frames(59);
        EXPECT_EQ(system.SceneCode, CSystem::kSceneBattle);
        EXPECT_EQ(world.battle->battleType, kBattleRandom);
    }
}

// The skill belongs to the reserve in slot 4, yet the two front members are the ones who roll. At
// level 2 a draw of 27 wins and 28 loses, so the first member goes from 10 to 11, past the maximum
// of 10 in StatFinal[2], and the second stays at 3.
TEST_F(DungeonStateTest, AfterABattleTheTpSkillRollsPerFrontMemberAndEvent130Runs)
{
    world.Member(0, 1, 10).StatFinal[2] = 10;
    world.Member(2, 2, 3);
    world.Member(4, 3, 3); // reserve: no roll
    world.Learn(3, 290, 2);
    world.Stand(1, 1, kDown, CDungeon::kStateAfterBattle);
    ScriptedRandom rng{ { 99, 27 }, { 99, 28 } };
    world.Frame();
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(world.party->Characters[1]->Tp, 11) << "the regain is not capped at the maximum";
    EXPECT_EQ(world.party->Characters[2]->Tp, 3);
    EXPECT_EQ(system.CurrentBgm, 100);

    // A stale marker number, to show that starting the event replaces it with -1.
    system.CurrentMarker = 5;
    world.Frames(59);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(system.CurrentMarker, -1) << "no marker slot belongs to this event";
}

TEST_F(DungeonStateTest, MembersOutOfTpLeaveAndAnEmptyFrontRowLosesTheParty)
{
    const std::filesystem::path explored = std::filesystem::path(world.platform.folder()) / "data" / "OD01.txt";
    // Event 130 counts as done, so the end of the battle goes on to the Tp check and does not
    // switch to the event scene.
    events.EventFlag[130] = 2;
    world.Member(0, 1, 0).StatFinal[2] = 7;
    world.Member(1, 2, 0);
    world.Member(4, 3, 5); // a reserve does not keep the party going
    // The lineup at entry, from which the formation is rebuilt in town after the leaving members
    // have emptied their slots.
    std::copy(std::begin(world.party->FormationSlots), std::end(world.party->FormationSlots),
        std::begin(world.party->EntryFormation));
    world.Marker(10, 3, 3, 500, CEvent::kTriggerStep);
    dungeon.DiveWins = 4;
    dungeon.DiveExp = 1234;
    // The best experience is above this dive's 1234 and must survive, while the 4 wins become the
    // new best: the two records are compared separately.
    world.party->BestDiveExp = 2000;
    world.town->HubCursor = 3;

    world.Stand(1, 1, kDown, CDungeon::kStateAfterBattle);
    world.Frames(60);
    ASSERT_EQ(dungeon.DungeonState, CDungeon::kStateTpLoss);
    // Members leave one at a time, each after a notice that waits for decide or cancel. TpLossSlot
    // moves from slot 0 to slot 1, and once no front slot has anyone left the state becomes
    // kStatePartyLost.
    world.Frames(21);
    ASSERT_EQ(dungeon.TpLossStep, 2);
    EXPECT_EQ(dungeon.TpLossSlot, 0);
    world.Frames(9);
    world.Frame(DX_PAD_DECIDE);
    EXPECT_EQ(world.party->FormationSlots[0], 0);
    EXPECT_EQ(world.party->FormationSlots[1], 2) << "the other members keep their slots";
    world.Frames(2);
    ASSERT_EQ(dungeon.TpLossSlot, 1);
    world.Frames(10);
    world.Frame(DX_PAD_CANCEL);
    world.Frames(22);
    ASSERT_EQ(dungeon.DungeonState, CDungeon::kStatePartyLost);

    world.Frames(40);
    world.Frame(DX_PAD_DECIDE);
    ASSERT_EQ(dungeon.PartyLostStep, 1);
    world.Frames(120);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIntro);
    EXPECT_EQ(world.town->HubCursor, 0);
    EXPECT_TRUE(std::filesystem::exists(explored));
    EXPECT_EQ(events.Markers[10], nullptr);
    EXPECT_EQ(world.party->FormationSlots[0], 1);
    EXPECT_EQ(world.party->Characters[1]->Tp, 7);
    EXPECT_EQ(world.party->BestDiveVictories, 4);
    EXPECT_EQ(world.party->BestDiveExp, 2000);
    EXPECT_EQ(dungeon.DiveWins, 0);
    EXPECT_EQ(dungeon.DiveExp, 1234) << "the experience counter is reset by the next entry, not here";
}

// The camp menu must give back the frame counter it found. The test sets it to 2 in place of the
// menu; a return to the first idle frame would allow an encounter roll each time the menu closes.
TEST_F(DungeonStateTest, CampMenuRoundTripSkipsTheRoll)
{
    world.Stand(1, 1, kDown);
    world.Frame(DX_PAD_CANCEL);
    ASSERT_EQ(dungeon.DungeonState, CDungeon::kStateToCamp);
    world.Frames(30);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneMenu);
    system.SceneCode = CSystem::kSceneDungeon; // the menu closes
    system.SceneFrame = 2;
    world.Frames(28);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    EXPECT_EQ(system.SceneFrame, 2);
}

TEST_F(DungeonStateTest, FullMapScrollsWithinItsLimitsAndCloses)
{
    world.Stand(1, 1, kDown, CDungeon::kStateFullMap);
    world.Frames(30, DX_PAD_UP | DX_PAD_LEFT);
    EXPECT_EQ(dungeon.MapScrollY, -200);
    EXPECT_EQ(dungeon.MapScrollX, 100);
    // Releases the pad before the map button is pressed to close the map.
    world.Frame();
    world.Frame(DX_PAD_MENU);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIdle);
    // Idle resumes with the counter at 30, well past the frame on which an encounter is rolled,
    // and the scroll goes back to its resting position for the next opening.
    EXPECT_EQ(system.SceneFrame, 30);
    EXPECT_EQ(dungeon.MapScrollX, 400);
    EXPECT_EQ(dungeon.MapScrollY, -100);
}

} // namespace
