// An action's special rule alone, or the battle's whole hit step around it, in a headless battle scene.
#pragma once

#include "support/battle_scene.h"

#include <gtest/gtest.h>

class HitStepTest : public BattleScene, public testing::Test {
protected:
    /// Builds the action for actor and target as the battle does and runs its special rule only.
    void Rule(int number, int actor, int target, int level = 1)
    {
        b.actorSlot = actor;
        b.targetSlot = target;
        b.CreateSpell(number, level, &b);
        b.currentSpell->OnHit();
    }
    /// The update right after the animation first answered 1: the rule, the pending changes, the knock-outs, the
    /// actor's upkeep, the gauge after acting and the cost.
    void Hit(int number, int actor, int target, int level = 1)
    {
        b.actorSlot = actor;
        b.targetSlot = target;
        b.CreateSpell(number, level, &b);
        b.animateResult = 1;
        b.hitStage = 0;
        b.UpdateExecute();
    }
};
