// Floor 18's story played through the frame loop: the voice of the abyss, the white light and the three guardians,
// fought again from the same three slots when the battle is retried.
#include "battle/unit.h"
#include "story_table.h"

namespace {

TEST(Floor18Story, TheGuardiansComeOutOfTheLight)
{
    StoryWorld story;
    ExpectCase(story,
        { "", 1810, {}, {}, -1, { 2, 1, 1, 108, 44, 1, 108, 2, 1, 42, 1, 2, 1, 42, 44, 42, 2, 44, 1, 2, 1, 2, 42, 1 },
            { { 1810, 2 } } });
}

TEST(Floor18Story, TheThreeGuardiansStandInSlotsThirteenFifteenAndSixteenAndTheirLeaderIsRecorded)
{
    StoryWorld story;
    ExpectBattleCase(story, { 1810, 120, 210, { 0, 9180, 0, 9181, 9182 }, 9180 });
}

TEST(Floor18Story, ARetryFightsTheSameThreeGuardiansInTheirSlots)
{
    StoryWorld story;
    story.outcome = StoryWorld::Outcome::DefeatRetry;
    story.Flag(1810) = 1;
    story.Start(1810);
    for (int i = 0; i < 20000 && story.world.system->SceneCode != CSystem::kSceneBattle; ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    story.Frame();
    ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
    const CBattle& battle = *story.world.battle;
    const int expected[] = { 0, 9180, 0, 9181, 9182 };
    for (int i = 0; i < 5; ++i) {
        const CUnit* unit = battle.units[12 + i].get();
        EXPECT_EQ(unit ? unit->Id : 0, expected[i]) << "slot " << 12 + i;
    }
    story.outcome = StoryWorld::Outcome::Victory;
    EXPECT_EQ(story.Play(), 1);
    EXPECT_EQ(story.Flag(1810), 2);
}

} // namespace
