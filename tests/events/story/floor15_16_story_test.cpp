// Floors 15 and 16's story played through the frame loop: the seal lords in one scene, the queen's a line shorter,
// each seal given only while the party has none; エステル's test and join; the arrival in the corridor of stardust;
// ミント's join.
#include "story_table.h"
#include "support/param_name.h"

namespace {

class Floor15And16Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor15And16Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor15And16Story, testing::Values(
    StoryCase{ "TheThunderGodLeavesTheSecondSeal", 1510, {}, {}, -1, { 2, 1, 2, 1, 2, 1, 2, 2, 1, -1, 2, 1, 2 },
        { { 1510, 2 } }, { { 851, 1 } } },
    StoryCase{ "TheSecondSealAlreadyOwnedStaysAsItIs", 1510, {}, { { 851, 3 } }, -1, {}, { { 1510, 2 } },
        { { 851, 3 } } },
    StoryCase{ "TheUnderworldQueenGoesToBattleALineSooner", 1613, {}, {}, -1, { 2, 1, 2, 1, 2, 1, 2, 1, -1, 2, 1, 2 },
        { { 1613, 2 } }, { { 852, 1 } } },
    StoryCase{ "TheThirdSealAlreadyOwnedStaysAsItIs", 1613, {}, { { 852, 1 } }, -1, {}, { { 1613, 2 } },
        { { 852, 1 } } },
    StoryCase{ "EstelleTestsThePartyAndJoins", 1511, {}, {}, -1,
        { 1, 44, 2, 42, 44, 42, 44, 42, 44, 42, 44, 1, 44, 44, 2, 44, 1, 44, 1, 44, 44, 2, 1, 42, 44, 1, 44, 2, 44 },
        { { 1511, 2 } }, {}, 44 },
    StoryCase{ "TheCorridorOfStardustOnTheFirstArrival", 1600, {}, {}, -1,
        { 1, 2, 4, 44, 2, 1, 4, 44, 1, 44, 42, 44, 2, 44, 42, 2, 44, 2, 1, 44, 42, 2, 42 }, { { 1600, 2 } } },
    StoryCase{ "MintComesOutOfTheDarkJoinsAndArmsTheTalkingBook", 1612, { { 1113, 0 } }, {}, -1,
        { 44, 2, 44, 1, 44, 2, 1, 2, 1, 44, 47, 1, 2, 47, 2, 4, 1, 47, 2, 4, 1, 4, 47, 47, 1, 2, 47, 47, 4, 44, 47, 44,
          47, 44, 44, 44, 47, 47, 1, 2, 44, 44, 47, 47, 44, 1, 44, 2, 1, 47, 47, 2, 47, 1, 47, 44, 1, 2, 1, 2, 47 },
        { { 1612, 2 }, { 1113, 1 } }, {}, 47 }),
    ParamName());
// clang-format on

class Floor15And16Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor15And16Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, Floor15And16Battles,
    testing::Values(BattleCase{ 1510, 80, 210, { 0, 9150, 0, 0, 0 }, 9150 },
        BattleCase{ 1613, 80, 210, { 0, 9160, 0, 0, 0 }, 9160 },
        BattleCase{ 1511, 200, 220, { 0, 9151, 0, 0, 0 }, 9151 }));

} // namespace
