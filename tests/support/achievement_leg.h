// What a player plays for the achievement grid when a rock gate asks for more unlocked cells than the story's play
// has earned: the cells the workshop, the shop, battles fled or lost, steps and the clock earn.
#pragma once

#include "support/replay.h"

namespace road {

/// The cells unlocked in the achievement grid.
int UnlockedAchievements(Replay& replay);

/// From the town's hub menu or idle on a floor: the party waits at the hub's menu, as a player who leaves the game
/// running, until the play time reaches `seconds`, then looks into the shop and back, so that the hub entered again
/// unlocks the cells on play time; back at the hub menu.
bool WaitInTown(Replay& replay, int seconds);

/// From the town's hub menu or idle on a floor: the party paces floor 1 between its warp point and a cell beside it,
/// the battles met there won, home to rest whenever it is worn (`Worn`), until it has walked `steps` steps in all;
/// back at the hub menu.
bool WalkUntil(Replay& replay, long long steps);

/// From the town's hub menu or idle on a floor: crafts in the workshop, battles fled and battles lost on purpose up
/// to the counts whose cells are the grid's last for them (`CraftUntil`, `FleeUntil`, `LoseUntil`), the surplus of
/// materials sold for the sales cells it reaches (`SellSurplusUntil`), new pieces made and bought for a cell on their
/// kinds (`CollectSubEquipment`), the steps of the last cell on them walked (`WalkUntil`) and the play time of the last
/// cell on it waited for (`WaitInTown`), then back at the hub menu, where the cells unlock with their rewards.
bool PlayForAchievements(Replay& replay);

} // namespace road
