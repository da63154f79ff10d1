// The pillars of light played through the frame loop: the scene each count of pillars done picks, the pillar's own
// flag, and the first pillar's light, which no decide shortens.
#include "story_table.h"
#include "support/param_name.h"

namespace {

const std::vector<int> kFirstPillar{ 1, -1, 2, 1, 44, 29, 2, 1, 44, 29, 1, 0, 0, 1, 2, 1, 1, 44, 1, 29, 2, 2, 2, 29, -1,
    1, 2, 1, 2, 1, 29, 44, 1, 29 };
const std::vector<int> kMiddlePillar{ 2, 1, 1, 44 };
const std::vector<int> kLastPillar{ 2, 1, 1, 4, 1, 2, 4, 1, 1, 4, 2, 4, 44, 1, 2, 44, 1, 44, 1, 44, 4, 2, 1, 44 };

class Floor21Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor21Story, PlaysTheSceneOfItsCountAndVanishes)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor21Story, testing::Values(
    StoryCase{ "NoneDonePlaysTheFirstScene", 2110, { { 2111, 1 }, { 2112, 1 }, { 2113, 1 } }, {}, -1, kFirstPillar,
        { { 2110, 2 }, { 2111, 1 } } },
    StoryCase{ "OneDonePlaysTheShortScene", 2111, { { 2110, 2 }, { 2112, 1 }, { 2113, 1 } }, {}, -1, kMiddlePillar,
        { { 2111, 2 }, { 2112, 1 } } },
    StoryCase{ "TwoDonePlayTheShortScene", 2112, { { 2110, 2 }, { 2111, 2 }, { 2113, 1 } }, {}, -1, kMiddlePillar,
        { { 2112, 2 } } },
    StoryCase{ "ThreeDonePlayTheLastScene", 2113, { { 2110, 2 }, { 2111, 2 }, { 2112, 2 } }, {}, -1, kLastPillar,
        { { 2113, 2 } } },
    StoryCase{ "ThreeDoneInAnyOrder", 2110, { { 2111, 2 }, { 2112, 2 }, { 2113, 2 } }, {}, -1, kLastPillar,
        { { 2110, 2 } } }),
    ParamName());
// clang-format on

TEST(Floor21Light, TheFirstPillarsFloodLastsSixHundredFramesWhateverIsPressed)
{
    StoryWorld story;
    story.Flag(2112) = 1;
    story.Start(2112);
    for (int i = 0; i < 20000 && !(story.Running() && story.Running()->Step == 210); ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    ASSERT_EQ(story.Running()->Step, 210);
    ASSERT_EQ(story.Running()->StepFrame, 0);
    int frames = 0;
    while (story.Running()->Step == 210 && frames < 1000)
        story.Frame(frames++ % 2 == 0 ? DX_PAD_DECIDE : 0);
    EXPECT_EQ(story.Running()->Step, 220);
    EXPECT_EQ(frames, 600);
}

// The line that ends the light of the short and the last scenes comes at frame 300 and holds for 68 frames more.
TEST(Floor21Light, TheLineAfterTheShortAndLastLightTakesDecideOnlyFromFrame368)
{
    struct Scene {
        int pillarsDone;
        int step;
    };
    // The step the pillar is on once decide has been tapped on `frame` of the scene's step alone.
    const auto stepAfterTapOn = [](const Scene& scene, int frame) {
        StoryWorld story;
        const int pillars[] = { 2111, 2112, 2113 };
        for (int i = 0; i < 3; ++i)
            story.Flag(pillars[i]) = i < scene.pillarsDone ? 2 : 1;
        story.Flag(2110) = 1;
        story.Start(2110);
        for (int i = 0; i < 20000 && story.Running() && story.Running()->Step != scene.step; ++i)
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        while (story.Running() && story.Running()->StepFrame + 1 < frame)
            story.Frame();
        story.Frame(DX_PAD_DECIDE);
        return story.Running() ? story.Running()->Step : 0;
    };
    for (const Scene scene : { Scene{ 1, 520 }, Scene{ 3, 1020 } }) {
        SCOPED_TRACE(scene.step);
        EXPECT_EQ(stepAfterTapOn(scene, 308), scene.step);
        EXPECT_EQ(stepAfterTapOn(scene, 367), scene.step);
        EXPECT_EQ(stepAfterTapOn(scene, 368), scene.step + 10);
    }
}

} // namespace
