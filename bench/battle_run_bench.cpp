// Whole random battles run headless to their end with drawing off, frame by frame as the frame loop runs them
// (clocks, input, then the battle's frame with its draws), on a generated game folder. Battles go round the twenty
// floors, each on a walkable cell of its floor and with the enemy group the floor's encounter table gives there.
// The party attacks through the command menu, with stats that grow with the square of the floor, as the deep
// floors' defences do: with a gentler growth a plain attack scratches 1 point a hit and most battles on
// floors 4 and deeper ran into the frame limit. A battle still running after kFrameLimit frames (100 seconds of
// play) is given up and counted as stalled. The stalls that remain (3 to 4 in 100, on floors 8 to 11 and 16) meet
// the rare tenth variants of those floors' tables: a defence of 160,000 to 1,000,000 (194, 214, 240) leaves each
// hit the least damage, 0 or 1, and 113's evasion of 77 turns most hits aside. The party always strikes the first
// enemy, so one such enemy holds the whole battle, while the party's own defence takes their hits down to as
// little. The battle itself goes on: an action is served about every 94 frames up to the limit.
//
// The game's state is global (one platform, one generator), so battles run side by side in worker processes, not
// threads: each worker starts its own platform and game and plays every jobs-th battle. Battle i seeds the
// generator and picks its cell from i alone, so the totals are the same whatever the number of workers.
// VORLAINE_BENCH_BATTLES sets how many battles run (10,000 unless asked), VORLAINE_BENCH_JOBS how many workers
// (the machine's cores unless asked). The report gives the CPU time of all workers and the wall time of the run.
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
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kFrameLimit = 6000;
constexpr int kFloors = 20;
constexpr int kDefaultBattles = 10000;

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

struct Totals {
    int64_t frames = 0;
    int battles = 0;
    int stalled = 0;
    int won = 0;
    int lost = 0;
};

// Plays battles first, first + step, ... below count on a platform and game of its own.
Totals PlayShare(int first, int step, int count)
{
    Totals totals;
    platform::SelectBackend(platform::Backend::Headless);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    platform::HeadlessSetDrawing(false);
    EffectScreens screens;
    if (!StartPlatform(screens))
        return totals;
    {
        Game game(screens);
        const std::array<Cells, kFloors + 1> cells = WalkableCells(*game.Dungeon);
        for (int battle = first; battle < count; battle += step) {
            const int floor = 1 + battle % kFloors;
            const Cells& floorCells = cells[size_t(floor)];
            std::mt19937 rng(uint32_t(battle) + 1);
            platform::SeedRandom(uint32_t(battle) + 1);
            StartBattle(game, floor, floorCells[rng() % floorCells.size()]);
            const int played = PlayBattle(game);
            totals.frames += played;
            totals.stalled += played == kFrameLimit ? 1 : 0;
            ++totals.battles;
        }
        totals.won = game.Party->BattlesWon;
        totals.lost = game.Party->Wipes;
    }
    platform::HeadlessSetDrawing(true);
    dx_end();
    return totals;
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

int EnvironmentCount(const char* name, int fallback)
{
    const char* asked = std::getenv(name);
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : fallback;
}

void BM_RandomBattlesOfEveryFloor(benchmark::State& state)
{
    const int battles = EnvironmentCount("VORLAINE_BENCH_BATTLES", kDefaultBattles);
    const int jobs = std::min(
        EnvironmentCount("VORLAINE_BENCH_JOBS", int(std::max(std::thread::hardware_concurrency(), 1u))), battles);
    GeneratedBenchFolder(); // once, before the workers share it
    for (auto _ : state) {
        const double cpuStart = ChildrenCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        std::vector<std::pair<pid_t, int>> workers;
        for (int job = 0; job < jobs; ++job) {
            int ends[2];
            if (pipe(ends) != 0) {
                state.SkipWithError("no pipe for a worker");
                return;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                const Totals totals = PlayShare(job, jobs, battles);
                const bool written = write(ends[1], &totals, sizeof totals) == ssize_t(sizeof totals);
                _exit(written ? 0 : 1);
            }
            close(ends[1]);
            workers.emplace_back(pid, ends[0]);
        }
        Totals sum;
        bool complete = true;
        for (const auto& [pid, end] : workers) {
            Totals totals;
            complete = read(end, &totals, sizeof totals) == ssize_t(sizeof totals) && complete;
            close(end);
            int status = 0;
            complete = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && complete;
            sum.frames += totals.frames;
            sum.battles += totals.battles;
            sum.stalled += totals.stalled;
            sum.won += totals.won;
            sum.lost += totals.lost;
        }
        if (!complete || sum.battles != battles) {
            state.SkipWithError("a worker did not finish its battles");
            return;
        }
        const double cpu = ChildrenCpuSeconds() - cpuStart;
        state.counters["battles"] = sum.battles;
        state.counters["jobs"] = jobs;
        state.counters["total_cpu_s"] = cpu;
        state.counters["cpu_ms_per_battle"] = 1000.0 * cpu / sum.battles;
        state.counters["total_wall_s"]
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["frames_per_battle"] = double(sum.frames) / double(sum.battles);
        state.counters["stalled"] = sum.stalled;
        state.counters["won"] = sum.won;
        state.counters["lost"] = sum.lost;
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_RandomBattlesOfEveryFloor", BM_RandomBattlesOfEveryFloor)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
