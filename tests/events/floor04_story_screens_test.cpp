// The screens of the story of floors 4 to 7 drawn with the generated pictures, kept (screen-story-*.png,
// KeepScreenshot) for a person to look at: ラザン's flare, the altar's choice, a stone's picture, the silver saint
// with her shield and sword, and ドラン's join banner.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "support/story_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>

namespace {

class FloorStoryScreensTest : public testing::Test {
protected:
    FloorStoryScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.system->equipList = &items;
    }
    /// Starts the event on floor `floor` and plays it, decide pressed on every other frame until `step`, to its
    /// frame `frame`.
    bool PlayTo(int floor, int event, int step, int frame)
    {
        story.world.dungeon->Floor = floor;
        story.world.dungeon->LoadFloor(floor);
        story.Flag(event) = 1;
        story.Start(event, story.world.dungeon->PosX, story.world.dungeon->PosY);
        for (int i = 0; i < 20000; ++i) {
            const CEvent* running = story.Running();
            if (!running)
                return false;
            if (running->Step == step && running->StepFrame >= frame)
                return true;
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            story.Frame(i % 2 == 0 && running->Step != step ? DX_PAD_DECIDE : 0);
        }
        return false;
    }
    static unsigned Colour(int x, int y) { return platform::BackBufferPixel(x, y) & 0xFFFFFF; }

    CEquipList items;
    StoryWorld story{ GeneratedGameFolder() };
};

TEST_F(FloorStoryScreensTest, RazansFlareHidesThePortraitsUnderTheWindow)
{
    ASSERT_TRUE(PlayTo(4, 413, 240, 10));
    KeepScreenshot("screen-story-flare.png");
    EXPECT_EQ(Colour(100, 200), 0xFFC800u); // the orange over a portrait
    EXPECT_NE(Colour(400, 520), 0xFFC800u); // the window stands over the flare
}

TEST_F(FloorStoryScreensTest, TheAltarsChoice)
{
    story.world.system->YesNoCursor = 1;
    ASSERT_TRUE(PlayTo(5, 513, 340, 30));
    KeepScreenshot("screen-story-choice.png");
    EXPECT_GT(LitShareIn(0, 240, 800, 320), 0.3); // the band under the question
    EXPECT_GT(LitShareIn(590, 326, 710, 374), LitShareIn(440, 326, 560, 374)); // the chosen option is the bright one
}

TEST_F(FloorStoryScreensTest, AStonesPictureOverTheWindow)
{
    ASSERT_TRUE(PlayTo(5, 516, 50, 10));
    KeepScreenshot("screen-story-stone.png");
    EXPECT_GT(LitShareIn(20, 130, 420, 430), 0.3);
}

TEST_F(FloorStoryScreensTest, TheSilverSaintWithHerShieldAndSword)
{
    // The sword stands furthest right: only its picture reaches this strip, once it has come in.
    const auto swordCorner = [] { return LitShareIn(420, 280, 438, 320); };
    ASSERT_TRUE(PlayTo(7, 721, 90, 10));
    EXPECT_LT(swordCorner(), 0.5);
    ASSERT_TRUE(PlayTo(7, 721, 110, 10));
    KeepScreenshot("screen-story-saint.png");
    EXPECT_GT(swordCorner(), 0.5);
}

TEST_F(FloorStoryScreensTest, DoransJoinBanner)
{
    ASSERT_TRUE(PlayTo(6, 619, 130, 120));
    KeepScreenshot("screen-story-doran-join.png");
    EXPECT_GT(LitShareIn(200, 160, 600, 360), 0.1);
}

} // namespace
