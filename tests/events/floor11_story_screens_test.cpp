// Floor 11's story screens kept for a look (screen-story-*.png): サクヤ's dance under ネネ's magenta flash.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Floor11StoryScreens, TheMagentaFlashIsSolidAtFirstAndFadesOverTheLine)
{
    StoryScreen screen(11);
    ASSERT_TRUE(screen.PlayTo(1114, 100, 5));
    KeepScreenshot("screen-story-magenta-solid.png");
    EXPECT_EQ(platform::BackBufferPixel(400, 300) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(platform::BackBufferPixel(400, 520) & 0xFFFFFF, 0xFF00FFu); // over the window too
    ASSERT_TRUE(screen.PlayTo(1114, 100, 20));
    KeepScreenshot("screen-story-magenta-fading.png");
    EXPECT_NE(platform::BackBufferPixel(400, 300) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_GT(StoryScreen::RedOverBlue(0, 0, 800, 430), -40.0);
}

} // namespace
