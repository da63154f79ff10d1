// What the benchmarks that draw a generated game share: its folder of pictures and floors, the headless platform
// started on it with a fixed random sequence, and how a whole frame is measured.
#pragma once

#include "app/game.h"
#include "dungeon/floor_layout.h"
#include "generator.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

/// Made once per program under /tmp.
inline const std::filesystem::path& GeneratedBenchFolder()
{
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/vorlaine-bench-XXXXXX";
        const std::filesystem::path made = mkdtemp(pattern);
        assets::GenerateAssets(made.string());
        WriteFloorMaps(made.string(), VORLAINE_FLOOR_LAYOUTS);
        return made;
    }();
    return folder;
}

/// False, with the benchmark skipped, when the platform does not start.
inline bool StartHeadlessOnGeneratedGame(benchmark::State& state, EffectScreens& screens)
{
    platform::SelectBackend(platform::Backend::Headless);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    if (!StartPlatform(screens)) {
        state.SkipWithError("the headless platform did not start");
        return false;
    }
    platform::SeedRandom(1);
    return true;
}

/// How a whole frame is measured: CPU time of the process over three runs, reported as their aggregates in
/// milliseconds. For Benchmark::Apply.
inline void MeasureWholeFrames(benchmark::internal::Benchmark* bench)
{
    bench->MeasureProcessCPUTime()->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}
