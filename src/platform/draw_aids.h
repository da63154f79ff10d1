// What turned and scaled draws work out once from a picture's pixels and keep with it until something writes into it
// (PictureView::Changed): the clear tiles of each size and faintness, and each texel's filter footprint.
#pragma once

#include "platform/clear_tiles.h"
#include "platform/picture_store.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct DrawAids {
    std::vector<std::unique_ptr<const ClearTiles>> tileSets;
    std::vector<uint32_t> footprints;
};

/// The picture's tiles of that size and faintness.
const ClearTiles& TilesOf(const PictureView& view, int shift, int faintest);

/// The four texels the filter mixes for each first texel (x, y) from (-1, -1) to (width - 1, height - 1): (x, y),
/// (x + 1, y), (x, y + 1) and (x + 1, y + 1), each clamped into the picture as the filter repeats its edges; row by
/// row, width + 1 footprints a row, four pixels each. One load gives a pixel all it mixes.
const uint32_t* FootprintsOf(const PictureView& view);

} // namespace platform
