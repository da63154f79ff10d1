// Floors 15 and 16's seal lords played through the frame loop: one scene, the queen's a line shorter, each seal
// given only while the party has none.
#include "story_table.h"

namespace {

class SealLords : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(SealLords, PlayTheirSceneAndLeaveTheirSeal)
{
    ExpectCase(story, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, SealLords, testing::Values(
    StoryCase{ "TheThunderGodLeavesTheSecondSeal", 1510, {}, {}, -1, { 2, 1, 2, 1, 2, 1, 2, 2, 1, -1, 2, 1, 2 },
        { { 1510, 2 } }, { { 851, 1 } } },
    StoryCase{ "TheSecondSealAlreadyOwnedStaysAsItIs", 1510, {}, { { 851, 3 } }, -1, {}, { { 1510, 2 } },
        { { 851, 3 } } },
    StoryCase{ "TheUnderworldQueenGoesToBattleALineSooner", 1613, {}, {}, -1, { 2, 1, 2, 1, 2, 1, 2, 1, -1, 2, 1, 2 },
        { { 1613, 2 } }, { { 852, 1 } } },
    StoryCase{ "TheThirdSealAlreadyOwnedStaysAsItIs", 1613, {}, { { 852, 1 } }, -1, {}, { { 1613, 2 } },
        { { 852, 1 } } }),
    [](const testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });
// clang-format on

class SealLordBattles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(SealLordBattles, HandOverTheirLordAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, SealLordBattles,
    testing::Values(BattleCase{ 1510, 80, 210, { 0, 9150, 0, 0, 0 }, 9150 },
        BattleCase{ 1613, 80, 210, { 0, 9160, 0, 0, 0 }, 9160 }));

} // namespace
