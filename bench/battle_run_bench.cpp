// Whole random battles run headless to their end with drawing off, frame by frame as the frame loop runs them
// (clocks, input, then the battle's frame with its draws), on a generated game folder. Battles go round the twenty
// floors, each on a walkable cell of its floor and with the enemy group the floor's encounter table gives there.
// The party's commands come from the headless player of the tests (heal when hurt, the strongest spell, else the
// plain attack on the weakest enemy), pressed through the command menu. The members' stats grow with the square of
// the floor, as the deep floors' defences do: with a gentler growth a plain attack scratches 1 point a hit and most
// battles on floors 4 and deeper would not end.
//
// Two deep-zone enemies are out of that party's reach: 194 (defence and mind 1,000,000) and the deep set of 240
// (480,000). The damage rule gives each of its strikes the least it gives, a point or so, against their 20,000 and
// 13,200 HP, so such a battle runs into the frame limit while both sides act. A player whose blows do nothing flees:
// when the group holds an enemy the strikes cannot wound (Unwoundable, from the stats alone, before a frame is
// played), the policy's table gets the escape row for enemies as high as that one. Nothing seen in the fight decides
// it, so a battle that stops for another reason still runs into the limit and is reported.
//
// A battle still running after kFrameLimit frames (200 seconds of play) is a fault to look at, not a statistic:
// each one is printed with its seed (the battle's index + 1), floor, cell, the frames played, the actions served and
// the frame of the last one, and its enemies with their HP. One that served no action in its last kQuietFrames
// frames is counted as stuck as well: the battle itself stopped, where the others are fights neither side can win.
//
// The game's state is global (one platform, one generator), so battles run side by side in worker processes, not
// threads: each worker starts its own platform and game and plays every jobs-th battle. Battle i seeds the
// generator and picks its cell from i alone, so the totals are the same whatever the number of workers.
// VORLAINE_BENCH_BATTLES sets how many battles run (2,000 unless asked; 10,000 in the long form,
// VORLAINE_BENCH_LONG=1), VORLAINE_BENCH_JOBS how many workers
// (the cores the process may run on unless asked). The report gives the CPU time of all workers and the wall time of
// the run, and the battles won, lost, fled and unended.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "generated_game_bench.h"
#include "long_form.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/battle_policy.h"
#include "system/system.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kFrameLimit = 12000;
constexpr int kQuietFrames = 2000;
constexpr int kFloors = 20;
constexpr int kShortBattles = 2000;
constexpr int kLongBattles = 10000;
// Every member's two spells: a magic blow at every enemy, which the policy prefers while MP lasts (it reaches the
// enemies whose defence turns plain attacks to 0 or 1), and a heal of one ally.
constexpr int kSpellOnAll = 506;
constexpr int kHealOne = 633;
// The plain attack sets the attack against half the target's defence, spell 506 110 % of magic against half its mind:
// a defence of twice a member's attack and a mind of 2.2 times its magic leave both at the damage rule's floor.
constexpr int64_t kPlainDefenceShare = 2;
constexpr int64_t kSpellMindShareTenths = 22;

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

int MemberLevel(int floor)
{
    return 3 * floor;
}

/// Every member's attack, defence, magic, mind, speed, evasion and accuracy.
int64_t MemberStat(int floor)
{
    return 100 + 600 * int64_t(floor) * floor;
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
        record.SkillSlots[30] = { kSpellOnAll, 1 };
        record.SkillSlots[31] = { kHealOne, 1 };
        int64_t* stats = record.StatFinal;
        stats[kStatMaxHp] = 240 + 300 * int64_t(floor);
        stats[kStatMaxMp] = 30 + 10 * int64_t(floor);
        stats[kStatMaxTp] = 20;
        std::fill(stats + kStatAttack, stats + kStatAccuracy + 1, MemberStat(floor));
        std::fill(stats + kStatAffinity, stats + kStatAffinity + 9, 100);
        record.Level = MemberLevel(floor);
        record.Hp = stats[kStatMaxHp];
        record.Mp = stats[kStatMaxMp];
        record.Tp = stats[kStatMaxTp];
    }
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
}

/// The first enemy of the group against which every strike of the members, whose attack and magic are `stat`, does
/// the least damage the rule gives; null when they can wound every one.
const CUnit* Unwoundable(const CBattle& battle, int64_t stat)
{
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && unit->Stats[kStatDefence] >= kPlainDefenceShare * stat
            && unit->Stats[kStatMind] * 10 >= kSpellMindShareTenths * stat)
            return unit;
    }
    return nullptr;
}

/// The headless player's rules for the battle: the plain table, after the escape from an enemy it cannot wound.
PolicyTable TableFor(const CBattle& battle, int floor)
{
    PolicyTable table = PlainPolicy();
    if (const CUnit* unit = Unwoundable(battle, MemberStat(floor)))
        table.insert(table.begin(), { PolicyMove::Flee, unit->Level - MemberLevel(floor) });
    return table;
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

struct Played {
    int frames = 0;
    int actions = 0;
    int lastAction = -1; ///< the frame the last action was served at
};

/// Plays one battle to its end or to kFrameLimit: the policy presses while a command is awaited, each press followed
/// by a frame with nothing held; the victory tally and the game-over screen are confirmed with decide.
Played PlayBattle(Game& game, int floor)
{
    CSystem& system = *game.System;
    CBattle& battle = *game.Battle;
    BattlePolicy policy(battle, TableFor(battle, floor));
    Played played;
    bool released = true;
    bool wasActing = false;
    for (; played.frames < kFrameLimit; ++played.frames) {
        if (system.SceneCode != CSystem::kSceneBattle)
            break;
        int pad = 0;
        if (released) {
            pad = policy.NextPress();
            if (pad == 0 && (battle.state == CBattle::kStateVictory || battle.state == CBattle::kStateDefeat))
                pad = DX_PAD_DECIDE;
        }
        released = pad == 0;
        platform::HeadlessSetPad(pad);
        system.UpdateClocks();
        system.UpdateInput();
        battle.Frame();
        const bool acting = battle.state == CBattle::kStateAction;
        if (acting && !wasActing) {
            ++played.actions;
            played.lastAction = played.frames;
        }
        wasActing = acting;
    }
    return played;
}

/// One line on standard error for a battle that did not end.
void ReportUnended(int battleIndex, int floor, std::pair<int, int> cell, const Played& played, const CBattle& battle)
{
    std::fprintf(stderr, "unended battle: seed %d floor %d cell (%d,%d): %d frames, %d actions, the last at frame %d;",
        battleIndex + 1, floor, cell.first, cell.second, played.frames, played.actions, played.lastAction);
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            std::fprintf(stderr, " enemy %d (level %d, HP %lld of %lld)", unit->Id, unit->Level,
                static_cast<long long>(unit->Hp), static_cast<long long>(unit->Stats[kStatMaxHp]));
    }
    std::fprintf(stderr, "\n");
}

struct Totals {
    int64_t frames = 0;
    int battles = 0;
    int unended = 0;
    int stuck = 0;
    int won = 0;
    int lost = 0;
    int fled = 0;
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
            const std::pair<int, int> cell = floorCells[rng() % floorCells.size()];
            StartBattle(game, floor, cell);
            const Played played = PlayBattle(game, floor);
            totals.frames += played.frames;
            if (played.frames == kFrameLimit) {
                ++totals.unended;
                totals.stuck += played.frames - played.lastAction > kQuietFrames ? 1 : 0;
                ReportUnended(battle, floor, cell, played, *game.Battle);
            }
            ++totals.battles;
        }
        totals.won = game.Party->BattlesWon;
        totals.lost = game.Party->Wipes;
        totals.fled = game.Party->Escapes;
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

/// The cores this process may run on (all of the machine's, or the ones taskset gave it).
int UsableCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(CPU_COUNT(&cores), 1);
    return int(std::max(std::thread::hardware_concurrency(), 1u));
}

int EnvironmentCount(const char* name, int fallback)
{
    const char* asked = std::getenv(name);
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : fallback;
}

void BM_RandomBattlesOfEveryFloor(benchmark::State& state)
{
    const int battles = EnvironmentCount("VORLAINE_BENCH_BATTLES", LongFormAsked() ? kLongBattles : kShortBattles);
    const int jobs = std::min(EnvironmentCount("VORLAINE_BENCH_JOBS", UsableCores()), battles);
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
            sum.unended += totals.unended;
            sum.stuck += totals.stuck;
            sum.won += totals.won;
            sum.lost += totals.lost;
            sum.fled += totals.fled;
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
        state.counters["unended"] = sum.unended;
        state.counters["stuck"] = sum.stuck;
        state.counters["won"] = sum.won;
        state.counters["lost"] = sum.lost;
        state.counters["fled"] = sum.fled;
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
