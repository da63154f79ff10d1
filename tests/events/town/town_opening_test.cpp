// The opening of a new game played frame by frame: the companions offered after a clear, the dialogue with its
// music fades, the skill points, the hard-mode question, and the lines fitting the message window.
#include "events/town/town_opening_rows.h"
#include "platform/platform.h"
#include "support/screen_look.h"
#include "town_talk_world.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

constexpr int kOpening = 30;
constexpr int kReserveTalk = 47;

class OpeningTest : public TownTalkTest {
protected:
    void SetUp() override
    {
        TownTalkTest::SetUp();
        NewGameRecords();
    }
    /// A new game's roster: the four starting members joined (and the preview record), no skill points yet.
    void NewGameRecords()
    {
        for (int member = 1; member < kRosterSize; ++member) {
            party().JoinedFlag[member] = member <= 4 || member == 99 ? 1 : 0;
            party().Characters[member]->SkillPoints = 0;
        }
    }
    void ExpectOpeningTint() const
    {
        EXPECT_EQ(dungeon.FloorTint.r, 255);
        EXPECT_EQ(dungeon.FloorTint.g, 225);
        EXPECT_EQ(dungeon.FloorTint.b, 0);
    }
    /// The settings file with the options' bytes and the three clear marks (bytes 7 to 9), cut to `size` bytes.
    void WriteSettings(std::array<int, 3> marks, int size = 106) const
    {
        std::vector<char> bytes(106, 0);
        for (int i = 0; i < 3; ++i)
            bytes[7 + i] = char(marks[i]);
        const std::filesystem::path path = std::filesystem::path(world.platform.folder()) / "save" / "sys.vqs";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), size);
    }
    /// Frames with nothing held up to counter 10 of a question, then the presses given, one a frame with a free
    /// frame between them.
    void Answer(std::initializer_list<int> presses)
    {
        RunUntilFrame(10);
        for (const int pad : presses) {
            ASSERT_EQ(TalkFrame(pad), 0);
            ASSERT_EQ(TalkFrame(), 0);
        }
    }
    int JoinedCount() const
    {
        int joined = 0;
        for (int member = 1; member <= 48; ++member)
            joined += world.party->JoinedFlag[member] >= 1 ? 1 : 0;
        return joined;
    }
};

TEST_F(OpeningTest, WithoutAClearTheTownFadesInSilentlyAndEveryLinePlaysInOrder)
{
    struct Case {
        const char* name;
        bool file;
        int size;
    };
    const Case cases[] = { { "no settings file", false, 0 }, { "a file cut before the marks", true, 7 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file)
            WriteSettings({ 1, 1, 1 }, c.size);
        world.system->PlayBgm(10);
        shown.clear();
        steps.clear();
        StartTalk(kOpening);
        ASSERT_EQ(TalkFrame(), 0);
        EXPECT_EQ(event().Step, 2);
        ExpectOpeningTint();
        // Silence for the whole 200-frame fade, the town's music with the first line.
        for (int frame = 1; frame < 200; ++frame) {
            ASSERT_EQ(TalkFrame(DX_PAD_DECIDE * (frame % 2)), 0);
            ASSERT_EQ(event().Step, 2);
            ASSERT_EQ(world.system->CurrentBgm, 0);
        }
        ASSERT_EQ(TalkFrame(), 0);
        ASSERT_EQ(event().Step, 10);
        ASSERT_EQ(TalkFrame(), 0);
        EXPECT_EQ(world.system->CurrentBgm, 10);

        ASSERT_EQ(PlayToEnd(), -1);
        EXPECT_EQ(shown, Expected(kOpeningLines));
        for (const int step : { 250, 260, 380, 390, 810, 1000, 1010, 1020 })
            EXPECT_TRUE(Visited(step)) << step;
        EXPECT_FALSE(Visited(1));
        EXPECT_EQ(JoinedCount(), 4);
        EXPECT_EQ(Flag(kOpening), 2);
        ExpectOpeningTint();
    }
}

TEST_F(OpeningTest, TheCompanionOfferJoinsTheRosterByTheClearMarks)
{
    struct Case {
        std::array<int, 3> marks;
        std::initializer_list<int> presses;
        int joined;
    };
    const Case cases[] = {
        { { 1, 0, 0 }, { DX_PAD_RIGHT, DX_PAD_DECIDE }, 46 }, { { 0, 0, 1 }, { DX_PAD_LEFT, DX_PAD_DECIDE }, 46 },
        { { 1, 1, 1 }, { DX_PAD_RIGHT, DX_PAD_DECIDE }, 48 },
        { { 1, 0, 1 }, { DX_PAD_DECIDE }, 4 }, // the offer starts on No
        { { 1, 0, 1 }, { DX_PAD_RIGHT, DX_PAD_CANCEL }, 4 },
        { { 200, 0, 0 }, { DX_PAD_RIGHT, DX_PAD_DECIDE }, 46 }, // a damaged mark is one mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marks[0] << c.marks[1] << c.marks[2] << " -> " << c.joined);
        NewGameRecords();
        WriteSettings(c.marks);
        world.system->YesNoCursor = 0;
        StartTalk(kOpening);
        ASSERT_EQ(TalkFrame(), 0);
        ASSERT_EQ(event().Step, 1);
        EXPECT_EQ(world.system->YesNoCursor, 1);
        Answer(c.presses);
        EXPECT_EQ(event().Step, 2);
        EXPECT_EQ(JoinedCount(), c.joined);
        EXPECT_EQ(party().JoinedFlag[47] == 1, c.joined == 48);
        for (const int member : { 5, 46 })
            EXPECT_EQ(party().Characters[member]->SkillPoints, 0) << "no skill points before the dialogue ends";

        AdvanceTo(1000);
        for (int member = 1; member <= 48; ++member)
            EXPECT_EQ(party().Characters[member]->SkillPoints, member <= c.joined ? 3 : 0) << member;
        EXPECT_EQ(party().Characters[1]->Level, 1);
        EXPECT_EQ(party().Characters[30]->Exp, 0);
        EXPECT_EQ(Flag(kOpening), 2);
        EXPECT_EQ(PlayToEnd(), -1);
    }
}

TEST_F(OpeningTest, HardModeIsChosenOnlyByYesAndTheOpeningEndsSixtyFramesAfterTheAnswer)
{
    struct Case {
        const char* name;
        std::initializer_list<int> presses;
        int hardMode;
        int reserveTalk;
    };
    const Case cases[] = {
        { "yes", { DX_PAD_RIGHT, DX_PAD_DECIDE }, 1, 2 },
        { "no", { DX_PAD_DECIDE }, 0, 1 },
        { "cancel", { DX_PAD_LEFT, DX_PAD_CANCEL }, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        party().HardMode = 1 - c.hardMode;
        Flag(kReserveTalk) = 1;
        world.system->YesNoCursor = 0;
        StartTalk(kOpening);
        AdvanceTo(1010);
        EXPECT_EQ(world.system->YesNoCursor, 1);
        RunUntilFrame(10);
        for (const int pad : c.presses) {
            ASSERT_EQ(TalkFrame(pad), 0);
            if (event().Step == 1010) {
                ASSERT_EQ(TalkFrame(), 0);
            }
        }
        ASSERT_EQ(event().Step, 1020);
        EXPECT_EQ(party().HardMode, c.hardMode);
        EXPECT_EQ(Flag(kReserveTalk), c.reserveTalk);
        for (int frame = 1; frame < 60; ++frame)
            ASSERT_EQ(TalkFrame(DX_PAD_DECIDE * (frame % 2)), 0) << frame;
        EXPECT_EQ(TalkFrame(), -1);
    }
}

TEST_F(OpeningTest, MusicFadesWaitTheirFramesAndGiveTheVolumeBack)
{
    struct Case {
        int volume;
        std::map<int, int> frames; // how long each fade step lasts
    };
    const Case cases[] = {
        { 0, { { 250, 100 }, { 260, 240 }, { 380, 50 }, { 390, 50 } } },
        { 32, { { 250, 100 }, { 260, 240 }, { 380, 50 }, { 390, 50 } } },
        { 120, { { 250, 120 }, { 260, 240 }, { 380, 120 }, { 390, 120 } } },
        { 255, { { 250, 255 }, { 260, 255 }, { 380, 255 }, { 390, 255 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        world.system->BgmVolume = c.volume;
        StartTalk(kOpening);
        AdvanceTo(250);
        std::map<int, int> lasted;
        int lowest = c.volume;
        for (int i = 0; i < 3000 && event().Step < 400; ++i) {
            const int step = event().Step;
            const int frame = event().StepFrame;
            ASSERT_EQ(TalkFrame(DX_PAD_DECIDE * (i % 2)), 0);
            lowest = std::min(lowest, world.system->BgmVolume);
            if (event().Step != step)
                lasted[step] = frame + 1;
            if (step == 260 && event().Step == 260) {
                ASSERT_EQ(world.system->CurrentBgm, 1);
            }
        }
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(lasted[250], c.frames.at(250));
        EXPECT_EQ(lasted[260], c.frames.at(260));
        EXPECT_EQ(lasted[380], c.frames.at(380));
        EXPECT_EQ(lasted[390], c.frames.at(390));
        EXPECT_EQ(world.system->CurrentBgm, 10);
        EXPECT_EQ(world.system->BgmVolume, c.volume);
        EXPECT_EQ(PlayToEnd(), -1);
        EXPECT_EQ(world.system->BgmVolume, c.volume);
    }
}

TEST_F(OpeningTest, DecideBeforeAStepsWaitDoesNothing)
{
    WriteSettings({ 1, 0, 0 });
    StartTalk(kOpening);
    struct Case {
        int step;
        int decideFrame;
    };
    const Case cases[] = { { 1, 10 }, { 10, 8 }, { 90, 30 }, { 150, 30 }, { 470, 40 }, { 480, 20 }, { 800, 8 },
        { 1000, 90 }, { 1010, 10 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        AdvanceTo(c.step);
        TapUntil(c.decideFrame);
        ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
        EXPECT_NE(event().Step, c.step);
    }
}

// The widths and line counts of these messages are checked with every other town talk's.
TEST(OpeningLinesTest, HoldsEveryMessageOfTheScript)
{
    EXPECT_EQ(std::size(kOpeningLines), 79u);
}

class OpeningScreenTest : public TownTalkScreenTest {};

TEST_F(OpeningScreenTest, TheHardModeQuestionStandsOnBlackWithNoSelected)
{
    Start(kOpening);
    PlayTo(1010, 20);
    KeepScreenshot("town_opening_hard_mode.png");
    EXPECT_LT(Brightness(0, 0, 800, 150), 1.0); // the town is hidden
    EXPECT_GT(Brightness(100, 240, 700, 300), 20.0); // the band and its lines
    EXPECT_GT(Brightness(610, 320, 690, 380), Brightness(460, 320, 540, 380)); // No bright, Yes grey and small
    // The cursor ring below No is lit in the tint, which has no blue.
    const uint32_t* pixels = platform::BackBufferPixels();
    double red = 0;
    double blue = 0;
    for (int y = 385; y < 410; ++y) {
        for (int x = 600; x < 700; ++x) {
            red += pixels[y * 800 + x] >> 16 & 255;
            blue += pixels[y * 800 + x] & 255;
        }
    }
    EXPECT_GT(red, 100 * 255.0);
    EXPECT_EQ(blue, 0.0);
}

} // namespace
