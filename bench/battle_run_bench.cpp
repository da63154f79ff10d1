// Whole battles run headless to their end, frame by frame as the frame loop runs them (clocks, input, then the
// battle's frame with its draws). Each benchmark iteration is one battle. The party attacks through the command
// menu; the enemies are first-floor-sized stand-ins that strike a front member picked by the weighted lottery.
#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int kFrameLimit = 100000;

class StrikingEnemy final : public CUnit {
public:
    void Think() override { Battle->PushAction(10000, Slot, PickTarget(kPickFrontTowardFirst), 1); }
};

void SetStats(int64_t* stats, int64_t hp, int64_t attack)
{
    stats[kStatMaxHp] = hp;
    stats[kStatMaxMp] = 30;
    stats[kStatMaxTp] = 20;
    std::fill(stats + kStatAttack, stats + kStatAccuracy + 1, 100);
    std::fill(stats + kStatAffinity, stats + kStatAffinity + 9, 100);
    stats[kStatAttack] = attack;
}

void PrepareParty(CParty& party)
{
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    for (int roster = 1; roster <= 4; ++roster) {
        CCharacter& record = *party.Characters[roster];
        party.JoinedFlag[roster] = 1;
        party.FormationSlots[roster - 1] = roster;
        std::fill(std::begin(record.SkillSlots), std::end(record.SkillSlots), SkillSlot{});
        std::fill(std::begin(record.EquipSlots), std::end(record.EquipSlots), 0);
        SetStats(record.StatFinal, 240, 130);
        record.Level = 3;
    }
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
}

void StartBattle(Game& game)
{
    CBattle& battle = *game.Battle;
    for (int roster = 1; roster <= 4; ++roster) {
        CCharacter& record = *game.Party->Characters[roster];
        record.Hp = record.StatFinal[kStatMaxHp];
        record.Mp = record.StatFinal[kStatMaxMp];
        record.Tp = record.StatFinal[kStatMaxTp];
    }
    std::copy(std::begin(game.Party->EntryFormation), std::end(game.Party->EntryFormation),
        std::begin(game.Party->FormationSlots));
    battle.Reset();
    battle.CreateFriends();
    for (const int slot : { 12, 13, 14 }) {
        auto enemy = std::make_unique<StrikingEnemy>();
        enemy->Battle = &battle;
        enemy->Side = 1;
        enemy->Id = 101;
        enemy->Slot = slot;
        enemy->Level = 2;
        SetStats(enemy->Stats, 200, 120);
        enemy->Hp = enemy->Stats[kStatMaxHp];
        enemy->ExpReward = 12;
        enemy->MoneyReward = 8;
        enemy->AddDropEntry(900, 800);
        battle.units[slot] = std::move(enemy);
    }
    game.Dungeon->DiveWins = 0;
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

void BM_RandomBattleToItsEnd(benchmark::State& state)
{
    char pattern[] = "/tmp/vorlaine-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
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
        PrepareParty(*game.Party);
        int64_t frames = 0;
        for (auto _ : state) {
            StartBattle(game);
            frames += PlayBattle(game);
        }
        state.counters["frames_per_battle"] = double(frames) / double(state.iterations());
        state.counters["won"] = double(game.Party->BattlesWon);
        state.counters["lost"] = double(game.Party->Wipes);
    }
    dx_end();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_RandomBattleToItsEnd)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
