// Floor 11's story screens kept for a look (screen-story-*.png): サクヤ's dance under ネネ's magenta flash.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

class Floor11StoryScreens : public testing::TestWithParam<bool> {
protected:
    StoryScreen screen{ 11, GetParam() };
};

TEST_P(Floor11StoryScreens, TheMagentaFlashIsSolidAtFirstAndFadesOverTheLine)
{
    ASSERT_TRUE(screen.PlayTo(1114, 100, 5));
    screen.Keep("screen-story-magenta-solid");
    EXPECT_EQ(platform::BackBufferPixel(400, 300) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(platform::BackBufferPixel(400, 520) & 0xFFFFFF, 0xFF00FFu); // over the window too
    ASSERT_TRUE(screen.PlayTo(1114, 100, 20));
    screen.Keep("screen-story-magenta-fading");
    EXPECT_NE(platform::BackBufferPixel(400, 300) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_GT(StoryScreen::RedOverBlue(0, 0, 800, 430), -40.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, Floor11StoryScreens, testing::Bool(), EffectsName);

} // namespace
