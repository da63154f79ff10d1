/*
 * Draws a floor into a pixel surface, layer on layer, so that what is painted later covers what
 * lies under it: cell tints, hop lines, the route, arrivals and then markers. RenderFloor first
 * finds the box around the walkable cells, and a Canvas turns map cells into pixels relative to
 * it. Zones flood-fills the floor for the tints, and Walk searches breadth-first for the steps
 * between consecutive route cells. Both index flat arrays by x * kMap + y.
 */
#include "floors/floor_render.h"

#include "events/core/event.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>

using namespace map_object;

namespace {

constexpr int kMap = CDungeon::kMapSize;
constexpr int kMargin = 2;

/// A light tint of its own for each zone.
uint32_t ZoneTint(int zone)
{
    static constexpr uint32_t kTints[]
        = { 0xFFB8C4D0, 0xFFD0C0A8, 0xFFB0D0B0, 0xFFD0B0C8, 0xFFC8D0A8, 0xFFA8C8D0, 0xFFD8B8B0, 0xFFC0B8D8 };
    // Zone 0, which Zones leaves on walkable cells under a blocker, takes the first tint, and so
    // does zone 8, as the tints repeat after eight.
    return kTints[zone % std::size(kTints)];
}

// Holds the pixels row by row, top row first; x0 and y0 name the map cell drawn at the top left
// corner.
class Canvas {
public:
    Canvas(int x0, int y0, int cellsWide, int cellsHigh) : x0(x0), y0(y0)
    {
        surface.width = cellsWide * kRenderCell;
        surface.height = cellsHigh * kRenderCell;
        surface.pixels.assign(size_t(surface.width) * surface.height, render_colour::kRock);
    }

    void Dot(int px, int py, uint32_t argb)
    {
        if (px >= 0 && py >= 0 && px < surface.width && py < surface.height)
            surface.pixels[size_t(py) * surface.width + px] = argb;
    }

    /// A square inset `inset` pixels into the cell.
    void Fill(Cell c, uint32_t argb, int inset = 0)
    {
        const int left = (c.x - x0) * kRenderCell;
        const int top = (c.y - y0) * kRenderCell;
        for (int y = inset; y < kRenderCell - inset; ++y) {
            for (int x = inset; x < kRenderCell - inset; ++x)
                Dot(left + x, top + y, argb);
        }
    }

    /// A line between two cells' centres, `width` pixels wide.
    void Line(Cell a, Cell b, uint32_t argb, int width = 1)
    {
        const int ax = (a.x - x0) * kRenderCell + kRenderCell / 2;
        const int ay = (a.y - y0) * kRenderCell + kRenderCell / 2;
        const int bx = (b.x - x0) * kRenderCell + kRenderCell / 2;
        const int by = (b.y - y0) * kRenderCell + kRenderCell / 2;
        // The longer axis sets the step count, so the line has no gaps, and the 1 avoids a
        // division by zero when both cells are the same.
        const int steps = std::max({ std::abs(bx - ax), std::abs(by - ay), 1 });
        for (int i = 0; i <= steps; ++i) {
            // w runs over a square brush: at width 2 it gives the offsets (0, 0), (1, 0), (0, 1)
            // and (1, 1), right and down from the centre line.
            for (int w = 0; w < width * width; ++w)
                Dot(ax + (bx - ax) * i / steps + w % width, ay + (by - ay) * i / steps + w / width, argb);
        }
    }

    platform::Surface surface;

private:
    int x0;
    int y0;
};

/// The zones: the parts walking leaves when every blocker is shut, numbered from 1.
std::vector<int> Zones(const FloorModel& model)
{
    Grid shut{};
    for (const Blocker& blocker : model.blockers) {
        for (const Cell c : blocker.cells)
            shut[c.x][c.y] = 1;
    }
    std::vector<int> zone(kMap * kMap, 0);
    int zones = 0;
    for (int x = 0; x < kMap; ++x) {
        for (int y = 0; y < kMap; ++y) {
            if (!model.Walkable({ x, y }) || shut[x][y] || zone[x * kMap + y])
                continue;
            ++zones;
            std::deque<Cell> open{ { x, y } };
            zone[x * kMap + y] = zones;
            while (!open.empty()) {
                const Cell c = open.front();
                open.pop_front();
                for (const Cell d : kSteps) {
                    const Cell n{ c.x + d.x, c.y + d.y };
                    if (model.Walkable(n) && !shut[n.x][n.y] && !zone[n.x * kMap + n.y]) {
                        zone[n.x * kMap + n.y] = zones;
                        open.push_back(n);
                    }
                }
            }
        }
    }
    return zone;
}

/// The cells of a shortest walk from a to b over floor cells outside `shut` (when given) and along the hops and
/// passages `placed` holds (every one without it); empty when there is none.
std::vector<Cell> Walk(const FloorModel& model, Cell a, Cell b, const Grid* shut, const PlacedLinks* placed)
{
    // Holds the index of the cell each one was reached from, -1 while unreached; the start points
    // to itself so that it counts as reached.
    std::vector<int> from(kMap * kMap, -1);
    std::deque<Cell> open{ a };
    from[a.x * kMap + a.y] = a.x * kMap + a.y;
    const auto reach = [&](Cell c, Cell n) {
        if (!CDungeon::InMap(n.x, n.y) || from[n.x * kMap + n.y] >= 0)
            return;
        // The goal may itself be shut or unwalkable, so a route can end on a gate or a marker that
        // blocks.
        if (n != b && (!model.Walkable(n) || (shut && (*shut)[n.x][n.y] != 0)))
            return;
        from[n.x * kMap + n.y] = c.x * kMap + c.y;
        open.push_back(n);
    };
    while (!open.empty() && from[b.x * kMap + b.y] < 0) {
        const Cell c = open.front();
        open.pop_front();
        for (const Cell d : kSteps)
            reach(c, { c.x + d.x, c.y + d.y });
        // Counts the hops and then the links, the order of PlacedLinks, and so must advance for
        // skipped ones too: with 3 hops, the second link is entry 4.
        size_t way = 0;
        for (const auto& ways : { std::cref(model.hops), std::cref(model.links) }) {
            for (const Link& link : ways.get()) {
                if (link.from == c && (!placed || (*placed)[way]))
                    reach(c, link.to);
                ++way;
            }
        }
    }
    std::vector<Cell> cells;
    if (from[b.x * kMap + b.y] < 0)
        return cells;
    // Followed back from the goal, so the list runs from b to a; when they are the same cell it
    // holds that cell alone.
    for (int at = b.x * kMap + b.y; at != a.x * kMap + a.y; at = from[at])
        cells.push_back({ at / kMap, at % kMap });
    cells.push_back(a);
    return cells;
}

// Returns 0 for a marker that is not drawn; the legend's colours are all opaque, so none of them
// is 0.
uint32_t MarkerColour(const Marker& marker)
{
    const int n = marker.row->number;
    if (n == kStairsUp)
        return render_colour::kStairsUp;
    if (n == kStairsDown)
        return render_colour::kStairsDown;
    if (n == kWaypoint || n == kActiveWaypoint)
        return render_colour::kWaypoint;
    if (n == kChest || n == kLockedChest || n == kOpenedChest || n == kOpenedLockedChest)
        return render_colour::kChest;
    if (n == kRockGate)
        return render_colour::kRockGate;
    if (n < kFirstStoryEvent || marker.triggerMode == CEvent::kTriggerNone)
        return 0;
    // Tested before the blocking trigger, so a battle that blocks shows as a boss and not as a
    // gate.
    if (marker.symbolKind == CEvent::kSymbolBattle)
        return render_colour::kBoss;
    if (marker.triggerMode == CEvent::kTriggerBlock) {
        // Kinds 50, 53, 56 and so on are switches, 51 and 52 gates; without the lower bound 47
        // would pass too, as -3 % 3 is 0.
        const bool isSwitch = marker.symbolKind >= 50 && (marker.symbolKind - 50) % 3 == 0;
        return isSwitch ? render_colour::kSwitch : render_colour::kGate;
    }
    return render_colour::kStory;
}

} // namespace

platform::Surface RenderFloor(const FloorModel& model, std::span<const Cell> route, std::span<const Grid> shut,
    std::span<const PlacedLinks> placed)
{
    int x0 = kMap, y0 = kMap, x1 = 0, y1 = 0;
    for (int x = 0; x < kMap; ++x) {
        for (int y = 0; y < kMap; ++y) {
            if (model.Walkable({ x, y })) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < x0)
        x0 = y0 = x1 = y1 = 0;
    x0 = std::max(0, x0 - kMargin);
    y0 = std::max(0, y0 - kMargin);
    x1 = std::min(kMap - 1, x1 + kMargin);
    y1 = std::min(kMap - 1, y1 + kMargin);
    Canvas canvas(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    const std::vector<int> zones = Zones(model);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (model.Walkable({ x, y }))
                canvas.Fill({ x, y }, ZoneTint(zones[x * kMap + y]));
            else if ((x + y) % 2 == 0)
                canvas.Fill({ x, y }, render_colour::kGrid, 2);
        }
    }
    for (const Link& hop : model.hops)
        canvas.Line(hop.from, hop.to, render_colour::kHop);
    // Entry i of shut and placed belongs to the walk arriving at route cell i, so entry 0 is not
    // read; past the end of either, that restriction is dropped.
    for (size_t i = 1; i < route.size(); ++i) {
        const std::vector<Cell> walk = Walk(model, route[i - 1], route[i], i < shut.size() ? &shut[i] : nullptr,
            i < placed.size() ? &placed[i] : nullptr);
        for (size_t j = 1; j < walk.size(); ++j)
            canvas.Line(walk[j - 1], walk[j], render_colour::kRoute, 2);
    }
    for (const FloorAnchor& anchor : model.input.anchors) {
        if (anchor.floor == model.input.floor)
            canvas.Fill({ anchor.x, anchor.y }, render_colour::kArrival, 2);
    }
    for (const Marker& marker : model.markers) {
        if (const uint32_t argb = MarkerColour(marker))
            canvas.Fill({ marker.row->x, marker.row->y }, argb, 1);
    }
    // A member of a local is not moved implicitly; without the move the pixels would be copied.
    return std::move(canvas.surface);
}
