// The lodgings talks: each played to its end on its own, the visitor joining, and the four played back to back by
// the real town when their milestones are all reached.
#include "dungeon/event_list.h"
#include "events/town_home_rows.h"
#include "support/game_harness.h"
#include "title/title.h"
#include "town/town.h"
#include "town_talk_world.h"

namespace {

// Checks talks 46, 47, 48 and 52 in two ways. HomeTalkTest starts a talk by number and reads its
// messages, steps, portraits and flags frame by frame. HomeChainTest drives the whole game from
// the title into the town, sets party counters and lets the town decide which talks to start.
// There StartNewGame must come first, as PlayTalks counts frames from the open hub and reports
// only the numbers of the talks that ran.
constexpr int kVisitor = 20;

class HomeTalkTest : public TownTalkTest {};

struct LessonCase {
    int number;
    std::span<const TalkLine> lines;
    // Only a view: the array behind it lives as long as the `cases` aggregate it is written in, so
    // a LessonCase copied out of there must not outlive it.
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
        // Put back before each talk, so that track 10 below is this talk's own doing and not left
        // over from the previous case.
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
        // Flags add up over the cases, which must therefore run in rising order: after talk 47,
        // flags 46 and 47 are 2 while 48 and 52 are still 0.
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
    // This is 2 to the power of 32, which would become 0 if the sum passed through 32 bits on its
    // way to the visitor's Exp.
    party().TotalExp = 4'294'967'296;
    StartTalk(52);
    AdvanceTo(10);
    ASSERT_EQ(TalkFrame(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(event().SpeakerId, 0);
    for (const PortraitSlot& slot : event().Portraits)
        EXPECT_EQ(slot.CurrentId, 0);
    // The message was set on frame 1 of the step. Taps on frames 3 and 5 must not move it on; the
    // press on frame 8 does.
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

/// The real town after a new game, its hub open and the opening talk already seen.
class HomeChainTest : public testing::Test {
protected:
    void StartNewGame()
    {
        system.ScreenEffects = 0;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneFrame >= 59; }));
        for (int i = 0; i < 4 && harness.game().Title->TitleCursor != 0; ++i)
            ASSERT_TRUE(harness.Press(DX_PAD_UP));
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_TRUE(harness.StepUntil(200, [&] { return system.SceneCode == CSystem::kSceneTown; }));
        flags[30] = 2;
        ASSERT_TRUE(harness.StepUntil(200, [&] { return town.HubState == CTown::kHubMenu; }));
    }
    /// Plays talks, pressing decide on every other frame while one runs, until the town has been back in its hub
    /// for a while; the numbers of the talks started, in order.
    std::vector<int> PlayTalks()
    {
        std::vector<int> started;
        int idle = 0;
        // Ends after 120 town frames in a row, so a shorter gap between two talks does not cut the
        // list short; with no talk due, the list comes back empty. The 20,000 frames bound a talk
        // that never ends.
        for (int i = 0; i < 20000 && idle < 120; ++i) {
            // Decide is held only in the event scene; in the hub it would pick from the menu.
            harness.Hold(i % 2 == 0 && system.SceneCode == CSystem::kSceneEvent ? DX_PAD_DECIDE : 0);
            harness.Step();
            const CEvent* running = harness.game().EventList->RunningEvent.get();
            // Matches on the first frame of step 0, so a talk that runs for many frames is listed
            // once.
            if (running && running->Step == 0 && running->StepFrame == 1)
                started.push_back(running->EventNumber);
            idle = system.SceneCode == CSystem::kSceneTown ? idle + 1 : 0;
        }
        harness.Hold(0);
        return started;
    }

    // Must stay the first member: the references below are bound from it, and members are
    // initialised in the order they are declared.
    GameHarness harness{ HarnessData::Generated };
    CSystem& system = harness.system();
    CTown& town = *harness.game().Town;
    CParty& party = *harness.game().Party;
    decltype(CEventList::EventFlag)& flags = harness.game().EventList->EventFlag;
};

TEST_F(HomeChainTest, MilestoneTalksPlayBackToBackInTheirOrder)
{
    StartNewGame();
    // All the counters are set before the first frame runs, so the order of the talks is the
    // town's own choice.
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
    // Talks 46 and 47 are marked done to keep them out of the list. Flag 48 is left alone, which
    // shows that talk 52 does not wait for talk 48.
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
