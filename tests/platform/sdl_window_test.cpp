// The window backend's largest window: a resize beyond it, asked of the window or forced on it by a window system that
// ignores the largest size, leaves a window the display library can hold and a game that goes on. The dummy video
// driver holds the window's size itself; the window smoke test asks a real X server for a huge window.
#include "support/sdl_game.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(SdlWindowTest, AResizeBeyondTheDisplayIsHeldWithinIt)
{
    SdlGame sdl(SdlGame::Options{});
    SDL_Window* window = sdl.Window();
    ASSERT_NE(window, nullptr);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display), 0) << SDL_GetError();
    const int largestWidth = std::max(display.w, 800);
    const int largestHeight = std::max(display.h, 600);
    for (const bool limitIgnored : { false, true }) {
        SCOPED_TRACE(limitIgnored ? "a window system that ignores the largest size" : "a resize request");
        if (limitIgnored)
            SDL_SetWindowMaximumSize(window, 32767, 32767);
        SDL_SetWindowSize(window, 32767, 32767);
        // The next frame finds the window beyond the largest and puts it back instead of being presented into it:
        // the presentation is what fails.
        ASSERT_TRUE(sdl.Step());
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        ASSERT_LE(width, largestWidth);
        ASSERT_LE(height, largestHeight);
        EXPECT_GE(width, 800);
        for (int frame = 0; frame < 3; ++frame)
            ASSERT_TRUE(sdl.Step());
    }
}

} // namespace
