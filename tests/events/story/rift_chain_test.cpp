// The post-game's rift chain played through the frame loop in its order, each link arming the next and the last
// undoing the distorted space, which until then blocks its cell and replays its scene on every decide.
#include "story_table.h"

namespace {

// Each test builds its own StoryWorld and plays events on it, then reads the flags: 0 is a link
// still waiting, 1 an armed one and 2 a finished one. The links share one world, so the flag a
// link sets is the state the next pass starts from.
TEST(RiftChain, TheThreeRiftsCloseInOrderAndTheLastUndoesTheDistortedSpace)
{
    StoryWorld story;
    story.Flag(1611) = 1;
    struct Link {
        int event;
        int boss;
        int next;
        std::vector<int> speakers;
    };
    // The last link has next 0, which skips the checks on a following link; 1611 is then expected
    // at 2 after the loop.
    const Link links[] = {
        { 1610, 9341, 1710, { 2, 1, 2, 1, 44, 2, 44, 2, 44, 1, 2, 44, 1, 2, 1, 44, 44, 1, 44, 1, 1, 44, 2, 1, 2 } },
        { 1710, 9342, 1811, { 44, 1, 1, 2, 1, 44, 1, 2, 44, 1, 44, 1, 2, 1, 2 } },
        { 1811, 9343, 0, { 44, 1, 44, 1, 44, 1, 2, 1, 1, 44, 44, 2, 1, 44, 1 } },
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.event);
        // The world outlives each pass, so what earlier links recorded must go, or the speakers
        // and the single battle expected below would include theirs.
        story.shown.clear();
        story.battles.clear();
        // Starting from zero ties the 100 expected below to this link's battle.
        story.world.party->DefeatCount[link.boss] = 0;
        if (link.next > 0) {
            EXPECT_EQ(story.Flag(link.next), 0) << "the next link waits";
        }
        ASSERT_TRUE(PlayCase(story, { "", link.event }));
        EXPECT_EQ(Speakers(story), link.speakers);
        ASSERT_EQ(story.battles.size(), 1u);
        EXPECT_EQ(story.battles[0].music, 230);
        EXPECT_EQ(story.battles[0].enemies, (std::array<int, 5>{ 0, link.boss, 0, 0, 0 }));
        EXPECT_EQ(story.world.party->DefeatCount[link.boss], 100);
        EXPECT_EQ(story.Flag(link.event), 2);
        if (link.next > 0) {
            EXPECT_EQ(story.Flag(link.next), 1);
            EXPECT_EQ(story.Flag(1611), 1);
        }
    }
    EXPECT_EQ(story.Flag(1611), 2);
}

TEST(RiftChain, TheDistortedSpaceReplaysItsScenesOnEveryDecideAndStaysArmed)
{
    StoryWorld story;
    // The second visit runs on the same world, so it fails if the first one used the scene up.
    for (int visit = 0; visit < 2; ++visit) {
        story.shown.clear();
        ASSERT_TRUE(PlayCase(story, { "", 1611 }));
        EXPECT_EQ(Speakers(story), (std::vector<int>{ 1, -1, 2, 44, 2, 44, 2, 1, 44, 1 }));
        EXPECT_EQ(story.Flag(1611), 1);
    }
    EXPECT_EQ(story.Start(1611).TriggerMode, CEvent::kTriggerBlock);
}

TEST(RiftChain, ALostRiftLeavesItsLinkArmedAndTheNextOneWaiting)
{
    StoryWorld story;
    PlayToDefeat(story, 1610);
    EXPECT_EQ(story.Flag(1610), 1);
    EXPECT_EQ(story.Flag(1710), 0);
}

} // namespace
