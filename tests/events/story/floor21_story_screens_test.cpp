// A pillar's light drawn with the generated pictures, kept (screen-pillar-*.png, KeepScreenshot) for a person to
// look at: the light swelling over the crown's hall under the line, then flooding it.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class PillarScreensTest : public testing::TestWithParam<bool> {
protected:
    StoryScreen scene{ 21, GetParam() };
};

TEST_P(PillarScreensTest, TheFirstPillarsLightSwellsAndFloodsTheHall)
{
    scene.story.Flag(2110) = 1;
    scene.story.Start(2110, 64, 86);
    ASSERT_TRUE(scene.PlayTo(180, 20));
    scene.Keep("screen-pillar-swelling");
    const uint32_t swelling = platform::BackBufferPixel(400, 300) & 0xFFFFFF;
    ASSERT_TRUE(scene.PlayTo(210, 200));
    scene.Keep("screen-pillar-flood");
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.95);
    EXPECT_NE(swelling, 0xFFFFFFu) << "the hall still shows through the swelling light";
}

INSTANTIATE_TEST_SUITE_P(Effects, PillarScreensTest, testing::Bool(), EffectsName);

} // namespace
