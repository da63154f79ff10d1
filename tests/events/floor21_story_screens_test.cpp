// A pillar's light drawn with the generated pictures, kept (screen-pillar-*.png, KeepScreenshot) for a person to
// look at: the light swelling over the crown's hall under the line, then flooding it.
#include "story_screen_world.h"
#include "support/screen_look.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class PillarScreensTest : public testing::TestWithParam<bool> {
protected:
    std::string Name(const char* shot) const
    {
        return std::string("screen-pillar-") + shot + (GetParam() ? "" : "-plain") + ".png";
    }

    StoryScreenWorld scene{ 21, GetParam() };
};

TEST_P(PillarScreensTest, TheFirstPillarsLightSwellsAndFloodsTheHall)
{
    scene.story.Flag(2110) = 1;
    scene.story.Start(2110, 64, 86);
    ASSERT_TRUE(scene.PlayTo(180, 20));
    KeepScreenshot(Name("swelling").c_str());
    const uint32_t swelling = platform::BackBufferPixel(400, 300) & 0xFFFFFF;
    ASSERT_TRUE(scene.PlayTo(210, 200));
    KeepScreenshot(Name("flood").c_str());
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.95);
    EXPECT_NE(swelling, 0xFFFFFFu) << "the hall still shows through the swelling light";
}

INSTANTIATE_TEST_SUITE_P(Effects, PillarScreensTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "On" : "Off"); });

} // namespace
