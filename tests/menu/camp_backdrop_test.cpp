// The camp's still backdrop is drawn once and copied back on later frames: a page drawn from that copy must show what
// drawing the backdrop afresh shows, also when the frames before it were not drawn and when the screen shakes.
#include "menu/menu.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "system/system.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct CampFrame {
    std::vector<uint32_t> pixels;
    bool shaken = false;
};

// Opens the camp's main page in a fresh game and draws one frame a few frames into it, under `shake`; the frames
// before it are drawn only when `drawnBefore`, so that without them the backdrop is drawn afresh on the shown frame.
CampFrame DrawCampFrame(bool drawnBefore, int shake)
{
    CampFrame shown;
    GameHarness harness(HarnessData::Generated, 1);
    CSystem& system = harness.system();
    CMenu& menu = *harness.game().Menu;
    system.ScreenEffects = 0;
    platform::HeadlessSetDrawing(drawnBefore);
    menu.OpenedFrom = CMenu::kFromTown;
    system.SceneCode = CSystem::kSceneMenu;
    system.SceneFrame = 0;
    EXPECT_TRUE(harness.StepUntil(30, [&] { return menu.MainState == CMenu::kMainActive; }));
    harness.StepFrames(3);
    system.ShakeAmplitude = shake;
    platform::HeadlessSetDrawing(true);
    harness.Step();
    shown.shaken = system.ShakeX != 0 || system.ShakeY != 0;
    const uint32_t* pixels = platform::BackBufferPixels();
    shown.pixels.assign(pixels, pixels + kScreenWidth * kScreenHeight);
    return shown;
}

size_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t differing = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        differing += a[i] != b[i];
    return differing;
}

TEST(CampBackdropTest, CopiedBackdropShowsWhatAFreshOneShows)
{
    for (const int shake : { 0, 12 }) {
        SCOPED_TRACE(shake);
        const CampFrame fresh = DrawCampFrame(false, shake);
        const CampFrame copied = DrawCampFrame(true, shake);
        ASSERT_EQ(fresh.shaken, shake != 0);
        ASSERT_EQ(copied.shaken, shake != 0);
        EXPECT_EQ(DifferingPixels(fresh.pixels, copied.pixels), 0u);
    }
}

} // namespace
