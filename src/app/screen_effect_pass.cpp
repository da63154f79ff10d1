#include "app/game.h"
#include "platform/dx.h"
#include "system/system.h"

namespace {
struct GlowLayer {
    int EffectScreens::*screen;
    int divisor;
    int strengthFactor;
};
// The smallest layer spreads widest and is added strongest.
constexpr GlowLayer kGlowLayers[] = {
    { &EffectScreens::glowS, 8, 6 },
    { &EffectScreens::glowM, 4, 2 },
    { &EffectScreens::glowL, 2, 1 },
};

void DrawFullScreen(int picture)
{
    dx_draw_image_stretched(0, 0, kScreenWidth, kScreenHeight, picture, 0);
}

// The soft copy of the frame is blurred at half size and drawn back stretched: a quarter of the pixels to blur, and
// close to the full-size blur everywhere but on the screen's outermost rows and columns, where a half-size texel
// mixes the edge pixel with its neighbour and the blur repeats that mix past the edge. Those four lines are blurred
// at full size, each from a strip that reaches as far in as the blur does.
constexpr int kStrip = 8 + 1;
enum Edge { kTop, kBottom, kLeft, kRight };
struct EdgeStrip {
    int left, top, right, bottom; // where it lies on the screen
};
constexpr int W = kScreenWidth, H = kScreenHeight;
constexpr EdgeStrip kStrips[] = {
    { 0, 0, W, kStrip },
    { 0, H - kStrip, W, H },
    { 0, 0, kStrip, H },
    { W - kStrip, 0, W, H },
};

// Draws a picture of width x height lying along an edge mirrored across that edge's line: the picture's own line
// along the edge lands on the screen's, whole texel on whole pixel, and the rest falls outside the screen.
void DrawEdgeLine(int edge, int picture, int width, int height)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x4 = 0, y4 = 0;
    switch (edge) {
    case kTop: x1 = 0, y1 = 1, x2 = width, y2 = 1, x4 = 0, y4 = 1 - height; break;
    case kBottom: x1 = 0, y1 = H - 1 + height, x2 = width, y2 = y1, x4 = 0, y4 = H - 1; break;
    case kLeft: x1 = 1, y1 = 0, x2 = 1 - width, y2 = 0, x4 = 1, y4 = height; break;
    default: x1 = W - 1 + width, y1 = 0, x2 = W - 1, y2 = 0, x4 = x1, y4 = height; break;
    }
    dx_draw_image_quad(x1, y1, x2, y2, x2 + x4 - x1, y2 + y4 - y1, x4, y4, picture, 0);
}
} // namespace

EffectScreens MakeEffectScreens()
{
    EffectScreens screens{ dx_make_screen(kScreenWidth, kScreenHeight, 0), dx_make_screen(100, 75, 0),
        dx_make_screen(200, 150, 0), dx_make_screen(400, 300, 0) };
    for (int edge = kTop; edge <= kRight; ++edge) {
        const EdgeStrip& s = kStrips[edge];
        screens.edges[edge] = dx_make_screen(s.right - s.left, s.bottom - s.top, 0);
    }
    return screens;
}

// A blur of the whole frame followed by a three-layer glow of its bright parts.
void ApplyScreenEffects(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens)
{
    const int effect = screens.effect;
    dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, effect, 1);
    dx_filter_image(effect, effect, DX_FILTER_LEVELS, blackPoint, 255, 100, 0, 255);
    DrawFullScreen(effect);
    for (int edge = kTop; edge <= kRight; ++edge) {
        const EdgeStrip& s = kStrips[edge];
        dx_capture_screen(s.left, s.top, s.right, s.bottom, screens.edges[edge], 1);
        dx_filter_image(screens.edges[edge], screens.edges[edge], DX_FILTER_GAUSS, 8, 400);
    }
    // The half-size glow layer is free until the glow below makes it again.
    const int soft = screens.glowL;
    dx_filter_image(effect, soft, DX_FILTER_DOWN_SCALE, 2);
    dx_filter_image(soft, soft, DX_FILTER_GAUSS, 4, 200);
    dx_set_blend_mode(DX_BLEND_ALPHA, blurStrength);
    DrawFullScreen(soft);
    // Each edge line levelled again, then blended with its full-size blur.
    for (int edge = kTop; edge <= kRight; ++edge) {
        const EdgeStrip& s = kStrips[edge];
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        DrawEdgeLine(edge, effect, W, H);
        dx_set_blend_mode(DX_BLEND_ALPHA, blurStrength);
        DrawEdgeLine(edge, screens.edges[edge], s.right - s.left, s.bottom - s.top);
    }
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, effect, 1);
    dx_filter_image(effect, effect, DX_FILTER_LEVELS, 150, 255, 32, 0, 255);
    for (const GlowLayer& layer : kGlowLayers) {
        const int glow = screens.*layer.screen;
        dx_filter_image(effect, glow, DX_FILTER_DOWN_SCALE, layer.divisor);
        dx_filter_image(glow, glow, DX_FILTER_GAUSS, 8, 400);
        dx_set_blend_mode(DX_BLEND_ADD, layer.strengthFactor * glowStrength);
        DrawFullScreen(glow);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
}

// Reads SceneCode after the scene ran, so the frame that enters the dungeon is already levelled with the dungeon's
// darker black point.
void ApplyScreenEffects(const CSystem& system, const EffectScreens& screens)
{
    const int blackPoint = system.SceneCode == CSystem::kSceneDungeon ? 24 : 48;
    ApplyScreenEffects(blackPoint, system.BlurStrength, system.GlowStrength, screens);
}
