// The routes of the opening, the floors and their events, and the battle (support/page_routes.h): every page of the
// page map in those scenes has one, every one stands for a page of the map, and each reaches its page in a game of
// its own, played undrawn as the page checks play it.
#include "platform/platform.h"
#include "support/checked_pages.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "support/replay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The page map's fields of the scenes the play routes reach.
constexpr std::string_view kPlayFields[] = { "OpeningStep", "ChestStep", "LockedChestStep", "StairsStep",
    "Event513Step", "DungeonState", "BattleState", "MenuState", "victoryStage", "defeatStage" };

bool PlayField(std::string_view field)
{
    return std::ranges::find(kPlayFields, field) != std::end(kPlayFields);
}

bool Routed(std::string_view shot)
{
    return std::ranges::find(PlayRoutes(), shot, &PageRoute::shot) != PlayRoutes().end();
}

TEST(PlayRoutes, EachPlayPageHasOneRouteAndEachRouteAPage)
{
    for (const PageShot& row : kPageShots)
        if (PlayField(row.field)) {
            EXPECT_TRUE(Routed(row.shot)) << row.shot << " (" << row.field << " " << row.state << ") has no route";
        }
    for (const PageRoute& route : PlayRoutes()) {
        const bool mapped = std::ranges::any_of(
            kPageShots, [&](const PageShot& row) { return row.shot == route.shot && PlayField(row.field); });
        EXPECT_TRUE(mapped) << route.shot << " is no page of the map's opening, floors or battle";
        EXPECT_EQ(std::ranges::count(PlayRoutes(), route.shot, &PageRoute::shot), 1) << route.shot;
        EXPECT_EQ(FindRoute(route.shot), &route) << route.shot << " is reached by another route first";
    }
}

class PlayRouteReaches : public testing::TestWithParam<size_t> {};

// The game stands where every row of the page's shot places it, over the party the page checks seat.
TEST_P(PlayRouteReaches, ItsPage)
{
    const PageRoute& route = PlayRoutes()[GetParam()];
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(false);
    SeatParty(harness.game(), Under::Few);
    ASSERT_TRUE(route.open(harness)) << "the route stopped at " << Replay(harness, "play-route").Describe();
    for (const PageShot& row : kPageShots)
        if (row.shot == route.shot) {
            EXPECT_EQ(PageState(harness.game(), row.field), row.SeenIn()) << row.field;
        }
}

std::string RouteName(const testing::TestParamInfo<size_t>& info)
{
    std::string name(PlayRoutes()[info.param].shot);
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Play, PlayRouteReaches, testing::Range(size_t(0), PlayRoutes().size()), RouteName);

} // namespace
