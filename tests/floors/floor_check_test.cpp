// The floor checker on small fixture floors, one for each fault it must catch, and the layouts it reads.
#include "dungeon/floor_map_file.h"
#include "floors/floor_checker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The fixtures stand on floor 21, which meets no enemies and has no bounds of its own.
constexpr int kFixtureFloor = 21;

// The check is an EXPECT because a function that returns a value cannot hold an ASSERT, so a
// fixture that does not parse fails the test but still hands back whatever the parser left in the
// layout.
FloorLayout Layout(const std::string& text)
{
    FloorLayout layout;
    std::string error;
    EXPECT_TRUE(ParseFloorLayout(text, "fixture", layout, error)) << error;
    return layout;
}

// Runs the checker on the fixture floor and flattens each finding to its check code, a space and
// its message, so a test can compare whole lines or just the code before the first space. Faults
// and notes never come back together: the default call returns the findings that fail a floor, and
// passing true for the last argument returns the notes alone.
std::vector<std::string> Checks(const FloorLayout& layout, std::span<const PlacementRow> placements,
    std::span<const FloorAnchor> anchors, std::span<const WandererRow> wanderers = {}, bool notes = false)
{
    std::vector<std::string> checks;
    // The input is filled by position: floor, layout, placements, anchors, rules, wanderers. The
    // empty braces are the rules, which these tests leave out and FloorRulesTest supplies.
    for (const FloorFinding& finding : CheckFloor({ kFixtureFloor, layout, placements, anchors, {}, wanderers })) {
        if (finding.note == notes)
            checks.push_back(finding.check + " " + finding.message);
    }
    return checks;
}

// Two rooms joined by a one-wide corridor with a gate in it; the arrival in the west room, the stairs in the east.
//   x: 10 ... 20
constexpr const char* kTwoRooms = "origin 10 10\n"
                                  "###.....###\n"
                                  "###########\n"
                                  "###.....###\n";
// The first row of the fixture lies at y = 10 and its rooms span x = 10 to 12 and 18 to 20, so
// (11, 11) is the middle of the west room and (19, 11) that of the east room. The corridor between
// them is x = 13 to 17 on y = 11, with rock above and below it.
constexpr FloorAnchor kWestArrival[] = { { kFixtureFloor, 11, 11, kStairsArrival } };
constexpr PlacementRow kStairsEast = { kFixtureFloor, 1, 19, 11, 100, kAlways, 0 };

TEST(FloorCheckTest, ASoundFloorHasNoFinding)
{
    // The gate stands open at first; shut, the west room keeps its own stairs.
    const PlacementRow rows[] = { kStairsEast, { kFixtureFloor, 2, 10, 10, 101, kAlways, 0 },
        { kFixtureFloor, 325, 15, 11, 0, kAlways, 0 }, { kFixtureFloor, 323, 15, 11, 0, kAlways, 0 } };
    // Notes are filtered out here, so an empty list means that nothing fails the floor, not that
    // the checker had nothing to remark.
    EXPECT_EQ(Checks(Layout(kTwoRooms), rows, kWestArrival), std::vector<std::string>{});
}

TEST(FloorCheckTest, AFarTwoWayTilePairJoinsItsRoomsBothWays)
{
    // The tiles of codes 1602 on (36, 32) and 1603 on (70, 32) lead to each other. The party steps onto the west
    // tile, stands on the east one and walks off it; coming back the same way it reaches every cell again. The pair
    // is far, so a room may lie between its ends: (50, 32) is floor.
    constexpr FloorAnchor arrival[] = { { kFixtureFloor, 34, 32, kStairsArrival } };
    // The order of the rows matters, since the one-way case below picks the west tile and the
    // stairs of code 101 out of this list by index.
    const PlacementRow pair[]
        = { { kFixtureFloor, 12, 36, 32, 1602, kAlways, 0 }, { kFixtureFloor, 12, 70, 32, 1603, kAlways, 0 },
              { kFixtureFloor, 1, 72, 32, 100, kAlways, 0 }, { kFixtureFloor, 2, 34, 31, 101, kAlways, 0 } };
    // Each row is 4 + 31 + 4 = 39 cells from x = 34, so the west room covers x = 34 to 37 and the
    // east room x = 69 to 72. No floor joins them, which leaves the tiles as the only way across.
    const std::string room = "####" + std::string(31, '.') + "####\n";
    const std::string rooms = "origin 34 31\n" + room + room + room;
    EXPECT_EQ(Checks(Layout(rooms), pair, arrival), std::vector<std::string>{});
    // Here 4 + 12 cells come before the middle strip, which puts it at x = 50 to 52, under the
    // line of the hop. The full bottom row then joins all three parts on foot, so that the strip
    // is not reported as floor no entry reaches.
    const std::string middle = "####" + std::string(12, '.') + "###" + std::string(16, '.') + "####\n";
    const std::string middleRoom = "origin 34 31\n" + room + middle + middle + std::string(39, '#') + "\n";
    EXPECT_EQ(Checks(Layout(middleRoom), pair, arrival), std::vector<std::string>{});
    // Alone, the west tile leads away from the only stairs: the party stands in the east room for good.
    const PlacementRow oneWay[] = { pair[0], pair[3] };
    const std::vector<std::string> trapped = Checks(Layout(rooms), oneWay, arrival);
    // This must stop the test when the list is empty, because the next line reads its first
    // element.
    ASSERT_FALSE(trapped.empty());
    EXPECT_EQ(trapped[0].substr(0, 2), "L4") << trapped[0];
}

TEST(FloorCheckTest, ANearTileOrACirclePairStandsOverAWall)
{
    // Floor 13's circle pair (22, 39) <> (22, 41) must stand over a wall, as a near tile must; here floor lies between.
    constexpr int kFloor = 13;
    // The layout covers x = 21 to 23 and y = 38 to 41 without a gap, so (22, 40), the cell halfway
    // along the hop, is floor.
    const FloorLayout layout = Layout("origin 21 38\n"
                                      "###\n"
                                      "###\n"
                                      "###\n"
                                      "###\n");
    const PlacementRow rows[] = { { kFloor, 1, 21, 38, 1300, kAlways, 0 } };
    const FloorAnchor arrival[] = { { kFloor, 23, 41, kStairsArrival } };
    std::vector<std::string> walls;
    // The circle pair is not among the rows: the checker knows it from the floor number, which is
    // why this test cannot use the fixture floor. Only L2 is collected, as so small a cut-out of
    // floor 13 may break other checks. The single expected message also shows that the pair is
    // reported once, not once for each direction.
    for (const FloorFinding& finding : CheckFloor({ kFloor, layout, rows, arrival })) {
        if (finding.check == "L2")
            walls.push_back(finding.message);
    }
    EXPECT_EQ(walls, std::vector<std::string>{ "the hop (22, 39) to (22, 41) crosses floor at (22, 40)" });
}

TEST(FloorCheckTest, EachFaultIsReportedByItsCheck)
{
    // The fields with defaults come last, so a case that ends after its check code gets the west
    // arrival and no wanderers. A case that needs wanderers must spell out the anchors too,
    // because the values are given by position.
    struct Case {
        const char* name;
        std::string layout;
        std::vector<PlacementRow> rows;
        const char* check;
        std::vector<FloorAnchor> anchors{ std::begin(kWestArrival), std::end(kWestArrival) };
        std::vector<WandererRow> wanderers{};
    };
    // Each fixture is built to break one check and satisfy the rest. In the first, the row y = 10
    // is floor all the way, so the party passes the gate on (15, 11) by way of (15, 10). In the
    // hop case the tile on (60, 46) leads to (60, 44) and the cell between them, (60, 45), is
    // floor. In the L10 case the two rows added below the rooms are y = 13 and 14, which leaves
    // (15, 14) cut off by rock.
    const Case cases[] = {
        { "a gate that can be walked around",
            "origin 10 10\n"
            "###########\n"
            "###########\n"
            "###.....###\n",
            { kStairsEast, { kFixtureFloor, 2, 10, 10, 101, kAlways, 0 },
                { kFixtureFloor, 323, 15, 11, 0, kAlways, 0 } },
            "L3" },
        { "a gate shut behind the party with no way out", kTwoRooms,
            { kStairsEast, { kFixtureFloor, 323, 15, 11, 0, kAlways, 0 } }, "L4" },
        { "a boss on the only way to the stairs", kTwoRooms,
            { kStairsEast, { kFixtureFloor, 134, 15, 11, 112, kAlways, 0 } }, "L7" },
        { "a floor cell in the middle of a hop (the tile of code 301 leads to (60, 44))",
            "origin 58 44\n"
            "#####\n"
            "..#..\n"
            "..#..\n",
            { { kFixtureFloor, 12, 60, 46, 301, kAlways, 0 } }, "L2", { { kFixtureFloor, 58, 44, kStairsArrival } } },
        { "a chest on the arrival", kTwoRooms, { kStairsEast, { kFixtureFloor, 3, 11, 11, 1, kAlways, 0 } }, "L6" },
        { "a marker on rock", kTwoRooms, { kStairsEast, { kFixtureFloor, 3, 14, 10, 2, kAlways, 0 } }, "L1" },
        { "floor on the map's border", "origin 0 11\n####################\n", { kStairsEast }, "L1" },
        { "a gate that money opens, with stairs on both sides", kTwoRooms,
            { kStairsEast, { kFixtureFloor, 2, 10, 10, 101, kAlways, 0 },
                { kFixtureFloor, 13, 15, 11, 500, kAlways, 0 } },
            "L8" },
        { "a wanderer at home on rock", kTwoRooms, { kStairsEast }, "L9",
            { std::begin(kWestArrival), std::end(kWestArrival) }, { { kFixtureFloor, 99, 8001, 1, 15, 10, 0, 1 } } },
        { "a floor cell no entry reaches", std::string(kTwoRooms) + "...........\n.....#.....\n", { kStairsEast },
            "L10" },
        { "an arrival facing rock (stairs 2003 land on (60, 83) facing up)", "origin 58 82\n.....\n..#..\n..#..\n",
            { { kFixtureFloor, 2, 60, 84, 2100, kAlways, 0 } }, "L11", { { kFixtureFloor, 60, 83, kStairsArrival } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> checks = Checks(Layout(c.layout), c.rows, c.anchors, c.wanderers);
        // Without this a case with no findings would pass, since the loop below would have nothing
        // to compare.
        ASSERT_FALSE(checks.empty());
        // Every finding must carry the expected code, so a new case may not trip a second check by
        // accident. The code is cut at the first space because a fixed two characters would take
        // L10 or L11 for L1.
        for (const std::string& check : checks)
            EXPECT_EQ(check.substr(0, check.find(' ')), c.check) << check;
    }
}

// Parses rules under the source name "rules", which the checker repeats in its findings: the first
// line of the text is reported as "rules:1".
std::vector<FloorRule> Rules(const std::string& text)
{
    std::vector<FloorRule> rules;
    std::string error;
    EXPECT_TRUE(ParseFloorRules(text, "rules", rules, error)) << error;
    return rules;
}

TEST(FloorCheckTest, LongRunsAndFewDeadEndsAreNotedWithoutFailing)
{
    // The corridor runs from x = 10 to 39, which is 30 cells, and its two ends are the two dead
    // ends the second note counts.
    const std::string corridor = "origin 10 11\n" + std::string(30, '#') + "\n";
    const PlacementRow rows[] = { { kFixtureFloor, 1, 39, 11, 100, kAlways, 0 } };
    EXPECT_EQ(Checks(Layout(corridor), rows, kWestArrival), std::vector<std::string>{});
    // L10 is also the code of a real fault, the cell no entry reaches, so it is the note flag and
    // not the code that keeps these from failing a floor. The vector stands in parentheses because
    // the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(Checks(Layout(corridor), rows, kWestArrival, {}, true),
        (std::vector<std::string>{
            "L10 a straight corridor of 30 cells runs from (10, 11)", "L10 the floor has only 2 dead end(s)" }));
}

TEST(FloorRulesTest, EachRowIsJudgedInItsStateFromItsEntries)
{
    // Gate A (323) stands open in a new game; the switch in the west room's corner swaps it with gate B.
    const PlacementRow rows[]
        = { kStairsEast, { kFixtureFloor, 2, 10, 10, 101, kAlways, 0 }, { kFixtureFloor, 325, 15, 11, 0, kAlways, 0 },
              { kFixtureFloor, 323, 15, 11, 0, kAlways, 0 }, { kFixtureFloor, 322, 10, 12, 0, kAlways, 0 } };
    struct Case {
        const char* row;
        const char* finding;
    };
    // The fields are floor, entries, state, what must be reached and what must not. With 323=1
    // gate A is shut and U100 is cut off from (11, 11), but adding "switches" lets the party use
    // the switch on (10, 12), and the stairs are reached again. The row from (19, 11) passes with
    // "all" although the west room is out of reach, its cells being named in the last field.
    const Case cases[] = {
        { "21 | (11,11) | | U100 E323 | ", "" },
        { "21 | (11,11) | | | U100", "T rules:1: U100 at (19, 11) is reached" },
        { "21 | (11,11) | 323=1 | | U100", "" },
        { "21 | (11,11) | 323=1 | U100 | ", "T rules:1: U100 at (19, 11) is not reached" },
        { "21 | (11,11) | 323=1 switches | U100 | ", "" },
        { "21 | (19,11) | 323=1 | all | (11,11) (10,10) (10,12)", "" },
        { "21 | arrivals | 323=1 | all | ", "T rules:1: all at (19, 11) is not reached" },
        { "21 | (11,11) | | W5 | ", "T rules:1: W5 names nothing on the floor" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::vector<FloorRule> rules = Rules(c.row);
        std::string findings;
        for (const FloorFinding& finding :
            CheckFloor({ kFixtureFloor, Layout(kTwoRooms), rows, kWestArrival, rules })) {
            // Other checks may speak up on the same floor, so only the rule findings count. They
            // are joined without a separator, and one finding too many therefore breaks the
            // comparison as well.
            if (finding.check == "T")
                findings += finding.check + " " + finding.message;
        }
        EXPECT_EQ(findings, c.finding);
    }
}

TEST(FloorRulesTest, ATemperatureSwitchWakesTheCircleItsWindowNeeds)
{
    // Floor 13's circle pair (50, 69) <> (50, 67) works from 70.0 to 80.0 degrees; the floor stands at 50.0 until
    // the switch of flag 1327 (+24.0) beside the south room is on. Only the circle joins the two rooms.
    constexpr int kFloor = 13;
    // The rock on (50, 68) lies under the hop and keeps the rooms apart on foot. The last row is
    // one cell longer than the first, and that extra cell, (53, 70), holds the switch.
    const FloorLayout layout = Layout("origin 48 66\n"
                                      "#####\n"
                                      "..#..\n"
                                      ".....\n"
                                      "..#..\n"
                                      "######\n");
    const PlacementRow rows[] = { { kFloor, 1316, 53, 70, 1327, kAlways, 0 } };
    const FloorAnchor arrival[] = { { kFloor, 48, 70, kStairsArrival } };
    struct Case {
        const char* row;
        const char* finding;
    };
    // With the switch on, the floor stands at 50.0 + 24.0 = 74.0 degrees, inside the window from
    // 70.0 to 80.0, and (48, 66) is reached. The state can set the flag outright or let the party
    // throw the switch, which it can walk to from (48, 70).
    const Case cases[] = {
        { "13 | (48,70) | | | (48,66)", "" },
        { "13 | (48,70) | switches | (48,66) | ", "" },
        { "13 | (48,70) | 1327=1 | (48,66) | ", "" },
        { "13 | (48,70) | | (48,66) | ", "T rules:1: (48,66) at (48, 66) is not reached" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::vector<FloorRule> rules = Rules(c.row);
        std::string findings;
        for (const FloorFinding& finding : CheckFloor({ kFloor, layout, rows, arrival, rules })) {
            if (finding.check == "T")
                findings += finding.check + " " + finding.message;
        }
        EXPECT_EQ(findings, c.finding);
    }
}

TEST(FloorRulesTest, AFaultyRowSaysWhereItIs)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Comments and blank lines count towards the line number, hence f:3 in the first case, whose
    // row has three bars and so only four fields. The coordinate 128 and the flag value 4 are each
    // one past the highest allowed.
    const Case cases[] = {
        { "# a comment\n\n3 | (1,1) | |\n",
            "f:3: a row has five fields parted by '|': floor, entries, state, must reach, "
            "must not reach" },
        { "22 | (1,1) | | |", "f:1: the first field must be a floor from 1 to 21" },
        { "3 | (1,128) | | |", "f:1: '(1,128)' is no cell, marker, \"all\" or \"arrivals\"" },
        { "3 | (1,1) | 323=4 | |", "f:1: '323=4' is no flag=value (value 0 to 3), rock:CODE or \"switches\"" },
        { "3 | (1,1) | rock:x | |", "f:1: 'rock:x' names no rock gate code" },
        { "3 | - | | |", "f:1: a row needs at least one entry" },
        { "3 | all | | |", "f:1: \"all\" names only what must be reached, \"arrivals\" only entries" },
    };
    for (const Case& c : cases) {
        // Both are made afresh for each case, so an error left by one row cannot satisfy the next.
        std::vector<FloorRule> rules;
        std::string error;
        EXPECT_FALSE(ParseFloorRules(c.text, "f", rules, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(FloorLayoutTest, RowsStartAtTheOriginAndShortRowsEndInRock)
{
    // The first row is y = 7 and its cells start at x = 40; maps are indexed x first, then y. A
    // '2' is floor that also carries decoration 2. The lines end in a carriage return and line
    // feed, and the return must not be read as a cell.
    const FloorLayout layout = Layout("origin 40 7\r\n#2\r\n.\r\n..#\r\n");
    EXPECT_EQ(layout.walkable[40][7], 1);
    EXPECT_EQ(layout.walkable[41][7], 1);
    EXPECT_EQ(layout.decoration[41][7], 2);
    EXPECT_EQ(layout.decoration[40][7], 0);
    EXPECT_EQ(layout.walkable[42][7], 0);
    EXPECT_EQ(layout.walkable[40][8], 0);
    EXPECT_EQ(layout.walkable[42][9], 1);
}

TEST(FloorLayoutTest, AFaultySourceSaysWhereItIs)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "origin 5 5\n##\n#x#\n", "f.txt:3:2: cell (6, 6): 'x' is none of '#', '2' and '.'" },
        { "orign 5 5\n##\n", "f.txt:1:1: the first line must be \"origin X Y\"" },
        { "origin 126 0\n..#\n", "f.txt:2:3: cell (128, 0) lies outside the map" },
        { "", "f.txt:1:1: the layout is empty" },
    };
    for (const Case& c : cases) {
        FloorLayout layout;
        std::string error;
        EXPECT_FALSE(ParseFloorLayout(c.text, "f.txt", layout, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(FloorLayoutTest, TheScaffoldHoldsEveryFixedCellOfItsFloorAndNoMore)
{
    FloorLayout scaffold;
    std::string error;
    // The scaffold is text in the layout format, so it has to pass the same parser as a drawn
    // floor.
    ASSERT_TRUE(ParseFloorLayout(ScaffoldLayout(1), "scaffold", scaffold, error)) << error;
    int cells = 0;
    for (const auto& column : scaffold.walkable)
        cells += int(std::count(column.begin(), column.end(), 1));
    // Two known cells are sampled for presence, and the upper bound on the count catches a
    // scaffold that draws more than fixed cells.
    EXPECT_EQ(scaffold.walkable[65][65], 1) << "the town warp's cell";
    EXPECT_EQ(scaffold.walkable[76][52], 1) << "the blocked path";
    EXPECT_LT(cells, 100);
}

} // namespace
