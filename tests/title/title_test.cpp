/*
 * Plays the title through button presses and checks its state machine: intro, menu, options, load
 * list, confirmation, loading, new game and quit. Most tests go through ReachMenu or Choose to get
 * past the intro and the menu's wait, then follow one path and read the state shared by the
 * system, title and town objects. Slot files are written into the harness's own folder before the
 * load list opens. Frame counts matter throughout, because a Press also steps the release frame,
 * which moves the counters on by one.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/screen_look.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {
// GoogleTest builds a new fixture for each test, so cursors, volumes and scene state start afresh
// with a new harness. The accessors reach the game's objects through that harness.
class TitleTest : public testing::Test {
protected:
    CSystem& System() { return harness.system(); }
    CTitle& Title() { return *harness.game().Title; }
    CTown& Town() { return *harness.game().Town; }

    // Skips the intro and waits out the menu's 60 frames without input.
    void ReachMenu()
    {
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_EQ(Title().TitleState, CTitle::kStateMenu);
        // Stops at 59 so that the next press falls on the first frame that takes input.
        ASSERT_TRUE(harness.StepUntil(100, [&] { return System().SceneFrame >= 59; }));
    }
    // Moves the main-menu cursor to an entry and decides it.
    void Choose(int entry)
    {
        ReachMenu();
        // The cursor starts on entry 1, so Choose(1) presses nothing here, while Choose(0) goes 1,
        // 2, 3 and wraps to 0. A failed press returns from the helper, which also ends the loop.
        while (Title().TitleCursor != entry)
            ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    }
    // Writes a header of a single byte, the one that shows up as SlotUsed in the load list. None
    // of the slot's other files are made, so such a slot can be listed but not loaded.
    void WriteSlotHeader(int slot, unsigned char used)
    {
        const auto folder = std::filesystem::path(harness.folder()) / "save" / ("save" + std::to_string(slot));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the byte is on disk before
        // the title looks for it.
        std::ofstream(folder / "SHD01.vqs", std::ios::binary).put(char(used));
    }

    GameHarness harness;
};

TEST_F(TitleTest, IntroEndsOnDecideOrAfterThreeSeconds)
{
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(Title().TitleState, CTitle::kStateMenu);
    EXPECT_EQ(System().CurrentBgm, 1);

    // A second harness is needed because the first has already left its intro. With no input the
    // intro lasts 180 frames, three seconds at 60 frames a second.
    GameHarness waiting;
    CTitle& title = *waiting.game().Title;
    ASSERT_TRUE(waiting.StepUntil(200, [&] { return title.TitleState == CTitle::kStateMenu; }));
    EXPECT_EQ(waiting.Frames(), 180);
}

TEST_F(TitleTest, MenuWaitsSixtyFramesThenWrapsItsCursor)
{
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    EXPECT_EQ(Title().TitleCursor, 1) << "no input during the first 60 frames";
    EXPECT_EQ(Title().CursorIdle, 100) << "and no idle count either";

    ASSERT_TRUE(harness.StepUntil(100, [&] { return System().SceneFrame >= 59; }));
    // The first press goes from entry 1 to 0, the second wraps from 0 to 3.
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    EXPECT_EQ(Title().TitleCursor, 3) << "up from new game wraps to quit";
    EXPECT_EQ(Title().CursorIdle, 1) << "reset by the move, counted again on the release frame";
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    EXPECT_EQ(Title().TitleCursor, 0) << "down from quit wraps to new game";
}

TEST_F(TitleTest, MapButtonReplaysTheIntroSilently)
{
    ReachMenu();
    ASSERT_TRUE(harness.StepFrames(5));
    ASSERT_TRUE(harness.Press(DX_PAD_MENU));
    EXPECT_EQ(Title().TitleState, CTitle::kStateIntro);
    EXPECT_EQ(Title().TitleAnim, 0);
    EXPECT_EQ(System().CurrentBgm, 1) << "the music plays on";
}

TEST_F(TitleTest, CancelMovesToQuitAndQuitEndsTheLoopEightyFramesLater)
{
    ReachMenu();
    // Cancel in the menu only moves the cursor; quitting still takes a decide.
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(Title().TitleCursor, 3);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(Title().TitleState, CTitle::kStateQuit);
    // Read after Press has returned, so the release frame is already in this count.
    const int decided = harness.Frames();
    // The condition is never met, so the stepping ends either with the game loop or at the limit
    // of 200; Ended tells the two apart.
    EXPECT_FALSE(harness.StepUntil(200, [] { return false; }));
    EXPECT_TRUE(harness.Ended());
    EXPECT_EQ(System().SceneCode, CSystem::kSceneQuit);
    // Frame 80 of the fade sets the code and the next frame's dispatch leaves: 81 frames from the decide, of which
    // the release frame was one.
    EXPECT_EQ(harness.Frames() - decided, 80);
}

TEST_F(TitleTest, NewGameStartsTheTownAfterItsFadeAndKeepsTheHubCursor)
{
    // A value other than the start value, so that a reset by the new game would show. Loading a
    // slot, by contrast, does set this cursor to 0.
    Town().HubCursor = 4;
    Choose(0);
    ASSERT_EQ(Title().TitleState, CTitle::kStateNewGame);
    ASSERT_TRUE(harness.StepUntil(130, [&] { return System().SceneCode == CSystem::kSceneTown; }));
    EXPECT_EQ(System().SceneFrame, 0);
    EXPECT_EQ(Town().HubCursor, 4);
}

TEST_F(TitleTest, OptionsChangeAndAreSavedOnLeaving)
{
    Choose(2);
    ASSERT_EQ(Title().TitleState, CTitle::kStateOptions);
    // The first row is the music volume, which goes from 32 to 33.
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_EQ(System().BgmVolume, 33);
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    EXPECT_EQ(Title().TitleRow, 6) << "up from the first row wraps to the last";
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    EXPECT_EQ(System().DungeonEffects, 1);
    // From row 6 up to row 5, the text speed.
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    EXPECT_EQ(System().TextSpeed, 1) << "held at its lower limit";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(Title().TitleState, CTitle::kStateMenu);
    EXPECT_EQ(System().SceneFrame, 61) << "60, and the release frame";

    std::ifstream in(std::filesystem::path(harness.folder()) / "save" / "sys.vqs", std::ios::binary);
    // The empty braces stand for the end iterator, so the whole file is read. A file that could
    // not be opened gives no bytes, and the size check then stops the test before any byte is
    // indexed.
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(bytes.size(), 106u);
    EXPECT_EQ(bytes[0], 33);
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[6], 1);
}

TEST_F(TitleTest, HoldingRightRepeatsTheVolumeStep)
{
    Choose(2);
    // Held rather than pressed, so no release frame comes between the steps; four triggers raise
    // the volume from 32 to 36.
    harness.Hold(DX_PAD_RIGHT);
    ASSERT_EQ(harness.StepFrames(40), 40);
    harness.Hold(0);
    // Held frames 1, 32, 36 and 40 trigger.
    EXPECT_EQ(System().BgmVolume, 36);
}

TEST_F(TitleTest, LoadListWrapsAndRefusesEmptySlots)
{
    WriteSlotHeader(2, 1);
    WriteSlotHeader(3, 0);
    // Slot 3's header emptied to no bytes at all.
    std::ofstream(std::filesystem::path(harness.folder()) / "save" / "save3" / "SHD01.vqs", std::ios::trunc);
    // The headers have to be on disk by now, since SlotUsed is checked as soon as the list is
    // open.
    Choose(1);
    ASSERT_EQ(Title().TitleState, CTitle::kStateLoadList);
    EXPECT_EQ(Title().TitleRow, 1);
    EXPECT_EQ(Town().SlotUsed[2], 1);
    EXPECT_EQ(Town().SlotUsed[1], 0) << "a slot without a header is empty";
    EXPECT_EQ(Town().SlotUsed[3], 0) << "and so is one with an empty header";

    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    EXPECT_EQ(Title().TitleRow, 5);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_EQ(Title().TitleRow, 1);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(Title().TitleState, CTitle::kStateLoadList) << "decide on an empty slot does nothing";

    // From slot 1 to slot 2, the one whose header marks it as used.
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(Title().TitleState, CTitle::kStateLoadConfirm);
    EXPECT_EQ(System().YesNoCursor, 1) << "the question starts on No";
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(Title().TitleState, CTitle::kStateLoadList);
    EXPECT_EQ(System().SceneFrame, 101) << "back without the list's fade-in (100, and the release frame)";

    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(Title().TitleState, CTitle::kStateMenu);
    EXPECT_EQ(System().SceneFrame, 61);
}

TEST_F(TitleTest, LoadingAUsedSlotGoesToTheHub)
{
    ASSERT_TRUE(System().LoadSlot(0));
    // The slot's data and its header are saved by separate calls, and this test needs both: the
    // header to get past the list, the data for the load itself.
    ASSERT_TRUE(System().SaveSlot(1));
    ASSERT_TRUE(System().SaveSlotHeader(1));
    // Set after saving and to nonzero values, so the zeros checked at the end show that loading
    // resets them.
    Town().HubCursor = 3;
    Town().TownFacility = 7;
    Town().SaveLoadRow = 2;
    Choose(1);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // The question starts on No at 1, and left moves to Yes at 0.
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_EQ(System().YesNoCursor, 0);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(Title().TitleState, CTitle::kStateLoading);
    ASSERT_TRUE(harness.StepUntil(70, [&] { return System().SceneCode == CSystem::kSceneTown; }));
    EXPECT_EQ(Town().HubCursor, 0);
    EXPECT_EQ(Town().TownFacility, 0);
    EXPECT_EQ(Town().SaveLoadRow, 0);
}

TEST_F(TitleTest, ASlotThatCannotBeReadReturnsToTheList)
{
    WriteSlotHeader(1, 1); // a header without the slot's files
    Choose(1);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(Title().TitleState, CTitle::kStateLoading);
    // The header alone lets the slot through the list and the question; the failure shows only
    // once loading is under way, and the scene stays the title.
    ASSERT_TRUE(harness.StepUntil(70, [&] { return Title().TitleState == CTitle::kStateLoadList; }));
    EXPECT_EQ(System().SceneCode, CSystem::kSceneTitle);

    // The list says why, right of the slot columns, until the cursor moves on.
    platform::HeadlessSetDrawing(true);
    const auto refusalText = [] { return WhitePixelsIn(370, 150, 790, 196, 128); };
    // Drawing has only just been switched on, so frames must be stepped before the back buffer
    // holds the list and its message.
    harness.StepFrames(2);
    KeepScreenshot("title_load_refused.png");
    EXPECT_GT(refusalText(), 150);
    // Moving the cursor removes the message, and the frames stepped by Press redraw the area
    // without it.
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_LT(refusalText(), 20);
}
} // namespace
