// The town's rules on a game without data: the warp list and its cursor, the achievement grid and its rewards, the
// conversation chain and the save repairs.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/achievement_rows.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class TownRulesTest : public GameTest {
protected:
    TownRulesTest() : GameTest(HarnessData::None) {}
};

TEST_F(TownRulesTest, WarpListHoldsTheEntranceThenOpenPointsInTableOrder)
{
    struct Case {
        std::vector<int> open;
        // The expected entries without the closing zero; entry 0 is the return row, so WarpCount
        // is one less than the size.
        std::vector<int> list;
    };
    const Case cases[] = {
        { {}, { 0, 100 } },
        { { 202, 201 }, { 0, 100, 201, 202 } },
        // The added structures come after floor 20 whatever their floor.
        { { 1616, 2003, 934, 301 }, { 0, 100, 301, 2003, 934, 1616 } },
    };
    for (const Case& c : cases) {
        // Points opened by the case before would otherwise stay in the list.
        events.EventFlag.fill(0);
        for (int code : c.open)
            events.EventFlag[code] = 2;
        events.EventFlag[402] = 1; // armed is not open
        town.BuildWarpList();
        EXPECT_EQ(town.WarpCount, int(c.list.size()) - 1);
        // Reads one entry past the list, because a zero must follow the last point. With 201 and
        // 202 open the five values are 0, 100, 201, 202, 0.
        EXPECT_EQ(std::vector<int>(town.WarpList, town.WarpList + c.list.size() + 1), [&] {
            auto l = c.list;
            l.push_back(0);
            return l;
        }());
    }
}

// The selected entry is cursor plus scroll. Twenty points and the return row make 21 entries, so
// the scroll ends at 21 - 16 = 5, and 15 + 5 = 20 is the last entry. The cursor moves first and
// the list scrolls only once the cursor is on the top or bottom row; a wrap sets both values at
// once.
TEST_F(TownRulesTest, WarpCursorWrapsAndScrollsOverSixteenVisibleRows)
{
    struct Case {
        int points; // open warp points: WarpCount
        int cursor, scroll, pad;
        int cursorAfter, scrollAfter;
    };
    const Case cases[] = {
        // A new game: the return row and the first floor only.
        { 1, 0, 0, DX_PAD_UP, 1, 0 },
        { 1, 1, 0, DX_PAD_DOWN, 0, 0 },
        { 1, 0, 0, DX_PAD_DOWN, 1, 0 },
        { 1, 1, 0, DX_PAD_UP, 0, 0 },
        // Twenty points: rows 0-15 visible.
        { 20, 14, 0, DX_PAD_DOWN, 15, 0 },
        { 20, 15, 0, DX_PAD_DOWN, 15, 1 },
        { 20, 15, 5, DX_PAD_DOWN, 0, 0 },
        { 20, 0, 0, DX_PAD_UP, 15, 5 },
        { 20, 0, 3, DX_PAD_UP, 0, 2 },
        { 20, 4, 3, DX_PAD_UP, 3, 3 },
        // Exactly fifteen: all rows fit, so down on the last wraps.
        { 15, 15, 0, DX_PAD_DOWN, 0, 0 },
        { 15, 0, 0, DX_PAD_UP, 15, 0 },
    };
    system.SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kDungeonEntry);
    system.SceneFrame = 0;
    // EntryState 1 is the list waiting for input. The cases below press keys straight away, so the
    // opening has to be over before the loop.
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == 1; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.cursor << "+" << c.scroll << " pad " << c.pad);
        events.EventFlag.fill(0);
        // Starts at 1 because the first floor is listed without any flag: for 20 points, rows 1 to
        // 19 are opened and the first floor makes the twentieth.
        for (int i = 1; i < c.points; ++i)
            events.EventFlag[kWarpRows[i].code] = 2;
        town.BuildWarpList();
        ASSERT_EQ(town.WarpCount, c.points);
        town.WarpCursor = c.cursor;
        town.WarpScroll = c.scroll;
        ASSERT_TRUE(harness.Press(c.pad));
        EXPECT_EQ(town.WarpCursor, c.cursorAfter);
        EXPECT_EQ(town.WarpScroll, c.scrollAfter);
        // Moving or wrapping the cursor must neither leave the entry nor start a dive.
        EXPECT_EQ(town.EntryState, 1);
    }
}

// The same key leads to two states: 2 on the return row, which ends in the hub, and 10 on a warp
// point. The second visit presses down once to get from the return row to the first floor.
TEST_F(TownRulesTest, DecideOnTheReturnRowLeavesAndOnAPointDeparts)
{
    system.SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kDungeonEntry);
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.EntryState, 2);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    EXPECT_EQ(system.CurrentBgm, 10) << "the town's music comes back when the entry is left without a dive";

    town.EnterFacility(CTown::kDungeonEntry);
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == 1; }));
    EXPECT_EQ(system.CurrentBgm, 0);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.EntryState, 10);
}

// The known code goes first so that the party stands somewhere recognisable; the unknown one must
// then leave floor and position exactly as they were.
TEST_F(TownRulesTest, WarpToPlacesThePartyAndAnUnknownCodeKeepsTheFloor)
{
    town.WarpTo(1616);
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY }), std::vector<int>({ 16, 80, 102 }));
    town.WarpTo(9999);
    EXPECT_EQ(std::vector<int>({ dungeon.Floor, dungeon.PosX, dungeon.PosY }), std::vector<int>({ 16, 80, 102 }));
}

// The cells form rows of 13, numbered 0 to 103, with states 0 hidden, 1 revealed and 2 unlocked.
// Neighbours are one cell left and right and 13 up and down. Cell 12 ends the first row, so it
// reveals 11 and 25 but not 13; cell 91 starts the last row, so it reveals 78 and 92 but not 90.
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
        // Looks beyond the last cell, 103, so that a neighbour wrongly taken below the bottom row,
        // such as 91 + 13 = 104, would show up as well.
        for (int k = 0; k < 200; ++k)
            if (party.AchievementState[k] == 1)
                revealed.push_back(k);
        EXPECT_EQ(revealed, c.revealed);
        EXPECT_EQ(party.AchievementState[c.cell], 2);
        EXPECT_EQ(party.AchievementNew[c.cell], 1);
        EXPECT_EQ(town.UnlockFlash[c.cell], 1);
    }
    // A neighbour that is already unlocked must stay at 2; setting it to revealed would take the
    // achievement back.
    std::fill(std::begin(party.AchievementState), std::end(party.AchievementState), 0);
    party.AchievementState[1] = 2;
    town.UnlockAchievement(0);
    EXPECT_EQ(party.AchievementState[1], 2);
}

// CheckAchievements(0) only reports whether some achievement is due, while CheckAchievements(1)
// also unlocks it and queues its rewards. Money is tried on both sides of its threshold, 9999 and
// 10000.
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
    // Rewards follow the cell numbers, not the order in which the values were set above; the
    // closing zero shows that nothing more was queued.
    EXPECT_EQ(std::vector<int>(town.RewardQueue, town.RewardQueue + 6), std::vector<int>({ 816, 816, 816, 2, 808, 0 }));
    // The conditions still hold, but cells already unlocked no longer count as due, so rewards
    // cannot be queued twice.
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
    // Leaves one required mark out. Mark 61 is not on the list, yet with it twelve marks are
    // non-zero, so a rule that merely counted marks would unlock cell 37 here.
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
    // Pins the number of non-zero reward codes in the table; a row edited by mistake shows up
    // here.
    EXPECT_EQ(codes, 115);
    // Zero marks a free slot, so filling with 1 and clearing slot 7 leaves room for exactly one
    // reward: 5 takes it and 6 is lost without disturbing the others.
    std::fill(std::begin(town.RewardQueue), std::end(town.RewardQueue), 1);
    town.RewardQueue[7] = 0;
    town.QueueReward(5);
    town.QueueReward(6);
    EXPECT_EQ(town.RewardQueue[7], 5);
    EXPECT_EQ(std::count(std::begin(town.RewardQueue), std::end(town.RewardQueue), 6), 0);
}

TEST_F(TownRulesTest, RewardsPayItemsUpToTheBagLimitAndMoneyWithout)
{
    system.SceneCode = CSystem::kSceneTown;
    // Marks these talks as done so that Run pays the rewards instead of starting a conversation.
    for (int talk : { 30, 46, 47, 48, 52 })
        events.EventFlag[talk] = 2;
    EquipNum[13] = 5;
    EquipNum[801] = kMaxItemCount;
    EquipObtained[13] = 0;
    party.Money = 10;
    // Item 13 is queued twice, so its count goes from 5 to 7. Item 801 is already at the limit and
    // stays there. The code 1000000500 pays 500 in money, taking 10 to 510.
    const int queue[] = { 13, 801, 1000000500, 13 };
    std::copy(std::begin(queue), std::end(queue), town.RewardQueue);
    town.HubState = CTown::kHubRewardApply;
    system.SceneFrame = 20;
    town.Run();
    EXPECT_EQ(EquipNum[13], 7);
    EXPECT_EQ(EquipObtained[13], 1);
    EXPECT_EQ(EquipNum[801], kMaxItemCount);
    EXPECT_EQ(party.Money, 510);
    // Every slot has to be zero again, including that of the item the full bag could not take; a
    // code left behind would still be waiting.
    EXPECT_EQ(std::count(std::begin(town.RewardQueue), std::end(town.RewardQueue), 0), CTown::kRewardQueueSize);
    EXPECT_EQ(town.HubState, CTown::kHubMenu);
}

// Rows are tried in order and at most one talk starts per Run. Some talks start from flag 0 once
// their condition holds, such as 46 and 48, while others, such as 40, need flag 1. A pending row
// can also block those behind it: without a material, talk 42 keeps the armed 43 from starting.
TEST_F(TownRulesTest, ConversationChainStartsTheFirstRowThatHolds)
{
    // Every chain talk not named is done.
    struct Case {
        const char* name;
        int facility;
        // Pairs of talk number and flag, applied after every chain talk has been set to done.
        std::vector<std::pair<int, int>> flags;
        std::function<void()> setUp;
        int started; // 0: none
    };
    const Case cases[] = {
        { "DivesBeforeDepth", 0, { { 46, 0 }, { 48, 1 } }, [&] { party.Dives = 1, party.DeepestFloor = 2; }, 46 },
        { "DepthOnceDivesAreDone", 0, { { 48, 0 } }, [&] { party.DeepestFloor = 2; }, 48 },
        { "WipesBelowTwelve", 0, { { 52, 0 } }, [&] { party.Wipes = 11; }, 0 },
        { "TwelveWipes", 0, { { 52, 0 } }, [&] { party.Wipes = 12; }, 52 },
        { "ShopTalkOutsideTheShop", 0, { { 40, 1 } }, [] {}, 0 },
        { "ShopTalkArmed", 4, { { 40, 1 } }, [] {}, 40 },
        { "ShopTalkPendingButNotArmed", 4, { { 40, 0 } }, [] {}, 0 },
        { "ShopIntroBeforeTheWorkshopTalks", 4, { { 34, 1 }, { 40, 1 } }, [] {}, 34 },
        { "ShopIntroSeen", 4, { { 34, 2 }, { 40, 1 } }, [] {}, 40 },
        { "RepairShortOfMoney", 4, { { 41, 1 } }, [&] { EquipNum[561] = EquipNum[567] = 1, party.Money = 119; }, 0 },
        { "Repair", 4, { { 41, 1 } }, [&] { EquipNum[561] = EquipNum[567] = 1, party.Money = 120; }, 41 },
        { "NoMaterialHoldsBackTheLaterShopTalks", 4, { { 42, 0 }, { 43, 1 } }, [] {}, 0 },
        { "FirstMaterial", 4, { { 42, 0 }, { 43, 1 } }, [] { EquipNum[500] = 1; }, 42 },
        { "AfterTheMaterialTalk", 4, { { 43, 1 } }, [] {}, 43 },
        { "LibraryNeedsCellTwentyFive", 2, { { 50, 0 } }, [] {}, 0 },
        { "LibraryCellTwentyFive", 2, { { 50, 0 } }, [&] { party.AchievementState[25] = 2; }, 50 },
    };
    constexpr int kChainTalks[] = { 30, 46, 47, 48, 31, 32, 49, 33, 34, 35, 37, 40, 41, 42, 43, 44, 45, 50, 51, 52 };
    system.SceneCode = CSystem::kSceneTown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An event started by the case before would otherwise be read as this case's result.
        events.RunningEvent.reset();
        system.SceneCode = CSystem::kSceneTown;
        for (int talk : kChainTalks)
            events.EventFlag[talk] = 2;
        for (auto [talk, flag] : c.flags)
            events.EventFlag[talk] = flag;
        // Clears items 500 to 599, the end being exclusive. This covers the material and both
        // repair items that earlier cases hand out.
        std::fill(EquipNum + 500, EquipNum + 600, 0);
        EquipNum[561] = EquipNum[567] = 0;
        party.Dives = party.DeepestFloor = party.Wipes = 0;
        party.Money = 0;
        party.AchievementState[25] = 0;
        // Runs after the resets, so a case states only the values that differ from an empty party.
        c.setUp();
        town.TownFacility = c.facility;
        town.Run();
        const CEvent* running = events.RunningEvent.get();
        // A started talk must also switch the scene to the event scene; with none started, the
        // number counts as 0 and the scene stays the town.
        EXPECT_EQ(running != nullptr ? running->EventNumber : 0, c.started);
        EXPECT_EQ(system.SceneCode, c.started != 0 ? CSystem::kSceneEvent : CSystem::kSceneTown);
        if (c.started != 0) {
            EXPECT_EQ(system.CurrentMarker, -1);
        }
    }
}

// Puts item counts and a flag into states the repairs must correct, then runs single frames. Item
// 802 keeps its 13 while 806 is at 0.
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
    // Changing 806 after the first Run shows that the repairs are not done just once: the next Run
    // lowers 802 from 13 to 12.
    EquipNum[806] = 1;
    town.Run();
    EXPECT_EQ(EquipNum[802], 12);
}

} // namespace
