// Floor 9's story screens kept for a look (screen-story-*.png): ネネ shedding her cloak in a white light.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

class Floor09StoryScreens : public testing::TestWithParam<bool> {
protected:
    StoryScreen screen{ 9, GetParam() };
};

TEST_P(Floor09StoryScreens, NeneShedsHerCloakInAWhiteLight)
{
    ASSERT_TRUE(screen.PlayTo(913, 250, 8));
    screen.Keep("screen-story-nene-cloaked");
    EXPECT_EQ(screen.story.Running()->Portraits[0].CurrentId, 103);
    ASSERT_TRUE(screen.PlayTo(913, 250, 79));
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.95); // the light at its height covers everything
    ASSERT_TRUE(screen.PlayTo(913, 250, 240));
    screen.Keep("screen-story-nene-unveiled");
    EXPECT_EQ(screen.story.Running()->Portraits[0].CurrentId, 106);
    EXPECT_EQ(screen.story.Running()->SpeakerId, 25);
}

INSTANTIATE_TEST_SUITE_P(Effects, Floor09StoryScreens, testing::Bool(), EffectsName);

} // namespace
