// The story solver on small fixture floors: it uses a switch to get through a gate, takes grind as done at a rock
// gate but not a story condition, and judges a route by what is built.
#include "dungeon/floor_layout.h"
#include "floors/story_solver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two rooms joined by a one-wide corridor whose middle cell (17, 11) is a blocker; the town's warp lands in the
// west room, where a switch stands in the corner, and event 318 waits in the east room.
constexpr const char* kTwoRooms = "origin 10 10\n"
                                  "#####.....#####\n"
                                  "###############\n"
                                  "#####.....#####\n";
constexpr FloorAnchor kWarp[] = { { 1, 12, 11, kTownWarp } };
constexpr PlacementRow kEventEast = { 1, 318, 22, 11, 0, kAlways, 0 };
constexpr PlacementRow kSwitch = { 1, 322, 10, 10, 0, kAlways, 0 };

StoryRoute Solve(const std::vector<PlacementRow>& rows)
{
    FloorLayout layout;
    std::string error;
    EXPECT_TRUE(ParseFloorLayout(kTwoRooms, "fixture", layout, error)) << error;
    StoryInput input;
    input.layouts[1] = &layout;
    input.placements = rows;
    input.anchors = kWarp;
    return SolveStory(input);
}

std::vector<std::string> FloorSteps(const StoryRoute& route)
{
    std::vector<std::string> steps;
    for (const StoryStep& step : route.steps) {
        if (step.floor == 1 && step.kind != StoryStep::Kind::FirstArrival)
            steps.push_back(std::to_string(step.number) + " " + Name(step.at));
    }
    return steps;
}

TEST(StorySolverTest, TheSwitchOpensGateBOnTheWayToTheEvent)
{
    // Gate B (324) is shut in a new game; the switch swaps it open.
    const StoryRoute route
        = Solve({ kSwitch, { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast });
    EXPECT_EQ(FloorSteps(route), (std::vector<std::string>{ "322 (10, 10)", "318 (22, 11)" }));
    const auto use = std::ranges::find(route.steps, StoryStep::Kind::Mechanism, &StoryStep::kind);
    ASSERT_NE(use, route.steps.end());
    EXPECT_TRUE(use->stand == (Cell{ 11, 10 }) || use->stand == (Cell{ 10, 11 })) << Name(use->stand);

    const StoryRoute stuck
        = Solve({ { 1, 325, 17, 11, 0, kAlways, 0 }, { 1, 324, 17, 11, 0, kAlways, 0 }, kEventEast });
    EXPECT_TRUE(stuck.neverReached.contains(318));
    EXPECT_TRUE(FloorSteps(stuck).empty());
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
    StoryRoute finished = dead;
    finished.endingReached = true;
    StoryRoute missing = finished;
    missing.neverReached.insert(1810);
    StoryRoute reachedDead = finished;
    reachedDead.neverReached.erase(300);
    reachedDead.reached.insert(300);
    const Case cases[] = {
        { "stopped at a floor not built yet", waiting, {} },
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

} // namespace
