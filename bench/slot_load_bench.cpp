// Loading a save slot as the title's load does (CSystem::LoadSlot): the ten party files, the 48 character files, the
// repairs, and the 21 explored maps put into data/. Measured on the disk (the game's case, a folder under /tmp) and
// in the memory file store (the fuzz targets' case), loading one slot again and again (data/ already holds its maps)
// and two slots in turn whose explored maps differ (every map changes on every load).
#include "persistence/floor_map_copy.h"
#include "persistence/memory_file_store.h"
#include "persistence/slot_paths.h"
#include "support/game_harness.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

namespace {

// Floors with a band of explored cells, as a game in progress has them; a new game's are all unexplored.
void ExploreEveryFloor()
{
    FloorMapGrid grid = UnexploredFloorMap();
    for (int y = 40; y < 80; ++y)
        for (int x = 10; x < 120; ++x)
            grid[y][x] = '1';
    for (int floor = 1; floor <= kFloorCount; ++floor)
        UpdateExploredMap(floor, grid);
}

void BM_LoadSlot(benchmark::State& state)
{
    const bool inMemory = state.range(0) == 1;
    const bool inTurn = state.range(1) == 1;
    MemoryFileStore memory;
    if (inMemory)
        UseFileStore(&memory);
    {
        GameHarness harness;
        CSystem& system = harness.system();
        const bool saved = system.LoadSlot(0) && system.SaveSlot(1) && (ExploreEveryFloor(), system.SaveSlot(2));
        if (!saved)
            state.SkipWithError("the two slots could not be saved");
        int slot = 1;
        for (auto _ : state) {
            if (!system.LoadSlot(slot)) {
                state.SkipWithError("the slot did not load");
                break;
            }
            if (inTurn)
                slot = 3 - slot;
        }
    }
    UseFileStore(nullptr);
}
BENCHMARK(BM_LoadSlot)
    ->ArgNames({ "memory", "in_turn" })
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
