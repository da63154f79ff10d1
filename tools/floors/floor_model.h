// A floor as the checks see it: its walkable cells, the markers the game builds on it, the blockers among them and
// the ways a party moves besides walking (warp tiles, passages).
#pragma once

#include "floors/floor_checker.h"
#include "floors/script_walk.h"

#include <bitset>
#include <compare>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CEventList;
class CParty;

struct Cell {
    int x;
    int y;
    auto operator<=>(const Cell&) const = default;
};

/// "(x, y)".
std::string Name(Cell c);

using Grid = CDungeon::Layer;
/// One bit a cell, at x times the map's size plus y.
using CellSet = std::bitset<size_t(CDungeon::kMapSize) * CDungeon::kMapSize>;

/// Map object numbers.
namespace map_object {
inline constexpr int kStairsUp = 1;
inline constexpr int kStairsDown = 2;
inline constexpr int kChest = 3;
inline constexpr int kLockedChest = 4;
inline constexpr int kSecretPassage = 5;
inline constexpr int kPassageEnd = 6;
inline constexpr int kOpenedChest = 7;
inline constexpr int kOpenedLockedChest = 8;
inline constexpr int kWaypoint = 10;
inline constexpr int kActiveWaypoint = 11;
inline constexpr int kWarpTile = 12;
inline constexpr int kRockGate = 13;
inline constexpr int kFloorDrop = 14;
inline constexpr int kFirstStoryEvent = 100;
} // namespace map_object

/// A marker as the game builds it, read for how the dungeon treats its cell.
struct Marker {
    const PlacementRow* row;
    int triggerMode;
    int symbolKind;
    /// The rows of the event, made once with the model.
    EventRows rows{};
};

/// A blocker of the trap check: every cell of one flag (or one rock gate's code) opens and shuts together.
struct Blocker {
    int key;
    std::vector<Cell> cells;
};

/// A way the party moves besides walking, from the first cell to the second, while the marker that makes it is placed.
struct Link {
    Cell from;
    Cell to;
    const PlacementRow* row;
};

/// For each hop and then each link of a model, whether the flags of a state place its marker.
using PlacedLinks = std::vector<bool>;

/// What stands in the way in one state of the story: the flags, and the rock gates whose condition is taken as met
/// besides those the flags open.
struct FloorState {
    const CEventList& events;
    const std::set<int>& openRocks;
};

class FloorModel {
public:
    explicit FloorModel(const FloorCheckInput& input);

    bool Walkable(Cell c) const;
    /// The cells reached from `from` with the cells of `shut` impassable; forward along hops and links, or backward;
    /// through the warp circles whose window holds `temperature` (none for `kNoTemperature`); along the hops and links
    /// of `placed` (every one some state places without it). Each cell holds how it was reached, `kStoodOn` and/or
    /// `kSteppedOnto` (a warp tile walked onto); backward, from which of the two an exit is reached.
    Grid Reach(const std::vector<Cell>& from, const Grid& shut, bool backward = false, int temperature = kNoTemperature,
        const PlacedLinks* placed = nullptr) const;
    /// The cells reached forward from `from` as `Reach` finds them, however they were reached. Remembered for each
    /// start by the cells shut, the circles `temperature` opens and the links placed: a walk over many switch states
    /// asks the same again and again.
    CellSet Reached(
        const std::vector<Cell>& from, const std::vector<Cell>& shut, int temperature, const PlacedLinks& placed) const;
    /// The same added to `cells`, which holds only what other starts reach with the same cells shut, circles open and
    /// links placed: a start already in it is passed over, as all it reaches is there already.
    void AddReached(const std::vector<Cell>& from, const std::vector<Cell>& shut, int temperature,
        const PlacedLinks& placed, CellSet& cells) const;
    /// The hops and links whose markers the flags place, as the dungeon places them on arrival.
    PlacedLinks Placed(const CEventList& events) const;
    /// The blocking cells of a state: live story blockers and the rock gates that do not open, of the rows placed.
    Grid Shut(const FloorState& state) const;
    /// The same cells as a list, in the order of the rows.
    std::vector<Cell> ShutCells(const FloorState& state) const;
    /// Stairs arrivals, town warps and drop landings.
    std::vector<Cell> Entries() const;
    /// Stairs, waypoints and floor drops.
    std::vector<Cell> Exits() const;
    static size_t At(Cell c) { return size_t(c.x) * CDungeon::kMapSize + size_t(c.y); }

    const FloorCheckInput& input;
    const Grid& walkable;
    std::vector<Marker> markers;
    std::vector<Blocker> blockers;
    /// Warp tiles: stepping onto the first cell moves the party to the second.
    std::vector<Link> hops;
    /// Secret passages and their ends: standing on the first cell, the party can go through to the second. A secret
    /// passage is placed until it is found, its two ends from then on.
    std::vector<Link> links;
    /// Warp circles: a way each way between the two cells while the floor's temperature lies in [low, high].
    struct Circle {
        Cell a;
        Cell b;
        int low;
        int high;
    };
    std::vector<Circle> circles;
    static constexpr int kNoTemperature = -1;
    static constexpr int kStoodOn = 1;
    static constexpr int kSteppedOnto = 2;

private:
    /// The starts of the hops `placed` holds (of every hop without it).
    CellSet HopStarts(const PlacedLinks* placed) const;

    /// Read by the rock gates that ask for a member when the flags come without a party.
    std::shared_ptr<const CParty> nobody;
    /// The cells where a party moves besides walking (a hop, a passage or a circle starts or ends there), and the
    /// cells of the hops' starts: the walk looks these up on every step.
    CellSet moves;
    CellSet hopStarts;
    /// What `Reached` found: by the cells shut (sorted), the circles open and the links placed, the starts of the
    /// hops placed and then the cells reached from each start. The walks are not shared between threads.
    struct Known {
        CellSet hopStarts;
        std::map<Cell, CellSet> from;
    };
    mutable std::map<std::tuple<std::vector<Cell>, std::vector<bool>, PlacedLinks>, Known> reachedFrom;
    mutable size_t remembered = 0;
};

/// The four neighbours of a cell, north first, clockwise.
inline constexpr Cell kSteps[] = { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } };
