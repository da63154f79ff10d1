// The cold light of the waking root drawn with the generated pictures, kept (screen-cold-light-*.png,
// KeepScreenshot) for a person to look at: the steam core tinted blue under the line.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ColdLightScreensTest : public testing::TestWithParam<bool> {
protected:
    StoryScreen scene{ 13, GetParam() };
};

TEST_P(ColdLightScreensTest, TheRootWakesUnderABlueLight)
{
    scene.story.Battles(10, 400);
    scene.story.Battles(9, 200);
    scene.story.Flag(1312) = 1;
    scene.story.Start(1312, scene.story.world.dungeon->PosX, scene.story.world.dungeon->PosY);
    ASSERT_TRUE(scene.PlayTo(350, 5));
    scene.Keep("screen-cold-light");
    const uint32_t pixel = platform::BackBufferPixel(400, 200);
    EXPECT_GT(pixel & 0xFF, ((pixel >> 16) & 0xFF) + 40) << "blue stands well above red in the light";
}

INSTANTIATE_TEST_SUITE_P(Effects, ColdLightScreensTest, testing::Bool(), EffectsName);

} // namespace
