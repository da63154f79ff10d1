// The story of floors 4 to 7 played in one game's order on one world, from the flags, joins and items floors 1 to 3
// leave at the first arrival on floor 4: every event the order needs is armed by the ones before it (or by the
// floors' arming at their first arrival) when its turn comes, グレン's chain brings him in across three floors, and
// the game ends with the joins, items and flags the chain promises to floor 8 and later. Grind conditions (kinds
// beaten, battles fought, items found, floor 8's two roots) are granted where the order meets them, each named.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "story_table.h"
#include "system/system.h"

namespace {

/// The state floors 1 to 3 leave behind: the threads they armed for floor 4 and later, the finds, the joins.
void FloorsOneToThreeDone(StoryWorld& story)
{
    for (const int flag : { 214, 310, 317, 320, 321 })
        story.Flag(flag) = 2;
    for (const int flag : { 410, 412, 413, 415, 419, 420, 612, 220 })
        story.Flag(flag) = 1;
    for (int member = 1; member <= 15; ++member)
        story.Join(member);
    story.Join(19);
    for (const int item : { 821, 822, 824 })
        StoryWorld::Items(item, 1);
}

constexpr int kWandererJoin = 619;

void BeatKinds(StoryWorld& story, int kinds)
{
    for (int enemy = 100; enemy < 100 + kinds; ++enemy)
        story.world.party->DefeatCount[enemy] = 1;
}

TEST(StoryChainFloorsFourToSeven, EveryEventIsArmedInTurnAndTheChainBringsItsJoins)
{
    StoryWorld story;
    FloorsOneToThreeDone(story);
    story.world.eventList->ArmFloors4To6Flags();
    story.world.system->YesNoCursor = 0;
    const std::vector<ChainStep> order{
        { 400 },
        { 410, "thirty kinds beaten", [](StoryWorld& s) { BeatKinds(s, 30); } },
        { 411 },
        { 412 },
        { 413 },
        { 415 },
        { 220 }, // the mask mended on floor 2 with the necklace: ティナ's thread and ラザン's both closed
        { 416 },
        { 417 },
        { 418 },
        { 419 },
        { 420, "fifty battles for ピピ", [](StoryWorld& s) { s.Battles(12, 50); } },
        { 421 },
        { 422, nullptr, {}, true },
        { 510 },
        { 511 },
        { 512, "a hundred and twenty battles for オルガ", [](StoryWorld& s) { s.Battles(15, 120); } },
        { 513 },
        { 514, "a hundred battles for ピピ", [](StoryWorld& s) { s.Battles(12, 100); } },
        { 515 },
        // The library keeper's request in the town arms the five stones.
        { 50, "the library keeper's talks in the town", [](StoryWorld& s) { s.Flag(50) = 1; } },
        { 516 },
        { 520 },
        { 422, nullptr, {}, true },
        { 610 },
        { 611, "a hundred and fifty battles for ピピ", [](StoryWorld& s) { s.Battles(12, 150); } },
        { 612 },
        { 613 },
        { 614 },
        { 615 },
        { 616, "a stronger spirit necklace", [](StoryWorld&) { StoryWorld::Items(29, 1); } },
        { 619 },
        { 422 },
        { 700, "the first arrival on floor 7", [](StoryWorld& s) { s.world.eventList->ArmFloors7To21Flags(); } },
        { 710 },
        { 722 },
        { 723 },
        { 721 },
        { 711, "two hundred battles for ピピ", [](StoryWorld& s) { s.Battles(12, 200); } },
        { 712 },
        { 719 },
        { 720 },
        { 718, nullptr, {}, true },
        { 718, "floor 8's two roots quieted",
            [](StoryWorld& s) {
                s.Flag(816) = 2;
                s.Flag(817) = 2;
            } },
        { 713 },
        { 714 },
        { 715 },
        { 716 },
        { 717 },
        { 729 },
    };
    for (const ChainStep& step : order) {
        SCOPED_TRACE(testing::Message() << "event " << step.event << (step.granted ? ", granted: " : "")
                                        << (step.granted ? step.granted : ""));
        if (step.grant)
            step.grant(story);
        // 619 has no marker: the victory over the colonnade's wanderer starts it while its flag is not 2.
        if (step.event != kWandererJoin) {
            ASSERT_EQ(story.Flag(step.event), 1) << "not armed when its turn comes";
        }
        story.shown.clear();
        story.Start(step.event);
        ASSERT_NE(story.Play(), 0) << "did not end"; // the town's talk ends back in the town

        EXPECT_EQ(story.Flag(step.event), step.waits ? 1 : 2) << "not done after its turn";
    }
    for (const int member : { 16, 18, 21, 22, 23, 24, 25, 26, 27, 28, 30 })
        EXPECT_EQ(story.world.party->JoinedFlag[member], 1) << "member " << member;
    for (const int member : { 17, 31, 33, 38, 40 })
        EXPECT_EQ(story.world.party->JoinedFlag[member], 0) << "member " << member;
    EXPECT_EQ(story.Flag(513), 2);
    // The later floors' threads: ピピ's belfry (811), リリカ (818), フィオ's thicket (819), ジン (910), the altar's
    // other one (1011), ルカ's tablets (1111, 1310, 1410).
    for (const int flag : { 811, 818, 910, 1011, 1111, 1310, 1410 })
        EXPECT_EQ(story.Flag(flag), 1) << "flag " << flag;
    EXPECT_EQ(story.Flag(819), 2);
    for (const int stone : { 841, 842, 843, 844, 845 })
        EXPECT_EQ(EquipNum[stone], 1) << "stone " << stone;
    for (const int item : { 821, 822, 823, 839, 840 })
        EXPECT_EQ(EquipNum[item], 0) << "item " << item; // the shrine's finds with ルカ, the lamp and ring with グレン
}

} // namespace
