// The shop as a player meets it, with the buttons only: its first talk, a piece of sub equipment bought, a material
// won on the first floor sold, a craft once the workshop is open, then a save, the title and a load that keeps the
// money, the counts, the obtained marks and the shop's three statistics.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kShopRow = 3;
constexpr int kFirstMaterial = 501;
constexpr int kLastMaterial = 580;
// Recipe 201: one each of 563 and 579.
constexpr int kCrafted = 201;
constexpr int kRecipeMaterials[] = { 563, 579 };

struct Books {
    std::int64_t money, spent, income;
    int crafts;
    std::vector<int> counts; // EquipNum and EquipObtained of each item the shop touched
};

Books Snapshot(const CParty& party, std::initializer_list<int> items)
{
    Books b{ party.Money, party.ShopSpent, party.SalesEarned, party.ItemsCrafted, {} };
    for (int id : items)
        b.counts.insert(b.counts.end(), { EquipNum[id], EquipObtained[id] });
    return b;
}

class ShopRoad {
public:
    explicit ShopRoad(Replay& replay)
        : r(replay),
          system(replay.harness().system()),
          town(*replay.harness().game().Town),
          party(*replay.harness().game().Party)
    {
    }

    /// A material owned twice, so that one can be sold; 0 for none.
    static int SellableMaterial()
    {
        for (int id = kFirstMaterial; id <= kLastMaterial; ++id)
            if (EquipNum[id] >= 2)
                return id;
        return 0;
    }
    /// Every talk the town starts clicked through, until the shop's menu stands.
    bool SettleInShop()
    {
        for (int i = 0; i < 12; ++i) {
            if (system.SceneCode == CSystem::kSceneEvent
                && !r.PressUntil(
                    DX_PAD_DECIDE, road::kTalkFrames, [&] { return system.SceneCode == CSystem::kSceneTown; },
                    "a talk in the shop"))
                return false;
            r.Step(3);
            if (system.SceneCode == CSystem::kSceneTown && town.ShopState == ShopFacility::kMenu)
                return true;
        }
        return r.Fail("the shop's menu");
    }
    bool EnterShop()
    {
        return r.PressUntil(
                   DX_PAD_DOWN, 60, [&] { return town.HubCursor == kShopRow; }, "the hub row")
            && r.Press(DX_PAD_DECIDE)
            && r.StepUntil(
                60, [&] { return town.TownFacility == CTown::kShop; }, "the shop")
            && SettleInShop();
    }
    Replay& r;
    CSystem& system;
    CTown& town;
    CParty& party;
};

TEST(ShopRoadTest, PurchasesSalesAndACraftSurviveASaveAndALoad)
{
    GameHarness harness(HarnessData::Generated, 11);
    Replay replay(harness, "shop-road");
    ShopRoad road(replay);
    CTown& town = road.town;
    CParty& party = road.party;
    CEventList& events = *harness.game().EventList;
    harness.system().ScreenEffects = 0;

    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    for (int dive = 0; dive < 40 && ShopRoad::SellableMaterial() == 0; ++dive) {
        ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
        ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();
        ASSERT_TRUE(road::WinBattle(replay)) << replay.Failure();
        ASSERT_TRUE(road::EscapeToTown(replay)) << replay.Failure();
    }
    const int material = ShopRoad::SellableMaterial();
    ASSERT_NE(material, 0) << "forty battles dropped no material twice";

    ASSERT_TRUE(road.EnterShop()) << replay.Failure();
    EXPECT_EQ(events.EventFlag[34], 2) << "the shop's first talk";
    EXPECT_EQ(town.CraftingOffered, 0);

    // The first piece of sub equipment on offer.
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DOWN) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.ShopState, ShopFacility::kBuyList);
    const int bought = town.ShopGoods[0];
    const std::int64_t price = EquipPrice[bought];
    ASSERT_GE(party.Money, price) << "the battles paid too little for the cheapest piece";
    const std::int64_t money = party.Money;
    const int owned = EquipNum[bought];
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(EquipNum[bought], owned + 1);
    EXPECT_EQ(EquipObtained[bought], 1);
    EXPECT_EQ(party.Money, money - price);
    EXPECT_EQ(party.ShopSpent, price);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 2));
    ASSERT_TRUE(road.SettleInShop()) << replay.Failure();

    // The material: its page of the materials, its column, its row.
    ASSERT_TRUE(replay.Press(DX_PAD_DOWN) && replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_UP));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.ShopState, ShopFacility::kSellPage);
    const int k = material - 1 - 20 * town.SellPage; // 0-79 over the four pages of materials
    ASSERT_TRUE(replay.PressTimes(DX_PAD_RIGHT, 2 * (k / 20) + k % 2) && replay.PressTimes(DX_PAD_DOWN, k % 20 / 2));
    const int count = EquipNum[material];
    const std::int64_t before = party.Money;
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(EquipNum[material], count - 1);
    EXPECT_EQ(party.Money, before + SaleValue(material));
    EXPECT_EQ(party.SalesEarned, SaleValue(material));
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 2));
    ASSERT_TRUE(road.SettleInShop()) << replay.Failure();
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DOWN, 10, [&] { return town.ShopMenu == 2; }, "the back row"));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();

    // The workshop's talk done and its materials handed to the party: crafting shows on the next visit.
    events.EventFlag[44] = 2;
    for (int id : kRecipeMaterials) {
        ++EquipNum[id];
        EquipObtained[id] = 1;
    }
    ASSERT_TRUE(road.EnterShop()) << replay.Failure();
    ASSERT_EQ(town.CraftingOffered, 1);
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DOWN, 10, [&] { return town.ShopMenu == 2; }, "the crafting row"));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DOWN) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.ShopState, ShopFacility::kRecipeList);
    ASSERT_EQ(town.ShopGoods[0], kCrafted);
    const int made = EquipNum[kCrafted];
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(EquipNum[kCrafted], made + 1);
    EXPECT_EQ(EquipObtained[kCrafted], 1);
    EXPECT_EQ(party.ItemsCrafted, 1);
    ASSERT_TRUE(replay.PressTimes(DX_PAD_CANCEL, 3));
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();

    const auto touched = { bought, material, kRecipeMaterials[0], kRecipeMaterials[1], kCrafted };
    const Books saved = Snapshot(party, touched);
    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    party.Money = party.ShopSpent = party.SalesEarned = party.ItemsCrafted = 0;
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    const Books loaded = Snapshot(party, touched);
    EXPECT_EQ(loaded.money, saved.money);
    EXPECT_EQ(loaded.spent, saved.spent);
    EXPECT_EQ(loaded.income, saved.income);
    EXPECT_EQ(loaded.crafts, saved.crafts);
    EXPECT_EQ(loaded.counts, saved.counts) << "counts and obtained marks of the items bought, sold, spent and made";
}

} // namespace
