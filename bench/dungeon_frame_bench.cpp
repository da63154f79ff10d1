// A dungeon frame with its drawing on floor 5 (the blurred atmosphere), special effects on, in a generated game
// folder: the dungeon's own frame alone, and the whole frame loop with the screen-effect pass. CPU time of one core.
#include "dungeon/dungeon.h"
#include "generated_game_bench.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kBenchFloor = 5;

// One benchmark's game, kept across its repetitions: the game's start and the 600 frames that bring the particles
// to their steady number are played once, not once per repetition.
struct FloorStage {
    EffectScreens screens;
    std::unique_ptr<Game> game;
    bool wholeLoop = false;
};
FloorStage stage;

void StopStage()
{
    if (stage.game) {
        stage.game.reset();
        dx_end();
    }
}

// The leader stands on floor 5 with every cell explored, so the view is full.
bool StageFor(benchmark::State& state, bool wholeLoop)
{
    if (stage.game && stage.wholeLoop == wholeLoop)
        return true;
    StopStage();
    if (!StartHeadlessOnGeneratedGame(state, stage.screens))
        return false;
    stage.game = std::make_unique<Game>(stage.screens);
    stage.wholeLoop = wholeLoop;
    Game& game = *stage.game;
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
    return true;
}

void RunDungeonFrames(benchmark::State& state, bool wholeLoop)
{
    if (!StageFor(state, wholeLoop))
        return;
    Game& game = *stage.game;
    CDungeon& dungeon = *game.Dungeon;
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

void BM_DungeonFrameFloor5(benchmark::State& state)
{
    RunDungeonFrames(state, false);
}
void BM_GameFrameFloor5WithScreenEffects(benchmark::State& state)
{
    RunDungeonFrames(state, true);
}
// A fixed count: the runs the library would make to choose one would each start a game and play its 600 frames.
constexpr int kMeasuredFrames = 200;
BENCHMARK(BM_DungeonFrameFloor5)->Apply(MeasureWholeFrames)->Iterations(kMeasuredFrames);
BENCHMARK(BM_GameFrameFloor5WithScreenEffects)->Apply(MeasureWholeFrames)->Iterations(kMeasuredFrames);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    StopStage();
    benchmark::Shutdown();
    return 0;
}
