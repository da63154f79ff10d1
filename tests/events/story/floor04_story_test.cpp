// Floor 4's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, シオン's count of kinds at the edges of its bands, and the three versions of グレン's follow-up.
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <algorithm>

namespace {

// googletest builds a new fixture object for each parameter, so every row of the table plays on a
// StoryWorld of its own.
class Floor04Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor04Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// Two rows expect this list: 610 at 0, and 610 already at 2 while 511 is still at 1. Sharing it
// states that a finished ring event changes nothing until 511 reaches 2.
const std::vector<int> kLampSpeakers{ 25, 2, 1, 25 };
// Both waiting versions leave 422 at 1, so the extra turn of speaker 25 in the middle is what
// tells this version from the one for the lamp.
const std::vector<int> kRingSpeakers{ 25, 2, 25, 1, 25 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor04Story, testing::Values(
    StoryCase{ "Arrival", 400, {}, {}, -1,
        { 6, 1, 11, 2, 6, 6, 2, 1, 6, 11, 6, 1, 2, 6, 1, 2, 11, 2, 11, 6, 11 }, { { 400, 2 } } },
    StoryCase{ "TheSentryAndTheVoiceBehindIt", 412, {}, {}, -1,
        { 2, 2, 1, 2, 28, 2, 1, 2, 28, 1, 28, 2, 28, 28, 28, 1, 2, 28, 28, 2, 28, 2, 28, 28, 2, 28, 1, 3,
          2, 1, 2, 3, 1 },
        { { 412, 2 }, { 710, 1 } } },
    StoryCase{ "RazanBeforeTinasThread", 413, { { 220, 1 } }, {}, -1,
        { 4, 17, 1, 4, 17, 4, 4, 17, 17, 17, 4, 17, 17, 4, 2, 1, 17, 17, 4, 17, 17, 2, 4, 4, 1, 2, 1, 2, 4, 1, 2,
          2, 4 },
        { { 413, 2 }, { 513, 0 } } },
    StoryCase{ "RazanAfterTinasThread", 413, { { 220, 2 } }, {}, -1, {}, { { 413, 2 }, { 513, 1 } } },
    StoryCase{ "TheIceWitchBeforeTheFireWitch", 415, { { 317, 1 } }, { { 825, 1 } }, -1,
        { 2, 3, 3, 1, 4, 2, 1, 3, 2, 1 }, { { 415, 2 } }, { { 825, 2 } } },
    StoryCase{ "TheIceWitchAfterTheFireWitch", 415, { { 317, 2 } }, {}, -1,
        { 2, 3, 3, 1, 4, 2, 1, 3, 2, 1, 3, 2, 1, 4, 1 }, { { 415, 2 } }, { { 825, 1 } } },
    StoryCase{ "TheFeatherFoundFirst", 416, { { 214, 1 }, { 310, 0 } }, { { 823, 3 } }, -1,
        { 2, 1, 2, 3, 1, 3, 1, 2, 3, 1, 2, 3 }, { { 416, 2 }, { 510, 0 } }, { { 823, 1 } } },
    StoryCase{ "TheFeatherBeforeTheKey", 416, { { 214, 2 }, { 310, 1 } }, {}, -1, {}, { { 510, 0 } } },
    StoryCase{ "TheFeatherBeforeTheBell", 416, { { 214, 1 }, { 310, 2 } }, {}, -1, {}, { { 510, 0 } } },
    StoryCase{ "TheFeatherFoundLast", 416, { { 214, 2 }, { 310, 2 } }, {}, -1, {}, { { 416, 2 }, { 510, 1 } } },
    StoryCase{ "HarukaOnTheTrail", 417, {}, {}, -1,
        { 0, 2, 1, 33, 2, 1, 33, 2, 1, 33, 33, 2, 33, 1, 33, 2, 33, 2, 1, 4 }, { { 417, 2 } } },
    StoryCase{ "KoyoAsksAboutGlen", 418, {}, {}, -1,
        { 23, 2, 23, 1, 23, 4, 1, 23, 2, 23, 1, 23, 23, 2, 23, 23, 2, 4, 1, 23, 23, 2, 23, 4, 23, 1, 23 },
        { { 418, 2 }, { 421, 1 } } },
    StoryCase{ "TheThreeFromTheFirstFloor", 419, {}, {}, -1,
        { 36, 1, 37, 2, 36, 27, 1, 37, 36, 27, 2, 1, 36, 37, 27, 36, 2, 1, 4 }, { { 419, 2 }, { 712, 1 } } },
    StoryCase{ "PipiBeforeGouensTest", 420, { { 320, 1 } }, {}, -1, { 12, 1, 12, 12, 2 },
        { { 420, 1 }, { 514, 0 } } },
    StoryCase{ "GlenMeetsTheParty", 421, {}, {}, -1,
        { 1, 2, 1, 2, 2, 1, 25, 25, 2, 1, 1, 2, 25, 25, 1, 25, 25, 1, 2, 25, 25, 2, 25, 2, 1, 25, 25, 2, 2, 1, 1,
          25, 25, 1, 25, 2, 1, 25 },
        { { 421, 2 }, { 422, 1 }, { 511, 1 }, { 517, 2 } } },
    StoryCase{ "GlenWaitsForTheLamp", 422, { { 511, 1 }, { 610, 0 } }, {}, -1, kLampSpeakers, { { 422, 1 } } },
    // A state play cannot make: the ring's event done before the lamp's plays the first version and stores nothing.
    StoryCase{ "GlenWithTheRingButNotTheLamp", 422, { { 511, 1 }, { 610, 2 } }, { { 839, 1 }, { 840, 1 } }, -1,
        kLampSpeakers, { { 422, 1 } }, { { 839, 1 }, { 840, 1 } } },
    StoryCase{ "GlenWaitsForTheRing", 422, { { 511, 2 }, { 610, 1 } }, { { 839, 1 } }, -1, kRingSpeakers,
        { { 422, 1 } }, { { 839, 1 } } },
    StoryCase{ "GlenTakesTheLampAndTheRingAndJoins", 422, { { 511, 2 }, { 610, 2 } }, { { 839, 2 }, { 840, 3 } }, -1,
        { 23, 24, 1, 2, 25, 1, 25, 2, 25, 1, 2, 25, 22, 22, 2, 22, 25, 1, 25, 25, 1, 2, 22, 1, 1, 2, 25, 22, 25,
          25, 1, 25, 25, 25, 2, 25, 23, 24, 1, 2, 23, 24, 25, 2, 22, 2, 25, 2, 25, 25, 2, 22 },
        { { 422, 2 } }, { { 839, 0 }, { 840, 0 } }, 25 }),
    ParamName());
// clang-format on

/// A world whose defeat record holds `kinds` kinds: ordinary enemies beaten once, and one boss whose entry is a
/// record (a level), beside entries of 0 and below that do not count.
void Defeated(StoryWorld& story, int kinds)
{
    int32_t* counts = story.world.party->DefeatCount;
    std::fill_n(counts, kEnemyNumbers, 0);
    // A count that added the entries up would gain 37 here; counting kinds gains one, which is why
    // the loop below makes one kind fewer than asked.
    counts[9040] = 37;
    counts[200] = -1;
    // For 10 kinds this fills enemies 100 to 108, nine of them, and the boss makes the tenth. The
    // boss is there even for 0 kinds, so the helper is exact from 1 upward.
    for (int enemy = 100; enemy < 100 + kinds - 1; ++enemy)
        counts[enemy] = 1;
}

// Each count is tried in three separate worlds: 410 played to its end, 410 halted to read its
// stored count, and 411 played to see whether he joins.
TEST(Floor04StoryKinds, SionsCountPicksItsBandAndOnlyThirtyKindsJoinHim)
{
    struct Band {
        int kinds;
        int bandStep;
    };
    // The counts sit in pairs on both sides of each border: 9 and 10, 16 and 17, 24 and 25, 29 and
    // 30. A comparison off by one at a border gives one of its pair the neighbouring step.
    constexpr Band kBands[]
        = { { 9, 200 }, { 10, 201 }, { 16, 201 }, { 17, 202 }, { 24, 202 }, { 25, 203 }, { 29, 203 }, { 30, 204 } };
    for (const Band& band : kBands) {
        SCOPED_TRACE(band.kinds);
        StoryWorld request;
        Defeated(request, band.kinds);
        ASSERT_TRUE(PlayCase(request, { "", 410 }));
        // From 30 kinds on the scene is one line shorter. This has to stand before the lookups
        // below, which read entries 20 and 21.
        ASSERT_EQ(request.shown.size(), band.kinds >= 30 ? 22u : 23u);
        EXPECT_EQ(request.shown[20].step, band.bandStep);
        EXPECT_EQ(request.shown[20].speaker, 4);
        EXPECT_EQ(request.shown[21].step, band.kinds >= 30 ? 220 : 300);
        EXPECT_EQ(request.Flag(410), 2);
        // 411 is armed at every count tried, even 9, so too few kinds are turned away inside 411,
        // which then plays its short version and stays at 1.
        EXPECT_EQ(request.Flag(411), 1);

        // The count is kept in the work slot 0 from the decide that ends the question on.
        StoryWorld counted;
        Defeated(counted, band.kinds);
        counted.Flag(410) = 1;
        counted.Start(410);
        // Decide is pressed on even frames and let go on odd ones, so each press is a new one. The
        // limit of 20000 ends the loop if step 210 never comes, and Running is tested before Step
        // because the event may be over by then.
        for (int i = 0; i < 20000 && counted.Running() && counted.Running()->Step != 210; ++i)
            counted.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
        ASSERT_TRUE(counted.Running());
        EXPECT_EQ(counted.Running()->Work[0], band.kinds);

        StoryWorld join;
        Defeated(join, band.kinds);
        ASSERT_TRUE(PlayCase(join, { "", 411 }));
        const std::vector<int> shortVersion{ 18, 1 };
        const std::vector<int> joinVersion{ 1, 18, 2, 18, 18, 18, 4, 4, 3, 3, 18, 18, 18, 2, 1, 1, 2, 18, 18 };
        EXPECT_EQ(Speakers(join), band.kinds >= 30 ? joinVersion : shortVersion);
        EXPECT_EQ(join.Flag(411), band.kinds >= 30 ? 2 : 1);
        EXPECT_EQ(join.world.party->JoinedFlag[18], band.kinds >= 30 ? 1 : 0);
    }
}

TEST(Floor04StoryPipi, HerSceneCompletesOnlyWithFiftyBattlesAndGouensTestDone)
{
    const std::vector<int> shortVersion{ 12, 1, 12, 12, 2 };
    const std::vector<int> complete{ 12, 12, 1, 12, 1, 2, 12, 1, 12, 1, 12, 1, 2, 1 };
    struct PipiCase {
        int battles;
        int gouen;
        bool completes;
    };
    // Each condition is missed alone: 49 battles with 320 at 2, then 80 battles with 320 only at
    // 1. The middle row meets both at the lowest count that is enough.
    for (const PipiCase& c : { PipiCase{ 49, 2, false }, PipiCase{ 50, 2, true }, PipiCase{ 80, 1, false } }) {
        SCOPED_TRACE(testing::Message() << c.battles << " battles, 320 at " << c.gouen);
        StoryWorld story;
        story.Battles(12, c.battles);
        ASSERT_TRUE(PlayCase(story, { "", 420, { { 320, c.gouen } } }));
        EXPECT_EQ(Speakers(story), c.completes ? complete : shortVersion);
        EXPECT_EQ(story.Flag(420), c.completes ? 2 : 1);
        EXPECT_EQ(story.Flag(514), c.completes ? 1 : 0);
    }
}

class Floor04Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor04Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// The boss stands in the second of the five places, and the last value repeats its number as the
// record to look up, 9041 in both for event 412. The two must be changed together.
INSTANTIATE_TEST_SUITE_P(Events, Floor04Battles,
    testing::Values(BattleCase{ 412, 280, 210, { 0, 9041, 0, 0, 0 }, 9041 },
        BattleCase{ 413, 170, 220, { 0, 9042, 0, 0, 0 }, 9042 },
        BattleCase{ 415, 80, 210, { 0, 9040, 0, 0, 0 }, 9040 }));

TEST(Floor04StoryDefeat, ALostBossBattleStoresNothingAndLeavesTheBossArmed)
{
    StoryWorld story;
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    // A won 415 adds one 825 (1 becomes 2 in the table above), so starting from 0 lets the last
    // check tell a gift from none.
    StoryWorld::Items(825, 0);
    PlayCase(story, { "", 415 });
    EXPECT_EQ(story.Flag(415), 1);
    EXPECT_EQ(EquipNum[825], 0);
}

} // namespace
