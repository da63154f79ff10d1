// Floor 10's story screens kept for a look (screen-story-*.png): the guards' join under one two-row banner.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

class Floor10StoryScreens : public testing::TestWithParam<bool> {
protected:
    StoryScreen screen{ 10, GetParam() };
};

TEST_P(Floor10StoryScreens, TheGuardsJoinUnderOneBannerOfTwoRows)
{
    ASSERT_TRUE(screen.PlayTo(1010, 420, 120));
    screen.Keep("screen-story-guards-join");
    // Both rows of text lie in the banner's middle, one under the other.
    EXPECT_GT(LitShareIn(300, 250, 500, 266), 0.02);
    EXPECT_GT(LitShareIn(300, 268, 500, 284), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Effects, Floor10StoryScreens, testing::Bool(), EffectsName);

} // namespace
