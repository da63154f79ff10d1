// The frame-time guard CI runs: the busiest battle frame and the five heaviest actions with the screen effects on,
// each timed (the process's CPU time) against the plain copy of a whole screen timed beside it in the same run. A
// ratio, not a time, so that it holds on a slower or busier machine; the medians of several rounds, so that a round
// the machine took the core from does not decide. Fails when a ratio grows past its limit: the ratio measured when
// the limit was set, with a generous margin for a loaded two-core machine.
//
// The actions are played whole with one frame in kStride drawn and the others played with drawing off (which keeps
// their state), so a round takes a fraction of a second.
//
// Each vector path has its limits: CI runs the guard as it comes and again with VORLAINE_SIMD=avx2, the path players'
// processors take, so that a slower AVX2 kernel fails it on a machine with AVX-512 too.
#include "frame_stages.h"
#include "platform/simd.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kStride = 12;
constexpr int kCopies = 20;

struct Work {
    const char* name;
    int number; ///< the action, or 0 for the busiest battle frame
    bool enemyCast;
    /// The most CPU time the work may take, in screen copies: on the AVX-512 path, then on the AVX2 one.
    double limits[2];
};

// Limits: the higher of two medians measured on an 8-core AMD EPYC at a load average of about 8 (taskset -c 5 and
// taskset -c 3,4; 20148's since its trails are sampled once for both their draws, taskset -c 6 and 3,4), times 1.75.
// The AVX2 limits the same way at a load average of about 50.
constexpr Work kWork[] = {
    { "busiest battle frame, 10 frames", 0, false, { 3700, 2900 } },
    { "action 542, drawn frames", 542, false, { 9900, 7600 } },
    { "action 692, drawn frames", 692, false, { 5700, 4800 } },
    { "action 20148, drawn frames", 20148, true, { 1300, 1700 } },
    { "action 20115, drawn frames", 20115, true, { 3200, 3200 } },
    { "action 20124, drawn frames", 20124, true, { 5200, 4200 } },
};

int64_t Play(ActionStage& stage, const Work& work)
{
    Game& game = stage.game();
    if (work.number == 0) {
        busiest_battle::StartAction(game);
        return Measure([&] {
            for (int step = 0; step < busiest_battle::kBusyFrames; ++step)
                busiest_battle::Frame(game, step);
        }).cpu;
    }
    int64_t cpu = 0;
    bool ended = false;
    for (const Cost& cost : stage.Play(work.number, work.enemyCast, true, ended, kStride))
        cpu += cost.cpu;
    return ended ? cpu : -1;
}

} // namespace

int main()
{
    ActionStage stage;
    CSystem& system = *stage.game().System;
    system.ScreenEffects = 1;
    busiest_battle::SetUp(stage.game());
    const ScreenCopy copy;
    // A warm-up: pictures are decoded when first drawn.
    for (const Work& work : kWork)
        Play(stage, work);
    std::vector<std::vector<double>> ratios(std::size(kWork));
    for (int round = 0; round < kRounds; ++round)
        for (size_t w = 0; w < std::size(kWork); ++w) {
            const int64_t before = copy.Once(kCopies).cpu;
            const int64_t cpu = Play(stage, kWork[w]);
            const int64_t after = copy.Once(kCopies).cpu;
            if (cpu < 0) {
                std::printf("%s: the action did not end\n", kWork[w].name);
                return 1;
            }
            ratios[w].push_back(double(cpu) / (double(before + after) / 2));
        }
    const std::string_view path = platform::VectorPathName();
    // The plain path is for checking pictures, not for playing: it is measured, not held to limits.
    const int limits = path == "AVX-512" ? 0 : path == "AVX2" ? 1 : -1;
    std::printf(
        "%s path\n| work | CPU time in screen copies, median of %d | limit |\n|---|---:|---:|\n", path.data(), kRounds);
    int failed = 0;
    for (size_t w = 0; w < std::size(kWork); ++w) {
        std::vector<double>& r = ratios[w];
        std::ranges::sort(r);
        const double median = r[r.size() / 2];
        const double limit = limits < 0 ? 0 : kWork[w].limits[limits];
        const bool over = limits >= 0 && median > limit;
        failed += over ? 1 : 0;
        std::printf("| %s | %.0f | %.0f%s |\n", kWork[w].name, median, limit, over ? ", over" : "");
    }
    return failed == 0 ? 0 : 1;
}
