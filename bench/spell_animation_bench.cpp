// Whole action animations played frame by frame over a freshly painted screen, with the generated pictures: the
// plain attack, the sub-class animations that draw the most and the heaviest roster spells (the five hundred
// shards of 540 and 541, the doubling pillars of 552 and 578, the growing star and spiralling orbs of 640 and the
// frost comets of 641, the thousand spiral motes of 711 and the wings and butterflies of 707). CPU time of one core
// per frame, and of the heaviest and the median frame. Then the battle's first drawn frame in a fresh process, its own
// pictures decoded there or read ahead over the opening's frames.
#include "app/game.h"
#include "battle/battle.h"
#include "frame_stages.h"
#include "generated_game_bench.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "spells/action/spell.h"
#include "support/replay.h"
#include "system/system.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <iterator>
#include <vector>

namespace {

void PlayAnimation(benchmark::State& state)
{
    const int number = int(state.range(0));
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    int frames = 0;
    // CPU time of each frame number summed over the iterations: the heaviest frame is what a battle feels.
    std::vector<double> frameSeconds;
    {
        Game game(screens);
        CBattle& battle = *game.Battle;
        battle.actorSlot = 0;
        battle.targetSlot = 13;
        for (auto _ : state) {
            battle.CreateSpell(number, 1, &battle);
            CSpell& spell = *battle.currentSpell;
            frames = 0;
            int result = 0;
            do {
                dx_set_blend_mode(DX_BLEND_NONE, 0);
                dx_draw_box(0, 0, 800, 600, dx_get_color(40, 56, 88), 1);
                const int64_t start = ProcessCpuNanoseconds();
                result = spell.Animate(frames);
                if (frameSeconds.size() <= size_t(frames))
                    frameSeconds.resize(frames + 1);
                frameSeconds[frames++] += double(ProcessCpuNanoseconds() - start) * 1e-9;
            } while (result != 2);
        }
        game.System->ShakeAmplitude = 0;
    }
    dx_end();
    state.counters["frames"] = frames;
    const auto worst = std::ranges::max_element(frameSeconds);
    state.counters["worst_frame_ms"] = *worst * 1000 / double(state.iterations());
    state.counters["worst_frame_at"] = double(worst - frameSeconds.begin());
    std::vector<double> sorted = frameSeconds;
    std::ranges::sort(sorted);
    state.counters["median_frame_ms"] = sorted[sorted.size() / 2] * 1000 / double(state.iterations());
    state.counters["per_frame"]
        = benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PlayAnimation)
    ->MeasureProcessCPUTime()
    ->Arg(20103) // the enemy skills' heaviest: the split screen's captures, the bloom to scale 89, the ring bursts
    ->Arg(20112)
    ->Arg(20156)
    ->Arg(20115) // the collapsing star over 148 frames: dust, shards, ring sparks and the half-turned flash
    ->Arg(20122) // the fifteen bolts with their trails and up to 1,600 sparks
    ->Arg(10000)
    ->Arg(1311)
    ->Arg(1320)
    ->Arg(1321)
    ->Arg(1331)
    ->Arg(1350)
    ->Arg(1370)
    ->Arg(540)
    ->Arg(541)
    ->Arg(552)
    ->Arg(578)
    ->Arg(640)
    ->Arg(641)
    ->Arg(707)
    ->Arg(711)
    // The heaviest enemy skills: the 700 embers of 20132, the 600 motes and 32 beams of 20134.
    ->Arg(20132)
    ->Arg(20134)
    // The collapsing core's doubling pillars, flecks and fifty puffs; the falling strike's matrix-built plates.
    ->Arg(20124)
    ->Arg(20125)
    ->Unit(benchmark::kMillisecond);

/// The command menu opening a list: every entry built once for its cost, then the entry under the cursor built
/// again as its preview. Each build zeroes a whole action object with its work area, which is what this measures.
void OpenSpellList(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        CBattle& battle = *game.Battle;
        battle.actorSlot = 0;
        battle.targetSlot = 13;
        constexpr int kEntries = 30;
        constexpr int kNumbers[] = { 500, 501, 502, 503, 505, 506, 507, 508, 510, 511, 515, 516, 517, 518, 520, 521,
            525, 526, 527, 528, 530, 531, 532, 535, 536, 537, 540, 541, 542, 543 };
        static_assert(std::size(kNumbers) == kEntries);
        for (auto _ : state) {
            for (const int number : kNumbers)
                battle.CreateSpell(number, 1, &battle);
            battle.CreateSpell(kNumbers[0], 1, &battle);
            benchmark::DoNotOptimize(battle.currentSpell->mpCost);
        }
    }
    dx_end();
    state.SetItemsProcessed(int64_t(state.iterations()) * 31);
}

BENCHMARK(OpenSpellList)->Unit(benchmark::kMicrosecond);

/// The first frame of a battle whose pictures no frame has drawn yet, as after the game's start: with range 1 the
/// battle's own files and its enemies' are read ahead first, one a frame as the openings do (the dearest of those
/// reads is reported), with range 0 the frame decodes those it draws. The party's pictures decode there in both. One
/// frame a run: each run starts the platform afresh, with no picture decoded. The frame and the dearest read are also
/// given as screen copies timed in the same run.
void FirstBattleFrame(benchmark::State& state)
{
    const bool readAhead = state.range(0) != 0;
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        busiest_battle::SetUp(game);
        std::vector<int64_t> copies;
        for (int i = 0; i < 9; ++i)
            copies.push_back(ScreenCopy().Once().cpu);
        const double copy = double(Median(copies));
        int64_t dearestRead = 0;
        int64_t frameCpu = 0;
        // The line-up's enemies (busiest_battle::SetUp makes them in variant 1), as an opening adds them.
        for (int slot = kFirstEnemySlot; readAhead && slot < kSlotCount; ++slot)
            if (game.Battle->units[slot])
                game.Battle->ReadAheadEnemy(game.Battle->units[slot]->Id, 1);
        for (auto _ : state) {
            state.PauseTiming();
            while (readAhead) {
                const int64_t start = ProcessCpuNanoseconds();
                if (!game.Battle->ReadAheadPicture())
                    break;
                dearestRead = std::max(dearestRead, ProcessCpuNanoseconds() - start);
            }
            game.System->SceneCode = CSystem::kSceneBattle;
            game.Battle->state = CBattle::kStateTime;
            state.ResumeTiming();
            const int64_t start = ProcessCpuNanoseconds();
            game.Frame();
            frameCpu = ProcessCpuNanoseconds() - start;
        }
        state.counters["dearest_read_ms"] = double(dearestRead) / 1e6;
        state.counters["frame_in_screen_copies"] = double(frameCpu) / copy;
        state.counters["dearest_read_in_screen_copies"] = double(dearestRead) / copy;
    }
    dx_end();
}

BENCHMARK(FirstBattleFrame)
    ->MeasureProcessCPUTime()
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
