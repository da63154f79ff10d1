// The state of the added layers' one pass, shared by the pass (added_layers.cpp) and the kernels of each
// instruction set that work its rows out.
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/kernels/texture_map.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// The screen columns are padded to a whole number of the widest groups.
constexpr int kLayerLanes = 16;

// A layer's filter as its stretched draw works it out: each screen column mixes texels x0 and x1 of a row, the
// second weighted by its fraction (times 128, in both 16-bit halves of a lane: MixBytes512), then each screen row
// mixes two such rows.
struct LayerInPass {
    const PictureView* view = nullptr;
    TextureMap map;
    int64_t top = 0, bottom = 0; // the screen rows the draw covers
    int strength = 0; // the layer's, in 0 .. 255
    std::array<uint8_t, 256> shares{}; // ScaledShares of the strength
    int faintest = 256; // the least byte whose share is not 0
    std::vector<uint32_t> x0, x1;
    std::vector<uint32_t> fractions;
    // The first screen column whose x1 reaches texel t, and the first whose x0 does: a span of texels' columns.
    std::vector<int> firstReaching, firstPast;
    std::vector<ShownColumns> lit; // by texel row: a texel shows when a colour byte of it reaches the faintest
};

// Two texel rows of a layer mixed along the screen's columns over the blocks [from, to), kept while the screen rows
// read them: each drawing thread's own.
struct MixedLayerRow {
    int64_t row = -1;
    int from = 0, to = 0;
    std::vector<uint32_t> pixels;
};

/// The row loops of the pass for one instruction set.
struct AddedLayerKernels {
    /// Texels [begin, end) of a row lie between its first and its last shown one (a colour byte at or above
    /// `faintest`).
    ShownColumns (*litColumns)(const uint32_t* row, int width, int faintest);
    /// The texel row mixed along the screen's columns [from, to) (whole groups of kLayerLanes) into out.
    void (*mixColumns)(const LayerInPass& layer, const uint32_t* texels, uint32_t* out, int from, int to);
    /// Adds the layer's shares of the mix of two mixed rows, the lower weighted by fy / 256 (none when nullptr), into
    /// rowSums over [begin, end).
    void (*addShares)(const LayerInPass& layer, const uint32_t* top, const uint32_t* bottom, uint16_t fy,
        uint32_t* rowSums, int begin, int end);
    /// Adds the sums of [from, to) to the screen row of `width` pixels and clears them.
    void (*addRowSums)(uint32_t* row, uint32_t* rowSums, int from, int to, int width);
};

#if defined(__x86_64__) && defined(__GNUC__)
/// Needs AVX-512 with its byte permutes (HasVectorLookUp).
extern const AddedLayerKernels kAddedLayerKernels512;
/// Needs AVX2.
extern const AddedLayerKernels kAddedLayerKernels256;
#endif

} // namespace platform
