// The orbs and the hidden bosses played through: the orb trio in sequences, the flash and the narration's timing,
// and each hidden boss's battle, lines, notice and what it stores.
#include "events/map/orb_rows.h"
#include "support/story_world.h"

#include <gtest/gtest.h>

namespace {

// Touching an orb sets its flag to 2 and the odd flag after it to 1, and puts the other two pairs
// back to 1 and 0.
TEST(OrbTest, TheTrioKeepsOnlyTheOrbTouchedLastDone)
{
    struct Case {
        std::vector<int> touched;
        std::array<int, 6> flags; // 1140 to 1145
    };
    // The last row, traced: 1142 gives 1,0,2,1,1,0, then 1140 gives 2,1,1,0,1,0, and 1142 again
    // brings back the first result.
    const Case cases[] = {
        { { 1140 }, { 2, 1, 1, 0, 1, 0 } },
        { { 1140, 1144 }, { 1, 0, 1, 0, 2, 1 } },
        { { 1144, 1142 }, { 1, 0, 2, 1, 1, 0 } },
        { { 1142, 1140, 1142 }, { 1, 0, 2, 1, 1, 0 } },
    };
    for (const Case& c : cases) {
        StoryWorld story;
        for (const int orb : { 1140, 1142, 1144 })
            story.Flag(orb) = 1;
        for (const int orb : c.touched) {
            // An orb can be touched a second time only because touching another one put its flag
            // back from 2 to 1.
            ASSERT_EQ(story.Flag(orb), 1) << "a standing orb is touched";
            story.Start(orb);
            ASSERT_EQ(story.Play(), 1);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(story.Flag(1140 + i), c.flags[i]) << "flag " << 1140 + i << " after " << c.touched.size();
    }
}

TEST(OrbTest, EachOrbIsDoneAfterItsLinesAndNamesTheFloorItChanged)
{
    struct Case {
        int orb;
        int narrationFrame;
        const char* floorLine;
    };
    const Case cases[] = {
        { 825, 1, kOrbFloor9 },
        { 1130, 120, kOrbFloor11 },
        { 1140, 120, kOrbFloor10 },
        { 1352, 1, kOrbFloor13 },
        { 1416, 1, kOrbFloor14 },
        { 1417, 1, kOrbFloor14 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orb);
        StoryWorld story;
        story.Flag(c.orb) = 1;
        CEvent& event = story.Start(c.orb);
        EXPECT_EQ(event.TriggerMode, CEvent::kTriggerBlock);
        while (event.Step != 10)
            ASSERT_EQ(story.Frame(), 0);
        while (event.MessageVisible == 0)
            ASSERT_EQ(story.Frame(), 0);
        // The narration comes on frame 1 of step 10 for some orbs and on frame 120 for others, so
        // the decide timing below counts from this frame, not from the start of the step.
        EXPECT_EQ(event.StepFrame, c.narrationFrame);
        EXPECT_EQ(event.SpeakerId, CEvent::kNarration);
        // Decide from eight frames after the narration: for the early ones it cuts the flash short.
        while (event.StepFrame < c.narrationFrame + 7)
            ASSERT_EQ(story.Frame(event.StepFrame % 2 == 0 ? DX_PAD_DECIDE : 0), 0);
        EXPECT_EQ(event.Step, 10);
        // One frame with the pad released makes the next press a new one. With the narration at
        // 120, the loop above ends by holding decide as StepFrame leaves 126.
        ASSERT_EQ(story.Frame(), 0);
        ASSERT_EQ(story.Frame(DX_PAD_DECIDE), 0);
        EXPECT_EQ(event.Step, 20);
        ASSERT_EQ(story.Play(), 1);
        // The count is asserted first because the floor's line is then taken by index, as the
        // third of the four.
        ASSERT_EQ(story.shown.size(), 4u);
        EXPECT_EQ(story.shown[2].text, c.floorLine);
        EXPECT_EQ(story.Flag(c.orb), 2);
    }
}

// An inert orb plays as many lines as a live one, but its flag stays at 1 where a live orb's goes
// to 2.
TEST(OrbTest, AnInertOrbChangesNothing)
{
    StoryWorld story;
    story.Flag(1141) = 1;
    story.Start(1141);
    ASSERT_EQ(story.Play(), 1);
    EXPECT_EQ(story.shown.size(), 4u);
    EXPECT_EQ(story.Flag(1141), 1);
}

// The battle is started in step 60, so the shown lines jump from step 50 to step 70. The flag goes
// to 2 as for a shadow boss, but the defeat count stays at 0.
TEST(HiddenBossTest, EachFightsToItsOwnMusicThenShowsTheNoticeAndIsDoneWithoutARecord)
{
    struct Case {
        int event;
        int enemy;
    };
    for (const Case& c : { Case{ 1127, 9352 }, Case{ 1415, 9353 }, Case{ 1615, 9354 } }) {
        SCOPED_TRACE(c.event);
        StoryWorld story;
        story.Flag(c.event) = 1;
        story.Start(c.event, 10, 10, 144);
        ASSERT_EQ(story.Play(), 1);
        ASSERT_EQ(story.battles.size(), 1u);
        EXPECT_EQ(story.battles[0].step, 60);
        EXPECT_EQ(story.battles[0].music, 251);
        EXPECT_EQ(story.battles[0].type, 1);
        EXPECT_EQ(story.battles[0].enemies, (std::array<int, 5>{ 0, c.enemy, 0, 0, 0 }));
        std::vector<int> steps;
        for (const StoryWorld::Shown& shown : story.shown)
            steps.push_back(shown.step);
        EXPECT_EQ(steps, (std::vector<int>{ 10, 20, 30, 40, 50, 70, 80, 90 }));
        EXPECT_EQ(story.Flag(c.event), 2);
        EXPECT_EQ(story.world.party->DefeatCount[c.enemy], 0) << "no record";
    }
}

TEST(HiddenBossTest, FloorNinesBossSetsItsItemToOneOnlyAsItEnds)
{
    StoryWorld story;
    story.Flag(933) = 1;
    // Starting from 5 tells setting the count apart from adding to it, since an addition would end
    // at 6 and not 1.
    StoryWorld::Items(320, 5);
    CEvent& event = story.Start(933, 10, 10, 128);
    // Decide alternates with the scene's frame parity so that it is pressed anew each time. The
    // loop also stops if the event ends early, which the assertion on step 140 then catches.
    while (event.Step != 140 && story.Frame(story.world.system->SceneFrame % 2 ? DX_PAD_DECIDE : 0) == 0) {}
    ASSERT_EQ(event.Step, 140);
    EXPECT_EQ(EquipNum[320], 5) << "the banner gives nothing by itself";
    ASSERT_EQ(story.Play(), 1);
    EXPECT_EQ(EquipNum[320], 1);
    EXPECT_EQ(EquipObtained[320], 1);
    EXPECT_EQ(story.Flag(933), 2);
    EXPECT_EQ(story.battles.at(0).enemies[1], 9351);
    ASSERT_EQ(story.shown.size(), 8u);
    EXPECT_EQ(story.shown[5].step, 100);
}

} // namespace
