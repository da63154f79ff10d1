// The save the floors 13 to 16 stage makes on floor 17's first waypoint, loaded from the title as a player loads it:
// the party the town legs levelled and equipped meets floor 17 at its hardest, the floor's largest group all of its
// hardest kind, a few times in a row without a trip home, as a player on the way to floor 18 may meet it, and wins
// each by the battle policy. The floor has no story battle of its own before the ending, so its random battles are
// the hardest it holds; the party (levels 122 to 136) ends an ordinary draw of them in one round before any blow
// lands, which proves nothing of what the floor can do to it.
#include "battle/battle.h"
#include "battle/encounter_rows.h"
#include "battle/encounter_zones.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "enemies/row_enemy.h"
#include "party/character.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/stage_saves.h"
#include "support/town_leg.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t kSeed = 20261230;
constexpr int kFloor = 17;
constexpr int kFloorsPerCode = 100;
constexpr int kHardestBattles = 3;
/// The largest group floor 17's random battles draw (two, one more at random, then one more a third of the time).
constexpr int kLargestGroup = 4;

/// Floor 17's hardest kind: of the enemies it meets everywhere, the one whose blows land first, the fastest (of two
/// as fast, the harder hitter). The party outpaces the others: four of the hardest hitter, 271 (attack 6,000 at
/// speed 156), still fell to it with the enemies' damage raised twentyfold, while four of 273 (speed 360) beat it.
EncounterCandidate HardestKind()
{
    EncounterCandidate hardest;
    std::pair<std::int64_t, std::int64_t> most{};
    for (const EncounterRow& row : kEncounterRows) {
        if (row.floor != kFloor || row.area.kind != AreaKind::Everywhere)
            continue;
        for (const EncounterCandidate& candidate : row.candidates) {
            const EnemyStatSet* set = FindStatSet(kEnemyStatSets, candidate.number, candidate.variant);
            if (candidate.number == 0 || !set)
                continue;
            const std::pair<std::int64_t, std::int64_t> soonest{ set->speed, std::max(set->attack, set->magic) };
            if (soonest > most) {
                most = soonest;
                hardest = candidate;
            }
        }
    }
    return hardest;
}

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

TEST_F(Floor17SaveTest, WinsItsHardestRandomBattlesInARow)
{
    const EncounterCandidate hardest = HardestKind();
    ASSERT_NE(hardest.number, 0) << "floor " << kFloor << " meets no enemy everywhere";
    ASSERT_TRUE(stage::LoadSaveOnFloor(*replay, kFloor)) << replay->Failure();
    const int point = LitPoint();
    ASSERT_NE(point, 0) << "the save has no waypoint of floor " << kFloor << " lit";
    const road::FrontLevels front = road::FrontLevel(Party());
    std::printf("front members from level %d, money %lld\n", front.now, static_cast<long long>(Party().Money));
    ASSERT_TRUE(road::WarpToPoint(*replay, point)) << replay->Failure();

    for (int battle = 1; battle <= kHardestBattles; ++battle) {
        const int won = Party().BattlesWon;
        ASSERT_TRUE(road::StartRandomBattle(*replay)) << replay->Failure();
        CBattle& met = *harness->game().Battle;
        // A roaming enemy that reached the party would be handed its victory: only the floor's own battles count.
        ASSERT_EQ(met.battleType, kBattleRandom) << "battle " << battle;
        // The group the draw made is set aside for the floor's hardest, placed before the battle's first frame as
        // the draw places its own: who wins is left to the fight.
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            met.units[slot].reset();
        for (int slot = kFirstEnemySlot; slot < kFirstEnemySlot + kLargestGroup; ++slot)
            met.CreateEnemy(slot, hardest.number, hardest.variant);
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
