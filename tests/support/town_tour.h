// The town's facilities and the camp menu's pages opened from the hub as a player opens them, and the way back to
// the hub's menu. The routes to the town's and the camp's pages (support/town_routes.cpp) go this way from the hub,
// and so do the runs that tour them (the soak, the frame-time benchmark): one way to each.
#pragma once

#include "support/replay.h"

namespace road {

/// Hub rows of the facilities with a menu of their own to look around in: level-up, status-up, party, shop and
/// records (the dungeon entry and the save facility lead on elsewhere).
inline constexpr int kTouredFacilityRows[] = { 0, 1, 2, 3, 4 };
/// Camp menu entries looked around in from the town: all but escape, whose question comes only in the dungeon
/// (where the escape home opens it), and options, whose rows lead to the title.
inline constexpr int kTownCampEntries[] = { 0, 1, 2, 4, 5, 6 };

/// Hub menu → the facility of hub row `row` (a facility's number less one), its talks clicked through, until its
/// menu is up.
bool VisitFacility(Replay& replay, int row);
/// The camp menu opened where the party stands (the hub's menu or a floor), until its main page is up.
bool OpenCamp(Replay& replay);
/// Hub menu or a floor → the camp menu → the page of `entry`, until the page is up.
bool OpenCampPage(Replay& replay, int entry);
/// Whether the hub's menu has stood for a moment.
bool HubMenuSettled(Replay& replay);
/// One press or frame toward the hub's menu from the town, its talks or the camp menu: cancel in the facilities
/// and the camp menu, decide in talks and on the hub's notices, a frame otherwise. False once the run failed.
bool StepTowardHub(Replay& replay);
/// `StepTowardHub` until the hub's menu has stood for a moment; true at once when it stands there already.
bool CancelToHub(Replay& replay, int maxFrames = 2000);

} // namespace road
