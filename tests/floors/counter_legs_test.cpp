// The legs a player plays for the counters the town's talks and the rock gates wait for, on a new game: the
// workshop's crafts, the surplus sold, the shop's new pieces, battles fled and lost on purpose, steps, and the driver's
// check of a talk's own condition, which play must have met.
#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "floors/story_solver.h"
#include "party/character.h"
#include "party/party.h"
#include "support/achievement_leg.h"
#include "support/chest_run.h"
#include "support/collection_leg.h"
#include "support/craft_leg.h"
#include "support/flee_leg.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/sale_leg.h"
#include "support/wipe_leg.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "tables/screen_labels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kWorkshopTalk = 44;
constexpr int kCraftsTalk = 45;
/// Recipe 201 takes one each of materials 563 and 579, which also list it; 205 one each of 573 and 579.
constexpr int kFirstPiece = 201;
constexpr int kSecondPiece = 205;
/// The grid's cells on 30 and 60 hours of play; the cells on 3, 10 and 30 hours pay 1,000, 5,000 and 30,000.
constexpr int kThirtyHoursCell = 10;
constexpr int kSixtyHoursCell = 11;

class CounterLegsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(NewGame()); }

    /// A new game at the town's hub menu, in place of the one before.
    void NewGame()
    {
        replay.reset();
        harness.reset();
        harness = std::make_unique<GameHarness>(HarnessData::Generated, 20261230);
        replay = std::make_unique<Replay>(*harness, "counter-legs");
        ASSERT_TRUE(road::StartNewGame(*replay) && road::ReachHubMenu(*replay)) << replay->Failure();
    }

    CParty& Party() { return *harness->game().Party; }
    CEventList& Events() { return *harness->game().EventList; }

    /// The bag of a party that has met the smith: materials in `counts`, obtained as drops obtain them.
    void HoldMaterials(std::initializer_list<std::pair<int, int>> counts)
    {
        Events().EventFlag[kWorkshopTalk] = CEventList::kFlagDone;
        for (const auto& [id, count] : counts)
            GainItem(id, count);
    }

    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<Replay> replay;
};

TEST_F(CounterLegsTest, CraftsCountAndSpendTheMaterialsNewPiecesFirst)
{
    // Piece 201 was had once and is gone (sold or worn): 205, never had, comes first although the grid lists 201
    // first and both are held alike.
    HoldMaterials({ { 563, 3 }, { 573, 3 }, { 579, 6 } });
    EquipObtained[kFirstPiece] = 1;
    ASSERT_TRUE(road::CraftUntil(*replay, 1)) << replay->Failure();
    EXPECT_EQ(EquipNum[kSecondPiece], 1);
    EXPECT_EQ(EquipNum[kFirstPiece], 0);
    // Then the piece held fewest, the grid's first of those held alike.
    ASSERT_TRUE(road::CraftUntil(*replay, 3)) << replay->Failure();
    EXPECT_EQ(Party().ItemsCrafted, 3);
    EXPECT_EQ(EquipNum[kFirstPiece], 2);
    EXPECT_EQ(EquipNum[kSecondPiece], 1);
    EXPECT_EQ(EquipNum[563], 1);
    EXPECT_EQ(EquipNum[573], 2);
    EXPECT_EQ(EquipNum[579], 3);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, TheSmithsTalkAmidTheCraftsIsPlayedAndTheCraftsGoOn)
{
    // Her second talk waits in the shop for ten crafts and starts on the grid as the tenth is made.
    HoldMaterials({ { 563, 12 }, { 579, 12 } });
    Events().EventFlag[kCraftsTalk] = CEventList::kFlagArmed;
    ASSERT_TRUE(road::CraftUntil(*replay, 12)) << replay->Failure();
    EXPECT_EQ(Party().ItemsCrafted, 12);
    EXPECT_EQ(Events().EventFlag[kCraftsTalk], CEventList::kFlagDone);
}

TEST_F(CounterLegsTest, CraftsFailWithTheirReason)
{
    struct Case {
        const char* name;
        bool offered;
        int held; // a copy of material 563, which lists recipe 201 but makes it only with 579
        const char* reason;
    };
    for (const Case& c : { Case{ "before the smith's talk", false, 1, "not offered" },
             Case{ "nothing that lists a recipe", true, 0, "lists no recipe" },
             Case{ "short of materials", true, 1, "no recipe's materials" } }) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewGame());
        Events().EventFlag[kWorkshopTalk] = c.offered ? CEventList::kFlagDone : CEventList::kFlagArmed;
        if (c.held > 0)
            GainItem(563, c.held);
        EXPECT_FALSE(road::CraftUntil(*replay, 1));
        EXPECT_NE(replay->Failure().find(c.reason), std::string::npos) << replay->Failure();
        EXPECT_EQ(Party().ItemsCrafted, 0);
    }
}

TEST_F(CounterLegsTest, TheSurplusIsSoldDownToTheKeptStock)
{
    // Material 502 sells for 80 a copy: 1,000 takes 13 of the 40.
    HoldMaterials({ { 502, 40 } });
    const auto money = Party().Money;
    ASSERT_TRUE(road::SellSurplusUntil(*replay, 1'000)) << replay->Failure();
    EXPECT_EQ(EquipNum[502], 27);
    EXPECT_EQ(Party().SalesEarned, 13 * 80);
    EXPECT_EQ(Party().Money, money + 13 * 80);

    EXPECT_FALSE(road::SellSurplusUntil(*replay, 10'000));
    EXPECT_NE(replay->Failure().find("surplus"), std::string::npos) << replay->Failure();
    EXPECT_EQ(EquipNum[502], 20);
}

TEST_F(CounterLegsTest, NewPiecesAreCraftedThenBoughtUntilTheKinds)
{
    HoldMaterials({ { 563, 1 }, { 579, 1 } });
    Party().Money = 100'000;
    const int kinds = road::SubEquipmentKinds();
    ASSERT_TRUE(road::CollectSubEquipment(*replay, kinds + 3)) << replay->Failure();
    EXPECT_EQ(road::SubEquipmentKinds(), kinds + 3);
    EXPECT_EQ(EquipObtained[kFirstPiece], 1) << "crafted";
    EXPECT_LT(Party().Money, 100'000) << "two bought";
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, OnlyTheChestsHoldingTheNamedItemsAreOpened)
{
    // On the first floor chest 188 holds item 213 and chest 191 item 244, both a walk from the floor's warp point,
    // lit here as the first walk there lights it.
    constexpr int kNamed = 213;
    constexpr int kNamedChest = 188;
    constexpr int kOtherChest = 191;
    Events().EventFlag[road::kFirstFloorPoint] = CEventList::kFlagDone;
    const int named[] = { kNamed };
    ASSERT_TRUE(road::OpenChestsHolding(*replay, named, 1)) << replay->Failure();
    EXPECT_EQ(Events().EventFlag[kNamedChest], CEventList::kFlagDone);
    EXPECT_EQ(EquipObtained[kNamed], 1);
    EXPECT_NE(Events().EventFlag[kOtherChest], CEventList::kFlagDone);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, TheChestsOfNewKindsOpenWithThoseHoldingTheirRecipesMaterials)
{
    // Every kind but 215 was had, and no chest of the first floor holds 215: chest 197 is opened for its 507, which
    // 215's recipe asks for; chests 188 and 191 hold kinds already had, and stay shut.
    constexpr int kNewKind = 215;
    constexpr int kMaterial = 507;
    constexpr struct {
        int chest;
        bool opened;
    } kChests[] = { { 197, true }, { 188, false }, { 191, false } };
    Events().EventFlag[road::kFirstFloorPoint] = CEventList::kFlagDone;
    for (int id = 201; id <= 320; ++id)
        EquipObtained[id] = id == kNewKind ? 0 : 1;
    ASSERT_TRUE(road::OpenChestsOfNewKinds(*replay, road::SubEquipmentKinds() + 1)) << replay->Failure();
    for (const auto& c : kChests)
        EXPECT_EQ(Events().EventFlag[c.chest] == CEventList::kFlagDone, c.opened) << "chest " << c.chest;
    EXPECT_EQ(EquipNum[kMaterial], 1);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, BattlesFledCountAndAWornPartyRestsBetween)
{
    // Every battle costs TP, fled or not: a new game's members are worn after two and go home before the third.
    const int dives = Party().Dives;
    ASSERT_TRUE(road::FleeUntil(*replay, 3)) << replay->Failure();
    EXPECT_EQ(Party().Escapes, 3);
    EXPECT_EQ(Party().BattlesWon, 0);
    EXPECT_EQ(Party().Dives, dives + 2);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, BattlesLostOnPurposeCountAndTakeNothing)
{
    // A new game's party with floor 8's south point lit: the deep zone's battles beat it.
    Events().EventFlag[802] = CEventList::kFlagDone;
    const int level = Party().Characters[1]->Level;
    ASSERT_TRUE(road::LoseUntil(*replay, 2)) << replay->Failure();
    EXPECT_EQ(Party().Wipes, 2);
    EXPECT_EQ(Party().Characters[1]->Level, level);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, ABattleItsEnemiesCannotWinIsLeftAsAPlayerLeavesIt)
{
    // Two deep-zone copies of enemy 172, whose only action heals their own side, never beat a party that only
    // concentrates: the fixture puts them in a random battle met on the first floor, in place of the enemies drawn.
    constexpr int kHealer = 172;
    constexpr int kDeepCopy = 10;
    ASSERT_TRUE(road::EnterFirstFloor(*replay) && road::StartRandomBattle(*replay)) << replay->Failure();
    CBattle& battle = *harness->game().Battle;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        battle.units[slot].reset();
    for (const int slot : { kFirstEnemySlot, kFirstEnemySlot + 1 })
        battle.CreateEnemy(slot, kHealer, kDeepCopy);
    const int escapes = Party().Escapes;
    const int wipes = Party().Wipes;

    EXPECT_EQ(road::Fight(*replay, labels::kConcentrate), road::BattleEnd::Fled) << replay->Failure();

    EXPECT_EQ(Party().Escapes, escapes + 1);
    EXPECT_EQ(Party().Wipes, wipes);
    EXPECT_TRUE(road::DungeonIdle(*replay));
}

TEST_F(CounterLegsTest, TheClockRunsInTownUntilItsCellUnlocksWithItsReward)
{
    // A player 20 seconds short of 30 hours: the hub's own frames run the clock on, and the hub, entered again,
    // unlocks the cells on 3, 10 and 30 hours and pays them.
    constexpr int kThirtyHours = 108'000;
    CSystem& system = *harness->game().System;
    system.PlaySeconds = kThirtyHours - 20;
    const auto money = Party().Money;
    ASSERT_TRUE(road::WaitInTown(*replay, kThirtyHours)) << replay->Failure();
    EXPECT_GE(system.PlaySeconds, kThirtyHours);
    EXPECT_EQ(Party().AchievementState[kThirtyHoursCell], 2);
    EXPECT_LT(Party().AchievementState[kSixtyHoursCell], 2);
    EXPECT_EQ(Party().Money, money + 36'000);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, StepsPacedOnFloorOneCountUntilTheirCellUnlocksWithItsReward)
{
    // A player ten steps short of the grid's first cell on steps, 200: the pacing walks exactly those, and the hub,
    // entered again, unlocks the cell and hands over its TP fruit.
    constexpr int kSteps = 200;
    constexpr int kStepsCell = 72;
    constexpr int kTpFruit = 811;
    Party().StepsWalked = kSteps - 10;
    const int fruits = EquipNum[kTpFruit];
    ASSERT_TRUE(road::WalkUntil(*replay, kSteps)) << replay->Failure();
    EXPECT_EQ(Party().StepsWalked, kSteps);
    EXPECT_EQ(Party().AchievementState[kStepsCell], 2);
    EXPECT_EQ(EquipNum[kTpFruit], fruits + 1);
    EXPECT_TRUE(road::InHubMenu(*replay));
}

TEST_F(CounterLegsTest, ATalksOwnConditionIsCheckedNotWritten)
{
    // Talk 52 waits for twelve losses; the drive plays them before the talk. Talk 46 waits for a dive and talk 44 for
    // item 517, which a new game has not made or found: the drive fails, saying so, and writes nothing.
    struct Case {
        int talk;
        const char* failure;
    };
    for (const Case& c : { Case{ 46, "dives at 1; play brought 0" }, Case{ kWorkshopTalk, "item 517 not held" } }) {
        SCOPED_TRACE(c.talk);
        ASSERT_NO_FATAL_FAILURE(NewGame());
        StoryStep talk{ StoryStep::Kind::Event, 0, {}, c.talk };
        talk.ownCondition = true;
        talk.writes = { { c.talk, CEventList::kFlagDone } };
        std::vector<std::string> granted;
        EXPECT_FALSE(route::Drive(*replay, { &talk, 1 }, granted));
        EXPECT_NE(replay->Failure().find(c.failure), std::string::npos) << replay->Failure();
        EXPECT_EQ(Party().Dives, 0);
        EXPECT_EQ(EquipNum[517], 0);
        EXPECT_TRUE(granted.empty());
    }
}

} // namespace
