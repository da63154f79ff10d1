#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "platform/raster/filters/down_scale.h"
#include "platform/raster/filters/filter_rows.h"
#include "platform/raster/filters/gauss_blur.h"
#include "platform/raster/filters/gauss_weights.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/colour_lookup.h"
#include "platform/raster/kernels/vector_kernels.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define SCREEN_FILTERS_X86 1
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace platform {
namespace {
    std::array<uint8_t, 256> LevelsTable(const LevelSettings& levels)
    {
        const auto [inBlack, inWhite, gamma, outMin, outMax] = levels;
        std::array<uint8_t, 256> table;
        const double exponent = 100.0 / std::max(gamma, 1);
        for (int v = 0; v < 256; ++v) {
            double t = inWhite > inBlack ? double(v - inBlack) / (inWhite - inBlack) : (v >= inBlack ? 1.0 : 0.0);
            t = std::pow(std::clamp(t, 0.0, 1.0), exponent);
            table[size_t(v)] = uint8_t(std::clamp<long>(std::lround(outMin + (outMax - outMin) * t), 0, 255));
        }
        return table;
    }

    void Levels(const PictureView& src, PictureView& dst, int inBlack, int inWhite, int gamma, int outMin, int outMax)
    {
        const int width = std::min(src.width, dst.width);
        const int height = std::min(src.height, dst.height);
        const std::array<uint8_t, 256> table = LevelsTable({ inBlack, inWhite, gamma, outMin, outMax });
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        for (int y = 0; y < height; ++y)
            LookUpColours(in + y * stride, dst.Row(y), width, table.data());
        SettleAlpha(src, dst, width, height);
    }

    // Whether an opaque row has a pixel that is not black; sixteen pixels a step, written with vectors (the compiler
    // leaves the plain loop's sum scalar).
    RASTER_LOOP bool RowLit(const uint32_t* row, int width)
    {
        int x = 0;
        for (; x + 16 <= width; x += 16) {
            if (AnyLane((Load8(row + x) | Load8(row + x + 8)) & 0xFFFFFF))
                return true;
        }
        for (; x < width; ++x)
            if ((row[x] & 0xFFFFFF) != 0)
                return true;
        return false;
    }

    // The parts a blur of `rows` rows is cut into for the drawing threads, each blurring the rows within its reach
    // beyond its edges a second time: a part of fewer rows than four times that reach costs more than it gains. Two
    // parts a thread, so that a thread the machine wakes late still finds a part left where a part a thread would be
    // taken by the threads already running, one after the other.
    int SharedParts(int rows, int reach)
    {
        return DrawWorkers() == 1 ? 1 : std::clamp(rows / (4 * reach), 1, 2 * DrawWorkers());
    }

    // Rows of one in-place blur of an opaque picture that a drawing thread works out alone: rows top .. bottom - 1 of
    // a lit band, blurred as a picture of its own. The rows within the blur's reach beyond its edges that another
    // piece writes are read from the copies taken before any piece starts.
    struct BlurPiece {
        PictureView band;
        int top = 0, bottom = 0;
        // Where the copies of the rows around its top and bottom edges start in InPlaceBlurs::edgeRows (edge - radius
        // .. edge + radius, those within the band); kNoCopy at the band's own edges.
        size_t above = 0, below = 0;
    };
    constexpr size_t kNoCopy = ~size_t(0);

    struct InPlaceBlurs {
        int radius = 0;
        double sigma = 0;
        std::vector<BlurPiece> pieces;
        std::vector<uint32_t> edgeRows;
        std::vector<uint8_t> litRows;

        const uint32_t* EdgeRow(size_t at, int edge, int width, int y) const
        {
            return edgeRows.data() + at + size_t(y - edge + radius) * size_t(width);
        }

        // Copies band rows edge - radius .. edge + radius and returns where they start.
        size_t CopyEdge(const PictureView& band, int edge)
        {
            const size_t at = edgeRows.size();
            edgeRows.resize(at + size_t(2 * radius + 1) * size_t(band.width));
            for (int y = std::max(edge - radius, 0); y < std::min(edge + radius + 1, band.height); ++y)
                std::memcpy(edgeRows.data() + at + size_t(y - edge + radius) * size_t(band.width), band.Row(y),
                    size_t(band.width) * 4);
            return at;
        }

        // A lit band cut into pieces of like heights for the drawing threads.
        void AddBand(const PictureView& band)
        {
            const int parts = SharedParts(band.height, 2 * radius + 1);
            size_t above = kNoCopy;
            for (int k = 0; k < parts; ++k) {
                const int top = band.height * k / parts / kBlurGroupRows * kBlurGroupRows;
                const int bottom
                    = k + 1 == parts ? band.height : band.height * (k + 1) / parts / kBlurGroupRows * kBlurGroupRows;
                const size_t below = k + 1 == parts ? kNoCopy : CopyEdge(band, bottom);
                pieces.push_back({ band, top, bottom, above, below });
                above = below;
            }
        }

        // The blur of black rows is black, and the glow layers are mostly black. In place on an opaque picture only
        // the rows within reach (radius) of a lit row are blurred, a band at a time as a picture of its own: its edge
        // rows are black (or the picture's), so that its clamping reads black where the whole picture has black rows.
        // Lit rows at most 2 radius apart share a band, so that no band reads a row that another has written.
        void AddLitBands(const PictureView& dst, int width, int height)
        {
            litRows.resize(size_t(height));
            for (int y = 0; y < height; ++y)
                litRows[size_t(y)] = RowLit(dst.Row(y), width);
            for (int y = 0; y < height;) {
                if (!litRows[size_t(y)]) {
                    ++y;
                    continue;
                }
                int last = y;
                for (int next = y + 1; next < height && next - last <= 2 * radius; ++next)
                    if (litRows[size_t(next)])
                        last = next;
                const int top = std::max(y - radius, 0);
                const int bottom = std::min(last + radius + 1, height);
                AddBand({ dst.surface, dst.x, dst.y + top, width, bottom - top, true, dst.screen, nullptr, nullptr,
                    nullptr });
                y = bottom;
            }
        }

        void Blur(const BlurPiece& piece) const
        {
            const PictureView& band = piece.band;
            BlurRowSteps steps;
            steps.top = piece.top;
            steps.bottom = piece.bottom;
            if (piece.above != kNoCopy || piece.below != kNoCopy)
                steps.input = [this, &piece](int y) -> const uint32_t* {
                    if (y < piece.top)
                        return EdgeRow(piece.above, piece.top, piece.band.width, y);
                    if (y >= piece.bottom)
                        return EdgeRow(piece.below, piece.bottom, piece.band.width, y);
                    return piece.band.Row(y);
                };
            GaussBlur(band.Row(0), band.Stride(), band, band.width, band.height, radius, sigma, true, steps);
        }

        // Every piece blurred, shared by the drawing threads when there is more than one.
        void Run()
        {
            // The largest first, so that the last taken are the smallest and the threads end together.
            std::ranges::stable_sort(pieces, std::greater{},
                [](const BlurPiece& piece) { return int64_t(piece.band.width) * (piece.bottom - piece.top); });
            if (pieces.size() == 1)
                Blur(pieces[0]);
            else if (!pieces.empty())
                ShareAmongWorkers(int(pieces.size()), [this](int part) { Blur(pieces[size_t(part)]); });
            pieces.clear();
            edgeRows.clear();
        }
    };
    // Reused between calls so that the per-frame glow blurs allocate nothing once warm.
    InPlaceBlurs inPlaceBlurs;

    bool BlursInPlace(const PictureView& src, const PictureView& dst, const uint32_t* in, int64_t stride)
    {
        return src.opaque && in == dst.Row(0) && stride == dst.Stride();
    }

    void Gauss(const PictureView& src, PictureView& dst, int kernelWidth, int strength)
    {
        const int width = std::min(src.width, dst.width);
        const int height = std::min(src.height, dst.height);
        const int radius = std::clamp(kernelWidth, 0, kMaxGaussRadius);
        const double sigma = strength / 100.0;
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        if (radius == 0 || sigma <= 0) {
            for (int y = 0; y < height; ++y)
                std::memmove(dst.Row(y), in + y * stride, size_t(width) * 4);
        } else if (BlursInPlace(src, dst, in, stride)) {
            inPlaceBlurs.radius = radius;
            inPlaceBlurs.sigma = sigma;
            inPlaceBlurs.AddLitBands(dst, width, height);
            inPlaceBlurs.Run();
        } else {
            GaussBlur(in, stride, dst, width, height, radius, sigma, src.opaque);
        }
        SettleAlpha(src, dst, width, height);
    }

    // Whether every colour byte of a row is below `limit`.
    bool ColoursBelow(const uint32_t* row, int width, int limit)
    {
        return std::all_of(row, row + width, [&](uint32_t pixel) {
            return int(pixel & 255) < limit && int(pixel >> 8 & 255) < limit && int(pixel >> 16 & 255) < limit;
        });
    }

    // A levels table and the ramp it is, if it is one.
    struct KeptLevels {
        LevelSettings levels;
        std::array<uint8_t, 256> table;
        ColourRamp ramp;
    };

    // Built once for each setting the frames ask for: the screen effects level twice a frame with the same few.
    KeptLevels KeptLevelsTable(const LevelSettings& levels)
    {
        static std::vector<KeptLevels> kept;
        const auto same = [&](const KeptLevels& k) {
            const LevelSettings& l = k.levels;
            return l.inBlack == levels.inBlack && l.inWhite == levels.inWhite && l.gamma == levels.gamma
                && l.outMin == levels.outMin && l.outMax == levels.outMax;
        };
        if (const auto found = std::find_if(kept.begin(), kept.end(), same); found != kept.end())
            return *found;
        // A handful of settings in a game; a caller that sweeps through many starts the list again.
        if (kept.size() == 16)
            kept.clear();
        const std::array<uint8_t, 256> table = LevelsTable(levels);
        kept.push_back({ levels, table, RampOf(table.data()) });
        return kept.back();
    }
} // namespace
} // namespace platform

void dx_capture_screen(int left, int top, int right, int bottom, int image, int)
{
    platform::PictureView* dst = platform::FindPicture(image);
    if (!dst || !platform::DrawingOn())
        return;
    const platform::Surface& screen = platform::BackBuffer();
    // Back-buffer pixel (x, y) goes to image pixel (x - left, y - top).
    const int64_t x1 = std::max<int64_t>({ left, 0 });
    const int64_t y1 = std::max<int64_t>({ top, 0 });
    const int64_t x2 = std::min<int64_t>({ right, screen.width, int64_t(left) + dst->width });
    const int64_t y2 = std::min<int64_t>({ bottom, screen.height, int64_t(top) + dst->height });
    if (x1 >= x2 || y1 >= y2)
        return;
    dst->Changed();
    for (int64_t y = y1; y < y2; ++y)
        std::memcpy(
            dst->Row(int(y - top)) + (x1 - left), screen.pixels.data() + y * screen.width + x1, size_t(x2 - x1) * 4);
}

void dx_filter_image(int src, int dst, int kind, int p1, int p2, int p3, int p4, int p5)
{
    const platform::PictureView* from = platform::FindPicture(src);
    platform::PictureView* to = platform::FindPicture(dst);
    if (!from || !to || !platform::DrawingOn())
        return;
    to->Changed();
    switch (kind) {
    case DX_FILTER_LEVELS: platform::Levels(*from, *to, p1, p2, p3, p4, p5); break;
    case DX_FILTER_GAUSS: platform::Gauss(*from, *to, p1, p2); break;
    case DX_FILTER_DOWN_SCALE: platform::DownScale(*from, *to, p1); break;
    default: break;
    }
}

void platform::GaussInPlace(std::span<const int> images, int kernelWidth, int strength)
{
    if (!DrawingOn())
        return;
    const int radius = std::clamp(kernelWidth, 0, kMaxGaussRadius);
    inPlaceBlurs.radius = radius;
    inPlaceBlurs.sigma = strength / 100.0;
    for (size_t k = 0; k < images.size(); ++k) {
        PictureView* view = FindPicture(images[k]);
        if (!view || radius == 0 || strength <= 0 || !view->opaque) {
            dx_filter_image(images[k], images[k], DX_FILTER_GAUSS, kernelWidth, strength);
            continue;
        }
        // A picture given twice is blurred twice, the second time from the first's blur.
        if (std::find(images.begin(), images.begin() + ptrdiff_t(k), images[k]) != images.begin() + ptrdiff_t(k))
            inPlaceBlurs.Run();
        view->Changed();
        inPlaceBlurs.AddLitBands(*view, view->width, view->height);
    }
    inPlaceBlurs.Run();
}

void platform::LevelBackBuffer(int image, int inBlack, int inWhite, int gamma, int outMin, int outMax)
{
    if (!DrawingOn())
        return;
    Surface& screen = BackBuffer();
    PictureView back{ &screen, 0, 0, screen.width, screen.height, true, true, nullptr, nullptr, nullptr };
    PictureView* to = image == DX_SCREEN_BACK ? &back : FindPicture(image);
    if (!to)
        return;
    to->Changed();
    Levels(back, *to, inBlack, inWhite, gamma, outMin, outMax);
}

void platform::BlurBackBuffer(int image, int kernelWidth, int strength)
{
    PictureView* to = FindPicture(image);
    if (!to || !DrawingOn())
        return;
    Surface& screen = BackBuffer();
    const PictureView back{ &screen, 0, 0, screen.width, screen.height, true, true, nullptr, nullptr, nullptr };
    to->Changed();
    Gauss(back, *to, kernelWidth, strength);
}

namespace platform {
namespace {
    // The screen levelled, blurred, given its blur back and levelled again (and down-scaled), band by band.
    struct Sweep {
        uint32_t* pixels = nullptr;
        int width = 0, height = 0, radius = 0;
        double sigma = 0;
        std::array<uint8_t, 256> first{}, second{};
        ColourRamp firstRamp; // the first levels' table worked out, where it is a ramp
        SpanBlender blend;
        PictureView* to = nullptr;
        Halver halver;
        bool halving = false;
        int dark = 0;
        // The bands' first rows, and the screen's height; by inner edge k, the levelled rows within a blur's reach
        // of it: edge - radius .. edge + radius.
        std::vector<int> edges;
        std::vector<uint32_t> edgeRows;

        uint32_t* Row(int y) const { return pixels + int64_t(y) * width; }
        uint32_t* EdgeRow(int k, int y)
        {
            const int64_t row = int64_t(k) * (2 * radius + 1) + (y - edges[size_t(k)] + radius);
            return edgeRows.data() + row * width;
        }
    };

    // Each thread's rooms for a group of rows, which stay in the cache: the blur's rows, blended from there, and the
    // levelled rows, needed only until their eighth is down-scaled.
    thread_local std::vector<uint32_t> blurredGroup, levelledGroup;

    void SweepBand(Sweep& sweep, int part)
    {
        const int top = sweep.edges[size_t(part)], bottom = sweep.edges[size_t(part) + 1];
        if (top >= bottom)
            return;
        const int width = sweep.width;
        levelledGroup.resize(size_t(width) * kBlurGroupRows);
        blurredGroup.resize(size_t(width) * kBlurGroupRows);
        const auto levelledRow
            = [&](int y) { return levelledGroup.data() + size_t(y % kBlurGroupRows) * size_t(width); };
        const auto blurredRow = [&](int y) { return blurredGroup.data() + size_t(y % kBlurGroupRows) * size_t(width); };
        Halver halver = sweep.halving ? sweep.halver.Band(top, levelledRow) : Halver{};
        BlurRowSteps steps;
        steps.top = top;
        steps.bottom = bottom;
        steps.source = [&](int y) {
            if (y >= top && y < bottom)
                LookUpColours(sweep.Row(y), sweep.Row(y), width, sweep.first.data(), sweep.firstRamp);
        };
        steps.input = [&](int y) -> const uint32_t* {
            if (y < top)
                return sweep.EdgeRow(part, y);
            return y < bottom ? sweep.Row(y) : sweep.EdgeRow(part + 1, y);
        };
        steps.output = blurredRow;
#ifdef SCREEN_FILTERS_X86
        const auto below = HasAvx512() ? ColoursBelow512 : HasAvx2() ? ColoursBelow256 : ColoursBelow;
#else
        const auto below = ColoursBelow;
#endif
        steps.blurred = [&](int first, int count) {
            for (int eighth = first; eighth < first + count; eighth += 8) {
                const int rows = std::min(8, first + count - eighth);
                bool black = sweep.dark > 0 && rows == 8 && eighth % 8 == 0;
                for (int y = eighth; y < eighth + rows; ++y) {
                    if (sweep.blend)
                        sweep.blend(sweep.Row(y), blurredRow(y), width);
                    black = black && below(sweep.Row(y), width, sweep.dark);
                }
                if (!black)
                    for (int y = eighth; y < eighth + rows; ++y)
                        LookUpColours(sweep.Row(y), sweep.halving ? levelledRow(y) : sweep.to->Row(y), width,
                            sweep.second.data());
                halver.RowsDone(eighth + rows, black);
            }
        };
        if (sweep.blend) {
            GaussBlur(sweep.Row(0), width, *sweep.to, width, sweep.height, sweep.radius, sweep.sigma, true, steps);
        } else {
            // A blend that changes nothing leaves the blur unseen.
            for (int y = top; y < bottom; ++y) {
                steps.source(y);
                steps.blurred(y, 1);
            }
        }
    }

    void BlurOverBackBufferHalving(int image, const LevelSettings& before, int kernelWidth, int strength,
        const LevelSettings& after, const int* halves)
    {
        PictureView* to = FindPicture(image);
        if (!to || !DrawingOn())
            return;
        Surface& screen = BackBuffer();
        const int radius = std::clamp(kernelWidth, 0, kMaxGaussRadius);
        if (to->width != screen.width || to->height != screen.height || radius == 0 || strength <= 0) {
            LevelBackBuffer(DX_SCREEN_BACK, before.inBlack, before.inWhite, before.gamma, before.outMin, before.outMax);
            BlurBackBuffer(image, kernelWidth, strength);
            dx_draw_image_stretched(0, 0, screen.width, screen.height, image, 0);
            LevelBackBuffer(image, after.inBlack, after.inWhite, after.gamma, after.outMin, after.outMax);
            if (halves)
                DownScaleByTwoFourEight(image, halves[0], halves[1], halves[2]);
            return;
        }
        to->Changed();
        Sweep sweep;
        sweep.pixels = screen.pixels.data();
        sweep.width = screen.width;
        sweep.height = screen.height;
        sweep.radius = radius;
        sweep.sigma = strength / 100.0;
        const KeptLevels first = KeptLevelsTable(before);
        sweep.first = first.table;
        sweep.firstRamp = first.ramp;
        sweep.second = KeptLevelsTable(after).table;
        sweep.blend = SelectBlender(CurrentDrawState(), false, true);
        sweep.to = to;
        if (halves) {
            PictureView* const into[3] = { FindPicture(halves[0]), FindPicture(halves[1]), FindPicture(halves[2]) };
            sweep.halving = sweep.halver.Start(*to, into);
        }
        // The glow's levelling makes most of the screen black: colours below `dark` level to 0. Eight rows below it
        // are neither levelled nor summed for the down-scales, which are opaque black there.
        sweep.dark = sweep.halving
            ? int(std::ranges::find_if(sweep.second, [](uint8_t level) { return level != 0; }) - sweep.second.begin())
            : 0;
        // The screen is cut into bands, each blurred from the rows levelled within reach of its edges, taken before
        // any band changes them.
        const int reach = 2 * radius + 1;
        const int parts = SharedParts(sweep.height, reach);

        PlayRecordedDraws();
        sweep.edges.resize(size_t(parts) + 1);
        sweep.edgeRows.resize(size_t(parts) * size_t(reach) * size_t(sweep.width));
        for (int k = 0; k <= parts; ++k) {
            const int edge = k == parts ? sweep.height : sweep.height * k / parts / kBlurGroupRows * kBlurGroupRows;
            sweep.edges[size_t(k)] = edge;
            if (k == 0 || k == parts || !sweep.blend)
                continue;
            for (int y = std::max(edge - radius, 0); y < std::min(edge + radius + 1, sweep.height); ++y)
                LookUpColours(sweep.Row(y), sweep.EdgeRow(k, y), sweep.width, sweep.first.data(), sweep.firstRamp);
        }
        ShareAmongWorkers(parts, [&sweep](int part) { SweepBand(sweep, part); });
        if (sweep.halving)
            sweep.halver.Settle();
        if (halves && !sweep.halving)
            DownScaleByTwoFourEight(image, halves[0], halves[1], halves[2]);
    }
} // namespace
} // namespace platform

void platform::BlurOverBackBuffer(
    int image, const LevelSettings& before, int kernelWidth, int strength, const LevelSettings& after)
{
    BlurOverBackBufferHalving(image, before, kernelWidth, strength, after, nullptr);
}

void platform::BlurOverBackBufferAndHalve(int image, const LevelSettings& before, int kernelWidth, int strength,
    const LevelSettings& after, int half, int quarter, int eighth)
{
    const int halves[3] = { half, quarter, eighth };
    BlurOverBackBufferHalving(image, before, kernelWidth, strength, after, halves);
}
