// Whole screens drawn with the generated pictures: the title as the game draws it, and a battle laid out as the
// battle screen places its pictures. Each is saved beside the tests (screen-*.png) for a person to look at, and
// must look like a game screen rather than a black or empty frame.
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/game_harness.h"
#include "support/headless_platform.h"
#include "tables/asset_names.h"
#include "title/title.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct ScreenLook {
    double litShare; // share of pixels brighter than a dark grey
    size_t colours; // distinct colours, coarsely quantised
};

ScreenLook LookOfBackBuffer()
{
    const uint32_t* pixels = platform::BackBufferPixels();
    int lit = 0;
    std::set<uint32_t> colours;
    for (int i = 0; i < 800 * 600; ++i) {
        const uint32_t p = pixels[i];
        const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
        lit += r + g + b > 120;
        colours.insert(p >> 4 & 0x0f0f0f);
    }
    return { lit / 480000.0, colours.size() };
}

void SaveBackBuffer(const std::string& name)
{
    const uint32_t* pixels = platform::BackBufferPixels();
    const platform::Surface shot{ 800, 600, std::vector<uint32_t>(pixels, pixels + 800 * 600) };
    EXPECT_TRUE(platform::WritePng(name, shot));
}

TEST(GeneratedScreens, TheTitleMenuLooksLikeAGameScreen)
{
    GameHarness harness(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    ASSERT_TRUE(harness.StepUntil(600, [&] { return harness.game().Title->TitleState == CTitle::kStateMenu; }));
    harness.StepFrames(90);
    SaveBackBuffer("screen-title.png");
    const ScreenLook look = LookOfBackBuffer();
    EXPECT_GT(look.litShare, 0.1); // a night-blue title: lit, but mostly dark
    EXPECT_GT(look.colours, 40u);
}

// Draws what the battle screen draws in its time state, at its places: floor background and veil, the circles,
// five enemies on their ground circles with their plates, the party strip with four panels and faces, the frame.
void DrawBattleLayout()
{
    auto load = [](const std::string& path) { return dx_load_image(path.c_str()); };
    dx_draw_image(0, 0, load("img1/Dungeon/F1/BG.png"), 1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 128);
    dx_draw_box(0, 0, 800, 600, 0, 1);
    dx_set_blend_mode(DX_BLEND_ADD, 120);
    dx_draw_image_rotated(400, 160, 1.0, 0.3, load("img1/Town/AcsCircleL.png"), 1);
    dx_set_blend_mode(DX_BLEND_ALPHA, 192);
    const int circle = load("img1/Battle/BaseCircle0.png");
    for (int k = 0; k < 3; ++k)
        dx_draw_image_quad(400 - 280 + 40 * k, 358 - 90 - 10 * k, 400 + 280 - 40 * k, 358 - 90 - 10 * k,
            400 + 280 - 40 * k, 358 + 90 - 10 * k, 400 - 280 + 40 * k, 358 + 90 - 10 * k, circle, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 255);
    const int enemies[5] = { 101, 104, 107, 112, 9001 };
    const int shadow = load("img1/Battle/EnemyShadow.png"), ground = load("img1/Town/AcsCircleS.png");
    const int plate = load("img1/Battle/EnemyActBase.png"), hpBar = load("img1/Battle/HPBar.png");
    for (int slot = 16; slot >= 12; --slot) {
        const int k = slot - 12;
        const int x = 150 + 250 * (k % 3) + 125 * (k / 3), y = 380 - 120 * (k / 3);
        dx_draw_image_quad(x - 100, y - 40, x + 100, y - 40, x + 100, y + 40, x - 100, y + 40, ground, 1);
        dx_draw_image_rotated(x, y, 1.0, 0, shadow, 1);
        dx_draw_image_rotated(x, y, 1.0, 0, load(EnemyPicturePath(enemies[k], 1)), 1);
        dx_draw_image(x - 48, y + 24, plate, 1);
        dx_draw_image(x - 42, y + 43, hpBar, 1);
    }
    dx_set_blend_mode(DX_BLEND_MUL, 255);
    dx_draw_image(0, 487, load("img1/System/PartyBase.png"), 1);
    dx_set_blend_mode(DX_BLEND_NONE, 255);
    for (int i = 0; i < 4; ++i) {
        const int x = 10 + 182 * i, y = 494;
        dx_draw_image(x, y, load("img1/System/CharaBase1.png"), 1);
        dx_draw_image(x, y, load("img1/System/CharaBase3.png"), 1);
        const int face = load(CharaPicturePath(i + 1, CharaSize::Small));
        int w = 0, h = 0;
        dx_get_image_size(face, &w, &h);
        dx_draw_image(x, y + 52 - h, face, 1);
        dx_draw_image(x + 18, y + 60, load("img1/Party/HPMPBase.png"), 1);
        dx_draw_image(x + 22, y + 51, load("img1/Party/HPMPTP.png"), 1);
    }
    dx_draw_image(0, 0, load("img1/Town/UpperAccessory.png"), 1);
}

TEST(GeneratedScreens, ABattleLaidOutWithThemLooksLikeAGameScreen)
{
    const HeadlessPlatform headless(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    dx_set_draw_screen(DX_SCREEN_BACK);
    dx_clear_screen();
    DrawBattleLayout();
    SaveBackBuffer("screen-battle.png");
    const ScreenLook look = LookOfBackBuffer();
    EXPECT_GT(look.litShare, 0.3);
    EXPECT_GT(look.colours, 40u);
}

} // namespace
