// Scaled and turned draws made ready: the blend, the sampler and the bounds of the pixels that may show, and the
// walk over their rows that turned, stretched-by-nearest and layered draws share.
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/draws/image_draws.h"
#include "platform/raster/draws/turned_rows.h"
#include "platform/raster/frame/clear_tiles.h"
#include "platform/raster/frame/white_record.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/image_samplers.h"
#include "platform/raster/kernels/texture_map.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Turned draws of pictures with transparency skip the runs of pixels that sample only texels too faint to show;
// below this many texels marking the tiles costs more than it saves.
constexpr double kMinTiledTexels = 32 * 32;

// What a turned or scaled draw blends with, and the faintness its tiles are judged at.
struct WeightedDraw {
    SpanBlender blend;
    int faintest; // the tile faintness of the draw's faintest shown alpha
    const ClearTiles* faintTiles; // the largest tiles at that faintness; nullptr without source alpha
};

// Nothing when the draw cannot change a pixel: its strength is 0, or every texel of the picture is too faint for
// it (the fading sprites of an action's last frames).
std::optional<WeightedDraw> WeightDraw(const PictureView& view, const DrawState& state, bool useAlpha);

// A pixel mixes texels whose centres lie at most a texel from its sample along either axis (edges repeated
// toward it), so one whose sample lies farther than the diagonal beyond the shown texels' reach shows nothing.
// Likewise one whose sample lies nearer the centre than the diagonal within the shown texels' hollow, or beyond
// one of the shown sides by a texel along either axis. Without `faintTiles` every pixel may show.
struct ShownRing {
    double reach = kEveryPixel;
    double hollow = 0;
    const ShownSides* sides = nullptr; // nullptr where no side leaves out kFewestSidePixels
};
ShownRing ShownRingOf(const PictureView& view, const ClearTiles* faintTiles, double step);

int TileShift(double step);

bool IsWholeTranslation(double ox, double oy, double ax, double ay, double bx, double by);

// Pictures of one size and stride drawn through one map, one layer after another, each with its own blend: each
// run of pixels is sampled from all the pictures at once and blended layer by layer.
constexpr int kMostLayers = 4;
extern thread_local std::array<std::array<uint32_t, kChunk + kSamplesPastRun>, kMostLayers> layerSamples;

struct SharedMapLayers {
    SampleAllFn sample = nullptr;
    std::array<const PictureView*, kMostLayers> pictures{};
    std::array<const uint32_t*, kMostLayers> texels{};
    int pictureCount = 0;
    std::array<SpanBlender, kMostLayers> blends{};
    std::array<int, kMostLayers> pictureOf{}; // whose samples each layer blends
    int layerCount = 0;

    void Draw(const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* dst) const
    {
        std::array<uint32_t*, kMostLayers> samples{};
        for (int p = 0; p < pictureCount; ++p)
            samples[size_t(p)] = layerSamples[size_t(p)].data();
        sample(view, texels.data(), u, v, du, dv, count, samples.data());
        for (int k = 0; k < layerCount; ++k)
            blends[size_t(k)](dst, samples[size_t(pictureOf[size_t(k)])], count);
    }
};

// A turned or scaled draw made ready: what drawing any of its rows needs.
struct MappedDraw {
    const PictureView& view;
    TextureMap map;
    SpanBlender blend;
    SampleFn sample = nullptr;
    int64_t run = 0; // pixels whose first texels span less than a tile
    const ClearTiles* tiles = nullptr; // the tiles whose clear runs between live ones are left out, if any
    double reach = kEveryPixel; // pixels whose samples lie farther from the picture's centre leave the screen alone
    double hollow = 0; // and so do those whose samples lie nearer it than this
    const SharedMapLayers* layers = nullptr; // when set, its pictures are drawn in place of sample and blend
    const ShownSides* sides = nullptr; // pixels whose samples lie beyond these sides leave the screen alone too
    WhiteRecord* whites = nullptr; // an add's: the screen it knows white is left out, and what it whitens marked
    RowBounds bounds; // of reach, hollow and sides
};

// Draws the rows [rowBegin, rowEnd) of a draw; with `record`, keeps every run's samples in it.
void DrawMappedRows(const MappedDraw& d, Surface& target, uint32_t* samples, int64_t rowBegin, int64_t rowEnd,
    SampledDraw* record = nullptr);

} // namespace platform
