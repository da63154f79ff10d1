// The draws of the battle states. Only what the battle's timing depends on lives here so far: the opening's tile
// wipe, the action's frame and the end of the damage numbers, and the game-over shake. The pictures, panels and
// menus are drawn around these steps.
#include "battle/battle.h"
#include "system/system.h"

namespace {

constexpr int kDamageNumberFrames = 60;

/// The shake of the game-over sequence: each landing picture shakes the screen from 20 pixels down to 1.
int GameOverShake(int frame)
{
    if (frame >= 80 && frame <= 99)
        return 100 - frame;
    if (frame >= 120 && frame <= 139)
        return 140 - frame;
    return 0;
}

} // namespace

void CBattle::DrawStart()
{
    // The tiles left by the dungeon's encounter transition clear one a frame.
    system->TileWipe(0);
}

void CBattle::DrawTime() {}

void CBattle::DrawCommand() {}

void CBattle::DrawExecute()
{
    // A missing action has nothing to play: it counts as finished.
    animateResult = currentSpell ? currentSpell->Animate(system->SceneFrame) : 2;
    if (hitStage == 1)
        hitStage = DrawDamageNumbers(hitFrames);
}

int CBattle::DrawDamageNumbers(int frame)
{
    return frame < kDamageNumberFrames ? 1 : 2;
}

void CBattle::DrawAfterAction() {}

void CBattle::DrawVictory() {}

void CBattle::DrawDefeat()
{
    if (defeatStage == 0)
        system->ShakeAmplitude = GameOverShake(system->SceneFrame);
}
