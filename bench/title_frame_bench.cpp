// One frame of the title's animated menu through the real frame loop on the headless backend, with the blur and
// glow pass on and off; and the time from the platform's start to the title's first frame on a generated game
// folder, every picture of the game loaded on the way, with drawing on as in a window.
#include "app/game.h"
#include "generated_game_bench.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"
#include "title/title.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {
// Title pictures at the sizes a real game folder has: a soft gradient with an opaque body and a fading edge.
void WriteTitlePictures(const std::filesystem::path& folder)
{
    const struct {
        int width, height;
    } sizes[CTitle::kPictureCount] = { { 800, 600 }, { 520, 160 }, { 640, 640 }, { 800, 600 }, { 640, 640 }, { 8, 8 },
        { 220, 40 }, { 220, 40 }, { 220, 40 }, { 220, 40 }, { 80, 60 }, { 32, 32 } };
    std::filesystem::create_directories(folder / "img1" / "Title");
    for (int i = 0; i < CTitle::kPictureCount; ++i) {
        const int w = sizes[i].width, h = sizes[i].height;
        platform::Surface surface{ w, h, std::vector<uint32_t>(size_t(w) * size_t(h)) };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t alpha = uint32_t(x + y < 8 ? 128 : 255);
                surface.pixels[size_t(y) * size_t(w) + size_t(x)]
                    = alpha << 24 | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t(40 * i);
            }
        char name[16];
        std::snprintf(name, sizeof name, "%02d.png", i);
        platform::WritePng((folder / "img1" / "Title" / name).string(), surface);
    }
}

void BM_TitleFrame(benchmark::State& state)
{
    char pattern[] = "/tmp/vorlaine-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    WriteTitlePictures(folder);
    platform::SelectBackend(platform::Backend::Headless);
    platform::SetGameFolder(folder.string());
    EffectScreens screens;
    if (!StartPlatform(screens)) {
        state.SkipWithError("the headless platform did not start");
        return;
    }
    platform::SeedRandom(1);
    {
        Game game(screens);
        game.System->ScreenEffects = int(state.range(0));
        game.Title->TitleState = CTitle::kStateMenu;
        game.Title->TitleAnim = 100;
        // Let the particles reach their steady number first.
        for (int i = 0; i < 200; ++i)
            game.Frame();
        for (auto _ : state)
            game.Frame();
        state.SetItemsProcessed(state.iterations());
    }
    dx_end();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TitleFrame)->ArgName("effects")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstTitleFrame(benchmark::State& state)
{
    GeneratedBenchFolder();
    for (auto _ : state) {
        EffectScreens screens;
        if (!StartHeadlessOnGeneratedGame(state, screens))
            return;
        {
            Game game(screens);
            game.Frame();
        }
        dx_end();
    }
}
BENCHMARK(BM_StartToFirstTitleFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The same in a real window (run it on a display, such as Xvfb's): SDL's start, the window and its renderer, the
// game built and its first frame presented. The counters split the time: the window and renderer up, the managers
// built, and the first frame (the title's pictures decoded, drawn and presented).
void BM_StartToFirstTitleFrameInWindow(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run it on one, such as Xvfb's");
        return;
    }
    GeneratedBenchFolder();
    platform::SelectBackend(platform::Backend::Sdl);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    using Clock = std::chrono::steady_clock;
    Clock::duration window{}, built{}, frame{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        EffectScreens screens;
        if (!StartPlatform(screens)) {
            state.SkipWithError("no window: run it on a display");
            return;
        }
        const Clock::time_point opened = Clock::now();
        {
            Game game(screens);
            const Clock::time_point made = Clock::now();
            game.Frame();
            const Clock::time_point shown = Clock::now();
            window += opened - start;
            built += made - opened;
            frame += shown - made;
        }
        dx_end();
    }
    auto milliseconds = [&](Clock::duration total) {
        return benchmark::Counter(
            std::chrono::duration<double, std::milli>(total).count() / double(state.iterations()));
    };
    state.counters["window_ms"] = milliseconds(window);
    state.counters["built_ms"] = milliseconds(built);
    state.counters["frame_ms"] = milliseconds(frame);
}
BENCHMARK(BM_StartToFirstTitleFrameInWindow)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
