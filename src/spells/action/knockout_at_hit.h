// The hit rules that reward knocking the target out read its knock-out flag here.
#pragma once

#include "battle/battle.h"

/// The target slot's knock-out flag as the hit rule sees it. The battle clears every flag just before it runs the
/// hit rule and sets them again only while it applies the results, so at the hit this is always false: the rewards
/// written on it (the swallow's regained HP, the speed rise of a finishing blow) never come. They stay written, and
/// inert, in one place, so that a later change of the battle's order would wake all of them at once.
inline bool TargetKnockedOutAtHit(const CBattle& battle)
{
    return battle.targetSlot >= 0 && battle.targetSlot < kSlotCount && battle.knockedOut[battle.targetSlot] >= 1;
}
