// Floor 10's story screens kept for a look (screen-story-*.png): the guards' join under one two-row banner.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Floor10StoryScreens, TheGuardsJoinUnderOneBannerOfTwoRows)
{
    StoryScreen screen(10);
    ASSERT_TRUE(screen.PlayTo(1010, 420, 120));
    KeepScreenshot("screen-story-guards-join.png");
    // Both rows of text lie in the banner's middle, one under the other.
    EXPECT_GT(LitShareIn(300, 250, 500, 266), 0.02);
    EXPECT_GT(LitShareIn(300, 268, 500, 284), 0.02);
}

} // namespace
