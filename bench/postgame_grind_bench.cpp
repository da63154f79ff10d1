// What a grind costs the party that starts the post-game: the save the story's stages keep in the town after the
// ending (levels 123 to 137 in front when the stages last ran) is loaded once per floor, and from the floor's last
// lit waypoint outside the deep zone random battles are fought by the road's battle policy with drawing off, home to
// rest whenever a member is worn (the town's return refills the party) and back by the same point, until the floor's
// count of battles is fought or one is lost. Per floor it prints the battles won, fled and lost, the EXP a won battle
// pays each front member, the money a won battle pays, and the process's CPU seconds per 100 battles (the warps and
// rests included, the load of the save not); then what the front members' EXP still lacks for a few levels, in
// battles of each floor. The save comes from the stages: run `ctest --test-dir build -R StoryPlaythrough` first (the
// program says so and ends when the save is missing).
//
//     build/bench/postgame_grind_bench [battles per floor] [first floor] [last floor]
//
// 60 battles a floor on floors 15 to 21 unless given; VORLAINE_BENCH_LONG=1 makes it 300.
#include "battle/battle.h"
#include "long_form.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "support/route_driver.h"
#include "support/side_roads.h"
#include "support/stage_saves.h"
#include "support/town_leg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 20261221;
/// The levels whose cost the program prints: the post-game markers' own levels lie between 112 and 160, and the
/// post-game's stage grinds the front to 300.
constexpr int kLevelsAsked[] = { 160, 200, 300 };

struct FloorTally {
    int floor = 0;
    int won = 0;
    int fled = 0;
    int lost = 0;
    int rests = 0;
    std::int64_t expEach = 0; ///< EXP gained, summed over the front members
    std::int64_t money = 0;
    double cpuSeconds = 0;
    std::string stop;
};

CParty& PartyOf(Replay& r)
{
    return *r.harness().game().Party;
}

std::int64_t FrontExp(const CParty& party)
{
    std::int64_t exp = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const int member = party.FormationSlots[slot];
        if (member > 0 && party.Characters[member])
            exp += party.Characters[member]->Exp;
    }
    return exp;
}

FloorTally GrindFloor(int floor, int battles)
{
    FloorTally tally;
    tally.floor = floor;
    GameHarness harness(HarnessData::Generated, kSeed + std::uint32_t(floor));
    Replay r(harness, "postgame-grind-" + std::to_string(floor));
    if (!stage::LoadKeptSave(r, stage::kAfterTheEnding)) {
        tally.stop = r.Failure();
        return tally;
    }
    const int point = road::GrindPoint(r, floor);
    if (point == 0) {
        tally.stop = "no lit waypoint outside the deep zone";
        return tally;
    }
    CParty& party = PartyOf(r);
    const std::int64_t expBefore = FrontExp(party);
    const std::int64_t moneyBefore = party.Money;
    const std::int64_t cpuBefore = ProcessCpuNanoseconds();
    while (tally.won + tally.fled < battles && tally.lost == 0) {
        if (road::InHubMenu(r)) {
            if (!road::ReachHubMenu(r) || !road::WarpToPoint(r, point))
                break;
            continue;
        }
        if (road::Worn(party)) {
            ++tally.rests;
            if (!road::EscapeToTown(r))
                break;
            continue;
        }
        const int wonBefore = party.BattlesWon;
        const int fledBefore = party.Escapes;
        bool lostToWanderer = false;
        if (!road::StartRandomBattle(r))
            break;
        if (!route::FightByPolicy(r, false, &lostToWanderer) || lostToWanderer) {
            ++tally.lost;
            break;
        }
        tally.won += party.BattlesWon - wonBefore;
        tally.fled += party.Escapes - fledBefore;
        if (!route::PlayOut(r))
            break;
    }
    tally.cpuSeconds = double(ProcessCpuNanoseconds() - cpuBefore) / 1e9;
    tally.expEach = FrontExp(party) - expBefore;
    tally.money = party.Money - moneyBefore;
    if (!r.Failure().empty())
        tally.stop = r.Failure().substr(0, r.Failure().find('\n'));
    return tally;
}

/// The EXP the front member of the save that lacks most for `level` lacks.
std::int64_t FrontExpLacking(int level)
{
    GameHarness harness(HarnessData::Generated, kSeed);
    Replay r(harness, "postgame-grind-levels");
    if (!stage::LoadKeptSave(r, stage::kAfterTheEnding))
        return -1;
    const CParty& party = PartyOf(r);
    std::int64_t lacking = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        const int member = party.FormationSlots[slot];
        if (member <= 0 || !party.Characters[member])
            continue;
        const CCharacter& c = *party.Characters[member];
        const std::int64_t cost = CParty::ExpForLevels(c.Level, level - c.Level, c.ExpPercent);
        lacking = std::max(lacking, cost - c.Exp);
    }
    return lacking;
}

} // namespace

int main(int argc, char** argv)
{
    const int battles = argc > 1 ? std::atoi(argv[1]) : LongFormAsked() ? 300 : 60;
    const int first = argc > 2 ? std::atoi(argv[2]) : 15;
    const int last = argc > 3 ? std::atoi(argv[3]) : 21;
    if (!std::filesystem::is_directory(stage::KeptSave(stage::kAfterTheEnding))) {
        std::printf("no save after the ending at %s: run the story's stages first\n",
            stage::KeptSave(stage::kAfterTheEnding).c_str());
        return 0;
    }
    std::vector<FloorTally> tallies;
    std::printf("floor  won  fled lost rests  EXP/won/front-member  money/won  CPU s/100 battles\n");
    for (int floor = first; floor <= last; ++floor) {
        const FloorTally t = GrindFloor(floor, battles);
        const int fought = t.won + t.fled + t.lost;
        std::printf("%5d %4d %5d %4d %5d %21lld %10lld %18.2f%s%s\n", t.floor, t.won, t.fled, t.lost, t.rests,
            t.won > 0 ? static_cast<long long>(t.expEach / (kFrontSlots * t.won)) : 0LL,
            t.won > 0 ? static_cast<long long>(t.money / t.won) : 0LL, fought > 0 ? 100.0 * t.cpuSeconds / fought : 0.0,
            t.stop.empty() ? "" : "  stopped: ", t.stop.c_str());
        std::fflush(stdout);
        tallies.push_back(t);
    }
    for (const int level : kLevelsAsked) {
        const std::int64_t lacking = FrontExpLacking(level);
        std::printf(
            "front to level %d: %lld EXP lacking (the member lacking most)", level, static_cast<long long>(lacking));
        for (const FloorTally& t : tallies) {
            // Battles fought, fled ones included, at the floor's EXP a member.
            if (t.lost == 0 && t.expEach > 0)
                std::printf(", %lld battles on floor %d",
                    static_cast<long long>(lacking * kFrontSlots * (t.won + t.fled) / t.expEach), t.floor);
        }
        std::printf("\n");
    }
    return 0;
}
