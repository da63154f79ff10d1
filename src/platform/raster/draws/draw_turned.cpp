#include "platform/raster/draws/image_draws.h"
#include "platform/raster/draws/mapped_draw.h"
#include "platform/raster/draws/turned_rows.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/image_samplers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace platform {
namespace {
    // Scaled and turned draws sample a run of pixels into this buffer, then blend it like a plain draw. Each thread
    // that draws rows has its own.
    thread_local std::array<uint32_t, kChunk + kSamplesPastRun> sampleRun;

    // Turned and scaled draws covering at least this many pixels keep their samples for a draw in the same place.
    constexpr double kMinSampledPixels = 32 * 1024;

    // The tiles are made for these faintest shown alphas only, each draw using the highest one not above its own: a
    // fading picture drawn at every strength from 1 to 255 makes at most this many sets. Steps of about a square
    // root of two.
    constexpr int kTileFaintness[] = { 1, 2, 3, 4, 6, 8, 11, 16, 22, 32, 45, 64, 90, 128, 256 };

    int TileFaintness(int faintest)
    {
        return *(std::ranges::upper_bound(kTileFaintness, faintest) - 1);
    }

    // A row pays for its sides' bounds about what sampling a few pixels costs: a draw takes the sides when one of them
    // leaves out this many pixels or more at the widest.
    constexpr double kFewestSidePixels = 4;

    // Pixels a run of a skipping draw should hold at least: smaller tiles leave out more of a grown picture's faint
    // edges, but each run costs a look-up and a call of the sampler.
    constexpr double kShortestRun = 8;
} // namespace

// Nothing when the draw cannot change a pixel: its strength is 0, or every texel of the picture is too faint for
// it (the fading sprites of an action's last frames).
std::optional<WeightedDraw> WeightDraw(const PictureView& view, const DrawState& state, bool useAlpha)
{
    const SpanBlender blend = SelectBlender(state, useAlpha, true);
    if (!blend)
        return std::nullopt;
    const int faintest = TileFaintness(useAlpha ? FaintestShownAlpha(state) : 1);
    const ClearTiles* faintTiles = useAlpha ? &TilesOf(view, 3, faintest) : nullptr;
    if (faintTiles && faintTiles->AllClear())
        return std::nullopt;
    return WeightedDraw{ blend, faintest, faintTiles };
}

ShownRing ShownRingOf(const PictureView& view, const ClearTiles* faintTiles, double step)
{
    ShownRing ring;
    if (faintTiles) {
        const double bound = faintTiles->ShownReach() + std::numbers::sqrt2 + 1.0 / 64;
        if (bound < std::hypot(view.width, view.height) / 2)
            ring.reach = bound;
        ring.hollow = std::max(0.0, faintTiles->ShownHollow() - std::numbers::sqrt2 - 1.0 / 64);
        const ShownSides& sides = faintTiles->Sides();
        for (size_t k = 0; k < sides.farthest.size(); ++k)
            if (SideCut(sides, k, view.width, view.height, ring.reach) >= kFewestSidePixels * step)
                ring.sides = &sides;
    }
    return ring;
}

// The smallest tiles whose runs hold kShortestRun pixels at `step` texels a pixel.
int TileShift(double step)
{
    int shift = 3;
    while (shift > 0 && double(1 << (shift - 1)) / step >= kShortestRun)
        --shift;
    return shift;
}

bool IsWholeTranslation(double ox, double oy, double ax, double ay, double bx, double by)
{
    return ax == 1.0 && ay == 0.0 && bx == 0.0 && by == 1.0 && ox == std::floor(ox) && oy == std::floor(oy)
        && std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9;
}

// A large turned or scaled draw's samples, kept with its picture: the backdrop draws each of its big circles twice
// in one place, in two blends, and the second draw blends the first one's samples again. Whatever writes into
// the picture forgets them (PictureView::Changed).
//
// Keeping them costs a write of every sample into memory far larger than the caches near the processor, and the
// first draws of a picture grow that memory: an action's forty screen-wide sparks of one picture, each in a place of
// its own, spent more on keeping samples than on drawing. So a draw in a new place keeps its samples only when the
// picture's last place was drawn more than once, and a draw where the last one was keeps them when it finds none.
struct SampledDraw {
    struct Run {
        int64_t y, x;
        int count;
    };
    TextureMap map;
    bool filtered = false;
    const ClearTiles* tiles = nullptr; // those of the picture's tiles whose clear runs the draw left out
    double reach = -1, hollow = 0; // the MappedDraw::reach, hollow and sides the draw kept to
    const ShownSides* sides = nullptr;
    int64_t top = 0, bottom = 0; // the rows drawn: a band's rows move with the work the frame puts in them
    std::vector<Run> runs;
    // The runs' samples, one after another: the first `used` of `pixels`. The store only grows, so a draw does not
    // clear the room its sampler is about to write.
    std::vector<uint32_t> pixels;
    size_t used = 0;
    bool placed = false; // the fields above the runs describe the last large draw
    bool kept = false; // runs and pixels hold the samples of a draw there
    int drawsHere = 0; // large draws of the picture there, one after another
    // Recorded draws' samples, each band's of its rows: a band is drawn by one thread at a time.
    std::vector<SampledDraw> bands;

    uint32_t* Room(int count)
    {
        const size_t needed = used + size_t(count) + kSamplesPastRun;
        if (pixels.size() < needed)
            pixels.resize(std::max(pixels.size() * 2, needed));
        used += size_t(count);
        return pixels.data() + used - size_t(count);
    }

    bool Holds(const TextureMap& m, bool filter, const ClearTiles* skipped, double keptReach, double keptHollow,
        const ShownSides* keptSides, int64_t rowsFrom, int64_t rowsTo) const
    {
        return placed && top == rowsFrom && bottom == rowsTo && filtered == filter && tiles == skipped
            && reach == keptReach && hollow == keptHollow && sides == keptSides && map.u0 == m.u0 && map.uX == m.uX
            && map.uY == m.uY && map.v0 == m.v0 && map.vX == m.vX && map.vY == m.vY && map.rowBegin == m.rowBegin
            && map.rowEnd == m.rowEnd;
    }
};

// Draws the rows [rowBegin, rowEnd) of a draw; with `record`, keeps every run's samples in it.
void DrawMappedRows(
    const MappedDraw& d, Surface& target, uint32_t* samples, int64_t rowBegin, int64_t rowEnd, SampledDraw* record)
{
    const PictureView& view = d.view;
    const TextureMap& map = d.map;
    const int64_t run = d.run;
    // Samples and blends the columns [x, right) of row y.
    const auto draw = [&](int64_t y, int64_t x, int64_t right) {
        uint32_t* dst = target.pixels.data() + y * target.width;
        for (; x < right; x += kChunk) {
            const int count = int(std::min<int64_t>(kChunk, right - x));
            uint32_t* into = samples;
            if (record) {
                record->runs.push_back({ y, x, count });
                into = record->Room(count);
            }
            // The screen row is fetched while the samples are worked out: a frame of large overlapping sprites
            // reads far more of the screen than the caches near the processor hold, and the blend waited on it.
            for (int k = 0; k < count; k += 16)
                __builtin_prefetch(dst + x + k, 1);
            if (d.layers) {
                d.layers->Draw(view, map.u0 + x * map.uX + y * map.uY, map.v0 + x * map.vX + y * map.vY, map.uX, map.vX,
                    count, dst + x);
                continue;
            }
            // Kept samples must cover the whole run: the next draw here may blend them in another mode. A run
            // shorter than the least white stretch left out can neither leave one out nor mark one.
            if (d.whites && !record && count >= WhiteRecord::kLeastSkipped) {
                // The screen is looked at once the samples are made, which gives its fetch time, and before the
                // blend, whose stores a look after it would wait on.
                bool mark = false;
                d.whites->ForEachUnwhite(y, x, count, [&](int64_t from, int n) {
                    d.sample(view, map.u0 + from * map.uX + y * map.uY, map.v0 + from * map.vX + y * map.vY, map.uX,
                        map.vX, n, into);
                    mark = mark || WhiteRecord::MayHoldWhite(dst + from, n);
                    BlendRepeated(d.blend, dst + from, into, n);
                });
                if (mark)
                    d.whites->MarkWhite(y, x, dst + x, count);
                continue;
            }
            d.sample(
                view, map.u0 + x * map.uX + y * map.uY, map.v0 + x * map.vX + y * map.vY, map.uX, map.vX, count, into);
            BlendRepeated(d.blend, dst + x, into, count);
        }
    };
    // Draws the pixels of [left, right) on row y that may show.
    const auto drawLive = [&](int64_t y, int64_t left, int64_t right) {
        if (left >= right)
            return;
        // Without gaps in the tiles a row's clear pixels lie at its ends, and the shown sides and circle have
        // already cut those to within a run of the shown texels: looking the end runs up tile by tile left out
        // next to nothing, for more than drawing the few clear pixels costs (they leave the screen as it is).
        if (!d.tiles || !d.tiles->HasGaps()) {
            draw(y, left, right);
            return;
        }
        // A pixel whose first texel lies in a clear tile leaves the screen as it is. The positions step exactly
        // as the sampler's do, so each pixel is judged by the texels it would mix.
        const int64_t uRow = map.u0 + y * map.uY, vRow = map.v0 + y * map.vY;
        // A run's first texels span less than a tile along either axis from its first pixel's, the way the
        // positions step.
        const ClearTiles::Runs runs(*d.tiles, map.uX >= 0, map.vX >= 0);
        // With gaps every run is looked up, sixteen at a time, and live runs next to each other are drawn
        // together.
        int64_t pending = left, pendingEnd = left;
        for (int64_t x = left; x < right; x += ClearTiles::kRunsLookedUp * run) {
            const int count = int(std::min<int64_t>(ClearTiles::kRunsLookedUp, (right - x + run - 1) / run));
            for (uint32_t live = runs.LiveOf(uRow + x * map.uX, vRow + x * map.vX, run * map.uX, run * map.vX, count);
                 live != 0;) {
                const int first = std::countr_zero(live);
                const int length = std::countr_one(live >> first);
                const int64_t begin = x + first * run;
                if (begin > pendingEnd) {
                    if (pending < pendingEnd)
                        draw(y, pending, pendingEnd);
                    pending = begin;
                }
                pendingEnd = std::min(begin + length * run, right);
                live &= ~uint32_t(0) << (first + length);
            }
        }
        if (pending < pendingEnd)
            draw(y, pending, pendingEnd);
    };
    // Rows that pass the shown texels' circle or sides by are not walked.
    const Span rows = d.bounds.rows;
    const int64_t firstRow = std::max(rowBegin, rows.begin), endRow = std::min(rowEnd, rows.end);
    if (firstRow >= endRow)
        return;
    const CircleRows& reach = d.bounds.within;
    const CircleRows& hollow = d.bounds.inside;
    const std::optional<SideRows>& sides = d.bounds.sides;
    // A row's bounds within the circle and outside the hole are each a chain of steps waiting on each other, a
    // square root among them: worked out for a batch of rows before any is drawn, the chains of the batch's rows
    // overlap, where between the rows' draws each waited out its own.
    constexpr int kRowsABatch = 32;
    static_assert(kRowsABatch % 2 == 0, "the shown spans are worked out two rows at a time");
    std::array<Span, kRowsABatch> shownSpans, holes;
    for (int64_t batch = firstRow; batch < endRow; batch += kRowsABatch) {
        const int rowsHere = int(std::min<int64_t>(kRowsABatch, endRow - batch));
        // Two rows a pass: a batch of an odd count works out one row past its end, drawn by none.
        if (d.reach != kEveryPixel)
            for (int k = 0; k < rowsHere; k += 2)
                std::ranges::copy(reach.Within(batch + k), shownSpans.begin() + k);
        if (d.hollow > 0)
            for (int k = 0; k < rowsHere; k += 2)
                std::ranges::copy(hollow.SurelyWithin(batch + k), holes.begin() + k);
        for (int k = 0; k < rowsHere; ++k) {
            const int64_t y = batch + k;
            int64_t left = 0, right = target.width;
            if (sides) {
                const Span shown = sides->Within(y);
                left = std::max(left, shown.begin);
                right = std::min(right, shown.end);
                if (left >= right)
                    continue;
            }
            if (d.reach != kEveryPixel) {
                left = std::max(left, shownSpans[size_t(k)].begin);
                right = std::min(right, shownSpans[size_t(k)].end);
                if (left >= right)
                    continue;
            }
            const Span covered = CoveredWithin(map, y, view.width, view.height, { left, right });
            left = covered.begin;
            right = covered.end;
            if (left >= right)
                continue;
            // A ring's hole is left out as its ends are.
            const Span hole = d.hollow > 0 ? holes[size_t(k)] : Span{ 0, 0 };
            if (hole.begin < hole.end && left < hole.end && hole.begin < right) {
                drawLive(y, left, std::min(right, hole.begin));
                drawLive(y, std::max(left, hole.end), right);
                continue;
            }
            drawLive(y, left, right);
        }
    }
}

namespace {
    // Draws the rows [top, bottom) of a large draw, keeping its samples in `record` or blending those it kept.
    void DrawKeepingSamples(
        SampledDraw& record, const MappedDraw& draw, Surface& screen, bool filtered, int64_t top, int64_t bottom)
    {
        if (record.Holds(draw.map, filtered, draw.tiles, draw.reach, draw.hollow, draw.sides, top, bottom)) {
            if (record.kept) {
                const uint32_t* from = record.pixels.data();
                for (const SampledDraw::Run& r : record.runs) {
                    BlendRepeated(draw.blend, screen.pixels.data() + r.y * screen.width + r.x, from, r.count);
                    from += r.count;
                }
                ++record.drawsHere;
                return;
            }
            // Drawn again here without samples kept: kept now, for a third draw.
            record.kept = true;
            ++record.drawsHere;
        } else {
            record.kept = record.drawsHere >= 2;
            record.drawsHere = 1;
        }
        record.map = draw.map;
        record.filtered = filtered;
        record.tiles = draw.tiles;
        record.reach = draw.reach;
        record.hollow = draw.hollow;
        record.sides = draw.sides;
        record.top = top;
        record.bottom = bottom;
        record.placed = true;
        record.runs.clear();
        record.used = 0;
        DrawMappedRows(draw, screen, sampleRun.data(), top, bottom, record.kept ? &record : nullptr);
    }
} // namespace

// Every draw that is not a plain copy: the picture's texel (u, v) shows at origin + u a + v b.
void DrawMapped(const PictureView& view, double ox, double oy, double ax, double ay, double bx, double by, bool trans)
{
    if (!DrawingOn())
        return;
    if (IsWholeTranslation(ox, oy, ax, ay, bx, by)) {
        DrawPlain(view, int64_t(ox), int64_t(oy), trans);
        return;
    }
    const TextureMap map = MapPicture(ox, oy, ax, ay, bx, by, view.width, view.height);
    if (!map.valid)
        return;
    const int64_t top = std::max<int64_t>(map.rowBegin, 0);
    const int64_t bottom = std::min<int64_t>(map.rowEnd, ShownBackBuffer().height);
    if (top >= bottom)
        return;
    const DrawState& state = CurrentDrawState();
    const bool useAlpha = trans && !view.opaque;
    const std::optional<WeightedDraw> weighted = WeightDraw(view, state, useAlpha);
    if (!weighted)
        return;
    const auto& [blend, faintest, faintTiles] = *weighted;
    Surface& screen = blend.keepsWhite ? BackBufferKeepingWhite() : BackBuffer();
    const bool filtered = state.bilinear && !SamplesWholeTexels(map);
    if (filtered && map.uY == 0 && map.vX == 0) {
        DrawStretchedBilinear(view, map, top, bottom, blend, ShownTexelsOf(state, useAlpha));
        return;
    }
    // Only with source alpha does a transparent texel leave the screen alone. The tiles pay where a run of
    // pixels stays within about one tile: where a pixel steps at most two texels along the row.
    constexpr double kUnit = double(int64_t(1) << kTexelShift);
    const double texels = double(view.width) * view.height;
    const double step = double(std::max(std::abs(map.uX), std::abs(map.vX))) / kUnit;
    const bool skipClear = useAlpha && texels >= kMinTiledTexels && step <= 2.0;
    const ClearTiles* tiles = skipClear ? &TilesOf(view, TileShift(step), faintest) : nullptr;
    const auto [reach, hollow, sides] = ShownRingOf(view, faintTiles, step);
    const MappedDraw draw{ view, map, blend, filtered ? FilteredSampler(view, map.uX, map.vX) : SampleNearest,
        // Pixels a run holds: at most two texels a step, its first texels stay less than a tile apart.
        std::clamp<int64_t>(int64_t((1 << (tiles ? tiles->Shift() : 3)) / std::max(step, 1e-3)), 4, 32), tiles, reach,
        hollow, nullptr, sides, blend.keepsWhite ? &BackBufferWhites() : nullptr,
        RowBounds(map, view.width, view.height, reach, hollow, sides) };
    // Only large draws keep their samples: keeping them costs a write of each, which small draws, seldom drawn
    // twice in one place, would pay for nothing.
    const double texelsPerPixel
        = std::fabs(double(map.uX) * double(map.vY) - double(map.uY) * double(map.vX)) / (kUnit * kUnit);
    const bool keepSamples = texels / std::max(texelsPerPixel, 1e-9) >= double(kMinSampledPixels);
    if (!RecordingDraws()) {
        if (!keepSamples) {
            DrawMappedRows(draw, screen, sampleRun.data(), top, bottom);
            return;
        }
        if (!view.lastSampled)
            view.lastSampled = std::make_shared<SampledDraw>();
        DrawKeepingSamples(*view.lastSampled, draw, screen, filtered, top, bottom);
        return;
    }
    // Only the bands holding rows that may show play the draw.
    const Span rows = draw.bounds.rows;
    const int64_t firstRow = std::max(top, rows.begin), endRow = std::min(bottom, rows.end);
    if (firstRow >= endRow)
        return;
    // The footprints are made here, as the bands only read them.
    if (filtered && step <= 1.0 && SamplesFromFootprints(view))
        FootprintsOf(view);
    const uint64_t whites = BackBufferWhites().Generation();
    if (!keepSamples) {
        DrawRows(firstRow, endRow, [draw, &screen, whites, repeats = drawRepeats](int64_t begin, int64_t end) {
            const RepeatsAsRecorded asRecorded(repeats);
            const WhiteRecord::AsRecorded whitesAsRecorded(whites);
            DrawMappedRows(draw, screen, sampleRun.data(), begin, end);
        });
        return;
    }
    if (!view.lastSampled)
        view.lastSampled = std::make_shared<SampledDraw>();
    if (view.lastSampled->bands.size() != size_t(BandCount()))
        view.lastSampled->bands.assign(size_t(BandCount()), SampledDraw{});
    DrawRows(firstRow, endRow,
        [draw, &screen, whites, repeats = drawRepeats, filtered, bands = view.lastSampled->bands.data()](
            int64_t begin, int64_t end) {
            const RepeatsAsRecorded asRecorded(repeats);
            const WhiteRecord::AsRecorded whitesAsRecorded(whites);
            DrawKeepingSamples(bands[PlayingBand()], draw, screen, filtered, begin, end);
        });
}

} // namespace platform
