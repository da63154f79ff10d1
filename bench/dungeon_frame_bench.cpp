// A dungeon frame with its drawing on floor 5 (the blurred atmosphere), special effects on, in a generated game
// folder: the dungeon's own frame alone, and the whole frame loop with the screen-effect pass. CPU time of one core.
#include "dungeon/dungeon.h"
#include "generated_game_bench.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kBenchFloor = 5;

// Walks the leader to and fro on floor 5 with every cell explored, so the view is full.
void RunDungeonFrames(benchmark::State& state, bool wholeLoop)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        CDungeon& dungeon = *game.Dungeon;
        dungeon.Floor = kBenchFloor;
        dungeon.LoadFloor(kBenchFloor);
        for (auto& column : dungeon.ExploredMap)
            column.fill(1);
        // Stand on the walkable cell nearest the middle.
        for (int r = 0, found = 0; r < 64 && !found; ++r)
            for (int x = 64 - r; x <= 64 + r && !found; ++x)
                for (int y = 64 - r; y <= 64 + r && !found; ++y)
                    if (dungeon.WalkableMap[x][y] == 1) {
                        dungeon.PosX = x;
                        dungeon.PosY = y;
                        found = 1;
                    }
        dungeon.EncounterRate = 0;
        dungeon.DungeonState = CDungeon::kStateIdle;
        game.System->DungeonEffects = 0;
        game.System->ScreenEffects = 1;
        game.System->SceneCode = CSystem::kSceneDungeon;
        // Let the particles reach their steady number first.
        for (int i = 0; i < 600; ++i)
            wholeLoop ? void(game.Frame()) : void(dungeon.Frame());
        for (auto _ : state) {
            game.System->SceneCode = CSystem::kSceneDungeon;
            if (wholeLoop) {
                benchmark::DoNotOptimize(game.Frame());
            } else {
                game.System->UpdateClocks();
                dx_clear_screen();
                benchmark::DoNotOptimize(dungeon.Frame());
            }
        }
        int live = 0;
        for (const auto& record : dungeon.AtmosphereParticles)
            live += record[0] != 0;
        state.counters["particles"] = live;
    }
    dx_end();
}

void BM_DungeonFrameFloor5(benchmark::State& state)
{
    RunDungeonFrames(state, false);
}
void BM_GameFrameFloor5WithScreenEffects(benchmark::State& state)
{
    RunDungeonFrames(state, true);
}
BENCHMARK(BM_DungeonFrameFloor5)->Apply(MeasureWholeFrames);
BENCHMARK(BM_GameFrameFloor5WithScreenEffects)->Apply(MeasureWholeFrames);
} // namespace

BENCHMARK_MAIN();
