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

/// A use of a mechanism that brings the party into a state: the state it was made in, the mechanism's number and
/// cell, the cell the party stood on, where it starts in the new state, and how many uses the walk found before.
struct MechanismUse {
    int from;
    int number;
    Cell at;
    Cell stand;
    int order;
};

/// One state a floor's mechanisms lead to.
struct MechanismState {
    FlagChanges changes;
    /// The uses that lead into it, one for each cell the party starts from there, in the order the walk found them.
    /// A state is one set of flags however the party came to it, so the cells it reaches can hang on different uses.
    std::vector<MechanismUse> arrivals;
    /// The town warps lit in this state: reached in it, or in a state on some way into it. The party can leave the
    /// floor and come back by them only while it is in a state where it has lit them.
    std::set<Cell> warps;
    /// The cells reached in this state, and the blocking cells the party can stand before.
    /// Held apart, so that the states of a walk move, not copy, as their list grows.
    std::unique_ptr<CellSet> seen = std::make_unique<CellSet>();
    bool Seen(Cell c) const { return (*seen)[FloorModel::At(c)]; }
};

/// What the party can reach on a floor from `entries` with the flags of `events` (left as they were), the rock
/// gates of `openRocks` open as well as those the flags open: with `useMechanisms`, in every state the floor's
/// switches and resets lead to, used from where the party stands, leaving by any exit and coming back by the entries
/// or a town warp lit in that state. `cutShort` is set when the states grew past counting.
std::vector<MechanismState> WalkMechanisms(const FloorModel& model, CEventList& events, CParty& party,
    const std::vector<Cell>& entries, const std::set<int>& openRocks, bool useMechanisms, bool& cutShort);

/// The uses, first first, that bring the party from `entries` (or a town warp lit in the state it is in, the target
/// aside: a warp is no way to itself) to where it reaches `target` in `states[state]` of a walk made with the flags
/// of `events` and the rocks of `openRocks`, or stands before it; none when it does so in the first state from the
/// entries.
std::vector<MechanismUse> UsesToward(const FloorModel& model, CEventList& events, const std::vector<Cell>& entries,
    const std::set<int>& openRocks, const std::vector<MechanismState>& states, int state, Cell target);

/// Reports, as check "T", each rule row of the model's floor that the floor breaks.
void CheckFloorRules(const FloorModel& model, std::vector<FloorFinding>& findings);
