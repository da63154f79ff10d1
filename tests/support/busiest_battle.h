// The busiest battle frame, for the frame-time benchmarks and for the tests that hold its picture.
#pragma once

#include "app/game.h"
#include "battle/battle.h"
#include "platform/raster/frame/draw_bands.h"
#include "support/seated_party.h"
#include "system/system.h"

/// The busiest battle frame: five enemies with effect icons, four members, a sub-class action whose hundred incense
/// motes drift over the screen while its damage numbers and effect popups show.
namespace busiest_battle {

inline constexpr int kIncense = 1370;
// The motes are all out by frame 24 and the action hits at 34: frames 30 to 39 show both.
inline constexpr int kFirstBusyFrame = 30;
inline constexpr int kBusyFrames = 10;

inline void SetUp(Game& game)
{
    CBattle& battle = *game.Battle;
    SeatFirstFour(game, 5);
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

/// A fresh action played up to the first busy frame. What those frames drew is drawn here, with several drawing
/// threads too, so that a timed busy frame draws its own draws only.
inline void StartAction(Game& game)
{
    CBattle& battle = *game.Battle;
    battle.CreateSpell(kIncense, 1, &battle);
    for (int frame = 0; frame < kFirstBusyFrame; ++frame)
        battle.currentSpell->Animate(frame);
    platform::PlayRecordedDraws();
}

/// Busy frame `step` (0 to kBusyFrames - 1) through the whole frame loop.
inline void Frame(Game& game, int step)
{
    CSystem& system = *game.System;
    CBattle& battle = *game.Battle;
    // The frame loop raises the scene frame by one before the battle runs.
    system.SceneCode = CSystem::kSceneBattle;
    system.SceneFrame = kFirstBusyFrame + step - 1;
    battle.state = CBattle::kStateAction;
    battle.hitStage = 1;
    battle.hitFrames = 4 + step;
    game.Frame();
}

} // namespace busiest_battle
