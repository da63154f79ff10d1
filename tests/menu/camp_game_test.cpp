// The camp menu inside the real start-up and frame loop, on the generated game folder: opening and closing from
// the dungeon and the town, the escape to the town, rest, formation and options.
#include "dungeon/dungeon.h"
#include "menu/camp_fixture.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "support/param_name.h"
#include "support/screen_look.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// Drives the camp menu with button presses through the running frame loop and checks what each
// page leaves behind in the menu, system, party, dungeon and town objects. A test either walks in
// from the idle dungeon or hands the scene over with OpenCamp, which returns once the main page
// takes input, and then moves a cursor over two rows of four entries. Pages keep their state and
// cursor in the shared menu object, so the tests also check that leaving puts these back for the
// next opening. Rest and options run from tables of cases, one fresh fixture per row.
TEST_F(CampGameTest, OpensFromTheDungeonAndReturnsToItsIdleState)
{
    EnterDungeon();
    harness.Press(DX_PAD_CANCEL);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return system.SceneCode == CSystem::kSceneMenu; }));
    EXPECT_EQ(menu.OpenedFrom, CMenu::kFromDungeon);
    ASSERT_TRUE(harness.StepUntil(30, [&] { return menu.MainState == CMenu::kMainActive; }));
    harness.Press(DX_PAD_CANCEL);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return system.SceneCode != CSystem::kSceneMenu; }));
    EXPECT_EQ(system.SceneCode, CSystem::kSceneDungeon);
    // The dungeon gets its scene back with the frame count at 2 instead of starting from zero, and
    // the state kStateFromCamp tells it where it was entered from.
    EXPECT_EQ(system.SceneFrame, 2);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateFromCamp);
    // The menu is put back to its entering state as it closes, so the next opening runs its entry
    // again instead of taking input at once.
    EXPECT_EQ(menu.MainState, CMenu::kMainEntering);
    ASSERT_TRUE(harness.StepUntil(40, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }));
    // The count reads 2 here as well, so a change that let it run on while the dungeon goes back
    // to idle would fail.
    EXPECT_EQ(system.SceneFrame, 2);
}

TEST_F(CampGameTest, ClosesToTheTownWithTheMenuButtonPastTheHubsFirstFrame)
{
    OpenCamp(CMenu::kFromTown);
    // Moving off entry 0 first gives the cursor check at the end something to prove: without it, 0
    // would also be the value of a cursor that was never reset.
    harness.Press(DX_PAD_RIGHT);
    EXPECT_EQ(menu.MainCursor, 1);
    EXPECT_TRUE(PressPlays(DX_PAD_MENU, system.SeDecide));
    ASSERT_TRUE(harness.StepUntil(40, [&] { return system.SceneCode != CSystem::kSceneMenu; }));
    EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(system.SceneFrame, 2);
    EXPECT_EQ(menu.MainCursor, 0);
}

TEST_F(CampGameTest, MainCursorSwapsRowsAndWrapsWithinARow)
{
    OpenCamp(CMenu::kFromTown);
    struct Move {
        int pad;
        int cursor;
    };
    // Each row holds the press and the cursor expected after it, starting from entry 0. Entries 0
    // to 3 form the top row and 4 to 7 the bottom one: left wraps 0 to 3, down adds four to give
    // 7, right wraps 7 to 4. A wrap therefore never crosses into the other row.
    constexpr Move kMoves[] = { { DX_PAD_LEFT, 3 }, { DX_PAD_DOWN, 7 }, { DX_PAD_RIGHT, 4 }, { DX_PAD_LEFT, 7 },
        { DX_PAD_UP, 3 }, { DX_PAD_RIGHT, 0 } };
    for (const Move& move : kMoves) {
        harness.Press(move.pad);
        EXPECT_EQ(menu.MainCursor, move.cursor);
    }
}

TEST_F(CampGameTest, EscapeAndRestAreRefusedInTheTown)
{
    OpenCamp(CMenu::kFromTown);
    // Left from entry 0 wraps to entry 3, the escape.
    harness.Press(DX_PAD_LEFT);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageEscape);
    EXPECT_EQ(menu.EscapeState, CMenu::kRefused);
    harness.Press(DX_PAD_DECIDE); // too early: the refusal is deaf for ten frames
    EXPECT_EQ(menu.MenuPage, CMenu::kPageEscape);
    // The early press has already used up part of the ten deaf frames, and these eight bring the
    // refusal to the point where it listens.
    harness.StepFrames(8);
    // The press does close the refusal, as the page check below shows, but without the cancel
    // sound.
    EXPECT_FALSE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.EscapeState, CMenu::kAsking);

    // The main cursor still stands on entry 3 after the refusal, so down gives 7 and left gives 6,
    // the rest.
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(menu.MainCursor, 6);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageRest);
    EXPECT_EQ(menu.RestState, CMenu::kRefused);
}

TEST_F(CampGameTest, EscapeFoldsTheDiveRestoresTheEntryFormationAndArrivesInTheTown)
{
    EnterDungeon();
    // The dive's figures lie on both sides of the records set below, to show that each record is
    // the larger of the two: 500 replaces 100, 4 replaces 1 and 7 replaces 3, while the money
    // record stays 99 against 10 and the escapes stay 5 against 2.
    dungeon.DiveExp = 500;
    dungeon.DiveMoney = 10;
    dungeon.DiveItems = 4;
    dungeon.DiveWins = 7;
    dungeon.DiveEscapes = 2;
    party.BestDiveExp = 100;
    party.BestDiveMoney = 99;
    party.BestDiveDrops = 1;
    party.BestDiveVictories = 3;
    party.BestDiveEscapes = 5;
    // During the dive member 4 joined the front row and members 1 and 2 swapped places, all worn down.
    party.FormationSlots[0] = kMembers[1];
    party.FormationSlots[1] = kMembers[0];
    party.FormationSlots[3] = 4;
    for (int n : { 1, 2, 3, 4 }) {
        party.Characters[n]->Hp = 1;
        party.Characters[n]->Mp = 0;
        party.Characters[n]->Tp = 0;
    }
    // The first index is the position within a row and the second is the row: this cell is looked
    // for below at row 5, column 3 of the written file.
    dungeon.ExploredMap[3][5] = 1;
    // A cursor away from 0 makes the reset on arrival visible.
    town.HubCursor = 4;

    harness.Press(DX_PAD_CANCEL);
    ASSERT_TRUE(harness.StepUntil(60, [&] { return menu.MainState == CMenu::kMainActive; }));
    harness.Press(DX_PAD_LEFT);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
    ASSERT_EQ(menu.MenuPage, CMenu::kPageEscape);
    EXPECT_EQ(system.YesNoCursor, 1) << "the question opens on No";
    // Yes is 0 and No is 1, and right from the last choice comes round to Yes.
    harness.Press(DX_PAD_RIGHT);
    ASSERT_EQ(system.YesNoCursor, 0);
    // Cleared before the deciding press, so the empty log checked below covers that press as well
    // as the whole way to the town.
    platform::ClearSoundLog();
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.EscapeState, CMenu::kActing);
    ASSERT_TRUE(harness.StepUntil(70, [&] { return system.SceneCode == CSystem::kSceneTown; }));
    EXPECT_TRUE(platform::SoundLog().empty()) << "the escape plays no sound";

    EXPECT_EQ(party.BestDiveExp, 500);
    EXPECT_EQ(party.BestDiveMoney, 99);
    EXPECT_EQ(party.BestDiveDrops, 4);
    EXPECT_EQ(party.BestDiveVictories, 7);
    EXPECT_EQ(party.BestDiveEscapes, 5);
    EXPECT_EQ(dungeon.DiveWins, 0);
    EXPECT_EQ(dungeon.DiveEscapes, 0);
    EXPECT_EQ(dungeon.DiveExp, 500) << "cleared by the next entry, not here";

    // All slots are compared, so the swap must be undone and member 4's added slot must also be
    // back to what it was at entry.
    EXPECT_TRUE(
        std::equal(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation)));
    // StatFinal 0, 1 and 2 are the maxima of HP, MP and TP, so the three members who entered come
    // home fully restored.
    for (int i = 0; i < 3; ++i) {
        const CCharacter& c = Member(i);
        EXPECT_EQ(c.Hp, c.StatFinal[0]);
        EXPECT_EQ(c.Mp, c.StatFinal[1]);
        EXPECT_EQ(c.Tp, c.StatFinal[2]);
    }
    EXPECT_EQ(party.Characters[4]->Hp, 1) << "a member who left keeps what it had";

    // Opened as binary so that line ends are not translated, which on some platforms would change
    // the byte count and the offset used below.
    std::ifstream explored(harness.folder() + "/data/OD01.txt", std::ios::binary);
    ASSERT_TRUE(explored);
    std::stringstream text;
    text << explored.rdbuf();
    const std::string rows = text.str();
    // A row takes 130 bytes, line end included, and there are 128 rows, 16640 bytes in all. The
    // marked cell is then byte 5 * 130 + 3 = 653.
    ASSERT_EQ(rows.size(), 128u * 130u);
    EXPECT_EQ(rows[5 * 130 + 3], '#');

    // Hub and camp must both be back at their starting values, since the next visit to either
    // begins from them.
    EXPECT_EQ(town.HubCursor, 0);
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.MainState, CMenu::kMainEntering);
    EXPECT_EQ(menu.MainCursor, 0);
    EXPECT_EQ(menu.EscapeState, CMenu::kAsking);
}

// One member's values before the rest and those expected after it. The rows follow one rule: each
// TP spent gives two MP, up to the maximum. A deficit of 7 costs 4 TP, the last of them giving a
// single point, and 2 TP against the same deficit give 4 MP and run out. A member at the maximum
// spends nothing, and one above it is brought down to it, 12 to 7, also without spending.
struct RestCase {
    const char* name;
    int64_t mp, maxMp, tp;
    int64_t mpAfter, tpAfter;
};

// clang-format off
constexpr RestCase kRestCases[] = {
    // name           mp  max  tp  mp'  tp'
    { "OnePointShort",  9, 10,  5, 10,   4 },
    { "TpRunsOut",      0,  7,  2,  4,   0 },
    { "OddDeficit",     0,  7, 10,  7,   6 },
    { "NoTp",           3,  7,  0,  3,   0 },
    { "AlreadyFull",    7,  7,  9,  7,   9 },
    { "AboveMaximum",  12,  7,  9,  7,   9 },
};
// clang-format on

class CampRestTest : public CampGameTest, public testing::WithParamInterface<RestCase> {};

// Gives three members the same case, rests through the menu's question and checks both sides of
// the frame on which the exchange happens.
TEST_P(CampRestTest, TurnsTpIntoMpOnFrameThirty)
{
    const RestCase& c = GetParam();
    OpenCamp(CMenu::kFromDungeon);
    for (int i = 0; i < 3; ++i) {
        // The maximum is written straight into StatFinal, so a case does not depend on what the
        // member's own level and equipment would give.
        Member(i).StatFinal[1] = c.maxMp;
        Member(i).Mp = c.mp;
        Member(i).Tp = c.tp;
    }
    party.FormationSlots[9] = kMembers[2]; // reserve members rest too
    // The third member must stand in the reserve slot alone. Left in slot 2 as well, it would be
    // rested from the front row, and the case would prove nothing about the reserve.
    party.FormationSlots[2] = 0;
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.MenuPage, CMenu::kPageRest);
    // The question opens on No, so one step to the side chooses Yes.
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.RestState, CMenu::kActing);
    // Stops one frame short, where the MP must still be untouched. The single step after it brings
    // frame 30, on which all three members change at once.
    ASSERT_TRUE(harness.StepUntil(40, [&] { return system.SceneFrame == 29; }));
    EXPECT_EQ(Member(0).Mp, c.mp);
    harness.Step();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Member(i).Mp, c.mpAfter);
        EXPECT_EQ(Member(i).Tp, c.tpAfter);
    }
    ASSERT_TRUE(harness.StepUntil(40, [&] { return menu.MenuPage == CMenu::kPageMain; }));
    EXPECT_EQ(menu.RestState, CMenu::kAsking);
    // The main page comes back already taking input, without passing through its entering state
    // again.
    EXPECT_EQ(menu.MainState, CMenu::kMainActive);
}

INSTANTIATE_TEST_SUITE_P(Rest, CampRestTest, testing::ValuesIn(kRestCases), ParamName());

TEST_F(CampGameTest, FormationSwapsTwoSlotsAndWillNotLeaveWithAnEmptyFrontRow)
{
    // Only slot 0 keeps a member, so moving that one member to the reserve is enough to empty the
    // front row.
    for (int i = 1; i < 12; ++i)
        party.FormationSlots[i] = 0;
    OpenCamp(CMenu::kFromTown);
    harness.Press(DX_PAD_DOWN);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeDecide));
    ASSERT_EQ(menu.MenuPage, CMenu::kPageFormation);

    // Slot 1 is empty. The first choice must hold a member, whereas the second may be empty, as
    // the move to slot 8 below shows.
    harness.Press(DX_PAD_RIGHT);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError)) << "an empty first choice";
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.FormationState, CMenu::kFormationSecond);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeError)) << "the same slot twice";
    harness.Press(DX_PAD_DOWN); // the front row wraps down to the top reserve row
    EXPECT_EQ(menu.FormationSecond, 8);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.FormationState, CMenu::kFormationSwapping);
    // The exchange happens on frame 10: at 9 the member is still in its old slot, and one step
    // later it is in the new one.
    ASSERT_TRUE(harness.StepUntil(12, [&] { return system.SceneFrame == 9; }));
    EXPECT_EQ(party.FormationSlots[0], kMembers[0]);
    harness.Step();
    EXPECT_EQ(party.FormationSlots[0], 0);
    EXPECT_EQ(party.FormationSlots[8], kMembers[0]);
    ASSERT_TRUE(harness.StepUntil(12, [&] { return menu.FormationState == CMenu::kFormationFirst; }));
    EXPECT_EQ(menu.FormationFirst, 8) << "the cursor follows the member";

    // The only member now stands in reserve slot 8, so cancel is refused with the error sound and
    // the page stays open.
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeError));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageFormation);
    // The first choice already stands on slot 8, so this picks the member up. Up leads to slot 0
    // and right to slot 1, which puts a member in the front row again and lets the cancel below
    // succeed.
    harness.Press(DX_PAD_DECIDE);
    harness.Press(DX_PAD_UP); // the top reserve row wraps up to the front row
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(harness.StepUntil(25, [&] { return menu.FormationState == CMenu::kFormationFirst; }));
    EXPECT_EQ(party.FormationSlots[1], kMembers[0]);
    EXPECT_TRUE(PressPlays(DX_PAD_CANCEL, system.SeCancel));
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.FormationFirst, 0);
}

// One row of the options page: its position, the setting it changes, that setting's bounds, and
// whether it flips between two values or is a level held within its bounds.
struct OptionCase {
    const char* name;
    int row;
    // A pointer to member lets one test body read and write whichever setting the case names.
    int CSystem::*field;
    int low, high;
    bool toggle;
};

// The row number is also the count of down presses needed to reach the option. Text speed is the
// one level whose lower bound is 1 instead of 0.
constexpr OptionCase kOptionCases[] = {
    { "BgmVolume", 0, &CSystem::BgmVolume, 0, 255, false },
    { "SeVolume", 1, &CSystem::SeVolume, 0, 255, false },
    { "ScreenEffects", 2, &CSystem::ScreenEffects, 0, 1, true },
    { "BlurStrength", 3, &CSystem::BlurStrength, 0, 150, false },
    { "GlowStrength", 4, &CSystem::GlowStrength, 0, 50, false },
    { "TextSpeed", 5, &CSystem::TextSpeed, 1, 5, false },
    { "DungeonEffects", 6, &CSystem::DungeonEffects, 0, 1, true },
};

class CampOptionTest : public CampGameTest, public testing::WithParamInterface<OptionCase> {};

// Tries each option at both ends of its range, where a level must stay put and a toggle must
// change over, and then checks that leaving the page saves it.
TEST_P(CampOptionTest, ClampsOrTogglesAndIsWrittenOnCancel)
{
    const OptionCase& c = GetParam();
    OpenCamp(CMenu::kFromDungeon);
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.MenuPage, CMenu::kPageOptions);
    for (int i = 0; i < c.row; ++i)
        harness.Press(DX_PAD_DOWN);
    ASSERT_EQ(menu.OptionCursor, c.row);
    // A reference to the live setting, so a value assigned here is the one the page works on at
    // the next press.
    int& value = system.*c.field;
    value = c.high;
    // The select sound is expected even when the value cannot move: blur strength at 150 stays 150
    // on a right press, while a toggle at 1 goes to 0.
    EXPECT_TRUE(PressPlays(DX_PAD_RIGHT, system.SeSelect));
    EXPECT_EQ(value, c.toggle ? c.low : c.high);
    value = c.low;
    harness.Press(DX_PAD_LEFT);
    EXPECT_EQ(value, c.toggle ? c.high : c.low);
    value = c.low;
    // Decide acts on toggles alone. On a level it neither plays the decide sound nor changes the
    // value.
    EXPECT_EQ(PressPlays(DX_PAD_DECIDE, system.SeDecide), c.toggle);
    EXPECT_EQ(value, c.toggle ? c.high : c.low);

    value = c.high;
    harness.Press(DX_PAD_CANCEL);
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.OptionCursor, 0);
    // Overwrites the value in memory with the other bound, so that the high value found after
    // LoadSettings can only have come from the file written by the cancel.
    value = c.low;
    system.LoadSettings();
    EXPECT_EQ(value, c.high) << "written to the settings file on leaving";
}

INSTANTIATE_TEST_SUITE_P(Options, CampOptionTest, testing::ValuesIn(kOptionCases), ParamName());

TEST_F(CampGameTest, ReturnToTheTitleSilencesTheMusicFadesAndStartsTheTitleMenu)
{
    EnterDungeon();
    // Music must be playing beforehand, or the silence checked later would prove nothing.
    ASSERT_NE(system.CurrentBgm, 0);
    OpenCamp(CMenu::kFromDungeon);
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    // Up from the first row wraps to row 7, the last one, which leads back to the title.
    harness.Press(DX_PAD_UP);
    ASSERT_EQ(menu.OptionCursor, 7);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.OptionState, CMenu::kOptionQuestion);
    EXPECT_TRUE(PressPlays(DX_PAD_DECIDE, system.SeCancel)) << "No is chosen first";
    EXPECT_EQ(menu.OptionState, CMenu::kOptionRows);
    harness.Press(DX_PAD_DECIDE);
    harness.Press(DX_PAD_LEFT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.OptionState, CMenu::kOptionReturning);
    // The music is already off two frames into the return, well before the scene changes. By the
    // time the title stands, track 1 is playing.
    harness.StepFrames(2);
    EXPECT_EQ(system.CurrentBgm, 0);
    ASSERT_TRUE(harness.StepUntil(200, [&] { return system.SceneCode == CSystem::kSceneTitle; }));
    EXPECT_EQ(system.CurrentBgm, 1);
    EXPECT_EQ(harness.game().Title->TitleState, CTitle::kStateMenu);
    EXPECT_EQ(menu.MenuPage, CMenu::kPageMain);
    EXPECT_EQ(menu.OptionCursor, 0);
    EXPECT_EQ(system.YesNoCursor, 0);
}

TEST_F(CampGameTest, ReturnToTheTitleFromTheTownLeavesThePicturesTheTitleHeld)
{
    // Counted before this test loads a picture of its own, which is why the final count may be
    // exactly one higher.
    const int titlePictures = platform::LiveHandles(platform::HandleKind::Picture);
    const int titleAlert = dx_load_image("img1/Event/Alert.png");
    harness.game().EventList->EventFlag[30] = CEventList::kFlagDone; // the opening talk, seen
    system.SceneCode = CSystem::kSceneTown;
    // The hub is reached directly here. A portrait loaded by it shows that the town really held
    // pictures which the return must release.
    harness.game().Town->ReturnToHub();
    ASSERT_TRUE(harness.StepUntil(100, [&] { return harness.game().Town->HubState == CTown::kHubMenu; }));
    ASSERT_GT(party.Characters[kMembers[0]]->PortraitPicture, 0) << "the hub shows the front row";
    OpenCamp(CMenu::kFromTown);
    // The options page's last row, its question answered Yes.
    for (const int button : { DX_PAD_DOWN, DX_PAD_LEFT, DX_PAD_DECIDE, DX_PAD_UP, DX_PAD_DECIDE, DX_PAD_LEFT })
        harness.Press(button);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(harness.StepUntil(200, [&] { return system.SceneCode == CSystem::kSceneTitle; }));

    EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Picture), titlePictures + 1) << "the title's and this test's";
    // Two loads of one file may have different handles, so the surfaces behind them are compared
    // to tell whether both show the same picture.
    EXPECT_EQ(platform::FindPicture(system.AlertPicture)->surface, platform::FindPicture(titleAlert)->surface)
        << "the title's load question shows its own alert box";
}

TEST_F(CampGameTest, EveryCampPictureLoadsFromTheGameFolder)
{
    // The number in a failure message is the position in this list: 0 to 19 are the single fields
    // in the order written, 20 is the first entry of Status_RBExplain, and the other two arrays
    // follow.
    std::vector<int> pictures = { menu.GlayBack, menu.BackGradation0, menu.UpperAccessory, menu.MenuBar2, menu.NBase0,
        menu.NBase1, menu.NBase2, menu.Other0, menu.Status_NameBase0, menu.Status_NameBase1, menu.Status_RightBottom,
        menu.Status_RightBottomFrame, menu.Status_LExplain0, menu.Skill_ExpBase3, menu.Skill_ExpBase4,
        menu.Skill_MiniExp2, menu.Skill_LevelUp, menu.Skill_LevelUp2, menu.Skill_Master, menu.Skill_NaN };
    pictures.insert(pictures.end(), std::begin(menu.Status_RBExplain), std::end(menu.Status_RBExplain));
    pictures.insert(pictures.end(), std::begin(menu.Status_Other), std::end(menu.Status_Other));
    pictures.insert(pictures.end(), std::begin(menu.Inspect_Icon), std::end(menu.Inspect_Icon));
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_GT(pictures[i], 0) << "picture " << i;
}

// Whole screens for a look by eye: written when VORLAINE_SCREENSHOT_DIR names a folder.
TEST_F(CampGameTest, MainAndOptionsPagesDrawTheirFrame)
{
    // Drawing has to be switched on in the headless platform before pixels are read back from the
    // frame.
    platform::HeadlessSetDrawing(true);
    party.HardMode = 1;
    system.PlaySeconds = 3909;
    party.Money = 123456;
    OpenCamp(CMenu::kFromDungeon);
    harness.Press(DX_PAD_RIGHT);
    harness.Step();
    // The grid cursor lights its entry's box and leaves the neighbour's alone.
    const uint32_t lit = platform::BackBufferPixel(116 + 137 + 2, 49 + 2);
    // The boxes lie 137 pixels apart from x 116. With the cursor on entry 1, its box is sampled at
    // (255, 51) and that of entry 2 at (392, 51), the same spot in each.
    const uint32_t dark = platform::BackBufferPixel(116 + 2 * 137 + 2, 49 + 2);
    EXPECT_NE(lit, dark);
    KeepScreenshot("camp_main.png");
    // From entry 1, down gives 5 and two steps right give 7, the options.
    harness.Press(DX_PAD_DOWN);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_RIGHT);
    harness.Press(DX_PAD_DECIDE);
    ASSERT_EQ(menu.MenuPage, CMenu::kPageOptions);
    harness.StepFrames(10);
    KeepScreenshot("camp_options.png");
}

} // namespace
