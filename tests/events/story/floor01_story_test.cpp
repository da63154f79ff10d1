// Floor 1's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles and what comes after them.
#include "events/story/floor01_story_rows.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

namespace {

// GoogleTest builds the fixture, and with it the story world, anew for each row.
class Floor01Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

// A row gives the event, the flags and item counts before it, a number used by 131 and 132 (-1
// elsewhere), the speakers in order, then the flags, item counts and any member joined after it.
// Flag 1 is armed and 2 done, so a row that ends with its own flag at 1 can be played again. Event
// 127 shows the counting: with two of item 13 it waits, with five it takes three and leaves two,
// and member 8 joins.
TEST_P(Floor01Story, PlaysItsLinesAndStores)
{
    // Event 114 goes by two other flags: without 112 at 2 the roots hold after two lines, with it
    // after four, and only with 111 at 2 as well does its own flag reach 2. Event 131 goes by the
    // number: at 11 it leaves 132 at 1 for another try, at 12 it sets 132 to 2 and member 14
    // joins.
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor01Story, testing::Values(
    StoryCase{ "Arrival", 100, {}, {}, -1,
        { 4, 3, 3, 1, 2, 2, 3, 4, 3, 2, 4, 3, 1, 2, 4, 3, 4, 3, 4, 1 }, { { 100, 2 } } },
    StoryCase{ "SenaBarsTheWay", 110, {}, {}, -1,
        { 1, 6, 2, 6, 1, 2, 6, 3, 1, 6, 6, 6, 1, 6, 2, 6, 2, 6, 1, 6, 3, 6, 6, 4, 2, 6, 1, 6, 2, 6 },
        { { 110, 2 }, { 112, 1 }, { 113, 1 } } },
    StoryCase{ "KazamiHandsOverTheMap", 112, {}, {}, -1,
        { 0, 3, 1, 2, 0, 9, 1, 2, 9, 2, 1, 3, 9, 4, 1, 9, 2, 9, 9, 3, 2, 9, 4, 9, 4, 4, 2, 9, 4, 4, 9, 9, 2, 1, 3, 4,
          1, 2 },
        { { 112, 2 }, { 113, 2 }, { 111, 1 }, { 210, 1 } }, { { 817, 1 } } },
    StoryCase{ "KazamiLeavesAHeldMapAsItIs", 112, {}, { { 817, 3 } }, -1, {}, { { 112, 2 } }, { { 817, 3 } } },
    StoryCase{ "SenaRemindsAndWritesNothing", 113, {}, {}, -1, { 6, 4, 6, 1 }, { { 113, 1 }, { 111, 0 } } },
    StoryCase{ "TheRootsHoldBeforeTheMap", 114, {}, {}, -1, { 0, 1 }, { { 114, 1 } } },
    StoryCase{ "TheRootsHoldUntilSenaJoins", 114, { { 112, 2 } }, {}, -1, { 0, 1, 2, 1 }, { { 114, 1 } } },
    StoryCase{ "SenaCutsTheRoots", 114, { { 112, 2 }, { 111, 2 } }, {}, -1,
        { 0, 1, 2, 1, 4, 1, 6, 2, 6, 6, 6, 4, 2, 1 }, { { 114, 2 } } },
    StoryCase{ "KeiAsksForStarSand", 115, {}, {}, -1,
        { 3, 1, 4, 0, 19, 2, 19, 3, 19, 3, 19, 2, 4, 19, 3, 19, 2 }, { { 115, 2 }, { 116, 1 } } },
    StoryCase{ "KeiWaitsWithoutTheSand", 116, {}, { { 820, 0 } }, -1, { 19, 2, 19, 1 }, { { 116, 1 } } },
    StoryCase{ "KeiTakesAllTheSandAndJoins", 116, {}, { { 820, 2 } }, -1,
        { 19, 2, 19, 1, 19, 2, 1, 19, 19, 1, 19, 2, 19, 19, 1, 19, 2, 19, 3, 4 }, { { 116, 2 } }, { { 820, 0 } },
        19 },
    StoryCase{ "ThreeVeteransPointToFloorFour", 117, {}, {}, -1,
        { 36, 1, 2, 36, 37, 27, 2, 36, 37, 27, 1, 2, 1, 37, 2, 36, 37, 36, 37, 27, 36, 3, 2, 3 },
        { { 117, 2 }, { 419, 1 } } },
    StoryCase{ "PipiLeavesThePackBehind", 118, {}, {}, -1,
        { 1, 2, 1, 2, 0, 2, 0, 0, 12, 2, 1, 2, 4, 2, 4, 2, 1, 2, 1, 3, 2, 4 }, { { 118, 2 }, { 215, 1 } } },
    StoryCase{ "DaineLostHisHorn", 119, {}, {}, -1,
        { 0, 2, 1, 2, 102, 1, 2, 102, 1, 2, 102, 2, 3, 102, 1, 2, 102, 4, 102, 1, 102, 4 },
        { { 119, 2 }, { 120, 1 }, { 121, 1 }, { 133, 1 } } },
    StoryCase{ "TheForestBearDropsTheHorn", 120, {}, { { 818, 2 } }, -1,
        { 4, 1, 2, 1, 2, 1, 2, 3, 1, 4, 2, 4 }, { { 120, 2 }, { 40, 1 } }, { { 818, 1 } } },
    StoryCase{ "DaineWaitsForHisHorn", 121, {}, { { 819, 0 } }, -1, { 102, 4, 1, 2, 102, 4 }, { { 121, 1 } } },
    StoryCase{ "DaineTakesHisHornBackAndJoins", 121, {}, { { 819, 2 } }, -1,
        { 102, 4, 1, 1, 102, 2, 102, 3, 102, 2, 102, 3, 1, 102, 4, 102, 4, 102 }, { { 121, 2 } }, { { 819, 0 } },
        7 },
    StoryCase{ "ShionCountsKinds", 122, {}, {}, -1, { 0, 1, 18, 2, 2, 18, 1, 18, 2, 18, 1 },
        { { 122, 2 }, { 216, 1 } } },
    StoryCase{ "NoelPraysFarAway", 123, {}, {}, -1, { 2, 1, 0, 3, 2, 3, 1, 8, 8, 8, 3, 1 },
        { { 123, 2 }, { 124, 1 } } },
    StoryCase{ "NoelAsksForLeaves", 124, {}, {}, -1,
        { 0, 2, 8, 1, 2, 8, 8, 2, 8, 8, 2, 8, 1, 8, 2, 4, 4, 1, 8, 1, 8 }, { { 124, 2 }, { 127, 1 } } },
    StoryCase{ "TorvanJoins", 125, {}, {}, -1,
        { 1, 2, 2, 5, 2, 2, 5, 1, 5, 2, 5, 1, 5, 1, 2, 5, 5, 1, 2, 5, 2, 1, 5, 5, 5, 2, 5 }, { { 125, 2 } }, {}, 5 },
    StoryCase{ "NoelWaitsWithTwoLeaves", 127, {}, { { 13, 2 } }, -1, { 8, 1, 8 }, { { 127, 1 } }, { { 13, 2 } } },
    StoryCase{ "NoelTakesThreeLeavesAndJoins", 127, {}, { { 13, 3 } }, -1,
        { 8, 1, 4, 8, 8, 8, 2, 8, 2, 8, 4, 2, 4, 8, 1, 1, 8 }, { { 127, 2 } }, { { 13, 0 } }, 8 },
    StoryCase{ "NoelTakesOnlyThreeOfFive", 127, {}, { { 13, 5 } }, -1, {}, { { 127, 2 } }, { { 13, 2 } }, 8 },
    StoryCase{ "BattleTutorial", 130, { { 130, 0 } }, {}, -1, { 1, 2, 3, 4, 3, 1, 2 }, { { 130, 2 } } },
    StoryCase{ "YuuriRefusesElevenAndArmsHerRepeat", 131, {}, {}, 11,
        { 2, 1, 14, 1, 14, 14, 2, 1, 14, 1, 2, 2, 14, 2, 1, 1, 1, 14, 2, 1, 14, 2 }, { { 131, 2 }, { 132, 1 } } },
    StoryCase{ "YuuriJoinsTwelve", 131, {}, {}, 12,
        { 2, 1, 14, 1, 14, 14, 2, 1, 14, 1, 2, 2, 14, 2, 1, 1, 1, 14, 2, 1, 14, 14, 3, 1 },
        { { 131, 2 }, { 132, 2 } }, {}, 14 },
    StoryCase{ "YuuriStillWaitsAtEleven", 132, {}, {}, 11, { 2, 14, 1, 2, 14, 2 }, { { 132, 1 } } },
    StoryCase{ "YuuriJoinsOnTheRepeat", 132, {}, {}, 12, { 2, 14, 1, 2, 14, 2, 1, 14, 14, 3, 1 }, { { 132, 2 } },
        {}, 14 },
    StoryCase{ "BossTutorial", 133, {}, {}, -1, { 2, 4, 2, 4, 1, 2, 4, 2, 4, 4, 4, 1, 4, 4, 2 }, { { 133, 2 } } }),
    ParamName());
// clang-format on

class Floor01Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

// A row starts with the event and ends with the five enemies and the one whose record is checked,
// which is the first of the five that is not 0. In 111 that is 9002 in the second place; in 118 it
// is 105, which stands in two places.
TEST_P(Floor01Battles, HandOverTheirEnemiesAndWriteTheRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor01Battles,
    testing::Values(BattleCase{ 111, 190, 220, { 0, 9002, 0, 0, 0 }, 9002 },
        BattleCase{ 118, 180, 210, { 105, 106, 105, 107, 107 }, 105 },
        BattleCase{ 120, 80, 210, { 0, 9001, 0, 0, 0 }, 9001 }));

// Event 121 waits while 819 is 0, but its second line depends on 818, the item the fight of 120
// leaves.
TEST(Floor01StoryLines, DaineHearsOfTheCrackedHornOnceTheBearHasFallen)
{
    for (const int held : { 0, 1 }) {
        StoryWorld story;
        ASSERT_TRUE(PlayCase(story, { "", 121, {}, { { 819, 0 }, { 818, held } } }));
        ASSERT_GE(story.shown.size(), 2u);
        // The first line is shared; the second is entry 1 without item 818 and entry 2 with one.
        EXPECT_EQ(story.shown[1].text, kEvent121Lines[1 + held].text) << "holding " << held;
    }
}

TEST(Floor01StoryLines, AJoinAlreadyMadeKeepsTheRecordAndTheGiftIsStillTaken)
{
    StoryWorld story;
    // Member 7 is already in the party, so the join that closes event 121 has nobody to bring in.
    story.Join(7);
    CCharacter& daine = *story.world.party->Characters[7];
    // Written after Join, as a mark: a second join that filled the record again would wipe the 11.
    daine.SkillPoints = 11;
    ASSERT_TRUE(PlayCase(story, { "", 121, {}, { { 819, 1 } } }));
    EXPECT_EQ(daine.SkillPoints, 11);
    // The item is handed over all the same, from 1 to 0.
    EXPECT_EQ(EquipNum[819], 0);
}

} // namespace
