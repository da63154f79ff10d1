// Whole screens drawn with the generated pictures: the title and a battle, each as the game draws it. Each must look
// like a game screen rather than a black or empty frame; with VORLAINE_SCREENSHOT_DIR set they are saved there
// (screen-*.png) for a person to look at.
#include "battle/battle.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "support/game_test.h"
#include "support/screen_look.h"
#include "title/title.h"

#include <gtest/gtest.h>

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
class GeneratedBattleScreen : public GameTest {};

TEST_F(GeneratedBattleScreen, TheBattleInItsTimeStateLooksLikeAGameScreen)
{
    platform::HeadlessSetDrawing(true);
    SeatFourOnFloorOne();
    const int enemies[5] = { 101, 104, 107, 112, 9001 };
    for (int k = 0; k < 5; ++k)
        battle.CreateEnemy(kFirstEnemySlot + k, enemies[k], 1);
    battle.state = CBattle::kStateTime;
    dx_set_draw_screen(DX_SCREEN_BACK);
    dx_clear_screen();
    battle.DrawTime();
    ExpectLitScreen("screen-battle.png", 0.3, 40);
}

} // namespace
