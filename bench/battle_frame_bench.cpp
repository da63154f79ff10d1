// The busiest battle frame: five enemies with effect icons, four members, a sub-class action whose hundred incense
// motes drift over the screen while its damage numbers and effect popups show, and the screen-effect pass, in a
// generated game folder. The whole frame loop (clocks, the battle's frame with its draw, the effect pass, the flip);
// CPU time of one core. effects:0 leaves the effect pass out, to tell the battle's own share from it.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "generated_game_bench.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kIncense = 1370;
// The motes are all out by frame 24 and the action hits at 34: frames 30 to 39 show both.
constexpr int kFirstBusyFrame = 30;
constexpr int kBusyFrames = 10;

void SetUpBattle(Game& game)
{
    CParty& party = *game.Party;
    CBattle& battle = *game.Battle;
    game.Dungeon->Floor = 5;
    game.Dungeon->LoadFloor(5);
    for (int n = 1; n <= 4; ++n) {
        party.JoinedFlag[n] = 1;
        party.FormationSlots[n - 1] = n;
        party.Characters[n]->RecalcStats(1);
    }
    party.RefreshPortraits();
    battle.CreateFriends();
    for (int k = 0; k < 5; ++k) {
        const int slot = kFirstEnemySlot + k;
        battle.CreateEnemy(slot, 101 + k, 1);
        for (const int entry : { kEffectPoison, kEffectParalysis, kEffectAttackChange })
            battle.units[slot]->EffectTable[entry].value = -10;
        battle.targetFlags[slot] = k < 3 ? 1 : -1;
        battle.pendingHp[slot] = 1234 * (k + 1);
        battle.appliedEffects[slot][kEffectPoison] = 1;
        battle.appliedEffects[slot][kEffectAttackChange] = -1;
    }
    battle.actorSlot = 0;
    battle.targetSlot = 12;
}

// A fresh action played up to the first busy frame.
void StartAction(Game& game)
{
    CBattle& battle = *game.Battle;
    battle.CreateSpell(kIncense, 1, &battle);
    for (int frame = 0; frame < kFirstBusyFrame; ++frame)
        battle.currentSpell->Animate(frame);
}

void BM_BusiestBattleFrame(benchmark::State& state)
{
    EffectScreens screens;
    if (!StartHeadlessOnGeneratedGame(state, screens))
        return;
    {
        Game game(screens);
        CSystem& system = *game.System;
        CBattle& battle = *game.Battle;
        system.ScreenEffects = int(state.range(0));
        SetUpBattle(game);
        StartAction(game);
        int step = 0;
        for (auto _ : state) {
            if (step == kBusyFrames) {
                state.PauseTiming();
                StartAction(game);
                step = 0;
                state.ResumeTiming();
            }
            // The frame loop raises the scene frame by one before the battle runs.
            system.SceneCode = CSystem::kSceneBattle;
            system.SceneFrame = kFirstBusyFrame + step - 1;
            battle.state = CBattle::kStateAction;
            battle.hitStage = 1;
            battle.hitFrames = 4 + step;
            benchmark::DoNotOptimize(game.Frame());
            ++step;
        }
    }
    dx_end();
}

BENCHMARK(BM_BusiestBattleFrame)->ArgName("effects")->Arg(1)->Arg(0)->Apply(MeasureWholeFrames);

} // namespace

BENCHMARK_MAIN();
