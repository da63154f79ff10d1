#include "platform/dx.h"
#include "platform/raster/draws/image_draws.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/kernels/blend_span.h"
#include "platform/raster/kernels/stretch_rows.h"
#include "platform/raster/kernels/texture_map.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace platform {

thread_local const ColumnTaps* columnsInUse = nullptr;

namespace {
    // The two blended source rows a stretched draw holds, and its mixed pixels: each drawing thread's own.
    struct StretchRows {
        std::array<std::vector<uint32_t>, 2> blendedRows;
        std::array<uint32_t, kChunk> mixed;
    };
    thread_local StretchRows stretchRows;

    // The texels are gathered into vectors directly: written to memory one by one and read back as a vector, they
    // would stall every group on store forwarding.
    RASTER_LOOP void BlendSourceRow(
        const uint32_t* __restrict row, int firstGroup, int endGroup, uint32_t* __restrict out)
    {
        using U32x4 = uint32_t __attribute__((vector_size(16)));
        const ColumnTaps& columns = *columnsInUse;
        const uint32_t* __restrict x0 = columns.x0.data();
        const uint32_t* __restrict x1 = columns.x1.data();
        const uint16_t* __restrict weight0 = columns.weight0.data();
        const uint16_t* __restrict weight1 = columns.weight1.data();
        for (int g = firstGroup; g < endGroup; ++g) {
            const size_t i = size_t(g) * 4;
            const U32x4 left = { row[x0[i]], row[x0[i + 1]], row[x0[i + 2]], row[x0[i + 3]] };
            const U32x4 right = { row[x1[i]], row[x1[i + 1]], row[x1[i + 2]], row[x1[i + 3]] };
            U16x16 w0, w1;
            std::memcpy(&w0, weight0 + i * 4, sizeof w0);
            std::memcpy(&w1, weight1 + i * 4, sizeof w1);
            const U16x16 l = __builtin_convertvector(U8x16(left), U16x16);
            const U16x16 r = __builtin_convertvector(U8x16(right), U16x16);
            Store4(out + i, (l * w0 + r * w1 + 128) >> 8);
        }
    }

    // Eight pixels at a time, split into even and odd bytes with a mask and a shift (no shuffles).
    [[gnu::always_inline]] inline void Mix8(
        const uint32_t* top, const uint32_t* bottom, U16x16 gy, U16x16 fy, uint32_t* out)
    {
        U16x16 t, b;
        std::memcpy(&t, top, sizeof t);
        std::memcpy(&b, bottom, sizeof b);
        const U16x16 even = ((t & 0xFF) * gy + (b & 0xFF) * fy + 128) >> 8;
        const U16x16 odd = ((t >> 8) * gy + (b >> 8) * fy + 128) & 0xFF00;
        const U16x16 mixed = even | odd;
        std::memcpy(out, &mixed, sizeof mixed);
    }

    RASTER_LOOP void MixRows(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out)
    {
        const U16x16 weightBottom = Splat(fy);
        const U16x16 weightTop = Splat(uint16_t(256 - fy));
        int i = 0;
        for (; i + 8 <= count; i += 8)
            Mix8(top + i, bottom + i, weightTop, weightBottom, out + i);
        if (i < count) {
            uint32_t t[8] = {}, b[8] = {}, o[8];
            std::memcpy(t, top + i, size_t(count - i) * 4);
            std::memcpy(b, bottom + i, size_t(count - i) * 4);
            Mix8(t, b, weightTop, weightBottom, o);
            std::memcpy(out + i, o, size_t(count - i) * 4);
        }
    }

    // The columns [0, width) less the whole groups of sixteen texels at either end that show nothing. A texel shows
    // when its colour bytes under `colours` are not all zero, or when its alpha plus `alphaBias` reaches 256 (a bias
    // of 256 less the faintest shown alpha): both tests in every lane at once, without a branch a texel.
    RASTER_LOOP ShownColumns TrimClearGroups(const uint32_t* row, int width, uint32_t colours, uint32_t alphaBias)
    {
        const auto shows = [&](int from) __attribute__((always_inline))
        {
            U32x8 any{};
            for (int half = 0; half < 16; half += 8) {
                const U32x8 texels = Load8(row + from + half);
                any |= (texels & colours) | (((texels >> 24) + alphaBias) & 256);
            }
            return AnyLane(any);
        };
        int begin = 0, end = width;
        while (end - begin >= 16 && !shows(begin))
            begin += 16;
        while (end - begin >= 16 && !shows(end - 16))
            end -= 16;
        return { begin, end };
    }
} // namespace

// Draws with source alpha show only texels at or above their faintest shown alpha: the filter never gives an
// alpha above the highest it mixes. Adding or taking away without it, a black texel adds or takes nothing, and
// the filter mixes black texels into black.
ShownTexels ShownTexelsOf(const DrawState& state, bool useAlpha)
{
    if (useAlpha)
        return { ShownTexels::Test::Alpha, uint32_t(FaintestShownAlpha(state)) };
    if (state.blendMode == DX_BLEND_ADD || state.blendMode == DX_BLEND_SUB)
        return { ShownTexels::Test::Colour };
    return {};
}

namespace {
    // The glow layers of the effect pass are mostly black: their stretched draws work only where a row lights
    // something. What a row shows is kept with the picture (ShownRowsOf), for every later stretched draw of it with
    // the same test.
    ShownColumns ShownColumnsOf(
        const PictureView& view, const ShownTexels& shown, ShownColumns* shownColumns, int64_t sourceRow)
    {
        ShownColumns& columnsShown = shownColumns[size_t(sourceRow)];
        if (columnsShown.begin >= 0)
            return columnsShown;
        const uint32_t* row = view.Row(int(sourceRow));
        // Most rows of a glow layer are black from end to end: whole groups of sixteen texels are passed over first.
        const bool alpha = shown.test == ShownTexels::Test::Alpha;
        auto [begin, end] = TrimClearGroups(row, view.width, alpha ? 0 : 0xFFFFFF, alpha ? 256 - shown.faintest : 0);
        while (begin < end && !shown.Shows(row[begin]))
            ++begin;
        while (end > begin && !shown.Shows(row[end - 1]))
            --end;
        columnsShown = { begin, end };
        return columnsShown;
    }

    RASTER_LOOP ShownColumns TrimWhiteGroups(const uint32_t* row, int from, int to)
    {
        return TrimGroups(from, to, [&](int at) { return !AnyLane(~(Load8(row + at) & Load8(row + at + 8))); });
    }

    // A stretched draw worked out: what drawing any of its rows needs.
    struct StretchedRows {
        const PictureView* view;
        TextureMap map;
        SpanBlender blend;
        ShownTexels shown;
        // The picture's rows' shown columns, for the draws that look for them; a recorded draw's are all looked at
        // before it is recorded, so that its bands only read them.
        ShownColumns* shownColumns;
        const ColumnTaps* taps;
        const StretchKernels* wide;
        uint32_t* first; // the screen pixel of the draw's first column on row `top`
        int64_t top, stride, left;
        int count;
        size_t padded;
        int repeats;

        void operator()(int64_t begin, int64_t end) const;

        // The first of the draw's columns whose left texel column is `texel` or more (count if none). Worked out from
        // the map rather than looked up: a band's tables would be read cold, row by row.
        int FirstColumnFrom(int64_t texel) const
        {
            const int64_t first = FirstReaching(map.u0 + left * map.uX - kHalfTexel - (texel << kTexelShift), map.uX);
            return int(std::clamp<int64_t>(first, 0, count));
        }
    };

    HeldForPlay<ColumnTaps> heldTaps;
} // namespace

const StretchKernels* WideStretchKernels()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static constexpr StretchKernels kAvx512{ 16, BlendSourceRow512, BlendSourceRowGathered512, MixRows512,
        TrimWhiteGroups512 };
    static constexpr StretchKernels kAvx2{ 8, BlendSourceRow256, BlendSourceRowGathered256, MixRows256,
        TrimWhiteGroups256 };
    if (HasAvx512())
        return &kAvx512;
    if (HasAvx2())
        return &kAvx2;
#endif
    return nullptr;
}

void DrawStretchedBilinear(const PictureView& view, const TextureMap& map, int64_t top, int64_t bottom,
    const SpanBlender& blend, ShownTexels shown)
{
    Surface& target = blend.keepsWhite ? BackBufferKeepingWhite() : BackBuffer();
    // Without a turn the covered columns are the same on every row.
    const Span span = AxisSpan(map.u0, map.uX, int64_t(view.width) << kTexelShift);
    const int64_t left = std::max<int64_t>(span.begin, 0);
    const int64_t right = std::min<int64_t>(span.end, target.width);
    if (left >= right)
        return;
    const int count = int(right - left);
    const int groups = (count + 3) / 4;
    const size_t padded = size_t(groups) * 4;
    ColumnTaps& columns = heldTaps.Next();
    columns.x0.assign(padded, 0);
    columns.x1.assign(padded, 0);
    columns.fractions.assign(padded, 0);
    const StretchKernels* const wide = WideStretchKernels();
    // Only the loop without vector kernels weighs each channel lane apart.
    if (!wide) {
        columns.weight0.assign(padded * 4, 0);
        columns.weight1.assign(padded * 4, 0);
    }
    for (int i = 0; i < count; ++i) {
        const int64_t uu = map.u0 + (left + i) * map.uX - kHalfTexel;
        const int64_t x0 = uu >> kTexelShift;
        const uint16_t fx = uint16_t((uu >> (kTexelShift - 8)) & 255);
        columns.x0[size_t(i)] = uint32_t(std::clamp<int64_t>(x0, 0, view.width - 1));
        columns.x1[size_t(i)] = uint32_t(std::clamp<int64_t>(x0 + 1, 0, view.width - 1));
        columns.fractions[size_t(i)] = uint32_t(fx << 7) * 0x10001u;
        if (!wide) {
            std::fill_n(columns.weight0.begin() + i * 4, 4, uint16_t(256 - fx));
            std::fill_n(columns.weight1.begin() + i * 4, 4, fx);
        }
    }
    // The columns move one way, so each run's texels lie between the ends of the run.
    columns.windowed = wide != nullptr;
    if (wide) {
        const int run = wide->run;
        const size_t runs = size_t(count + run - 1) / size_t(run);
        columns.windowStart.resize(runs);
        columns.windowX0.resize(runs * size_t(run));
        columns.windowX1.resize(runs * size_t(run));
        for (int i = 0; i < count; i += run) {
            const int last = std::min(i + run - 1, count - 1);
            const uint32_t lowest = std::min(columns.x0[size_t(i)], columns.x0[size_t(last)]);
            const uint32_t highest = std::max(columns.x1[size_t(i)], columns.x1[size_t(last)]);
            columns.windowed = columns.windowed && highest - lowest < uint32_t(2 * run);
            columns.windowStart[size_t(i / run)] = int(lowest);
            for (int j = i; j <= last; ++j) {
                columns.windowX0[size_t(j)] = columns.x0[size_t(j)] - lowest;
                columns.windowX1[size_t(j)] = columns.x1[size_t(j)] - lowest;
            }
        }
    }
    // Looking for the shown columns needs them in order, left to right (a mirrored stretch draws every column).
    if (map.uX <= 0)
        shown = {};
    ShownColumns* const shownColumns
        = shown.test == ShownTexels::Test::Every ? nullptr : ShownRowsOf(view, int(shown.test), shown.faintest).data();
    if (shownColumns && RecordingDraws()) {
        const auto sourceRow = [&](int64_t y) { return (map.v0 + y * map.vY - kHalfTexel) >> kTexelShift; };
        const int64_t lowest = std::clamp<int64_t>(std::min(sourceRow(top), sourceRow(bottom - 1)), 0, view.height - 1);
        const int64_t highest
            = std::clamp<int64_t>(std::max(sourceRow(top), sourceRow(bottom - 1)) + 1, 0, view.height - 1);
        for (int64_t row = lowest; row <= highest; ++row)
            ShownColumnsOf(view, shown, shownColumns, row);
    }
    DrawRows(top, bottom,
        StretchedRows{ &view, map, blend, shown, shownColumns, &columns, wide,
            target.pixels.data() + top * target.width + left, top, target.width, left, count, padded, drawRepeats });
}

namespace {
    void StretchedRows::operator()(int64_t begin, int64_t end) const
    {
        const RepeatsAsRecorded asRecorded(repeats);
        columnsInUse = taps;
        const ColumnTaps& columns = *taps;
        const PictureView& picture = *view;
        // Bound once: each look at a thread's own object made at first use checks that it was made.
        StretchRows& scratch = stretchRows;
        // Only grown: each band of each draw asks, and a row shrunk and grown again would be cleared anew.
        for (auto& row : scratch.blendedRows)
            if (row.size() < padded)
                row.resize(padded);
        // The source row each blended row holds and the columns [from, to) of it that are blended.
        struct Cached {
            int64_t row = -1;
            int from = 0, to = 0;
        };
        Cached cached[2];
        // Each screen row's mix blended as it is made, where the blend has a form that does so.
        const MixBlendSpanFn mixBlend = repeats == 1 ? MixingBlendOf(blend) : nullptr;
        // Blends the columns [from, to) of a source row into `out`. Runs of sixteen columns start at multiples of
        // sixteen, and so at multiples of every run length, where the windows were checked.
        auto blendColumns = [&](int64_t sourceRow, int from, int to, uint32_t* out) {
            if (wide) {
                if (columns.windowed)
                    wide->windowed(picture.Row(int(sourceRow)), picture.width, from, to, out);
                else
                    wide->gathered(picture.Row(int(sourceRow)), from, to, out);
                return;
            }
            BlendSourceRow(picture.Row(int(sourceRow)), from / 4, (to + 3) / 4, out);
        };
        // Fetches the columns [from, to) of a source row's blend, replacing the cached row that is not `keep` (the
        // other row of this screen row), whichever way the rows move. A cached row asked for more columns (the
        // rows' shown or white ends move) blends only those it lacks.
        auto blended = [&](int64_t sourceRow, int64_t keep, int from, int to) -> const uint32_t* {
            from &= ~15;
            int k = cached[0].row == sourceRow ? 0 : cached[1].row == sourceRow ? 1 : -1;
            if (k < 0) {
                k = cached[0].row == keep ? 1 : 0;
                cached[k] = { sourceRow, from, to };
                blendColumns(sourceRow, from, to, scratch.blendedRows[size_t(k)].data());
                return scratch.blendedRows[size_t(k)].data();
            }
            Cached& held = cached[k];
            uint32_t* out = scratch.blendedRows[size_t(k)].data();
            if (from < held.from)
                blendColumns(sourceRow, from, held.from, out);
            if (to > held.to)
                blendColumns(sourceRow, held.to & ~15, to, out);
            held.from = std::min(held.from, from);
            held.to = std::max(held.to, to);
            return out;
        };
        for (int64_t y = begin; y < end; ++y) {
            uint32_t* dst = first + (y - top) * stride;
            const int64_t vv = map.v0 + y * map.vY - kHalfTexel;
            if (vv + kHalfTexel < 0 || vv + kHalfTexel >= int64_t(picture.height) << kTexelShift)
                continue;
            const int64_t y0 = vv >> kTexelShift;
            const uint16_t fy = uint16_t((vv >> (kTexelShift - 8)) & 255);
            const int64_t upper = std::clamp<int64_t>(y0, 0, picture.height - 1);
            const int64_t lower = std::clamp<int64_t>(y0 + 1, 0, picture.height - 1);
            // The screen columns [from, to) whose texels lie between the first and the last shown texel of the rows
            // they mix; the others mix only texels that leave the screen as it is.
            int from = 0, to = count;
            if (shownColumns) {
                ShownColumns texels = ShownColumnsOf(picture, shown, shownColumns, upper);
                if (fy != 0)
                    texels = Joined(texels, ShownColumnsOf(picture, shown, shownColumns, lower));
                if (texels.begin >= texels.end)
                    continue;
                // A column reaches the texels from its left texel's neighbour on; every covered column's left texel
                // lies in [-1, width), so that the ends need no case of their own.
                from = FirstColumnFrom(texels.begin - 1);
                to = FirstColumnFrom(texels.end);
                if (from >= to)
                    continue;
            }
            if (blend.keepsWhite) {
                const ShownColumns unwhite = wide ? wide->trimWhite(dst, from, to) : TrimWhiteGroups(dst, from, to);
                from = unwhite.begin;
                to = unwhite.end;
                if (from >= to)
                    continue;
            }
            const uint32_t* upperRow = blended(upper, lower, from, to);
            if (fy == 0) {
                // The lower row has no weight, and (t * 256 + 128) >> 8 is t.
                BlendRepeated(blend, dst + from, upperRow + from, to - from);
                continue;
            }
            const uint32_t* lowerRow = blended(lower, upper, from, to);
            if (mixBlend) {
                mixBlend(dst + from, upperRow + from, lowerRow + from, to - from, uint32_t(fy << 7) * 0x10001u,
                    blend.params);
                continue;
            }
            for (int x = from; x < to; x += kChunk) {
                const int n = std::min(kChunk, to - x);
                if (wide)
                    wide->mixRows(upperRow + x, lowerRow + x, fy, n, scratch.mixed.data());
                else
                    MixRows(upperRow + x, lowerRow + x, fy, n, scratch.mixed.data());
                BlendRepeated(blend, dst + x, scratch.mixed.data(), n);
            }
        }
    }
} // namespace

} // namespace platform
