#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/kernels/added_layers_pass.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/colour_lookup.h"
#include "platform/raster/kernels/texture_map.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define ADDED_LAYERS_X86 1
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace platform {
namespace {
    void DrawOneByOne(std::span<const AddedLayer> layers)
    {
        const DrawState kept = CurrentDrawState();
        const Surface& screen = BackBuffer();
        for (const AddedLayer& layer : layers) {
            dx_set_blend_mode(DX_BLEND_ADD, layer.strength);
            dx_draw_image_stretched(0, 0, screen.width, screen.height, layer.picture, 0);
        }
        dx_set_blend_mode(kept.blendMode, kept.blendParam);
    }

#ifdef ADDED_LAYERS_X86
    HeldForPlay<std::vector<LayerInPass>> heldLayers;
    // A drawing thread's mixed rows, two a layer, and its row's sums.
    thread_local std::vector<std::array<MixedLayerRow, 2>> mixedRows;
    thread_local std::vector<uint32_t> sums;

    // The layer's filter and shares; false when its draw is not one this pass works out.
    bool SetUp(const AddedLayerKernels& kernels, LayerInPass& layer, const AddedLayer& added, const Surface& screen)
    {
        const PictureView* view = DrawingOn() ? FindPicture(added.picture) : nullptr;
        if (!view || view->width * 2 > screen.width || view->height * 2 > screen.height)
            return false;
        layer.view = view;
        layer.map = MapPicture(0, 0, double(screen.width) / view->width, 0, 0, double(screen.height) / view->height,
            view->width, view->height);
        const Span span = AxisSpan(layer.map.u0, layer.map.uX, int64_t(view->width) << kTexelShift);
        if (!layer.map.valid || span.begin > 0 || span.end < screen.width)
            return false;
        layer.top = std::max<int64_t>(layer.map.rowBegin, 0);
        layer.bottom = std::min<int64_t>(layer.map.rowEnd, screen.height);
        layer.strength = std::clamp(added.strength, 0, 255);
        layer.shares = ScaledShares(layer.strength);
        layer.faintest
            = int(std::ranges::find_if(layer.shares, [](uint8_t share) { return share != 0; }) - layer.shares.begin());
        const size_t padded = size_t(screen.width + kLayerLanes - 1) / kLayerLanes * kLayerLanes;
        layer.x0.assign(padded, 0);
        layer.x1.assign(padded, 0);
        layer.fractions.assign(padded, 0);
        for (int x = 0; x < screen.width; ++x) {
            const int64_t u = layer.map.u0 + x * layer.map.uX - kHalfTexel;
            const int64_t first = u >> kTexelShift;
            layer.x0[size_t(x)] = uint32_t(std::clamp<int64_t>(first, 0, view->width - 1));
            layer.x1[size_t(x)] = uint32_t(std::clamp<int64_t>(first + 1, 0, view->width - 1));
            layer.fractions[size_t(x)] = uint32_t(((u >> (kTexelShift - 8)) & 255) << 7) * 0x10001u;
        }
        FirstAtOrAbove(layer.x1, screen.width, view->width, layer.firstReaching);
        FirstAtOrAbove(layer.x0, screen.width, view->width, layer.firstPast);
        layer.lit.resize(size_t(view->height));
        for (int y = 0; y < view->height; ++y)
            layer.lit[size_t(y)] = kernels.litColumns(view->Row(y), view->width, layer.faintest);
        return true;
    }

    // Texel row `row` mixed along the screen's columns over the blocks [from, to) at least, kept in whichever of the
    // layer's two rows holds it already or is not `other`.
    const uint32_t* MixedRow(const AddedLayerKernels& kernels, const LayerInPass& layer,
        std::array<MixedLayerRow, 2>& mixedRow, int64_t row, int64_t other, int from, int to)
    {
        MixedLayerRow* kept = nullptr;
        for (MixedLayerRow& mixed : mixedRow)
            if (mixed.row == row)
                kept = &mixed;
        if (kept && kept->from <= from && kept->to >= to)
            return kept->pixels.data();
        if (kept) {
            from = std::min(from, kept->from);
            to = std::max(to, kept->to);
        } else {
            kept = &mixedRow[mixedRow[0].row == other ? 1 : 0];
        }
        kept->row = row;
        kept->from = from;
        kept->to = to;
        kernels.mixColumns(layer, layer.view->Row(int(row)), kept->pixels.data(), from, to);
        return kept->pixels.data();
    }

    // Adds one layer's shares on screen row y into the row's sums, over the blocks its lit texels reach; widens
    // [from, to) to them.
    void AddLayerRow(const AddedLayerKernels& kernels, const LayerInPass& layer, std::array<MixedLayerRow, 2>& mixedRow,
        int64_t y, uint32_t* rowSums, int& from, int& to)
    {
        if (y < layer.top || y >= layer.bottom)
            return;
        const int height = layer.view->height;
        const int64_t v = layer.map.v0 + y * layer.map.vY - kHalfTexel;
        if (v + kHalfTexel < 0 || v + kHalfTexel >= int64_t(height) << kTexelShift)
            return;
        const int64_t first = v >> kTexelShift;
        const uint16_t fy = uint16_t((v >> (kTexelShift - 8)) & 255);
        const int64_t upper = std::clamp<int64_t>(first, 0, height - 1);
        const int64_t lower = std::clamp<int64_t>(first + 1, 0, height - 1);
        // The screen columns whose texels lie between the first and the last shown texel of the rows they mix; the
        // others mix only texels too faint to show. Both rows are mixed over all of them: a texel too faint to show
        // still counts in a mix with one that shows.
        ShownColumns lit = layer.lit[size_t(upper)];
        if (fy != 0)
            lit = Joined(lit, layer.lit[size_t(lower)]);
        if (lit.begin >= lit.end)
            return;
        const int begin = layer.firstReaching[size_t(lit.begin)] / kLayerLanes * kLayerLanes;
        const int end = std::min(
            int(layer.x0.size()), (layer.firstPast[size_t(lit.end)] + kLayerLanes - 1) / kLayerLanes * kLayerLanes);
        if (begin >= end)
            return;
        from = std::min(from, begin);
        to = std::max(to, end);
        const uint32_t* top = MixedRow(kernels, layer, mixedRow, upper, lower, begin, end);
        // The lower row has no weight at fy 0, and (t 256 + 128) / 256 is t.
        const uint32_t* bottom = fy == 0 ? nullptr : MixedRow(kernels, layer, mixedRow, lower, upper, begin, end);
        kernels.addShares(layer, top, bottom, fy, rowSums, begin, end);
    }

    bool AddInOnePass(std::span<const AddedLayer> layers)
    {
        const DrawState& state = CurrentDrawState();
        if (!state.bilinear || (state.brightR & state.brightG & state.brightB) != 255)
            return false;
        const AddedLayerKernels* kernels = nullptr;
        if (HasAvx512() && HasVectorLookUp())
            kernels = &kAddedLayerKernels512;
        else if (HasAvx2())
            kernels = &kAddedLayerKernels256;
        if (!kernels)
            return false;
        Surface& screen = BackBuffer();
        std::vector<LayerInPass>& layersAdded = heldLayers.Next();
        layersAdded.resize(layers.size());
        for (size_t k = 0; k < layers.size(); ++k)
            if (!SetUp(*kernels, layersAdded[k], layers[k], screen))
                return false;
        DrawRows(0, screen.height,
            [kernels, added = layersAdded.data(), count = layersAdded.size(), pixels = screen.pixels.data(),
                width = screen.width](int64_t begin, int64_t end) {
                const size_t padded = added[0].x0.size();
                // Bound once: each look at a thread's own object made at first use checks that it was made.
                std::vector<uint32_t>& rowSums = sums;
                std::vector<std::array<MixedLayerRow, 2>>& mixed = mixedRows;
                rowSums.assign(padded, 0);
                mixed.resize(count);
                for (std::array<MixedLayerRow, 2>& mixedRow : mixed)
                    for (MixedLayerRow& kept : mixedRow) {
                        kept.row = -1;
                        kept.pixels.resize(padded);
                    }
                for (int64_t y = begin; y < end; ++y) {
                    int from = width, to = 0;
                    for (size_t k = 0; k < count; ++k)
                        AddLayerRow(*kernels, added[k], mixed[k], y, rowSums.data(), from, to);
                    if (from < to)
                        kernels->addRowSums(pixels + y * width, rowSums.data(), from, to, width);
                }
            });
        return true;
    }
#endif
} // namespace

void AddStretchedLayers(std::span<const AddedLayer> layers)
{
    if (layers.empty() || !DrawingOn())
        return;
    const PreparingDraw preparing;
#ifdef ADDED_LAYERS_X86
    if (AddInOnePass(layers))
        return;
#endif
    DrawOneByOne(layers);
}

} // namespace platform
