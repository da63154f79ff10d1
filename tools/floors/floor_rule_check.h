// Judges a floor by its rule rows: where the party walks from the rows' entries in the rows' states.
#pragma once

#include "floors/floor_model.h"

class CEventList;
class CParty;

/// The flags of a new game at the party's first arrival on `floor`: each floor group arms its flags then.
void ArmFirstArrival(int floor, CEventList& events, CParty& party);

/// Reports, as check "T", each rule row of the model's floor that the floor breaks.
void CheckFloorRules(const FloorModel& model, std::vector<FloorFinding>& findings);
