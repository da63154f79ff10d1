// What the benchmarks that draw a generated game share: its folder of pictures and floors, the headless platform
// started on it with a fixed random sequence, and how a whole frame is measured.
#pragma once

#include "app/game.h"
#include "platform/platform.h"
#include "support/game_folder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>

/// A game folder of this program's own under /tmp, removed when the program ends: its pictures, music and sounds
/// are links to the tests' generated folder (made once per build and kept, so a benchmark does not pay the
/// generator's 16 CPU seconds each run); its floor maps in data/ and its empty save/ slots are copies, the game
/// writes there.
inline const std::filesystem::path& GeneratedBenchFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            namespace fs = std::filesystem;
            char pattern[] = "/tmp/vorlaine-bench-XXXXXX";
            path = mkdtemp(pattern);
            for (const fs::directory_entry& entry : fs::directory_iterator(GeneratedGameFolder())) {
                const fs::path name = entry.path().filename();
                if (!entry.is_directory())
                    continue;
                if (name == "data")
                    CopyFromGeneratedFolder(name.string(), (path / name).string());
                else if (name == "save")
                    fs::copy(entry.path(), path / name, fs::copy_options::recursive);
                else
                    fs::create_directory_symlink(entry.path(), path / name);
            }
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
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
