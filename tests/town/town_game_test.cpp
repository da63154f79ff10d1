// The town inside the real start-up and frame loop, on the generated game folder: from the title's new game
// through the hub to the first floor, and back; saved, quit to the title and loaded again.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "persistence/load_refusal.h"
#include "platform/dx.h"
#include "support/game_test.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/town.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Plays the town through whole frames and pad presses and checks the state in which the town, the
// party, the dungeon and the save slots are left. StartNewGame reaches the hub and OpenFacility
// goes from a hub row into its facility; the tests then follow the pages by their state numbers.
// Fades and page changes take time, so the tests wait with StepUntil, whose first argument bounds
// the frames, before they go on. Values are often planted in the game first, so that a reset, a
// copy or a load shows in what follows.
class TownGameTest : public GameTest {
protected:
    TownGameTest() { system.ScreenEffects = 0; }

    // Title, new game, and the hub's menu open with the opening and the facilities' first-visit talks already seen.
    void StartNewGame()
    {
        // A failed assertion in EnterHub would only end EnterHub; the wrapper ends this method
        // too, so the talks are not marked in a game that never reached the hub.
        ASSERT_NO_FATAL_FAILURE(EnterHub());
        SkipFacilityIntros(harness);
    }
    // Moves the hub cursor to a row and decides it; the facility is open after the 30-frame fade.
    void OpenFacility(int row)
    {
        // The presses are bounded by the number of rows, so a cursor that never reaches the row
        // fails on the assertion after the loop and does not hang the test.
        for (int i = 0; i < CTown::kHubRows && town.HubCursor != row; ++i)
            ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
        ASSERT_EQ(town.HubCursor, row);
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        // Facility numbers run one ahead of the hub rows: row 5, the dungeon entry, is facility 6,
        // and row 6, saving and loading, is 7.
        ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == row + 1; }));
    }
};

TEST_F(TownGameTest, NewGameWalksFromTheHubIntoTheFirstFloor)
{
    StartNewGame();
    EXPECT_EQ(system.CurrentBgm, 10);
    OpenFacility(5);
    EXPECT_EQ(system.CurrentBgm, 0);
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == 1; }));
    EXPECT_EQ(town.WarpCount, 1);
    EXPECT_EQ(town.WarpList[1], 100);
    // Down puts the cursor on entry 1 of WarpList, the only one offered, and deciding it leads to
    // floor 1.
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_EQ(town.WarpCursor, 1);
    // Three values planted for the dive to act on: the formation is copied to EntryFormation, the
    // mark of 13 drops by one to 12, and DiveExp goes from 77 to 0.
    party.FormationSlots[0] = 1;
    dungeon.DefeatMarks[20] = 13;
    dungeon.DiveExp = 77;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(130, [&] { return system.SceneCode == CSystem::kSceneDungeon; }));
    EXPECT_EQ(dungeon.Floor, 1);
    EXPECT_EQ(dungeon.PosX, 65);
    EXPECT_EQ(dungeon.PosY, 65);
    EXPECT_EQ(party.EntryFormation[0], 1);
    EXPECT_EQ(dungeon.DefeatMarks[20], 12);
    EXPECT_EQ(dungeon.DiveExp, 0);
    EXPECT_EQ(party.Dives, 1);
    // The town is already back on its hub when the dungeon scene starts, so the entry page is not
    // left open behind it.
    EXPECT_EQ(town.TownFacility, CTown::kHub);
    EXPECT_EQ(town.EntryState, 0);
    // The scene code changes before the floor is ready; the idle state may take up to 300 more
    // frames.
    ASSERT_TRUE(harness.StepUntil(300, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }));
    EXPECT_EQ(dungeon.Floor, 1);
}

TEST_F(TownGameTest, ANewGameOpensWithItsConversationThenGivesTheHubMenu)
{
    EnterNewGame();
    ASSERT_TRUE(harness.StepUntil(2, [&] { return system.SceneCode == CSystem::kSceneEvent; }));
    ASSERT_NE(harness.game().EventList->RunningEvent, nullptr);
    EXPECT_EQ(harness.game().EventList->RunningEvent->EventNumber, 30);
    // Decide is held on even frames and released on odd ones, so that each hold is a fresh press.
    // The bound of 6000 frames ends the loop if the conversation never does, and the scene check
    // below then fails.
    for (int i = 0; i < 6000 && system.SceneCode == CSystem::kSceneEvent; ++i) {
        harness.Hold(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        harness.Step();
    }
    // The loop may stop right after a frame with Decide down, so the pad is released before the
    // hub is watched.
    harness.Hold(0);
    ASSERT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(harness.game().EventList->EventFlag[30], 2);
    EXPECT_EQ(party.HardMode, 0);
    ASSERT_TRUE(harness.StepUntil(200, [&] { return town.HubState == CTown::kHubMenu; }));
    EXPECT_EQ(town.TownFacility, CTown::kHub);
    harness.StepFrames(60);
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown) << "the opening plays once";
}

TEST_F(TownGameTest, CancelOpensTheCampMenuWhichReturnsWithoutTheEntryChecks)
{
    StartNewGame();
    party.BattlesWon = 50; // would unlock cell 0 on a full entry
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return system.SceneCode == CSystem::kSceneMenu; }));
    // Cancel is pressed until the town scene is back, at most 20 times, so the test does not
    // depend on how many presses the menu needs.
    for (int i = 0; i < 20 && system.SceneCode != CSystem::kSceneTown; ++i) {
        harness.StepFrames(10);
        ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    }
    ASSERT_TRUE(harness.StepUntil(60, [&] { return system.SceneCode == CSystem::kSceneTown; }));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.HubState == CTown::kHubMenu; }));
    // The same 50 wins unlock cell 0 in the next test, where the hub is reached from a facility;
    // coming from the camp menu must leave it at 0.
    EXPECT_EQ(party.AchievementState[0], 0);
}

TEST_F(TownGameTest, ReturningFromAFacilityShowsTheNoticeAndPaysTheRewards)
{
    StartNewGame();
    party.BattlesWon = 50;
    OpenFacility(5); // the dungeon entry has no talk of its own
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.EntryState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    // The hub goes from the notice to the reward list by itself, with no press in between.
    ASSERT_TRUE(harness.StepUntil(5, [&] { return town.HubState == CTown::kHubNotice; }));
    ASSERT_TRUE(harness.StepUntil(130, [&] { return town.HubState == CTown::kHubRewardList; }));
    // Cell 0 stands at 2 once unlocked, and cell 1 has moved to 1 with it. The reward, item 13,
    // waits in RewardQueue until the list is closed.
    EXPECT_EQ(party.AchievementState[0], 2);
    EXPECT_EQ(party.AchievementState[1], 1);
    EXPECT_EQ(town.RewardQueue[0], 13);
    harness.StepFrames(10);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Read after the press but before the list has closed: the item is added only on the way back
    // to the menu, so a later reading would miss the change.
    const int before = EquipNum[13];
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.HubState == CTown::kHubMenu; }));
    EXPECT_EQ(EquipNum[13], before + 1);
    EXPECT_EQ(town.RewardQueue[0], 0);
}

TEST_F(TownGameTest, ASaveCutOffBetweenItsRenamesIsListedInBothLoadLists)
{
    // The slot's folder moved aside and the new one never moved in: the old save is still there to be listed.
    const auto cutOff = [&] {
        const auto retired = std::filesystem::path(harness.folder()) / "save" / "save2.old";
        // With save2 gone only save2.old is left, so a slot listed as used must come from the
        // folder that was moved aside.
        std::filesystem::remove_all(retired.parent_path() / "save2");
        std::filesystem::create_directories(retired);
        // The length is passed because the bytes after the first are zeros, which would end a C
        // string. The leading 1 is what lists the slot as used.
        std::ofstream(retired / "SHD01.vqs", std::ios::binary).write("\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 21);
    };
    cutOff();
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneFrame >= 59; }));
    while (harness.game().Title->TitleCursor != 1)
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(harness.game().Title->TitleState, CTitle::kStateLoadList);
    EXPECT_EQ(town.SlotUsed[2], 1) << "the title's load list";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));

    // The folders are built again and SlotUsed is cleared, because the title's list has already
    // set it to 1. Whatever that page did to the folders, the town's page has to find the slot
    // itself.
    cutOff();
    town.SlotUsed[2] = 0;
    SkipFacilityIntros(harness);
    // The town is entered by setting the scene, with no new game started, and SceneFrame goes to 0
    // so that the page begins on its first frame.
    system.SceneCode = CSystem::kSceneTown;
    town.EnterFacility(CTown::kSaveLoad);
    system.SceneFrame = 0;
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.SaveLoadState == 1; }));
    // The second row of the first page is loading. It leads to state 20, the slots to load from,
    // while the first row leads to 10, the slots to save to.
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 20);
    EXPECT_EQ(town.SlotUsed[2], 1) << "the town's load page";
}

TEST_F(TownGameTest, SavedGameLoadsBackIntoTheHub)
{
    StartNewGame();
    OpenFacility(6);
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.SaveLoadState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 10);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_EQ(town.SlotCursor, 2);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // The question starts on no, so a Decide without a move declines it.
    ASSERT_EQ(system.YesNoCursor, 1);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE)); // No: back to the slots without saving
    ASSERT_EQ(town.SaveLoadState, 10);
    EXPECT_EQ(town.SlotUsed[2], 0);
    // Set after the declined save, so 4321 in the slot's header shows that the second attempt
    // wrote it.
    party.Money = 4321;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 12);
    EXPECT_EQ(town.SlotUsed[2], 1);
    EXPECT_EQ(town.SlotHeader.money, 4321);

    // Changed after saving, so that the 4321 expected after the load can only have come from the
    // slot.
    party.Money = 5;
    // The first Cancel leaves the finished save, state 12, for the slots, and the second leaves
    // the slots for the first page.
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    ASSERT_EQ(town.SaveLoadState, 1);
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 20);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE)); // slot 1 is empty: refused
    EXPECT_EQ(town.SaveLoadState, 20);
    // Right moves to slot 2, Decide opens the question and Left selects yes. The last Decide
    // starts the load, state 22, and the hub has to be back within 70 frames.
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 22);
    ASSERT_TRUE(harness.StepUntil(70, [&] { return town.TownFacility == CTown::kHub; }));
    EXPECT_EQ(party.Money, 4321);
    EXPECT_EQ(town.HubCursor, 0);
    EXPECT_EQ(town.SaveLoadState, 0);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.HubState == CTown::kHubMenu; }));
}

TEST_F(TownGameTest, ASlotThatCannotBeReadIsRefusedOnTheLoadPageWithItsReason)
{
    StartNewGame();
    // A header that lists slot 2 as used, without the slot's files.
    const auto folder = std::filesystem::path(harness.folder()) / "save" / "save2";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "SHD01.vqs", std::ios::binary).put(1);
    // The slot has no game to give, so this amount must still be there after the refused load.
    party.Money = 4321;
    OpenFacility(6);
    ASSERT_TRUE(harness.StepUntil(30, [&] { return town.SaveLoadState == 1; }));
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 20);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_EQ(town.SlotCursor, 2);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.SaveLoadState, 22);
    // Waits for any change of state, not for 20 itself, so that the check below tells a refusal
    // from a load that went through.
    ASSERT_TRUE(harness.StepUntil(70, [&] { return town.SaveLoadState != 22; }));
    EXPECT_EQ(town.SaveLoadState, 20) << "back on the slot page";
    EXPECT_EQ(party.Money, 4321) << "the game played on is kept";

    // The page says why, right of the slot columns, until the cursor moves on; the slot's labels down to the lowest
    // stay in sight meanwhile.
    platform::HeadlessSetDrawing(true);
    // Both counts look at fixed areas of the screen, so moving the reason or the slot labels on
    // the page means moving these rectangles with them.
    const auto refusalText = [] { return WhitePixelsIn(370, 150, 790, 196, 128); };
    const auto labelText = [] { return WhitePixelsIn(530, 479, 650, 584, 128); };
    harness.StepFrames(2);
    KeepScreenshot("town_load_refused.png");
    const int withReason = refusalText();
    const int labelsWithReason = labelText();
    // Taking the refusal back while the cursor stays put leaves the labels as they were; a
    // different count would mean that the reason had been drawn over them.
    NoteLoadRefusal(LoadRefusal::None);
    harness.StepFrames(2);
    EXPECT_EQ(labelsWithReason, labelText()) << "the refusal covers a label";
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    harness.StepFrames(2);
    KeepScreenshot("town_load_refused_gone.png");
    const int withoutReason = refusalText();
    // The area may hold other white pixels, so the reason is shown by a difference of more than
    // 150 and not by a fixed count.
    EXPECT_GT(withReason, withoutReason + 150);
}

// What a slot keeps of the game that the town shows or pays out.
struct TownState {
    int64_t money;
    int dives;
    std::vector<int> formation;
    std::vector<int> items;
    std::vector<int> achievements;
    std::vector<int> newMarks;
    // Compares member by member, the vectors by their contents, so one expectation covers
    // everything listed here.
    bool operator==(const TownState&) const = default;
};

// The arrays are copied into vectors, so the snapshot keeps its values while the title and the
// load change the party.
TownState Snapshot(const CParty& party)
{
    return { party.Money, party.Dives, { std::begin(party.FormationSlots), std::end(party.FormationSlots) },
        { EquipNum, EquipNum + kItemIds }, { party.AchievementState, party.AchievementState + 104 },
        { party.AchievementNew, party.AchievementNew + 104 } };
}

TEST(TownRoadTest, FirstDiveThenSlotTwoSurvivesTheTitleAndComesBackTheSame)
{
    GameHarness harness(HarnessData::Generated, 7);
    Replay replay(harness, "town-road");
    // These references are taken once and used to the end, so town and party must remain the same
    // objects through the quit to the title and the load.
    CTown& town = *harness.game().Town;
    CParty& party = *harness.game().Party;
    harness.system().ScreenEffects = 0;

    town.UnlockFlash[7] = 1; // left over from an earlier game of this run
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    EXPECT_EQ(town.UnlockFlash[7], 0);
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    EXPECT_EQ(harness.game().Dungeon->Floor, 1);
    ASSERT_TRUE(road::EscapeToTown(replay)) << replay.Failure();
    EXPECT_EQ(party.Dives, 1);

    // Something of each kind the slot keeps, so that a load from a fresh game would show; the archive's first-visit
    // talk, which would add a chest key, is not what this is about.
    SkipFacilityIntros(harness);
    party.Money = 4321;
    EquipNum[802] = 3;
    // Done before the snapshot, so the saved state has cell 40 at 2. UnlockFlash is not part of
    // the snapshot and is checked by itself after the load.
    town.UnlockAchievement(40);
    const TownState saved = Snapshot(party);
    ASSERT_TRUE(road::SaveToSlot(replay, 2)) << replay.Failure();

    // This load starts from the title, while the save-and-load test above goes through the town's
    // own page.
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    ASSERT_TRUE(road::LoadFromTitle(replay, 2)) << replay.Failure();
    EXPECT_TRUE(Snapshot(party) == saved) << "money, dives, formation, items or achievements differ";
    EXPECT_EQ(party.Money, 4321);
    EXPECT_EQ(party.AchievementState[40], 2);
    EXPECT_EQ(town.UnlockFlash[40], 0) << "the loaded game's notice flashes only what it unlocks itself";
    EXPECT_EQ(town.TownFacility, CTown::kHub);
    EXPECT_EQ(town.HubCursor, 0);
}

} // namespace
