// The per-floor rule rows: from which cells, in which state of the story, a floor must and must not let the party
// walk where (format: /assets/floors/README.md).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A place a rule names: a cell, or the cells of the floor's markers of one kind and code.
struct RuleTarget {
    enum class Kind { Cell, StairsUp, StairsDown, Waypoint, Event, Everything, Arrivals };
    Kind kind;
    int x = 0;
    int y = 0;
    /// The stairs or waypoint code, or the event number.
    int code = 0;
    /// As the row writes it.
    std::string word{};
};

struct FloorRule {
    /// "rules-01-03.txt:7", for the findings.
    std::string where;
    int floor = 0;
    std::vector<RuleTarget> entries;
    /// Flags written over those of the party's first arrival on the floor in a new game.
    std::vector<std::pair<int, int>> flags;
    /// Rock gates whose condition is taken as met.
    std::set<int> openRocks;
    /// True when the party may use the floor's switches any number of times on the way.
    bool switches = false;
    std::vector<RuleTarget> mustReach;
    std::vector<RuleTarget> mustNotReach;
};

/// Reads rule rows; false, with the file, line and fault in `error`, at the first malformed row.
bool ParseFloorRules(std::string_view text, std::string_view file, std::vector<FloorRule>& rules, std::string& error);
/// Reads every "rules-*.txt" of `folder`, in name order.
bool ReadFloorRules(const std::string& folder, std::vector<FloorRule>& rules, std::string& error);
