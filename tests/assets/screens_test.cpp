// Whole screens drawn with the generated pictures: the title and a battle, each as the game draws it. Each must look
// like a game screen rather than a black or empty frame; with VORLAINE_SCREENSHOT_DIR set they are saved there
// (screen-*.png) for a person to look at.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "support/game_test.h"
#include "support/screen_look.h"
#include "title/title.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(GeneratedScreens, TheTitleMenuLooksLikeAGameScreen)
{
    GameHarness harness(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    ASSERT_TRUE(harness.StepUntil(600, [&] { return harness.game().Title->TitleState == CTitle::kStateMenu; }));
    harness.StepFrames(90);
    ExpectLitScreen("screen-title.png", 0.1, 40); // a night-blue title: lit, but mostly dark
}

// The battle in its time state: floor, circles, five enemies on their ground circles with their plates, the party
// strip with four panels and faces, the frame.
class GeneratedBattleScreen : public GameTest {
protected:
    std::vector<uint32_t> DrawTimeScreen()
    {
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_clear_screen();
        battle.DrawTime();
        const uint32_t* pixels = platform::BackBufferPixels();
        return { pixels, pixels + kScreenWidth * kScreenHeight };
    }
};

TEST_F(GeneratedBattleScreen, TheBattleInItsTimeStateLooksLikeAGameScreen)
{
    platform::HeadlessSetDrawing(true);
    SeatFourOnFloorOne();
    const int enemies[5] = { 101, 104, 107, 112, 9001 };
    for (int k = 0; k < 5; ++k)
        battle.CreateEnemy(kFirstEnemySlot + k, enemies[k], 1);
    battle.state = CBattle::kStateTime;
    const std::vector<uint32_t> shown = DrawTimeScreen();
    ExpectLitScreen("screen-battle.png", 0.3, 40);

    // Each enemy's picture shows where it stands: the same screen with its slots empty (their circles only) differs
    // over most of each picture.
    std::unique_ptr<CUnit> held[5];
    for (int k = 0; k < 5; ++k)
        held[k] = std::move(battle.units[kFirstEnemySlot + k]);
    const std::vector<uint32_t> empty = DrawTimeScreen();
    for (int k = 0; k < 5; ++k) {
        const int slot = kFirstEnemySlot + k;
        SCOPED_TRACE(enemies[k]);
        int width = 0, height = 0;
        dx_get_image_size(held[k]->Picture, &width, &height);
        ASSERT_GT(width * height, 0);
        const int left = std::max(0, battle_draw::EnemyX(slot) - width / 2);
        const int top = std::max(0, battle_draw::EnemyY(slot) - height / 2);
        const int right = std::min(kScreenWidth, left + width), bottom = std::min(kScreenHeight, top + height);
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                changed += shown[size_t(y * kScreenWidth + x)] != empty[size_t(y * kScreenWidth + x)];
        EXPECT_GT(changed, (right - left) * (bottom - top) / 3) << "of " << (right - left) * (bottom - top);
    }
}

} // namespace
