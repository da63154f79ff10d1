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

class TownRoute : public testing::TestWithParam<size_t> {};

TEST_P(TownRoute, ReachesItsPage)
{
    const PageRoute& route = TownRoutes()[GetParam()];
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(false);
    SeatParty(harness.game(), Under::Few);
    ASSERT_TRUE(route.open(harness)) << "the route to " << route.shot << " did not end";
    EXPECT_TRUE(OnPage(harness.game(), route.shot)) << "the route to " << route.shot << " ends off its page";
}

std::string RouteName(const testing::TestParamInfo<size_t>& info)
{
    std::string name(TownRoutes()[info.param].shot);
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, TownRoute, testing::Range(size_t(0), TownRoutes().size()), RouteName);

} // namespace
