// Floor 19's arrival scene played through the frame loop, and the message window's test scene, which shows its two
// texts on decide and cancel and never ends.
#include "story_table.h"

namespace {

TEST(Floor19Story, TheArrivalAtTheEdgeOfTheSkyPlaysOnce)
{
    StoryWorld story;
    ExpectCase(story,
        { "", 1900, {}, {}, -1, { 1, 6, 4, 44, 6, 44, 42, 4, 44, 2, 44, 2, 44, 2, 42, 2, 44, 2, 1, 2 },
            { { 1900, 2 } } });
}

TEST(Floor19Story, TheTestSceneShowsItsTextsOnDecideAndCancelAndNeverEnds)
{
    StoryWorld story;
    CEvent& scene = story.Start(10001);
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(story.Frame(), 0);
    EXPECT_EQ(scene.Step, 10);
    EXPECT_EQ(scene.MessageVisible, 0);
    ASSERT_EQ(story.Frame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(scene.SpeakerId, 2);
    const std::string shortText = scene.MessageText;
    ASSERT_EQ(story.Frame(), 0);
    ASSERT_EQ(story.Frame(DX_PAD_CANCEL), 0);
    EXPECT_EQ(scene.SpeakerId, 1);
    EXPECT_GT(scene.MessageText.size(), shortText.size());
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0), 0);
    for (const PortraitSlot& slot : scene.Portraits)
        EXPECT_EQ(slot.CurrentId, 0);
}

} // namespace
