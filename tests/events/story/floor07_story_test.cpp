// Floor 7's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, the counted versions of the forest witch's scene, both versions of 714 and the glimpses' fixed length.
#include "events/story/floor07_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <algorithm>

namespace {

class Floor07Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor07Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// Both roots play the same speakers, so only the flags in their rows tell them apart: each sets
// its own to 2 and leaves the other at 0.
const std::vector<int> kRootSpeakers{ 2, 1, 2, 1, 2, 6 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor07Story, testing::Values(
    StoryCase{ "Arrival", 700, {}, {}, -1, { 1, 2, 24, 2, 11, 3, 11, 1, 2, 11, 3, 2, 3, 24, 1, 24, 2 }, { { 700, 2 } } },
    StoryCase{ "TheFirstGlimpse", 710, {}, {}, -1, { 25, 25, 2, 25, 1, 2, 25, 2, 1, 2, 25 },
        { { 710, 2 }, { 722, 1 } } },
    StoryCase{ "TheSecondGlimpse", 722, {}, {}, -1, { 22, 22, 2, 22, 2, 2, 22 }, { { 722, 2 }, { 723, 1 } } },
    StoryCase{ "TheThirdGlimpse", 723, {}, {}, -1, { 2, 2, 1, 2, 1, 25, 25, 1, 25, 2, 25, 1, 2, 1, 2, 1 },
        { { 723, 2 }, { 721, 1 } } },
    StoryCase{ "TheSilverSaintFreedAndJoining", 721, {}, {}, -1,
        { 2, 1, 1, 2, 28, 2, 2, 1, 28, 2, 2, 28, 1, 28, 2, 1, 3, 1, 3, 28, 3, 28, 1, 3, 3, 28, 2, 3, 1, 28, 2, 28, 1,
          3, 28 },
        { { 721, 2 } }, {}, 28 },
    StoryCase{ "IsanasPromise", 712, {}, {}, -1,
        { 0, 2, 1, 1, 2, 27, 1, 2, -1, 27, 1, 27, 27, 1, 27, 2, 1, 27, 1, 2, 27, 1, 27, 27, 2, 27, 27, 1, 2, 1, 27 },
        { { 712, 2 }, { 718, 1 }, { 719, 1 }, { 720, 1 }, { 816, 1 }, { 817, 1 } } },
    StoryCase{ "TheWestRoot", 719, {}, {}, -1, kRootSpeakers, { { 719, 2 }, { 720, 0 } } },
    StoryCase{ "TheEastRoot", 720, {}, {}, -1, kRootSpeakers, { { 720, 2 }, { 719, 0 } } },
    StoryCase{ "TheWitchWithNoRootQuieted", 718, { { 719, 1 }, { 720, 1 }, { 816, 1 }, { 817, 1 } }, {}, -1,
        { 27, 2, 27 }, { { 718, 1 } } },
    StoryCase{ "TheWitchWithSomeRootsQuieted", 718, { { 719, 2 }, { 720, 2 }, { 816, 1 }, { 817, 1 } }, {}, -1,
        { 27, 1, 27, 2, 27, 2, 27, 1 }, { { 718, 1 } } },
    StoryCase{ "TheWitchFallsAndIsanaJoins", 718, { { 719, 2 }, { 720, 2 }, { 816, 2 }, { 817, 2 } }, {}, -1,
        { 2, 1, 27, 1, 2, 1, 2, 2, 1, 27, 2, 1, 27, 2, 1, 27 }, { { 718, 2 } }, {}, 27 },
    StoryCase{ "LilikaDancesForTheFrozen", 713, { { 818, 0 } }, {}, -1,
        { 0, 1, 38, 2, 1, 38, 2, 1, 38, 1, 38, 38, 2, 38, 1, 2, 1, 38, 38, 2, 1, 2 }, { { 713, 2 }, { 818, 1 } } },
    StoryCase{ "CattleyaJoinsAfterTinasEnding", 714, { { 513, 2 } }, {}, -1,
        { 0, 1, 16, 31, 30, 16, 1, 30, 1, 31, 16, 4, 31, 30, 16, 30, 30, 1, 30, 2, 30, 2, 31, 30, 31, 4, 30, 1 },
        { { 714, 2 }, { 1011, 1 } }, {}, 30 },
    StoryCase{ "YomiJoinsAfterRazansEnding", 714, { { 513, 3 } }, {}, -1,
        { 0, 1, 17, 31, 30, 17, 31, 17, 30, 1, 30, 30, 31, 30, 30, 1, 30, 31, 31, 1, 31 },
        { { 714, 2 }, { 1011, 1 } }, {}, 31 },
    StoryCase{ "EstelleAndClauPassThrough", 715, {}, {}, -1,
        { 2, 1, 44, 42, 2, 1, 44, 2, 44, 44, 42, 6, 44, 3, 3, 42, 44, 44, 1, 42, 44, 42, 44, 2, 1, 2, 2 },
        { { 715, 2 } } },
    StoryCase{ "FiosFlowersOpenABelfryThicket", 729, { { 819, 1 } }, {}, -1, { 2, 10, 10, 1, 6, 1, 6 },
        { { 729, 2 }, { 819, 2 } } },
    StoryCase{ "AnUnarmedThicketOpensAsWell", 729, { { 819, 0 } }, {}, -1, {}, { { 819, 2 } } },
    StoryCase{ "TheEarthStoneWon", 716, {}, { { 844, 0 } }, -1, { 2, 25, 2, 1, 25, 2, 1, 1, 25, 2, 1 },
        { { 716, 2 } }, { { 844, 1 } } },
    StoryCase{ "TheLightStoneWon", 717, {}, { { 845, 0 } }, -1, { 1, 4, 2, 1, 4, 2, 4, 2, 4, 2, 1 },
        { { 717, 2 } }, { { 845, 1 } } }),
    ParamName());
// clang-format on

/// The text of the `n`th row of event 718's step `step`.
std::string WitchLine(int step, int n)
{
    // n goes down only on rows of the wanted step, because the right side of the condition is not
    // evaluated for others. For n = 1 the first match lowers it to 0 and the second is returned;
    // with too few matches the result is an empty string.
    for (const TalkLine& line : kEvent718Lines) {
        if (line.step == step && n-- == 0)
            return line.text;
    }
    return {};
}

TEST(Floor07StoryWitch, TheWitchKeepsTheCountOfQuietedRootsFromTheOpeningOn)
{
    // Runs from none to all four, since the count is kept whichever version follows.
    for (int quieted = 0; quieted <= 4; ++quieted) {
        SCOPED_TRACE(quieted);
        StoryWorld story;
        const int roots[] = { 719, 720, 816, 817 };
        // With quieted at 2, 719 and 720 get 2 while 816 and 817 stay at 1.
        for (int i = 0; i < 4; ++i)
            story.Flag(roots[i]) = i < quieted ? 2 : 1;
        story.Flag(718) = 1;
        const CEvent& witch = story.Start(718);
        // No key is given: step 0 passes by itself, and the count must be in the work slot as soon
        // as it is over.
        while (witch.Step == 0)
            story.Frame();
        EXPECT_EQ(witch.Work[0], quieted);
    }
}

TEST(Floor07StoryWitch, TheCountedLinesFollowHowManyRootsAreQuieted)
{
    // 0 and 4 are left out because they lead to other versions, with three and sixteen lines in
    // the table above.
    for (int quieted = 1; quieted <= 3; ++quieted) {
        SCOPED_TRACE(quieted);
        StoryWorld story;
        // Floor 8's two roots count as the floor's own; a root at 1 is armed, not quieted.
        const int roots[] = { 816, 719, 817, 720 };
        // With one root quieted it is 816, so a count that looked only at 719 and 720 would find
        // none and play the wrong version.
        for (int i = 0; i < 4; ++i)
            story.Flag(roots[i]) = i < quieted ? 2 : 1;
        ASSERT_TRUE(PlayCase(story, { "", 718 }));
        // Eight lines, as in the table's row for some roots, and enough for the lookups of entries
        // 5 and 6.
        ASSERT_EQ(story.shown.size(), 8u);
        // Steps 550 and 560 hold a row for each count from 1 to 3, and one root takes the first
        // row, so the index is the count less one.
        EXPECT_EQ(story.shown[5].text, WitchLine(550, quieted - 1));
        EXPECT_EQ(story.shown[6].text, WitchLine(560, quieted - 1));
        EXPECT_EQ(story.Flag(718), 1);
    }
}

TEST(Floor07StoryPipi, HerThirdClueNeedsTwoHundredBattles)
{
    // Completing this scene arms 811, which continues member 12's chain on the next floor.
    ExpectCountedScene({ 711, 12, 200, { 12, 1, 12, 12, 2 }, { 12, 12, 1, 12, 2, 1, 12, 1 }, 811 });
}

TEST(Floor07StoryGlimpse, AGlimpseLastsNinetyFramesWhateverIsPressed)
{
    for (const int event : { 710, 722, 723 }) {
        SCOPED_TRACE(event);
        // 722 has its glimpse at step 20, the other two at step 10.
        const int glimpseStep = event == 722 ? 20 : 10;
        StoryWorld story;
        story.Flag(event) = 1;
        story.Start(event);
        int frames = 0;
        // The steps before the glimpse are played too. The loop ends when the step number passes
        // the glimpse or the event is over, and 2000 frames is the limit if neither happens.
        for (int i = 0; i < 2000 && story.Running() && story.Running()->Step <= glimpseStep; ++i) {
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
            // Counted after the frame, when the event may already have ended, so Running is asked
            // again. Decide on every second frame would bring the total under 90 if a key could
            // cut the glimpse short.
            frames += story.Running() && story.Running()->Step == glimpseStep ? 1 : 0;
        }
        EXPECT_EQ(frames, 90);
    }
}

class Floor07Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor07Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    // 718 plays its winning version only with all four roots at 2; the other events of the table
    // are played with them set as well.
    for (const int root : { 719, 720, 816, 817 })
        story.Flag(root) = 2;
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor07Battles,
    testing::Values(BattleCase{ 721, 140, 220, { 0, 9076, 0, 0, 0 }, 9076 },
        BattleCase{ 718, 1070, 210, { 0, 9075, 0, 0, 0 }, 9075 },
        BattleCase{ 716, 90, 210, { 0, 9073, 0, 0, 0 }, 9073 },
        BattleCase{ 717, 100, 210, { 0, 9074, 0, 0, 0 }, 9074 }));

TEST(Floor07StoryRecords, TheSummonedEnemiesRecordsAreWrittenWhetherOrNotTheyCame)
{
    struct Summons {
        int event;
        std::vector<int> records;
    };
    for (const Summons& c : { Summons{ 721, { 9077, 9078 } }, Summons{ 718, { 9079 } } }) {
        SCOPED_TRACE(c.event);
        StoryWorld story;
        for (const int root : { 719, 720, 816, 817 })
            story.Flag(root) = 2;
        // Cleared first, so an average found afterwards must have been written during the play.
        for (const int record : c.records)
            story.world.party->DefeatCount[record] = 0;
        // Read before the play, because 721 and 718 each end with a new member, who may change the
        // average.
        const int average = story.world.party->AverageLevel();
        ASSERT_TRUE(PlayCase(story, { "", c.event }));
        for (const int record : c.records)
            EXPECT_EQ(story.world.party->DefeatCount[record], average) << record;
    }
}

} // namespace
