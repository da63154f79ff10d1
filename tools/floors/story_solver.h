// The story solver: plays the game's story rows from a new game over the drawn floors (starting every armed event
// whose cell the party can reach, the hidden bosses and the parts left for later only after the ending, making its
// stores, using the floors' mechanisms, taking stairs, drops and waypoints) and keeps the route it took, for the
// checker and for the playthrough that replays it.
#pragma once

#include "events/core/script_stores.h"
#include "floors/floor_model.h"
#include "floors/floor_rule_check.h"
#include "town/warp_rows.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

/// What the story holds where a step starts: the flags, who has joined and the items held (id, count).
struct StoryState {
    std::vector<int> flags;
    std::vector<int> joined;
    std::vector<std::pair<int, int>> items;
};

/// One step of a route, in the order the party takes them.
struct StoryStep {
    enum class Kind {
        /// A switch or reset used from `stand`, facing `at`.
        Mechanism,
        /// A waypoint reached (and so lit) at `at`.
        Waypoint,
        /// The first arrival on a floor group, which arms its flags.
        FirstArrival,
        /// An event started on `at` (a town talk on floor 0).
        Event,
        /// The chest on `at` opened (its id in `number`, the flag it sets in `writes`) for the item it holds, which a
        /// later step reads: a replay opens it; `item` and `count` say what it hands over.
        Chest,
        /// The item `item` taken as dropped in a battle on `floor` (grind: a drop of an enemy there): a replay grants
        /// it, `count` of it, before the next step.
        Drop,
    };
    Kind kind;
    int floor;
    Cell at;
    int number;
    Cell stand{};
    /// The flags the step changed, with the values it left: what a replay of the step must find afterwards.
    FlagChanges writes{};
    /// The grind conditions the step took as met (a count reached, or grown past the bound of a "below"): what a
    /// replay grants before playing it.
    std::vector<Condition> granted{};
    /// For a town talk, whether the route took the talk's own condition (money, items, dives, …) as met.
    bool ownCondition = false;
    /// For a first arrival, the story as it stood before it: where a playthrough of the floor group starts.
    std::shared_ptr<const StoryState> before{};
    /// For a chest or a drop, the item handed over and how many.
    int item = 0;
    int count = 0;
    /// Where no lit warp point of the step's floor reaches its cell (a part reached only by a floor drop, or by
    /// stairs from another floor's far side): the warp point the party sets out from (100 for floor 1's entry from
    /// the town) and the stairs and drops it takes from there in turn, each as the floor and the cell it stands on.
    int wayPoint = 0;
    std::vector<std::pair<int, Cell>> way{};
};

struct StoryRoute {
    std::vector<StoryStep> steps;
    /// The grind conditions the route takes as met ("rock 400: battles won >= 300").
    std::set<std::string> assumed;
    /// Story events placed on drawn floors that the party could start at some point, on the route or, where two
    /// choices cancel each other, after the choice the route did not take.
    std::set<int> reached;
    /// Story events placed on drawn floors that it never could.
    std::set<int> neverReached;
    /// Story events it could start but that never came to their end (their flag never 2 or more at any step, nor
    /// behind the choice not taken), mechanisms aside:
    /// a condition the solver cannot meet, or a scene that only repeats.
    std::set<int> unfinished;
    /// Floors the party can walk to that have no layout yet.
    std::set<int> unbuiltFloors;
    /// Story numbers placed on drawn floors that have no rows to play yet.
    std::set<int> unbuiltEvents;
    /// Floors with no layout at all, reached or not: until every floor is drawn a stop on the drawn ones is not yet
    /// judged, since the solver cannot tell a missing floor's share of the story from a fault.
    std::set<int> undrawnFloors;
    bool endingReached = false;
};

/// A landing of stairs or a floor drop into a part of a floor that the story does not need before the ending and whose
/// random battles lie far past the party where the story passes: a player comes back once the party has grown.
struct LaterLanding {
    int floor;
    Cell at;
};

/// Floor 9's additional structure, entered by floor 8's stairs up and floor 10's stairs down (from floor 10's own,
/// which before the ending is reached only through it): its deep zone's enemies (levels 116 to 120, speed up to 500)
/// act before the first command of the party that comes to floor 9's story (levels 72 to 85), and the walk from the
/// landing to the first waypoint crosses 123 deep cells with nothing on the way that empties the encounter gauge.
inline constexpr LaterLanding kPostGameLandings[] = { { 9, { 79, 27 } }, { 9, { 111, 111 } } };

/// The drawn floors (index 1-21; null where no layout is drawn yet) and the rows that place things on them.
struct StoryInput {
    std::array<const FloorLayout*, 22> layouts{};
    std::span<const PlacementRow> placements{ kPlacementRows };
    std::span<const FloorAnchor> anchors{ kFloorAnchors };
    /// The town's warp points: the first floor's (100), open from a new game, is where the party first sets foot in
    /// the dungeon; each other opens with its waypoint.
    std::span<const WarpRow> warpPoints{ kWarpRows };
    /// The landings the route takes only once the ending has been played.
    std::span<const LaterLanding> laterLandings{ kPostGameLandings };
    /// Where the solve starts when not from a new game: a story past every floor group's first arrival.
    const StoryState* start = nullptr;
};

/// Story events no route reaches by design: each has a marker or a number but nothing arms it.
inline constexpr int kKnownDeadEvents[] = { 300, 1141, 1143, 1145, 1352, 10001 };

/// Whether the solver takes a condition as met by grind (battles, drops, counts of items that are not story items):
/// one that grows with play; a "below" of those it takes as grown past.
bool TakenAsGrind(const Condition& condition);

StoryRoute SolveStory(const StoryInput& input);

/// Check "L5": once every floor and event is built, the route must pass the ending and reach every event but the
/// known dead; before that, the route must reach the ending or a floor not built yet.
std::vector<FloorFinding> JudgeStory(const StoryRoute& route);

/// The route as lines: one a step, then the assumed conditions and what is not built yet.
std::string DescribeRoute(const StoryRoute& route, bool everyStep);
