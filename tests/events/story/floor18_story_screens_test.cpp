// The white light of the guardians drawn with the generated pictures, kept (screen-guardians-*.png,
// KeepScreenshot) for a person to look at: the portraits gone under it, the window still readable.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class GuardianScreensTest : public testing::TestWithParam<bool> {
protected:
    StoryScreen scene{ 18, GetParam() };
};

TEST_P(GuardianScreensTest, TheWhiteLightCoversThePortraitsButNotTheWindow)
{
    scene.story.Flag(1810) = 1;
    scene.story.Start(1810, 55, 33, 76);
    ASSERT_TRUE(scene.PlayTo(100, 20));
    scene.Keep("screen-guardians-white");
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.95); // everything above the window is white
    EXPECT_NE(platform::BackBufferPixel(400, 560) & 0xFFFFFF, 0xFFFFFFu) << "the window is not under the light";
}

INSTANTIATE_TEST_SUITE_P(Effects, GuardianScreensTest, testing::Bool(), EffectsName);

} // namespace
