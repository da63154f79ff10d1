// Floor 8's story played through the frame loop: every event and branch, its speakers in order, its stores and its
// battles; the thresholds one short and met; the thickets closed and open.
#include "events/story/floor08_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <algorithm>

namespace {

// Plays floor 8's events one at a time in a StoryWorld and compares what each leaves behind: the
// speakers of its lines, its flags, its items and whoever joined. The table rows cover branches
// chosen by flags and items, while the separate tests build their own worlds to set battle counts
// or the record of items once obtained. Those tests read story.shown, which holds step, speaker
// and text for each line, because two versions of a scene can share speakers and still differ in
// text. In the flag lists a played event ends at 2, and one still waiting stays at 1.
class Floor08Story : public testing::TestWithParam<StoryCase> {
protected:
    // GoogleTest builds a new fixture object for each row, so flags, joined members and shown
    // lines held here cannot carry over from one row to the next.
    StoryWorld story;
};

TEST_P(Floor08Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// Speakers shared by events 821 to 824, which differ only in the flag that opens them: 512, 813,
// 1019 and 1312. Each closed row sets that flag to 1 and each open row to 2, so the pair shows
// that a started but unfinished condition is not enough.
const std::vector<int> kThicketClosed{ 1, 2 };
const std::vector<int> kThicketOpen{ -1, 1, 10 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor08Story, testing::Values(
    StoryCase{ "IrisAsksForThreeCrystals", 810, {}, {}, -1,
        { 32, 2, 1, 32, 32, 2, 1, 32, 2, 1, 1, 32, 2, 32, 32, 1, 32, 1, 32, 32, 2, 32, 32, 2, 32, 1, 32, 2, 32 },
        { { 810, 2 }, { 812, 1 } } },
    StoryCase{ "PipiUnsureBelowTwoHundredBattles", 811, {}, {}, -1, { 12, 1, 12, 12, 2 }, { { 811, 1 }, { 914, 0 } } },
    StoryCase{ "IrisWaitsWithTwoCrystals", 812, {}, { { kHeartCrystal, 2 } }, -1, { 32, 1, 32, 2 },
        { { 812, 1 }, { 1012, 0 }, { 1015, 0 } }, { { kHeartCrystal, 2 } } },
    StoryCase{ "IrisTakesThreeOfThreeAndJoins", 812, {}, { { kHeartCrystal, 3 } }, -1,
        { 2, 32, 1, 32, 2, 32, 1, 2, 32, 2, 1, 2, 1, 2, 1, 1, 32, 32, 1, 32, 2, 32, 1, 32, 1, 2, 1, 2, 1, 32 },
        { { 812, 2 }, { 1012, 1 }, { 1015, 1 } }, { { kHeartCrystal, 0 } }, 32 },
    StoryCase{ "IrisTakesThreeOfFive", 812, {}, { { kHeartCrystal, 5 } }, -1, {}, { { 812, 2 } },
        { { kHeartCrystal, 2 } }, 32 },
    StoryCase{ "TheFlowerStaysFrozen", 813, {}, {}, -1, { 2, 1, 24, 2, 1 }, { { 813, 1 } } },
    StoryCase{ "SenaCutsTheFirstRoot", 816, {}, {}, -1, { 2, 1, 2, 1, 2, 6 }, { { 816, 2 }, { 817, 0 } } },
    StoryCase{ "SenaCutsTheSecondRoot", 817, {}, {}, -1, { 2, 1, 2, 1, 2, 6 }, { { 817, 2 }, { 816, 0 } } },
    StoryCase{ "ZainPassesThrough", 818, {}, {}, -1,
        { 0, 2, 39, 2, 1, 39, 39, 2, 1, 39, 1, 39, 39, 2, 1, 39, 2, 39, 1, 39, 39, 1, 2 },
        { { 818, 2 }, { 810, 1 } } },
    StoryCase{ "TheThicketOverTheIceChambersNeverGives", 819, { { 318, 2 }, { 512, 2 }, { 813, 2 } }, {}, -1,
        { 1, 6, 2, 6, 1, 2 }, { { 819, 1 } } },
    StoryCase{ "TheFlowerThicketClosed", 820, { { 318, 1 } }, {}, -1, { 1, 6 }, { { 820, 1 } } },
    StoryCase{ "TheFlowerThicketOpen", 820, { { 318, 2 } }, {}, -1, { 1, 6, 10, 1, 10, 6, -1, 1, 10 },
        { { 820, 2 } } },
    StoryCase{ "TheSecondThicketClosed", 821, { { 512, 1 } }, {}, -1, kThicketClosed, { { 821, 1 } } },
    StoryCase{ "TheSecondThicketOpen", 821, { { 512, 2 } }, {}, -1, kThicketOpen, { { 821, 2 } } },
    StoryCase{ "TheThirdThicketClosed", 822, { { 813, 1 } }, {}, -1, kThicketClosed, { { 822, 1 } } },
    StoryCase{ "TheThirdThicketOpen", 822, { { 813, 2 } }, {}, -1, kThicketOpen, { { 822, 2 } } },
    StoryCase{ "TheFourthThicketClosed", 823, { { 1019, 1 } }, {}, -1, kThicketClosed, { { 823, 1 } } },
    StoryCase{ "TheFourthThicketOpen", 823, { { 1019, 2 } }, {}, -1, kThicketOpen, { { 823, 2 } } },
    StoryCase{ "TheFifthThicketClosed", 824, { { 1312, 1 } }, {}, -1, kThicketClosed, { { 824, 1 } } },
    StoryCase{ "TheFifthThicketOpen", 824, { { 1312, 2 } }, {}, -1, kThicketOpen, { { 824, 2 } } },
    StoryCase{ "OboroTestsAndJoins", 814, {}, {}, -1,
        { 1, 2, 43, 2, 1, 43, 43, 1, 2, 1, 43, 43, 10, 10, 2, 43, 10, 43, 43, 1, 43, 2, 43, 10, 2, 1, 43, 43, 2, 43,
          10, 43, 2, 1, 43, 1, 2, 10, 43, 43 },
        { { 814, 2 } }, {}, 43 },
    StoryCase{ "HarukaFreedAndJoins", 815, {}, {}, -1,
        { 0, 2, 1, 0, 103, 1, 103, 105, 1, 2, 103, 2, 1, 105, 103, 105, 2, 1, 105, 0, 33, 33, 1, 6, 2, 33, 33, 1, 6,
          33, 1, 33, 2, 6, 33, 33, 1, 33, 33, 2, 1, 25, 1, 25, 1, 6, 1, 33, 33, 2, 6, 2, 33, 33, 1, 33, 33, 1, 2, 33,
          33, 2, 3, 2, 3, 1, 2, 2, 6, 33, 1, 33, 33, 1, 33, 2, 33, 6, 1, 33 },
        { { 815, 2 } }, {}, 33 }),
    ParamName());
// clang-format on

std::vector<int> ShownSteps(const StoryWorld& story)
{
    std::vector<int> steps;
    for (const StoryWorld::Shown& shown : story.shown)
        steps.push_back(shown.step);
    return steps;
}

bool Showed(const StoryWorld& story, int step)
{
    // Kept in a local because std::ranges::find on a temporary vector returns a dangling
    // placeholder instead of an iterator, and the result has to be compared with the end of the
    // same vector.
    const std::vector<int> steps = ShownSteps(story);
    return std::ranges::find(steps, step) != steps.end();
}

TEST(Floor08StoryLines, IrisSpeaksOfTheCrystalsAsFoundWhenOneWasEverObtainedEvenIfNoneIsCarried)
{
    for (const bool obtained : { false, true }) {
        StoryWorld story;
        // Written in both passes, with 0 as well as 1, because this array is not part of story and
        // a new StoryWorld is no reason to expect a cleared entry. The number carried is not
        // touched here; only the obtained mark separates step 210 from step 250.
        EquipObtained[kHeartCrystal] = obtained ? 1 : 0;
        ASSERT_TRUE(PlayCase(story, { "", 810 }));
        EXPECT_EQ(Showed(story, 210), obtained);
        EXPECT_EQ(Showed(story, 250), !obtained);
        EXPECT_TRUE(Showed(story, 300)) << "both versions end on the same lines";
    }
}

TEST(Floor08StoryLines, PipiTellsOfTheWardOnlyFromTwoHundredBattles)
{
    // One battle short and exactly enough: 199 must give the five unsure lines, leaving 811 at 1
    // and 914 at 0, while 200 gives the nine warning lines, 811 at 2 and 914 at 1. A comparison
    // written as greater than 200 would fail the second pass.
    for (const int battles : { 199, 200 }) {
        StoryWorld story;
        story.Battles(12, battles);
        ASSERT_TRUE(PlayCase(story, { "", 811 }));
        const bool tells = battles >= 200;
        const std::vector<int> warned{ 12, 12, 1, 12, 2, 1, 2, 1, 2 };
        const std::vector<int> unsure{ 12, 1, 12, 12, 2 };
        EXPECT_EQ(Speakers(story), tells ? warned : unsure) << battles;
        EXPECT_EQ(story.Flag(811), tells ? 2 : 1) << battles;
        EXPECT_EQ(story.Flag(914), tells ? 1 : 0) << battles;
    }
}

TEST(Floor08StoryLines, TheFlowerThawsOnlyWithFioAndMarilBothSeasoned)
{
    const std::vector<int> thawed{ 2, 1, 24, 2, 10, 2, 10, 10, 2, 10, 24, 10, 2, 10, 1, 24, 24, 1, 10, 24, 2, 10, 24,
        10, 1, 10, 1, 10, 24, 2, 1, 2 };
    struct Counts {
        int fio;
        int maril;
    };
    // The first pair is short only by Fio's one battle, the second only by Maril's, and the third
    // meets both limits exactly. An event that accepted either count alone would thaw the flower
    // in one of the first two passes.
    for (const Counts counts : { Counts{ 199, 120 }, Counts{ 200, 119 }, Counts{ 200, 120 } }) {
        SCOPED_TRACE(testing::Message() << counts.fio << " and " << counts.maril);
        StoryWorld story;
        story.Battles(10, counts.fio);
        story.Battles(24, counts.maril);
        ASSERT_TRUE(PlayCase(story, { "", 813 }));
        const bool both = counts.fio >= 200 && counts.maril >= 120;
        // The speakers are compared for the thawed version only; the frozen version's list is in
        // the row TheFlowerStaysFrozen. The checks on flag 813 and step 330 run in all three
        // passes.
        if (both) {
            EXPECT_EQ(Speakers(story), thawed);
        }
        EXPECT_EQ(story.Flag(813), both ? 2 : 1);
        EXPECT_EQ(Showed(story, 330), both);
    }
}

TEST(Floor08StoryLines, TheThicketsOpenAndCloseWithTheSameLineTexts)
{
    StoryWorld closed;
    ASSERT_TRUE(PlayCase(closed, { "", 820 }));
    StoryWorld open;
    open.Flag(318) = 2;
    ASSERT_TRUE(PlayCase(open, { "", 820 }));
    ASSERT_EQ(closed.shown.size(), 2u);
    ASSERT_EQ(open.shown.size(), 9u);
    EXPECT_EQ(open.shown[0].text, closed.shown[0].text);
    EXPECT_EQ(open.shown[1].text, closed.shown[1].text);
    StoryWorld other;
    other.Flag(512) = 2;
    ASSERT_TRUE(PlayCase(other, { "", 821 }));
    ASSERT_EQ(other.shown.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(other.shown[i].text, open.shown[6 + i].text);
}

class Floor08Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor08Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// In both rows the enemy stands in the second of the five places, and its number is given again as
// the last value, for the record checked after the victory.
INSTANTIATE_TEST_SUITE_P(Events, Floor08Battles,
    testing::Values(BattleCase{ 814, 320, 220, { 0, 9081, 0, 0, 0 }, 9081 },
        BattleCase{ 815, 200, 220, { 0, 9080, 0, 0, 0 }, 9080 }));

TEST(Floor08BossDefeat, ALostBossBattleInTheTownLeavesTheFlagArmedAndNobodyJoined)
{
    for (const int event : { 814, 815 }) {
        StoryWorld story;
        story.outcome = StoryWorld::Outcome::DefeatToTown;
        // The return value is left unchecked because a defeat takes the party to the town instead
        // of through the event's remaining lines. What counts is the state left: the town scene,
        // the flag still at 1 and nobody joined.
        PlayCase(story, { "", event });
        EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown) << event;
        EXPECT_EQ(story.Flag(event), 1) << event;
        // Event 814 brings member 43 and event 815 member 33, the same numbers that end their rows
        // in the story table.
        EXPECT_EQ(story.world.party->JoinedFlag[event == 814 ? 43 : 33], 0) << event;
    }
}

} // namespace
