/*
 * Runs single frames of the whole game through GameHarness and checks what the frame loop does
 * with the scene code, the running event and its marker. A test sets the scene state by hand,
 * calls Step and reads back the scene code, the frame counter or the events that were destroyed.
 * Scripted events stand in for real ones: the result of Run drives the choice of the next scene,
 * and the destructors report into a set owned by the fixture. The last test compares the pointers
 * between the managers instead.
 */
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "menu/menu.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
// An event that answers a fixed result and records its id when it is deleted.
class ScriptedEvent : public CEvent {
public:
    ScriptedEvent(int id, int result, std::set<int>& deleted) : id(id), result(result), deleted(deleted) {}
    // Deletion is observed through the destructor, so the set must still exist whenever an event
    // dies, even during the fixture's own teardown.
    ~ScriptedEvent() override { deleted.insert(id); }
    int Run() override { return result; }

private:
    int id;
    int result;
    std::set<int>& deleted;
};

constexpr int kRunning = 0;
constexpr int kCurrentMarker = 1;
constexpr int kOtherMarker = 2;

class FrameLoopTest : public testing::Test {
protected:
    CSystem& System() { return harness.system(); }
    CEventList& Events() { return *harness.game().EventList; }
    // Starts an event scene whose running event answers `result`, with markers in `markerSlot` and slot 999.
    void StartEventScene(int result, int markerSlot)
    {
        // Old events are dropped before the set is cleared, because their destructors write their
        // ids into it. The other way round, the leftovers of one case would count as deletions in
        // the next.
        Events().ClearMarkers();
        Events().RunningEvent.reset();
        deleted.clear();
        System().SceneCode = CSystem::kSceneEvent;
        System().SceneFrame = 40;
        Events().RunningEvent = std::make_unique<ScriptedEvent>(kRunning, result, deleted);
        // Slot 999 is kept for the other marker, so a negative slot, or one of 999 and up, sets no
        // current marker.
        if (markerSlot >= 0 && markerSlot < 999)
            Events().Markers[markerSlot] = std::make_unique<ScriptedEvent>(kCurrentMarker, 0, deleted);
        Events().Markers[999] = std::make_unique<ScriptedEvent>(kOtherMarker, 0, deleted);
    }

    std::set<int> deleted; // outlives the harness, whose event list deletes what is left
    GameHarness harness;
};

TEST_F(FrameLoopTest, EventResultsChooseTheNextScene)
{
    // Results 1, 2 and 3 end the event and lead to scene 2, and of these 2 also removes the
    // current marker. Result -1 ends the event and leads to scene 1, while 0 and -2 leave the
    // event in place and scene 4 running.
    struct Case {
        int result;
        bool eventDeleted;
        bool markerDeleted;
        int sceneCode;
        int sceneFrame;
    };
    // SceneFrame is 40 before the frame and 41 once its clocks ran.
    constexpr Case kCases[] = {
        { 0, false, false, 4, 41 },
        { 1, true, false, 2, 1 },
        { 2, true, true, 2, 1 },
        { 3, true, false, 2, 1 },
        { -1, true, false, 1, 0 },
        { -2, false, false, 4, 41 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.result);
        System().CurrentMarker = 5;
        StartEventScene(c.result, 5);
        ASSERT_TRUE(harness.Step());
        // The id in the set proves that the object was destroyed; the null pointer proves that its
        // owner was emptied too.
        EXPECT_EQ(deleted.count(kRunning) == 1, c.eventDeleted);
        EXPECT_EQ(Events().RunningEvent == nullptr, c.eventDeleted);
        EXPECT_EQ(deleted.count(kCurrentMarker) == 1, c.markerDeleted);
        EXPECT_EQ(Events().Markers[5] == nullptr, c.markerDeleted);
        EXPECT_EQ(deleted.count(kOtherMarker), 0u);
        EXPECT_EQ(System().SceneCode, c.sceneCode);
        EXPECT_EQ(System().SceneFrame, c.sceneFrame);
    }
}

TEST_F(FrameLoopTest, MarkerOutsideTheSlotsIsLeftAlone)
{
    // Result 2 asks for the current marker to be removed, but none of these numbers is a slot;
    // 1000 lies just past 999. The running event alone may go, so the marker in slot 999 must
    // survive.
    for (const int marker : { -1, 1000, 5000 }) {
        SCOPED_TRACE(marker);
        System().CurrentMarker = marker;
        StartEventScene(2, -1);
        ASSERT_TRUE(harness.Step());
        EXPECT_EQ(deleted, std::set<int>{ kRunning });
        EXPECT_EQ(System().SceneCode, CSystem::kSceneDungeon);
    }
}

TEST_F(FrameLoopTest, EventSceneWithoutARunningEventReturnsToTheDungeon)
{
    // RunningEvent is not set here, so the frame meets an event scene that has nothing to run.
    System().SceneCode = CSystem::kSceneEvent;
    ASSERT_TRUE(harness.Step());
    EXPECT_EQ(System().SceneCode, CSystem::kSceneDungeon);
    EXPECT_EQ(System().SceneFrame, 1);
}

TEST_F(FrameLoopTest, CodesWithoutASceneKeepRunningAndQuitEndsTheLoop)
{
    for (const int code : { 6, 9, 11, -3 }) {
        System().SceneCode = code;
        EXPECT_TRUE(harness.Step()) << code;
        EXPECT_EQ(System().SceneCode, code);
    }
    System().SceneCode = CSystem::kSceneQuit;
    EXPECT_FALSE(harness.Step());
    EXPECT_TRUE(harness.Ended());
    EXPECT_FALSE(harness.Step()) << "nothing runs after the loop ended";
}

TEST_F(FrameLoopTest, PreviewRecordCountsAsJoinedBeforeEveryScene)
{
    CParty& party = *harness.game().Party;
    // Cleared first, so the 1 read afterwards must come from the frame itself.
    party.JoinedFlag[99] = 0;
    System().SceneCode = 7;
    ASSERT_TRUE(harness.Step());
    EXPECT_EQ(party.JoinedFlag[99], 1);
}

TEST_F(FrameLoopTest, ManagersAreWiredToEachOther)
{
    Game& game = harness.game();
    // Game owns the managers and they refer to each other by pointer; comparing addresses catches
    // a link left null or set to another instance.
    EXPECT_EQ(game.System->title, game.Title.get());
    EXPECT_EQ(game.System->equipList, game.EquipList.get());
    EXPECT_EQ(game.Title->town, game.Town.get());
    EXPECT_EQ(game.Town->eventList, game.EventList.get());
    EXPECT_EQ(game.Menu->dungeon, game.Dungeon.get());
    EXPECT_EQ(game.Party->equipList, game.EquipList.get());
    EXPECT_EQ(game.Dungeon->battle, game.Battle.get());
    EXPECT_EQ(game.Battle->dungeon, game.Dungeon.get());
    EXPECT_EQ(game.EventList->dungeon, game.Dungeon.get());
    EXPECT_EQ(game.ClassSkill->party, game.Party.get());
}
} // namespace
