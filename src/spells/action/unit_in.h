// The unit standing in a battle slot, for the actions that reach units other than their target.
#pragma once

#include "battle/battle.h"

/// The unit in `slot`, or nullptr for an empty slot or a number outside the battle's slots.
inline CUnit* UnitIn(CBattle* battle, int slot)
{
    return slot >= 0 && slot < kSlotCount ? battle->units[slot].get() : nullptr;
}
inline CUnit* UnitIn(CBattle& battle, int slot)
{
    return UnitIn(&battle, slot);
}
