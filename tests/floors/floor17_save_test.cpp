// The save the floors 13 to 16 stage makes on floor 17's first waypoint, loaded from the title as a player loads it:
// the party the town legs levelled and equipped wins the first random battles it meets on floor 17, fought by the
// battle policy one after another without a trip home, as a player on the way to floor 18 fights them.
#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/stage_saves.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 20261230;
constexpr int kFloor = 17;
constexpr int kFloorsPerCode = 100;
constexpr int kFirstBattles = 3;

class Floor17SaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        harness = std::make_unique<GameHarness>(HarnessData::Generated, kSeed);
        replay = std::make_unique<Replay>(*harness, "floor-17-save");
    }

    /// The waypoint of floor 17 that the save has lit, outside the floor's deep zone; 0 when there is none.
    int LitPoint()
    {
        for (const WarpRow& row : kWarpRows) {
            if (row.code / kFloorsPerCode == kFloor && replay->Events().EventFlag[row.code] == CEventList::kFlagDone
                && !IsDeepZone(kFloor, row.x, row.y))
                return row.code;
        }
        return 0;
    }

    CParty& Party() { return *harness->game().Party; }

    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<Replay> replay;
};

TEST_F(Floor17SaveTest, WinsItsFirstRandomBattlesThere)
{
    ASSERT_TRUE(stage::LoadSaveOnFloor(*replay, kFloor)) << replay->Failure();
    const int point = LitPoint();
    ASSERT_NE(point, 0) << "the save has no waypoint of floor " << kFloor << " lit";
    const road::FrontLevels front = road::FrontLevel(Party());
    std::printf("front members from level %d, money %lld\n", front.now, static_cast<long long>(Party().Money));
    ASSERT_TRUE(road::WarpToPoint(*replay, point)) << replay->Failure();

    for (int battle = 1; battle <= kFirstBattles; ++battle) {
        const int won = Party().BattlesWon;
        ASSERT_TRUE(road::StartRandomBattle(*replay)) << replay->Failure();
        // A roaming enemy that reached the party would be handed its victory: only the floor's own battles count.
        ASSERT_EQ(harness->game().Battle->battleType, kBattleRandom) << "battle " << battle;
        // A lost battle fails here, naming its enemies and the party's levels.
        ASSERT_TRUE(route::FightByPolicy(*replay)) << "battle " << battle << ": " << replay->Failure();
        ASSERT_TRUE(route::PlayOut(*replay)) << replay->Failure();
        // The game counts a victory only when its tally is played out; a battle fled leaves the count as it was.
        ASSERT_EQ(Party().BattlesWon, won + 1) << "battle " << battle << " was not won";
        ASSERT_TRUE(road::DungeonIdle(*replay)) << "battle " << battle << " did not leave the party on the floor";
        ASSERT_EQ(replay->Dungeon().Floor, kFloor);
    }
}

} // namespace
