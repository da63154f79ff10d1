// Floor 12's story screens kept for a look (screen-story-*.png): the four guests in the front row against the lord
// of the end's shadow.
#include "battle/battle.h"
#include "battle/unit.h"
#include "support/screen_look.h"
#include "support/story_screen.h"

#include <gtest/gtest.h>

namespace {

class Floor12StoryScreens : public testing::TestWithParam<bool> {
protected:
    StoryScreen screen{ 12, GetParam() };
};

TEST_P(Floor12StoryScreens, FourGuestsStandInTheFrontRow)
{
    ASSERT_TRUE(screen.PlayTo(1212, 520, 59));
    StoryWorld& story = screen.story;
    story.Frame();
    ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
    screen.BattleFrames(90);
    screen.Keep("screen-story-chapel-guests");
    constexpr int kGuests[] = { 44, 42, 45, 46 };
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(story.world.battle->units[slot]) << slot;
        EXPECT_EQ(story.world.battle->units[slot]->Id, kGuests[slot]);
    }
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Effects, Floor12StoryScreens, testing::Bool(), EffectsName);

} // namespace
