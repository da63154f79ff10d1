// The scene under every battle state: the turning of the large circles and the opening's fade and tile wipe.
#include "battle/battle_draw_kit.h"
#include "battle_draw_probe.h"

#include <algorithm>
#include <vector>

namespace {

using BattleSceneDrawTest = BattleDrawTest;

TEST_F(BattleSceneDrawTest, CirclesTickOnceASecondOutsideTheMenuAndTurnSmoothlyInIt)
{
    struct Case {
        int f;
        double tick; ///< on top of 120 tenths of a degree a second
    };
    // A run-up at 58 and 59, the jump, a settle at 0 and 1, nothing on the other frames.
    const Case cases[] = {
        { 57, 0.0 },
        { 58, 0.01745329 },
        { 59, 0.06981316 },
        { 0, 0.020943948 },
        { 1, 0.010471974 },
        { 2, 0.0 },
    };
    system.PlaySeconds = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        system.SecondFrame = c.f;
        EXPECT_DOUBLE_EQ(TickingCircleAngle(system), 7 * 120 * 0.001745329 + c.tick);
        EXPECT_DOUBLE_EQ(battle_draw::SmoothAngle(system), (7 * 120 + 2 * c.f) * 0.001745329);
    }
}

TEST_F(BattleSceneDrawTest, OpeningStaysBlackForNineFramesAndUncoversOneTileAFrame)
{
    w.Enemy(12).Picture = SolidPicture(40, 40);
    std::fill(std::begin(system.WipeCells), std::end(system.WipeCells), 0);
    // Two tiles away from the enemy at (150, 380) are still covered from the encounter.
    system.WipeCells[0] = system.WipeCells[9] = 1;
    struct Case {
        int frame;
        int enemy; ///< the white sprite's level under the veil at 300 - 5 x frame
        int covered;
    };
    const Case cases[] = { { 9, 0, 1 }, { 30, 105, 0 }, { 60, 255, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        system.SceneFrame = c.frame;
        b.state = CBattle::kStateOpening;
        dx_clear_screen();
        b.DrawStart();
        EXPECT_NEAR(int(Rgb(150, 380) & 0xFF), c.enemy, 1);
        EXPECT_EQ(std::count(std::begin(system.WipeCells), std::end(system.WipeCells), 1), c.covered);
    }
}

// The floor under its veil is kept after a frame only when nothing beneath shows through it, and copied back only
// while it would be drawn the same: every later frame, drawn over a white screen, shows what drawing it afresh shows.
TEST_F(BattleSceneDrawTest, AKeptFloorShowsWhatAFreshOneShows)
{
    struct Case {
        const char* name;
        int width, height;
        uint32_t argb;
        int shakeFirst, shakeLater;
        int veilLater;
        bool kept; ///< after the first frame
    };
    constexpr uint32_t kOpaque = 0xFF3070B0, kTranslucent = 0x803070B0;
    const Case cases[] = {
        { "opaque at the screen's size", 800, 600, kOpaque, 0, 0, 128, true },
        { "translucent", 800, 600, kTranslucent, 0, 0, 128, false },
        { "smaller than the screen", 400, 300, kOpaque, 0, 0, 128, false },
        { "shaken on the first frame", 800, 600, kOpaque, 6, 0, 128, false },
        { "shaken later", 800, 600, kOpaque, 0, 6, 128, true },
        { "another veil later", 800, 600, kOpaque, 0, 0, 200, true },
    };
    const auto frameOverWhite = [&](int veil) {
        dx_draw_box(0, 0, kScreenWidth, kScreenHeight, dx_get_color(255, 255, 255), 1);
        battle_draw::DrawBackdrop(b, veil, 0.0, false);
        const uint32_t* pixels = platform::BackBufferPixels();
        return std::vector<uint32_t>(pixels, pixels + kScreenWidth * kScreenHeight);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.dungeon.FloorBackground = SolidPicture(c.width, c.height, c.argb);
        system.ShakeX = c.shakeFirst;
        dx_clear_screen();
        battle_draw::DrawBackdrop(b, 128, 0.0, false);
        EXPECT_EQ(b.keptFloor != 0, c.kept);
        system.ShakeX = c.shakeLater;
        const std::vector<uint32_t> later = frameOverWhite(c.veilLater);
        b.keptFloor = 0;
        const std::vector<uint32_t> fresh = frameOverWhite(c.veilLater);
        EXPECT_EQ(std::ranges::mismatch(later, fresh).in1 - later.begin(), kScreenWidth * kScreenHeight);
    }
    system.ShakeX = 0;
}

} // namespace
