// The committed floors in the running game: on every arrival, town-warp cell and landing of each drawn floor the
// party arrives as the stairs make it arrive, stands on floor, and steps once in every open direction (events met
// are played out, battles won, stairs refused) without leaving the floor or ending up on rock.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_anchor_rows.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_layout.h"
#include "dungeon/placement_rows.h"
#include "floors/floor_model.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "system/system.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

/// Whether a drop hole to the floor below opens in the cell: a step into it leaves the floor as the game means it to.
bool IsDropHole(int floor, int x, int y)
{
    return std::ranges::any_of(kPlacementRows, [&](const PlacementRow& row) {
        return row.floor == floor && row.number == map_object::kFloorDrop && row.x == x && row.y == y;
    });
}

TEST(FloorSmokeTest, EveryArrivalOfTheDrawnFloorsStandsAndSteps)
{
    const char* source = std::getenv("VORLAINE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "ctest sets VORLAINE_SOURCE_DIR";
    GameHarness harness(HarnessData::Generated, 20261215);
    Replay replay(harness, "floor-smoke");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    CDungeon& dungeon = *harness.game().Dungeon;
    int arrivals = 0;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        FloorLayout layout;
        bool drawn = false;
        std::string error;
        ASSERT_TRUE(ReadFloorLayout(std::string(source) + "/assets/floors", floor, layout, drawn, error)) << error;
        if (!drawn)
            continue;
        for (const FloorAnchor& anchor : kFloorAnchors) {
            if (anchor.floor != floor
                || (anchor.kind != kStairsArrival && anchor.kind != kTownWarp && anchor.kind != kDropLanding))
                continue;
            const std::string where = "floor " + std::to_string(floor) + " (" + std::to_string(anchor.x) + ", "
                + std::to_string(anchor.y) + ")";
            SCOPED_TRACE(where);
            ++arrivals;
            ASSERT_TRUE(route::ArriveOn(replay, floor, anchor.x, anchor.y)) << replay.Failure();
            for (const road::Direction& direction : road::kDirections) {
                ASSERT_TRUE(route::ArriveOn(replay, floor, anchor.x, anchor.y)) << replay.Failure();
                ASSERT_EQ(dungeon.WalkableMap[anchor.x][anchor.y], 1);
                // A way into a blocking marker (a closed rock gate beside the arrival) is refused by the game itself; a
                // way into a drop hole beside a landing leaves the floor by design.
                const int nextX = anchor.x + direction.dx;
                const int nextY = anchor.y + direction.dy;
                if ((dungeon.NeighbourMask(anchor.x, anchor.y, 0) & direction.facing) == 0
                    || dungeon.IsBlockedByMarker(nextX, nextY) != 0 || IsDropHole(floor, nextX, nextY))
                    continue;
                replay.Hold(direction.pad);
                ASSERT_TRUE(replay.StepUntil(
                    60,
                    [&] { return !road::DungeonIdle(replay) || dungeon.PosX != anchor.x || dungeon.PosY != anchor.y; },
                    "a step from " + where))
                    << replay.Failure();
                replay.Hold(0);
                // A new game's party steps beside every arrival, onto the story's battles too (floor 3's last one
                // starts a step from one): where the party stands is under test, so a battle is ended by its own
                // victory.
                ASSERT_TRUE(route::PlayOut(replay, route::Battles::Forced)) << replay.Failure();
                EXPECT_EQ(dungeon.Floor, floor);
                EXPECT_EQ(dungeon.WalkableMap[dungeon.PosX][dungeon.PosY], 1);
            }
        }
    }
    EXPECT_GT(arrivals, 0);
}

} // namespace
