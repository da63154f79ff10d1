// Floor 10's story played through the frame loop: every event and path, its speakers in order and its stores; the
// two guards' battle and joins; the recruit of リリカ or ザイン in both orders; the missing one of ティナ and ラザン.
#include "battle/battle.h"
#include "events/story/floor10_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

// Plays floor 10's events and checks the flags that tie them to one another and to other floors,
// since many scenes here arm, cancel or repeat another one. Table rows start from given flags,
// while the tests below set defeat counts, battle counts and members directly. Where order
// matters, one StoryWorld is kept for two runs, so that the member who joined in the first decides
// the second. Elsewhere a new world is made for each case, so nothing is left over from the case
// before.
class Floor10Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor10Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// These two lists serve both the table rows and the test that plays event 1018 twice, so a change
// to either scene's speakers has to be made only here.
const std::vector<int> kRazanJoins{ 2, 4, 1, 17, 2, 4, 17, 4, 2, 1, 17, 1, 4, 17, 1, 2, 17, 17, 4, 17, 17, 1, 17, 2,
    17 };
const std::vector<int> kTinaJoins{ 2, 31, 1, 16, 2, 31, 16, 31, 2, 1, 31, 16, 31, 16, 1, 16, 16, 31, 16, 1, 16, 2, 16,
    16 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor10Story, testing::Values(
    StoryCase{ "TheArrival", 1000, {}, {}, -1,
        { 2, 2, 1, 33, 1, 2, 33, 2, 4, 1, 1, 33, 4, 2, 1, 33, 1, 2, 33, 1, 33, 2, 1, 1, 4, 2 }, { { 1000, 2 } } },
    StoryCase{ "RazansTrackWhenTinaJoinedAtTheAltar", 1011, { { 513, 2 } }, {}, -1,
        { 2, 1, 2, 1, 4, 1, 4, 4, 2, 1 }, { { 1011, 2 }, { 1018, 1 } } },
    StoryCase{ "TinasNotesWhenRazanJoinedAtTheAltar", 1011, { { 513, 3 } }, {}, -1,
        { 2, 1, 2, 1, 31, 1, 31, 2, 31, 1, 31, 1 }, { { 1011, 2 }, { 1018, 1 } } },
    StoryCase{ "LirikaFirstMet", 1012, {}, {}, -1,
        { 38, 2, 32, 38, 32, 38, 38, 32, 1, 38, 2, 38, 2, 38, 1, 38, 38, 32, 38, 32, 2, 38, 1, 38, 2, 38, 1 },
        { { 1012, 2 }, { 1013, 1 } } },
    StoryCase{ "LirikaWaitsForTheBlackGear", 1013, {}, {}, -1, { 38, 1, 38, 2, 38, 1 }, { { 1013, 1 } } },
    StoryCase{ "LirikaFarewell", 1014, {}, {}, -1,
        { 39, 38, 2, 38, 39, 39, 38, 39, 39, 38, 38, 39, 38, 38, 1, 38, 39, 1, 39, 2, 1 },
        { { 1014, 2 }, { 1213, 1 } } },
    StoryCase{ "ZainMetAgain", 1015, {}, {}, -1, { 39, 2, 32, 39, 32, 32, 39, 39, 39, 1, 39, 32, 39, 2, 39, 1, 39 },
        { { 1015, 2 }, { 1016, 1 } } },
    StoryCase{ "ZainWaitsForTheWhiteGear", 1016, {}, {}, -1, { 39, 1, 39 }, { { 1016, 1 } } },
    StoryCase{ "ZainFarewell", 1017, {}, {}, -1,
        { 38, 39, 1, 39, 38, 38, 39, 38, 38, 39, 39, 38, 39, 39, 2, 39, 38, 1, 38, 2, 1 },
        { { 1017, 2 }, { 1213, 1 } } },
    StoryCase{ "RazanJoinsWhenTinaHas", 1018, { { 1110, 2 }, { 1020, 2 }, { 1112, 1 } }, {}, 16, kRazanJoins,
        { { 1018, 2 }, { 1110, 1 }, { 1210, 0 } }, {}, 17 },
    StoryCase{ "TinaJoinsWhenRazanHas", 1018, { { 1020, 2 }, { 1112, 2 } }, {}, -1, kTinaJoins,
        { { 1018, 2 }, { 1110, 1 }, { 1210, 1 } }, {}, 16 },
    StoryCase{ "TheSteamGearStaysStill", 1019, {}, {}, -1, { 2, 10, 1, 10 }, { { 1019, 1 } } },
    StoryCase{ "TheGearsTurnTowardsTheGarden", 1020, {}, {}, -1, { 2, 2, 1, -1, 2, 1, 2, 1, 2 },
        { { 1020, 2 }, { 1112, 1 } } },
    StoryCase{ "TheGateOfHeavenInTheDark", 1021, {}, {}, -1,
        { 1, 2, 1, 2, 106, 42, 106, 106, 42, 44, 106, 44, 106, 42, 44, 106, 1, 2, 1, 2, 1 }, { { 1021, 2 } } }),
    ParamName());
// clang-format on

TEST(Floor10StoryLines, TheFirstMeetingsCloseOnTheRecruitsOwnWaitingLines)
{
    StoryWorld met;
    ASSERT_TRUE(PlayCase(met, { "", 1012 }));
    StoryWorld waiting;
    ASSERT_TRUE(PlayCase(waiting, { "", 1013 }));
    ASSERT_EQ(met.shown.size(), 27u);
    ASSERT_EQ(waiting.shown.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(met.shown[22 + i].text, waiting.shown[1 + i].text) << i;
    StoryWorld zain;
    ASSERT_TRUE(PlayCase(zain, { "", 1015 }));
    StoryWorld zainWaiting;
    ASSERT_TRUE(PlayCase(zainWaiting, { "", 1016 }));
    ASSERT_EQ(zain.shown.size(), 17u);
    EXPECT_EQ(zain.shown[15].text, zainWaiting.shown[1].text);
    EXPECT_EQ(zain.shown[16].text, zainWaiting.shown[2].text);
}

TEST(Floor10StoryLines, TheSteamGearTurnsOnlyWithFioAndElmaBothSeasoned)
{
    struct Counts {
        int fio;
        int elma;
    };
    // Each of the first two pairs misses one limit by a single battle, and the last meets both.
    // Only that one may give the 23 lines and set flag 1019 to 2, the value that floor 8's fourth
    // thicket needs to open; the others stay at four lines and 1.
    for (const Counts c : { Counts{ 299, 150 }, Counts{ 300, 149 }, Counts{ 300, 150 } }) {
        SCOPED_TRACE(testing::Message() << c.fio << " and " << c.elma);
        StoryWorld story;
        story.Battles(10, c.fio);
        story.Battles(13, c.elma);
        ASSERT_TRUE(PlayCase(story, { "", 1019 }));
        const bool both = c.fio >= 300 && c.elma >= 150;
        EXPECT_EQ(story.Flag(1019), both ? 2 : 1);
        EXPECT_EQ(story.shown.size(), both ? 23u : 4u);
    }
}

// Whichever gear falls first decides who joins on this floor; the other's scenes are cancelled, also the first
// meeting that never played, and the farewell waits on the other's cell.
TEST(Floor10Recruits, TheFirstGearBeatenDecidesWhoJoins)
{
    // One order of events: the recruiting event to play, the index of the defeat count that
    // unlocks it, the member it brings and the flags expected afterwards.
    struct Order {
        int recruit;
        int wanderer;
        int member;
        std::vector<std::pair<int, int>> flagsAfter;
    };
    // In the first row event 1013 ends at 2 and clears 1015 and 1016, the other recruit's meeting
    // and waiting scenes, while 1017, the other's farewell, is armed with 1. Its own meeting 1012
    // keeps its 2 and its own farewell 1014 stays 0. The second row is the mirror image.
    const Order orders[] = {
        { 1013, 8100, 38, { { 1013, 2 }, { 1015, 0 }, { 1016, 0 }, { 1017, 1 }, { 1012, 2 }, { 1014, 0 } } },
        { 1016, 8101, 39, { { 1016, 2 }, { 1012, 0 }, { 1013, 0 }, { 1014, 1 }, { 1015, 2 }, { 1017, 0 } } },
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.recruit);
        StoryWorld story;
        // The recruit's own first meeting is marked as played with 2, and the other one's is left
        // armed with 1. That makes the expected 0 a real cancellation and not a flag that was
        // never set.
        story.Flag(1012) = o.recruit == 1013 ? 2 : 1;
        story.Flag(1015) = o.recruit == 1016 ? 2 : 1;
        // Stands in for a won battle, so the event can be played without fighting. It then shows
        // 14 lines instead of the six or three of the waiting scenes.
        story.world.party->DefeatCount[o.wanderer] = 1;
        ASSERT_TRUE(PlayCase(story, { "", o.recruit }));
        EXPECT_EQ(story.shown.size(), 14u);
        for (const auto& [flag, value] : o.flagsAfter)
            EXPECT_EQ(story.Flag(flag), value) << "flag " << flag;
        EXPECT_EQ(story.world.party->JoinedFlag[o.member], 1);
        EXPECT_EQ(story.world.party->JoinedFlag[o.member == 38 ? 39 : 38], 0);
    }
}

TEST(Floor10MissingMember, EveryRunReArmsTheGardenSceneAndWithNeitherJoinedTinaComesFirst)
{
    StoryWorld story;
    // Starts at 2, as if the garden scene had been played, so that the 1 expected afterwards can
    // only come from event 1018 writing it.
    story.Flag(1110) = 2;
    ASSERT_TRUE(PlayCase(story, { "", 1018 }));
    EXPECT_EQ(Speakers(story), kTinaJoins);
    EXPECT_EQ(story.Flag(1110), 1);
    EXPECT_EQ(story.world.party->JoinedFlag[16], 1);
    EXPECT_EQ(story.world.party->JoinedFlag[17], 0);
    // The town's repair arms it again while ラザン is missing; the next run brings him.
    story.shown.clear();
    ASSERT_TRUE(PlayCase(story, { "", 1018 }));
    EXPECT_EQ(Speakers(story), kRazanJoins);
    EXPECT_EQ(story.world.party->JoinedFlag[17], 1);
}

TEST(Floor10Guards, BothGuardsAreFoughtInOneBattleRecordedAndJoin)
{
    StoryWorld story;
    for (const int member : { 36, 37 })
        story.world.party->DefeatCount[member == 36 ? 9100 : 9101] = 0;
    const int average = story.world.party->AverageLevel();
    ASSERT_TRUE(PlayCase(story, { "", 1010 }));
    ASSERT_EQ(story.battles.size(), 1u);
    EXPECT_EQ(story.battles[0].music, 220);
    EXPECT_EQ(story.battles[0].type, 1);
    // Both guards share one battle, in the first and third of the five places, which is why a
    // single victory has to write two records.
    EXPECT_EQ(story.battles[0].enemies, (std::array<int, 5>{ 9100, 0, 9101, 0, 0 }));
    // Handed over from step 301, the battle returns to step 310, where 36 speaks first.
    EXPECT_EQ(story.battles[0].step, 301);
    const auto resumed = std::ranges::find_if(story.shown, [](const StoryWorld::Shown& s) { return s.step > 301; });
    // Guards the two reads through the iterator below: if no line came after step 301, the search
    // returns the end, which must not be dereferenced.
    ASSERT_NE(resumed, story.shown.end());
    EXPECT_EQ(resumed->step, 310);
    EXPECT_EQ(resumed->speaker, 36);
    EXPECT_EQ(story.world.party->DefeatCount[9100], average);
    EXPECT_EQ(story.world.party->DefeatCount[9101], average);
    EXPECT_EQ(Speakers(story),
        (std::vector<int>{ 2, 1, 2, 1, 1, 2, 1, 36, 37, 36, 37, 36, 2, 37, 1, 2, 36, 36, 1, 2, 37, 36, 2, 36, 36, 1, 37,
            36, 2, 36, 36, 37, 36, 1, 2, 36, 37, 36, 37, 36, 1 }));
    EXPECT_EQ(story.Flag(1010), 2);
    EXPECT_EQ(story.world.party->JoinedFlag[36], 1);
    EXPECT_EQ(story.world.party->JoinedFlag[37], 1);
}

} // namespace
