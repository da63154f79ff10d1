// Floor 6's story played through the frame loop: every event and branch, its speakers in order, its stores, its
// battles, the side scenes at the edges of their conditions, and ドラン's join started by the wanderer's defeat.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/wanderer.h"
#include "party/party.h"
#include "story_table.h"
#include "support/param_name.h"

#include <memory>

namespace {

class Floor06Story : public testing::TestWithParam<StoryCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor06Story, PlaysItsLinesAndStores)
{
    ExpectCase(story, GetParam());
}

const std::vector<int> kMarilSpeakers{ 0, 2, 2, 1, 2, 0, 1, 2, 24, 1, 2, 24, 2, 1, 24, 2, 24, 2, 24, 1, 24, 23, 24, 23,
    24, 23, 23, 24, 1, 2, 24, 1 };

// clang-format off
INSTANTIATE_TEST_SUITE_P(Events, Floor06Story, testing::Values(
    StoryCase{ "MarilGivesTheRingAndJoins", 610, {}, { { 840, 3 } }, -1, kMarilSpeakers, { { 610, 2 } },
        { { 840, 1 } }, 24 },
    StoryCase{ "NeneInHerGreyCloak", 613, {}, {}, -1,
        { 0, 3, 1, 2, 0, 103, 2, 1, 4, 1, 3, 103, 1, 103, 1, 2, 3, 3, 103, 3, 103, 2, 103, 103, 3, 1, 103, 103, 103,
          3, 103, 103, 2, 1, 4, 103, 2, 103, 103, 1, 2, 103, 103, 103, 1, 4, 103, 103, 103, 2, 3, 1, 4, 1, 2, 1, 3 },
        { { 613, 2 } } },
    StoryCase{ "PipiCannotReadTheBurntMarkYet", 611, {}, {}, -1, { 12, 1, 12, 12, 2 }, { { 611, 1 }, { 711, 0 } } },
    StoryCase{ "JinsSpiritWeakensAgain", 612, {}, {}, -1, { 34, 1, 2, 2, 1, 34, 2, 1, 34 },
        { { 612, 2 }, { 616, 1 } } },
    StoryCase{ "JinWaitsForTheStrongerNecklace", 616, {}, { { 29, 0 } }, -1, { 34, 1, 2, 1, 34 },
        { { 616, 1 }, { 910, 0 } }, { { 29, 0 } } },
    StoryCase{ "JinTakesOneStrongerNecklace", 616, {}, { { 29, 2 } }, -1,
        { 34, 1, 2, 2, 2, 2, 2, 1, 2, 1 }, { { 616, 2 }, { 910, 1 } }, { { 29, 1 } } },
    StoryCase{ "TheIceStoneWon", 614, {}, { { 842, 0 } }, -1, { 1, 2, 11, 2, 1, 11, 2, 1 }, { { 614, 2 } },
        { { 842, 1 } } },
    StoryCase{ "TheWindStoneWon", 615, {}, { { 843, 0 } }, -1, { 2, 6, 1, 2, 6, 1, 2, 6, 6, 1 }, { { 615, 2 } },
        { { 843, 1 } } }),
    ParamName());
// clang-format on

TEST(Floor06StoryPipi, HerSecondClueNeedsAHundredAndFiftyBattles)
{
    // Member 12's counted scenes form a chain with the need growing by fifty: 50 for 420, 100 for
    // 514, 150 here and 200 for 711. Completing this one arms 711, so the number at the end must
    // match the event the next floor plays.
    ExpectCountedScene({ 611, 12, 150, { 12, 1, 12, 12, 2 }, { 12, 12, 1, 12, 2, 12, 1, 12 }, 711 });
}

TEST(Floor06StoryWanderer, BeatingTheColonnadesWandererStartsDoransJoin)
{
    StoryWorld story;
    CDungeon& dungeon = *story.world.dungeon;
    story.world.Stand(40, 41, 0);
    // The wanderer is given the same 40 and 41 the party stands on, and the dungeon owns it
    // through the unique_ptr.
    dungeon.Wanderers[0] = std::make_unique<CWanderer>(61, 8061, 1, 40, 41, 5, 0, &dungeon);
    // Battle type and scene are set by hand, so the loop begins inside a battle with a wanderer.
    // Nothing here starts 619; it has to follow from the victory by itself.
    story.world.battle->battleType = kBattleWanderer;
    story.world.system->SceneCode = CSystem::kSceneBattle;
    ASSERT_EQ(story.Play(), 1);
    // Keeps the lookup of the first line below from reading an empty list.
    ASSERT_FALSE(story.shown.empty());
    EXPECT_EQ(Speakers(story), (std::vector<int>{ 26, 1, 26, 26, 2, 26, 1, 26, 2, 1, 2, 26 }));
    EXPECT_EQ(story.shown[0].step, 10);
    EXPECT_EQ(story.Flag(619), 2);
    EXPECT_EQ(story.world.party->JoinedFlag[26], 1);
}

TEST(Floor06StoryWanderer, DoranJoinsOnTheClosingsFirstFrameAndItsFlagComesLast)
{
    StoryWorld story;
    story.Start(619);
    // Stops after the first frame of step 150, a moment at which the join and the flag can be told
    // apart: member 26 is in and 619 is still 0.
    for (int i = 0; i < 20000 && !(story.Running()->Step == 150 && story.Running()->StepFrame == 1); ++i)
        story.Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0);
    ASSERT_EQ(story.Running()->Step, 150);
    EXPECT_EQ(story.world.party->JoinedFlag[26], 1);
    // 619 was not armed by hand, so 0 means the event has stored nothing in it yet; playing on to
    // the end writes 2.
    EXPECT_EQ(story.Flag(619), 0);
    EXPECT_EQ(story.Play(), 1);
    EXPECT_EQ(story.Flag(619), 2);
}

class Floor06Battles : public testing::TestWithParam<BattleCase> {
protected:
    StoryWorld story;
};

TEST_P(Floor06Battles, HandOverTheirBossAndWriteItsRecordAfterTheVictory)
{
    ExpectBattleCase(story, GetParam());
}

// The floor's own bosses are 9060 and 9061, while the two stone events use 9071 and 9072. Each row
// names its boss twice, as the enemy handed over and as the record checked.
INSTANTIATE_TEST_SUITE_P(Events, Floor06Battles,
    testing::Values(BattleCase{ 610, 180, 210, { 0, 9060, 0, 0, 0 }, 9060 },
        BattleCase{ 613, 430, 220, { 0, 9061, 0, 0, 0 }, 9061 }, BattleCase{ 614, 60, 210, { 0, 9071, 0, 0, 0 }, 9071 },
        BattleCase{ 615, 80, 210, { 0, 9072, 0, 0, 0 }, 9072 }));

} // namespace
