// The floor picture on fixture floors: the gate in its colour between two zones of different tints, rock around
// them and the route along the corridor, or round the cells its story state shuts.
#include "dungeon/floor_layout.h"
#include "floors/floor_render.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kRenderedFloor = 21;

// Reads the pixel in the middle of a cell, away from its edges. The origin is the cell in the
// picture's top left corner, not the floor's first cell: with 8 as origin, x = 10 lies two whole
// cells in. Nothing checks the bounds, so the cell must lie inside the picture.
uint32_t CentreOf(const platform::Surface& picture, int originX, int originY, Cell c)
{
    const int x = (c.x - originX) * kRenderCell + kRenderCell / 2;
    const int y = (c.y - originY) * kRenderCell + kRenderCell / 2;
    return picture.pixels[size_t(y) * picture.width + x];
}

TEST(FloorRenderTest, GatesZonesRockAndTheRouteEachShow)
{
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 10 10\n"
                                 "###.....###\n"
                                 "###########\n"
                                 "###.....###\n",
        "fixture", layout, error))
        << error;
    const PlacementRow rows[] = { { kRenderedFloor, 323, 15, 11, 0, kAlways, 0 } };
    const FloorCheckInput input{ kRenderedFloor, layout, rows, {} };
    // Only the two ends are given. The renderer finds the way between them, which is why (13, 11)
    // is expected in the route's colour below.
    const Cell route[] = { { 11, 11 }, { 19, 11 } };
    const platform::Surface picture = RenderFloor(FloorModel(input), route);
    // The picture starts two cells before the floor's first cell.
    const auto at = [&](Cell c) { return CentreOf(picture, 8, 8, c); };
    // The floor is 11 cells wide and has a margin of two on either side: 11 + 2 + 2 = 15.
    ASSERT_EQ(picture.width, 15 * kRenderCell);
    // The route also crosses this cell, so the gate's colour must win over the route's.
    EXPECT_EQ(at({ 15, 11 }), render_colour::kGate);
    EXPECT_EQ(at({ 13, 11 }), render_colour::kRoute);
    EXPECT_NE(at({ 10, 10 }), at({ 20, 10 })) << "the rooms either side of the gate are zones of their own";
    EXPECT_NE(at({ 10, 10 }), render_colour::kRock);
    EXPECT_TRUE(at({ 15, 10 }) == render_colour::kRock || at({ 15, 10 }) == render_colour::kGrid);
}

TEST(FloorRenderTest, TheRouteGoesRoundTheCellsShutInItsStoryState)
{
    FloorLayout layout;
    std::string error;
    ASSERT_TRUE(ParseFloorLayout("origin 10 11\n"
                                 "###########\n"
                                 "#.........#\n"
                                 "###########\n",
        "fixture", layout, error))
        << error;
    const FloorCheckInput input{ kRenderedFloor, layout, {}, {} };
    const Cell route[] = { { 10, 11 }, { 20, 11 } };
    // There is one grid for each route cell, and the closure sits in the one with the index of the
    // far end, (20, 11). The middle row is rock from x = 11 to 19, so with (15, 11) shut the way
    // must go down the west side, along y = 13 and up the east side, which leaves (13, 11) off the
    // route.
    std::vector<Grid> shut(2);
    shut[1][15][11] = 1;
    const platform::Surface picture = RenderFloor(FloorModel(input), route, shut);
    // This floor starts at y = 11 instead of 10, so with the margin of two the picture starts at y
    // = 9.
    const auto at = [&](Cell c) { return CentreOf(picture, 8, 9, c); };
    EXPECT_NE(at({ 13, 11 }), render_colour::kRoute);
    EXPECT_EQ(at({ 15, 13 }), render_colour::kRoute) << "the way round the shut cell";
}

} // namespace
