// Whole random battles run headless to their end with drawing off, frame by frame as the frame loop runs them
// (clocks, input, then the battle's frame with its draws), on a generated game folder. Battles go round the twenty
// floors, each on a walkable cell of its floor and with the enemy group the floor's encounter table gives there.
// The party attacks through the command menu, with stats that grow with the square of the floor, as the deep
// floors' defences do: with a gentler growth a plain attack scratches 1 point a hit and most battles on
// floors 4 and deeper ran into the frame limit. Each iteration is one battle;
// the totals of the whole run, CPU and wall time, close the report. A battle still running after kFrameLimit frames
// (100 seconds of play) is given up and counted as stalled. VORLAINE_BENCH_BATTLES sets how many battles run.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "generated_game_bench.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kFrameLimit = 6000;
constexpr int kFloors = 20;
constexpr int kDefaultBattles = 300;

using Cells = std::vector<std::pair<int, int>>;

// Every cell the party can stand on, per floor.
std::array<Cells, kFloors + 1> WalkableCells(CDungeon& dungeon)
{
    std::array<Cells, kFloors + 1> cells;
    for (int floor = 1; floor <= kFloors; ++floor) {
        dungeon.Floor = floor;
        dungeon.LoadFloor(floor);
        for (int x = 0; x < int(std::size(dungeon.WalkableMap)); ++x)
            for (int y = 0; y < int(std::size(dungeon.WalkableMap[x])); ++y)
                if (dungeon.WalkableMap[x][y] == 1)
                    cells[size_t(floor)].emplace_back(x, y);
    }
    return cells;
}

void PrepareParty(CParty& party, int floor)
{
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    for (int roster = 1; roster <= 4; ++roster) {
        CCharacter& record = *party.Characters[roster];
        party.JoinedFlag[roster] = 1;
        party.FormationSlots[roster - 1] = roster;
        std::fill(std::begin(record.SkillSlots), std::end(record.SkillSlots), SkillSlot{});
        std::fill(std::begin(record.EquipSlots), std::end(record.EquipSlots), 0);
        int64_t* stats = record.StatFinal;
        stats[kStatMaxHp] = 240 + 300 * int64_t(floor);
        stats[kStatMaxMp] = 30;
        stats[kStatMaxTp] = 20;
        std::fill(stats + kStatAttack, stats + kStatAccuracy + 1, 100 + 600 * int64_t(floor) * floor);
        std::fill(stats + kStatAffinity, stats + kStatAffinity + 9, 100);
        record.Level = 3 * floor;
        record.Hp = stats[kStatMaxHp];
        record.Mp = stats[kStatMaxMp];
        record.Tp = stats[kStatMaxTp];
    }
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
}

void StartBattle(Game& game, int floor, std::pair<int, int> cell)
{
    CDungeon& dungeon = *game.Dungeon;
    dungeon.Floor = floor;
    dungeon.PosX = cell.first;
    dungeon.PosY = cell.second;
    dungeon.DiveWins = 0;
    PrepareParty(*game.Party, floor);
    CBattle& battle = *game.Battle;
    battle.Reset();
    battle.CreateFriends();
    battle.MakeRandomEncounter(floor, cell.first, cell.second);
    game.System->SceneFrame = 0;
    game.System->SceneCode = CSystem::kSceneBattle;
}

/// Plays one battle to its end; the decide button is pressed every other frame, which commits the first enemy
/// as target, skips the tally and confirms the game-over screen. Returns the frames it took.
int PlayBattle(Game& game)
{
    CSystem& system = *game.System;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (system.SceneCode != CSystem::kSceneBattle)
            return frame;
        platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
        system.UpdateClocks();
        system.UpdateInput();
        game.Battle->Frame();
    }
    return kFrameLimit;
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_RandomBattlesOfEveryFloor(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    platform::HeadlessSetDrawing(false);
    {
        Game game(screens);
        const std::array<Cells, kFloors + 1> cells = WalkableCells(*game.Dungeon);
        std::mt19937 rng(1);
        int64_t frames = 0;
        int battles = 0;
        int stalled = 0;
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        for (auto _ : state) {
            const int floor = 1 + battles % kFloors;
            const Cells& floorCells = cells[size_t(floor)];
            StartBattle(game, floor, floorCells[rng() % floorCells.size()]);
            const int played = PlayBattle(game);
            frames += played;
            stalled += played == kFrameLimit ? 1 : 0;
            ++battles;
        }
        state.counters["total_cpu_s"] = ProcessCpuSeconds() - cpuStart;
        state.counters["total_wall_s"]
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["frames_per_battle"] = double(frames) / double(battles);
        state.counters["stalled"] = stalled;
        state.counters["won"] = double(game.Party->BattlesWon);
        state.counters["lost"] = double(game.Party->Wipes);
    }
    platform::HeadlessSetDrawing(true);
    dx_end();
}

int Battles()
{
    const char* asked = std::getenv("VORLAINE_BENCH_BATTLES");
    const int battles = asked ? std::atoi(asked) : kDefaultBattles;
    return battles > 0 ? battles : kDefaultBattles;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_RandomBattlesOfEveryFloor", BM_RandomBattlesOfEveryFloor)
        ->Iterations(Battles())
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
