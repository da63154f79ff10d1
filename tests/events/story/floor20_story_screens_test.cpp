// The final event's screens drawn with the generated pictures, kept (screen-final-*.png, KeepScreenshot) for a person
// to look at: the confrontation over the dungeon, the white-out of the lord's fall, and both epilogue scenes.
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class FinalScreensTest : public testing::TestWithParam<bool> {
protected:
    FinalScreensTest()
    {
        scene.story.Flag(2013) = 1;
        scene.story.Start(2013, 60, 108, 100);
    }
    bool PlayTo(int step, int frame) { return scene.PlayTo(step, frame); }

    StoryScreen scene{ 20, GetParam() };
};

TEST_P(FinalScreensTest, TheConfrontationTheFallAndTheEpilogue)
{
    ASSERT_TRUE(PlayTo(150, 40));
    scene.Keep("screen-final-confrontation");
    EXPECT_GT(LitShareIn(0, 0, 260, 430), 0.2); // the lord's standing picture on the left
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window

    ASSERT_TRUE(PlayTo(360, 100));
    scene.Keep("screen-final-white-out");
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.9);

    ASSERT_TRUE(PlayTo(600, 20));
    scene.Keep("screen-final-altar");
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.3); // the town's altar behind the portraits

    ASSERT_TRUE(PlayTo(1030, 20));
    scene.Keep("screen-final-open-gate");
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.3);
}

class RushScreensTest : public testing::TestWithParam<bool> {
protected:
    StoryScreen scene{ 20, GetParam() };
};

TEST_P(RushScreensTest, TheFlashFadesAndThePrizesBannerComes)
{
    scene.story.Flag(2020) = 1;
    scene.story.Start(2020, 68, 83, 115);
    ASSERT_TRUE(scene.PlayTo(150, 30));
    scene.Keep("screen-rush-flash");
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.95);
    ASSERT_TRUE(scene.PlayTo(150, 135));
    scene.Keep("screen-rush-prize");
    EXPECT_GT(LitShareIn(0, 240, 800, 300), 0.5); // the banner's band
}

INSTANTIATE_TEST_SUITE_P(Effects, RushScreensTest, testing::Bool(), EffectsName);

INSTANTIATE_TEST_SUITE_P(Effects, FinalScreensTest, testing::Bool(), EffectsName);

} // namespace
