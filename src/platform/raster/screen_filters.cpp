#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "platform/raster/blend_span.h"
#include "platform/raster/colour_lookup.h"
#include "platform/raster/gauss_blur.h"
#include "platform/raster/gauss_weights.h"
#include "platform/raster/raster_contract.h"
#include "platform/raster/vector_kernels.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SCREEN_FILTERS_X86 1
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace platform {
namespace {
    // Reused between calls so that the per-frame screen effects allocate nothing once warm.
    std::vector<uint32_t> copied;
    std::vector<uint16_t> blockSums;
    std::vector<uint32_t> blurredGroup, levelledGroup;

    // A filter reads its source row by row while it writes its destination; that is safe in place (the same
    // rectangle), but two different rectangles of one surface are separated by a copy first.
    const uint32_t* SourceRows(const PictureView& src, const PictureView& dst, int64_t& stride)
    {
        stride = src.Stride();
        if (src.surface != dst.surface || (src.x == dst.x && src.y == dst.y))
            return src.Row(0);
        copied.resize(size_t(src.width) * size_t(src.height));
        for (int y = 0; y < src.height; ++y)
            std::memcpy(copied.data() + size_t(y) * size_t(src.width), src.Row(y), size_t(src.width) * 4);
        stride = src.width;
        return copied.data();
    }

    // The filters keep alpha 255 where the source had it; from a source with transparency a screen is made opaque
    // again and a picture loses its opaque mark.
    void SettleAlpha(const PictureView& src, PictureView& dst, int width, int height)
    {
        if (src.opaque)
            return;
        if (!dst.screen) {
            dst.opaque = false;
            return;
        }
        for (int y = 0; y < height; ++y) {
            uint32_t* row = dst.Row(y);
            for (int x = 0; x < width; ++x)
                row[x] |= 0xFF000000u;
        }
    }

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

    std::vector<uint8_t> litRows;

    // The blur of black rows is black, and the glow layers are mostly black. In place on an opaque picture only the
    // rows within reach (radius) of a lit row are blurred, a band at a time as a picture of its own: its edge rows
    // are black (or the picture's), so that its clamping reads black where the whole picture has black rows. Lit rows
    // at most 2 radius apart share a band, so that no band reads a row that another has written.
    void GaussLitBands(const PictureView& dst, int width, int height, int radius, double sigma)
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
            const PictureView band{ dst.surface, dst.x, dst.y + top, width, bottom - top, true, dst.screen, nullptr,
                nullptr, nullptr };
            GaussBlur(band.Row(0), band.Stride(), band, width, bottom - top, radius, sigma, true);
            y = bottom;
        }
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
        } else if (src.opaque && in == dst.Row(0) && stride == dst.Stride()) {
            GaussLitBands(dst, width, height, radius, sigma);
        } else {
            GaussBlur(in, stride, dst, width, height, radius, sigma, src.opaque);
        }
        SettleAlpha(src, dst, width, height);
    }

    // Sums `rows` rows of bytes into 16-bit lanes.
    RASTER_LOOP void SumRows(const uint32_t* first, int64_t stride, int rows, int bytes, uint16_t* acc)
    {
        for (int i = 0; i < bytes; i += 16) {
            U16x16 total = {};
            for (int r = 0; r < rows; ++r)
                total += Load4(reinterpret_cast<const uint8_t*>(first + r * stride) + i);
            std::memcpy(acc + i, &total, sizeof total);
        }
    }

    // Adds neighbouring pixels of a row of 16-bit sums in place: pixel j becomes pixel 2j plus pixel 2j + 1. A block
    // writes only below what it has read, so in place is safe.
    RASTER_LOOP void HalvePairs(uint16_t* sums, int pixels)
    {
        const int pairs = pixels / 2;
        int j = 0;
        for (; j + 4 <= pairs; j += 4) {
            U16x16 a, b;
            std::memcpy(&a, sums + j * 8, sizeof a);
            std::memcpy(&b, sums + j * 8 + 16, sizeof b);
            const U16x16 left
                = __builtin_shuffle(a, b, U16x16{ 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27 });
            const U16x16 right
                = __builtin_shuffle(a, b, U16x16{ 4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31 });
            const U16x16 total = left + right;
            std::memcpy(sums + j * 4, &total, sizeof total);
        }
        for (; j < pairs; ++j)
            for (int c = 0; c < 4; ++c)
                sums[j * 4 + c] = uint16_t(sums[j * 8 + c] + sums[j * 8 + 4 + c]);
    }

    RASTER_LOOP void RoundSums(const uint16_t* sums, int pixels, int shift, uint32_t* out)
    {
        const uint16_t rounding = uint16_t(1 << (shift - 1));
        int x = 0;
        for (; x + 4 <= pixels; x += 4) {
            U16x16 total;
            std::memcpy(&total, sums + x * 4, sizeof total);
            Store4(out + x, (total + rounding) >> shift);
        }
        for (; x < pixels; ++x) {
            uint8_t bytes[4];
            for (int c = 0; c < 4; ++c)
                bytes[c] = uint8_t((sums[x * 4 + c] + rounding) >> shift);
            std::memcpy(out + x, bytes, 4);
        }
    }

#ifdef SCREEN_FILTERS_X86
    // One destination row from `Divisor` source rows, four pixels a block: a byte shuffle puts one channel of
    // neighbouring pixels side by side, a multiply-add by ones sums them in pairs into 16-bit lanes (and for 4 and 8 a
    // horizontal add sums those), the rows are added and the rounded means packed back to bytes.
    template <int Divisor>
    __attribute__((target("avx2"))) void DownScaleRowAvx2(
        const uint32_t* first, int64_t stride, int width, int shift, uint32_t* out)
    {
        const __m256i ones = _mm256_set1_epi8(1);
        // Within each 16-byte lane: pixels 0 and 1, then 2 and 3, channel by channel for 2; all four for 4 and 8.
        const __m256i order = Divisor == 2 ? _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0,
                                  4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15)
                                           : _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0,
                                               4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
        auto sums = [&](const uint32_t* p) __attribute__((target("avx2")))
        {
            const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            return _mm256_maddubs_epi16(_mm256_shuffle_epi8(pixels, order), ones);
        };
        // The four channels of four destination pixels, summed over one source row. A horizontal add and a 128-bit
        // lane split leave the pixels out of order; the permutes put them back.
        auto rowSums = [&](const uint32_t* p) __attribute__((target("avx2")))
        {
            if constexpr (Divisor == 2)
                return sums(p);
            else if constexpr (Divisor == 4)
                return _mm256_permute4x64_epi64(_mm256_hadd_epi16(sums(p), sums(p + 8)), 0xD8);
            else {
                const __m256i front = _mm256_hadd_epi16(sums(p), sums(p + 8));
                const __m256i back = _mm256_hadd_epi16(sums(p + 16), sums(p + 24));
                return _mm256_add_epi16(
                    _mm256_permute2x128_si256(front, back, 0x20), _mm256_permute2x128_si256(front, back, 0x31));
            }
        };
        const __m256i rounding = _mm256_set1_epi16(int16_t(1 << (shift - 1)));
        const __m128i count = _mm_cvtsi32_si128(shift);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            __m256i total = _mm256_setzero_si256();
            for (int r = 0; r < Divisor; ++r)
                total = _mm256_add_epi16(total, rowSums(first + r * stride + x * Divisor));
            const __m256i means = _mm256_srl_epi16(_mm256_add_epi16(total, rounding), count);
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(means, means), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
        }
        for (; x < width; ++x) {
            uint32_t pixel = 0;
            for (int c = 0; c < 32; c += 8) {
                int sum = 0;
                for (int r = 0; r < Divisor; ++r)
                    for (int i = 0; i < Divisor; ++i)
                        sum += int(first[r * stride + x * Divisor + i] >> c & 255);
                pixel |= uint32_t((sum + (1 << (shift - 1))) >> shift) << c;
            }
            out[x] = pixel;
        }
    }
#endif

    // Each destination pixel is the rounded mean of a divisor x divisor block.
    void DownScale(const PictureView& src, PictureView& dst, int divisor)
    {
        int shift = 0;
        switch (divisor) {
        case 2: shift = 2; break;
        case 4: shift = 4; break;
        case 8: shift = 6; break;
        default: return;
        }
        const int width = std::min(dst.width, src.width / divisor);
        const int height = std::min(dst.height, src.height / divisor);
        const int inBytes = (width * divisor * 4 + 15) / 16 * 16;
        blockSums.resize(size_t(inBytes));
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        // Whole blocks may read past the pixels used, but never past the source rectangle's rows.
        const bool wholeBlocks = inBytes <= src.width * 4;
#ifdef SCREEN_FILTERS_X86
        if (HasAvx2()) {
            const auto row = divisor == 2 ? DownScaleRowAvx2<2>
                : divisor == 4            ? DownScaleRowAvx2<4>
                                          : DownScaleRowAvx2<8>;
            for (int y = 0; y < height; ++y)
                row(in + int64_t(y) * divisor * stride, stride, width, shift, dst.Row(y));
            SettleAlpha(src, dst, width, height);
            return;
        }
#endif
        uint16_t* sums = blockSums.data();
        for (int y = 0; y < height; ++y) {
            const uint32_t* first = in + int64_t(y) * divisor * stride;
            if (!wholeBlocks) {
                // The picture is narrower than the rounded-up width: sum what there is, byte by byte.
                std::fill_n(sums, inBytes, uint16_t(0));
                for (int r = 0; r < divisor; ++r) {
                    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(first + r * stride);
                    for (int i = 0; i < width * divisor * 4; ++i)
                        sums[i] = uint16_t(sums[i] + bytes[i]);
                }
            } else {
                SumRows(first, stride, divisor, inBytes, sums);
            }
            for (int pixels = width * divisor; pixels > width; pixels /= 2)
                HalvePairs(sums, pixels);
            RoundSums(sums, width, shift, dst.Row(y));
        }
        SettleAlpha(src, dst, width, height);
    }

    // The sums of pixel pairs side by side in two rows: out pixel i is the sum of pixels 2i and 2i + 1 of both rows,
    // channel by channel; bytes of pictures (Wide false) or 16-bit sums (Wide true).
    template <bool Wide> using SumLane = std::conditional_t<Wide, uint16_t, uint8_t>;

    template <bool Wide>
    void AddPairsPlain(const SumLane<Wide>* top, const SumLane<Wide>* bottom, int outPixels, uint16_t* out)
    {
        for (int i = 0; i < outPixels * 4; ++i) {
            const int p = i / 4 * 8 + i % 4;
            out[i] = uint16_t(top[p] + top[p + 4] + bottom[p] + bottom[p + 4]);
        }
    }

#ifdef SCREEN_FILTERS_X86
    // Four pixels' channels in 16-bit lanes.
    template <bool Wide> __attribute__((target("avx2"))) inline __m256i LoadLanes(const SumLane<Wide>* p)
    {
        if constexpr (Wide)
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        else
            return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }

    // Eight pixels of each row make four: the rows are added, then the pixels of each pair (64 bits each), which
    // the unpacks put into the same place of two vectors in the order 0 2 1 3 until permuted.
    template <bool Wide>
    __attribute__((target("avx2"))) void AddPairsAvx2(
        const SumLane<Wide>* top, const SumLane<Wide>* bottom, int outPixels, uint16_t* out)
    {
        int i = 0;
        for (; i + 4 <= outPixels; i += 4) {
            const int at = 8 * i;
            const __m256i front = _mm256_add_epi16(LoadLanes<Wide>(top + at), LoadLanes<Wide>(bottom + at));
            const __m256i back = _mm256_add_epi16(LoadLanes<Wide>(top + at + 16), LoadLanes<Wide>(bottom + at + 16));
            const __m256i sums
                = _mm256_add_epi16(_mm256_unpacklo_epi64(front, back), _mm256_unpackhi_epi64(front, back));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), _mm256_permute4x64_epi64(sums, 0xD8));
        }
        AddPairsPlain<Wide>(top + 8 * i, bottom + 8 * i, outPixels - i, out + 4 * i);
    }
#endif

    template <bool Wide>
    void AddPairs(const SumLane<Wide>* top, const SumLane<Wide>* bottom, int outPixels, uint16_t* out)
    {
#ifdef SCREEN_FILTERS_X86
        if (HasAvx2())
            return AddPairsAvx2<Wide>(top, bottom, outPixels, out);
#endif
        AddPairsPlain<Wide>(top, bottom, outPixels, out);
    }

    // The block sums of a down-scale by 2 are exact, and those of 4 and 8 are their sums, so the three means come
    // from one read of the source: each is rounded from its whole block, as DownScale rounds it.
    struct Halvings {
        std::vector<uint16_t> byTwo[2], byFour[2], byEight;
    };
    Halvings halvings;

    bool FitsHalvings(const PictureView& src, const PictureView* const (&dst)[3])
    {
        if (src.width % 8 != 0 || src.height % 8 != 0)
            return false;
        for (int k = 0; k < 3; ++k) {
            const int divisor = 2 << k;
            if (dst[k] == nullptr || dst[k]->surface == src.surface || dst[k]->width < src.width / divisor
                || dst[k]->height < src.height / divisor)
                return false;
        }
        return dst[0]->surface != dst[1]->surface && dst[1]->surface != dst[2]->surface
            && dst[0]->surface != dst[2]->surface;
    }

    using SourceRow = std::function<const uint32_t*(int y)>;

    // Whether every colour byte of a row is below `limit`.
    bool ColoursBelow(const uint32_t* row, int width, int limit)
    {
        return std::all_of(row, row + width, [&](uint32_t pixel) {
            return int(pixel & 255) < limit && int(pixel >> 8 & 255) < limit && int(pixel >> 16 & 255) < limit;
        });
    }

    // Source rows 8 e .. 8 e + 7 into their rows of the three down-scales; when they are known to be opaque black, so
    // is every mean of them.
    void HalveEighth(const SourceRow& rowOf, int width, PictureView* const (&dst)[3], int eighth, bool black)
    {
        if (black) {
            for (int k = 0; k < 3; ++k)
                for (int row = 4 * eighth >> k; row < 4 * (eighth + 1) >> k; ++row)
                    std::fill_n(dst[k]->Row(row), width >> (k + 1), 0xFF000000u);
            return;
        }
        const auto bytes = [&](int row) { return reinterpret_cast<const uint8_t*>(rowOf(row)); };
        for (int q = 0; q < 2; ++q) {
            for (int h = 0; h < 2; ++h) {
                const int half = 4 * eighth + 2 * q + h;
                AddPairs<false>(bytes(2 * half), bytes(2 * half + 1), width / 2, halvings.byTwo[h].data());
                RoundSums(halvings.byTwo[h].data(), width / 2, 2, dst[0]->Row(half));
            }
            AddPairs<true>(halvings.byTwo[0].data(), halvings.byTwo[1].data(), width / 4, halvings.byFour[q].data());
            RoundSums(halvings.byFour[q].data(), width / 4, 4, dst[1]->Row(2 * eighth + q));
        }
        AddPairs<true>(halvings.byFour[0].data(), halvings.byFour[1].data(), width / 8, halvings.byEight.data());
        RoundSums(halvings.byEight.data(), width / 8, 6, dst[2]->Row(eighth));
    }

    // The down-scales made eight source rows at a time as the rows are done; none is made before Start.
    class Halver {
    public:
        // False, with nothing to do, when the sizes do not fit (see FitsHalvings). The source's rows are read from
        // `rows` when given, from `from` when not.
        bool Start(const PictureView& from, PictureView* const (&into)[3], SourceRow rows = {})
        {
            if (!FitsHalvings(from, { into[0], into[1], into[2] }))
                return false;
            src = &from;
            rowOf = rows ? std::move(rows) : [&from](int y) -> const uint32_t* { return from.Row(y); };
            std::copy_n(into, 3, dst);
            for (PictureView* view : dst)
                view->Changed();
            for (auto* sums : { &halvings.byTwo[0], &halvings.byTwo[1], &halvings.byFour[0], &halvings.byFour[1] })
                sums->resize(size_t(from.width) * 2);
            halvings.byEight.resize(size_t(from.width) / 2);
            return true;
        }
        // Rows before `rows` are done; with `black`, the last eight of them are opaque black (and need not be there).
        void RowsDone(int rows, bool black = false)
        {
            if (src == nullptr)
                return;
            for (; 8 * (next + 1) <= rows; ++next)
                HalveEighth(rowOf, src->width, dst, next, black && 8 * (next + 1) == rows);
            if (8 * next == src->height)
                for (int k = 0; k < 3; ++k)
                    SettleAlpha(*src, *dst[k], src->width >> (k + 1), src->height >> (k + 1));
        }

    private:
        const PictureView* src = nullptr;
        SourceRow rowOf;
        PictureView* dst[3] = {};
        int next = 0;
    };

    // Built once for each setting the frames ask for: the screen effects level twice a frame with the same few.
    std::array<uint8_t, 256> KeptLevelsTable(const LevelSettings& levels)
    {
        struct Kept {
            LevelSettings levels;
            std::array<uint8_t, 256> table;
        };
        static std::vector<Kept> kept;
        const auto same = [&](const Kept& k) {
            const LevelSettings& l = k.levels;
            return l.inBlack == levels.inBlack && l.inWhite == levels.inWhite && l.gamma == levels.gamma
                && l.outMin == levels.outMin && l.outMax == levels.outMax;
        };
        if (const auto found = std::find_if(kept.begin(), kept.end(), same); found != kept.end())
            return found->table;
        // A handful of settings in a game; a caller that sweeps through many starts the list again.
        if (kept.size() == 16)
            kept.clear();
        kept.push_back({ levels, LevelsTable(levels) });
        return kept.back().table;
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
        const std::array<uint8_t, 256> first = KeptLevelsTable(before), second = KeptLevelsTable(after);
        const int width = screen.width;
        // Down-scaled in the sweep, the levelled rows are needed only until their eighth is: they are written into a
        // group's room, which stays in the cache, instead of into `image`.
        levelledGroup.resize(size_t(width) * kBlurGroupRows);
        const auto levelledRow
            = [&](int y) { return levelledGroup.data() + size_t(y % kBlurGroupRows) * size_t(width); };
        Halver halver;
        bool halving = false;
        if (halves) {
            PictureView* const into[3] = { FindPicture(halves[0]), FindPicture(halves[1]), FindPicture(halves[2]) };
            halving = halver.Start(*to, into, levelledRow);
        }
        const SpanBlender blend = SelectBlender(CurrentDrawState(), false, true);
        const auto backRow = [&](int y) { return screen.pixels.data() + int64_t(y) * width; };
        // The blur's rows are written into a group's room, which stays in the cache, and blended from there.
        blurredGroup.resize(size_t(width) * kBlurGroupRows);
        const auto blurredRow = [&](int y) { return blurredGroup.data() + size_t(y % kBlurGroupRows) * size_t(width); };
        BlurRowSteps steps;
        steps.source = [&](int y) { LookUpColours(backRow(y), backRow(y), width, first.data()); };
        steps.output = blurredRow;
        // The glow's levelling makes most of the screen black: colours below `dark` level to 0. Eight rows below it
        // are neither levelled nor summed for the down-scales, which are opaque black there.
        const int dark = halving
            ? int(std::ranges::find_if(second, [](uint8_t level) { return level != 0; }) - second.begin())
            : 0;
#ifdef SCREEN_FILTERS_X86
        const auto below = HasAvx512() ? ColoursBelow512 : HasAvx2() ? ColoursBelow256 : ColoursBelow;
#else
        const auto below = ColoursBelow;
#endif
        steps.blurred = [&](int top, int count) {
            for (int eighth = top; eighth < top + count; eighth += 8) {
                const int rows = std::min(8, top + count - eighth);
                bool black = dark > 0 && rows == 8 && eighth % 8 == 0;
                for (int y = eighth; y < eighth + rows; ++y) {
                    if (blend)
                        blend(backRow(y), blurredRow(y), width);
                    black = black && below(backRow(y), width, dark);
                }
                if (!black)
                    for (int y = eighth; y < eighth + rows; ++y)
                        LookUpColours(backRow(y), halving ? levelledRow(y) : to->Row(y), width, second.data());
                halver.RowsDone(eighth + rows, black);
            }
        };
        if (blend) {
            GaussBlur(backRow(0), width, *to, width, screen.height, radius, strength / 100.0, true, steps);
        } else {
            // A blend that changes nothing leaves the blur unseen.
            for (int y = 0; y < screen.height; ++y) {
                steps.source(y);
                steps.blurred(y, 1);
            }
        }
        if (halves && !halving)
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

void platform::DownScaleByTwoFourEight(int src, int half, int quarter, int eighth)
{
    const PictureView* from = FindPicture(src);
    PictureView* const to[3] = { FindPicture(half), FindPicture(quarter), FindPicture(eighth) };
    if (!from || !DrawingOn())
        return;
    if (!FitsHalvings(*from, { to[0], to[1], to[2] })) {
        const int dst[3] = { half, quarter, eighth };
        for (int k = 0; k < 3; ++k)
            dx_filter_image(src, dst[k], DX_FILTER_DOWN_SCALE, 2 << k);
        return;
    }
    Halver halver;
    halver.Start(*from, to);
    halver.RowsDone(from->height);
}
