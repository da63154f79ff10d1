// Judges a floor by its rule rows: where the party walks from the rows' entries in the rows' states, using the
// floor's mechanisms where a row allows it.
#pragma once

#include "floors/floor_model.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CEventList;
class CParty;

/// The flags of a new game at the party's first arrival on `floor`: each floor group arms its flags then.
void ArmFirstArrival(int floor, CEventList& events, CParty& party);

/// Flags as they differ from a walk's first state.
using FlagChanges = std::vector<std::pair<int, int>>;

/// One state a floor's mechanisms lead to and the use that first led there.
struct MechanismState {
    FlagChanges changes;
    /// The state the use was made in (-1 for the first state), the mechanism used and where the party stood.
    int parent = -1;
    int used = 0;
    Cell usedAt{};
    Cell stand{};
    /// The cells reached in this state, and the blocking cells the party can stand before.
    /// Held apart, so that the states of a walk move, not copy, as their list grows.
    std::unique_ptr<CellSet> seen = std::make_unique<CellSet>();
    bool Seen(Cell c) const { return (*seen)[FloorModel::At(c)]; }
};

/// What the party can reach on a floor from `entries` with the flags of `events` (left as they were), the rock
/// gates of `openRocks` open as well as those the flags open: with `useMechanisms`, in every state the floor's
/// switches and resets lead to, used from where the party stands, leaving by any exit and coming back by the entries
/// or a waypoint it has reached. `cutShort` is set when the states grew past counting.
std::vector<MechanismState> WalkMechanisms(const FloorModel& model, CEventList& events, CParty& party,
    const std::vector<Cell>& entries, const std::set<int>& openRocks, bool useMechanisms, bool& cutShort);

/// Reports, as check "T", each rule row of the model's floor that the floor breaks.
void CheckFloorRules(const FloorModel& model, std::vector<FloorFinding>& findings);
