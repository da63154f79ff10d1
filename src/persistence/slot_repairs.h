// What a load does after reading a slot: range repairs, records a save may lack, and the upgrades of older formats.
#pragma once

#include <cstdint>

class CSystem;

/// Values that later code uses as indices (formation members, equipped items, styles) are forced into their
/// ranges, so that a damaged file cannot send anything out of bounds.
void RepairLoadedIndices(CSystem& system);

/// The repairs and upgrades that follow reading a slot, in their order; `saveVersion` is the slot's version byte.
void RepairLoadedSlot(CSystem& system, int64_t saveVersion);
