// The effect pass blurs the whole frame at half size. On the screens a player meets most (the title, the town's hub,
// a floor with its darker levels, a battle's action) it is held to the pass with the full-size blur: no screen under
// 45 dB, no byte off by more than 24.
#include "app/game.h"
#include "battle/battle.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster_contract.h"
#include "support/effect_pass_reference.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectPassTest, TheHalfSizeBlurStaysCloseToTheFullSizeOneOnTheGamesScreens)
{
    GameHarness harness(HarnessData::Generated, 20261214);
    Replay replay(harness, "effect-pass");
    platform::HeadlessSetDrawing(true);
    CSystem& system = harness.system();
    const CBattle& battle = *harness.game().Battle;
    // The road is played without the pass; each screen is then put through both from the same frame.
    system.ScreenEffects = 0;
    const EffectScreens screens = MakeEffectScreens();
    const auto compare = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(replay.Step()) << replay.Failure();
        const int blackPoint = system.SceneCode == CSystem::kSceneDungeon ? 24 : 48;
        const reference::PassPair pair
            = reference::RunBothPasses(blackPoint, system.BlurStrength, system.GlowStrength, screens);
        const reference::PictureDistance d = reference::Distance(pair.game, pair.fullSize);
        EXPECT_GE(d.psnr, 45.0);
        EXPECT_LE(d.largest, 24);
    };

    replay.Step(60);
    compare("title");
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    compare("town hub");
    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    compare("floor 1");
    ASSERT_TRUE(road::StartRandomBattle(replay)) << replay.Failure();
    ASSERT_TRUE(replay.StepUntil(
        2000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == 0; }, "the command menu"))
        << replay.Failure();
    replay.Press(DX_PAD_DECIDE);
    replay.Step(20);
    replay.Press(DX_PAD_DECIDE);
    ASSERT_TRUE(replay.StepUntil(
        300, [&] { return battle.state == CBattle::kStateAction; }, "the action"))
        << replay.Failure();
    replay.Step(25);
    compare("battle action");
}

// A bright frame in a dark line one pixel wide, as some screens are: at half size the line's pixels would be mixed
// with the bright ones inside and repeated past the edge, lighting the line far more than the full-size blur does.
TEST(EffectPassTest, TheScreensOutermostLinesKeepTheFullSizeBlur)
{
    GameHarness harness;
    platform::HeadlessSetDrawing(true);
    const EffectScreens screens = MakeEffectScreens();
    platform::Surface& screen = platform::BackBuffer();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == kScreenWidth - 1 || y == kScreenHeight - 1;
            screen.pixels[size_t(y * kScreenWidth + x)] = edge ? 0xFF23322Au : 0xFFFFEFBFu;
        }
    const reference::PassPair pair = reference::RunBothPasses(48, 80, 10, screens);
    const reference::PictureDistance d = reference::Distance(pair.game, pair.fullSize);
    EXPECT_GE(d.psnr, 45.0);
    EXPECT_LE(d.largest, 24);
}

} // namespace
