// The mechanisms' screens drawn with the generated pictures, each kept for a person to look at: the switch's flash
// at its brightest, a hidden boss's notice over its last line, and a circle's window notice.
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "support/story_world.h"

#include <gtest/gtest.h>

namespace {

class MechanismScreensTest : public testing::Test {
protected:
    MechanismScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.dungeon->Floor = 3;
        story.world.dungeon->ReadFloorMaps(3);
    }
    /// Frames with decide pressed on every other one until the running event stands at `frame` of `step`.
    void RunTo(int step, int frame)
    {
        for (int i = 0; i < 5000 && story.Running(); ++i) {
            const CEvent& event = *story.Running();
            if (event.Step == step && event.StepFrame == frame)
                return;
            story.Frame(i % 2 == 0 && !(event.Step == step) ? DX_PAD_DECIDE : 0);
        }
        FAIL() << "never reached step " << step << " frame " << frame;
    }

    StoryWorld story{ GeneratedGameFolder() };
};

TEST_F(MechanismScreensTest, TheSwitchFlashIsBrightestWhenTheGatesChange)
{
    story.Flag(322) = 1;
    story.Start(322, 45, 43);
    RunTo(20, 1);
    const ScreenLook look = LookAtBackBuffer();
    KeepScreenshot("screen-switch-flash.png");
    EXPECT_GT(look.litShare, 0.9) << "the additive white box at 243 lights nearly everything";
}

TEST_F(MechanismScreensTest, AHiddenBossNoticeStandsOverTheLastLine)
{
    story.Flag(1127) = 1;
    story.Start(1127, 68, 101, 144);
    RunTo(100, 90);
    KeepScreenshot("screen-hidden-boss-notice.png");
    const ScreenLook look = LookAtBackBuffer();
    EXPECT_GT(look.colours, 20u);
    EXPECT_EQ(story.Running()->MessageVisible, 1) << "the last line stays under the notice";
}

TEST_F(MechanismScreensTest, ACircleOutsideItsWindowShowsTheWindow)
{
    story.world.dungeon->Floor = 13;
    story.world.dungeon->ComputeFloorTemperature();
    story.Start(1317, 45, 67, 1315);
    RunTo(200, 12);
    KeepScreenshot("screen-circle-window-notice.png");
    EXPECT_GT(LookAtBackBuffer().colours, 10u);
}

} // namespace
