// Story screens drawn with the generated pictures, kept (screen-story-*.png, KeepScreenshot) for a person to look
// at: the boss tutorial's panel, the roaming-monster tutorial unveiled, a join banner and the guests in battle.
#include "battle/battle.h"
#include "battle/unit.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "story_screen_world.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "support/story_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class StoryScreensTest : public testing::Test {
protected:
    /// Starts the event and plays it, decide pressed on every other frame, until `frame` of `step`.
    bool PlayTo(int event, int step, int frame)
    {
        story.Flag(event) = 1;
        story.Start(event, story.world.dungeon->PosX, story.world.dungeon->PosY);
        return scene.PlayTo(step, frame);
    }

    StoryScreenWorld scene{ 1, true };
    StoryWorld& story = scene.story;
};

TEST_F(StoryScreensTest, TheBossTutorialsFirstPanel)
{
    ASSERT_TRUE(PlayTo(133, 180, 60));
    KeepScreenshot("screen-story-boss-panel.png");
    EXPECT_GT(LitShareIn(0, 240, 800, 320), 0.3); // the panel's band
}

TEST_F(StoryScreensTest, TheRoamingMonsterTutorialUnveiled)
{
    story.world.dungeon->Floor = 2;
    story.world.dungeon->LoadFloor(2);
    ASSERT_TRUE(PlayTo(210, 160, 20));
    KeepScreenshot("screen-story-roamers.png");
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.1); // the dungeon without its veil
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window
}

TEST_F(StoryScreensTest, AJoinBanner)
{
    ASSERT_TRUE(PlayTo(125, 270, 120));
    KeepScreenshot("screen-story-join.png");
    EXPECT_GT(LitShareIn(200, 160, 600, 360), 0.1); // the banner's pictures
}

TEST_F(StoryScreensTest, TheGuestsInTheGuardiansBattle)
{
    story.world.dungeon->Floor = 3;
    story.world.dungeon->LoadFloor(3);
    ASSERT_TRUE(PlayTo(319, 350, 59));
    story.Frame();
    ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
    for (int frame = 0; frame < 90; ++frame) {
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        platform::HeadlessSetPad(0);
        story.world.system->UpdateClocks();
        story.world.system->UpdateInput();
        story.world.battle->Frame();
    }
    KeepScreenshot("screen-story-guests.png");
    EXPECT_EQ(story.world.battle->units[0]->Id, 44);
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.1);
}

} // namespace
