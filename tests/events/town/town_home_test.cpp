// The lodgings talks: each played to its end on its own, the visitor joining, and the four played back to back by
// the real town when their milestones are all reached.
#include "events/town/town_home_rows.h"
#include "town_chain_world.h"
#include "town_talk_world.h"

namespace {

constexpr int kVisitor = 20;

class HomeTalkTest : public TownTalkTest {};

struct LessonCase {
    int number;
    std::span<const TalkLine> lines;
    std::initializer_list<int> specialSteps;
};

TEST_F(HomeTalkTest, EachLessonShowsItsLinesAndPagesAndMarksOnlyItself)
{
    const LessonCase cases[] = {
        { 46, kTalk46Lines, { 130, 140, 150, 160, 170 } },
        { 47, kTalk47Lines, {} },
        { 48, kTalk48Lines, { 170, 180, 190 } },
    };
    for (const LessonCase& c : cases) {
        SCOPED_TRACE(c.number);
        shown.clear();
        steps.clear();
        world.system->PlayBgm(0);
        StartTalk(c.number);
        ASSERT_EQ(PlayToEnd(), -1);
        EXPECT_EQ(shown, Expected(c.lines));
        for (const int step : c.specialSteps)
            EXPECT_TRUE(Visited(step)) << step;
        EXPECT_EQ(world.system->CurrentBgm, 10);
        EXPECT_EQ(dungeon.FloorTint.r, 150);
        EXPECT_EQ(dungeon.FloorTint.g, 255);
        EXPECT_EQ(dungeon.FloorTint.b, 200);
        for (const int other : { 46, 47, 48, 52 })
            EXPECT_EQ(Flag(other), other <= c.number ? 2 : 0) << other;
    }
}

TEST_F(HomeTalkTest, TheLuringLessonShowsMemberSixWhoHasNotJoined)
{
    ASSERT_EQ(party().JoinedFlag[6], 0);
    StartTalk(48);
    AdvanceTo(30);
    ASSERT_EQ(TalkFrame(), 0);
    EXPECT_EQ(event().Portraits[0].CurrentId, 6);
    EXPECT_NE(party().Characters[6]->PortraitPicture, 0);
    EXPECT_EQ(event().SpeakerId, 6);
    EXPECT_EQ(party().JoinedFlag[6], 0);
}

TEST_F(HomeTalkTest, TheVisitorIsHeardAtOnceWithoutAFaceThenJoins)
{
    party().TotalExp = 4'294'967'296;
    StartTalk(52);
    AdvanceTo(10);
    ASSERT_EQ(TalkFrame(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(event().SpeakerId, 0);
    for (const PortraitSlot& slot : event().Portraits)
        EXPECT_EQ(slot.CurrentId, 0);
    TapUntil(8);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 20);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_TRUE(Visited(210) && Visited(220));
    EXPECT_EQ(shown, Expected(kTalk52Lines));
    EXPECT_EQ(party().JoinedFlag[kVisitor], 1);
    EXPECT_EQ(party().Characters[kVisitor]->Exp, 4'294'967'296);
    EXPECT_EQ(party().Characters[kVisitor]->SkillPoints, 3);
    EXPECT_EQ(Flag(52), 2);
}

class HomeScreenTest : public TownTalkScreenTest {};

TEST_F(HomeScreenTest, TheFirstNoticePageDarkensTheLodgingsAndOpensItsBand)
{
    Start(46);
    PlayTo(120, 20);
    const double lodgings = Brightness(0, 0, 800, 200);
    PlayTo(130, 40);
    Save("screen-town-talk-formation.png");
    EXPECT_LT(Brightness(0, 0, 800, 200), lodgings * 0.5); // the veil at 180
    EXPECT_GT(Brightness(100, 235, 700, 325), Brightness(0, 0, 800, 200)); // the band over it
}

class HomeChainTest : public TownChainTest {};

TEST_F(HomeChainTest, MilestoneTalksPlayBackToBackInTheirOrder)
{
    StartNewGame();
    party.Dives = 1;
    party.DeepestFloor = 2;
    party.Wipes = 12;
    for (int member = 1; member <= 5; ++member)
        party.JoinedFlag[member] = 1;
    EXPECT_EQ(PlayTalks(), (std::vector<int>{ 46, 47, 48, 52 }));
    for (const int talk : { 46, 47, 48, 52 })
        EXPECT_EQ(flags[talk], 2) << talk;
    EXPECT_EQ(party.JoinedFlag[kVisitor], 1);
    EXPECT_EQ(town.TownFacility, CTown::kHub);
}

TEST_F(HomeChainTest, TheVisitorWaitsForTheTwelfthLostBattle)
{
    StartNewGame();
    flags[46] = 2;
    flags[47] = 2;
    party.Wipes = 11;
    EXPECT_TRUE(PlayTalks().empty());
    EXPECT_EQ(party.JoinedFlag[kVisitor], 0);
    party.Wipes = 12;
    EXPECT_EQ(PlayTalks(), std::vector<int>{ 52 });
    EXPECT_EQ(party.JoinedFlag[kVisitor], 1);
}

} // namespace
