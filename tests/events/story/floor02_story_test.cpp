// Floor 2's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, and the follow-ups it arms only when its partners on other floors are done.
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <set>

namespace {

class Floor02Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

// The follow-ups are shared between floors: 214 arms 510 only when 310 and 416 are both at 2,
// whichever of the three is played last; with one of them open 510 stays 0. In the same way 220
// arms 513 only once 413 is at 2.
TEST_P(Floor02Story, PlaysItsLinesAndStores)
{
    // Event 220 needs both 824 and 825: with one of them it keeps it and waits, with both it takes
    // them down to 0, even two of 824, and gives one 826. Event 218 takes three of item 561, so
    // five leave two. The find of 214 sets 821 to 1 rather than adding, so a count of 4 ends at 1.
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor02Story, testing::Values(
    StoryCase{ "Arrival", 200, {}, {}, -1, { 2, 4, 3, 6, 1, 6, 4, 1, 2 }, { { 200, 2 } } },
    StoryCase{ "KazamiShowsTheRoamersAndJoins", 210, {}, {}, -1,
        { 2, 6, 9, 6, 2, 4, 1, 4, 1, 4, 1, 4, 6, 2, 4, 4, 4, 2, 4, 4, 1, 2, 9, 1, 4, 6, 4, 2, 1 },
        { { 210, 2 }, { 43, 1 } }, {}, 9 },
    StoryCase{ "TheWitheredShrine", 211, {}, {}, -1, { 3, 1, 3, 2, 3, 1, 2, 1, 2, 3, 2, 3, 3 },
        { { 211, 2 }, { 218, 1 } } },
    StoryCase{ "TheShrineWaitsWithTwoOres", 218, {}, { { 561, 2 } }, -1, { 2, 3, 2, 3 }, { { 218, 1 } },
        { { 561, 2 } } },
    StoryCase{ "ThreeOresWakeFio", 218, {}, { { 561, 3 } }, -1,
        { 1, 2, 3, 3, 2, 10, 1, 2, 3, 10, 2, 10, 1, 2, 10, 10, 10, 2, 10, 1, 10, 3, 3, 10, 1 }, { { 218, 2 } },
        { { 561, 0 } }, 10 },
    StoryCase{ "FioTakesOnlyThreeOfFive", 218, {}, { { 561, 5 } }, -1, {}, { { 218, 2 } }, { { 561, 2 } }, 10 },
    StoryCase{ "TinaTestsHerSpell", 212, {}, {}, -1,
        { 1, 16, 16, 2, 16, 16, 1, 16, 16, 2, 16, 1, 16, 16, 2, 16, 16, 2, 1, 16, 2, 16, 1, 2, 16 },
        { { 212, 2 }, { 213, 1 } } },
    StoryCase{ "CattleyaSeeksTheMask", 213, {}, {}, -1,
        { 1, 2, 30, 30, 1, 2, 30, 30, 2, 1, 30, 30, 2, 30, 1, 30, 30, 2, 1 },
        { { 213, 2 }, { 220, 1 }, { 313, 1 }, { 315, 1 } } },
    StoryCase{ "TheWatchAloneIsNotEnough", 220, {}, { { 824, 1 }, { 825, 0 } }, -1, { 1, 30, 30, 2, 1 },
        { { 220, 1 } }, { { 824, 1 } } },
    StoryCase{ "TheNecklaceAloneIsNotEnough", 220, {}, { { 824, 0 }, { 825, 1 } }, -1, { 1, 30, 30, 2, 1 },
        { { 220, 1 } }, { { 825, 1 } } },
    StoryCase{ "TheMaskIsMendedBefore413", 220, { { 413, 1 } }, { { 824, 2 }, { 825, 1 }, { 826, 0 } }, -1,
        { 30, 2, 30, 1, 30, 2, 30, 30, 1, 30, 30, 30, 2, 1, 30, 1, 30, 2, 1, 2 },
        { { 220, 2 }, { 513, 0 } }, { { 824, 0 }, { 825, 0 }, { 826, 1 } } },
    StoryCase{ "TheMaskIsMendedAfter413", 220, { { 413, 2 } }, { { 824, 1 }, { 825, 1 } }, -1, {},
        { { 220, 2 }, { 513, 1 } } },
    StoryCase{ "TheBellFoundFirst", 214, { { 310, 0 }, { 416, 1 } }, { { 821, 4 } }, -1,
        { 2, 3, 2, 3, 1, 2, 3, 2, 2, 1, 3, 2 }, { { 214, 2 }, { 510, 0 } }, { { 821, 1 } } },
    StoryCase{ "TheBellFoundSecond", 214, { { 310, 2 } }, {}, -1, {}, { { 214, 2 }, { 510, 0 } } },
    StoryCase{ "TheBellFoundLast", 214, { { 310, 2 }, { 416, 2 } }, {}, -1, {}, { { 214, 2 }, { 510, 1 } } },
    StoryCase{ "PipiAgain", 215, {}, {}, -1, { 4, 1, 4, 12, 1, 2, 12, 2, 12, 2, 1, 4, 2, 4, 1, 2, 4 },
        { { 215, 2 }, { 311, 1 } } },
    StoryCase{ "ShionCountsToThirty", 216, {}, {}, -1, { 5, 1, 18, 18, 5, 1, 18, 18, 2, 18, 2, 18, 2, 1 },
        { { 216, 2 }, { 410, 1 } } },
    StoryCase{ "TheSteelSentry", 217, {}, {}, -1, { 1, 2, 4, 1, 4, 2, 1, 4, 1, 4, 4, 2, 1, 2, 2 },
        { { 217, 2 }, { 412, 1 } } },
    StoryCase{ "ARestAmongTheStones", 219, {}, {}, -1, { 2, 1, 2, 2, 1, 2, 4, 2, 3, 3, 2, 1, 2, 2, 4, 2, 1, 2 },
        { { 219, 2 } } }),
    ParamName());
// clang-format on

class Floor02Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

// Single enemies stand in the second of the five places with the rest at 0, packs fill all five;
// the last number is the first entry that is not 0, as in 215, where it is 110.
TEST_P(Floor02Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor02Battles,
    testing::Values(BattleCase{ 212, 160, 220, { 0, 9003, 0, 0, 0 }, 9003 },
        BattleCase{ 215, 130, 210, { 110, 106, 110, 103, 103 }, 110 },
        BattleCase{ 217, 120, 210, { 0, 9004, 0, 0, 0 }, 9004 }));

// The speakers listed for 215 hold no 0, so the wordless window is checked here by its text, a
// single space.
TEST(Floor02StoryBattles, ThePackKeepsAnEmptyWindowUntilTheTalkResumes)
{
    StoryWorld story;
    ASSERT_TRUE(PlayCase(story, { "", 215 }));
    const auto blank = std::ranges::find(story.shown, std::string(" "), &StoryWorld::Shown::text);
    // Stops here when no such window came up, since blank is read below.
    ASSERT_NE(blank, story.shown.end());
    EXPECT_EQ(blank->step, 140);
    EXPECT_EQ(blank->speaker, 0);
}

// The find of 214 and the exchange of 220 each announce their item on a banner step of its own before the close.
TEST(Floor02StoryBanners, TheFindsBannerStepIsPlayedBeforeTheClose)
{
    struct Find {
        int event;
        std::vector<std::pair<int, int>> items;
        int bannerStep;
    };
    // 220 needs both items to reach its exchange; without them it would wait and never come to
    // step 370.
    const Find finds[] = { { 214, {}, 130 }, { 220, { { 824, 1 }, { 825, 1 } }, 370 } };
    for (const Find& find : finds) {
        SCOPED_TRACE(find.event);
        StoryWorld story;
        story.Flag(find.event) = 1;
        for (const auto& [item, count] : find.items)
            StoryWorld::Items(item, count);
        story.Start(find.event);
        // A step can last several frames; the set keeps each once, so only whether it was reached
        // matters.
        std::set<int> played;
        // The limit turns a stuck event into a failed check instead of an endless loop.
        for (int i = 0; i < 20000 && story.Running(); ++i) {
            // Noted before the frame runs, as that frame may end the event and leave nothing to
            // ask.
            played.insert(story.Running()->Step);
            // Decide on every other frame gives a new press each time instead of one held key.
            story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        }
        EXPECT_EQ(story.result, 1);
        EXPECT_TRUE(played.contains(find.bannerStep));
    }
}

} // namespace
