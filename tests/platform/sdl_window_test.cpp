// The window backend's largest window: a resize beyond it, asked of the window or forced on it by a window system that
// ignores the largest size, leaves a window the display library can hold and a game that goes on. The dummy video
// driver holds the window's size itself; the window smoke test asks a real X server for a huge window.
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "support/sdl_game.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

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

// The frame's copy into the window is shared by the drawing threads: the window shows every row of the frame in its
// place, drawn by one thread or by several.
TEST(SdlWindowTest, TheWindowShowsTheWholeFrame)
{
    SdlGame sdl(SdlGame::Options{});
    SDL_Renderer* renderer = SDL_GetRenderer(sdl.Window());
    ASSERT_NE(renderer, nullptr);
    for (const int workers : { 1, 3 }) {
        SCOPED_TRACE(testing::Message() << workers << " drawing threads");
        platform::SetDrawWorkers(workers);
        for (int frame = 0; frame < 8; ++frame)
            ASSERT_TRUE(sdl.Step());
        const platform::Surface& drawn = platform::BackBuffer();
        ASSERT_EQ(drawn.width, 800);
        std::vector<uint32_t> shown(drawn.pixels.size());
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(), drawn.width * 4), 0)
            << SDL_GetError();
        // A frame of one colour would show nothing of where its rows went.
        ASSERT_TRUE(std::ranges::any_of(drawn.pixels, [&](uint32_t p) { return p != drawn.pixels.front(); }));
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(shown[i] & 0xFFFFFFu, drawn.pixels[i] & 0xFFFFFFu) << "row " << i / 800 << ", column " << i % 800;
    }
}

} // namespace
