// The routes the gallery and the page checks reach the pages by: every page of the page map has its route, every
// route names a page of the map and only one route does, and each route reaches its page, played once in a game of
// its own, undrawn, as the page checks play it.
#include "platform/platform.h"
#include "support/checked_pages.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "support/replay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PageRoutes, EveryPageOfTheMapHasARoute)
{
    for (const PageShot& row : kPageShots)
        EXPECT_NE(FindRoute(row.shot), nullptr)
            << row.shot << " (" << row.field << " " << row.state << ") has no route";
}

TEST(PageRoutes, EachRouteShootsOnePageOfTheMap)
{
    for (const std::span<const PageRoute> routes : { TownRoutes(), PlayRoutes() })
        for (const PageRoute& route : routes) {
            EXPECT_TRUE(std::ranges::any_of(kPageShots, [&](const PageShot& row) { return row.shot == route.shot; }))
                << route.shot << " is no shot of the page map";
            EXPECT_EQ(FindRoute(route.shot), &route) << route.shot << " has two routes";
        }
}

// One test for all: a test program started for each route would cost more than the routes.
TEST(RoutesReach, EachItsPage)
{
    for (const std::span<const PageRoute> routes : { TownRoutes(), PlayRoutes() })
        for (const PageRoute& route : routes) {
            SCOPED_TRACE(std::string(route.shot));
            GameHarness harness(HarnessData::Generated);
            platform::HeadlessSetDrawing(false);
            SeatParty(harness.game(), Under::Few);
            if (!route.open(harness)) {
                ADD_FAILURE() << "the route stopped at " << Replay(harness, "route").Describe();
                continue;
            }
            EXPECT_TRUE(OnPage(harness.game(), route.shot)) << "the route ends off its page";
        }
}

} // namespace
