// The story of floors 8 to 12 played in one game's order on one world, from the flags of the first arrival on floor 7
// and what floors 5 to 7 and 16 hand over, played: every event the order needs is armed by the ones before it when its
// turn comes, and the chain ends with the joins, items and flags it promises to floor 13 and later. The grind
// conditions (items found, battles fought, wanderers beaten) are granted where the order meets them, each named.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "story_table.h"

namespace {

TEST(StoryChain, FloorsEightToTwelveArmEachOtherInTheirOrder)
{
    StoryWorld story;
    // The altar's choice brought ティナ; floors 3, 5, 6, 7 and 16 have armed or closed what they hand over.
    story.Flag(513) = 2;
    story.Join(16);
    story.world.eventList->ArmFloors7To21Flags();
    for (const auto& [flag, value] : std::vector<std::pair<int, int>>{ { 318, 2 }, { 512, 2 } })
        story.Flag(flag) = value;
    // The events of floors 5, 6, 7 and 16 that arm this chain's first steps are played, not their flags written, so
    // that a step armed by nothing fails below. Their own floors' chains show that they are armed.
    const std::vector<ChainStep> handovers{
        { 510 },
        { 616, "the stronger necklace bought", [](StoryWorld&) { StoryWorld::Items(29, 1); } },
        { 711, "two hundred battles for ピピ", [](StoryWorld& s) { s.Battles(12, 200); } },
        { 712 },
        { 713 },
        { 714 },
        { 1612 },
    };
    for (const ChainStep& step : handovers) {
        SCOPED_TRACE(testing::Message() << "handing over, event " << step.event);
        if (step.grant)
            step.grant(story);
        story.Flag(step.event) = 1;
        story.Start(step.event);
        ASSERT_EQ(story.Play(), 1);
        ASSERT_EQ(story.Flag(step.event), 2);
    }
    const auto battles = [](std::vector<std::pair<int, int>> counts) {
        return [counts](StoryWorld& s) {
            for (const auto& [member, count] : counts)
                s.Battles(member, count);
        };
    };
    const std::vector<ChainStep> order{
        { 818 },
        { 810 },
        { 812, "three heart crystals", [](StoryWorld&) { StoryWorld::Items(219, 3); } },
        { 811 },
        { 813, "フィオ and マリル seasoned", battles({ { 10, 200 }, { 24, 120 } }) },
        { 816 },
        { 817 },
        { 814 },
        { 815 },
        { 820 },
        { 821 },
        { 822 },
        { 910 },
        { 911, "the great spirit's necklace", [](StoryWorld&) { StoryWorld::Items(30, 1); } },
        { 912 },
        { 915 },
        { 914 },
        { 918 },
        { 920 },
        { 926 },
        { 921 },
        { 922 },
        { 923 },
        { 924 },
        { 913 },
        { 1000 },
        { 1010 },
        { 1011 },
        { 1012 },
        { 1015 },
        { 1013, "the black gear beaten", [](StoryWorld& s) { s.world.party->DefeatCount[8100] = 1; } },
        { 1017 },
        { 1018 },
        { 1019, "フィオ and エルマ seasoned", battles({ { 10, 300 }, { 13, 150 } }) },
        { 823 },
        { 1020 },
        { 1021 },
        { 1110 },
        { 1111, "ルカ seasoned and a hundred drops",
            [](StoryWorld& s) {
                s.Battles(21, 240);
                s.world.party->DropsReceived = 100;
            } },
        { 1112 },
        { 1114 },
        { 1113 },
        { 1210 },
        { 1216 },
        { 1217 },
        { 1212 },
        { 1213 },
        { 1214 },
        { 1211, "thirty wanderers and four companions seasoned",
            [](StoryWorld& s) {
                s.world.party->WanderersDefeated = 30;
                for (const int member : { 36, 37, 27, 29 })
                    s.Battles(member, 300);
            } },
    };
    for (const ChainStep& step : order) {
        SCOPED_TRACE(testing::Message() << "event " << step.event << (step.granted ? ", granted: " : "")
                                        << (step.granted ? step.granted : ""));
        if (step.grant)
            step.grant(story);
        ASSERT_EQ(story.Flag(step.event), 1) << "not armed when its turn comes";
        story.shown.clear();
        story.Start(step.event);
        ASSERT_EQ(story.Play(), 1);
        EXPECT_EQ(story.Flag(step.event), 2) << "not done after its turn";
    }
    for (const int member : { 17, 31, 32, 33, 34, 35, 36, 37, 38, 40, 39, 41, 43, 48 })
        EXPECT_EQ(story.world.party->JoinedFlag[member], 1) << "member " << member;
    // The one the black gear did not decide for said farewell and joined in the chapel.
    EXPECT_EQ(story.Flag(1014), 0);
    EXPECT_EQ(story.Flag(1016), 0);
    EXPECT_EQ(story.Flag(824), 1); // the last thicket waits for floor 13's veterans
    EXPECT_EQ(story.Flag(819), 1); // and the first for floor 7's ice
    EXPECT_EQ(EquipNum[846], 1);
    EXPECT_EQ(EquipNum[219], 0);
    EXPECT_EQ(EquipNum[30], 0);
}

} // namespace
