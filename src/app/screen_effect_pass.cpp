#include "app/game.h"
#include "platform/dx.h"
#include "system/system.h"

namespace {
struct GlowLayer {
    int EffectScreens::*screen;
    int strengthFactor;
};
// The smallest layer (an eighth of the screen) spreads widest and is added strongest.
constexpr GlowLayer kGlowLayers[] = {
    { &EffectScreens::glowS, 6 },
    { &EffectScreens::glowM, 2 },
    { &EffectScreens::glowL, 1 },
};
} // namespace

EffectScreens MakeEffectScreens()
{
    return { dx_make_screen(kScreenWidth, kScreenHeight, 0), dx_make_screen(100, 75, 0), dx_make_screen(200, 150, 0),
        dx_make_screen(400, 300, 0) };
}

// A blur of the whole frame followed by a three-layer glow of its bright parts.
void ApplyScreenEffects(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens)
{
    const int effect = screens.effect;
    // The screen is levelled, blurred, given its blur back, levelled again for the glow and down-scaled to the three
    // glow sizes in one sweep down it, each row while it is in the cache, where each step over the whole screen would
    // read it from memory again.
    dx_set_blend_mode(DX_BLEND_ALPHA, blurStrength);
    platform::BlurOverBackBufferAndHalve(effect, { blackPoint, 255, 100, 0, 255 }, 8, 400, { 150, 255, 32, 0, 255 },
        screens.glowL, screens.glowM, screens.glowS);
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    // The layers are blurred together by the drawing threads, then each is added stretched over the whole screen;
    // the three adds are made in one pass over it.
    int glows[std::size(kGlowLayers)];
    platform::AddedLayer added[std::size(kGlowLayers)];
    for (size_t k = 0; k < std::size(kGlowLayers); ++k) {
        glows[k] = screens.*kGlowLayers[k].screen;
        added[k] = { glows[k], kGlowLayers[k].strengthFactor * glowStrength };
    }
    platform::GaussInPlace(glows, 8, 400);
    platform::AddStretchedLayers(added);
}

// Reads SceneCode after the scene ran, so the frame that enters the dungeon is already levelled with the dungeon's
// darker black point.
void ApplyScreenEffects(const CSystem& system, const EffectScreens& screens)
{
    const int blackPoint = system.SceneCode == CSystem::kSceneDungeon ? 24 : 48;
    ApplyScreenEffects(blackPoint, system.BlurStrength, system.GlowStrength, screens);
}
