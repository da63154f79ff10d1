// The checks of a floor's shape and of what stands around its cells: vaults behind gates that close again,
// wanderers, the shape of the walkable cells, and what the party faces as it arrives.
#pragma once

#include "floors/floor_model.h"

/// L8: a rock gate whose condition can turn false again (money, items held, flags a row writes back) leads into a
/// dead-end vault: no arrival, landing, destination, stairs or waypoint on both of its sides.
void CheckVaults(const FloorModel& model, std::vector<FloorFinding>& findings);
/// L9: every wanderer's home is floor, and the party can reach a cell within its range.
void CheckWanderers(const FloorModel& model, std::vector<FloorFinding>& findings);
/// L10: no floor cell out of every entry's reach; long straight runs, floors without loops and floors with few
/// dead ends are noted.
void CheckShape(const FloorModel& model, std::vector<FloorFinding>& findings);
/// L11: the cell in front of each stairs arrival is open floor, but for the arrivals known to face their own
/// stairs, a gate or a marker.
void CheckArrivalFacing(const FloorModel& model, std::vector<FloorFinding>& findings);
