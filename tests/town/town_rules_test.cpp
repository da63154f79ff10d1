// The town's rules on a game without data: the warp list, the achievement grid and the conversation chain.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/achievement_rows.h"
#include "town/town.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class TownRulesTest : public testing::Test {
protected:
    GameHarness harness;
    CSystem& system = harness.system();
    CTown& town = *harness.game().Town;
    CParty& party = *harness.game().Party;
    CEventList& events = *harness.game().EventList;
    CDungeon& dungeon = *harness.game().Dungeon;
};

TEST_F(TownRulesTest, WarpListHoldsTheEntranceThenOpenPointsInTableOrder)
{
    struct Case {
        std::vector<int> open;
        std::vector<int> list;
    };
    const Case cases[] = {
        { {}, { 0, 100 } },
        { { 202, 201 }, { 0, 100, 201, 202 } },
        // The added structures come after floor 20 whatever their floor.
        { { 1616, 2003, 934, 301 }, { 0, 100, 301, 2003, 934, 1616 } },
    };
    for (const Case& c : cases) {
        events.EventFlag.fill(0);
        for (int code : c.open)
            events.EventFlag[code] = 2;
        events.EventFlag[402] = 1; // armed is not open
        town.BuildWarpList();
        EXPECT_EQ(town.WarpCount, int(c.list.size()) - 1);
        EXPECT_EQ(std::vector<int>(town.WarpList, town.WarpList + c.list.size() + 1), [&] {
            auto l = c.list;
            l.push_back(0);
            return l;
        }());
    }
}

TEST_F(TownRulesTest, WarpToPlacesThePartyAndAnUnknownCodeKeepsTheFloor)
{
    town.WarpTo(1616);
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY }), std::vector<int>({ 16, 80, 102 }));
    town.WarpTo(9999);
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY }), std::vector<int>({ 16, 80, 102 }));
}

TEST_F(TownRulesTest, UnlockingRevealsOnlyHiddenNeighboursWithoutWrapping)
{
    struct Case {
        int cell;
        std::vector<int> revealed;
    };
    const Case cases[]
        = { { 0, { 1, 13 } }, { 12, { 11, 25 } }, { 91, { 78, 92 } }, { 103, { 90, 102 } }, { 14, { 1, 13, 15, 27 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        std::fill(std::begin(party.AchievementState), std::end(party.AchievementState), 0);
        town.UnlockAchievement(c.cell);
        std::vector<int> revealed;
        for (int k = 0; k < 200; ++k)
            if (party.AchievementState[k] == 1)
                revealed.push_back(k);
        EXPECT_EQ(revealed, c.revealed);
        EXPECT_EQ(party.AchievementState[c.cell], 2);
        EXPECT_EQ(party.AchievementNew[c.cell], 1);
        EXPECT_EQ(town.UnlockFlash[c.cell], 1);
    }
    std::fill(std::begin(party.AchievementState), std::end(party.AchievementState), 0);
    party.AchievementState[1] = 2;
    town.UnlockAchievement(0);
    EXPECT_EQ(party.AchievementState[1], 2);
}

TEST_F(TownRulesTest, ConditionsHoldAtTheirThresholdsAndQueueRewardsInCellOrder)
{
    party.Money = 9999;
    EXPECT_EQ(town.CheckAchievements(1), 0);
    party.Money = 10000;
    party.Escapes = 200; // cells 4 and 5
    party.Dives = 10; // cell 23
    EXPECT_EQ(town.CheckAchievements(0), 1);
    EXPECT_EQ(party.AchievementState[18], 0); // a test pass changes nothing
    EXPECT_EQ(town.RewardQueue[0], 0);
    EXPECT_EQ(town.CheckAchievements(1), 1);
    EXPECT_EQ(std::vector<int>(town.RewardQueue, town.RewardQueue + 6), std::vector<int>({ 816, 816, 816, 2, 808, 0 }));
    EXPECT_EQ(town.CheckAchievements(0), 0);
}

TEST_F(TownRulesTest, ConditionsOverTheRosterAndTheMarks)
{
    // A character who has not joined counts for the bonus sum but not for the highest level.
    party.JoinedFlag[3] = 0;
    party.Characters[3]->Level = 30;
    party.Characters[3]->StatPoints[0] = 100;
    town.CheckAchievements(1);
    EXPECT_EQ(party.AchievementState[60], 2);
    EXPECT_EQ(party.AchievementState[48], 0);

    constexpr int kIds[] = { 20, 30, 40, 50, 60, 70, 80, 100, 101, 150, 160, 170 };
    for (int id : kIds)
        dungeon.DefeatMarks[id] = 1;
    dungeon.DefeatMarks[170] = 0;
    dungeon.DefeatMarks[61] = 5;
    town.CheckAchievements(1);
    EXPECT_EQ(party.AchievementState[37], 0);
    dungeon.DefeatMarks[170] = 1;
    town.CheckAchievements(1);
    EXPECT_EQ(party.AchievementState[37], 2);
}

TEST_F(TownRulesTest, AllCellsQueue115RewardsAndAFullQueueDropsSilently)
{
    int codes = 0;
    for (const AchievementRow& row : kAchievementRows)
        codes += int(std::count_if(row.rewards.begin(), row.rewards.end(), [](int c) { return c != 0; }));
    EXPECT_EQ(codes, 115);
    std::fill(std::begin(town.RewardQueue), std::end(town.RewardQueue), 1);
    town.RewardQueue[7] = 0;
    town.QueueReward(5);
    town.QueueReward(6);
    EXPECT_EQ(town.RewardQueue[7], 5);
    EXPECT_EQ(std::count(std::begin(town.RewardQueue), std::end(town.RewardQueue), 6), 0);
}

TEST_F(TownRulesTest, ConversationChainSkipsTalksWithoutAnEventAndStaysInTheTown)
{
    system.SceneCode = CSystem::kSceneTown;
    events.EventFlag[30] = 0;
    for (int i = 0; i < 3; ++i)
        town.Run();
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
}

TEST_F(TownRulesTest, SaveRepairsRunEveryFrame)
{
    system.SceneCode = CSystem::kSceneTown;
    EquipNum[802] = 13;
    EquipNum[806] = 0;
    EquipNum[859] = 5;
    EquipNum[860] = 0;
    party.JoinedFlag[16] = 1;
    party.JoinedFlag[17] = 0;
    events.EventFlag[1018] = 2;
    town.Run();
    EXPECT_EQ(EquipNum[802], 13);
    EXPECT_EQ(EquipNum[859], 1);
    EXPECT_EQ(EquipNum[860], 1);
    EXPECT_EQ(EquipObtained[860], 1);
    EXPECT_EQ(events.EventFlag[1018], 1);
    EquipNum[806] = 1;
    town.Run();
    EXPECT_EQ(EquipNum[802], 12);
}

} // namespace
