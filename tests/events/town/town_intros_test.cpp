// The first-visit talks of the facilities: each started by the real town in its own facility while its flag is
// armed, played to its end and left behind in the same facility; the late messages; the archive's chest key.
#include "dungeon/event_factory.h"
#include "events/town/town_intro_rows.h"
#include "tables/asset_names.h"
#include "tables/inventory.h"
#include "town_chain_world.h"
#include "town_talk_world.h"

namespace {

struct IntroCase {
    int number;
    int facility;
    std::span<const TalkLine> lines;
    TalkTint tint;
};

const IntroCase kIntros[] = {
    { 31, 1, kTalk31Lines, { 255, 25, 0 } },
    { 32, 2, kTalk32Lines, { 150, 0, 150 } },
    { 33, 3, kTalk33Lines, { 255, 225, 0 } },
    { 34, 4, kTalk34Lines, { 0, 255, 200 } },
    { 35, 5, kTalk35Lines, { 0, 150, 255 } },
    { 37, 7, kTalk37Lines, { 255, 125, 0 } },
};

class IntroChainTest : public TownChainTest {
protected:
    void BackToHub()
    {
        town.ReturnToHub();
        ASSERT_TRUE(harness.StepUntil(200, [&] { return town.HubState == CTown::kHubMenu; }));
    }
    /// Opens the facility from the hub and runs the town for a few frames, long enough to start a talk.
    bool Visit(int facility)
    {
        if (!OpenFacility(facility - 1))
            return false;
        harness.StepFrames(3);
        return true;
    }
    /// Plays the running talk, decide on every other frame, until the town is back; what it showed.
    std::vector<ShownMessage> PlayRunningTalk()
    {
        std::vector<ShownMessage> shown;
        for (int i = 0; i < 6000 && system.SceneCode == CSystem::kSceneEvent; ++i) {
            harness.Hold(i % 2 == 0 ? DX_PAD_DECIDE : 0);
            harness.Step();
            const CEvent* talk = harness.game().EventList->RunningEvent.get();
            if (talk && talk->MessageVisible == 1 && talk->RevealFrame == 0)
                shown.push_back({ talk->Step, talk->SpeakerId, talk->MessageText });
        }
        harness.Hold(0);
        return shown;
    }
    static std::vector<ShownMessage> Expected(std::span<const TalkLine> lines)
    {
        std::vector<ShownMessage> expected;
        for (const TalkLine& line : lines)
            expected.push_back({ line.step, line.speaker, line.text });
        return expected;
    }
};

TEST_F(IntroChainTest, EachIntroPlaysOnceInItsFacilityWhileArmedAndLeavesThePartyThere)
{
    StartNewGame();
    for (const IntroCase& c : kIntros) {
        SCOPED_TRACE(c.number);
        ASSERT_EQ(flags[c.number], 1); // armed by the new game

        flags[c.number] = 0;
        ASSERT_TRUE(Visit(c.facility));
        EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
        BackToHub();

        flags[c.number] = 1;
        ASSERT_TRUE(Visit(c.facility));
        ASSERT_EQ(system.SceneCode, CSystem::kSceneEvent);
        ASSERT_EQ(harness.game().EventList->RunningEvent->EventNumber, c.number);
        EXPECT_EQ(PlayRunningTalk(), Expected(c.lines));
        EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
        EXPECT_EQ(town.TownFacility, c.facility);
        EXPECT_EQ(flags[c.number], 2);
        const FloorColour tint = harness.game().Dungeon->FloorTint;
        EXPECT_EQ(tint.r, c.tint.r);
        EXPECT_EQ(tint.g, c.tint.g);
        EXPECT_EQ(tint.b, c.tint.b);
        harness.StepFrames(5);
        EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
        EXPECT_EQ(town.TownFacility, c.facility);
        BackToHub();

        ASSERT_TRUE(Visit(c.facility));
        EXPECT_EQ(system.SceneCode, CSystem::kSceneTown);
        BackToHub();
    }
}

class IntroTalkTest : public TownTalkTest {};

TEST_F(IntroTalkTest, TheFactoryMakesEachIntroWithItsClassConstants)
{
    for (const IntroCase& c : kIntros) {
        SCOPED_TRACE(c.number);
        const auto talk = CreateEvent(world.eventList.get(), c.number, 0, 0, 99);
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->EventNumber, c.number);
        EXPECT_EQ(talk->Param, 0);
        EXPECT_EQ(talk->TriggerMode, CEvent::kTriggerStep);
        EXPECT_EQ(talk->SymbolKind, 5);
    }
    EXPECT_EQ(CreateEvent(world.eventList.get(), 36, 0, 0, 0), nullptr); // the dungeon entry has no introduction
}

struct LateCase {
    int number;
    int step;
    int messageFrame;
};

TEST_F(IntroTalkTest, MessagesComeOnTheirFrameAndDecideWaitsEightFramesMore)
{
    const LateCase cases[] = {
        { 31, 10, 1 },
        { 32, 10, 1 },
        { 32, 40, 30 },
        { 32, 50, 1 },
        { 35, 10, 20 },
        { 37, 10, 20 },
        { 37, 20, 1 },
    };
    for (const LateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step);
        StartTalk(c.number);
        AdvanceTo(c.step);
        const std::string before = event().MessageVisible ? event().MessageText : "";
        RunUntilFrame(c.messageFrame - 1);
        EXPECT_EQ(event().MessageVisible ? event().MessageText : "", before);
        TapUntil(c.messageFrame + 8);
        ASSERT_EQ(event().StepFrame, c.messageFrame + 7);
        // Set on its frame: the reveal has counted the frames since.
        EXPECT_EQ(event().StepFrame - event().RevealFrame, c.messageFrame);
        EXPECT_NE(event().MessageText, before);
        ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
        EXPECT_GT(event().Step, c.step);
    }
}

TEST_F(IntroTalkTest, FadesTakeSixtyFramesWhateverIsPressed)
{
    StartTalk(31);
    for (int frame = 1; frame < 60; ++frame)
        ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 0);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 10);
    AdvanceTo(160);
    for (int frame = 1; frame < 60; ++frame)
        ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_NE(Flag(31), 2);
    EXPECT_EQ(TalkFrame(), -1);
    EXPECT_EQ(Flag(31), 2);
}

TEST_F(IntroTalkTest, TheChestKeyIsCountedOnlyWhenTheArchiveTalkEnds)
{
    for (const int owned : { 0, 4, kMaxItemCount }) {
        SCOPED_TRACE(owned);
        EquipNum[801] = owned;
        EquipObtained[801] = 0;
        Flag(37) = 1;
        shown.clear();
        StartTalk(37);
        AdvanceTo(170);
        AdvanceTo(250);
        EXPECT_EQ(EquipNum[801], owned);
        EXPECT_EQ(EquipObtained[801], 0);
        ASSERT_EQ(PlayToEnd(), -1);
        EXPECT_EQ(EquipNum[801], std::min(owned + 1, kMaxItemCount));
        EXPECT_EQ(EquipObtained[801], 1);
        EXPECT_EQ(Flag(37), 2);
        EXPECT_EQ(shown, Expected(kTalk37Lines));
    }
}

class IntroScreenTest : public TownTalkScreenTest {
protected:
    /// How much redder than blue a rectangle of the back buffer is, on average.
    static double Warmth(int left, int top, int right, int bottom)
    {
        const uint32_t* pixels = platform::BackBufferPixels();
        double sum = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                sum += int(pixels[y * 800 + x] >> 16 & 255) - int(pixels[y * 800 + x] & 255);
        }
        return sum / ((right - left) * (bottom - top));
    }
};

TEST_F(IntroScreenTest, TheArchivistAppearsAndTheKeyBannerShowsOverTheLastLine)
{
    EXPECT_EQ(EventFigurePicturePath(kArchivist, CharaSize::Large), "img1/Chara/Archivist_L.png");
    EXPECT_EQ(EventFigurePicturePath(kArchivist, CharaSize::Small), "img1/Chara/Archivist_S.png");
    Start(37);
    PlayTo(30, 10);
    const CEvent& talk = *world.eventList->RunningEvent;
    EXPECT_GT(talk.images[1], 0);
    EXPECT_GT(talk.images[2], 0);
    EXPECT_EQ(talk.Portraits[0].CurrentId, kArchivist);
    EXPECT_EQ(talk.SpeakerId, kArchivist);
    const double withoutBanner = Warmth(0, 240, 600, 330);
    PlayTo(170, 12);
    Save("screen-town-talk-chest-key.png");
    EXPECT_GT(Warmth(0, 240, 600, 330), withoutBanner + 40); // the band in the archive's orange
    EXPECT_EQ(talk.MessageVisible, 1); // the archivist's last words stay beneath
}

} // namespace
