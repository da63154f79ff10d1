#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "title/title.h"

#include <gtest/gtest.h>

namespace {
// Share of the screen that is not black.
double LitShare()
{
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    for (int i = 0; i < 800 * 600; ++i)
        lit += (pixels[i] & 0xFFFFFF) != 0;
    return lit / (800.0 * 600.0);
}

TEST(TitleScreenTest, GeneratedDataShowsTheIntroAndTheMenu)
{
    GameHarness harness(HarnessData::Generated);
    CTitle& title = *harness.game().Title;
    ASSERT_TRUE(harness.StepFrames(60));
    EXPECT_GT(LitShare(), 0.5) << "the intro picture has faded in";
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(title.TitleState, CTitle::kStateMenu);
    ASSERT_TRUE(harness.StepFrames(90));
    EXPECT_GT(LitShare(), 0.5) << "the background, layers and entries of the menu";
    EXPECT_EQ(harness.system().CurrentBgm, 1);
    EXPECT_NE(harness.system().BgmHandle, -1) << "the title music was found";
}
} // namespace
