// Floor 14's story played through the frame loop: クラウ beyond the wall arming his test, his battle and join, and
// the glacier dragon's seal, given only while the party has none.
#include "party/character.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

// Plays floor 14's events and checks their lines, stores, joins and battles. Most are table rows
// run by ExpectCase or ExpectBattleCase, each in a fresh world. The tablet scene gets a loop of
// its own that moves three records around their marks, and the last test joins a member first and
// then plays his joining scene to see that his record survives.
class Floor14Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor14Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor14Story, testing::Values(
    StoryCase{ "KurauBeyondTheWallArmsHisTest", 1411, { { 1412, 0 } }, {}, -1,
        { 1, 2, 2, 1, 2, 1, 42, 1, 42, 2, 42, 2, 42, 2, 42, 42, 2, 1, 42, 2, 42, 1, 42, 2, 1, 42, 2, 1, 42 },
        { { 1411, 2 }, { 1412, 1 } } },
    StoryCase{ "KurauTestsThePartyAndJoins", 1412, {}, {}, -1, { 42, 2, 42, 6, 1, 42, 2, 42, 2, 42, 42, 6, 42, 2 },
        { { 1412, 2 } }, {}, 42 },
    StoryCase{ "TheGlacierDragonLeavesTheFirstSeal", 1413, {}, { { 850, 0 } }, -1,
        { 1, 2, 1, 4, 1, 4, 1, 1, -1, 4, 1, 2, 4, 1, 2, 1, 2, 4, 1, 2, 1 }, { { 1413, 2 } }, { { 850, 1 } } },
    StoryCase{ "TheFirstSealAlreadyOwnedStaysAsItIs", 1413, {}, { { 850, 2 } }, -1, {}, { { 1413, 2 } },
        { { 850, 2 } } }),
    ParamName());
// clang-format on

class Floor14Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor14Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// Both battles have a single boss, in the second of the five enemy places.
INSTANTIATE_TEST_SUITE_P(Events, Floor14Battles,
    testing::Values(BattleCase{ 1412, 110, 220, { 0, 9141, 0, 0, 0 }, 9141 },
        BattleCase{ 1413, 80, 210, { 0, 9140, 0, 0, 0 }, 9140 }));

// ルカ's scene: the long version once roster 21, roster 13 and the drops all reach their marks, at each mark's edge.
TEST(Floor14Tablet, TheSouthTabletNeedsEveryRecordAtItsMark)
{
    const std::vector<int> shortVersion{ 21, 1, 21, 1, 2, 1, 21 };
    // Begins with the seven speakers of the short version, so the scenes differ by what follows
    // and not by how they open.
    const std::vector<int> longVersion{ 21, 1, 21, 1, 2, 1, 21, 13, 21, 13, 21, 1, 13, 13, 21, 13, 13, 21, 13, 21, 2,
        1 };
    struct Record {
        int luka;
        int elma;
        int drops;
    };
    // Each of the first three rows is one under a single mark with the other two met, so dropping
    // any one condition would be noticed; the last row sits exactly on all three.
    for (const Record r :
        { Record{ 399, 200, 200 }, Record{ 400, 199, 200 }, Record{ 400, 200, 199 }, Record{ 400, 200, 200 } }) {
        SCOPED_TRACE(testing::Message() << r.luka << " " << r.elma << " " << r.drops);
        // A new world for each row, so flags and counts from the row before cannot leak in.
        StoryWorld story;
        story.Battles(21, r.luka);
        story.Battles(13, r.elma);
        story.world.party->DropsReceived = r.drops;
        // Two held beforehand tells the outcomes apart: 1 when the scene sets the count, 2 when
        // the short version leaves it, 3 if it were added to.
        StoryWorld::Items(848, 2);
        ASSERT_TRUE(PlayCase(story, { "", 1410 }));
        const bool earned = r.luka >= 400 && r.elma >= 200 && r.drops >= 200;
        EXPECT_EQ(Speakers(story), earned ? longVersion : shortVersion);
        EXPECT_EQ(story.Flag(1410), earned ? 2 : 1);
        EXPECT_EQ(EquipNum[848], earned ? 1 : 2);
    }
}

TEST(Floor14Join, KurauAlreadyJoinedKeepsHisRecordAndTheBannerStillShows)
{
    StoryWorld story;
    story.Join(42);
    // Taken after Join, and the numbers below are written then, so they can change only through
    // what the scene does.
    CCharacter& kurau = *story.world.party->Characters[42];
    kurau.Exp = 1234;
    kurau.SkillPoints = 7;
    ASSERT_TRUE(PlayCase(story, { "", 1412 }));
    EXPECT_EQ(kurau.Exp, 1234);
    EXPECT_EQ(kurau.SkillPoints, 7);
    // Shows that the scene ran to its end, without which the unchanged record would prove nothing.
    EXPECT_EQ(story.Flag(1412), 2);
}

} // namespace
