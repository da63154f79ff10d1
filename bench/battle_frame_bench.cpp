// The busiest battle frame: five enemies with effect icons, four members, a sub-class action whose hundred incense
// motes drift over the screen while its damage numbers and effect popups show, and the screen-effect pass, in a
// generated game folder. The whole frame loop (clocks, the battle's frame with its draw, the effect pass, the flip);
// the process's CPU time and the wall time. effects:0 leaves the effect pass out, to tell the battle's own share from
// it. BM_ScreenCopy, the plain copy of a whole screen measured the same way, is the reference: the frame's figures
// hold on another machine as ratios to it. BM_BusiestBattleFrameInWindow plays the same frames in a real window, paced
// at 60 frames a second as the game is (run it on a display, such as Xvfb's: bench/battle_window_fps.sh).
// VORLAINE_BUSY_FRAME_PICTURES=<folder> times nothing and writes the busy frames' pictures there (WriteBusyFrames).
#include "frame_stages.h"
#include "generated_game_bench.h"
#include "platform/decode/png_io.h"
#include "platform/raster/frame/raster_contract.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The play clock the battle frames run at: the backdrop's circles turn with it, and at 0 s (a fresh game) they stand
// straight, drawn untouched or only stretched, as in a thirtieth of the seconds; at 1,000 s they are turned, as in
// the others.
constexpr int kPlaySeconds = 1000;

void BM_BusiestBattleFrame(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        game.System->ScreenEffects = int(state.range(0));
        busiest_battle::SetUp(game);
        game.System->PlaySeconds = kPlaySeconds;
        // A warm-up: pictures are decoded when first drawn, once a game, which is not a frame's work.
        busiest_battle::StartAction(game);
        busiest_battle::Frame(game, 0);
        busiest_battle::StartAction(game);
        int step = 0;
        for (auto _ : state) {
            if (step == busiest_battle::kBusyFrames) {
                state.PauseTiming();
                busiest_battle::StartAction(game);
                step = 0;
                state.ResumeTiming();
            }
            busiest_battle::Frame(game, step++);
        }
    }
    dx_end();
}

BENCHMARK(BM_BusiestBattleFrame)->ArgName("effects")->Arg(1)->Arg(0)->Apply(MeasureWholeFrames);

// The effect pass alone over the busiest battle frame's picture: what it costs on the battle's own pixels, which
// are mostly dark once levelled, where raster_bench's pass works on a lit pattern.
void BM_BusiestBattleEffectPass(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        game.System->ScreenEffects = 0;
        busiest_battle::SetUp(game);
        busiest_battle::StartAction(game);
        busiest_battle::Frame(game, busiest_battle::kBusyFrames / 2);
        const std::vector<uint32_t> picture = platform::BackBuffer().pixels;
        for (auto _ : state) {
            state.PauseTiming();
            platform::BackBuffer().pixels = picture;
            state.ResumeTiming();
            ApplyScreenEffects(*game.System, screens);
        }
    }
    dx_end();
}

BENCHMARK(BM_BusiestBattleEffectPass)->Apply(MeasureWholeFrames)->Unit(benchmark::kMicrosecond);

void BM_ScreenCopy(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        const ScreenCopy copy;
        for (auto _ : state)
            benchmark::DoNotOptimize(copy.Once(1));
    }
    dx_end();
}

BENCHMARK(BM_ScreenCopy)->Apply(MeasureWholeFrames)->Unit(benchmark::kMicrosecond);

// The busy frames shown in a window: the frames a second the window showed (each frame waits for its place on the
// 60 Hz grid, so 60 is the most), the process's CPU time a frame and the frames that took longer than a sixtieth of
// a second. A fresh action is played up to the busy frames between runs of them; the first busy frame of a run
// restarts the grid after that stall, so the rate counts from its flip to the last one's.
void BM_BusiestBattleFrameInWindow(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run it on one, such as Xvfb's (bench/battle_window_fps.sh)");
        return;
    }
    platform::SelectBackend(platform::Backend::Sdl);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    EffectScreens screens;
    if (!StartPlatform(screens)) {
        state.SkipWithError("no window: run it on a display");
        return;
    }
    platform::SeedRandom(1);
    constexpr int64_t kSixtieth = 1'000'000'000 / 60;
    int64_t shown = 0, late = 0, cpu = 0, wall = 0;
    {
        Game game(screens);
        game.System->ScreenEffects = int(state.range(0));
        busiest_battle::SetUp(game);
        game.System->PlaySeconds = kPlaySeconds;
        for (auto _ : state) {
            busiest_battle::StartAction(game);
            busiest_battle::Frame(game, 0);
            for (int step = 1; step < busiest_battle::kBusyFrames; ++step) {
                const Cost frame = Measure([&] { busiest_battle::Frame(game, step); });
                cpu += frame.cpu;
                wall += frame.wall;
                late += frame.wall > kSixtieth + kSixtieth / 10 ? 1 : 0;
                ++shown;
            }
        }
    }
    dx_end();
    const double seconds = double(wall) / 1e9;
    state.counters["fps"] = benchmark::Counter(seconds > 0 ? double(shown) / seconds : 0.0);
    state.counters["cpu_ms_a_frame"] = benchmark::Counter(shown > 0 ? double(cpu) / 1e6 / double(shown) : 0.0);
    state.counters["late_frames"] = benchmark::Counter(double(late));
    state.counters["frames"] = benchmark::Counter(double(shown));
}

BENCHMARK(BM_BusiestBattleFrameInWindow)
    ->ArgName("effects")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(40)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The busy frames' pictures, with the effects on (busiest-N.png) and off (busiest-N-plain.png), written into a
// folder instead of timing anything: two builds that draw the same pictures write the same files, so a change to the
// drawing is checked with `cmp`, and the screen is there to be looked at.
int WriteBusyFrames(const std::filesystem::path& folder)
{
    platform::SelectBackend(platform::Backend::Headless);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    EffectScreens screens;
    if (!StartPlatform(screens)) {
        std::fprintf(stderr, "the headless platform did not start\n");
        return 1;
    }
    int failures = 0;
    for (const int effects : { 1, 0 }) {
        platform::SeedRandom(1);
        Game game(screens);
        game.System->ScreenEffects = effects;
        busiest_battle::SetUp(game);
        game.System->PlaySeconds = kPlaySeconds;
        busiest_battle::StartAction(game);
        for (int step = 0; step < busiest_battle::kBusyFrames; ++step) {
            busiest_battle::Frame(game, step);
            const std::string name = "busiest-" + std::to_string(step) + (effects ? "" : "-plain") + ".png";
            failures += platform::WritePng((folder / name).string(), platform::BackBuffer()) ? 0 : 1;
        }
    }
    dx_end();
    if (failures > 0)
        std::fprintf(stderr, "%d pictures could not be written into %s\n", failures, folder.string().c_str());
    return failures > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* folder = std::getenv("VORLAINE_BUSY_FRAME_PICTURES"))
        return WriteBusyFrames(folder);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
