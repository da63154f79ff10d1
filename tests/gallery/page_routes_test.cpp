// The routes the gallery and the page checks reach the pages by: every page of the title, the town and the camp on
// the page map has its route, every route names a page of the map and only one route does, and each route of the
// town's reaches its page, played once in a game of its own, undrawn.
#include "platform/platform.h"
#include "support/checked_pages.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "system/page_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PageRoutes, EveryPageOfTheTitleTheTownAndTheCampHasARoute)
{
    for (const std::span<const PageRow> scene : { std::span<const PageRow>(kTitlePages),
             std::span<const PageRow>(kTownPages), std::span<const PageRow>(kCampPages) })
        for (const PageRow& page : scene)
            for (const PageShot& row : kPageShots)
                if (row.field == page.field && row.state == page.state) {
                    EXPECT_NE(FindRoute(row.shot), nullptr) << row.shot << " (" << page.name << ") has no route";
                }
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
TEST(TownRoutes, EachReachesItsPage)
{
    for (const PageRoute& route : TownRoutes()) {
        SCOPED_TRACE(std::string(route.shot));
        GameHarness harness(HarnessData::Generated);
        platform::HeadlessSetDrawing(false);
        SeatParty(harness.game(), Under::Few);
        if (!route.open(harness)) {
            ADD_FAILURE() << "the route did not end";
            continue;
        }
        EXPECT_TRUE(OnPage(harness.game(), route.shot)) << "the route ends off its page";
    }
}

} // namespace
