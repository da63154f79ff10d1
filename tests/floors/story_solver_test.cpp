// The story solver on small fixture floors: it uses a switch to get through a gate (each use on the way, where the way
// needs several, and on the way to stairs it takes or to a waypoint it lights, only once the way there is open), takes
// grind as done at a rock gate, in an event's own code and at a wanderer's defeat but not a story condition (nor the
// battle points of a member who has not joined), comes by the items a story condition reads from chests and drops,
// names the way to a cell only a floor drop reaches, enters the first floor only where the town's warp points put the
// party, plays an orb trio to its end, leaves a hidden boss and a part of a floor left for later for after the ending,
// and judges a route by what is built; the file a route is kept in gives it back.
#include "dungeon/event_list.h"
#include "dungeon/floor_layout.h"
#include "floors/story_route_file.h"
#include "floors/story_solver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Two rooms joined by a one-wide corridor whose middle cell (17, 11) is a blocker; the town's warp lands in the
// west room, where a switch stands in the corner, and event 318 waits in the east room.
constexpr const char* kRoomsAcrossABlocker = "origin 10 10\n"
                                             "#####.....#####\n"
                                             "###############\n"
                                             "#####.....#####\n";
constexpr FloorAnchor kWarp[] = { { 1, 12, 11, kTownWarp } };
constexpr WarpRow kWarpPoint[] = { { 100, 12, 11, "" } };
constexpr PlacementRow kEventEast = { 1, 318, 22, 11, 0, kAlways, 0 };
constexpr PlacementRow kSwitch = { 1, 322, 10, 10, 0, kAlways, 0 };

/// The fixture drawn on floor 1 and, for `deeper`, also on that floor, where a lit waypoint of the start's flags
/// (flag 4000) at (12, 11) lets the party in.
StoryRoute Solve(const std::vector<PlacementRow>& rows, const StoryState* start = nullptr, int deeper = 0)
{
    FloorLayout layout;
    std::string error;
    EXPECT_TRUE(ParseFloorLayout(kRoomsAcrossABlocker, "fixture", layout, error)) << error;
    StoryInput input;
    input.layouts[1] = &layout;
    if (deeper > 0)
        input.layouts[deeper] = &layout;
    input.placements = rows;
    input.anchors = kWarp;
    input.warpPoints = kWarpPoint;
    input.start = start;
    return SolveStory(input);
}

std::vector<std::string> FloorSteps(const StoryRoute& route, int floor = 1)
{
    std::vector<std::string> steps;
    for (const StoryStep& step : route.steps) {
        if (step.floor == floor && step.kind != StoryStep::Kind::FirstArrival)
            steps.push_back(std::to_string(step.number) + " " + Name(step.at));
    }
    return steps;
}

/// A later game: the flags of every floor group's first arrival, with `armed` set to 1, and the members whose battle
/// points the fixtures' events ask for joined (318: 10, 1111: 21, 1314: 11), as they have that far in the story.
StoryState LaterGame(std::initializer_list<int> armed)
{
    StoryState state;
    state.flags.assign(CEventList::kFlagCount, 0);
    for (const int flag : armed)
        state.flags[flag] = 1;
    state.joined = { 10, 11, 21 };
    return state;
}

/// The flags a new game arms on the fixture floor, in a game that far: event 318 and the switch trio's gates
/// (B, 324, shut; A, 323, open).
StoryState GatesAsInANewGame()
{
    return LaterGame({ 318, 322, 324, 325 });
}

TEST(StorySolverTest, TheSwitchOpensGateBOnTheWayToTheEvent)
{
    // Gate B (324) is shut as in a new game; the switch swaps it open.
    const StoryState start = GatesAsInANewGame();
    const StoryRoute route
        = Solve({ kSwitch, { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast }, &start);
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "322 (10, 10)", "318 (22, 11)" }));
    const auto use = std::ranges::find(route.steps, StoryStep::Kind::Mechanism, &StoryStep::kind);
    ASSERT_NE(use, route.steps.end());
    EXPECT_TRUE(use->stand == (Cell{ 11, 10 }) || use->stand == (Cell{ 10, 11 })) << Name(use->stand);

    const StoryRoute stuck
        = Solve({ { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast }, &start);
    EXPECT_TRUE(stuck.neverReached.contains(318));
    EXPECT_TRUE(FloorSteps(stuck).empty());
}

TEST(StorySolverTest, TheRouteUsesTheSwitchesEveryWayThroughTheGatesTakes)
{
    // Three rooms in a row: gate B (324, shut as in a new game) parts the west room from the middle one, gate A (323,
    // open) the middle room from the east one. The party gets east by throwing the west switch (A shuts, B opens),
    // walking into the middle room and throwing the switch there (A opens again, B shuts): back in the flags it
    // started from, but standing elsewhere.
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 10 10\n"
                                 "###.###.###\n"
                                 "###########\n"
                                 "###.###.###\n",
        "fixture", layout, error))
        << error;
    const PlacementRow rows[] = { kSwitch, { 1, 324, 13, 11, 0, kAlways, 0 }, { 1, 322, 14, 10, 0, kAlways, 0 },
        { 1, 323, 17, 11, 0, kAlways, 0 }, { 1, 318, 20, 11, 0, kAlways, 0 } };
    const StoryState start = GatesAsInANewGame();
    StoryInput input;
    input.layouts[1] = &layout;
    input.placements = rows;
    input.anchors = kWarp;
    input.warpPoints = kWarpPoint;
    input.start = &start;
    const StoryRoute route = SolveStory(input);
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "322 (10, 10)", "322 (14, 10)", "318 (20, 11)" }));
    const auto second = std::ranges::find(route.steps, Cell{ 14, 10 }, &StoryStep::at);
    ASSERT_NE(second, route.steps.end());
    EXPECT_TRUE(second->stand == (Cell{ 15, 10 }) || second->stand == (Cell{ 14, 11 })) << Name(second->stand);
}

/// The layouts drawn on their floors (each "origin x y" and rows), solved from `start`.
StoryRoute SolveFloors(const std::vector<std::pair<int, const char*>>& drawn, const std::vector<PlacementRow>& rows,
    const std::vector<FloorAnchor>& anchors, const StoryState& start,
    std::span<const LaterLanding> later = kPostGameLandings)
{
    std::vector<FloorLayout> layouts(drawn.size());
    StoryInput input;
    for (size_t i = 0; i < drawn.size(); ++i) {
        std::string error;
        EXPECT_TRUE(ParseFloorLayout(drawn[i].second, "fixture", layouts[i], error)) << error;
        input.layouts[drawn[i].first] = &layouts[i];
    }
    input.placements = rows;
    input.anchors = anchors;
    // The fixture's town warp on floor 1 is the town's first warp point.
    std::vector<WarpRow> points;
    for (const FloorAnchor& anchor : anchors) {
        if (anchor.floor == 1 && anchor.kind == kTownWarp)
            points.push_back({ 100, anchor.x, anchor.y, "" });
    }
    input.warpPoints = points;
    input.start = &start;
    input.laterLandings = later;
    return SolveStory(input);
}

/// Where the steps on `floor` stand in the whole route.
std::vector<size_t> StepIndices(const StoryRoute& route, int floor)
{
    std::vector<size_t> indices;
    for (size_t i = 0; i < route.steps.size(); ++i) {
        if (route.steps[i].floor == floor && route.steps[i].kind != StoryStep::Kind::FirstArrival)
            indices.push_back(i);
    }
    return indices;
}

TEST(StorySolverTest, TheWayToStairsBehindAGateListsTheSwitchUseBeforeTheFloorAbove)
{
    // The stairs to floor 2 stand in the east room behind gate B; the event waits beside their landing (40, 87).
    const StoryState start = LaterGame({ 322, 324, 325, 1114 });
    const StoryRoute route = SolveFloors({ { 1, kRoomsAcrossABlocker }, { 2, "origin 38 86\n#####\n#####\n#####\n" } },
        { kSwitch, { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 },
            { 1, map_object::kStairsUp, 23, 12, 101, kAlways, 0 }, { 2, 1114, 41, 87, 0, kAlways, 0 } },
        { std::begin(kWarp), std::end(kWarp) }, start);
    EXPECT_EQ(FloorSteps(route, 1), (std::vector<std::string>{ "322 (10, 10)" }));
    EXPECT_EQ(FloorSteps(route, 2), (std::vector<std::string>{ "1114 (41, 87)" }));
    const std::vector<size_t> use = StepIndices(route, 1);
    const std::vector<size_t> event = StepIndices(route, 2);
    ASSERT_FALSE(use.empty());
    ASSERT_FALSE(event.empty());
    EXPECT_LT(use.front(), event.front());
}

TEST(StorySolverTest, AWaypointBehindAGateIsLitAfterTheSwitchUseThatOpensTheWay)
{
    // The party comes in by the lit waypoint (12, 11) and plays 1114 beside it; the waypoint in the east room is a
    // town warp too, but one the party can warp to only once it has walked there through gate B.
    StoryState start = LaterGame({ 322, 324, 325, 318, 1114 });
    start.flags[4000] = CEventList::kFlagDone;
    const StoryRoute route = SolveFloors({ { 2, kRoomsAcrossABlocker } },
        { { 2, map_object::kWaypoint, 12, 11, 4000, kAlways, 0 },
            { 2, map_object::kWaypoint, 23, 10, 4001, kAlways, 0 }, { 2, 322, 10, 10, 0, kAlways, 0 },
            { 2, 325, 17, 11, 0, kAlways, 0 }, { 2, 324, 17, 11, 0, kAlways, 0 }, { 2, 1114, 13, 12, 0, kAlways, 0 },
            { 2, 318, 22, 11, 0, kAlways, 0 } },
        { { 2, 23, 10, kTownWarp } }, start);
    EXPECT_EQ(FloorSteps(route, 2),
        (std::vector<std::string>{ "1114 (13, 12)", "322 (10, 10)", "4001 (23, 10)", "318 (22, 11)" }));
}

TEST(StorySolverTest, AWaypointIsLitOnlyWhenTheGateBeforeItStandsOpen)
{
    // A switch trio whose gates both start shut, and its reset, which opens gate A and leaves gate B (1913, on the
    // corridor) shut: the east room's waypoint, a town warp, is reached only by a switch use after the reset or
    // after another use of the switch. A warp the walk reaches in one state is no way back in another, nor its own
    // way in.
    StoryState start = LaterGame({ 1114, 1910, 1911, 1912, 1913, 1914 });
    start.flags[4000] = CEventList::kFlagDone;
    const StoryRoute route = SolveFloors({ { 19, kRoomsAcrossABlocker } },
        { { 19, map_object::kWaypoint, 12, 11, 4000, kAlways, 0 },
            { 19, map_object::kWaypoint, 23, 10, 4001, kAlways, 0 }, { 19, 1910, 10, 10, 0, kAlways, 0 },
            { 19, 1911, 10, 12, 0, kAlways, 0 }, { 19, 1914, 17, 11, 0, kAlways, 0 },
            { 19, 1913, 17, 11, 0, kAlways, 0 }, { 19, 1114, 13, 12, 0, kAlways, 0 } },
        { { 19, 12, 11, kTownWarp }, { 19, 23, 10, kTownWarp } }, start);
    std::vector<int> flags = start.flags;
    bool lit = false;
    for (const StoryStep& step : route.steps) {
        if (step.kind == StoryStep::Kind::Waypoint && step.number == 4001) {
            EXPECT_NE(flags[1913], CEventList::kFlagArmed) << "gate B still shut";
            lit = true;
        }
        for (const auto& [flag, value] : step.writes)
            flags[flag] = value;
    }
    EXPECT_TRUE(lit) << DescribeRoute(route, true);
}

TEST(StorySolverTest, ACellOnlyAFloorDropReachesHasItsWayNamedFromTheWarpPoint)
{
    // Floor 1 is parted by a wall: the town's warp lands in the west half beside the stairs to floor 2, whose
    // landing (40, 87) reaches a drop hole at (42, 88); the drop lands on the same cell of floor 1, in the east half,
    // where event 318 waits. Event 1114 waits in the west half, which the floor's own entry reaches.
    const StoryState start = LaterGame({ 318, 1114 });
    const StoryRoute route = SolveFloors(
        { { 1, "origin 38 86\n##.##\n##.##\n##.##\n" }, { 2, "origin 38 86\n#####\n#####\n#####\n" } },
        { { 1, map_object::kStairsUp, 38, 86, 101, kAlways, 0 }, { 2, map_object::kFloorDrop, 42, 88, 0, kAlways, 0 },
            { 1, 318, 41, 86, 0, kAlways, 0 }, { 1, 1114, 38, 88, 0, kAlways, 0 } },
        { { 1, 39, 87, kTownWarp } }, start);
    const auto step = [&](int number) {
        return std::ranges::find_if(route.steps, [&](const StoryStep& s) { return s.number == number; });
    };
    ASSERT_NE(step(318), route.steps.end());
    EXPECT_EQ(step(318)->wayPoint, 100);
    EXPECT_EQ(step(318)->way, (std::vector<std::pair<int, Cell>>{ { 1, { 38, 86 } }, { 2, { 42, 88 } } }));
    ASSERT_NE(step(1114), route.steps.end());
    EXPECT_EQ(step(1114)->wayPoint, 0);
    EXPECT_TRUE(step(1114)->way.empty());
}

TEST(StorySolverTest, APartLeftForLaterIsEnteredOnlyOnceTheEndingIsPlayed)
{
    // The floors of the drop above: event 318 waits in the east half of floor 1, which only the drop from floor 2
    // reaches, and the ending's event 2013 in the west half. With the drop's landing left for later the route plays
    // the ending first; without, 318 first, as the floor lists it.
    const StoryState start = LaterGame({ 318, 2013 });
    constexpr LaterLanding kEastHalf[] = { { 1, { 42, 88 } } };
    for (const bool later : { false, true }) {
        SCOPED_TRACE(later ? "left for later" : "open");
        const StoryRoute route = SolveFloors(
            { { 1, "origin 38 86\n##.##\n##.##\n##.##\n" }, { 2, "origin 38 86\n#####\n#####\n#####\n" } },
            { { 1, map_object::kStairsUp, 38, 86, 101, kAlways, 0 },
                { 2, map_object::kFloorDrop, 42, 88, 0, kAlways, 0 }, { 1, 318, 41, 86, 0, kAlways, 0 },
                { 1, 2013, 39, 88, 0, kAlways, 0 } },
            { { 1, 39, 87, kTownWarp } }, start, later ? std::span(kEastHalf) : std::span<const LaterLanding>());
        const std::vector<std::string> endingFirst{ "2013 (39, 88)", "318 (41, 86)" };
        const std::vector<std::string> asListed{ "318 (41, 86)", "2013 (39, 88)" };
        EXPECT_TRUE(route.endingReached);
        EXPECT_EQ(FloorSteps(route), later ? endingFirst : asListed);
    }
}

TEST(StorySolverTest, TheFirstFloorIsEnteredByItsWarpPointOrALitWaypointOnly)
{
    // The east room, behind gate B, holds a town warp cell too: a way in only once its waypoint is lit.
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout(kRoomsAcrossABlocker, "fixture", layout, error)) << error;
    constexpr FloorAnchor anchors[] = { { 1, 12, 11, kTownWarp }, { 1, 23, 10, kTownWarp } };
    for (const bool lit : { false, true }) {
        SCOPED_TRACE(lit ? "lit" : "not lit");
        StoryState start = LaterGame({ 318, 324, 325 });
        std::vector<PlacementRow> rows
            = { { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast };
        if (lit) {
            rows.push_back({ 1, map_object::kWaypoint, 23, 10, 4001, kAlways, 0 });
            start.flags[4001] = CEventList::kFlagDone;
        }
        StoryInput input;
        input.layouts[1] = &layout;
        input.placements = rows;
        input.anchors = anchors;
        input.warpPoints = kWarpPoint;
        input.start = &start;
        EXPECT_EQ(SolveStory(input).reached.contains(318), lit);
    }
}

TEST(StorySolverTest, GrindOpensARockGateButAStoryConditionMustBeMet)
{
    struct Case {
        int code;
        bool reached;
        const char* assumed;
    };
    const Case cases[] = {
        { 400, true, "rock 400: battles won reach 300" },
        { 1200, false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const StoryRoute route = Solve({ { 1, 13, 17, 11, c.code, kAlways, 0 }, kEventEast });
        EXPECT_EQ(route.reached.contains(318), c.reached);
        if (c.assumed) {
            EXPECT_TRUE(route.assumed.contains(c.assumed));
        }
    }
}

TEST(StorySolverTest, AnOrbTrioIsPlayedOutOnceNotOncePerSwitchState)
{
    // The trio's orbs put each other back; the switch on the way swaps two gates that wall nothing off. No switch
    // state makes a touch new story, and the touches that put an orb back lead nowhere: the route leaves them off.
    const StoryState start = LaterGame({ 1115, 1117, 1118, 1140, 1142, 1144 });
    const StoryRoute route = Solve({ { 1, 1115, 10, 10, 0, kAlways, 0 }, { 1, 1140, 20, 10, 0, kAlways, 0 },
                                       { 1, 1142, 22, 10, 0, kAlways, 0 }, { 1, 1144, 24, 10, 0, kAlways, 0 } },
        &start);
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "1140 (20, 10)" }));
    EXPECT_FALSE(route.unfinished.contains(1140));
}

TEST(StorySolverTest, AnEventThatPutsAnOrbBackWaitsForTheRestOfTheStory)
{
    // Event 318 in the east room is played before the second orb stands the first one up again.
    const StoryState start = LaterGame({ 318, 1140, 1142, 1144 });
    const StoryRoute route
        = Solve({ { 1, 1140, 10, 10, 0, kAlways, 0 }, { 1, 1142, 11, 12, 0, kAlways, 0 }, kEventEast }, &start);
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "1140 (10, 10)", "318 (22, 11)" }));
}

TEST(StorySolverTest, TheOtherOfTwoChoicesThatCancelEachOtherCountsAsReached)
{
    // Whichever of 1013 and 1016 is played first cancels the other and arms the other member's farewell (1017 or
    // 1014) on its own cell; both farewells are reached, one on the route and one behind the other choice.
    const StoryState start = LaterGame({ 1013, 1016 });
    const StoryRoute route = Solve({ { 1, 1013, 22, 10, 0, kAlways, 0 }, { 1, 1014, 22, 10, 0, kAlways, 0 },
                                       { 1, 1016, 24, 12, 0, kAlways, 0 }, { 1, 1017, 24, 12, 0, kAlways, 0 } },
        &start);
    EXPECT_EQ(route.neverReached, std::set<int>{});
    EXPECT_FALSE(route.unfinished.contains(1013));
    EXPECT_FALSE(route.unfinished.contains(1016));
}

TEST(StorySolverTest, GrindAnEventReadsInItsOwnCodeOrAtAWanderersDefeatIsTakenAsMet)
{
    struct Case {
        int event;
        const char* assumed;
    };
    const Case cases[] = {
        { 1111, "drops collected 0 reaches 100" },
        { 1013, "defeats of enemy 8100 reaches 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const StoryState start = LaterGame({ c.event });
        const StoryRoute route = Solve({ { 1, c.event, 22, 11, 0, kAlways, 0 } }, &start);
        EXPECT_FALSE(route.unfinished.contains(c.event));
        EXPECT_TRUE(route.assumed.contains(c.assumed));
    }
}

TEST(StorySolverTest, BattlePointsAreTakenAsMetOnlyForAMemberWhoHasJoined)
{
    // Event 1019 asks members 10 and 13 for battle points, which only the formation earns: without 13 in the party
    // the event ends without its flag, and the route waits for the join.
    struct Case {
        std::vector<int> joined;
        bool played;
    };
    const Case cases[] = { { { 10 }, false }, { { 10, 13 }, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined.size());
        StoryState start = LaterGame({ 1019 });
        start.joined = c.joined;
        const StoryRoute route = Solve({ { 1, 1019, 22, 11, 0, kAlways, 0 } }, &start);
        EXPECT_EQ(route.unfinished.contains(1019), !c.played);
        EXPECT_EQ(route.assumed.contains("battle points of member 13 reaches 150"), c.played);
        EXPECT_EQ(FloorSteps(route).size(), c.played ? 1U : 0U);
    }
}

TEST(StorySolverTest, AnItemAStoryConditionReadsComesFromAChestOrADrop)
{
    // Event 1314 needs item 288 once obtained, which chest 1075 in the east room holds; a chest of an item nothing
    // reads stays shut.
    const StoryState start = LaterGame({ 1314 });
    const StoryRoute chest = Solve({ { 1, 1314, 10, 10, 0, kAlways, 0 }, { 1, 3, 23, 12, 1075, kIfNotDone, 1075 },
                                       { 1, 3, 23, 10, 1074, kIfNotDone, 1074 } },
        &start);
    EXPECT_EQ(FloorSteps(chest), (std::vector<std::string>{ "1075 (23, 12)", "1314 (10, 10)" }));
    const auto opened = std::ranges::find(chest.steps, StoryStep::Kind::Chest, &StoryStep::kind);
    ASSERT_NE(opened, chest.steps.end());
    EXPECT_EQ(opened->item, 288);
    EXPECT_FALSE(chest.unfinished.contains(1314));

    // Event 116 waits for item 820, which only the wanderer of floor 4 drops: granted once the party fights there.
    StoryState late = LaterGame({ 116 });
    late.flags[4000] = CEventList::kFlagDone;
    const StoryRoute drop = Solve(
        { { 4, 116, 22, 11, 0, kAlways, 0 }, { 4, map_object::kWaypoint, 12, 11, 4000, kAlways, 0 } }, &late, 4);
    const auto granted = std::ranges::find(drop.steps, StoryStep::Kind::Drop, &StoryStep::kind);
    ASSERT_NE(granted, drop.steps.end());
    EXPECT_EQ(granted->item, 820);
    EXPECT_FALSE(drop.unfinished.contains(116));
    EXPECT_TRUE(drop.reached.contains(116));
}

TEST(StorySolverTest, AHiddenBossWaitsForTheEnding)
{
    // Hidden boss 1415 stands beside the warp, before the ending's event 2013 in the east room: the route plays the
    // ending first and meets the boss after it; in a game past the ending the boss is met at once.
    const PlacementRow rows[] = { { 1, 1415, 13, 12, 0, kAlways, 0 }, { 1, 2013, 22, 11, 0, kAlways, 0 } };
    const StoryState before = LaterGame({ 1415, 2013 });
    const StoryRoute route = Solve({ std::begin(rows), std::end(rows) }, &before);
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "2013 (22, 11)", "1415 (13, 12)" }));
    EXPECT_TRUE(route.endingReached);

    StoryState after = LaterGame({ 1415 });
    after.flags[2014] = CEventList::kFlagDone;
    EXPECT_EQ(FloorSteps(Solve({ rows[0] }, &after)), (std::vector<std::string>{ "1415 (13, 12)" }));
}

TEST(StorySolverTest, ARouteIsJudgedByWhatIsBuilt)
{
    StoryRoute dead;
    dead.neverReached = { std::begin(kKnownDeadEvents), std::end(kKnownDeadEvents) };
    struct Case {
        const char* name;
        StoryRoute route;
        std::vector<std::string> findings;
    };
    StoryRoute waiting = dead;
    waiting.unbuiltFloors = { 4 };
    StoryRoute stopped = dead;
    StoryRoute stoppedWhileUndrawn = dead;
    stoppedWhileUndrawn.undrawnFloors = { 13 };
    StoryRoute finished = dead;
    finished.endingReached = true;
    StoryRoute missing = finished;
    missing.neverReached.insert(1810);
    StoryRoute reachedDead = finished;
    reachedDead.neverReached.erase(300);
    reachedDead.reached.insert(300);
    const Case cases[] = {
        { "stopped at a floor not built yet", waiting, {} },
        { "stopped on the drawn floors while another is not drawn", stoppedWhileUndrawn, {} },
        { "stopped with everything built", stopped,
            { "the story stops before the ending and before any floor not built yet" } },
        { "finished with only the dead unreached", finished, {} },
        { "finished without reaching 1810", missing, { "no route reaches the events 1810" } },
        { "a dead event reached", reachedDead, { "the event 300, dead by design, is reached" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> findings;
        for (const FloorFinding& finding : JudgeStory(c.route))
            findings.push_back(finding.message);
        EXPECT_EQ(findings, c.findings);
    }
}

TEST(StoryRouteFileTest, ARouteFileGivesBackTheRouteItWasWrittenFrom)
{
    // A solved route with a first arrival's story, a switch use and a chest, and a grant and a drop added by hand.
    StoryState start = LaterGame({ 1314, 322 });
    start.joined = { 1, 7 };
    start.items = { { 817, 1 } };
    StoryRoute route
        = Solve({ kSwitch, { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast,
                    { 1, 1314, 22, 12, 0, kAlways, 0 }, { 1, 3, 23, 12, 1075, kIfNotDone, 1075 } },
            &start);
    route.steps.front().granted.push_back({ Measure::DefeatCount, 8100, Compare::AtLeast, 1 });
    StoryStep drop{ StoryStep::Kind::Drop, 4, {}, 820 };
    drop.item = 820;
    drop.count = 1;
    route.steps.push_back(drop);
    route.steps.front().before = std::make_shared<StoryState>(start);
    route.steps.back().wayPoint = 1301;
    route.steps.back().way = { { 13, { 50, 65 } }, { 14, { 70, 100 } } };
    route.assumed.insert("rock 400: battles won reach 300");
    const std::string text = WriteStoryRoute(route);

    StoryRoute read;
    std::string error;
    ASSERT_TRUE(ParseStoryRoute(text, "route", read, error)) << error;
    EXPECT_EQ(WriteStoryRoute(read), text);
    EXPECT_EQ(DescribeRoute(read, true), DescribeRoute(route, true));
    ASSERT_TRUE(read.steps.front().before);
    EXPECT_EQ(read.steps.front().before->flags, start.flags);
    EXPECT_EQ(read.steps.front().before->joined, start.joined);
    EXPECT_EQ(read.steps.back().way, route.steps.back().way);
}

TEST(StoryRouteFileTest, AFaultyRouteFileSaysWhereItIs)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "", "r: empty" },
        { "route\n", "r:1: the first line is not 'story-route 1'" },
        { "story-route 1\nwrites 1 2\n", "r:2: 'writes' before any step" },
        { "story-route 1\nending 1\nstep 4 1 10 11 318 0 0 0 0 0\nwrites 10000 2\n",
            "r:4: the flag '10000' is no number from 0 to 9999" },
        { "story-route 1\nstep 6 1 10 11 318 0 0 0 0 0\n", "r:2: the kind '6' is no number from 0 to 5" },
        { "story-route 1\nstep 4 1 10 128 318 0 0 0 0 0\n", "r:2: y '128' is no number from 0 to 127" },
        { "story-route 1\nstep 4 1 10 11 318 0 0 0 0\n", "r:2: the count '' is no number from 0 to 2147483647" },
        { "story-route 1\nstep 4 1 10 11 318 0 0 0 0 0 7\n", "r:2: more words than the record holds" },
        { "story-route 1\nstep 0 1 10 11 318 0 0 0 0 0\nbefore-items 2000 1\n",
            "r:3: the item '2000' is no number from 0 to 1999" },
        { "story-route 1\nstep 4 1 10 11 318 0 0 0 0 0\ngranted 4 100 2 300\n",
            "r:3: the id '100' is no number from 0 to 99" },
        { "story-route 1\nreached 3x\n", "r:2: a number '3x' is no number from 0 to 9999" },
        { "story-route 1\nstep 1 13 45 85 1351 0 0 0 0 0\nway 1301 22 70 100\n",
            "r:3: the floor '22' is no number from 1 to 21" },
        { "story-route 1\nstep 1 13 45 85 1351 0 0 0 0 0\nway 1301 14 70\n", "r:3: y '' is no number from 0 to 127" },
        { "story-route 1\nroute 1\n", "r:2: 'route' is no record of a route" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoryRoute route;
        std::string error;
        EXPECT_FALSE(ParseStoryRoute(c.text, "r", route, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(route.steps.empty());
    }
}

} // namespace
