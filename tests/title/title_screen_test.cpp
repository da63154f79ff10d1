/*
 * Runs the title on generated data and checks what reaches the player: lit pixels, the music, a
 * volume change and the saved settings file. The tests step the harness frame by frame, and each
 * Press covers the frame of the press and the frame of the release.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "title/title.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Share of the screen that is not black.
double LitShare()
{
    // Each pixel of the 800 by 600 screen is one 32-bit value; the mask below drops the top byte,
    // so black counts as unlit whatever that byte holds.
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    for (int i = 0; i < 800 * 600; ++i)
        lit += (pixels[i] & 0xFFFFFF) != 0;
    return lit / (800.0 * 600.0);
}

TEST(TitleScreenTest, GeneratedDataShowsTheIntroAndTheMenu)
{
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(true);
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

TEST(TitleScreenTest, MusicVolumeFollowsTheOptionAtOnceAndLeavingAlwaysSaves)
{
    GameHarness harness(HarnessData::Generated);
    CSystem& system = harness.system();
    CTitle& title = *harness.game().Title;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneFrame >= 59; }));
    // The menu cursor starts on entry 1, so one step down reaches the options at entry 2.
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(title.TitleState, CTitle::kStateOptions);

    const std::filesystem::path settings = std::filesystem::path(harness.folder()) / "save" / "sys.vqs";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_TRUE(std::filesystem::exists(settings)) << "saved although nothing changed";

    // Leaving the options kept the cursor on their entry and does not restart the menu's wait, so
    // decide reopens them at once.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(title.TitleState, CTitle::kStateOptions);
    // Drops earlier events, so the volume event found below must come from the press that follows.
    platform::ClearSoundLog();
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    const auto& log = platform::SoundLog();
    const auto volume = std::find_if(log.begin(), log.end(), [&](const platform::SoundEvent& e) {
        return e.kind == platform::SoundEvent::Kind::Volume && e.handle == system.BgmHandle;
    });
    ASSERT_NE(volume, log.end());
    // One step down from the starting volume of 32.
    EXPECT_EQ(volume->value, 31);
}
} // namespace
