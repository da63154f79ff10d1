// The errands a drive plays for what a story step asks the party to hold, and the checks that replaced the writes:
// an item the shop sells is bought there with money the battles won, a drop that never comes fails by name after its
// battles, and an item count, the enemy kinds beaten or a town talk's own condition that play has not met fails the
// drive with nothing written into the party. The route names a drop only once a waypoint of its floor is lit.
#include "app/game.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_count.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kShopItem = 13;
constexpr int kFloorFourteenDrop = 849;
constexpr int kMaterialTalk = 42;

bool NewGameInTown(Replay& replay)
{
    return road::StartNewGame(replay) && road::ReachHubMenu(replay);
}

TEST(ItemErrandTest, AShopItemIsBoughtWithMoneyTheFirstFloorsBattlesWon)
{
    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "errand-shop-item");
    ASSERT_TRUE(NewGameInTown(replay)) << replay.Failure();
    const CParty& party = *harness.game().Party;
    const std::int64_t startMoney = party.Money;
    const std::int64_t price = 3 * std::int64_t(EquipPrice[kShopItem]);
    ASSERT_LT(startMoney, price) << "a new game's money already pays for the items";

    ASSERT_TRUE(road::BuyUpTo(replay, kShopItem, 3, 1)) << replay.Failure();
    EXPECT_EQ(EquipNum[kShopItem], 3);
    // A floor-1 enemy may drop one on the way: the shop sold the rest, each at its price, with money won in battle.
    const std::int64_t spent = startMoney + party.BattleMoneyTotal - party.Money;
    EXPECT_GT(spent, 0);
    EXPECT_LE(spent, price);
    EXPECT_EQ(spent % EquipPrice[kShopItem], 0);
    EXPECT_GE(startMoney + party.BattleMoneyTotal, price) << "the money came from the battles";
    EXPECT_GE(party.Money, startMoney) << "the money at hand is left for the status-ups";
    EXPECT_TRUE(road::InHubMenu(replay));
}

TEST(ItemErrandTest, ADropNoBattleOfTheFloorHandsOverFailsAtOnceNamingTheItem)
{
    GameHarness harness(HarnessData::Generated, 20261215);
    Replay replay(harness, "errand-drop-missed");
    ASSERT_TRUE(NewGameInTown(replay) && road::EnterFirstFloor(replay)) << replay.Failure();
    const std::int32_t won = harness.game().Party->BattlesWon;

    EXPECT_FALSE(road::EarnDrop(replay, 1, kFloorFourteenDrop, 1, 2));
    EXPECT_NE(
        replay.Failure().find("item 849 dropped: no random battle of floor 1 hands over item 849"), std::string::npos)
        << replay.Failure();
    EXPECT_EQ(EquipNum[kFloorFourteenDrop], 0);
    EXPECT_EQ(harness.game().Party->BattlesWon, won) << "no battle was fought for a drop the floor never hands over";
}

TEST(ItemErrandTest, ADropTheEnemiesHoldIsFoughtForPastItsBattlesUntilItsChancesAreSpent)
{
    // Enemy 103, met everywhere on the first floor, drops item 563 at 3 %: two battles hold far too few chances of it
    // to give up on a drop its enemies carry.
    constexpr int kFirstFloorMaterial = 563;
    GameHarness harness(HarnessData::Generated, 20261215);
    Replay replay(harness, "errand-drop-fought-for");
    ASSERT_TRUE(NewGameInTown(replay) && road::EnterFirstFloor(replay)) << replay.Failure();
    ASSERT_EQ(EquipNum[kFirstFloorMaterial], 0);
    const std::int32_t won = harness.game().Party->BattlesWon;

    ASSERT_TRUE(road::EarnDrop(replay, 1, kFirstFloorMaterial, 1, 2)) << replay.Failure();
    EXPECT_EQ(EquipNum[kFirstFloorMaterial], 1);
    EXPECT_GT(harness.game().Party->BattlesWon, won + 2) << "the drop came early: the seed no longer shows the errand";
}

/// A condition a step takes as met that a new game's party does not hold, and what it leaves untouched.
struct UnearnedCase {
    const char* name;
    Condition condition;
    const char* told;
};
const UnearnedCase kUnearned[] = {
    { "ItemCount", { Measure::ItemCount, kShopItem, Compare::AtLeast, 3 }, "count of item 13 is 0, not 3" },
    { "EnemyKinds", { Measure::DefeatedKinds, 0, Compare::AtLeast, 30 }, "enemy kinds beaten is 0, not 30" },
    { "Drops", { Measure::DropsCollected, 0, Compare::AtLeast, 100 }, "drops collected is 0, not 100" },
    { "Wanderers", { Measure::WandererVictories, 0, Compare::AtLeast, 10 }, "wanderers beaten is 0, not 10" },
    { "Defeats", { Measure::DefeatCount, 8100, Compare::AtLeast, 1 }, "defeats of enemy 8100 is 0, not 1" },
};

class UnearnedConditionTest : public testing::TestWithParam<UnearnedCase> {};

TEST_P(UnearnedConditionTest, IsCheckedAndNeverWritten)
{
    GameHarness harness(HarnessData::Generated, 20261216);
    Replay replay(harness, std::string("unearned-") + GetParam().name);
    ASSERT_TRUE(NewGameInTown(replay)) << replay.Failure();
    const CParty& party = *harness.game().Party;
    ASSERT_EQ(EquipNum[kShopItem], 0);
    ASSERT_TRUE(std::ranges::all_of(party.DefeatCount, [](std::int32_t n) { return n == 0; }));

    route::GrantGrind(replay, GetParam().condition);
    EXPECT_NE(replay.Failure().find(std::string(GetParam().told) + ": play did not earn it"), std::string::npos)
        << replay.Failure();
    EXPECT_EQ(EquipNum[kShopItem], 0);
    // No id stands for a beaten kind that no battle felled, the ids below the first enemy's least of all.
    EXPECT_TRUE(std::ranges::all_of(party.DefeatCount, [](std::int32_t n) { return n == 0; }));
    EXPECT_EQ(party.DropsReceived, 0);
    EXPECT_EQ(party.WanderersDefeated, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, UnearnedConditionTest, testing::ValuesIn(kUnearned), [](const auto& info) { return info.param.name; });

TEST(TalkConditionTest, ATalkWhoseItemsPlayHasNotBroughtFailsTheDriveAndGivesNothing)
{
    GameHarness harness(HarnessData::Generated, 20261217);
    Replay replay(harness, "talk-unearned");
    ASSERT_TRUE(NewGameInTown(replay)) << replay.Failure();
    ASSERT_TRUE(std::all_of(&EquipNum[500], &EquipNum[600], [](int n) { return n == 0; }));
    StoryStep talk{ StoryStep::Kind::Event, 0, {}, kMaterialTalk };
    talk.ownCondition = true;
    std::vector<std::string> granted;

    EXPECT_FALSE(route::Drive(replay, { &talk, 1 }, granted));
    EXPECT_NE(replay.Failure().find("town talk 42: a material not held: play did not earn it"), std::string::npos)
        << replay.Failure();
    EXPECT_TRUE(std::all_of(&EquipNum[500], &EquipNum[600], [](int n) { return n == 0; }));
}

TEST(TalkConditionTest, ATalkThatPlayedBeforeItsStepIsNotAskedItsItemsAgain)
{
    // The talk played as soon as the party came by with a material, and gave it up since (as the smith's talk does amid
    // the crafts): the fixture sets the talk's own flag done, as that play leaves it, with no material held.
    GameHarness harness(HarnessData::Generated, 20261217);
    Replay replay(harness, "talk-played");
    ASSERT_TRUE(NewGameInTown(replay)) << replay.Failure();
    ASSERT_TRUE(std::all_of(&EquipNum[500], &EquipNum[600], [](int n) { return n == 0; }));
    harness.game().EventList->EventFlag[kMaterialTalk] = CEventList::kFlagDone;
    StoryStep talk{ StoryStep::Kind::Event, 0, {}, kMaterialTalk };
    talk.ownCondition = true;
    talk.writes = { { kMaterialTalk, CEventList::kFlagDone } };
    std::vector<std::string> granted;

    EXPECT_TRUE(route::Drive(replay, { &talk, 1 }, granted)) << replay.Failure();
}

TEST(DropStepTest, TheCommittedRoutesDropsComeAfterAWaypointOfTheirFloorIsLit)
{
    // The battles that hand a drop over are fought from a lit waypoint of its floor, home to rest and back.
    std::string error;
    const StoryRoute route = route::CommittedRoute(kFloorCount, error);
    ASSERT_TRUE(error.empty()) << error;
    int drops = 0;
    for (auto step = route.steps.begin(); step != route.steps.end(); ++step) {
        if (step->kind != StoryStep::Kind::Drop)
            continue;
        ++drops;
        const bool lit = std::any_of(route.steps.begin(), step, [&](const StoryStep& before) {
            return before.kind == StoryStep::Kind::Waypoint && before.floor == step->floor;
        });
        EXPECT_TRUE(lit) << "item " << step->item << " on floor " << step->floor;
    }
    EXPECT_GT(drops, 0);
}

} // namespace
