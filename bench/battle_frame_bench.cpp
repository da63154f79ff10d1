// The busiest battle frame: five enemies with effect icons, four members, a sub-class action whose hundred incense
// motes drift over the screen while its damage numbers and effect popups show, and the screen-effect pass, in a
// generated game folder. The whole frame loop (clocks, the battle's frame with its draw, the effect pass, the flip);
// the process's CPU time and the wall time. effects:0 leaves the effect pass out, to tell the battle's own share from
// it. BM_ScreenCopy, the plain copy of a whole screen measured the same way, is the reference: the frame's figures
// hold on another machine as ratios to it.
#include "frame_stages.h"
#include "generated_game_bench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BusiestBattleFrame(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        game.System->ScreenEffects = int(state.range(0));
        busiest_battle::SetUp(game);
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

} // namespace

BENCHMARK_MAIN();
