// The final event's screens drawn with the generated pictures, kept (screen-final-*.png, KeepScreenshot) for a person
// to look at: the confrontation over the dungeon, the white-out of the lord's fall, and both epilogue scenes.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/screen_look.h"
#include "support/story_world.h"
#include "tables/equip_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class FinalScreensTest : public testing::TestWithParam<bool> {
protected:
    FinalScreensTest()
    {
        platform::HeadlessSetDrawing(true);
        story.world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        story.world.system->equipList = &items;
        story.world.system->ScreenEffects = GetParam() ? 1 : 0;
        story.world.dungeon->Floor = 20;
        story.world.dungeon->LoadFloor(20);
        story.Flag(2013) = 1;
        story.Start(2013, 60, 108, 100);
    }
    /// Plays on, decide pressed on every other frame outside the wanted step, until `frame` of `step`.
    bool PlayTo(int step, int frame)
    {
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
    std::string Name(const char* scene) const
    {
        return std::string("screen-final-") + scene + (GetParam() ? "" : "-plain") + ".png";
    }

    CEquipList items;
    StoryWorld story{ GeneratedGameFolder() };
};

TEST_P(FinalScreensTest, TheConfrontationTheFallAndTheEpilogue)
{
    ASSERT_TRUE(PlayTo(150, 40));
    KeepScreenshot(Name("confrontation").c_str());
    EXPECT_GT(LitShareIn(0, 0, 260, 430), 0.2); // the lord's standing picture on the left
    EXPECT_GT(LitShareIn(3, 443, 797, 597), 0.3); // the window

    ASSERT_TRUE(PlayTo(360, 100));
    KeepScreenshot(Name("white-out").c_str());
    EXPECT_GT(LitShareIn(0, 0, 800, 600), 0.9);

    ASSERT_TRUE(PlayTo(600, 20));
    KeepScreenshot(Name("altar").c_str());
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.3); // the town's altar behind the portraits

    ASSERT_TRUE(PlayTo(1030, 20));
    KeepScreenshot(Name("open-gate").c_str());
    EXPECT_GT(LitShareIn(0, 0, 800, 430), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Effects, FinalScreensTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "On" : "Off"); });

} // namespace
