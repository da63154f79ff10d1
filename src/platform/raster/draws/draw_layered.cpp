/*
 * Draws several pictures over one parallelogram, each blended over the ones before it. On x86-64
 * with AVX2 it first tries to walk the area once, with one texture map for all the pictures and
 * the layers' blends gathered in a SharedMapLayers. When that way does not fit, it has drawn
 * nothing, and each layer goes through dx_draw_image_quad in turn. The blend mode is changed only
 * on the second way, but is put back after both.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster/draws/image_draws.h"
#include "platform/raster/draws/mapped_draw.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/image_samplers.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

namespace platform {

// Each drawing thread has its own, so bands drawn at the same time do not overwrite one another's
// samples.
thread_local std::array<std::array<uint32_t, kChunk + kSamplesPastRun>, kMostLayers> layerSamples;

namespace {
#if defined(__x86_64__) && defined(__GNUC__)
    // What a layered draw points into, kept until its rows are drawn.
    struct LayersHeld {
        SharedMapLayers shared;
        // Filled only when two or more layers bring tiles of their own; a single set is pointed to
        // where it is.
        std::optional<ClearTiles> joined;
        std::optional<ShownSides> sides;
    };
    HeldForPlay<LayersHeld> heldQuadLayers;

    // Draws the layers of DrawQuadLayers together, sampled by the pairs sampler: every pixel any layer may show is
    // sampled from every picture and blended by every layer, which is exact since a sample too faint for a layer's
    // blend leaves the screen as it is. False, with nothing drawn, when the layers are not all filtered draws of
    // pictures of one size and stride that the pairs sampler would sample one by one.
    bool DrawLayersTogether(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers)
    {
        // The arrays below have kMostLayers entries and are indexed by layer without another
        // check, so longer lists must be turned away here.
        if (!DrawingOn() || !HasAvx2() || layers.size() < 2 || layers.size() > size_t(kMostLayers))
            return false;
        std::array<const PictureView*, kMostLayers> views{};
        for (size_t k = 0; k < layers.size(); ++k) {
            views[k] = PictureToDraw(layers[k].picture);
            // One map and one stride serve all the pictures, so they must agree in both. A layer
            // without a picture also ends the joint draw; drawn one by one, it is skipped alone.
            if (!views[k] || views[k]->width != views[0]->width || views[k]->height != views[0]->height
                || views[k]->Stride() != views[0]->Stride())
                return false;
        }
        const PictureView& first = *views[0];
        const double ox = x1, oy = y1;
        // Screen pixels per texel along the picture's width (ax, ay) and height (bx, by): 100
        // texels across from x1 = 0 to x2 = 200 give ax = 2.
        const double ax = (double(x2) - x1) / first.width, ay = (double(y2) - y1) / first.width;
        const double bx = (double(x4) - x1) / first.height, by = (double(y4) - y1) / first.height;
        const DrawState& state = CurrentDrawState();
        if (IsWholeTranslation(ox, oy, ax, ay, bx, by) || !state.bilinear || first.width < 2)
            return false;
        const TextureMap map = MapPicture(ox, oy, ax, ay, bx, by, first.width, first.height);
        constexpr double kUnit = double(int64_t(1) << kTexelShift);
        // Texels passed per screen pixel along a row, on the faster axis. The map's steps are
        // fixed point with kTexelShift fraction bits, hence the division by kUnit.
        const double step = double(std::max(std::abs(map.uX), std::abs(map.vX))) / kUnit;
        if (!map.valid || SamplesWholeTexels(map) || (map.uY == 0 && map.vX == 0)
            || (step <= 1.0 && SamplesFromFootprints(first)))
            return false;
        Surface& screen = BackBuffer();
        const int64_t top = std::max<int64_t>(map.rowBegin, 0);
        const int64_t bottom = std::min<int64_t>(map.rowEnd, screen.height);
        // Wholly above or below the screen: true, as the draw is done, where false would send
        // every layer through a draw of its own.
        if (top >= bottom)
            return true;
        LayersHeld& held = heldQuadLayers.Next();
        SharedMapLayers& shared = held.shared;
        // The slot's parts are all set afresh, sides and joined further down, so nothing left in
        // them can reach this draw.
        shared = {};
        std::array<const ClearTiles*, kMostLayers> tileSets{};
        size_t tiled = 0;
        bool everyPixel = false;
        double reach = 0, hollow = std::numeric_limits<double>::max();
        // The layers' sides joined; none once a layer has none.
        std::optional<ShownSides>& sides = held.sides;
        sides = ShownSides{};
        sides->farthest.fill(ShownSides::kNone);
        const double texels = double(first.width) * first.height;
        for (size_t k = 0; k < layers.size(); ++k) {
            const PictureView& view = *views[k];
            // A copy carries the layer's blend, so the current draw state stays untouched on this
            // way.
            DrawState layerState = state;
            layerState.blendMode = layers[k].blendMode;
            layerState.blendParam = std::clamp(layers[k].strength, 0, 255);
            const bool useAlpha = !view.opaque;
            const std::optional<WeightedDraw> weighted = WeightDraw(view, layerState, useAlpha);
            // A layer with no weighted draw is left out, so shared.layerCount can be less than
            // layers.size().
            if (!weighted)
                continue;
            const auto& [blend, faintest, faintTiles] = *weighted;
            // As DrawMapped judges each draw alone; the layers together walk every pixel any of them would.
            if (useAlpha && texels >= kMinTiledTexels && step <= 2.0)
                tileSets[tiled++] = &TilesOf(view, TileShift(step), faintest);
            else
                everyPixel = true;
            const auto [layerReach, layerHollow, layerSides] = ShownRingOf(view, faintTiles, step);
            // The joined ring must cover every layer's: the largest reach and the smallest hollow.
            // Reaches 40 and 60 with hollows 10 and 5 give 60 and 5. Once kEveryPixel is met, it
            // stays.
            reach = reach == kEveryPixel || layerReach == kEveryPixel ? kEveryPixel : std::max(reach, layerReach);
            hollow = std::min(hollow, layerHollow);
            if (!layerSides)
                sides.reset();
            else if (sides)
                std::ranges::transform(sides->farthest, layerSides->farthest, sides->farthest.begin(),
                    [](int a, int b) { return std::max(a, b); });
            // Layers showing the same picture share one entry, found by address, so it is sampled
            // once: layers A, B, A give the pictures A, B and pictureOf 0, 1, 0.
            int picture = 0;
            while (picture < shared.pictureCount && shared.pictures[size_t(picture)] != &view)
                ++picture;
            if (picture == shared.pictureCount) {
                shared.pictures[size_t(picture)] = &view;
                shared.texels[size_t(picture)] = view.Row(0);
                ++shared.pictureCount;
            }
            shared.blends[size_t(shared.layerCount)] = blend;
            shared.pictureOf[size_t(shared.layerCount)] = picture;
            ++shared.layerCount;
        }
        if (shared.layerCount == 0)
            return true;
        // Chosen by the number of different pictures, not of layers.
        shared.sample = HasAvx512() ? SampleAllOf512(shared.pictureCount) : SampleAllOf256(shared.pictureCount);
        std::optional<ClearTiles>& joined = held.joined;
        joined.reset();
        const ClearTiles* tiles = nullptr;
        // Tiles may rule pixels out only if every layer kept has them; one layer that needs every
        // pixel leaves tiles null.
        if (!everyPixel && tiled == 1)
            tiles = tileSets[0];
        if (!everyPixel && tiled > 1)
            tiles = &joined.emplace(ClearTiles::Union(std::span(tileSets.data(), tiled)));
        // The blender is empty because the blends come from shared. The clamped value is a tile's
        // side in screen pixels, or 8 texels' without tiles: 8 texels at step 0.5 give 16, at step
        // 0.1 give 80, cut to 32. The floor of 1e-3 keeps the division finite.
        const MappedDraw draw{ first, map, SpanBlender{}, nullptr,
            std::clamp<int64_t>(int64_t((1 << (tiles ? tiles->Shift() : 3)) / std::max(step, 1e-3)), 4, 32), tiles,
            reach, hollow, &shared, sides ? &*sides : nullptr, nullptr,
            RowBounds(map, first.width, first.height, reach, hollow, sides ? &*sides : nullptr) };
        // The draw is copied into the lambda but still points at shared, joined and sides, which
        // is why those live in held and not on this stack frame.
        DrawRows(top, bottom,
            [draw, &screen](int64_t begin, int64_t end) { DrawMappedRows(draw, screen, nullptr, begin, end); });
        return true;
    }
#else
    // Without the x86 kernels every layer is drawn on its own.
    bool DrawLayersTogether(int, int, int, int, int, int, std::span<const PictureLayer>)
    {
        return false;
    }
#endif
} // namespace

void DrawQuadLayers(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers)
{
    const PreparingDraw preparing;
    // A copy, not a reference: the loop below changes the state that has to be put back.
    const DrawState before = CurrentDrawState();
    if (!DrawLayersTogether(x1, y1, x2, y2, x4, y4, layers)) {
        for (const PictureLayer& layer : layers) {
            dx_set_blend_mode(layer.blendMode, layer.strength);
            // The third corner completes the parallelogram: p1 (0, 0), p2 (10, 2) and p4 (1, 8)
            // give (11, 10).
            dx_draw_image_quad(x1, y1, x2, y2, x2 + x4 - x1, y2 + y4 - y1, x4, y4, layer.picture, 1);
        }
    }
    dx_set_blend_mode(before.blendMode, before.blendParam);
}

} // namespace platform
