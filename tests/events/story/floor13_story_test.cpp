// Floor 13's story played through the frame loop: every scene and its stores, the short and long versions of the
// scenes that wait for the party's record (one short of each threshold, and at it), and サクヤ's battle.
#include "party/character.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

// Plays floor 13's events and checks their lines, flags, joins and battle. Scenes without a
// threshold are rows for ExpectCase; scenes that wait for a record are RecordCase rows, which fill
// in battle counts, drops and a shield before the event is played and then expect its short or
// long version. The last tests step or prepare a world by hand, to pin the frame on which a member
// joins and to show that an earlier join is not overwritten.
class Floor13Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor13Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor13Story, testing::Values(
    StoryCase{ "TheSteamCoreOnTheFirstArrival", 1300, {}, {}, -1,
        { 3, 33, 1, 3, 2, 1, 2, 33, 40, 2, 40, 1, 40, 33, 40, 2, 1 }, { { 1300, 2 } } },
    StoryCase{ "LeonBehindTheTabletsGate", 1311, { { 1313, 0 } }, {}, -1,
        { 1, 2, 1, 0, 1, 45, 45, 1, 45, 45, 1, 45, 2, 45, 1, 2, 1, 2, 1, 2 }, { { 1311, 2 }, { 1313, 1 } } },
    StoryCase{ "LeonFreedJoins", 1313, {}, {}, -1, { 2, 45, 1, 45, 2, 45, 1, 45, 2, 45, 1, 45 }, { { 1313, 2 } }, {},
        45 }),
    ParamName());
// clang-format on

/// A scene that plays its long version only once the party's record is long enough.
struct RecordCase {
    const char* name;
    int event;
    // Pairs of member and battle count; a member not listed is given none by the test.
    std::vector<std::pair<int, int>> battles;
    int drops;
    bool shieldObtained;
    std::vector<int> speakers;
    // 1 after a short version, 2 after a long one.
    int flagAfter;
};

// gtest finds this by the argument's type and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

// The long tablet scene opens with the whole short one and goes on from there.
const std::vector<int> kTabletShort{ 21, 1, 21, 1, 21 };
const std::vector<int> kTabletLong{ 21, 1, 21, 1, 21, 2, 1, 2, 2, 1, 21, 2, 1, 2 };
// These two part after the second speaker, so the short version is not simply the long one cut
// off.
const std::vector<int> kRootShort{ 2, 1, 2 };
const std::vector<int> kRootLong{ 2, 1, 10, 2, 10, 10, 1, 10, 2, 9, 2, 9, 1, 9, 1, 2, 10, 10, 2, 1, 2, 9 };
// Here the versions part after the third speaker: 11 in the short one, 0 in the long one.
const std::vector<int> kSingerShort{ 1, -1, 2, 11, 1, 11, 1 };
const std::vector<int> kSingerLong{ 1, -1, 2, 0, 11, 46, 11, 11, 46, 11, 1, 2, 46, 1, 2, 46, 46, 1, 46, 11, 46, 1, 46,
    46, 2, 46, 11, 2, 46, 1, 46, 1, 46, 46, 11, 46, 11 };

class Floor13Records : public testing::TestWithParam<RecordCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor13Records, PlayTheVersionTheRecordEarns)
{
    const RecordCase& c = GetParam();
    for (const auto& [member, count] : c.battles)
        story.Battles(member, count);
    story.world.party->DropsReceived = c.drops;
    // Written for false as well, since this array is not part of story and could still hold an
    // earlier case's value.
    EquipObtained[288] = c.shieldObtained ? 1 : 0;
    // With three held beforehand, the outcomes differ: 1 if the count is set, 4 if it is added to,
    // 3 if it is left alone.
    StoryWorld::Items(847, 3);
    ASSERT_TRUE(PlayCase(story, { "", c.event }));
    EXPECT_EQ(Speakers(story), c.speakers);
    EXPECT_EQ(story.Flag(c.event), c.flagAfter);
    if (c.event == 1310) {
        EXPECT_EQ(EquipNum[847], c.flagAfter == 2 ? 1 : 3) << "the tablet is set to one, never added";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Thresholds, Floor13Records, testing::Values(
    RecordCase{ "TabletOneBattleShort", 1310, { { 21, 299 } }, 150, false, kTabletShort, 1 },
    RecordCase{ "TabletOneDropShort", 1310, { { 21, 300 } }, 149, false, kTabletShort, 1 },
    RecordCase{ "TabletEarned", 1310, { { 21, 300 } }, 150, false, kTabletLong, 2 },
    RecordCase{ "RootFioOneBattleShort", 1312, { { 10, 399 }, { 9, 200 } }, 0, false, kRootShort, 1 },
    RecordCase{ "RootKazamiOneBattleShort", 1312, { { 10, 400 }, { 9, 199 } }, 0, false, kRootShort, 1 },
    RecordCase{ "RootWoken", 1312, { { 10, 400 }, { 9, 200 } }, 0, false, kRootLong, 2 },
    RecordCase{ "SingerGouenOneBattleShort", 1314, { { 11, 399 } }, 0, true, kSingerShort, 1 },
    RecordCase{ "SingerWithoutTheShield", 1314, { { 11, 400 } }, 0, false, kSingerShort, 1 },
    RecordCase{ "SingerFaced", 1314, { { 11, 400 } }, 0, true, kSingerLong, 2 }),
    ParamName());
// clang-format on

TEST(Floor13Singer, SakuyaJoinsAfterTheSingerFallsAndItsRecordIsWritten)
{
    StoryWorld story;
    story.Battles(11, 400);
    EquipObtained[288] = 1;
    // Starts from zero so that the value found later must have been written by the event.
    story.world.party->DefeatCount[9130] = 0;
    // Read before playing, because the expected record is the average as it stood when the event
    // began.
    const int average = story.world.party->AverageLevel();
    ASSERT_TRUE(PlayCase(story, { "", 1314 }));
    ASSERT_EQ(story.battles.size(), 1u);
    EXPECT_EQ(story.battles[0].step, 450);
    EXPECT_EQ(story.battles[0].music, 220);
    EXPECT_EQ(story.battles[0].enemies, (std::array<int, 5>{ 0, 9130, 0, 0, 0 }));
    // Despite its name, the entry holds the party's average level and not a number of wins.
    EXPECT_EQ(story.world.party->DefeatCount[9130], average);
    EXPECT_EQ(story.world.party->JoinedFlag[46], 1);
}

TEST(Floor13Join, LeonJoinsOnTheClosingStepsFirstFrame)
{
    StoryWorld story;
    story.Flag(1313) = 1;
    story.Start(1313);
    // Stops as soon as the step is 150, before a frame of that step has been played, which lets
    // the checks below see both sides of the join.
    for (int i = 0; i < 20000 && story.Running() && story.Running()->Step != 150; ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    // Null would mean the event ended without being caught at step 150.
    ASSERT_NE(story.Running(), nullptr);
    EXPECT_EQ(story.world.party->JoinedFlag[45], 0);
    // A single frame joins the member and sets the flag to 2, while the result 0 says the event is
    // still running.
    ASSERT_EQ(story.Frame(), 0);
    EXPECT_EQ(story.world.party->JoinedFlag[45], 1);
    EXPECT_EQ(story.Flag(1313), 2);
}

TEST(Floor13Join, AMemberAlreadyJoinedKeepsHisRecordWhileTheSceneStillPlays)
{
    for (const auto& [event, member] : { std::pair{ 1313, 45 }, std::pair{ 1314, 46 } }) {
        SCOPED_TRACE(event);
        StoryWorld story;
        // Event 1314 needs these battles and the shield for its long version, the one that ends
        // with flag 2; they are set for both events alike.
        story.Battles(11, 400);
        EquipObtained[288] = 1;
        story.Join(member);
        CCharacter& record = *story.world.party->Characters[member];
        // Marked after Join, so whatever Join itself writes cannot disturb the values; a second
        // join during the scene would.
        record.Exp = 4321;
        record.SkillPoints = 9;
        ASSERT_TRUE(PlayCase(story, { "", event }));
        EXPECT_EQ(record.Exp, 4321);
        EXPECT_EQ(record.SkillPoints, 9);
        EXPECT_EQ(story.Flag(event), 2);
    }
}

} // namespace
