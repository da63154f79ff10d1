// Floor 5's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, the side scenes at the edges of their battle counts, and the choice of 513 read from its own keys.
#include "events/story/floor05_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"
#include "system/system.h"

namespace {

class Floor05Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor05Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor05Story, testing::Values(
    StoryCase{ "LucaTakesTheThreeFindsAndJoins", 510, {}, { { 821, 2 }, { 822, 1 }, { 823, 3 } }, -1,
        { 21, 1, 3, 21, 3, 21, 2, 21, 21, 2, 21, 21, 21, 3, 21, 21, 2, 21, 21, 21, 1, 2, 21, 21, 21, 2, 21, 1, 21, 2,
          3, 1, 2, 2, 21, 21, 1, 21, 2, 21, 21 },
        { { 510, 2 }, { 1111, 1 }, { 1310, 1 }, { 1410, 1 } }, { { 821, 0 }, { 822, 0 }, { 823, 0 } }, 21 },
    StoryCase{ "KoyoWinsHerLampBackAndJoins", 511, {}, { { 839, 0 } }, -1,
        { 2, 2, 1, 1, 23, 2, 4, 1, 2, 23, 2, 23, 1, 2, 23, 2, 2, 23, 1, 2, 23, 2, 23, 1, 23, 23, 1, 2, 23 },
        { { 511, 2 }, { 610, 1 } }, { { 839, 1 } }, 23 },
    StoryCase{ "AHeldLampIsNotCountedTwice", 511, {}, { { 839, 2 } }, -1, {}, { { 511, 2 } }, { { 839, 2 } } },
    StoryCase{ "SophiaTestsThePartyAndJoins", 515, {}, {}, -1,
        { 0, 2, 1, 22, 2, 22, 1, 22, 22, 2, 22, 22, 1, 2, 22, 2, 22, 2, 22, 1, 22, 2, 22, 2, 22, 1, 2, 1, 22, 22, 1,
          22, 2, 1, 2, 1, 2, 22, 2 },
        { { 515, 2 } }, {}, 22 },
    StoryCase{ "TheFireStoneWon", 516, {}, { { 841, 0 } }, -1, { 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 3, 1, 2, 3, 2, 3, 1 },
        { { 516, 2 } }, { { 841, 1 } } },
    StoryCase{ "AHeldFireStoneIsKept", 516, {}, { { 841, 2 } }, -1, {}, { { 516, 2 } }, { { 841, 2 } } },
    StoryCase{ "TheBarrierStands", 517, {}, {}, -1, { 1, 2 }, { { 517, 1 } } },
    StoryCase{ "IrisAndHerBell", 520, { { 713, 0 } }, {}, -1,
        { 0, 2, 1, 32, 2, 32, 32, 1, 2, 2, 32, 32, 32, 2, 1, 32, 32, 2, 32, 32, 1, 32, 2, 1 },
        { { 520, 2 }, { 713, 1 } } }),
    ParamName());
// clang-format on

TEST(Floor05StoryCounts, SideScenesCompleteFromTheirBattleCountOn)
{
    // The count asked of a member follows the member's number: 120 for 15, 100 for 12. The first
    // list is the version below the count and the second the one that completes; 611 is the event
    // the completed 514 arms.
    ExpectCountedScene({ 512, 15, 120, { 2, 1, 1, 2, 2, 1, 1, 2, 1 }, { 2, 1, 15, 15, 15, 1, 15, 15, 2, 15, 1 } });
    ExpectCountedScene({ 514, 12, 100, { 12, 1, 12, 12, 2 }, { 12, 12, 1, 12, 2, 2, 1, 2, 12 }, 611 });
}

// Both endings share these lines, so the choice alone decides which of the next two lists follows.
const std::vector<int> kBeforeTheChoice{ 4, 1, 0, 0, 0, 16, 17, 1, 17, 16, 17, 4, 17, 16, 1, 17, 4, 17, 16, 17, 16, 16,
    4, 1, 4, 1, 1, 16, 17, 1, 17, 16, 1 };
// In both endings 16 and 17 each speak within the first six lines; after that only the one who
// joins is heard, with 1 and 4.
const std::vector<int> kTinasEnding{ 1, 16, 17, 16, 16, 17, 4, 1, 4, 16, 16, 1, 16, 1, 16, 1, 16, 16, 1, 16, 1, 16 };
const std::vector<int> kRazansEnding{ 1, 17, 16, 17, 17, 16, 4, 1, 4, 17, 1, 17, 1, 4, 17, 4, 17, 4 };

TEST(Floor05StoryChoice, TheCursorLeftByAnEarlierQuestionPicksTheEnding)
{
    for (const int cursor : { 0, 1 }) {
        SCOPED_TRACE(cursor);
        StoryWorld story;
        // Set before the event starts: 513 does not put the cursor back, so a decide takes
        // whatever an earlier question left. 0 ends with 513 at 2 and member 16 joining, 1 with
        // 513 at 3 and member 17.
        story.world.system->YesNoCursor = cursor;
        ASSERT_TRUE(PlayCase(story, { "", 513 }));
        EXPECT_EQ(Speakers(story), Joined({ kBeforeTheChoice, cursor == 0 ? kTinasEnding : kRazansEnding }));
        EXPECT_EQ(story.Flag(513), cursor == 0 ? 2 : 3);
        // 714 is armed by either ending and later picks its own version by whether 513 holds 2 or
        // 3.
        EXPECT_EQ(story.Flag(714), 1);
        EXPECT_EQ(story.world.party->JoinedFlag[16], cursor == 0 ? 1 : 0);
        EXPECT_EQ(story.world.party->JoinedFlag[17], cursor == 0 ? 0 : 1);
    }
}

TEST(Floor05StoryChoice, LeftAndRightFlipFromTheTenthFrameAndCancelIsNoAnswer)
{
    StoryWorld story;
    story.world.system->YesNoCursor = 0;
    story.Flag(513) = 1;
    story.Start(513);
    // The key alternates with empty frames to bring the event through its lines, and the loop
    // stops on arriving at the choice.
    for (int i = 0; i < 20000 && story.Running()->Step != kEvent513ChoiceStep; ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    ASSERT_EQ(story.Running()->Step, kEvent513ChoiceStep);
    // Frame by frame from the choice's first: keys before the tenth frame do nothing, cancel never answers.
    const int pads[] = { DX_PAD_RIGHT, 0, DX_PAD_DECIDE, 0, DX_PAD_LEFT, 0, 0, 0, 0, DX_PAD_CANCEL, 0, DX_PAD_RIGHT, 0,
        DX_PAD_LEFT, 0, DX_PAD_RIGHT };
    // Decide on the third frame or cancel on the tenth would leave the choice step if it were
    // taken, which the check after the loop would show. Right, left and right on frames 12, 14 and
    // 16 then move the cursor from 0 to 1, back to 0 and to 1.
    for (const int pad : pads)
        story.Frame(pad);
    EXPECT_EQ(story.Running()->Step, kEvent513ChoiceStep);
    EXPECT_EQ(story.world.system->YesNoCursor, 1);
    // An empty frame lets right go, so decide arrives as a fresh press on its own.
    story.Frame(0);
    story.Frame(DX_PAD_DECIDE);
    EXPECT_EQ(story.Running()->Step, kEvent513SecondEnding);
}

class Floor05Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor05Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// 516's boss has 9070, outside the run of the other two; the stone battles of floors 6 and 7
// continue from it with 9071 to 9074.
INSTANTIATE_TEST_SUITE_P(Events, Floor05Battles,
    testing::Values(BattleCase{ 511, 120, 210, { 0, 9050, 0, 0, 0 }, 9050 },
        BattleCase{ 515, 170, 220, { 0, 9051, 0, 0, 0 }, 9051 },
        BattleCase{ 516, 100, 210, { 0, 9070, 0, 0, 0 }, 9070 }));

} // namespace
