/*
 * Turns a floor's rows into a graph of cells and answers what the party can reach on it, forward
 * or backward, with chosen cells shut. The constructor sorts the rows into markers, blockers,
 * hops, links and circles and marks the cells where more than a plain step can happen. Reach runs
 * one breadth-first flood over these, and AddReached remembers floods by the conditions they ran
 * under. For a given state of the game, ShutCells yields the cells to shut and Placed the ways
 * that exist.
 */
#include "floors/floor_model.h"

#include "dungeon/event_factory.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "events/map/passage_rows.h"
#include "events/map/rock_gate_conditions.h"
#include "events/map/temperature_rows.h"
#include "party/party.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>

using namespace map_object;

namespace {

/// A circle's id is its floor's number times a hundred plus its own.
constexpr int kCircleIdsPerFloor = 100;
/// The starts `Reached` remembers (2 KiB each) before it forgets them all and starts again.
constexpr size_t kMaxRemembered = 1 << 12;

/// Where a warp tile, a secret passage or a passage end with this code sends the party, looked up as the game looks
/// it up; none for other markers.
std::optional<Cell> Landing(int number, int code)
{
    // A warp tile whose code has no row falls through to the next test, which returns none for it.
    if (number == kWarpTile) {
        const auto it = std::ranges::find(kWarpTiles, code, &WarpTileRow::code);
        if (it != std::end(kWarpTiles))
            return Cell{ it->toX, it->toY };
    }
    if (number != kSecretPassage && number != kPassageEnd)
        return std::nullopt;
    for (const PassageRow& passage : kPassages) {
        const PassageEnd* const ends[] = { &passage.secret, &passage.a, &passage.b };
        // A secret passage looks for its code in the first entry of ends only and a passage end in
        // the last two, so the same code in both groups is not mixed up.
        for (const PassageEnd* end : number == kSecretPassage ? std::span(ends).first(1) : std::span(ends).last(2)) {
            if (end->code == code)
                return Cell{ end->toX, end->toY };
        }
    }
    return std::nullopt;
}

} // namespace

std::string Name(Cell c)
{
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// Markers and ways keep pointers to the placement rows, so the rows behind input.placements must
// outlive the model. Blockers are drawn from the finished markers, and moves from the finished
// hops, links and circles, so that order has to stay.
FloorModel::FloorModel(const FloorCheckInput& input)
    : input(input),
      walkable(input.layout.walkable),
      nobody(std::make_shared<const CParty>())
{
    CEventList events;
    for (const PlacementRow& row : input.placements) {
        if (row.floor != input.floor)
            continue;
        // A number for which no event is made still gives a marker, with 0 as trigger mode and
        // symbol kind.
        const std::unique_ptr<CEvent> event = CreateEvent(&events, row.number, row.x, row.y, row.param);
        markers.push_back({ &row, event ? event->TriggerMode : 0, event ? event->SymbolKind : 0,
            RowsOfEvent(event.get(), row.number, row.param) });
    }
    for (const Marker& marker : markers) {
        // Of the map objects only the rock gates stand in the way; the story's blocking markers all do.
        const bool story = marker.row->number >= kFirstStoryEvent;
        if (marker.triggerMode != CEvent::kTriggerBlock || (!story && marker.row->number != kRockGate))
            continue;
        // Rock gates with the same param share one blocker, as do the cells of one story event,
        // and the minus sign keeps the two kinds apart. Two rock gates with param 12 become one
        // blocker with key -12 and two cells, which CheckTraps shuts together.
        const int key = marker.row->number == kRockGate ? -marker.row->param : marker.row->number;
        auto blocker = std::ranges::find(blockers, key, &Blocker::key);
        if (blocker == blockers.end())
            blocker = blockers.insert(blockers.end(), { key, {} });
        blocker->cells.push_back({ marker.row->x, marker.row->y });
    }
    for (const PlacementRow& row : input.placements) {
        if (row.floor != input.floor)
            continue;
        // A row whose code has no landing adds no way.
        if (const std::optional<Cell> to = Landing(row.number, row.param))
            (row.number == kWarpTile ? hops : links).push_back({ { row.x, row.y }, *to, &row });
    }
    for (const CirclePair& pair : kCirclePairs) {
        // The division drops the circle's own number: id 1203 belongs to floor 12. The first id
        // alone decides for the pair.
        if (pair.firstId / kCircleIdsPerFloor == input.floor)
            circles.push_back({ { pair.firstX, pair.firstY }, { pair.secondX, pair.secondY }, pair.low, pair.high });
    }
    const auto mark = [](CellSet& cells, Cell c) {
        if (CDungeon::InMap(c.x, c.y))
            cells.set(At(c));
    };
    for (const Link& hop : hops)
        mark(hopStarts, hop.from);
    // The references keep the braced list from copying both vectors. Both ends are marked because
    // a backward search starts from the far one. A new kind of way must be marked in moves too, or
    // Reach takes its cells for plain ones and never follows it.
    for (const auto& ways : { std::cref(hops), std::cref(links) }) {
        for (const Link& way : ways.get()) {
            mark(moves, way.from);
            mark(moves, way.to);
        }
    }
    for (const Circle& circle : circles) {
        mark(moves, circle.a);
        mark(moves, circle.b);
    }
}

bool FloorModel::Walkable(Cell c) const
{
    // The map test comes before the index, so callers may ask about a step off the edge, which
    // counts as rock.
    return CDungeon::InMap(c.x, c.y) && walkable[c.x][c.y] == 1;
}

// Gives for each cell the bits of how it can be entered, 0 if it is out of reach. Backward finds
// the places that lead to the given cells and uses the same bits, so CheckTraps can compare the
// two grids. Given cells that are rock or shut are dropped. Without placed, all hops and links
// count.
Grid FloorModel::Reach(
    const std::vector<Cell>& from, const Grid& shut, bool backward, int temperature, const PlacedLinks* placed) const
{
    const CellSet starts = HopStarts(placed);
    const auto isHopStart = [&](Cell c) { return CDungeon::InMap(c.x, c.y) && starts[At(c)]; };
    const auto isPlaced = [&](size_t way) { return !placed || (*placed)[way]; };
    // A warp tile moves whoever steps onto it, but not whoever it sets down on it: the party arriving at the far end
    // of a two-way pair stands there and walks off. So a tile's cell is two places, stood on and stepped onto.
    struct Place {
        Cell cell;
        int how;
    };
    Grid seen{};
    std::deque<Place> open;
    const auto visit = [&](Cell n, int how) {
        // A place is marked as it is queued, so it is queued at most once and rings of warps
        // cannot keep the search going.
        if (Walkable(n) && !shut[n.x][n.y] && (seen[n.x][n.y] & how) == 0) {
            seen[n.x][n.y] |= how;
            open.push_back({ n, how });
        }
    };
    for (const Cell c : from)
        visit(c, kStoodOn);
    while (!open.empty()) {
        const auto [c, how] = open.front();
        open.pop_front();
        // Hop starts all lie in moves, so a cell outside it is entered and left by plain steps in
        // both directions.
        if (!moves[At(c)]) {
            for (const Cell d : kSteps) {
                const Cell n{ c.x + d.x, c.y + d.y };
                if (!backward)
                    visit(n, isHopStart(n) ? kSteppedOnto : kStoodOn);
                else
                    visit(n, kStoodOn);
            }
            continue;
        }
        // Forward, whoever steps onto a tile goes on from its landing only, not to the neighbours:
        // with a hop from (4, 4) to (9, 4), a step onto (4, 4) continues at (9, 4). Backward, the
        // place before was a neighbour stood on.
        if (how == kSteppedOnto) {
            for (size_t i = 0; i < hops.size(); ++i) {
                if (!backward && hops[i].from == c && isPlaced(i))
                    visit(hops[i].to, kStoodOn);
            }
            for (const Cell d : kSteps) {
                if (backward)
                    visit({ c.x + d.x, c.y + d.y }, kStoodOn);
            }
            continue;
        }
        // Going back from a landing, the tile was stepped onto; marked as stood on, it would be
        // the wrong one of its two places.
        for (size_t i = 0; i < hops.size(); ++i) {
            if (backward && hops[i].to == c && isPlaced(i))
                visit(hops[i].from, kSteppedOnto);
        }
        for (size_t i = 0; i < links.size(); ++i) {
            // Links follow the hops in placed, so link i has entry hops.size() + i.
            if (!isPlaced(hops.size() + i))
                continue;
            if (!backward && links[i].from == c)
                visit(links[i].to, kStoodOn);
            if (backward && links[i].to == c)
                visit(links[i].from, kStoodOn);
        }
        for (const Circle& circle : circles) {
            // Both limits belong to the range. A circle leads both ways, so backward makes no
            // difference here.
            if (temperature < circle.low || temperature > circle.high)
                continue;
            if (circle.a == c)
                visit(circle.b, kStoodOn);
            if (circle.b == c)
                visit(circle.a, kStoodOn);
        }
        for (const Cell d : kSteps) {
            const Cell n{ c.x + d.x, c.y + d.y };
            // Someone set down on a tile walks off it as from other cells. Backward, nobody can
            // have walked to a tile they stand on, since the step would have set off the hop, so
            // its neighbours are not visited.
            if (!backward)
                visit(n, isHopStart(n) ? kSteppedOnto : kStoodOn);
            else if (!isHopStart(c))
                visit(n, kStoodOn);
        }
    }
    return seen;
}

CellSet FloorModel::Reached(
    const std::vector<Cell>& from, const std::vector<Cell>& shut, int temperature, const PlacedLinks& placed) const
{
    CellSet cells;
    AddReached(from, shut, temperature, placed, cells);
    return cells;
}

// Adds what the starts reach to cells. What cells already holds must come from floods under the
// same shut cells, temperature and placed ways, because a start found there is skipped with all it
// would reach.
void FloorModel::AddReached(const std::vector<Cell>& from, const std::vector<Cell>& shut, int temperature,
    const PlacedLinks& placed, CellSet& cells) const
{
    // Sorting and dropping doubles frees the key from the order of the list: (2, 1), (1, 1), (1,
    // 1) and (1, 1), (2, 1) share one entry.
    std::vector<Cell> shutKey = shut;
    std::ranges::sort(shutKey);
    shutKey.erase(std::unique(shutKey.begin(), shutKey.end()), shutKey.end());
    // The key holds which circles are open instead of the temperature, so with limits 10 and 20
    // the temperatures 12 and 18 share their floods.
    std::vector<bool> open;
    for (const Circle& circle : circles)
        open.push_back(temperature >= circle.low && temperature <= circle.high);
    // This must come before the lookup, since clearing later would destroy the entry that found
    // and known refer to.
    if (remembered >= kMaxRemembered) {
        reachedFrom.clear();
        remembered = 0;
    }
    auto [found, added] = reachedFrom.try_emplace({ std::move(shutKey), std::move(open), placed });
    if (added)
        found->second.hopStarts = HopStarts(&placed);
    const CellSet& hopStartsPlaced = found->second.hopStarts;
    std::map<Cell, CellSet>& known = found->second.from;
    std::optional<Grid> shutGrid;
    for (const Cell start : from) {
        // A start already stood on is reached with all it reaches (a hop's start is only stepped onto).
        if (CDungeon::InMap(start.x, start.y) && cells[At(start)] && !hopStartsPlaced[At(start)])
            continue;
        auto reached = known.find(start);
        if (reached == known.end()) {
            // The grid is built for the first start not remembered and reused for the others, so a
            // call answered from memory builds none.
            if (!shutGrid) {
                shutGrid.emplace();
                for (const Cell c : shut)
                    (*shutGrid)[c.x][c.y] = 1;
            }
            const Grid grid = Reach({ start }, *shutGrid, false, temperature, &placed);
            // Folds the two bits of a cell into one, which is why a hop start is not skipped
            // above: the set cannot tell stepped onto from stood on.
            CellSet walked;
            for (int x = 0; x < CDungeon::kMapSize; ++x) {
                for (int y = 0; y < CDungeon::kMapSize; ++y) {
                    if (grid[x][y] != 0)
                        walked.set(At({ x, y }));
                }
            }
            reached = known.emplace(start, walked).first;
            ++remembered;
        }
        cells |= reached->second;
    }
}

Grid FloorModel::Shut(const FloorState& state) const
{
    Grid shut{};
    for (const Cell c : ShutCells(state))
        shut[c.x][c.y] = 1;
    return shut;
}

std::vector<Cell> FloorModel::ShutCells(const FloorState& state) const
{
    // A rock gate that asks for a member opens for the party the flags were played with.
    const CParty& party = state.events.party ? *state.events.party : *nobody;
    std::vector<Cell> shut;
    for (const Marker& marker : markers) {
        const PlacementRow& row = *marker.row;
        if (marker.triggerMode != CEvent::kTriggerBlock || !state.events.RowHolds(row))
            continue;
        bool blocks = false;
        // A param in openRocks counts as open without asking its condition. Blocking map objects
        // other than rock gates shut nothing, as in the constructor.
        if (row.number == kRockGate)
            blocks = !state.openRocks.contains(row.param) && !GateOpens(row.param, state.events, party);
        else if (row.number >= kFirstStoryEvent)
            blocks = state.events.IsLive(row.number);
        if (blocks)
            shut.push_back({ row.x, row.y });
    }
    return shut;
}

// Reads the anchors, where Exits reads the markers. A cell may be listed twice, which Reach
// absorbs.
std::vector<Cell> FloorModel::Entries() const
{
    std::vector<Cell> cells;
    for (const FloorAnchor& anchor : input.anchors) {
        if (anchor.floor == input.floor
            && (anchor.kind == kStairsArrival || anchor.kind == kTownWarp || anchor.kind == kDropLanding))
            cells.push_back({ anchor.x, anchor.y });
    }
    return cells;
}

std::vector<Cell> FloorModel::Exits() const
{
    std::vector<Cell> cells;
    for (const Marker& marker : markers) {
        const int n = marker.row->number;
        if (n == kStairsUp || n == kStairsDown || n == kWaypoint || n == kActiveWaypoint || n == kFloorDrop)
            cells.push_back({ marker.row->x, marker.row->y });
    }
    return cells;
}

// The entries stand in the order of hops, then links, by which Reach and HopStarts index them.
PlacedLinks FloorModel::Placed(const CEventList& events) const
{
    PlacedLinks placed;
    for (const auto& ways : { std::cref(hops), std::cref(links) }) {
        for (const Link& way : ways.get())
            placed.push_back(events.RowHolds(*way.row) && events.IsLive(way.row->number));
    }
    return placed;
}

// A tile whose hop is not placed is left out, so Reach treats it as floor to walk over.
CellSet FloorModel::HopStarts(const PlacedLinks* placed) const
{
    if (!placed)
        return hopStarts;
    CellSet starts;
    for (size_t i = 0; i < hops.size(); ++i) {
        if ((*placed)[i] && CDungeon::InMap(hops[i].from.x, hops[i].from.y))
            starts.set(At(hops[i].from));
    }
    return starts;
}
