// Story screens drawn with the generated pictures, kept (screen-story-*.png, KeepScreenshot) for a person to look
// at: the boss tutorial's panel, the roaming-monster tutorial unveiled, a join banner and the guests in battle; on
// floors 4 to 7 ラザン's flare, the altar's choice, a stone's picture, the silver saint and ドラン's join.
#include "battle/battle.h"
#include "battle/unit.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "story_screen_world.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "support/story_screen.h"
#include "support/story_world.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class StoryScreensTest : public testing::Test {
protected:
    bool PlayTo(int event, int step, int frame) { return screen.PlayTo(event, step, frame); }

    void OnFloor(int floor)
    {
        story.world.dungeon->Floor = floor;
        story.world.dungeon->LoadFloor(floor);
    }

    StoryScreen screen{ 1 };
    StoryWorld& story = screen.story;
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
    screen.BattleFrames(90);
    KeepScreenshot("screen-story-guests.png");
    EXPECT_EQ(story.world.battle->units[0]->Id, 44);
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.1);
}

TEST_F(StoryScreensTest, RazansFlareHidesThePortraitsUnderTheWindow)
{
    OnFloor(4);
    ASSERT_TRUE(PlayTo(413, 240, 10));
    KeepScreenshot("screen-story-flare.png");
    EXPECT_EQ(platform::BackBufferPixel(100, 200) & 0xFFFFFF, 0xFFC800u); // the orange over a portrait
    EXPECT_NE(platform::BackBufferPixel(400, 520) & 0xFFFFFF, 0xFFC800u); // the window stands over the flare
}

TEST_F(StoryScreensTest, TheAltarsChoice)
{
    OnFloor(5);
    story.world.system->YesNoCursor = 1;
    ASSERT_TRUE(PlayTo(513, 340, 30));
    KeepScreenshot("screen-story-choice.png");
    EXPECT_GT(LitShareIn(0, 240, 800, 320), 0.3); // the band under the question
    EXPECT_GT(LitShareIn(590, 326, 710, 374), LitShareIn(440, 326, 560, 374)); // the chosen option is the bright one
}

TEST_F(StoryScreensTest, AStonesPictureOverTheWindow)
{
    OnFloor(5);
    ASSERT_TRUE(PlayTo(516, 50, 10));
    KeepScreenshot("screen-story-stone.png");
    EXPECT_GT(LitShareIn(20, 130, 420, 430), 0.3);
}

TEST_F(StoryScreensTest, TheSilverSaintWithHerShieldAndSword)
{
    // The sword stands furthest right: only its picture reaches this strip, once it has come in.
    const auto swordStrip = [] { return LitShareIn(420, 280, 438, 320); };
    OnFloor(7);
    ASSERT_TRUE(PlayTo(721, 90, 10));
    EXPECT_LT(swordStrip(), 0.5);
    ASSERT_TRUE(PlayTo(721, 110, 10));
    KeepScreenshot("screen-story-saint.png");
    EXPECT_GT(swordStrip(), 0.5);
}

TEST_F(StoryScreensTest, DoransJoinBanner)
{
    OnFloor(6);
    ASSERT_TRUE(PlayTo(619, 130, 120));
    KeepScreenshot("screen-story-doran-join.png");
    EXPECT_GT(LitShareIn(200, 160, 600, 360), 0.1);
}

} // namespace
