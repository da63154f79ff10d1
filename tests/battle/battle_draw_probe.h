// Pixel probes of the battle screen: a battle wired to a headless game whose pictures are one-colour stand-ins set
// by each test, drawn on a black back buffer at play time 0.
#pragma once

#include "battle/battle.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster/frame/raster_contract.h"
#include "support/battle_scene.h"
#include "support/test_pictures.h"
#include "system/system.h"

#include <cstdint>
#include <gtest/gtest.h>

inline constexpr uint32_t kWhitePixel = 0xFFFFFFFF;

inline int SolidPicture(int w, int h, uint32_t argb = kWhitePixel)
{
    platform::Surface s;
    s.width = w;
    s.height = h;
    s.pixels.assign(size_t(w) * size_t(h), argb);
    return LoadTestPicture(s);
}

inline uint32_t Rgb(int x, int y)
{
    return platform::BackBufferPixel(x, y) & 0xFFFFFF;
}

/// True when any pixel of [x1, x2) x [y1, y2) is not black.
inline bool AnyLit(int x1, int y1, int x2, int y2)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (Rgb(x, y) != 0)
                return true;
    return false;
}

/// The pixel that `copies` draws of a white picture at this alpha and brightness leave on black, drawn at (0, 0)
/// of a cleared screen by the platform itself (the reference for the game's fades). Clears the screen: take
/// references before drawing what they are compared with.
inline uint32_t ReferencePixel(int alpha, int r, int g, int b, int copies = 1)
{
    // Made anew each time: every test starts the platform again, which frees the pictures of the one before.
    const int white = SolidPicture(1, 1);
    dx_clear_screen();
    dx_set_draw_bright(r, g, b);
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    for (int i = 0; i < copies; ++i)
        dx_draw_image(0, 0, white, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);
    const uint32_t pixel = Rgb(0, 0);
    dx_clear_screen();
    return pixel;
}

class BattleDrawTest : public testing::Test {
protected:
    BattleDrawTest()
    {
        platform::HeadlessSetDrawing(true);
        system.PlaySeconds = 0;
        system.SecondFrame = 0;
        system.SceneFrame = 0;
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        dx_set_draw_bright(255, 255, 255);
        dx_clear_screen();
    }

    BattleScene scene;
    CBattle& b = scene.b;
    CSystem& system = scene.system;
    BattleWorld& w = scene.w;
};
