#include "platform/blend_span.h"
#include "platform/draw_aids.h"
#include "platform/draw_layers.h"
#include "platform/draw_repeat.h"
#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/sample512.h"
#include "platform/simd.h"
#include "platform/texture_map.h"
#include "platform/white_record.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {
namespace {
    // Scaled and turned draws sample a run of pixels into this buffer, then blend it like a plain draw.
    constexpr int kChunk = 1024;
    std::array<uint32_t, kChunk> sampleRun;

    // How many times each run of a picture draw is blended (RepeatedDraws).
    int drawRepeats = 1;

    void BlendRepeated(const SpanBlender& blend, uint32_t* dst, const uint32_t* src, int count)
    {
        for (int k = 0; k < drawRepeats; ++k)
            blend(dst, src, count);
    }

    std::shared_ptr<const std::vector<uint32_t>> MakeAddedShares(const PictureView& view)
    {
        auto shares = std::make_shared<std::vector<uint32_t>>(size_t(view.width) * size_t(view.height));
        for (int row = 0; row < view.height; ++row)
            AddedShares(view.Row(row), view.width, shares->data() + size_t(row) * size_t(view.width));
        return shares;
    }

    void DrawPlain(const PictureView& view, int64_t x, int64_t y, bool trans)
    {
        if (!DrawingOn())
            return;
        Surface& target = BackBuffer();
        const int64_t left = std::max<int64_t>(x, 0);
        const int64_t top = std::max<int64_t>(y, 0);
        const int64_t right = std::min<int64_t>(x + view.width, target.width);
        const int64_t bottom = std::min<int64_t>(y + view.height, target.height);
        if (left >= right || top >= bottom)
            return;
        const DrawState& state = CurrentDrawState();
        const bool useAlpha = trans && !view.opaque;
        SpanBlender blend = SelectBlender(state, useAlpha, true);
        if (!blend)
            return;
        const int count = int(right - left);
        const uint32_t* src = view.Row(int(top - y)) + (left - x);
        int64_t srcStride = view.Stride();
        if (AddsWholeShares(state, useAlpha, true)) {
            if (!view.addedShares)
                view.addedShares = MakeAddedShares(view);
            src = view.addedShares->data() + (top - y) * view.width + (left - x);
            srcStride = view.width;
            blend = SelectShareAdder();
        }
        uint32_t* dst = target.pixels.data() + top * target.width + left;
        const int64_t dstStride = target.width;
        for (int64_t row = 0; row < bottom - top; ++row)
            BlendRepeated(blend, dst + row * dstStride, src + row * srcStride, count);
    }

    RASTER_LOOP void SampleNearest(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const base = view.Row(0);
        const int64_t stride = view.Stride();
        if (dv == 0 && du == -(int64_t(1) << kTexelShift)) {
            // A mirrored or half-turned row at scale 1: the source row read backwards.
            const uint32_t* from = base + (v >> kTexelShift) * stride + (u >> kTexelShift);
            int i = 0;
            for (; i + 8 <= count; i += 8) {
                const U32x8 pixels = __builtin_shuffle(Load8(from - i - 7), U32x8{ 7, 6, 5, 4, 3, 2, 1, 0 });
                std::memcpy(samples + i, &pixels, sizeof pixels);
            }
            for (; i < count; ++i)
                samples[i] = from[-i];
            return;
        }
        for (int i = 0; i < count; ++i, u += du, v += dv)
            samples[i] = base[(v >> kTexelShift) * stride + (u >> kTexelShift)];
    }

    // When every step is a whole texel and the first pixel's bilinear weights are both 0, every pixel's weights are
    // 0: the filter returns the texel the pixel's centre lies in, which is the nearest texel.
    bool SamplesWholeTexels(const TextureMap& map)
    {
        constexpr int64_t kFraction = (int64_t(1) << kTexelShift) - 1;
        constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
        auto weightless = [](int64_t p) { return ((p - kHalf) >> (kTexelShift - 8) & 255) == 0; };
        return ((map.uX | map.uY | map.vX | map.vY) & kFraction) == 0 && weightless(map.u0) && weightless(map.v0);
    }

    // Bilinear between the four texels around the sample position, edges repeated; each axis is a rounded
    // 8-bit-weight interpolation, first along u on both rows, then along v. The texels of eight pixels are fetched
    // first, then blended together with each pixel split into its even (B, R) and odd (G, A) bytes.
    [[gnu::always_inline]] inline U16x16 LoadLanes(const uint32_t* p)
    {
        U16x16 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    // Eight pixels' texels (top left, top right, bottom left, bottom right) and their weights along u and v, in every
    // lane of the pixel.
    [[gnu::always_inline]] inline U16x16 MixTexels(U16x16 a, U16x16 b, U16x16 c, U16x16 d, U16x16 fx, U16x16 fy)
    {
        const U16x16 gx = 256 - fx;
        const U16x16 gy = 256 - fy;
        const U16x16 topEven = ((a & 0xFF) * gx + (b & 0xFF) * fx + 128) >> 8;
        const U16x16 bottomEven = ((c & 0xFF) * gx + (d & 0xFF) * fx + 128) >> 8;
        const U16x16 topOdd = ((a >> 8) * gx + (b >> 8) * fx + 128) >> 8;
        const U16x16 bottomOdd = ((c >> 8) * gx + (d >> 8) * fx + 128) >> 8;
        const U16x16 even = (topEven * gy + bottomEven * fy + 128) >> 8;
        const U16x16 odd = (topOdd * gy + bottomOdd * fy + 128) & 0xFF00;
        return even | odd;
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // The texels of eight pixels in two neighbouring columns from the row offsets `rows`: one 64-bit load a pixel at
    // column `pair` (clamped to the picture's last but one) and the next, split into the left and right texels. A
    // pixel left of the picture reads column 0 twice, one right of it the last column twice, as the clamps of
    // SampleBilinear do. Scattered loads are much cheaper than gathers on some processors.
    [[gnu::always_inline]] __attribute__((target("avx2"))) inline void LoadTexelPairs(
        const uint32_t* base, __m256i rows, __m256i x0, __m256i pair, __m256i lastX, U16x16& left, U16x16& right)
    {
        alignas(32) int offsets[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_add_epi32(rows, pair));
        uint64_t texels[8];
        for (int k = 0; k < 8; ++k)
            std::memcpy(&texels[k], base + offsets[k], sizeof texels[k]);
        const __m256 low = _mm256_castsi256_ps(
            _mm256_setr_epi64x(int64_t(texels[0]), int64_t(texels[1]), int64_t(texels[2]), int64_t(texels[3])));
        const __m256 high = _mm256_castsi256_ps(
            _mm256_setr_epi64x(int64_t(texels[4]), int64_t(texels[5]), int64_t(texels[6]), int64_t(texels[7])));
        // Even elements are the left texels, odd ones the right, in the order 0 1 4 5 | 2 3 6 7 until permuted.
        __m256i l = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0x88)), 0xD8);
        __m256i r = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0xDD)), 0xD8);
        const __m256i beforeFirst = _mm256_cmpgt_epi32(_mm256_setzero_si256(), x0);
        const __m256i pastLast = _mm256_cmpgt_epi32(x0, _mm256_sub_epi32(lastX, _mm256_set1_epi32(1)));
        r = _mm256_blendv_epi8(r, l, beforeFirst);
        l = _mm256_blendv_epi8(l, r, pastLast);
        left = U16x16(l);
        right = U16x16(r);
    }

    // With AVX2 the eight pixels' positions, clamps, texel offsets and weights are worked out in vector lanes, and the
    // two texels of each on either row are loaded as one pair (gathered one by one from a picture one texel wide).
    // Positions wrap in 32 bits: every covered pixel's lies inside the picture (at
    // most 8192 << 16), and lanes past the end of the run are clamped into the picture and not stored.
    __attribute__((target("avx2"))) void SampleBilinearGather(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const int* const base = reinterpret_cast<const int*>(view.Row(0));
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i half = _mm256_set1_epi32(1 << (kTexelShift - 1));
        __m256i us = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(u))),
                                          _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(du))))),
            half);
        __m256i vs = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(v))),
                                          _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(dv))))),
            half);
        const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
        const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i one = _mm256_set1_epi32(1);
        const __m256i lastX = _mm256_set1_epi32(view.width - 1);
        const __m256i lastY = _mm256_set1_epi32(view.height - 1);
        const __m256i stride = _mm256_set1_epi32(view.Stride());
        const __m256i byte = _mm256_set1_epi32(255);
        // A picture one texel wide has no pair of columns to load.
        const bool pairs = view.width >= 2;
        const uint32_t* const texels = view.Row(0);
        const __m256i lastPair = _mm256_set1_epi32(view.width - 2);
        for (int i = 0; i < count; i += 8, us = _mm256_add_epi32(us, stepU), vs = _mm256_add_epi32(vs, stepV)) {
            const __m256i x0 = _mm256_srai_epi32(us, kTexelShift);
            const __m256i y0 = _mm256_srai_epi32(vs, kTexelShift);
            const __m256i c0 = _mm256_max_epi32(_mm256_min_epi32(x0, lastX), zero);
            const __m256i c1 = _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(x0, one), lastX), zero);
            const __m256i row0 = _mm256_mullo_epi32(_mm256_max_epi32(_mm256_min_epi32(y0, lastY), zero), stride);
            const __m256i row1 = _mm256_mullo_epi32(
                _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(y0, one), lastY), zero), stride);
            const __m256i fx8 = _mm256_and_si256(_mm256_srli_epi32(us, kTexelShift - 8), byte);
            const __m256i fy8 = _mm256_and_si256(_mm256_srli_epi32(vs, kTexelShift - 8), byte);
            const U16x16 fx = U16x16(_mm256_or_si256(fx8, _mm256_slli_epi32(fx8, 16)));
            const U16x16 fy = U16x16(_mm256_or_si256(fy8, _mm256_slli_epi32(fy8, 16)));
            U16x16 a, b, c, d;
            if (pairs) {
                const __m256i pair = _mm256_max_epi32(_mm256_min_epi32(x0, lastPair), zero);
                LoadTexelPairs(texels, row0, x0, pair, lastX, a, b);
                LoadTexelPairs(texels, row1, x0, pair, lastX, c, d);
            } else {
                a = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c0), 4));
                b = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c1), 4));
                c = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c0), 4));
                d = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c1), 4));
            }
            const U16x16 mixed = MixTexels(a, b, c, d, fx, fy);
            std::memcpy(samples + i, &mixed, size_t(std::min(8, count - i)) * 4);
        }
    }

#define SAMPLE_AVX512 __attribute__((target("avx512f,avx512bw")))
// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
    // MixTexels on sixteen pixels, given the weights shifted left by 7 (Weights7).
    SAMPLE_AVX512 [[gnu::always_inline]] inline __m512i MixTexels512(
        __m512i a, __m512i b, __m512i c, __m512i d, __m512i fx7, __m512i fy7)
    {
        const __m512i low = _mm512_set1_epi16(0xFF);
        const __m512i topEven = Lerp512(_mm512_and_si512(a, low), _mm512_and_si512(b, low), fx7);
        const __m512i bottomEven = Lerp512(_mm512_and_si512(c, low), _mm512_and_si512(d, low), fx7);
        const __m512i topOdd = Lerp512(_mm512_srli_epi16(a, 8), _mm512_srli_epi16(b, 8), fx7);
        const __m512i bottomOdd = Lerp512(_mm512_srli_epi16(c, 8), _mm512_srli_epi16(d, 8), fx7);
        return _mm512_or_si512(
            Lerp512(topEven, bottomEven, fy7), _mm512_slli_epi16(Lerp512(topOdd, bottomOdd, fy7), 8));
    }

    // The texel pairs at eight offsets, each loaded on its own and broadcast into its lane under a mask: the inserts
    // that built the vector from halves all ran on the shuffle unit, which the permutes after them need.
    SAMPLE_AVX512 [[gnu::always_inline]] inline __m512i LoadPairs512(const uint32_t* texels, const int* offsets)
    {
        const auto pair = [&](int k) {
            long long bits;
            std::memcpy(&bits, texels + offsets[k], sizeof bits);
            return bits;
        };
        __m512i pairs = _mm512_castsi128_si512(_mm_cvtsi64_si128(pair(0)));
#pragma GCC unroll 8
        for (int k = 1; k < 8; ++k)
            pairs = _mm512_mask_set1_epi64(pairs, __mmask8(1u << k), pair(k));
        return pairs;
    }

    // The footprints of pixels j, j + 4, j + 8 and j + 12 of a group, one in each 128-bit lane, so that the transpose
    // leaves the pixels in order.
    SAMPLE_AVX512 [[gnu::always_inline]] inline __m512i LoadFootprints512(
        const uint32_t* footprints, const int* offsets, int j)
    {
        const auto footprint
            = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(footprints + offsets[j + 4 * k])); };
        __m512i r = _mm512_castsi128_si512(footprint(0));
        r = _mm512_inserti32x4(r, footprint(1), 1);
        r = _mm512_inserti32x4(r, footprint(2), 2);
        return _mm512_inserti32x4(r, footprint(3), 3);
    }

    // The filter's weight of each position's second texel (the top byte of its fraction) shifted left by 7, in both
    // 16-bit lanes of its pixel: a byte shuffle and a shift, where masking, shifting and spreading it took five
    // instructions, three of them on the port the multiplies need.
    SAMPLE_AVX512 [[gnu::always_inline]] inline __m512i Weights7(__m512i positions)
    {
        static_assert(kTexelShift == 16, "the weight is the second byte of a position");
        const __m512i weightHigh = _mm512_broadcast_i32x4(
            _mm_setr_epi8(-128, 1, -128, 1, -128, 5, -128, 5, -128, 9, -128, 9, -128, 13, -128, 13));
        return _mm512_srli_epi16(_mm512_shuffle_epi8(positions, weightHigh), 1);
    }

    // Mixes sixteen pixels' four texels by the fractions of their positions and stores the first `left` of them.
    SAMPLE_AVX512 [[gnu::always_inline]] inline void StoreMixed512(
        uint32_t* samples, int left, __m512i a, __m512i b, __m512i c, __m512i d, __m512i us, __m512i vs)
    {
        const __mmask16 store = left >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << left) - 1);
        _mm512_mask_storeu_epi32(samples, store, MixTexels512(a, b, c, d, Weights7(us), Weights7(vs)));
    }

    // Stores sixteen offsets for the scalar loads that follow as two 32-byte halves: loads from the upper half of
    // one 64-byte store waited for the store to reach the cache instead of taking its value on the way. They are
    // read back from memory: picked out of the vector one by one they would take the shuffle unit the samplers'
    // permutes need.
    SAMPLE_AVX512 [[gnu::always_inline]] inline void StoreOffsets512(int* offsets, __m512i v)
    {
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm512_castsi512_si256(v));
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets + 8), _mm512_extracti64x4_epi64(v, 1));
        asm volatile("" ::: "memory");
    }

    // Row times a row's length for rows and lengths below 32768 (the high halves of both lanes 0): one multiply of
    // 16-bit pairs where a 32-bit multiply is two.
    SAMPLE_AVX512 [[gnu::always_inline]] inline __m512i RowOffsets512(__m512i rows, __m512i length)
    {
        return _mm512_madd_epi16(rows, length);
    }

    // The offsets of sixteen pixels' footprints: footprint (x0 + 1, y0 + 1) of the first texel (x0, y0). Every pixel of
    // a run samples inside the picture, where x0 is -1 to width - 1, so only a group reaching past the run's end
    // (`pastEnd`) clamps its texels further out to the edge's.
    template <bool pastEnd>
    SAMPLE_AVX512 [[gnu::always_inline]] inline void StoreFootprintOffsets512(
        int* offsets, __m512i us, __m512i vs, __m512i lastX, __m512i lastY, __m512i rowLength)
    {
        const __m512i one = _mm512_set1_epi32(1);
        __m512i column = _mm512_add_epi32(_mm512_srai_epi32(us, kTexelShift), one);
        __m512i row = _mm512_add_epi32(_mm512_srai_epi32(vs, kTexelShift), one);
        if constexpr (pastEnd) {
            const __m512i zero = _mm512_setzero_si512();
            column = _mm512_max_epi32(_mm512_min_epi32(column, lastX), zero);
            row = _mm512_max_epi32(_mm512_min_epi32(row, lastY), zero);
        }
        StoreOffsets512(offsets, _mm512_add_epi32(RowOffsets512(row, rowLength), _mm512_slli_epi32(column, 2)));
    }

    // SampleBilinearPairs512 from the picture's footprints (FootprintsOf): one 128-bit load a pixel brings its four
    // texels, the clamps at the edges included, and a transpose in each lane sorts them into the four texel vectors.
    // Cheaper where the draw grows the picture, so that neighbouring pixels read neighbouring footprints; where it
    // shrinks it, the footprints spread four times the picture's bytes over the caches.
    SAMPLE_AVX512 void SampleFootprints512(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const footprints = FootprintsOf(view);
        __m512i us = FirstPositions512(u, du), vs = FirstPositions512(v, dv);
        const __m512i stepU = _mm512_set1_epi32(int(uint32_t(du * 16)));
        const __m512i stepV = _mm512_set1_epi32(int(uint32_t(dv * 16)));
        const __m512i lastX = _mm512_set1_epi32(view.width);
        const __m512i lastY = _mm512_set1_epi32(view.height);
        const __m512i rowLength = _mm512_set1_epi32((view.width + 1) * 4); // four texels a footprint
        // The next group's offsets are stored before this group's footprints are mixed, so that its loads find them
        // in the cache instead of waiting for the store.
        alignas(64) int offsets[2][16];
        const auto store = [&](int* into, int first, __m512i groupUs, __m512i groupVs) SAMPLE_AVX512 {
            if (first + 16 <= count)
                StoreFootprintOffsets512<false>(into, groupUs, groupVs, lastX, lastY, rowLength);
            else
                StoreFootprintOffsets512<true>(into, groupUs, groupVs, lastX, lastY, rowLength);
        };
        store(offsets[0], 0, us, vs);
        for (int i = 0, k = 0; i < count;
             i += 16, k ^= 1, us = _mm512_add_epi32(us, stepU), vs = _mm512_add_epi32(vs, stepV)) {
            const int* const here = offsets[k];
            const __m512i z0 = LoadFootprints512(footprints, here, 0), z1 = LoadFootprints512(footprints, here, 1),
                          z2 = LoadFootprints512(footprints, here, 2), z3 = LoadFootprints512(footprints, here, 3);
            if (i + 16 < count)
                store(offsets[k ^ 1], i + 16, _mm512_add_epi32(us, stepU), _mm512_add_epi32(vs, stepV));
            const __m512i t0 = _mm512_unpacklo_epi32(z0, z1), t1 = _mm512_unpackhi_epi32(z0, z1);
            const __m512i t2 = _mm512_unpacklo_epi32(z2, z3), t3 = _mm512_unpackhi_epi32(z2, z3);
            const __m512i a = _mm512_unpacklo_epi64(t0, t2), b = _mm512_unpackhi_epi64(t0, t2);
            const __m512i c = _mm512_unpacklo_epi64(t1, t3), d = _mm512_unpackhi_epi64(t1, t3);
            StoreMixed512(samples + i, count - i, a, b, c, d, us, vs);
        }
    }

    // The offsets of sixteen pixels' texel pairs on their top row (offsets[0]) and bottom row (offsets[1]).
    SAMPLE_AVX512 [[gnu::always_inline]] inline void StorePairOffsets512(
        int (*offsets)[16], __m512i us, __m512i vs, __m512i lastY, __m512i lastPair, __m512i stride)
    {
        const __m512i zero = _mm512_setzero_si512();
        const __m512i y0 = _mm512_srai_epi32(vs, kTexelShift);
        const __m512i pair = _mm512_max_epi32(_mm512_min_epi32(_mm512_srai_epi32(us, kTexelShift), lastPair), zero);
        // Rows and strides are at most 8192 (the largest picture side).
        const __m512i row0 = RowOffsets512(_mm512_max_epi32(_mm512_min_epi32(y0, lastY), zero), stride);
        const __m512i row1 = RowOffsets512(
            _mm512_max_epi32(_mm512_min_epi32(_mm512_add_epi32(y0, _mm512_set1_epi32(1)), lastY), zero), stride);
        StoreOffsets512(offsets[0], _mm512_add_epi32(row0, pair));
        StoreOffsets512(offsets[1], _mm512_add_epi32(row1, pair));
    }

    // SampleBilinearGather on sixteen pixels at a time: each pixel's two neighbouring texels on either row are
    // gathered as one 64-bit pair, and the pairs split into left and right texels by a permute. Positions wrap in 32
    // bits as there; lanes past the end of the run read inside the picture and are not stored. N pictures of one size
    // and stride are sampled at the same positions together, the offsets and weights worked out once for all. Inline
    // in the one-picture sampler, which short rows call once each.
    template <int N>
    SAMPLE_AVX512 [[gnu::always_inline]] inline void SamplePairsOf512(const PictureView& view,
        const uint32_t* const* texels, int64_t u, int64_t v, int64_t du, int64_t dv, int count,
        uint32_t* const* samples)
    {
        __m512i us = FirstPositions512(u, du), vs = FirstPositions512(v, dv);
        const __m512i stepU = _mm512_set1_epi32(int(uint32_t(du * 16)));
        const __m512i stepV = _mm512_set1_epi32(int(uint32_t(dv * 16)));
        const __m512i zero = _mm512_setzero_si512();
        const __m512i lastY = _mm512_set1_epi32(view.height - 1);
        const __m512i lastPair = _mm512_set1_epi32(view.width - 2);
        const __m512i stride = _mm512_set1_epi32(view.Stride());
        const __m512i lefts = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
        const __m512i rights = _mm512_add_epi32(lefts, _mm512_set1_epi32(1));
        // The offsets of a group's texel pairs on its top and bottom rows. The next group's are stored before this
        // group's pairs are mixed, so that its loads find them in the cache instead of waiting for the store.
        alignas(64) int offsets[2][2][16];
        StorePairOffsets512(offsets[0], us, vs, lastY, lastPair, stride);
        for (int i = 0, k = 0; i < count;
             i += 16, k ^= 1, us = _mm512_add_epi32(us, stepU), vs = _mm512_add_epi32(vs, stepV)) {
            const int(*const here)[16] = offsets[k];
            if (i + 16 < count)
                StorePairOffsets512(
                    offsets[k ^ 1], _mm512_add_epi32(us, stepU), _mm512_add_epi32(vs, stepV), lastY, lastPair, stride);
            const __m512i x0 = _mm512_srai_epi32(us, kTexelShift);
            // Left of the picture both texels are column 0, right of it both the last column (the picture is at
            // least two texels wide, so never both).
            const __mmask16 beforeFirst = _mm512_cmplt_epi32_mask(x0, zero);
            const __mmask16 pastLast = _mm512_cmpgt_epi32_mask(x0, lastPair);
            // The last group of a run often holds eight pixels or fewer: the pairs of the eight after them are not
            // stored, and not loaded.
            const bool second = count - i > 8;
            for (int p = 0; p < N; ++p) {
                const __m512i top0 = LoadPairs512(texels[p], here[0]);
                const __m512i top1 = second ? LoadPairs512(texels[p], here[0] + 8) : top0;
                const __m512i bottom0 = LoadPairs512(texels[p], here[1]);
                const __m512i bottom1 = second ? LoadPairs512(texels[p], here[1] + 8) : bottom0;
                __m512i a = _mm512_permutex2var_epi32(top0, lefts, top1);
                __m512i b = _mm512_permutex2var_epi32(top0, rights, top1);
                __m512i c = _mm512_permutex2var_epi32(bottom0, lefts, bottom1);
                __m512i d = _mm512_permutex2var_epi32(bottom0, rights, bottom1);
                b = _mm512_mask_mov_epi32(b, beforeFirst, a);
                d = _mm512_mask_mov_epi32(d, beforeFirst, c);
                a = _mm512_mask_mov_epi32(a, pastLast, b);
                c = _mm512_mask_mov_epi32(c, pastLast, d);
                StoreMixed512(samples[p] + i, count - i, a, b, c, d, us, vs);
            }
        }
    }

    SAMPLE_AVX512 void SampleBilinearPairs512(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const texels = view.Row(0);
        SamplePairsOf512<1>(view, &texels, u, v, du, dv, count, &samples);
    }
#pragma GCC diagnostic pop
#undef SAMPLE_AVX512
#endif

    RASTER_LOOP void SampleBilinear(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const base = view.Row(0);
        const int64_t stride = view.Stride();
        const int64_t lastX = view.width - 1;
        const int64_t lastY = view.height - 1;
        constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
        for (int i = 0; i < count; i += 8) {
            uint32_t tl[8] = {}, tr[8] = {}, bl[8] = {}, br[8] = {}, fxs[8] = {}, fys[8] = {};
            const int n = std::min(8, count - i);
            auto fetch = [&](auto clampEdges) {
                for (int k = 0; k < n; ++k, u += du, v += dv) {
                    const int64_t uu = u - kHalf;
                    const int64_t vv = v - kHalf;
                    const int64_t x0 = uu >> kTexelShift;
                    const int64_t y0 = vv >> kTexelShift;
                    const uint32_t fx = uint32_t((uu >> (kTexelShift - 8)) & 255);
                    const uint32_t fy = uint32_t((vv >> (kTexelShift - 8)) & 255);
                    const uint32_t* row0;
                    const uint32_t* row1;
                    int64_t c0, c1;
                    if constexpr (clampEdges) {
                        row0 = base + std::clamp<int64_t>(y0, 0, lastY) * stride;
                        row1 = base + std::clamp<int64_t>(y0 + 1, 0, lastY) * stride;
                        c0 = std::clamp<int64_t>(x0, 0, lastX);
                        c1 = std::clamp<int64_t>(x0 + 1, 0, lastX);
                    } else {
                        row0 = base + y0 * stride;
                        row1 = row0 + stride;
                        c0 = x0;
                        c1 = x0 + 1;
                    }
                    tl[k] = row0[c0];
                    tr[k] = row0[c1];
                    bl[k] = row1[c0];
                    br[k] = row1[c1];
                    fxs[k] = fx | fx << 16;
                    fys[k] = fy | fy << 16;
                }
            };
            // The positions move in a straight line, so when both ends of the group have all four texels inside
            // the picture, every pixel between does too.
            auto inside = [&](int64_t su, int64_t sv) {
                const int64_t x0 = (su - kHalf) >> kTexelShift;
                const int64_t y0 = (sv - kHalf) >> kTexelShift;
                return x0 >= 0 && x0 < lastX && y0 >= 0 && y0 < lastY;
            };
            if (inside(u, v) && inside(u + (n - 1) * du, v + (n - 1) * dv))
                fetch(std::false_type{});
            else
                fetch(std::true_type{});
            const U16x16 mixed
                = MixTexels(LoadLanes(tl), LoadLanes(tr), LoadLanes(bl), LoadLanes(br), LoadLanes(fxs), LoadLanes(fys));
            std::memcpy(samples + i, &mixed, size_t(n) * 4);
        }
    }

    using SampleFn = void (*)(const PictureView&, int64_t, int64_t, int64_t, int64_t, int, uint32_t*);

    // The bilinear sampler of the widest vectors the processor has, chosen once a draw: the many short rows of small
    // turned draws each paid for a choice and two more calls.
    SampleFn BilinearSampler([[maybe_unused]] const PictureView& view)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx512() && view.width >= 2)
            return SampleBilinearPairs512;
        if (HasAvx2())
            return SampleBilinearGather;
#endif
        return SampleBilinear;
    }

    // Stretched draws (no turn) with the filter on: the horizontal blend of a source row is the same for every
    // screen row that reads it, so it is made once per source row into one of two cached rows, and each screen row
    // is one vertical blend of the two. Bit for bit the same as SampleBilinear.
    //
    // Per screen column: the two source columns it reads and their weights, repeated over the four channel lanes;
    // padded to whole groups of four columns.
    struct ColumnTaps {
        std::vector<uint32_t> x0, x1;
        std::vector<uint16_t> weight0, weight1; // for the loop without AVX-512 only
        std::vector<uint32_t> fractions; // the weight of x1 times 128 in both 16-bit halves (MixBytes512)
        bool windowed = false; // every run of 16 columns from its first x0 reads less than 32 texels on
        // With windowed: the first texel of each run's window, and x0 and x1 less it (padded to whole runs), so that
        // a run's blend picks its texels with no arithmetic on the taps.
        std::vector<int> windowStart;
        std::vector<uint32_t> windowX0, windowX1;
        // For each texel column t, the first screen column whose x1 (x0) is t or more: a row of a draw of many rows
        // finds the columns its shown texels reach by two look-ups instead of two searches of the columns.
        std::vector<int> firstReaching, firstPast;
    };
    ColumnTaps columns;

    // The two blended source rows a stretched draw holds, and its mixed pixels.
    struct StretchRows {
        std::array<std::vector<uint32_t>, 2> blendedRows;
        std::array<uint32_t, kChunk> mixed;
    };
    StretchRows stretchRows;

    // The texels are gathered into vectors directly: written to memory one by one and read back as a vector, they
    // would stall every group on store forwarding.
    RASTER_LOOP void BlendSourceRow(
        const uint32_t* __restrict row, int firstGroup, int endGroup, uint32_t* __restrict out)
    {
        using U32x4 = uint32_t __attribute__((vector_size(16)));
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

#if defined(__x86_64__) && defined(__GNUC__)
#define STRETCH_AVX512 __attribute__((target("avx512f,avx512bw")))
    STRETCH_AVX512 [[gnu::always_inline]] inline __mmask16 FirstLanes(int count)
    {
        return count >= 16 ? __mmask16(0xFFFF) : count <= 0 ? __mmask16(0) : __mmask16((1u << count) - 1);
    }

    // Sixteen pixels from p, or the lanes of `lanes` only (the others 0) when the run may end before them.
    template <bool Whole> STRETCH_AVX512 [[gnu::always_inline]] inline __m512i Load16(const void* p, __mmask16 lanes)
    {
        if constexpr (Whole)
            return _mm512_loadu_si512(p);
        return _mm512_maskz_loadu_epi32(lanes, p);
    }

    // The run of sixteen columns from i of a windowed source row's blend (below); Whole: all sixteen columns and the
    // 32 texels from the run's first lie in the row, so that nothing is masked.
    template <bool Whole>
    STRETCH_AVX512 [[gnu::always_inline]] inline void BlendWindow16(
        const uint32_t* row, int width, int i, int count, uint32_t* out)
    {
        const __mmask16 lanes = Whole ? __mmask16(0xFFFF) : FirstLanes(count - i);
        const int base = columns.windowStart[size_t(i / 16)];
        const __m512i near = Load16<Whole>(row + base, FirstLanes(width - base));
        const __m512i far = Load16<Whole>(row + base + 16, FirstLanes(width - base - 16));
        const __m512i left = _mm512_permutex2var_epi32(near, _mm512_loadu_si512(columns.windowX0.data() + i), far);
        const __m512i right = _mm512_permutex2var_epi32(near, _mm512_loadu_si512(columns.windowX1.data() + i), far);
        const __m512i mixed = MixBytes512(left, right, Load16<Whole>(columns.fractions.data() + i, lanes));
        if constexpr (Whole)
            _mm512_storeu_si512(out + i, mixed);
        else
            _mm512_mask_storeu_epi32(out + i, lanes, mixed);
    }

    // For draws whose runs of sixteen columns each read within 32 neighbouring texels (ColumnTaps::windowed): the
    // texels are picked from two loads of the row by a permute, much cheaper than a gather. The runs inside the row
    // go without masks: working the masks out took as many instructions as the blend.
    STRETCH_AVX512 void BlendSourceRow512(const uint32_t* row, int width, int from, int count, uint32_t* out)
    {
        int i = from;
        for (; i + 16 <= count && columns.windowStart[size_t(i / 16)] + 32 <= width; i += 16)
            BlendWindow16<true>(row, width, i, count, out);
        for (; i < count; i += 16)
            BlendWindow16<false>(row, width, i, count, out);
    }

    // For the other draws (shrunk to about a half or less, so that a run spans 32 texels or more): each texel gathered.
    STRETCH_AVX512 void BlendSourceRowGathered512(const uint32_t* row, int from, int count, uint32_t* out)
    {
        const uint32_t* fractions = columns.fractions.data();
        for (int i = from; i < count; i += 16) {
            const __mmask16 lanes = FirstLanes(count - i);
            const __m512i left = _mm512_mask_i32gather_epi32(
                _mm512_setzero_si512(), lanes, _mm512_maskz_loadu_epi32(lanes, columns.x0.data() + i), row, 4);
            const __m512i right = _mm512_mask_i32gather_epi32(
                _mm512_setzero_si512(), lanes, _mm512_maskz_loadu_epi32(lanes, columns.x1.data() + i), row, 4);
            _mm512_mask_storeu_epi32(
                out + i, lanes, MixBytes512(left, right, _mm512_maskz_loadu_epi32(lanes, fractions + i)));
        }
    }

    STRETCH_AVX512 void MixRows512(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out)
    {
        const __m512i fy7 = _mm512_set1_epi16(int16_t(fy << 7));
        int i = 0;
        for (; i + 16 <= count; i += 16)
            _mm512_storeu_si512(out + i, MixBytes512(_mm512_loadu_si512(top + i), _mm512_loadu_si512(bottom + i), fy7));
        if (i < count) {
            const __mmask16 lanes = FirstLanes(count - i);
            _mm512_mask_storeu_epi32(out + i, lanes,
                MixBytes512(
                    _mm512_maskz_loadu_epi32(lanes, top + i), _mm512_maskz_loadu_epi32(lanes, bottom + i), fy7));
        }
    }
#undef STRETCH_AVX512
#endif

    // Which texels of a picture can change the screen in a draw: a texel that cannot, and every mix of such texels,
    // leaves the destination as it is.
    struct ShownTexels {
        enum class Test { Every, Alpha, Colour } test = Test::Every;
        uint32_t faintest = 1; // with Alpha: the least alpha that shows (FaintestShownAlpha)

        bool Shows(uint32_t texel) const
        {
            return test == Test::Every || (test == Test::Alpha ? texel >> 24 >= faintest : (texel & 0xFFFFFF) != 0);
        }
    };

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

    // The glow layers of the effect pass are mostly black: their stretched draws work only where a row lights
    // something. What a row shows is kept with the picture (ShownRowsOf), for every later stretched draw of it with
    // the same test.
    ShownColumns ShownColumnsOf(
        const PictureView& view, const ShownTexels& shown, std::vector<ShownColumns>& shownColumns, int64_t sourceRow)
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

    // The columns [from, to) of a screen row less the whole groups of sixteen white pixels (0xFFFFFFFF) at either
    // end, which an added draw leaves as they are. An added draw's bright spots pile up into white patches that most
    // later draws reach from one side; a row is looked at from its ends only, so that rows without white pay a group
    // at each end, which their blend then finds in the cache.
    template <class White> inline ShownColumns TrimGroups(int from, int to, const White& white)
    {
        while (to - from >= 16 && white(from))
            from += 16;
        while (to - from >= 16 && white(to - 16))
            to -= 16;
        return { from, to };
    }

    RASTER_LOOP ShownColumns TrimWhiteGroups(const uint32_t* row, int from, int to)
    {
        return TrimGroups(from, to, [&](int at) { return !AnyLane(~(Load8(row + at) & Load8(row + at + 8))); });
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // One compare a group, where the test above gathers its lanes through four moves to scalar registers. Flattened:
    // the test may be inlined only into a function built for AVX-512.
    __attribute__((target("avx512f"), flatten)) ShownColumns TrimWhiteGroups512(const uint32_t* row, int from, int to)
    {
        return TrimGroups(
            from, to, [&](int at) __attribute__((target("avx512f"))) {
                return _mm512_cmpneq_epi32_mask(_mm512_loadu_si512(row + at), _mm512_set1_epi32(-1)) == 0;
            });
    }
#endif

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
        constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
        columns.x0.assign(padded, 0);
        columns.x1.assign(padded, 0);
        columns.fractions.assign(padded, 0);
        bool wide = false;
#if defined(__x86_64__) && defined(__GNUC__)
        wide = HasAvx512();
#endif
        // Only the loop without AVX-512 weighs each channel lane apart.
        if (!wide) {
            columns.weight0.assign(padded * 4, 0);
            columns.weight1.assign(padded * 4, 0);
        }
        for (int i = 0; i < count; ++i) {
            const int64_t uu = map.u0 + (left + i) * map.uX - kHalf;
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
        for (auto& row : stretchRows.blendedRows)
            row.resize(padded);
        uint32_t* const first = target.pixels.data() + top * target.width + left;
#if defined(__x86_64__) && defined(__GNUC__)
        // The columns move one way, so each run's texels lie between the ends of the run.
        columns.windowed = true;
        const size_t runs = size_t(count + 15) / 16;
        columns.windowStart.resize(runs);
        columns.windowX0.resize(runs * 16);
        columns.windowX1.resize(runs * 16);
        for (int i = 0; i < count; i += 16) {
            const int last = std::min(i + 15, count - 1);
            const uint32_t lowest = std::min(columns.x0[size_t(i)], columns.x0[size_t(last)]);
            const uint32_t highest = std::max(columns.x1[size_t(i)], columns.x1[size_t(last)]);
            columns.windowed = columns.windowed && highest - lowest < 32;
            columns.windowStart[size_t(i / 16)] = int(lowest);
            for (int j = i; j <= last; ++j) {
                columns.windowX0[size_t(j)] = columns.x0[size_t(j)] - lowest;
                columns.windowX1[size_t(j)] = columns.x1[size_t(j)] - lowest;
            }
        }
#endif
        // Looking for the shown columns needs them in order, left to right (a mirrored stretch draws every column).
        if (map.uX <= 0)
            shown = {};
        std::vector<ShownColumns>* const shownColumns
            = shown.test == ShownTexels::Test::Every ? nullptr : &ShownRowsOf(view, int(shown.test), shown.faintest);
        // The tables cost a step a texel column and a screen column; the searches a step a halving, twice a row.
        const bool lookUp
            = shownColumns && (bottom - top) * 2 * std::bit_width(unsigned(count)) > int64_t(view.width) + count;
        if (lookUp) {
            FirstAtOrAbove(columns.x1, count, view.width, columns.firstReaching);
            FirstAtOrAbove(columns.x0, count, view.width, columns.firstPast);
        }
        // The source row each blended row holds and the columns [from, to) of it that are blended.
        struct Cached {
            int64_t row = -1;
            int from = 0, to = 0;
        };
        Cached cached[2];
        // Each screen row's mix blended as it is made, where the blend has a form that does so.
        const MixBlendSpanFn mixBlend = drawRepeats == 1 ? MixingBlendOf(blend) : nullptr;
        // Blends the columns [from, to) of a source row into `out`. Runs of sixteen columns start at multiples of
        // sixteen, where the windows were checked.
        auto blendColumns = [&](int64_t sourceRow, int from, int to, uint32_t* out) {
#if defined(__x86_64__) && defined(__GNUC__)
            if (wide) {
                if (columns.windowed)
                    BlendSourceRow512(view.Row(int(sourceRow)), view.width, from, to, out);
                else
                    BlendSourceRowGathered512(view.Row(int(sourceRow)), from, to, out);
                return;
            }
#endif
            BlendSourceRow(view.Row(int(sourceRow)), from / 4, (to + 3) / 4, out);
        };
        // Fetches the columns [from, to) of a source row's blend, replacing the cached row that is not `keep` (the
        // other row of this screen row), whichever way the rows move. A cached row asked for more columns (the rows'
        // shown or white ends move) blends only those it lacks.
        auto blended = [&](int64_t sourceRow, int64_t keep, int from, int to) -> const uint32_t* {
            from &= ~15;
            int k = cached[0].row == sourceRow ? 0 : cached[1].row == sourceRow ? 1 : -1;
            if (k < 0) {
                k = cached[0].row == keep ? 1 : 0;
                cached[k] = { sourceRow, from, to };
                blendColumns(sourceRow, from, to, stretchRows.blendedRows[size_t(k)].data());
                return stretchRows.blendedRows[size_t(k)].data();
            }
            Cached& held = cached[k];
            uint32_t* out = stretchRows.blendedRows[size_t(k)].data();
            if (from < held.from)
                blendColumns(sourceRow, from, held.from, out);
            if (to > held.to)
                blendColumns(sourceRow, held.to & ~15, to, out);
            held.from = std::min(held.from, from);
            held.to = std::max(held.to, to);
            return out;
        };
        for (int64_t y = top; y < bottom; ++y) {
            uint32_t* dst = first + (y - top) * target.width;
            const int64_t vv = map.v0 + y * map.vY - kHalf;
            if (vv + kHalf < 0 || vv + kHalf >= int64_t(view.height) << kTexelShift)
                continue;
            const int64_t y0 = vv >> kTexelShift;
            const uint16_t fy = uint16_t((vv >> (kTexelShift - 8)) & 255);
            const int64_t upper = std::clamp<int64_t>(y0, 0, view.height - 1);
            const int64_t lower = std::clamp<int64_t>(y0 + 1, 0, view.height - 1);
            // The screen columns [from, to) whose texels lie between the first and the last shown texel of the rows
            // they mix; the others mix only texels that leave the screen as it is.
            int from = 0, to = count;
            if (shownColumns) {
                ShownColumns texels = ShownColumnsOf(view, shown, *shownColumns, upper);
                if (fy != 0)
                    texels = Joined(texels, ShownColumnsOf(view, shown, *shownColumns, lower));
                if (texels.begin >= texels.end)
                    continue;
                if (lookUp) {
                    from = columns.firstReaching[size_t(texels.begin)];
                    to = columns.firstPast[size_t(texels.end)];
                } else {
                    const auto x0 = columns.x0.begin(), x1 = columns.x1.begin();
                    from = int(std::lower_bound(x1, x1 + count, uint32_t(texels.begin)) - x1);
                    to = int(std::lower_bound(x0, x0 + count, uint32_t(texels.end)) - x0);
                }
                if (from >= to)
                    continue;
            }
            if (blend.keepsWhite) {
#if defined(__x86_64__) && defined(__GNUC__)
                const ShownColumns unwhite = wide ? TrimWhiteGroups512(dst, from, to) : TrimWhiteGroups(dst, from, to);
#else
                const ShownColumns unwhite = TrimWhiteGroups(dst, from, to);
#endif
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
#if defined(__x86_64__) && defined(__GNUC__)
                if (wide)
                    MixRows512(upperRow + x, lowerRow + x, fy, n, stretchRows.mixed.data());
                else
#endif
                    MixRows(upperRow + x, lowerRow + x, fy, n, stretchRows.mixed.data());
                BlendRepeated(blend, dst + x, stretchRows.mixed.data(), n);
            }
        }
    }

    // MappedDraw::reach of a draw that samples every covered pixel.
    constexpr double kEveryPixel = -1;

    // Turned and scaled draws covering at least this many pixels keep their samples for a draw in the same place.
    constexpr double kMinSampledPixels = 32 * 1024;

    // Turned draws of pictures with transparency skip the runs of pixels that sample only texels too faint to show;
    // below this many texels marking the tiles costs more than it saves.
    constexpr double kMinTiledTexels = 32 * 32;

    // The tiles are made for these faintest shown alphas only, each draw using the highest one not above its own: a
    // fading picture drawn at every strength from 1 to 255 makes at most this many sets. Steps of about a square
    // root of two.
    constexpr int kTileFaintness[] = { 1, 2, 3, 4, 6, 8, 11, 16, 22, 32, 45, 64, 90, 128, 256 };

    int TileFaintness(int faintest)
    {
        return *(std::ranges::upper_bound(kTileFaintness, faintest) - 1);
    }

    // What a turned or scaled draw blends with, and the faintness its tiles are judged at.
    struct WeightedDraw {
        SpanBlender blend;
        int faintest; // the tile faintness of the draw's faintest shown alpha
        const ClearTiles* faintTiles; // the largest tiles at that faintness; nullptr without source alpha
    };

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

    // The limit a pixel's sample may reach along a side's normal (a, b) from the picture's centre and still show: a
    // pixel mixes texels whose centres lie within a texel of its sample along either axis.
    double SideLimit(const ShownSides& sides, size_t k)
    {
        const auto [a, b] = ShownSides::kNormals[k];
        return sides.farthest[k] / 2.0 + std::abs(a) + std::abs(b) + 1.0 / 64;
    }

    // How many texels side k leaves out beyond both the picture's own edges and the circle of `reach`, measured
    // along its normal: 0 or less where it leaves out nothing.
    double SideCut(const ShownSides& sides, size_t k, int width, int height, double reach)
    {
        const auto [a, b] = ShownSides::kNormals[k];
        const double length = std::sqrt(a * a + b * b);
        return (std::min((std::abs(a) * width + std::abs(b) * height) / 2.0, reach * length) - SideLimit(sides, k))
            / length;
    }

    // A row pays for its sides' bounds about what sampling a few pixels costs: a draw takes the sides when one of them
    // leaves out this many pixels or more at the widest.
    constexpr double kFewestSidePixels = 4;

    // A pixel mixes texels whose centres lie at most a texel from its sample along either axis (edges repeated
    // toward it), so one whose sample lies farther than the diagonal beyond the shown texels' reach shows nothing.
    // Likewise one whose sample lies nearer the centre than the diagonal within the shown texels' hollow, or beyond
    // one of the shown sides by a texel along either axis. Without `faintTiles` every pixel may show.
    struct ShownRing {
        double reach = kEveryPixel;
        double hollow = 0;
        const ShownSides* sides = nullptr; // nullptr where no side leaves out kFewestSidePixels
    };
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

    // Pixels a run of a skipping draw should hold at least: smaller tiles leave out more of a grown picture's faint
    // edges, but each run costs a look-up and a call of the sampler.
    constexpr double kShortestRun = 8;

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

    // The filtered sampler for a draw stepping `step` texels a pixel along a row.
    SampleFn FilteredSampler(const PictureView& view, [[maybe_unused]] double step)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        if (step <= 1.0 && SamplesFromFootprints(view))
            return SampleFootprints512;
#endif
        return BilinearSampler(view);
    }

    // Pictures of one size and stride drawn through one map, one layer after another, each with its own blend: each
    // run of pixels is sampled from all the pictures at once and blended layer by layer.
    constexpr int kMostLayers = 4;
    std::array<std::array<uint32_t, kChunk>, kMostLayers> layerSamples;

    struct SharedMapLayers {
        using SampleAllFn = void (*)(
            const PictureView&, const uint32_t* const*, int64_t, int64_t, int64_t, int64_t, int, uint32_t* const*);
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
    };

    // Where the samples of each row lie within the shown sides that cut more than the circle of `reach`, a pixel
    // more at either end. A side bounds the pixel x by a line in the row y: a row costs a multiply and an add a side.
    class SideRows {
    public:
        SideRows(const TextureMap& map, int width, int height, const ShownSides& sides, double reach)
        {
            lowers.fill({ -kFar, 0 });
            uppers.fill({ -kFar, 0 });
            for (size_t k = 0; k < sides.farthest.size(); ++k) {
                if (SideCut(sides, k, width, height, reach) <= 0)
                    continue;
                const auto [a, b] = ShownSides::kNormals[k];
                // The sample's distance along the normal from the picture's centre at pixel x of row y is
                // atOrigin + x along + y down.
                const double atOrigin = double(a * map.u0 + b * map.v0) / kUnit - (a * width + b * height) / 2.0;
                const int64_t along = a * map.uX + b * map.vX;
                const double down = double(a * map.uY + b * map.vY) / kUnit;
                const double room = SideLimit(sides, k) - atOrigin;
                const double scale = kUnit / double(std::abs(along));
                if (along == 0)
                    rowTests[rowTestCount++] = { room, -down };
                else if (along > 0)
                    uppers[k] = { -room * scale, down * scale };
                else
                    lowers[k] = { -room * scale, down * scale };
            }
        }

        Span Within(int64_t y) const
        {
            const double row = double(y);
            for (int k = 0; k < rowTestCount; ++k)
                if (rowTests[size_t(k)].At(row) < 0)
                    return { 0, 0 };
            // Truncated toward 0, a pixel short of the floor at most.
            return { int64_t(std::clamp(LargestAt(lowers, row), -kFar, kFar)) - 1,
                int64_t(std::clamp(-LargestAt(uppers, row), -kFar, kFar)) + 2 };
        }

    private:
        static constexpr double kUnit = double(int64_t(1) << kTexelShift);
        static constexpr double kFar = 1e9;

        // A value that moves by a fixed step from row to row.
        struct Line {
            double atRow0, perRow;
            double At(double y) const { return atRow0 + y * perRow; }
        };
        using Lines = std::array<Line, 8>;
        static_assert(ShownSides::kNormals.size() == std::tuple_size_v<Lines>);

        // Compared in pairs, so that the comparisons wait on each other three deep, not eight.
        [[gnu::always_inline]] static double LargestAt(const Lines& lines, double y)
        {
            const auto larger = [](double a, double b) { return a < b ? b : a; };
            const double first = larger(lines[0].At(y), lines[1].At(y)),
                         second = larger(lines[2].At(y), lines[3].At(y));
            const double third = larger(lines[4].At(y), lines[5].At(y)),
                         fourth = larger(lines[6].At(y), lines[7].At(y));
            return larger(larger(first, second), larger(third, fourth));
        }

        // Side k bounds the pixel x from below by lowers[k] (x >= the line) or from above by uppers[k] (x <= minus
        // the line); the other is out of the way.
        Lines lowers, uppers, rowTests{};
        int rowTestCount = 0;
    };

    // Where the samples of each row lie within `reach` texels of the picture's centre: |p + x d| <= reach, a quadratic
    // in the pixel x whose leading term and the steps along the row stay the same over the draw, so a row costs a
    // square root and no division.
    class CircleRows {
    public:
        CircleRows(const TextureMap& map, int width, int height, double reach)
            : map(map),
              halfWidth(width / 2.0),
              halfHeight(height / 2.0),
              du(double(map.uX) / kUnit),
              dv(double(map.vX) / kUnit),
              a(du * du + dv * dv),
              inverseA(a > 0 ? 1 / a : 0),
              reachSquared(reach * reach)
        {
        }

        // The pixels of row y whose samples may lie within the reach, a pixel more at either end.
        Span Within(int64_t y) const
        {
            const Crossing crossing = Cross(y);
            if (!crossing.crosses)
                return { 0, 0 };
            return { int64_t(std::floor(crossing.first)), int64_t(std::floor(crossing.last)) + 2 };
        }

        // The pixels of row y whose samples surely lie within the reach, at least a pixel fewer at either end.
        Span SurelyWithin(int64_t y) const
        {
            const Crossing crossing = Cross(y);
            if (!crossing.crosses)
                return { 0, 0 };
            return { int64_t(std::floor(crossing.first)) + 2, int64_t(std::floor(crossing.last)) - 1 };
        }

    private:
        static constexpr double kUnit = double(int64_t(1) << kTexelShift);

        // From `first` to `last` pixel, in fractions of a pixel; none when the row passes the circle by.
        struct Crossing {
            bool crosses;
            double first, last;
        };

        Crossing Cross(int64_t y) const
        {
            const double pu = double(map.u0 + y * map.uY) / kUnit - halfWidth;
            const double pv = double(map.v0 + y * map.vY) / kUnit - halfHeight;
            const double b = pu * du + pv * dv;
            const double c = pu * pu + pv * pv - reachSquared;
            const double discriminant = b * b - a * c;
            if (a <= 0 || discriminant < 0)
                return { false, 0, 0 };
            const double root = std::sqrt(discriminant);
            constexpr double kFar = 1e9;
            return { true, std::clamp((-b - root) * inverseA, -kFar, kFar),
                std::clamp((-b + root) * inverseA, -kFar, kFar) };
        }

        const TextureMap& map;
        double halfWidth, halfHeight, du, dv, a, inverseA, reachSquared;
    };

    // How far the shown sides reach from the picture's centre along the unit direction (x, y) at most: by the two
    // sides whose normals it lies between, as a sum of them with weights of 0 or more.
    double SidesReach(const ShownSides& sides, double x, double y)
    {
        constexpr std::array<size_t, 8> kInTurn{ 0, 4, 2, 7, 1, 5, 3, 6 }; // the normals in turn round the circle
        double reach = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < kInTurn.size(); ++i) {
            const size_t first = kInTurn[i], second = kInTurn[(i + 1) % kInTurn.size()];
            const auto [a1, b1] = ShownSides::kNormals[first];
            const auto [a2, b2] = ShownSides::kNormals[second];
            const double det = a1 * b2 - b1 * a2;
            const double alpha = (x * b2 - y * a2) / det, beta = (a1 * y - b1 * x) / det;
            if (alpha >= 0 && beta >= 0)
                reach = std::min(reach, alpha * SideLimit(sides, first) + beta * SideLimit(sides, second));
        }
        return reach;
    }

    // The rows whose samples may lie within the circle of `reach` (kEveryPixel: any) and the shown sides (nullptr:
    // none), a row more at either end. Along the normal of the rows' line in the picture's texels, the line's distance
    // from the picture's centre steps by the same amount from row to row, so the rows are worked out once a draw.
    Span ShownRows(const TextureMap& map, int width, int height, double reach, const ShownSides* sides)
    {
        constexpr double kUnit = double(int64_t(1) << kTexelShift);
        constexpr double kFar = 1e9;
        const Span everyRow{ int64_t(-kFar), int64_t(kFar) };
        const double du = double(map.uX) / kUnit, dv = double(map.vX) / kUnit;
        const double length = std::hypot(du, dv);
        if (!(length > 0))
            return everyRow;
        const double x = dv / length, y = -du / length; // the normal
        const double atRow0 = (double(map.u0) / kUnit - width / 2.0) * x + (double(map.v0) / kUnit - height / 2.0) * y;
        const double perRow = (double(map.uY) * x + double(map.vY) * y) / kUnit;
        double nearest = -kFar, farthest = kFar;
        if (reach != kEveryPixel) {
            nearest = -reach;
            farthest = reach;
        }
        if (sides) {
            nearest = std::max(nearest, -SidesReach(*sides, -x, -y));
            farthest = std::min(farthest, SidesReach(*sides, x, y));
        }
        const double first = std::clamp((nearest - atRow0) / perRow, -kFar, kFar);
        const double last = std::clamp((farthest - atRow0) / perRow, -kFar, kFar);
        // 0 / 0: the rows keep one distance, on the bounds.
        if (std::isnan(first) || std::isnan(last))
            return everyRow;
        return { int64_t(std::floor(std::min(first, last))) - 1, int64_t(std::ceil(std::max(first, last))) + 2 };
    }

} // namespace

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
    std::vector<Run> runs;
    // The runs' samples, one after another: the first `used` of `pixels`. The store only grows, so a draw does not
    // clear the room its sampler is about to write.
    std::vector<uint32_t> pixels;
    size_t used = 0;
    bool placed = false; // the fields above the runs describe the last large draw
    bool kept = false; // runs and pixels hold the samples of a draw there
    int drawsHere = 0; // large draws of the picture there, one after another

    uint32_t* Room(int count)
    {
        if (pixels.size() < used + size_t(count))
            pixels.resize(std::max(pixels.size() * 2, used + size_t(count)));
        used += size_t(count);
        return pixels.data() + used - size_t(count);
    }

    bool Holds(const TextureMap& m, bool filter, const ClearTiles* skipped, double keptReach, double keptHollow,
        const ShownSides* keptSides) const
    {
        return placed && filtered == filter && tiles == skipped && reach == keptReach && hollow == keptHollow
            && sides == keptSides && map.u0 == m.u0 && map.uX == m.uX && map.uY == m.uY && map.v0 == m.v0
            && map.vX == m.vX && map.vY == m.vY && map.rowBegin == m.rowBegin && map.rowEnd == m.rowEnd;
    }
};

namespace {

    // Draws the rows [rowBegin, rowEnd) of a draw; with `record`, keeps every run's samples in it.
    void DrawMappedRows(const MappedDraw& d, Surface& target, uint32_t* samples, int64_t rowBegin, int64_t rowEnd,
        SampledDraw* record = nullptr)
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
                    d.layers->Draw(view, map.u0 + x * map.uX + y * map.uY, map.v0 + x * map.vX + y * map.vY, map.uX,
                        map.vX, count, dst + x);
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
                d.sample(view, map.u0 + x * map.uX + y * map.uY, map.v0 + x * map.vX + y * map.vY, map.uX, map.vX,
                    count, into);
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
                for (uint32_t live
                     = runs.LiveOf(uRow + x * map.uX, vRow + x * map.vX, run * map.uX, run * map.vX, count);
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
        const CircleRows reach(map, view.width, view.height, d.reach), hollow(map, view.width, view.height, d.hollow);
        const std::optional<SideRows> sides = d.sides
            ? std::optional<SideRows>(std::in_place, map, view.width, view.height, *d.sides, d.reach)
            : std::nullopt;
        // Rows that pass the shown texels' circle or sides by are not walked.
        const Span rows = ShownRows(map, view.width, view.height, d.reach, d.sides);
        for (int64_t y = std::max(rowBegin, rows.begin); y < std::min(rowEnd, rows.end); ++y) {
            int64_t left = 0, right = target.width;
            if (sides) {
                const Span shown = sides->Within(y);
                left = std::max(left, shown.begin);
                right = std::min(right, shown.end);
                if (left >= right)
                    continue;
            }
            // A row that passes the shown texels' circle by is left before its covered span is worked out.
            if (d.reach != kEveryPixel) {
                const Span shown = reach.Within(y);
                left = std::max(left, shown.begin);
                right = std::min(right, shown.end);
                if (left >= right)
                    continue;
            }
            const Span span = CoveredSpan(map, y, view.width, view.height);
            left = std::max(left, span.begin);
            right = std::min(right, span.end);
            if (left >= right)
                continue;
            // A ring's hole is left out as its ends are.
            if (d.hollow > 0) {
                const Span hole = hollow.SurelyWithin(y);
                if (hole.begin < hole.end && left < hole.end && hole.begin < right) {
                    drawLive(y, left, std::min(right, hole.begin));
                    drawLive(y, std::max(left, hole.end), right);
                    continue;
                }
            }
            drawLive(y, left, right);
        }
    }

    // Every draw that is not a plain copy: the picture's texel (u, v) shows at origin + u a + v b.
    void DrawMapped(
        const PictureView& view, double ox, double oy, double ax, double ay, double bx, double by, bool trans)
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
        const MappedDraw draw{ view, map, blend, filtered ? FilteredSampler(view, step) : SampleNearest,
            // Pixels a run holds: at most two texels a step, its first texels stay less than a tile apart.
            std::clamp<int64_t>(int64_t((1 << (tiles ? tiles->Shift() : 3)) / std::max(step, 1e-3)), 4, 32), tiles,
            reach, hollow, nullptr, sides, blend.keepsWhite ? &BackBufferWhites() : nullptr };
        // Only large draws keep their samples: keeping them costs a write of each, which small draws, seldom drawn
        // twice in one place, would pay for nothing.
        const double texelsPerPixel
            = std::fabs(double(map.uX) * double(map.vY) - double(map.uY) * double(map.vX)) / (kUnit * kUnit);
        if (texels / std::max(texelsPerPixel, 1e-9) < double(kMinSampledPixels)) {
            DrawMappedRows(draw, screen, sampleRun.data(), top, bottom);
            return;
        }
        if (!view.lastSampled)
            view.lastSampled = std::make_shared<SampledDraw>();
        SampledDraw& record = *view.lastSampled;
        if (record.Holds(map, filtered, tiles, reach, hollow, sides)) {
            if (record.kept) {
                const uint32_t* from = record.pixels.data();
                for (const SampledDraw::Run& r : record.runs) {
                    BlendRepeated(blend, screen.pixels.data() + r.y * screen.width + r.x, from, r.count);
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
        record.map = map;
        record.filtered = filtered;
        record.tiles = tiles;
        record.reach = reach;
        record.hollow = hollow;
        record.sides = sides;
        record.placed = true;
        record.runs.clear();
        record.used = 0;
        DrawMappedRows(draw, screen, sampleRun.data(), top, bottom, record.kept ? &record : nullptr);
    }

    // The picture a draw shows, or nullptr when it shows nothing: handles 0 and -1, or drawing off. Those are
    // answered before the look-up.
    const PictureView* PictureToDraw(int handle)
    {
        if (handle == 0 || handle == -1 || !DrawingOn())
            return nullptr;
        return FindPicture(handle);
    }

#if defined(__x86_64__) && defined(__GNUC__)
    SharedMapLayers::SampleAllFn SampleAllOf(int pictures)
    {
        switch (pictures) {
        case 1: return SamplePairsOf512<1>;
        case 2: return SamplePairsOf512<2>;
        case 3: return SamplePairsOf512<3>;
        default: return SamplePairsOf512<4>;
        }
    }

    // Draws the layers of DrawQuadLayers together, sampled by the pairs sampler: every pixel any layer may show is
    // sampled from every picture and blended by every layer, which is exact since a sample too faint for a layer's
    // blend leaves the screen as it is. False, with nothing drawn, when the layers are not all filtered draws of
    // pictures of one size and stride that the pairs sampler would sample one by one.
    bool DrawLayersTogether(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers)
    {
        if (!DrawingOn() || !HasAvx512() || layers.size() < 2 || layers.size() > size_t(kMostLayers))
            return false;
        std::array<const PictureView*, kMostLayers> views{};
        for (size_t k = 0; k < layers.size(); ++k) {
            views[k] = PictureToDraw(layers[k].picture);
            if (!views[k] || views[k]->width != views[0]->width || views[k]->height != views[0]->height
                || views[k]->Stride() != views[0]->Stride())
                return false;
        }
        const PictureView& first = *views[0];
        const double ox = x1, oy = y1;
        const double ax = (double(x2) - x1) / first.width, ay = (double(y2) - y1) / first.width;
        const double bx = (double(x4) - x1) / first.height, by = (double(y4) - y1) / first.height;
        const DrawState& state = CurrentDrawState();
        if (IsWholeTranslation(ox, oy, ax, ay, bx, by) || !state.bilinear || first.width < 2)
            return false;
        const TextureMap map = MapPicture(ox, oy, ax, ay, bx, by, first.width, first.height);
        constexpr double kUnit = double(int64_t(1) << kTexelShift);
        const double step = double(std::max(std::abs(map.uX), std::abs(map.vX))) / kUnit;
        if (!map.valid || SamplesWholeTexels(map) || (map.uY == 0 && map.vX == 0)
            || (step <= 1.0 && SamplesFromFootprints(first)))
            return false;
        Surface& screen = BackBuffer();
        const int64_t top = std::max<int64_t>(map.rowBegin, 0);
        const int64_t bottom = std::min<int64_t>(map.rowEnd, screen.height);
        if (top >= bottom)
            return true;
        SharedMapLayers shared;
        std::array<const ClearTiles*, kMostLayers> tileSets{};
        size_t tiled = 0;
        bool everyPixel = false;
        double reach = 0, hollow = std::numeric_limits<double>::max();
        // The layers' sides joined; none once a layer has none.
        std::optional<ShownSides> sides = ShownSides{};
        sides->farthest.fill(ShownSides::kNone);
        const double texels = double(first.width) * first.height;
        for (size_t k = 0; k < layers.size(); ++k) {
            const PictureView& view = *views[k];
            DrawState layerState = state;
            layerState.blendMode = layers[k].blendMode;
            layerState.blendParam = std::clamp(layers[k].strength, 0, 255);
            const bool useAlpha = !view.opaque;
            const std::optional<WeightedDraw> weighted = WeightDraw(view, layerState, useAlpha);
            if (!weighted)
                continue;
            const auto& [blend, faintest, faintTiles] = *weighted;
            // As DrawMapped judges each draw alone; the layers together walk every pixel any of them would.
            if (useAlpha && texels >= kMinTiledTexels && step <= 2.0)
                tileSets[tiled++] = &TilesOf(view, TileShift(step), faintest);
            else
                everyPixel = true;
            const auto [layerReach, layerHollow, layerSides] = ShownRingOf(view, faintTiles, step);
            reach = reach == kEveryPixel || layerReach == kEveryPixel ? kEveryPixel : std::max(reach, layerReach);
            hollow = std::min(hollow, layerHollow);
            if (!layerSides)
                sides.reset();
            else if (sides)
                std::ranges::transform(sides->farthest, layerSides->farthest, sides->farthest.begin(),
                    [](int a, int b) { return std::max(a, b); });
            int picture = 0;
            while (picture < shared.pictureCount && shared.pictures[size_t(picture)] != &view)
                ++picture;
            if (picture == shared.pictureCount) {
                shared.pictures[size_t(picture)] = &view;
                shared.texels[size_t(picture)] = view.Row(0);
                ++shared.pictureCount;
            }
            shared.blends[size_t(shared.layerCount)] = blend;
            shared.pictureOf[size_t(shared.layerCount)] = picture;
            ++shared.layerCount;
        }
        if (shared.layerCount == 0)
            return true;
        shared.sample = SampleAllOf(shared.pictureCount);
        std::optional<ClearTiles> joined;
        const ClearTiles* tiles = nullptr;
        if (!everyPixel && tiled == 1)
            tiles = tileSets[0];
        if (!everyPixel && tiled > 1)
            tiles = &joined.emplace(ClearTiles::Union(std::span(tileSets.data(), tiled)));
        const MappedDraw draw{ first, map, SpanBlender{}, nullptr,
            std::clamp<int64_t>(int64_t((1 << (tiles ? tiles->Shift() : 3)) / std::max(step, 1e-3)), 4, 32), tiles,
            reach, hollow, &shared, sides ? &*sides : nullptr };
        DrawMappedRows(draw, screen, nullptr, top, bottom);
        return true;
    }
#else
    bool DrawLayersTogether(int, int, int, int, int, int, std::span<const PictureLayer>)
    {
        return false;
    }
#endif
} // namespace

void DrawQuadLayers(int x1, int y1, int x2, int y2, int x4, int y4, std::span<const PictureLayer> layers)
{
    const DrawState before = CurrentDrawState();
    if (!DrawLayersTogether(x1, y1, x2, y2, x4, y4, layers)) {
        for (const PictureLayer& layer : layers) {
            dx_set_blend_mode(layer.blendMode, layer.strength);
            dx_draw_image_quad(x1, y1, x2, y2, x2 + x4 - x1, y2 + y4 - y1, x4, y4, layer.picture, 1);
        }
    }
    dx_set_blend_mode(before.blendMode, before.blendParam);
}

RepeatedDraws::RepeatedDraws(int times) : previous(drawRepeats)
{
    drawRepeats = std::max(times, 0);
}

RepeatedDraws::~RepeatedDraws()
{
    drawRepeats = previous;
}

} // namespace platform

// With drawing off a draw returns before it looks its picture up or works out where its corners go: in an action's
// frames, with hundreds of sprites, that work cost more than the frame's logic.
void dx_draw_image(int x, int y, int pic, int trans)
{
    if (const platform::PictureView* view = platform::PictureToDraw(pic))
        platform::DrawPlain(*view, x, y, trans != 0);
}

void dx_draw_image_rotated(int x, int y, double scale, double angle, int pic, int trans, int mirror)
{
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view || scale == 0.0)
        return;
    // The picture turns about its texel (w / 2, h / 2), so at scale 1 and angle 0 it lands exactly on whole pixels
    // whatever its size. A negative scale negates both axes: a half turn.
    double ax = scale * std::cos(angle);
    double ay = scale * std::sin(angle);
    const double bx = -ay;
    const double by = ax;
    double ox = x - (view->width / 2) * ax - (view->height / 2) * bx;
    double oy = y - (view->width / 2) * ay - (view->height / 2) * by;
    if (mirror) {
        // Texel u shows where texel w - u would: the same area, flipped left to right.
        ox += view->width * ax;
        oy += view->width * ay;
        ax = -ax;
        ay = -ay;
    }
    platform::DrawMapped(*view, ox, oy, ax, ay, bx, by, trans != 0);
}

void dx_draw_image_stretched(int x1, int y1, int x2, int y2, int pic, int trans)
{
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view || x2 <= x1 || y2 <= y1)
        return;
    platform::DrawMapped(
        *view, x1, y1, (double(x2) - x1) / view->width, 0.0, 0.0, (double(y2) - y1) / view->height, trans != 0);
}

void dx_draw_image_quad(int x1, int y1, int x2, int y2, int, int, int x4, int y4, int pic, int trans)
{
    const platform::PictureView* view = platform::PictureToDraw(pic);
    if (!view)
        return;
    // The picture is drawn as the parallelogram on p1, p2 and p4; the callers' p3 is p2 + p4 - p1 up to the
    // truncation of their corners.
    platform::DrawMapped(*view, x1, y1, (double(x2) - x1) / view->width, (double(y2) - y1) / view->width,
        (double(x4) - x1) / view->height, (double(y4) - y1) / view->height, trans != 0);
}
