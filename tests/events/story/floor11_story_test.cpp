// Floor 11's story played through the frame loop: every event and version, its speakers in order and its stores;
// the thresholds of ルカ's tablet one short and met; the chapel scene armed by whichever of two scenes ends last.
#include "events/story/floor11_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

// Plays floor 11's events from prepared flags and counts and checks the lines, flags, members and
// items they leave. Two garden scenes have a version for each member who may have joined at the
// altar, chosen by flag 513. Flag 1210 depends on events 1112 and 1018 together, so its rows here
// and on floor 10 cover both orders.
class Floor11Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor11Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// The talk is the same in both rows that use it. Only the store differs: with 1018 still at 1 the
// flag 1210 stays 0, and with 1018 at 2 it becomes 1.
const std::vector<int> kGardenTalk{ 1, 2, -1, 2, 1, 2, 36, 2, 37, 2, 2, 36, 37, 36, 37, 1, 36, 37, 1 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor11Story, testing::Values(
    StoryCase{ "YomiJoinsWhenTheAltarBroughtTina", 1110, { { 513, 2 } }, {}, -1,
        { 2, 1, 31, 31, 2, 31, 2, 17, 31, 31, 2, 31, 30, 31, 30, 31, 1, 2, 31 }, { { 1110, 2 } }, {}, 31 },
    StoryCase{ "CattleyaJoinsWhenTheAltarBroughtRazan", 1110, { { 513, 3 } }, {}, -1,
        { 2, 1, 30, 30, 2, 16, 30, 30, 1, 30, 2, 30, 16, 30, 1, 30, 16, 30, 1, 30, 30, 1, 2, 30, 1, 16, 30, 30 },
        { { 1110, 2 } }, {}, 30 },
    StoryCase{ "TheGardenTalkBeforeTheMissingOneJoins", 1112, { { 1018, 1 }, { 1020, 2 } }, {}, -1, kGardenTalk,
        { { 1112, 2 }, { 1210, 0 } } },
    StoryCase{ "TheGardenTalkLastArmsTheChapel", 1112, { { 1018, 2 }, { 1020, 2 } }, {}, -1, kGardenTalk,
        { { 1112, 2 }, { 1210, 1 } } },
    StoryCase{ "NoirWakes", 1113, {}, {}, -1,
        { 1, 2, 1, 1, 0, 48, 47, 47, 1, 2, 47, 48, 47, 48, 1, 47, 1, 2, 47, 47, 1, 2, 47, 1, 2, 2, 1, 47, 1, 47, 48,
          1 },
        { { 1113, 2 } }, {}, 48 },
    StoryCase{ "NeneTestsLeonAndSakuya", 1114, {}, {}, -1,
        { 1, 2, 1, 2, 45, 103, 45, 103, 46, 103, 46, 103, 45, 46, 106, 2, 4, 3, 2, 3, 2, 1, 2, 1, 4, 3, 1, 3, 1, 1,
          2 },
        { { 1114, 2 } } }),
    ParamName());
// clang-format on

TEST(Floor11StoryLines, LucaEarnsTheTabletOnlyWithHerBattlesAndTheDropsBothEnough)
{
    struct Counts {
        int battles;
        int drops;
    };
    // The first pair has five times the drops needed but is one battle short, the second is one
    // drop short, and the third meets both limits exactly.
    for (const Counts c : { Counts{ 239, 500 }, Counts{ 240, 99 }, Counts{ 240, 100 } }) {
        SCOPED_TRACE(testing::Message() << c.battles << " and " << c.drops);
        StoryWorld story;
        story.Battles(21, c.battles);
        story.world.party->DropsReceived = c.drops;
        // Emptied in each pass through a static call, since the items are not part of the story
        // object. The final count of 1 is then the tablet Luca gave in this run.
        StoryWorld::Items(kEastTablet, 0);
        ASSERT_TRUE(PlayCase(story, { "", 1111 }));
        const bool earned = c.battles >= 240 && c.drops >= 100;
        const std::vector<int> longVersion{ 21, 1, 21, 21, 2, 21, 2, 21, 2, 21, 2, 1, 21 };
        const std::vector<int> shortVersion{ 21, 1, 21, 21, 21 };
        EXPECT_EQ(Speakers(story), earned ? longVersion : shortVersion);
        EXPECT_EQ(story.Flag(1111), earned ? 2 : 1);
        EXPECT_EQ(EquipNum[kEastTablet], earned ? 1 : 0);
    }
}

} // namespace
