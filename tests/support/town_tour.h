// The town's facilities and the camp menu's pages opened from the hub as a player opens them, and the way back to
// the hub's menu, for runs that tour them (the soak, the frame-time benchmark).
#pragma once

#include "support/replay.h"

namespace road {

/// Hub rows of the facilities with a menu of their own to look around in: level-up, status-up, party, shop and
/// records (the dungeon entry and the save facility lead on elsewhere).
inline constexpr int kTouredFacilityRows[] = { 0, 1, 2, 3, 4 };
/// Camp menu entries looked around in from the town: all but escape, whose question comes only in the dungeon
/// (where the escape home opens it), and options, whose rows lead to the title.
inline constexpr int kTownCampEntries[] = { 0, 1, 2, 4, 5, 6 };

/// Hub menu → the facility of hub row `row` (one of kTouredFacilityRows), its talks clicked through, until its menu
/// is up.
bool VisitFacility(Replay& replay, int row);
/// Hub menu → the camp menu → the page of `entry`, until the page is up.
bool OpenCampPage(Replay& replay, int entry);
/// Cancel in the facilities and the camp menu's pages, decide in the town's talks and on the hub's notices, until
/// the hub's menu has stood for a moment. True at once when it stands there already.
bool CancelToHub(Replay& replay, int maxFrames = 2000);

} // namespace road
