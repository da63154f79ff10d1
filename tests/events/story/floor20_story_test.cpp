// Floor 20's story played through the frame loop: the gate keepers and their seals, the final road, and the final
// event from the confrontation through the epilogue to the ending's bookkeeping and the town.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "story_table.h"
#include "support/param_name.h"
#include "system/system.h"

#include <filesystem>
#include <fstream>
#include <tuple>

namespace {

// Plays floor 20's events: the gate keepers, the final battle with its epilogue, and the boss
// rushes. Table rows cover the plain scenes, while the FinalBattle fixture writes a settings file,
// sets the pillar flags and plays in two stages: up to the last fade, then through it, where the
// ending does its bookkeeping. Keeping the stages apart lets the tests show that nothing is
// settled early. The rushes have their own fixture, which can play one after another in the same
// world.
class Floor20Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor20Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// Events 2010 and 2011 have the same order of speakers, so one list serves both.
const std::vector<int> kGateKeeperSpeakers{ 2, 1, 2, 1, 2, 1, 2, 1, -1, 2, 1, 2 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor20Story, testing::Values(
    StoryCase{ "TheGuardianShrinksIntoTheFourthSeal", 2010, {}, {}, -1, kGateKeeperSpeakers,
        { { 2010, 2 } }, { { 853, 1 }, { 854, 0 } } },
    StoryCase{ "TheFourthSealAlreadyOwnedStaysAsItIs", 2010, {}, { { 853, 3 } }, -1, {}, { { 2010, 2 } },
        { { 853, 3 } } },
    StoryCase{ "TheJudgeShrinksIntoTheFifthSeal", 2011, {}, {}, -1, kGateKeeperSpeakers,
        { { 2011, 2 } }, { { 854, 1 }, { 853, 0 } } },
    StoryCase{ "TheFifthSealAlreadyOwnedStaysAsItIs", 2011, {}, { { 854, 2 } }, -1, {}, { { 2011, 2 } },
        { { 854, 2 } } },
    StoryCase{ "TheLordsPowerGathers", 2012, {}, {}, -1,
        { 1, 44, 42, 1, 4, 44, 42, 1, 2, 4, 42, 4, 2, 4, 1, 2 }, { { 2012, 2 } } }),
    ParamName());
// clang-format on

class Floor20Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor20Battles, HandOverTheirKeeperAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor20Battles,
    testing::Values(BattleCase{ 2010, 80, 210, { 0, 9200, 0, 0, 0 }, 9200 },
        BattleCase{ 2011, 80, 210, { 0, 9201, 0, 0, 0 }, 9201 }));

TEST(Floor20GateKeeper, ADefeatWithoutRetryLeavesTheKeeperStandingAndTheSealUngiven)
{
    StoryWorld story;
    PlayToDefeat(story, 2010);
    // Still 1 and not 2: the event does not count as done after a defeat.
    EXPECT_EQ(story.Flag(2010), 1);
    EXPECT_EQ(EquipNum[853], 0);
}

// The final event: who speaks, in order, through the confrontation, the lord's fall and both epilogue scenes.
const std::vector<int> kFinalSpeakers{ // the confrontation
    108, 1, 6, 108, 108, 2, 42, 44, 108, 11, 6, 108, 44, 108, 40, 38, 38, 39, 39, 10, 108, 38, 108, 1, 2,
    // the lord's fall
    108, 108, 1, 2, 42, 44, 44, 44, 108,
    // the town's altar
    -1, -1, 1, 2, 1, 2, 1, 1, 2, 1, 2, -1, 1, 2, 1, 2, 1, 2, 1, 2, 3, 2, 1, 3, 2, 3, 1, 3, 3, 3, 2, 3, 1, 3, 4, 1, 4, 3,
    4, 1, 4, 2, 3, 2, 2, 4, 3, 2, 1, 1, 2, 1, 3, 4, 1, 4, 1,
    // the open gate seen from the town
    42, 44, 35, 44, 42, 42, 44, 42, 6, 35, 42, 44, 44, 42
};

/// The settings file as the options page leaves it: the seven options, the three clear marks, zeros to 106 bytes.
constexpr int kSettingsBytes = 106;

// Helpers shared by the plain final battle tests and, through inheritance, by the table of
// endings.
class FinalBattle : public testing::Test {
protected:
    void SetUp() override
    {
        story.Flag(2013) = 1;
        // Both forms of the opponent start at zero, so a test can tell which of the two entries
        // the ending writes.
        story.world.party->DefeatCount[9202] = 0;
        story.world.party->DefeatCount[9359] = 0;
    }
    std::filesystem::path SettingsPath() const
    {
        // Inside the folder of this world's platform, so the tests read and write the file the
        // world itself uses.
        return std::filesystem::path(story.world.platform.folder()) / "save" / "sys.vqs";
    }
    // Builds the whole file in memory: options in bytes 0 to 6, marks in 7 to 9, zeros from 10 to
    // 105. Marks { 1, 0, 1 } therefore put 1 in bytes 7 and 9.
    void WriteSettings(std::array<int, 3> marks) const
    {
        std::vector<char> bytes(kSettingsBytes, 0);
        // Mostly non-zero values, so options lost or zeroed by the ending would show in the
        // comparison.
        constexpr char kOptions[] = { 100, 90, 0, 40, 20, 3, 0 };
        std::copy(std::begin(kOptions), std::end(kOptions), bytes.begin());
        for (int i = 0; i < 3; ++i)
            bytes[7 + i] = char(marks[i]);
        // An output stream creates the file but not its folder.
        std::filesystem::create_directories(SettingsPath().parent_path());
        // The unnamed stream is destroyed at the end of this statement, which closes the file; the
        // bytes are written before LoadSettings reads them.
        std::ofstream(SettingsPath(), std::ios::binary).write(bytes.data(), kSettingsBytes);
        // As the start-up reads them: the options held are the file's.
        story.world.system->LoadSettings();
    }
    std::vector<char> SettingsBytes() const
    {
        // A file that cannot be opened gives an empty vector, so a test should check the size
        // before it indexes the bytes.
        std::ifstream file(SettingsPath(), std::ios::binary);
        return { std::istreambuf_iterator<char>(file), {} };
    }
    // Sets all four flags, 2110 to 2113: Pillars(3) gives 2, 2, 2, 1. Writing the 1s too means no
    // pillar is left at its starting value.
    void Pillars(int done)
    {
        for (int i = 0; i < 4; ++i)
            story.Flag(2110 + i) = i < done ? 2 : 1;
    }
    /// Plays to the ending's fade with decide pressed on every other frame.
    void PlayToTheLastFade()
    {
        story.Start(2013, 60, 109, 100);
        // Ends on the change to step 1090, or when the event is gone or the frames run out; the
        // two assertions below tell these apart.
        for (int i = 0; i < 20000 && !(story.Running() && story.Running()->Step == 1090); ++i)
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        // ASSERT macros need a function that returns void, so this helper hands back nothing and
        // its callers take up the running event themselves.
        ASSERT_NE(story.Running(), nullptr);
        ASSERT_EQ(story.Running()->Step, 1090);
    }
    /// The last fade's frames, decide held: the frame (of its step) on which the event returned -1, or 0.
    int PlayTheEnding()
    {
        // Counting starts one past StepFrame, the frame the next call plays, so the result is a
        // frame number within the step, however far the step had already come. An ending on frame
        // 300 returns 300; any other non-zero result comes back negated, so it cannot be mistaken
        // for a proper end.
        for (int frame = story.Running()->StepFrame + 1; frame <= 400; ++frame) {
            const int result = story.Frame(DX_PAD_DECIDE);
            if (result != 0)
                return result == -1 ? frame : -frame;
        }
        // The event was still running after frame 400.
        return 0;
    }

    StoryWorld story;
};

TEST_F(FinalBattle, TheConfrontationTheFallAndTheEpilogueSpeakInOrderAndTheGameEndsInTheTown)
{
    WriteSettings({ 0, 0, 0 });
    Pillars(0);
    PlayToTheLastFade();
    // Compared before the last fade, so the list has to be complete by then.
    EXPECT_EQ(Speakers(story), kFinalSpeakers);
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneEvent) << "nothing settled before the last fade ends";
    EXPECT_EQ(story.Flag(2014), 0);
    // Decide is held throughout, so reaching exactly 300 also shows that the fade cannot be
    // shortened.
    EXPECT_EQ(PlayTheEnding(), 300);
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    ASSERT_EQ(story.battles.size(), 1u);
    EXPECT_EQ(story.battles[0].step, 260);
    EXPECT_EQ(story.battles[0].music, 241);
    EXPECT_EQ(story.battles[0].type, 1);
}

// One ending: the world before it in the first fields, then the opponent and the values expected
// afterwards.
struct EndingCase {
    const char* name;
    int pillarsDone;
    bool hardMode;
    /// The file's clear marks before; none for a missing file.
    std::optional<std::array<int, 3>> marks;
    int flag2015;
    int flag1610;
    // 9359 when all four pillars are done, otherwise 9202.
    int opponent;
    // In order: the game cleared, cleared in hard mode, cleared with four pillars done. A mark
    // already set stays set.
    std::array<int, 3> marksAfter;
    // 1 when four pillars are done and flag 2015 was not yet 2. With the flag already 2 the count
    // stays 0, which is how the reward comes once.
    int item300After;
    // Applies just to the pillars that were done: they keep 2 after an ordinary ending and return
    // to 1 when all four were done.
    int pillarFlagAfter;
    // A 0 becomes 1, while a 2 from before stays 2.
    int flag1610After;
};

// Lets gtest print the case's name in its messages rather than the raw bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class FinalBattleEnding : public FinalBattle, public testing::WithParamInterface<EndingCase> {};

TEST_P(FinalBattleEnding, WritesTheMarksTheFlagsAndTheCrownsReward)
{
    const EndingCase& c = GetParam();
    std::vector<char> before;
    // A case without marks writes no file at all, so the ending has to create it.
    if (c.marks) {
        WriteSettings(*c.marks);
        before = SettingsBytes();
    }
    Pillars(c.pillarsDone);
    story.Flag(2015) = c.flag2015;
    story.Flag(1610) = c.flag1610;
    story.world.party->HardMode = c.hardMode ? 1 : 0;
    StoryWorld::Items(300, 0);
    // Taken before the battle; this is the value the record is expected to hold.
    const int average = story.world.party->AverageLevel();
    PlayToTheLastFade();
    ASSERT_EQ(PlayTheEnding(), 300);

    // The opponent stands in the second enemy place, and at() throws if no battle was handed over.
    EXPECT_EQ(story.battles.at(0).enemies[1], c.opponent);
    // With four pillars done 9359 is fought, yet the entry written is that of 9202 and the one for
    // 9359 stays 0.
    EXPECT_EQ(story.world.party->DefeatCount[9202], average) << "the lord's record, whichever form fell";
    EXPECT_EQ(story.world.party->DefeatCount[9359], 0);
    const std::vector<char> bytes = SettingsBytes();
    // Must hold before the bytes are indexed below, as a missing file reads as empty.
    ASSERT_EQ(bytes.size(), size_t(kSettingsBytes));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytes[7 + i], c.marksAfter[i]) << "byte " << 7 + i;
    // A missing file left nothing to compare with, so there just the size, the marks and the
    // trailing zeros are checked.
    if (c.marks) {
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 7, before.begin())) << "the options are kept";
    }
    // The 96 bytes behind the marks, 106 less 10, must all be zero.
    EXPECT_EQ(std::count(bytes.begin() + 10, bytes.end(), 0), kSettingsBytes - 10);
    // Switched off even in the cases that started with it on; its trace is the second mark.
    EXPECT_EQ(story.world.party->HardMode, 0);
    EXPECT_EQ(story.Flag(2014), 2);
    EXPECT_EQ(story.Flag(1610), c.flag1610After);
    EXPECT_EQ(story.Flag(2013), 1) << "the lord can be challenged again";
    EXPECT_EQ(EquipNum[300], c.item300After);
    // Becomes 2 when all four pillars were done and otherwise keeps the value it had.
    EXPECT_EQ(story.Flag(2015), c.pillarsDone == 4 ? 2 : c.flag2015);
    // With three done, 2110 to 2112 are compared with pillarFlagAfter and 2113 must still be 1;
    // with four, every flag is back at 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(story.Flag(2110 + i), i < c.pillarsDone ? c.pillarFlagAfter : 1) << "pillar " << 2110 + i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Endings, FinalBattleEnding, testing::Values(
    EndingCase{ "ThreePillarsMeetTheLordAndMarkOnlyTheClear", 3, false, { { 0, 0, 0 } }, 0, 0,
        9202, { 1, 0, 0 }, 0, 2, 1 },
    EndingCase{ "FourPillarsMeetTheShadowMarkTheCrownAndStandAgain", 4, false, { { 0, 0, 0 } }, 0, 0,
        9359, { 1, 0, 1 }, 1, 1, 1 },
    EndingCase{ "TheCrownsRewardComesOnce", 4, false, { { 1, 0, 1 } }, 2, 0, 9359, { 1, 0, 1 }, 0, 1, 1 },
    EndingCase{ "HardModeIsMarkedAndEnds", 0, true, { { 1, 0, 0 } }, 0, 0, 9202, { 1, 1, 0 }, 0, 2, 1 },
    EndingCase{ "MarksAreNeverCleared", 0, false, { { 1, 1, 1 } }, 0, 0, 9202, { 1, 1, 1 }, 0, 2, 1 },
    EndingCase{ "TheRiftBeatenInAnEarlierClearStaysBeaten", 0, false, { { 1, 0, 0 } }, 0, 2, 9202, { 1, 0, 0 },
        0, 2, 2 },
    EndingCase{ "AMissingFileIsWrittenWithTheOptionsHeld", 4, true, std::nullopt, 0, 0, 9359, { 1, 1, 1 }, 1, 1,
        1 }),
    ParamName());
// clang-format on

TEST_F(FinalBattle, AnUnwritableSettingsFileLeavesTheRestOfTheEndingToHappen)
{
    // A file where the save folder should be: nothing can be written under it.
    std::ofstream(std::filesystem::path(story.world.platform.folder()) / "save") << "not a folder";
    Pillars(4);
    PlayToTheLastFade();
    // The same frame as with a writable file: the failed write neither stops the event nor delays
    // it.
    EXPECT_EQ(PlayTheEnding(), 300);
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(story.Flag(2014), 2);
    // Four pillars done earn the reward, and it is given although the marks could not be saved.
    EXPECT_EQ(EquipNum[300], 1);
    EXPECT_EQ(story.Flag(2110), 1);
}

TEST_F(FinalBattle, ThePartyGoesHomeInItsEntryFormationHealedWithItsRecordsKept)
{
    CParty& party = *story.world.party;
    CDungeon& dungeon = *story.world.dungeon;
    story.world.Member(2, 3);
    // Cleared first, then filled with members 1, 3 and 2 in slots 0, 1 and 4. The swapped order
    // and the gap make a copy that closes up or sorts the slots fail the comparison.
    std::fill(std::begin(party.EntryFormation), std::end(party.EntryFormation), 0);
    party.EntryFormation[0] = 1;
    party.EntryFormation[1] = 3;
    party.EntryFormation[4] = 2;
    // Nearly no health left, so the healing on the way home shows.
    for (const int member : { 1, 2, 3 })
        party.Characters[member]->Hp = 1;
    // One best lies below this dive and one above: 7 wins against 5 should replace it, 400
    // experience against 900 should not.
    party.BestDiveVictories = 5;
    party.BestDiveExp = 900;
    dungeon.DiveWins = 7;
    dungeon.DiveExp = 400;
    dungeon.DiveEscapes = 2;
    // Something for the return to clear; the last check expects this marker's place to be empty.
    story.world.Marker(5, 3, 3, 2110, CEvent::kTriggerStep);
    PlayToTheLastFade();
    ASSERT_EQ(PlayTheEnding(), 300);

    EXPECT_TRUE(
        std::equal(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation)));
    for (const int member : { 1, 2, 3 })
        EXPECT_EQ(party.Characters[member]->Hp, party.Characters[member]->StatFinal[0]) << "member " << member;
    // The final battle counts as a win of the dive: 7 + 1 = 8, which beats the old best of 5.
    EXPECT_EQ(party.BestDiveVictories, 8) << "seven won before, and the lord";
    EXPECT_EQ(party.BestDiveExp, 900);
    // The dive's own counters start over once the bests have been taken from them.
    EXPECT_EQ(dungeon.DiveWins, 0);
    EXPECT_EQ(dungeon.DiveEscapes, 0);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIntro);
    EXPECT_EQ(story.world.eventList->Markers[5], nullptr);
}

TEST_F(FinalBattle, ALostFinalBattleGoesToTheTownAndLeavesTheGameUnwon)
{
    // Gives byte 7 a known 0, so the last check reads a real mark and not an absent file.
    WriteSettings({ 0, 0, 0 });
    // Set before the start, since the final battle is the one battle of this event.
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    story.Start(2013, 60, 109, 100);
    story.Play();
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    // Still 0, where a won ending leaves 2.
    EXPECT_EQ(story.Flag(2014), 0);
    EXPECT_EQ(SettingsBytes()[7], 0);
}

} // namespace

// The boss rushes: the sign-post, one battle of twelve stages handed over with its first boss, the flash and the
// prize, and the shadows of the old bosses woken by the first rush alone.
constexpr int kShadowFlags[] = { 134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023 };

// Plays whole rushes in one world, so a test can run the second after the first and see what the
// two leave behind together.
class BossRush : public testing::Test {
protected:
    void Play(int rush)
    {
        // Emptied before each rush: a second one in the same world would otherwise be appended,
        // and battles.at(0) would still be the first rush's.
        story.battles.clear();
        story.shown.clear();
        ASSERT_TRUE(PlayCase(story, { "", rush }));
    }
    void ExpectShadows(int flag)
    {
        for (const int shadow : kShadowFlags)
            EXPECT_EQ(story.Flag(shadow), flag) << "shadow " << shadow;
    }

    StoryWorld story;
};

TEST_F(BossRush, TheRushWakesTheShadowsAndGivesItsPrize)
{
    StoryWorld::Items(316, 0);
    // Zeroed so that a record written by mistake would show.
    story.world.party->DefeatCount[9001] = 0;
    Play(2020);
    EXPECT_EQ(Speakers(story), (std::vector<int>{ -1, 1, -1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2 }));
    ASSERT_EQ(story.battles.size(), 1u);
    EXPECT_EQ(story.battles[0].step, 110);
    EXPECT_EQ(story.battles[0].music, 210);
    EXPECT_EQ(story.battles[0].type, 100);
    EXPECT_EQ(story.battles[0].enemies, (std::array<int, 5>{ 0, 9001, 0, 0, 0 }));
    EXPECT_EQ(story.world.party->DefeatCount[9001], 0) << "a rush keeps no record";
    EXPECT_EQ(story.Flag(2020), 2);
    EXPECT_EQ(EquipNum[316], 1);
    // 1 means woken but not yet fought to the end, the same meaning 1 and 2 have for the events
    // above.
    ExpectShadows(1);
}

TEST_F(BossRush, TheStrongRushFirstLeavesTheShadowsAsleepAndBothWinsGiveAPrizeEach)
{
    StoryWorld::Items(316, 0);
    Play(2021);
    // Not the list of the first rush: the two differ from the fourth speaker on.
    EXPECT_EQ(Speakers(story), (std::vector<int>{ -1, 1, -1, 1, 4, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1 }));
    EXPECT_EQ(story.battles.at(0).type, 200);
    EXPECT_EQ(story.battles.at(0).enemies[1], 9301);
    EXPECT_EQ(story.Flag(2021), 2);
    EXPECT_EQ(EquipNum[316], 1);
    ExpectShadows(0);
    Play(2020);
    // Unlike the seals, this prize is added to what is held, so the second win makes two.
    EXPECT_EQ(EquipNum[316], 2);
    // The shadows wake now, which shows that it takes rush 2020 and not merely any rush won.
    ExpectShadows(1);
}

TEST_F(BossRush, ALostRushGoesToTheTownWithNothingWon)
{
    StoryWorld::Items(316, 0);
    PlayToDefeat(story, 2020);
    EXPECT_EQ(story.Flag(2020), 1);
    EXPECT_EQ(EquipNum[316], 0);
    ExpectShadows(0);
}

TEST_F(BossRush, TheFlashAndThePrizeWaitForTheirOwnFrameWhateverIsPressed)
{
    // Rush, step and the frames the step must last. Rush 2021 has its flash and its prize in two
    // steps, 131 and 140; for 2020 the one step 150 is tested.
    for (const auto& [rush, step, frames] :
        { std::tuple{ 2020, 150, 140 }, std::tuple{ 2021, 131, 140 }, std::tuple{ 2021, 140, 30 } }) {
        SCOPED_TRACE(testing::Message() << rush << " step " << step);
        // A world of its own for each row, as each one starts a rush from the beginning.
        StoryWorld world;
        world.Flag(rush) = 1;
        world.Start(rush);
        for (int i = 0; i < 20000 && world.Running() && world.Running()->Step != step; ++i)
            world.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        ASSERT_NE(world.Running(), nullptr);
        // Decide pressed on every other frame: the step ends on its own frame or the one after, never before.
        int held = 0;
        // Counts the frames spent in the step, starting with decide down; the limit of 1000 keeps
        // a step that does not end from looping on.
        while (world.Running()->Step == step && held < 1000)
            world.Frame(held++ % 2 == 0 ? DX_PAD_DECIDE : 0);
        // For a length of 140, 140 or 141 frames pass: a press on an earlier frame must have no
        // effect.
        EXPECT_GE(held, frames);
        EXPECT_LE(held, frames + 1);
    }
}
