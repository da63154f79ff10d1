/*
 * Makes a reference picture of the screen-effect pass and measures how far two pictures differ.
 * RunBothPasses snapshots the back buffer, runs each pass from that same frame and returns both
 * results, ready for Distance. The passes draw over the shared back buffer, so the snapshot is put
 * back after each one.
 */
#include "support/effect_pass_reference.h"

#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster_contract.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace reference {
namespace {
    std::vector<uint32_t> BackBufferCopy()
    {
        const uint32_t* pixels = platform::BackBufferPixels();
        return { pixels, pixels + kScreenWidth * kScreenHeight };
    }

    void RestoreBackBuffer(const std::vector<uint32_t>& pixels)
    {
        // The copy checks no bounds, so the snapshot must not hold more pixels than the back
        // buffer.
        std::copy(pixels.begin(), pixels.end(), platform::BackBuffer().pixels.begin());
    }

    void DrawFullScreen(int picture)
    {
        dx_draw_image_stretched(0, 0, kScreenWidth, kScreenHeight, picture, 0);
    }
} // namespace

void ApplyFullSizeScreenEffects(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens)
{
    const int effect = screens.effect;
    dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, effect, 1);
    dx_filter_image(effect, effect, DX_FILTER_LEVELS, blackPoint, 255, 100, 0, 255);
    DrawFullScreen(effect);
    dx_filter_image(effect, effect, DX_FILTER_GAUSS, 8, 400);
    dx_set_blend_mode(DX_BLEND_ALPHA, blurStrength);
    DrawFullScreen(effect);
    dx_set_blend_mode(DX_BLEND_NONE, 0);

    // Captured again so that the glow is made from the picture with the blur already blended in.
    dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, effect, 1);
    dx_filter_image(effect, effect, DX_FILTER_LEVELS, 150, 255, 32, 0, 255);
    const struct {
        int screen, divisor, factor;
    } layers[] = { { screens.glowS, 8, 6 }, { screens.glowM, 4, 2 }, { screens.glowL, 2, 1 } };
    for (const auto& layer : layers) {
        // Each layer shrinks the same unchanged picture, and the same blur spreads wider on screen
        // the smaller the layer is. A glowStrength of 10 adds the layers at 60, 20 and 10.
        dx_filter_image(effect, layer.screen, DX_FILTER_DOWN_SCALE, layer.divisor);
        dx_filter_image(layer.screen, layer.screen, DX_FILTER_GAUSS, 8, 400);
        dx_set_blend_mode(DX_BLEND_ADD, layer.factor * glowStrength);
        DrawFullScreen(layer.screen);
        dx_set_blend_mode(DX_BLEND_NONE, 0);
    }
}

PictureDistance Distance(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    const size_t count = std::min(a.size(), b.size());
    double squares = 0;
    int largest = 0;
    for (size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            // Both bytes become int first, since an unsigned difference would wrap below zero; the
            // top byte is never compared.
            const int d = int(a[i] >> shift & 255) - int(b[i] >> shift & 255);
            squares += double(d) * d;
            largest = std::max(largest, std::abs(d));
        }
    // Three bytes per pixel: when each differs by 1, the mean is 1 and the result about 48.13 dB.
    const double mean = squares / (3.0 * double(count));
    return { mean == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mean), largest };
}

PassPair RunBothPasses(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens)
{
    const std::vector<uint32_t> frame = BackBufferCopy();
    PassPair pair;
    ApplyScreenEffects(blackPoint, blurStrength, glowStrength, screens);
    pair.game = BackBufferCopy();
    RestoreBackBuffer(frame);
    ApplyFullSizeScreenEffects(blackPoint, blurStrength, glowStrength, screens);
    pair.fullSize = BackBufferCopy();
    RestoreBackBuffer(frame);
    return pair;
}

} // namespace reference
