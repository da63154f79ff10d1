/*
 * Judges a floor by flooding a FloorModel from chosen cells and by counting the neighbours of its
 * floor cells. Whether a gate can close again is worked out from the scripts of the events in the
 * game's own placement rows, gathered on first use and kept for later calls. Apart from that table
 * the checks share only the list they append to, so they do not depend on each other's order.
 * Findings marked as notes judge the shape and break no rule.
 */
#include "floors/floor_lints.h"

#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "events/map/gate_rows.h"
#include "events/map/stairs_rows.h"
#include "floors/script_walk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

using namespace map_object;

namespace {

constexpr int kMap = CDungeon::kMapSize;
/// A straight corridor longer than this reads as a drawn line, not a dungeon.
constexpr int kLongestRun = 24;
/// Fewer independent loops than this leave a floor with one way through.
constexpr int kFewestLoops = 2;
/// Floors 2 to 20 want loops; the first and the last are small on purpose.
constexpr int kFirstLoopedFloor = 2;
constexpr int kLastLoopedFloor = 20;
/// Fewer dead ends than this leave the chests nowhere to hide.
constexpr int kFewestDeadEnds = 3;

// Entries are matched by floor and arrival cell, and CheckArrivalFacing also reports an entry
// whose arrival faces open floor, so the table has to follow the drawings.
struct ArrivalException {
    int floor;
    int x;
    int y;
};
/// Arrivals that face their own stairs, a gate or a marker because the stairs tables put them there.
constexpr ArrivalException kFacingExceptions[]
    = { { 3, 64, 62 }, { 4, 48, 73 }, { 4, 72, 73 }, { 5, 60, 81 }, { 9, 47, 43 }, { 11, 50, 34 }, { 13, 59, 66 },
          { 13, 50, 73 }, { 14, 52, 31 }, { 14, 48, 31 }, { 14, 59, 66 }, { 14, 51, 22 } };

void Report(std::vector<FloorFinding>& findings, const char* check, const std::string& message, bool note = false)
{
    findings.push_back({ check, message, note });
}

/// The cell one step ahead of `c` for a facing code (the four bits of up, right, down, left).
Cell Front(Cell c, int facing)
{
    // Only a code with exactly one of the four bits matches: 4 is 1 << 2 and takes kSteps[2]. For
    // 0 or a mix such as 3 the cell itself comes back, and the caller then tests the arrival cell.
    for (int i = 0; i < 4; ++i) {
        if (facing == 1 << i)
            return { c.x + kSteps[i].x, c.y + kSteps[i].y };
    }
    return c;
}

Grid None()
{
    return Grid{};
}

/// The flags some event's rows write, with the lowest value written: a flag written below a gate's amount can shut
/// the gate again.
const std::array<int, CEventList::kFlagCount>& LowestWrites()
{
    // The lambda runs on the first call only. It reads the game's placement rows of all floors,
    // whatever rows the floor check was given, because a flag may be written on another floor than
    // the gate's.
    static const std::array<int, CEventList::kFlagCount> lowest = [] {
        std::array<int, CEventList::kFlagCount> values;
        // A flag for which no write is found keeps kFlagCount; a lower value written replaces it.
        values.fill(CEventList::kFlagCount);
        std::set<int> numbers;
        for (const PlacementRow& row : kPlacementRows)
            numbers.insert(row.number);
        const auto note = [&](std::span<const Store> stores) {
            for (const Store& store : stores) {
                if (store.kind == StoreKind::Flag && store.id >= 0 && store.id < CEventList::kFlagCount)
                    values[store.id] = std::min(values[store.id], store.value);
            }
        };
        for (const int number : numbers) {
            const EventRows rows = RowsOf(number, 0, 0, 0);
            if (!rows.script)
                continue;
            for (const OverlayRow& overlay : rows.script->overlays)
                note(overlay.stores);
            for (const Ending& ending : rows.script->endings) {
                note(ending.stores);
                note(ending.firstFrameStores);
            }
            for (const AfterBattleRow& after : rows.script->afterBattles)
                note(after.endStores);
            for (const StepStore& step : rows.stepStores)
                note(step.stores);
        }
        return values;
    }();
    return lowest;
}

// Codes without a row in kGates, and tests other than the three named here, are taken as gates
// that stay open.
bool ClosesAgain(int code)
{
    const auto gate = std::ranges::find(kGates, code, &GateRow::code);
    if (gate == std::end(kGates))
        return false;
    if (gate->test == GateTest::Money || gate->test == GateTest::Owned)
        return true;
    if (gate->test != GateTest::FlagsDone)
        return false;
    // With amount 5, a lowest write of 2 can undo the gate and a lowest write of 5 cannot. Ids of
    // 0 or less are passed over before they could index the table.
    return std::ranges::any_of(gate->ids, [&](int flag) { return flag > 0 && LowestWrites()[flag] < gate->amount; });
}

/// The cells where the party enters or leaves a floor.
std::vector<Cell> Doors(const FloorModel& model)
{
    // Anchors of whatever kind count here, where FloorModel::Entries takes three kinds only.
    std::vector<Cell> cells = model.Exits();
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == model.input.floor)
            cells.push_back({ anchor.x, anchor.y });
    }
    return cells;
}

} // namespace

// Floods from each free side of each gate that can close again. One side without a door is enough
// to pass: a gate between the stairs and a closed room has 2 sides, 1 of them with doors, and
// gives no finding.
void CheckVaults(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    Grid shut{};
    std::vector<Cell> gates;
    // The gates are all shut before the first flood. Shut one at a time, a room behind two of them
    // would be reached through the other gate and would not count as a vault.
    for (const Marker& marker : model.markers) {
        if (marker.row->number == kRockGate && ClosesAgain(marker.row->param)) {
            shut[marker.row->x][marker.row->y] = 1;
            gates.push_back({ marker.row->x, marker.row->y });
        }
    }
    const std::vector<Cell> doors = Doors(model);
    for (const Cell gate : gates) {
        int sidesWithDoors = 0;
        int sides = 0;
        for (const Cell d : kSteps) {
            const Cell side{ gate.x + d.x, gate.y + d.y };
            // A neighbour that is itself a closing gate is no side, as Reach does not start from a
            // shut cell.
            if (!model.Walkable(side) || shut[side.x][side.y])
                continue;
            ++sides;
            const Grid reach = model.Reach({ side }, shut);
            sidesWithDoors += std::ranges::any_of(doors, [&](Cell c) { return reach[c.x][c.y] != 0; }) ? 1 : 0;
        }
        // With fewer than two free sides the gate parts nothing, so it is not reported.
        if (sides >= 2 && sidesWithDoors == sides)
            Report(findings, "L8",
                "the gate at " + Name(gate) + " closes again, and no side of it is a vault without a way in or out");
    }
}

void CheckWanderers(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    // Nothing is shut, so cells behind closed gates count as reached.
    const Grid reach = model.Reach(model.Entries(), None());
    for (const WandererRow& row : model.input.wanderers) {
        if (row.floor != model.input.floor)
            continue;
        const Cell home{ row.homeX, row.homeY };
        if (!model.Walkable(home))
            Report(findings, "L9", "the home of wanderer " + std::to_string(row.id) + " at " + Name(home) + " is rock");
        bool met = false;
        // The distance ignores walls: with home (10, 10) and range 3, (12, 11) is 3 steps away and
        // counts, (12, 12) is 4 away and does not. Both loops stop at the first hit, so a later
        // miss cannot overwrite met.
        for (int x = 0; x < kMap && !met; ++x) {
            for (int y = 0; y < kMap && !met; ++y)
                met = reach[x][y] && std::abs(x - home.x) + std::abs(y - home.y) <= row.range;
        }
        if (!met)
            Report(findings, "L9",
                "no cell the party reaches lies within " + std::to_string(row.range) + " of wanderer "
                    + std::to_string(row.id) + "'s home " + Name(home));
    }
}

// Gathers the totals in one pass and judges them afterwards. An unreached cell is a real finding
// of its own; the totals give notes only.
void CheckShape(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const Grid reach = model.Reach(model.Entries(), None());
    int cells = 0;
    int edges = 0;
    int deadEnds = 0;
    int longest = 0;
    Cell longestAt{};
    for (int x = 1; x + 1 < kMap; ++x) {
        for (int y = 1; y + 1 < kMap; ++y) {
            if (!model.Walkable({ x, y }))
                continue;
            if (!reach[x][y])
                Report(findings, "L10", "the floor cell " + Name({ x, y }) + " is out of every entry's reach");
            ++cells;
            int ways = 0;
            for (const Cell d : kSteps)
                ways += model.Walkable({ x + d.x, y + d.y }) ? 1 : 0;
            // A dead end has exactly one floor neighbour, so a lone cell with none is not counted.
            deadEnds += ways == 1 ? 1 : 0;
            // Looking only towards higher x and higher y counts each pair of neighbours once.
            edges += model.Walkable({ x + 1, y }) ? 1 : 0;
            edges += model.Walkable({ x, y + 1 }) ? 1 : 0;
            // A run is counted from its first cell, along x and along y, through corridor cells only.
            for (const Cell d : { Cell{ 1, 0 }, Cell{ 0, 1 } }) {
                // Swapping the coordinates gives the step across the run: for (1, 0) the cells at
                // (0, 1) and (0, -1) are tested.
                const Cell side{ d.y, d.x };
                if (model.Walkable({ x - d.x, y - d.y }))
                    continue;
                int run = 0;
                // The count ends at rock or at the first cell with floor beside it, so a room two
                // or more cells wide gives 0.
                for (Cell c{ x, y }; model.Walkable(c) && !model.Walkable({ c.x + side.x, c.y + side.y })
                     && !model.Walkable({ c.x - side.x, c.y - side.y });
                     c = { c.x + d.x, c.y + d.y })
                    ++run;
                // A run of equal length does not replace the first one found.
                if (run > longest) {
                    longest = run;
                    longestAt = { x, y };
                }
            }
        }
    }
    const int floor = model.input.floor;
    if (longest > kLongestRun)
        Report(findings, "L10",
            "a straight corridor of " + std::to_string(longest) + " cells runs from " + Name(longestAt), true);
    // Loops of the walk graph: edges - cells + 1 for one connected floor (rooms count their own small loops).
    const int loops = edges - cells + 1;
    // A corridor of 5 cells has 4 pairs of neighbours and so 0 loops. A room of 2 by 2 has 4 cells
    // and 4 pairs, which makes 1 loop; one of 2 by 3 has 6 cells and 7 pairs, which makes 2.
    if (floor >= kFirstLoopedFloor && floor <= kLastLoopedFloor && cells > 0 && loops < kFewestLoops)
        Report(findings, "L10", "the floor has " + std::to_string(loops) + " loop(s)", true);
    if (cells > 0 && deadEnds < kFewestDeadEnds)
        Report(findings, "L10", "the floor has only " + std::to_string(deadEnds) + " dead end(s)", true);
}

void CheckArrivalFacing(const FloorModel& model, std::vector<FloorFinding>& findings)
{
    const int floor = model.input.floor;
    for (const std::span<const StairsRow> rows : { std::span(kUpStairs), std::span(kDownStairs) }) {
        for (const StairsRow& row : rows) {
            const bool arrival = std::ranges::any_of(model.input.anchors, [&](const FloorAnchor& a) {
                return a.floor == floor && a.x == row.x && a.y == row.y && a.kind == kStairsArrival;
            });
            // A stairs row of another floor may share x and y with an arrival here, so the row's
            // own floor is tested as well.
            if (row.floor != floor || row.facing == stairs_facing::K || !arrival)
                continue;
            const Cell front = Front({ row.x, row.y }, row.facing);
            // Floor under a story event, a blocking marker or stairs does not count as open; other
            // markers leave it open.
            const bool marked = std::ranges::any_of(model.markers, [&](const Marker& marker) {
                return marker.row->x == front.x && marker.row->y == front.y
                    && (marker.row->number >= kFirstStoryEvent || marker.triggerMode == CEvent::kTriggerBlock
                        || marker.row->number == kStairsUp || marker.row->number == kStairsDown);
            });
            const bool open = model.Walkable(front) && !marked;
            const bool known = std::ranges::any_of(kFacingExceptions,
                [&](const ArrivalException& e) { return e.floor == floor && e.x == row.x && e.y == row.y; });
            if (!open && !known)
                Report(findings, "L11",
                    "the arrival " + Name({ row.x, row.y }) + " of stairs " + std::to_string(row.code) + " faces "
                        + Name(front) + ", which is not open floor");
            // An exception whose front cell has become open floor is no longer needed. The arrival
            // (64, 62) on floor 3 stays silent only while the cell it faces is not open.
            if (open && known)
                Report(findings, "L11",
                    "the arrival " + Name({ row.x, row.y }) + " is a known exception but faces open floor");
        }
    }
}
