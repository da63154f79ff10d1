// Floor 8's story screens kept for a look (screen-story-*.png): the flower thawing under the window.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

class Floor08StoryScreens : public testing::TestWithParam<bool> {
protected:
    StoryScreen screen{ 8, GetParam() };
};

TEST_P(Floor08StoryScreens, TheThawingFlowerGlowsOrangeUnderTheWindow)
{
    screen.story.Battles(10, 200);
    screen.story.Battles(24, 120);
    ASSERT_TRUE(screen.PlayTo(813, 320, 10));
    const double before = StoryScreen::RedOverBlue(0, 0, 800, 430);
    ASSERT_TRUE(screen.PlayTo(813, 330, 20));
    screen.Keep("screen-story-flower-flash");
    ASSERT_TRUE(screen.PlayTo(813, 340, 10));
    screen.Keep("screen-story-flower-glow");
    EXPECT_GT(StoryScreen::RedOverBlue(0, 0, 800, 430) - before, 60.0);
    // The window keeps its own colours over the glow.
    EXPECT_LT(StoryScreen::RedOverBlue(200, 466, 600, 520), 40.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, Floor08StoryScreens, testing::Bool(), EffectsName);

} // namespace
