// Dungeon frames of a leader walking floor 9 from its stairs arrival, as the frame loop runs them: clocks,
// input, then the dungeon's frame. Each benchmark iteration is one frame.
#include "app/game.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_layout.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {
constexpr int kBenchFloor = 9;

void BM_DungeonWalkFrame(benchmark::State& state)
{
    char pattern[] = "/tmp/vorlaine-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    WriteFloorMaps(folder.string(), VORLAINE_FLOOR_LAYOUTS);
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
        CDungeon& dungeon = *game.Dungeon;
        dungeon.Floor = kBenchFloor;
        dungeon.PosX = 47;
        dungeon.PosY = 63;
        dungeon.LoadFloor(kBenchFloor);
        dungeon.EncounterRate = 0; // keep walking: no random battles
        dungeon.DungeonState = CDungeon::kStateIdle;
        game.System->SceneCode = CSystem::kSceneDungeon;
        constexpr int kPads[4] = { DX_PAD_UP, DX_PAD_RIGHT, DX_PAD_DOWN, DX_PAD_LEFT };
        constexpr int kFacings[4] = { CDungeon::kUp, CDungeon::kRight, CDungeon::kDown, CDungeon::kLeft };
        std::mt19937 turns(7);
        int heading = 0;
        for (auto _ : state) {
            // Keep heading on while the way is open; at a wall pick another open way.
            const int open = dungeon.NeighbourMask(dungeon.PosX, dungeon.PosY, 0);
            while (open != 0 && (open & kFacings[heading]) == 0)
                heading = int(turns() % 4);
            platform::HeadlessSetPad(kPads[heading]);
            game.System->UpdateClocks();
            game.System->UpdateInput();
            if (game.System->SceneCode != CSystem::kSceneDungeon)
                game.System->SceneCode = CSystem::kSceneDungeon; // no event classes yet: markers start nothing
            benchmark::DoNotOptimize(dungeon.Frame());
        }
        state.counters["steps"] = double(game.Party->StepsWalked);
    }
    dx_end();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_DungeonWalkFrame)->Iterations(10000)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
