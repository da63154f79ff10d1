// What turned and scaled draws work out once from a picture's pixels and keep with it until something writes into it
// (PictureView::Changed): the tiles' alphas of each size, the clear tiles of each size and faintness read from them,
// and each texel's filter footprint.
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/frame/aid_memory.h"
#include "platform/raster/frame/clear_tiles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// The columns [begin, end) of a source row between its first and its last shown texel; begin -1 until the row is
/// looked at.
struct ShownColumns {
    int begin, end;
};

/// The columns a filtered row mixing two source rows may show: from the first shown texel of either to the last; a row
/// with none adds nothing.
inline ShownColumns Joined(ShownColumns a, ShownColumns b)
{
    if (a.begin >= a.end)
        return b;
    if (b.begin >= b.end)
        return a;
    return { a.begin < b.begin ? a.begin : b.begin, a.end > b.end ? a.end : b.end };
}

struct DrawAids {
    std::array<std::unique_ptr<const TileAlphas>, 4> tileAlphas; // by tile shift
    std::vector<std::unique_ptr<const ClearTiles>> tileSets;
    std::vector<uint32_t, AidAllocator<uint32_t>> footprints;
    /// What stretched draws found of each row's shown columns, by the test a texel passes to show.
    struct ShownRows {
        int test;
        uint32_t faintest;
        std::vector<ShownColumns> rows;
    };
    std::vector<ShownRows> shownRows;
};

/// The shown columns of each of the picture's rows for a test of its texels (the draw's own, with its faintest
/// shown alpha where the test reads alpha), as stretched draws with that test have found them so far: a row no
/// draw has looked at yet begins at -1.
std::vector<ShownColumns>& ShownRowsOf(const PictureView& view, int test, uint32_t faintest);

/// The picture's tiles of that size and faintness.
const ClearTiles& TilesOf(const PictureView& view, int shift, int faintest);

/// Whether grown draws of the picture sample from its footprints: on processors with AVX2, for pictures up to 256
/// texels a side (about a megabyte of footprints).
bool SamplesFromFootprints(const PictureView& view);

/// Makes the picture's footprints (FootprintsOf).
const uint32_t* MakeFootprints(const PictureView& view);

/// The four texels the filter mixes for each first texel (x, y) from (-1, -1) to (width - 1, height - 1): (x, y),
/// (x + 1, y), (x, y + 1) and (x + 1, y + 1), each clamped into the picture as the filter repeats its edges; row by
/// row, width + 1 footprints a row, four pixels each. One load gives a pixel all it mixes. Asked at every run of a
/// grown draw, so the footprints made are found without a call.
inline const uint32_t* FootprintsOf(const PictureView& view)
{
    if (view.drawAids && !view.drawAids->footprints.empty())
        return view.drawAids->footprints.data();
    return MakeFootprints(view);
}

/// Works out ahead what every weighted turned draw of the picture asks first: the alphas of its largest tiles. The
/// footprints and the smaller tiles serve only draws that grow the picture, and are made when one does: in memory
/// taken in large pages that costs well under a millisecond, less than making them for pictures never grown.
void PrepareTurnedDraws(const PictureView& view);

/// What the aids take in memory, the clear tiles counted as if of single texels.
int64_t DrawAidsBytes(const DrawAids& aids, const PictureView& view);

} // namespace platform
