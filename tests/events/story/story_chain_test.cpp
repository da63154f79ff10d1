// The story of floors 1 to 3 played in one game's order on one world from the new game's flags: every event the
// order needs is armed by the ones before it when its turn comes, and the game ends with the joins, items and flags
// the chain promises to floors 4 and later. The grind conditions (items found, battles fought, the workshop's
// repair in the town) are granted where the order meets them, each named.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "story_table.h"

namespace {

/// The reminder writes nothing: it stays armed until the event it waits for closes it.
constexpr int kReminder = 113;

TEST(StoryChain, FloorsOneToThreeArmEachOtherInTheirOrderAndLeaveTheLaterFloorsArmed)
{
    StoryWorld story;
    story.world.eventList->ArmNewGameFlags();
    const std::vector<ChainStep> order{
        { 100 },
        { 110 },
        { 113 },
        { 112 },
        { 111 },
        { 114 },
        { 115 },
        { 116, "star sand found", [](StoryWorld&) { StoryWorld::Items(820, 1); } },
        { 117 },
        { 118 },
        { 119 },
        { 133 },
        { 120 },
        { 121, "the workshop's repair in the town",
            [](StoryWorld&) {
                StoryWorld::Items(818, 0);
                StoryWorld::Items(819, 1);
            } },
        { 122 },
        { 123 },
        { 124 },
        { 127, "three healing leaves", [](StoryWorld&) { StoryWorld::Items(13, 3); } },
        { 125 },
        { 130, "the first battle won" },
        { 131 },
        { 132, "twelve companions, five met elsewhere",
            [](StoryWorld& s) {
                for (const int member : { 20, 21, 22, 23, 24 })
                    s.Join(member);
            } },
        { 200 },
        { 210 },
        { 211 },
        { 218, "three shining ores", [](StoryWorld&) { StoryWorld::Items(561, 3); } },
        { 212 },
        { 213 },
        { 214 },
        { 215 },
        { 216 },
        { 217 },
        { 219 },
        { 310 },
        { 311 },
        { 312 },
        { 313 },
        { 314 },
        { 321, "a spirit necklace", [](StoryWorld&) { StoryWorld::Items(28, 1); } },
        { 315 },
        { 317 },
        { 220, "the ice witch's necklace from floor 4", [](StoryWorld&) { StoryWorld::Items(825, 1); } },
        { 316 },
        { 318, "a hundred battles for フィオ", [](StoryWorld& s) { s.Battles(10, 100); } },
        { 319 },
        { 320 },
    };
    for (const ChainStep& step : order) {
        SCOPED_TRACE(testing::Message() << "event " << step.event << (step.granted ? ", granted: " : "")
                                        << (step.granted ? step.granted : ""));
        if (step.grant)
            step.grant(story);
        // 130 has no marker: the dungeon starts it after a battle while its flag is not 2.
        if (step.event != 130) {
            ASSERT_EQ(story.Flag(step.event), 1) << "not armed when its turn comes";
        }
        story.shown.clear();
        story.Start(step.event);
        ASSERT_EQ(story.Play(), 1);
        EXPECT_EQ(story.Flag(step.event), step.event == kReminder ? 1 : 2) << "not done after its turn";
    }
    EXPECT_EQ(story.Flag(kReminder), 2); // closed by カザミ's map
    for (const int member : { 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 19 })
        EXPECT_EQ(story.world.party->JoinedFlag[member], 1) << "member " << member;
    EXPECT_EQ(story.world.party->JoinedFlag[44], 0);
    EXPECT_EQ(story.world.party->JoinedFlag[42], 0);
    // The later floors' threads: 419 (117), 410 (216), 412 (217), 413 (313), 415 (315), 420 (312), 612 (321).
    for (const int flag : { 419, 410, 412, 413, 415, 420, 612, 43, 40 })
        EXPECT_EQ(story.Flag(flag), 1) << "flag " << flag;
    EXPECT_EQ(story.Flag(326), 2); // the thicket gave way to the guardian's fall
    EXPECT_EQ(story.Flag(510), 0); // the third shrine find is floor 4's
    EXPECT_EQ(story.Flag(513), 0); // 413 is still to be fought
    EXPECT_EQ(EquipNum[817], 1);
    EXPECT_EQ(EquipNum[821], 1);
    EXPECT_EQ(EquipNum[822], 1);
    EXPECT_EQ(EquipNum[826], 0); // handed to オルガ
    EXPECT_EQ(EquipNum[824], 0);
    EXPECT_EQ(EquipNum[825], 0);
}

} // namespace
