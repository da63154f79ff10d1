// The floor mechanisms and the shadow bosses played as the frame loop plays them: the switches' flags from both
// start states, the reset, the sealed gates and their markers, the thicket's two versions, and every shadow boss's
// battle, records and flag.
#include "support/story_world.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSealed = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";

// Plays one full use of a switch per row and pins the frame on which the gate flags change. A gate
// flag of 1 means closed and 0 means open.
TEST(SwitchTest, EachUseSwapsItsTwoGateSetsAfterTheRisingFlash)
{
    struct Case {
        int switchEvent;
        int a;
        int b;
        int startA;
        int startB;
        int endA;
        int endB;
    };
    // In each row the result depends on the start value of A alone: A flips and B takes A's old
    // value. So 0,1 gives 1,0, and where both start equal, 1,1 gives 0,1 and 0,0 gives 1,0.
    const Case cases[] = {
        { 322, 323, 324, 0, 1, 1, 0 },
        { 322, 323, 324, 1, 0, 0, 1 },
        { 424, 425, 426, 0, 1, 1, 0 },
        { 929, 930, 931, 0, 1, 1, 0 },
        { 1115, 1116, 1117, 1, 0, 0, 1 },
        { 1119, 1120, 1121, 0, 1, 1, 0 },
        { 1123, 1124, 1125, 0, 1, 1, 0 },
        // Floor 19 starts with both sets closed: the first use opens A only.
        { 1911, 1912, 1913, 1, 1, 0, 1 },
        { 1915, 1916, 1917, 1, 1, 0, 1 },
        { 1919, 1920, 1921, 0, 0, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.switchEvent << " from " << c.startA << c.startB);
        StoryWorld story;
        story.Flag(c.switchEvent) = 1;
        story.Flag(c.a) = c.startA;
        story.Flag(c.b) = c.startB;
        CEvent& event = story.Start(c.switchEvent);
        EXPECT_EQ(event.TriggerMode, CEvent::kTriggerBlock);
        int frames = 0;
        // The change can fall in step 10 or in step 200, so the loop stops at frame 39 of
        // whichever is playing. The limit of 100 turns a switch that never gets there into a
        // failure instead of an endless loop.
        while (!((event.Step == 10 || event.Step == 200) && event.StepFrame == 39)) {
            ASSERT_EQ(story.Frame(), 0);
            ASSERT_LT(++frames, 100);
        }
        EXPECT_EQ(story.Flag(c.a), c.startA) << "nothing changes before frame 40";
        // This is frame 40, on which both flags must change together.
        ASSERT_EQ(story.Frame(), 0);
        EXPECT_EQ(story.Flag(c.a), c.endA);
        EXPECT_EQ(story.Flag(c.b), c.endB);
        ++frames;
        while (story.Frame() == 0)
            ASSERT_LT(++frames, 100);
        // The frame that returned a result ended the loop without being counted, hence the extra
        // one.
        EXPECT_EQ(frames + 1, 61) << "a use lasts 61 frames";
        EXPECT_EQ(story.Flag(c.switchEvent), 1) << "the switch stays usable";
    }
}

// Both uses share one StoryWorld so that the flags carry over: 0,1 becomes 1,0 after the first use
// and 0,1 again after the second.
TEST(SwitchTest, UsedTwiceTheGatesAreBackAsTheyStarted)
{
    StoryWorld story;
    story.Flag(323) = 0;
    story.Flag(324) = 1;
    for (int use = 0; use < 2; ++use) {
        story.Start(322);
        ASSERT_EQ(story.Play(200), 1);
    }
    EXPECT_EQ(story.Flag(323), 0);
    EXPECT_EQ(story.Flag(324), 1);
}

// Unlike a switch, the reset drives the gates to a fixed state whatever they held before: 1912,
// 1916 and 1920 go to 0, and the other flags from 1910 to 1922 end at 1.
TEST(TrioResetTest, EveryTrioOfTheFloorOpensGateAAndClosesGateB)
{
    StoryWorld story;
    // Flag 1913 alone starts at 0, so the reset has to close an open B gate as well as open the
    // three A gates.
    for (int flag = 1910; flag <= 1922; ++flag)
        story.Flag(flag) = flag == 1913 ? 0 : 1;
    // The second use starts from the state the first one left and must not change it; a reset that
    // toggled its flags would fail here.
    for (int use = 0; use < 2; ++use) {
        story.Start(1910);
        ASSERT_EQ(story.Play(400), 1);
        for (int flag = 1910; flag <= 1922; ++flag) {
            const bool gateA = flag == 1912 || flag == 1916 || flag == 1920;
            EXPECT_EQ(story.Flag(flag), gateA ? 0 : 1) << "flag " << flag << " after use " << use;
        }
    }
}

// Decide is ignored on the first seven frames and ends the gate on the eighth, with the gate's own
// flag left as it was.
TEST(GateTest, AClosedGateShowsItsMessageUntilDecideFromTheEighthFrame)
{
    for (const int gate : { 323, 324, 425, 426, 930, 1117, 1921 }) {
        SCOPED_TRACE(gate);
        StoryWorld story;
        story.Flag(gate) = 1;
        CEvent& event = story.Start(gate);
        EXPECT_EQ(event.TriggerMode, CEvent::kTriggerBlock);
        // Decide is held on frames 2, 4 and 6 and released on 7, so the press on frame 8 is a new
        // one.
        for (int frame = 1; frame < 8; ++frame)
            ASSERT_EQ(story.Frame(frame % 2 == 0 ? DX_PAD_DECIDE : 0), 0) << "frame " << frame;
        // The text and speaker are read before frame 8, because that frame ends the event.
        EXPECT_EQ(event.MessageText, kSealed);
        EXPECT_EQ(event.SpeakerId, 0);
        EXPECT_EQ(story.Frame(DX_PAD_DECIDE), 1);
        EXPECT_EQ(story.Flag(gate), 1) << "a gate writes nothing";
    }
}

// These markers have no trigger, and one started directly returns 1 on its first frame, with no
// button held.
TEST(GateTest, AGateMarkerIsNeverStartedByTheLeaderAndEndsOnItsOnlyFrame)
{
    for (const int marker : { 325, 427, 932, 1118, 1922 }) {
        StoryWorld story;
        CEvent& event = story.Start(marker);
        EXPECT_EQ(event.TriggerMode, CEvent::kTriggerNone) << marker;
        EXPECT_EQ(story.Frame(), 1) << marker;
    }
}

// Tells the two versions apart by the steps in which lines were shown. A JoinedFlag of 1 adds
// steps 100 to 130 between 40 and 200, while 0 and 2 both go straight from 40 to 200.
TEST(ThicketTest, TheLongBranchPlaysOnlyWhileRosterNineHasJustJoined)
{
    struct Case {
        int joined;
        std::vector<int> steps;
    };
    const Case cases[] = {
        { 0, { 10, 20, 30, 40, 200 } },
        { 1, { 10, 20, 30, 40, 100, 110, 120, 130, 200 } },
        { 2, { 10, 20, 30, 40, 200 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        StoryWorld story;
        story.Flag(326) = 1;
        story.world.party->JoinedFlag[9] = c.joined;
        story.Start(326);
        ASSERT_EQ(story.Play(), 1);
        std::vector<int> steps;
        for (const StoryWorld::Shown& shown : story.shown)
            steps.push_back(shown.step);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(story.Flag(326), 1) << "only the guest battle clears the thicket";
    }
}

// Plays each shadow boss to the end and checks what the battle was started with, then what is left
// behind: a defeat count of 100 for each enemy fought, and the event's flag moved from 1 to 2.
TEST(ShadowBossTest, EveryMemberFightsItsCopiesAndRecordsThemAtOneHundred)
{
    struct Case {
        int event;
        std::array<int, 5> enemies;
    };
    // The position in the enemies array matters as well as the number. Event 1812 is the row with
    // three enemies, in slots 1, 3 and 4, with slot 2 left at 0; the others fill slot 1 alone.
    const Case cases[] = {
        { 134, { 0, 9301, 0, 0, 0 } },
        { 327, { 0, 9302, 0, 0, 0 } },
        { 428, { 0, 9303, 0, 0, 0 } },
        { 521, { 0, 9304, 0, 0, 0 } },
        { 620, { 0, 9305, 0, 0, 0 } },
        { 730, { 0, 9306, 0, 0, 0 } },
        { 1420, { 0, 9307, 0, 0, 0 } },
        { 1512, { 0, 9308, 0, 0, 0 } },
        { 1614, { 0, 9309, 0, 0, 0 } },
        { 1812, { 0, 9310, 0, 9311, 9312 } },
        { 2022, { 0, 9313, 0, 0, 0 } },
        { 2023, { 0, 9314, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        StoryWorld story;
        story.Flag(c.event) = 1;
        CEvent& event = story.Start(c.event, 10, 10, 118);
        EXPECT_EQ(event.Param, 118);
        EXPECT_EQ(event.SymbolKind, CEvent::kSymbolBattle);
        ASSERT_EQ(story.Play(), 1);
        // This has to stop the test on a mismatch, since the next line takes the first battle by
        // index.
        ASSERT_EQ(story.battles.size(), 1u);
        const StoryWorld::Started& battle = story.battles[0];
        EXPECT_EQ(battle.step, 10);
        EXPECT_EQ(battle.music, 210);
        EXPECT_EQ(battle.type, 1);
        EXPECT_EQ(battle.enemies, c.enemies);
        EXPECT_EQ(battle.formation[0], 1);
        EXPECT_EQ(battle.formation[1], 2);
        for (const int enemy : c.enemies) {
            // A 0 is an empty slot, so there is no record to look up for it.
            if (enemy != 0) {
                EXPECT_EQ(story.world.party->DefeatCount[enemy], 100) << enemy;
            }
        }
        EXPECT_EQ(story.Flag(c.event), 2);
        EXPECT_TRUE(story.shown.empty()) << "a shadow boss says nothing";
    }
}

TEST(ShadowBossTest, TheMemberEndsAtTheHundredthFrameAfterTheBattleWithTheVeilStillUp)
{
    StoryWorld story;
    story.Flag(134) = 1;
    // This reference is read again after the battle, so the event object has to outlive the change
    // of scene and back.
    CEvent& event = story.Start(134, 10, 10, 112);
    while (story.world.system->SceneCode == CSystem::kSceneEvent)
        ASSERT_EQ(story.Frame(), 0);
    while (story.world.system->SceneCode == CSystem::kSceneBattle)
        story.Frame();
    ASSERT_EQ(event.Step, 20);
    // Counting starts at 1 to include the final frame, whose result ends the loop before the
    // increment: 99 frames return 0 and the 100th ends the event.
    int frames = 1;
    while (story.Frame() == 0)
        ++frames;
    EXPECT_EQ(frames, 100);
}

// Losing must leave no trace of a win: the flag stays at 1, not 2, and the enemy's defeat count
// stays at 0, not 100.
TEST(ShadowBossTest, ADefeatReturnsToTheTownWithTheMemberStillArmed)
{
    StoryWorld story;
    story.Flag(327) = 1;
    // The outcome has to be set before Play reaches the battle.
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    story.Start(327, 10, 10, 116);
    story.Play(3000);
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(story.Flag(327), 1);
    EXPECT_EQ(story.world.party->DefeatCount[9302], 0);
}

} // namespace
