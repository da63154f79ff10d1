/*
 * Builds a FloorModel from one floor's drawing and rows, then runs a fixed series of checks that
 * append to one shared list of findings. The checks here look at single cells, at the straight
 * lines between the ends of short warps, and at what FloorModel::Reach still finds once chosen
 * cells are shut. None of them reads the findings of another, so their order sets only the order
 * of the list. ScaffoldLayout stands apart: it turns a floor's rows into a first text drawing
 * without using the model.
 */
#include "floors/floor_checker.h"

#include "battle/battle.h"
#include "events/core/event.h"
#include "floors/floor_lints.h"
#include "floors/floor_model.h"
#include "floors/floor_rule_check.h"

#include <algorithm>
#include <cstdlib>
#include <set>

using namespace map_object;

namespace {

constexpr int kMap = CDungeon::kMapSize;
constexpr int kLastDecoratedFloor = 3;
constexpr int kLastEncounterFloor = 20;
/// Beyond this many independent blockers the trap check tries every blocker alone open and alone shut, and all of
/// them together, instead of every combination.
constexpr int kMaxCombinedBlockers = 14;
/// Warp tiles up to this many steps apart stand over a wall between their ends.
constexpr int kLongestWalledHop = 3;

/// The inclusive rectangle a floor's walkable cells stay in: floors 4 to 6 keep to their encounter areas.
struct FloorBounds {
    int x0, x1, y0, y1;
};

// Both ends of each range belong to the floor: on floor 4 a cell with x 83 passes and one with x
// 84 is reported.
FloorBounds FloorMapBounds(int floor)
{
    switch (floor) {
    case 4: return { 36, 83, 36, 83 };
    case 5: return { 35, 85, 35, 85 };
    case 6: return { 31, 79, 31, 79 };
    default: return { 1, kMap - 2, 1, kMap - 2 };
    }
}

void Report(std::vector<FloorFinding>& findings, const char* check, const std::string& message)
{
    findings.push_back({ check, message });
}

// Each broken rule gives its own finding, so a floor cell on the map's border is reported both as
// border and as outside the bounds.
void CheckFormatAndBounds(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const int floor = model.input.floor;
    const FloorLayout& layout = model.input.layout;
    for (const Marker& marker : model.markers) {
        const Cell c{ marker.row->x, marker.row->y };
        if (!model.Walkable(c))
            Report(findings, "L1", "marker " + std::to_string(marker.row->number) + " stands on rock at " + Name(c));
    }
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == floor && !model.Walkable({ anchor.x, anchor.y }))
            Report(findings, "L1", "the arrival or landing cell " + Name({ anchor.x, anchor.y }) + " is rock");
    }
    const FloorBounds bounds = FloorMapBounds(floor);
    CBattle battle;
    for (int x = 0; x < kMap; ++x) {
        for (int y = 0; y < kMap; ++y) {
            // This comes before rock is skipped, so decoration is reported on rock as well as on
            // floor.
            if (layout.decoration[x][y] != 0 && floor > kLastDecoratedFloor)
                Report(findings, "L1", "decoration at " + Name({ x, y }) + " on a floor that draws none");
            if (layout.walkable[x][y] != 1)
                continue;
            if (x == 0 || y == 0 || x == kMap - 1 || y == kMap - 1)
                Report(findings, "L1", "floor on the map's border at " + Name({ x, y }));
            if (x < bounds.x0 || x > bounds.x1 || y < bounds.y0 || y > bounds.y1)
                Report(findings, "L1", "floor outside the floor's bounds at " + Name({ x, y }));
            if (floor <= kLastEncounterFloor) {
                // The cell is passed along with the floor, and a zero number in the first slot of
                // the pool is read as an empty pool.
                battle.MakeRandomEncounter(floor, x, y);
                if (battle.EncounterPool[0].number == 0)
                    Report(findings, "L1", "no enemy can be met at " + Name({ x, y }));
            }
        }
    }
}

void CheckHopWalls(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    // A near tile over one wall, a passage or a circle pair must not be walkable between its ends, or the warp would
    // only shorten a corridor; far tiles join rooms of their own and may cross anything.
    std::vector<std::pair<Cell, Cell>> walled;
    for (const Link& link : model.links)
        walled.push_back({ link.from, link.to });
    for (const Link& hop : model.hops) {
        // The distance is counted in steps along both axes: a tile from (10, 5) to (10, 8) is 3
        // apart and is checked, one to (10, 9) is 4 apart and is not.
        if (std::abs(hop.to.x - hop.from.x) + std::abs(hop.to.y - hop.from.y) <= kLongestWalledHop)
            walled.push_back({ hop.from, hop.to });
    }
    for (const FloorModel::Circle& circle : model.circles)
        walled.push_back({ circle.a, circle.b });
    for (const auto& [from, to] : walled) {
        // Ends that share neither x nor y have no single straight line between them to test.
        if (from.x != to.x && from.y != to.y)
            continue;
        const int dx = (to.x > from.x) - (to.x < from.x);
        const int dy = (to.y > from.y) - (to.y < from.y);
        // The walk leaves out both ends, which may be floor. From (10, 5) to (10, 8) it tests (10,
        // 6) and (10, 7); if both ends are the same cell it tests nothing.
        for (Cell c{ from.x + dx, from.y + dy }; c != to; c = { c.x + dx, c.y + dy }) {
            if (model.Walkable(c))
                Report(findings, "L2", "the hop " + Name(from) + " to " + Name(to) + " crosses floor at " + Name(c));
        }
    }
}

// Besides rock gates, blocking markers count when their symbol kind is 51, 54, 57 and so on in
// steps of three; 50, 52 and 53 do not.
bool IsGate(const Marker& marker)
{
    if (marker.triggerMode != CEvent::kTriggerBlock)
        return false;
    if (marker.row->number == kRockGate)
        return true;
    return marker.symbolKind >= 50 && (marker.symbolKind - 50) % 3 == 1;
}

// Shuts one gate at a time with the others open, so a detour that leads through another gate still
// counts as a way round.
void CheckGates(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const Grid none{};
    for (const Marker& marker : model.markers) {
        if (!IsGate(marker))
            continue;
        const Cell gate{ marker.row->x, marker.row->y };
        std::vector<Cell> sides;
        for (const Cell d : kSteps) {
            if (model.Walkable({ gate.x + d.x, gate.y + d.y }))
                sides.push_back({ gate.x + d.x, gate.y + d.y });
        }
        // Two neighbours that share a coordinate lie opposite each other: for a gate at (5, 5),
        // (4, 5) and (6, 5) share y, while (5, 4) and (6, 5) make a bend.
        const bool corridor = sides.size() == 2 && (sides[0].x == sides[1].x || sides[0].y == sides[1].y);
        if (!corridor) {
            Report(findings, "L3", "the gate at " + Name(gate) + " is not a one-wide corridor cell");
            continue;
        }
        Grid shut = none;
        shut[gate.x][gate.y] = 1;
        // Reach follows warp tiles and passages as well as steps, so a detour through one of those
        // is found too.
        const Grid reach = model.Reach({ sides[0] }, shut);
        if (reach[sides[1].x][sides[1].y])
            Report(findings, "L3", "the gate at " + Name(gate) + " can be walked around");
    }
}

// Compares two floods for each state of the blockers, forward from the entries and backward from
// the exits. A place in the first but not in the second can be entered and not left. Without
// entries or exits the check ends with no finding.
void CheckTraps(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const std::vector<Cell> entries = model.Entries();
    const std::vector<Cell> exits = model.Exits();
    if (entries.empty() || exits.empty())
        return;
    const size_t count = model.blockers.size();
    std::vector<std::vector<bool>> states;
    if (count <= kMaxCombinedBlockers) {
        // Bit i says whether blocker i is shut: 3 blockers give 8 states, and bits 5 shuts
        // blockers 0 and 2. At the limit of 14 there are 16384 states.
        for (unsigned bits = 0; bits < (1u << count); ++bits) {
            std::vector<bool> state(count);
            for (size_t i = 0; i < count; ++i)
                state[i] = ((bits >> i) & 1u) != 0;
            states.push_back(state);
        }
    } else {
        // Here the states grow by two for each blocker instead of doubling: 15 blockers give 2 +
        // 30 = 32 states, not 32768.
        states.push_back(std::vector<bool>(count, false));
        states.push_back(std::vector<bool>(count, true));
        for (size_t i = 0; i < count; ++i) {
            std::vector<bool> one(count, false);
            one[i] = true;
            states.push_back(one);
            std::vector<bool> allButOne(count, true);
            allButOne[i] = false;
            states.push_back(allButOne);
        }
    }
    for (const std::vector<bool>& state : states) {
        Grid shut{};
        std::string shutKeys;
        for (size_t i = 0; i < count; ++i) {
            if (!state[i])
                continue;
            // Rock gates have their param negated as key and story markers their event number,
            // which tells them apart in the message.
            shutKeys += " " + std::to_string(model.blockers[i].key);
            for (const Cell c : model.blockers[i].cells)
                shut[c.x][c.y] = 1;
        }
        const Grid reached = model.Reach(entries, shut);
        const Grid leaves = model.Reach(exits, shut, true);
        for (int x = 0; x < kMap; ++x) {
            for (int y = 0; y < kMap; ++y) {
                // The grids hold bits for how a cell is entered, so they are compared bit by bit.
                // A warp tile can be left by someone set down on it and still trap someone who
                // steps onto it, which a test for non-zero would miss.
                if ((reached[x][y] & ~leaves[x][y]) != 0) {
                    Report(findings, "L4",
                        "from " + Name({ x, y })
                            + " no exit can be reached while shut:" + (shutKeys.empty() ? " none" : shutKeys));
                    // Moving x past the end stops the outer loop as the break stops the inner one,
                    // so a state gives at most one finding.
                    x = kMap;
                    break;
                }
            }
        }
    }
}

void CheckFreeRows(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    std::set<Cell> kept;
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == model.input.floor)
            kept.insert({ anchor.x, anchor.y });
    }
    // The kept cells must be complete before the chests are looked at, since a blocking marker may
    // come later in the rows than the chest on its cell.
    for (const Marker& marker : model.markers) {
        if (marker.triggerMode == CEvent::kTriggerBlock)
            kept.insert({ marker.row->x, marker.row->y });
    }
    for (const Marker& marker : model.markers) {
        const int n = marker.row->number;
        const Cell c{ marker.row->x, marker.row->y };
        if ((n == kChest || n == kLockedChest) && kept.contains(c))
            Report(findings, "L6", "a chest stands on an arrival, landing or blocking cell at " + Name(c));
    }
}

void CheckBossesOffCutCells(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const std::vector<Cell> entries = model.Entries();
    const std::vector<Cell> exits = model.Exits();
    const Grid open{};
    const Grid before = model.Reach(entries, open);
    for (const Marker& marker : model.markers) {
        if (marker.symbolKind != CEvent::kSymbolBattle)
            continue;
        const Cell boss{ marker.row->x, marker.row->y };
        Grid shut{};
        shut[boss.x][boss.y] = 1;
        const Grid after = model.Reach(entries, shut);
        for (const Cell exit : exits) {
            // An exit on the boss's own cell is lost merely because that cell is shut, and an exit
            // out of reach from the start says nothing about the boss, so neither counts.
            if (exit != boss && before[exit.x][exit.y] && !after[exit.x][exit.y]) {
                Report(findings, "L7",
                    "the boss marker at " + Name(boss) + " stands on the only way to the exit at " + Name(exit));
                break;
            }
        }
    }
}

} // namespace

std::vector<FloorFinding> CheckFloor(const FloorCheckInput& input)
{
    const FloorModel model(input);
    std::vector<FloorFinding> findings;
    CheckFormatAndBounds(model, findings);
    CheckHopWalls(model, findings);
    CheckGates(model, findings);
    CheckTraps(model, findings);
    CheckFreeRows(model, findings);
    CheckBossesOffCutCells(model, findings);
    CheckVaults(model, findings);
    CheckWanderers(model, findings);
    CheckShape(model, findings);
    CheckArrivalFacing(model, findings);
    CheckFloorRules(model, findings);
    return findings;
}

std::string ScaffoldLayout(int floor)
{
    FloorLayout layout;
    for (const PlacementRow& row : kPlacementRows) {
        if (row.floor == floor)
            layout.walkable[row.x][row.y] = 1;
    }
    for (const FloorAnchor& anchor : kFloorAnchors) {
        if (anchor.floor == floor)
            layout.walkable[anchor.x][anchor.y] = 1;
    }
    // With the lows at kMap and the highs at -1, the first marked cell sets all four, and x1 stays
    // negative when the floor has no rows.
    int x0 = kMap, y0 = kMap, x1 = -1, y1 = -1;
    for (int x = 0; x < kMap; ++x) {
        for (int y = 0; y < kMap; ++y) {
            if (layout.walkable[x][y]) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return "origin 0 0\n";
    std::string text = "origin " + std::to_string(x0) + " " + std::to_string(y0) + "\n";
    // A y without marked cells still gets an empty line, which keeps the lines after it at their
    // distance from the origin.
    for (int y = y0; y <= y1; ++y) {
        std::string row;
        for (int x = x0; x <= x1; ++x)
            row += layout.walkable[x][y] ? '#' : '.';
        // Drops trailing dots: in #.#.. the last other character is at 2, so the text is cut from
        // 3. For dots alone the search gives npos, and npos + 1 wraps to 0, which clears the line.
        row.erase(row.find_last_not_of('.') + 1);
        text += row + "\n";
    }
    return text;
}
