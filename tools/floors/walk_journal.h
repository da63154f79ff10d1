// What one walk of an event's rows can write, kept as it stood before the walk: the story solver plays every armed
// event in every state of the floors' switches at each step, so telling what a walk changed and putting it back
// costs what the rows store, not a copy of every flag, item and record.
#pragma once

#include "floors/floor_rule_check.h"
#include "floors/script_walk.h"

#include <vector>

class CEventList;
class CParty;

/// The flags, items, members and enemy records a walk of some rows can write, each once and in order.
struct WalkTargets {
    std::vector<int> flags;
    std::vector<int> items;
    std::vector<int> members;
    std::vector<int> enemies;
};

WalkTargets TargetsOf(const EventRows& rows);

/// The targets' values when it was made.
class WalkJournal {
public:
    WalkJournal(const WalkTargets& targets, const CEventList& events, const CParty& party);

    /// The flag as it stood then.
    int FlagBefore(int flag, const CEventList& events) const;
    /// The flags that differ from then, by number, with their values now.
    FlagChanges Writes(const CEventList& events) const;
    /// Puts the targets back as they stood.
    void Restore(CEventList& events, CParty& party) const;

private:
    const WalkTargets& targets;
    std::vector<int> flags;
    std::vector<int> num;
    std::vector<int> obtained;
    std::vector<int> joined;
    std::vector<int> defeats;
};
