// The library chain played to its end: the subclass talk with its notice pages, the five stones armed, and the
// keeper joining when they are back.
#include "events/town/town_library_rows.h"
#include "town_talk_world.h"

#include <cmath>

namespace {

constexpr int kLibraryKeeper = 29;
constexpr int kStoneBattles[] = { 516, 614, 615, 716, 717 };

class LibraryTalkTest : public TownTalkTest {};

TEST_F(LibraryTalkTest, TheSubclassTalkPlaysTheTownMusicShowsItsPagesAndGivesNothing)
{
    world.system->PlayBgm(0);
    EquipObtained[802] = 1;
    EquipNum[802] = 1;
    StartTalk(49);
    ASSERT_EQ(TalkFrame(), 0);
    EXPECT_EQ(world.system->CurrentBgm, 10);
    AdvanceTo(160);
    // The first page opens from frame 30 and takes decide from 38; the next ones from 8.
    TapUntil(38);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 170);
    TapUntil(8);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 180);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_TRUE(Visited(190));
    EXPECT_EQ(shown, Expected(kTalk49Lines));
    EXPECT_EQ(Flag(49), 2);
    EXPECT_EQ(EquipNum[802], 1);
    EXPECT_EQ(dungeon.FloorTint.r, 150);
    EXPECT_EQ(dungeon.FloorTint.g, 0);
    EXPECT_EQ(dungeon.FloorTint.b, 150);
}

TEST_F(LibraryTalkTest, TheStoneRequestArmsAllFiveStoneBattlesWhateverTheyWere)
{
    const int before[] = { 0, 2, 1, 7, 2 };
    for (int i = 0; i < 5; ++i)
        Flag(kStoneBattles[i]) = before[i];
    StartTalk(50);
    ASSERT_EQ(PlayToEnd(), -1);
    for (const int battle : kStoneBattles)
        EXPECT_EQ(Flag(battle), 1) << battle;
    EXPECT_EQ(Flag(50), 2);
    EXPECT_EQ(shown, Expected(kTalk50Lines));
}

TEST_F(LibraryTalkTest, TheKeeperJoinsAndTheStonesAreHandedOverAtTheVeryEnd)
{
    const int stones[] = { 3, 1, 0, 1, 2 };
    for (int i = 0; i < 5; ++i)
        EquipNum[841 + i] = stones[i];
    CCharacter& keeper = *party().Characters[kLibraryKeeper];
    party().TotalExp = 123'456;
    keeper.Level = 1;
    StartTalk(51);
    AdvanceTo(280);
    ASSERT_EQ(TalkFrame(), 0);
    EXPECT_EQ(party().JoinedFlag[kLibraryKeeper], 1);
    EXPECT_EQ(keeper.Exp, 123'456);
    EXPECT_EQ(keeper.SkillPoints, 3);
    EXPECT_EQ(keeper.Level, 1);
    for (const PortraitSlot& slot : event().Portraits)
        EXPECT_EQ(slot.CurrentId, 0);
    EXPECT_NE(Flag(51), 2);
    EXPECT_EQ(EquipNum[841], 3);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(event().StepFrame, 60);
    EXPECT_EQ(Flag(51), 2);
    for (int item = 841; item <= 845; ++item)
        EXPECT_EQ(EquipNum[item], 0) << item;
    EXPECT_EQ(shown, Expected(kTalk51Lines));
}

class LibraryScreenTest : public TownTalkScreenTest {};

TEST_F(LibraryScreenTest, TheJoinBannerStandsOverTheLibrary)
{
    Start(51);
    PlayTo(250, 10);
    const double library = Brightness(0, 170, 800, 230);
    PlayTo(260, 60);
    Save("screen-town-talk-join.png");
    EXPECT_GT(std::abs(Brightness(0, 170, 800, 230) - library), 10); // the upper band at y 200
}

} // namespace
