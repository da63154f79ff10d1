// Lookups in the chest contents.
#pragma once

#include "events/map/chest_rows.h"

/// The find of a chest; money 0 for an id without an entry.
ChestFind LookUpChest(int chestId);
/// The finds of a locked chest in showing order, {0, 0} after the last; all {0, 0} for an id without an entry.
std::array<ChestFind, 4> LookUpLockedChest(int chestId);
/// The words naming an item's kind in a find text ("メイン装備" ...); nullptr for money and for ids outside the items.
const char* ChestFindKind(int item);
