// Floor 3's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, and the guest battle's records after a victory and after a defeat.
#include "battle/unit.h"
#include "events/story/floor01_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

class Floor03Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

// Finds and exchanges count differently: 310 sets 822 to 1 even from 5, 317 adds one to 824 (1 to
// 2, 0 to 1), while 316 and 321 take a single item, leaving one of two masks and two of three
// necklaces. Event 310 is the counterpart of 214 on floor 2: it arms 510 only with 214 and 416
// both at 2.
TEST_P(Floor03Story, PlaysItsLinesAndStores)
{
    // Event 317 plays the same first fourteen lines either way and adds five when 415 is already
    // done.
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor03Story, testing::Values(
    StoryCase{ "ArrivalRepeatsFloorOne", 300, {}, {}, -1,
        { 4, 3, 3, 1, 2, 2, 3, 4, 3, 2, 4, 3, 1, 2, 4, 3, 4, 3, 4, 1 }, { { 300, 2 } } },
    StoryCase{ "TheKeyFoundFirst", 310, { { 214, 1 }, { 416, 0 } }, { { 822, 5 } }, -1,
        { 2, 4, 2, 4, 4, 1, 4, 4, 2, 3, 4, 1, 3, 3, 3, 1, 3, 1, 3, 1 }, { { 310, 2 }, { 510, 0 } }, { { 822, 1 } } },
    StoryCase{ "TheKeyFoundSecond", 310, { { 416, 2 } }, {}, -1, {}, { { 310, 2 }, { 510, 0 } } },
    StoryCase{ "TheKeyFoundLast", 310, { { 214, 2 }, { 416, 2 } }, {}, -1, {}, { { 310, 2 }, { 510, 1 } } },
    StoryCase{ "PipiCornered", 311, {}, {}, -1,
        { 3, 12, 2, 1, 12, 1, 2, 12, 1, 2, 3, 4, 2, 4, 3, 1, 3, 1, 3, 2, 3, 1, 3 }, { { 311, 2 }, { 312, 1 } } },
    StoryCase{ "PipiJoins", 312, {}, {}, -1,
        { 0, 1, 2, 12, 4, 2, 12, 2, 12, 2, 4, 3, 12, 1, 12, 12, 1, 12, 3, 4, 12, 12, 2, 1, 12, 4, 4, 2, 12, 4, 1, 2,
          12, 4, 3, 4 },
        { { 312, 2 }, { 420, 1 } }, {}, 12 },
    StoryCase{ "YomiCountsTheLiving", 313, {}, {}, -1,
        { 0, 1, 2, 3, 4, 31, 2, 31, 1, 31, 2, 31, 31, 1, 31, 2, 4, 31, 4, 31, 4, 2, 4, 1, 31, 1, 2, 31, 2, 31 },
        { { 313, 2 }, { 413, 1 } } },
    StoryCase{ "JinAsksForTheNecklace", 314, {}, {}, -1, { 34, 1, 2, 34, 2, 1, 34, 1, 34, 34, 1, 2, 34, 2, 1 },
        { { 314, 2 }, { 321, 1 } } },
    StoryCase{ "OlgaTellsHerPast", 315, {}, {}, -1,
        { 3, 3, 1, 15, 2, 15, 2, 4, 4, 2, 1, 15, 2, 15, 4, 4, 2, 4, 15, 1, 4, 2, 4, 2, 1, 4, 1, 4, 2, 1, 3, 1, 4, 2,
          1, 15, 4, 3, 1, 2, 1, 2, 1, 3, 4, 1, 15 },
        { { 315, 2 }, { 316, 1 }, { 317, 1 }, { 415, 1 } } },
    StoryCase{ "OlgaWaitsForHerMask", 316, {}, { { 826, 0 } }, -1, { 15, 2, 4, 15, 4, 1, 4, 1 }, { { 316, 1 } } },
    StoryCase{ "OlgaTakesOneMaskAndJoins", 316, {}, { { 826, 2 } }, -1,
        { 15, 2, 3, 1, 15, 1, 15, 2, 15, 2, 15, 3, 15, 15, 4, 1, 2, 15 }, { { 316, 2 } }, { { 826, 1 } }, 15 },
    StoryCase{ "TheFireWitchBeforeTheIceWitch", 317, { { 415, 1 } }, { { 824, 1 } }, -1,
        { 2, 3, 1, 3, 1, 2, 3, 3, 2, 1, 3, 3, 2, 3 }, { { 317, 2 } }, { { 824, 2 } } },
    StoryCase{ "TheFireWitchAfterTheIceWitch", 317, { { 415, 2 } }, { { 824, 0 } }, -1,
        { 2, 3, 1, 3, 1, 2, 3, 3, 2, 1, 3, 3, 2, 3, 2, 2, 1, 4, 1 }, { { 317, 2 } }, { { 824, 1 } } },
    StoryCase{ "TheFlowerBedOneBattleShort", 318, {}, {}, -1, { 2, 1, 2, 1, 2, 1, 2 }, { { 318, 1 } } },
    StoryCase{ "TheGuardianFallsWithTheGuests", 319, {}, {}, -1,
        { 2, 2, 1, 44, 2, 1, 44, 1, 2, 44, 42, 6, 42, 42, 2, 6, 44, 1, 42, 6, 1, 44, 6, 42, 42, 3, 44, 44, 1, 42, 1,
          44, 42, 44, 2, 1, 44, 42, 44, 42, 6, 44, 42, 42, 2, 6, 6, 4, 1, 1, 4, 1, 1, 6, 2, 1, 2 },
        { { 319, 2 }, { 326, 2 } } },
    StoryCase{ "GouenTestsAndJoins", 320, {}, {}, -1,
        { 11, 1, 11, 2, 11, 11, 2, 11, 4, 1, 11, 3, 11, 2, 4, 11, 4, 11, 4, 11, 11, 1, 11, 2, 11, 1, 11 },
        { { 320, 2 } }, {}, 11 },
    StoryCase{ "JinWaitsForTheNecklace", 321, {}, { { 28, 0 } }, -1, { 34, 2, 1, 34, 1 }, { { 321, 1 } } },
    StoryCase{ "JinTakesOneNecklace", 321, {}, { { 28, 3 } }, -1, { 34, 1, 2, 34, 2, 34, 2, 1, 2, 1, 2 },
        { { 321, 2 }, { 612, 1 } }, { { 28, 2 } } }),
    ParamName());
// clang-format on

TEST(Floor03StoryLines, FioNeedsAHundredBattlesAndHerSceneOpensWithTheShortOnesLine)
{
    // Speaker 10 is absent below a hundred battles, and the flag stays at 1 so the scene can come
    // again.
    const std::vector<int> shortVersion{ 2, 1, 2, 1, 2, 1, 2 };
    const std::vector<int> complete{ 2, 10, 10, 1, 10, 10, 1, 10, 10, 2, 10, 10, 2, 1, 10, 1, 2, 10, 1 };
    // Both sides of the limit: 99 is still short, 100 is enough.
    for (const int battles : { 99, 100 }) {
        StoryWorld story;
        story.Battles(10, battles);
        ASSERT_TRUE(PlayCase(story, { "", 318 }));
        EXPECT_EQ(Speakers(story), battles >= 100 ? complete : shortVersion) << battles;
        EXPECT_EQ(story.Flag(318), battles >= 100 ? 2 : 1) << battles;
        ASSERT_FALSE(story.shown.empty());
        EXPECT_EQ(story.shown[0].text, "ねえアルト、見て。@書庫の真ん中に、枯れた花壇があるよ。");
    }
}

class Floor03Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

// 319 has no row here, since its enemy, 9030 or 9037, depends on whether member 44 has joined; the
// fixture below plays it.
TEST_P(Floor03Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor03Battles,
    testing::Values(BattleCase{ 311, 180, 210, { 111, 114, 111, 113, 113 }, 111 },
        BattleCase{ 317, 80, 210, { 0, 9032, 0, 0, 0 }, 9032 },
        BattleCase{ 320, 170, 220, { 0, 9031, 0, 0, 0 }, 9031 }));

// The guest battle: guests while エステル has not joined, the guardian alone once she has; the guardian's record
// either way; a defeat goes to the town with nothing stored and the guests' records put back.
class Floor03GuestBattle : public testing::Test {
protected:
    void SetUp() override
    {
        // Level 3 and allocations of 5 are marks: after a fight as guests both records must be
        // back at 1 and 0, which untouched records would not show.
        for (const int roster : { 42, 44 }) {
            Record(roster).Level = 3;
            std::fill_n(Record(roster).BonusAlloc, kBonusAllocKinds, 5);
        }
        // Cleared so that a record above 0 can only come from the fight played in the test.
        story.world.party->DefeatCount[9030] = 0;
        // Levels that keep the party's average above 0 whoever has joined, so the guardian's record shows.
        for (const int member : { 1, 2 })
            Record(member).Level = 30;
    }
    CCharacter& Record(int roster) { return *story.world.party->Characters[roster]; }

    StoryWorld story;
};

TEST_F(Floor03GuestBattle, TheGuestsFightTheGuardianAndLeaveItAtLevelOne)
{
    // Played by hand rather than through PlayCase, to look at the units while the battle is on.
    story.Flag(319) = 1;
    story.Start(319);
    // Stops at the first frame of the battle scene; the frame limit ends the loop if it never
    // comes, and the assertion below reports it.
    for (int i = 0; i < 20000 && story.world.system->SceneCode != CSystem::kSceneBattle; ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
    EXPECT_EQ(story.world.battle->units[0]->Id, 44);
    EXPECT_EQ(story.world.battle->units[1]->Id, 42);
    // The guest is lent level 54 for the fight, in place of SetUp's 3.
    EXPECT_EQ(Record(44).Level, 54);
    // Goes on from the battle through the victory to the end of the event.
    EXPECT_EQ(story.Play(), 1);
    EXPECT_EQ(story.battles.at(0).type, 3);
    EXPECT_EQ(story.battles.at(0).enemies[1], 9030);
    // Back to level 1, not to the 3 held before: the guests are reset, not restored.
    EXPECT_EQ(Record(44).Level, 1);
    EXPECT_EQ(Record(42).BonusAlloc[0], 0);
    EXPECT_GT(story.world.party->DefeatCount[9030], 0);
}

TEST_F(Floor03GuestBattle, WithEstelleJoinedThePartyFightsTheGuardianAloneAndItsRecordIsTheGuardians)
{
    story.Join(44);
    // Set after Join, so that the join cannot overwrite it.
    Record(44).Level = 70;
    // Taken once the levels are set and before the fight: this is the value the victory writes as
    // the record.
    const int average = story.world.party->AverageLevel();
    ASSERT_TRUE(PlayCase(story, { "", 319 }));
    // The enemy is 9037 here, yet the record still goes to 9030.
    EXPECT_EQ(story.battles.at(0).enemies[1], 9037);
    // Nobody fights as a guest, so neither record is reset: 70 and SetUp's 3 stay.
    EXPECT_EQ(Record(44).Level, 70);
    EXPECT_EQ(Record(42).Level, 3);
    EXPECT_EQ(story.world.party->DefeatCount[9030], average);
    EXPECT_EQ(story.Flag(326), 2);
}

TEST_F(Floor03GuestBattle, ADefeatGoesToTheTownWithNothingStoredAndTheGuestsPutBack)
{
    story.outcome = StoryWorld::Outcome::DefeatToTown;
    // Set to 1 so that the 2 a victory stores would be noticed.
    story.Flag(326) = 1;
    // The result is not asserted: the way to the town drops the event before its end.
    PlayCase(story, { "", 319 });
    EXPECT_EQ(story.world.system->SceneCode, CSystem::kSceneTown);
    EXPECT_EQ(story.world.eventList->RunningEvent, nullptr) << "the event, and the pictures it holds, end with it";
    // Still armed, so the event can be played again.
    EXPECT_EQ(story.Flag(319), 1);
    EXPECT_EQ(story.Flag(326), 1);
    EXPECT_EQ(Record(44).Level, 1);
    EXPECT_EQ(Record(42).Level, 1);
    EXPECT_EQ(Record(42).BonusAlloc[3], 0);
    EXPECT_EQ(story.world.party->DefeatCount[9030], 0);
}

} // namespace
