// Story screens drawn with the generated pictures, kept (screen-story-*.png, KeepScreenshot) for a person to look
// at: the boss tutorial's panel, the roaming-monster tutorial unveiled, a join banner and the guests in battle; on
// floors 4 to 7 ラザン's flare, the altar's choice, a stone's picture, the silver saint and ドラン's join. The two
// tutorials' marks are read from the pixels as they blink and stand.
#include "battle/battle.h"
#include "battle/unit.h"
#include "events/story/floor01_story_rows.h"
#include "events/story/floor02_story_rows.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/param_name.h"
#include "support/screen_look.h"
#include "support/story_screen.h"
#include "support/story_world.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class StoryScreensTest : public testing::TestWithParam<bool> {
protected:
    bool PlayTo(int event, int step, int frame) { return screen.PlayTo(event, step, frame); }

    void OnFloor(int floor) { screen.OnFloor(floor); }

    StoryScreen screen{ 1, GetParam() };
    StoryWorld& story = screen.story;
};

TEST_P(StoryScreensTest, TheBossTutorialsFirstPanel)
{
    ASSERT_TRUE(PlayTo(133, 180, 60));
    screen.Keep("screen-story-boss-panel");
    EXPECT_GT(LitShareIn(0, 240, 800, 320), 0.3); // the panel's band
}

TEST_P(StoryScreensTest, TheRoamingMonsterTutorialUnveiled)
{
    OnFloor(2);
    ASSERT_TRUE(PlayTo(210, 160, 20));
    screen.Keep("screen-story-roamers");
    // The dungeon round the party without its veil (under the veil this is all but black).
    EXPECT_GT(LitShareIn(250, 100, 550, 330), 0.05);
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window
}

TEST_P(StoryScreensTest, AJoinBanner)
{
    ASSERT_TRUE(PlayTo(125, 270, 120));
    screen.Keep("screen-story-join");
    EXPECT_GT(LitShareIn(200, 160, 600, 360), 0.1); // the banner's pictures
}

TEST_P(StoryScreensTest, TheGuestsInTheGuardiansBattle)
{
    OnFloor(3);
    ASSERT_TRUE(PlayTo(319, 350, 59));
    story.Frame();
    ASSERT_EQ(story.world.system->SceneCode, CSystem::kSceneBattle);
    screen.BattleFrames(90);
    screen.Keep("screen-story-guests");
    EXPECT_EQ(story.world.battle->units[0]->Id, 44);
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.1);
}

TEST_P(StoryScreensTest, RazansFlareHidesThePortraitsUnderTheWindow)
{
    OnFloor(4);
    ASSERT_TRUE(PlayTo(413, 240, 10));
    screen.Keep("screen-story-flare");
    EXPECT_EQ(platform::BackBufferPixel(100, 200) & 0xFFFFFF, 0xFFC800u); // the orange over a portrait
    EXPECT_NE(platform::BackBufferPixel(400, 520) & 0xFFFFFF, 0xFFC800u); // the window stands over the flare
}

TEST_P(StoryScreensTest, TheAltarsChoice)
{
    OnFloor(5);
    story.world.system->YesNoCursor = 1;
    ASSERT_TRUE(PlayTo(513, 340, 30));
    screen.Keep("screen-story-choice");
    EXPECT_GT(LitShareIn(0, 240, 800, 320), 0.3); // the band under the question
    // The chosen option is the bright one: its white word against the other's, dimmed to half, each measured inside
    // its own button (the other drawn at 0.66), so the figures standing behind the window do not count.
    EXPECT_GT(WhitePixelsIn(590, 326, 710, 374), WhitePixelsIn(462, 336, 538, 364) + 20);
}

TEST_P(StoryScreensTest, AStonesPictureOverTheWindow)
{
    OnFloor(5);
    ASSERT_TRUE(PlayTo(516, 50, 10));
    screen.Keep("screen-story-stone");
    EXPECT_GT(LitShareIn(130, 200, 230, 360), 0.3); // the stone, in the middle of its picture
}

TEST_P(StoryScreensTest, TheSilverSaintWithHerShieldAndSword)
{
    // The sword stands furthest right: only its hilt's guard reaches this strip, right of the shield's point, once
    // it has come in.
    const auto swordStrip = [] { return LitShareIn(305, 332, 325, 340); };
    OnFloor(7);
    ASSERT_TRUE(PlayTo(721, 90, 10));
    EXPECT_LT(swordStrip(), 0.5);
    ASSERT_TRUE(PlayTo(721, 110, 10));
    screen.Keep("screen-story-saint");
    EXPECT_GT(swordStrip(), 0.5);
}

TEST_P(StoryScreensTest, DoransJoinBanner)
{
    OnFloor(6);
    ASSERT_TRUE(PlayTo(619, 130, 120));
    screen.Keep("screen-story-doran-join");
    EXPECT_GT(LitShareIn(200, 160, 600, 360), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Effects, StoryScreensTest, testing::Bool(), EffectsName);

/// The mean brightness (red, green and blue summed) of the back buffer over a tutorial mark's picture.
double MarkBrightness(const TutorialMark& mark)
{
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, mark.y - 60); y < mark.y + 60; ++y) {
        for (int x = mark.x - 80; x < mark.x + 80; ++x, ++count) {
            const uint32_t pixel = platform::BackBufferPixel(x, y);
            sum += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
        }
    }
    return sum / count;
}

struct TutorialMarkCase {
    const char* name;
    int event;
    int floor;
    const TutorialMark& mark;
    int standingStep; ///< a line step between the blink and the fade
};

class TutorialMarksTest : public testing::TestWithParam<TutorialMarkCase> {};

// The mark is drawn over a view that stays still through these steps, so its brightness over the picture tells shown
// from hidden: it blinks in 20-frame beats, twice, is shown for good from frame 80, and stands as bright through the
// lines after its blink.
TEST_P(TutorialMarksTest, BlinkTwiceThenStandThroughTheLines)
{
    const TutorialMarkCase& c = GetParam();
    StoryScreen screen{ c.floor, false };
    const auto at = [&](int step, int frame) {
        EXPECT_TRUE(screen.PlayTo(step, frame)) << "step " << step << " frame " << frame;
        return MarkBrightness(c.mark);
    };
    screen.story.Flag(c.event) = 1;
    screen.story.Start(c.event, screen.story.world.dungeon->PosX, screen.story.world.dungeon->PosY);
    const double shown = at(c.mark.blinkStep, 10);
    const double hidden = at(c.mark.blinkStep, 30);
    const double shownAgain = at(c.mark.blinkStep, 50);
    const double hiddenAgain = at(c.mark.blinkStep, 70);
    const double forGood = at(c.mark.blinkStep, 90);
    const double standing = at(c.standingStep, 1);
    constexpr double kPictureShows = 25;
    EXPECT_GT(shown, hidden + kPictureShows);
    EXPECT_GT(shownAgain, hidden + kPictureShows);
    EXPECT_LT(hiddenAgain, shownAgain - kPictureShows);
    EXPECT_GT(forGood, hiddenAgain + kPictureShows);
    EXPECT_NEAR(standing, forGood, 10);
}

INSTANTIATE_TEST_SUITE_P(Events, TutorialMarksTest,
    testing::Values(TutorialMarkCase{ "TheBossMarksHighlight", 133, 1, kEvent133Highlight, 40 },
        TutorialMarkCase{ "TheRoamingMonstersMark", 210, 2, kEvent210Mark, 160 }),
    ParamName());

} // namespace
