// The state of the added layers' one pass, shared by the pass (added_layers.cpp) and the kernels of each
// instruction set that work its rows out.
#pragma once

#include "platform/draw_aids.h"
#include "platform/picture_store.h"
#include "platform/texture_map.h"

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
    std::array<uint8_t, 256> shares{}; // ScaledShares of the layer's strength
    int faintest = 256; // the least byte whose share is not 0
    std::vector<uint32_t> x0, x1;
    std::vector<uint32_t> fractions;
    // The first screen column whose x1 reaches texel t, and the first whose x0 does: a span of texels' columns.
    std::vector<int> firstReaching, firstPast;
    std::vector<ShownColumns> lit; // by texel row: a texel shows when a colour byte of it reaches the faintest
    // Two texel rows mixed along the screen's columns over the blocks [from, to), kept while the screen rows read
    // them.
    struct Mixed {
        int64_t row = -1;
        int from = 0, to = 0;
        std::vector<uint32_t> pixels;
    } mixed[2];
};

#if defined(__x86_64__) && defined(__GNUC__)
/// Texels [begin, end) of a row lie between its first and its last shown one.
ShownColumns LitColumnsOf512(const uint32_t* row, int width, int faintest);
/// Adds one layer's shares on screen row y into the row's sums, over the blocks its lit texels reach; widens
/// [from, to) to them.
void AddLayerRow512(LayerInPass& layer, int64_t y, uint32_t* rowSums, int& from, int& to);
/// Adds the sums of [from, to) to the screen row and clears them.
void AddRowSums512(uint32_t* row, uint32_t* rowSums, int from, int to, int width);
#endif

} // namespace platform
