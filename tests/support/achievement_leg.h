// What a player plays for the achievement grid when a rock gate asks for more unlocked cells than the story's play
// has earned: the cells the workshop, the shop and battles fled or lost earn.
#pragma once

#include "support/replay.h"

namespace road {

/// The cells unlocked in the achievement grid.
int UnlockedAchievements(Replay& replay);

/// From the town's hub menu or idle on a floor: crafts in the workshop, battles fled and battles lost on purpose up
/// to the counts whose cells are the grid's last for them (`CraftUntil`, `FleeUntil`, `LoseUntil`), the surplus of
/// materials sold for the sales cells it reaches (`SellSurplusUntil`) and new pieces made and bought for a cell on
/// their kinds (`CollectSubEquipment`), then back at the hub menu, where the cells unlock with their rewards.
bool PlayForAchievements(Replay& replay);

} // namespace road
