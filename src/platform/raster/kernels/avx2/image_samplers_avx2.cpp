// The samplers built for AVX2: the footprint and the pairs samplers of image_samplers_avx512.cpp on eight pixels a
// group, mixing by the same rounded multiplies, so that every path gives the same samples.
#include "platform/raster/kernels/image_samplers.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/kernels/sample256.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>

namespace platform {

#define SAMPLE_AVX2 __attribute__((target("avx2")))

namespace {
    // MixTexels512 on eight pixels.
    [[gnu::always_inline]] SAMPLE_AVX2 inline __m256i MixTexels256(
        __m256i a, __m256i b, __m256i c, __m256i d, __m256i fx7, __m256i fy7)
    {
        const __m256i low = _mm256_set1_epi16(0xFF);
        const __m256i topEven = Lerp256(_mm256_and_si256(a, low), _mm256_and_si256(b, low), fx7);
        const __m256i bottomEven = Lerp256(_mm256_and_si256(c, low), _mm256_and_si256(d, low), fx7);
        const __m256i topOdd = Lerp256(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8), fx7);
        const __m256i bottomOdd = Lerp256(_mm256_srli_epi16(c, 8), _mm256_srli_epi16(d, 8), fx7);
        return _mm256_or_si256(
            Lerp256(topEven, bottomEven, fy7), _mm256_slli_epi16(Lerp256(topOdd, bottomOdd, fy7), 8));
    }

    // The filter's weight of each position's second texel shifted left by 7, in both 16-bit lanes of its pixel
    // (Weights7).
    [[gnu::always_inline]] SAMPLE_AVX2 inline __m256i Weights7Of8(__m256i positions)
    {
        static_assert(kTexelShift == 16, "the weight is the second byte of a position");
        const __m256i weightHigh = _mm256_broadcastsi128_si256(
            _mm_setr_epi8(-128, 1, -128, 1, -128, 5, -128, 5, -128, 9, -128, 9, -128, 13, -128, 13));
        return _mm256_srli_epi16(_mm256_shuffle_epi8(positions, weightHigh), 1);
    }

    // Mixes eight pixels' four texels by the fractions of their positions and stores all eight: those past the run's
    // end land in the room the buffers keep for them (kSamplesPastRun).
    [[gnu::always_inline]] SAMPLE_AVX2 inline void StoreMixed256(
        uint32_t* samples, __m256i a, __m256i b, __m256i c, __m256i d, __m256i us, __m256i vs)
    {
        static_assert(kSamplesPastRun >= 7);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(samples), MixTexels256(a, b, c, d, Weights7Of8(us), Weights7Of8(vs)));
    }

    // Stores eight offsets for the scalar loads that follow; read back from memory, not picked out of the vector,
    // which would take the shuffle unit the transposes need.
    [[gnu::always_inline]] SAMPLE_AVX2 inline void StoreOffsets256(int* offsets, __m256i v)
    {
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), v);
        asm volatile("" ::: "memory");
    }

    // Row times a row's length for rows and lengths below 32768 (RowOffsets512).
    [[gnu::always_inline]] SAMPLE_AVX2 inline __m256i RowOffsets256(__m256i rows, __m256i length)
    {
        return _mm256_madd_epi16(rows, length);
    }

    // Each pixel's first texel column in the low 16 bits of its lane and its row in the high 16, for one multiply
    // (vpmaddwd) by a column's and a row's weight: positions inside a picture of footprints fit in 16 bits.
    [[gnu::always_inline]] SAMPLE_AVX2 inline __m256i FirstTexels256(__m256i us, __m256i vs)
    {
        static_assert(kTexelShift == 16, "a position's whole texels are its high half");
        return _mm256_blend_epi16(_mm256_srli_epi32(us, kTexelShift), vs, 0xAA);
    }

    // The offsets of eight pixels' footprints from footprint (0, 0), given a row's and a footprint's length in
    // `lengths` (StoreFootprintOffsets512); past the run's end, clamped into the footprints.
    template <bool pastEnd>
    [[gnu::always_inline]] SAMPLE_AVX2 inline void StoreFootprintOffsets256(
        int* offsets, __m256i us, __m256i vs, __m256i lastX, __m256i lastY, __m256i lengths)
    {
        if constexpr (pastEnd) {
            const __m256i least = _mm256_set1_epi32(-1);
            const __m256i column = _mm256_max_epi32(_mm256_min_epi32(_mm256_srai_epi32(us, kTexelShift), lastX), least);
            const __m256i row = _mm256_max_epi32(_mm256_min_epi32(_mm256_srai_epi32(vs, kTexelShift), lastY), least);
            StoreOffsets256(offsets,
                _mm256_madd_epi16(_mm256_blend_epi16(column, _mm256_slli_epi32(row, kTexelShift), 0xAA), lengths));
        } else
            StoreOffsets256(offsets, _mm256_madd_epi16(FirstTexels256(us, vs), lengths));
    }

    // The footprints of pixels j and j + 4 of a group, one in each 128-bit lane, so that the transpose leaves the
    // pixels in order.
    [[gnu::always_inline]] SAMPLE_AVX2 inline __m256i LoadFootprints256(
        const uint32_t* footprints, const int* offsets, int j)
    {
        return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(footprints + offsets[j + 4]),
            reinterpret_cast<const __m128i*>(footprints + offsets[j]));
    }

    // A block's (or a half's) first column or row from its corner's position less half a texel, kept from -1 to
    // `last` where the footprints it reads lie inside the picture's; unless `inside` says it lies there already. A
    // clamped position wraps in 32 bits as the pixels' own positions do.
    template <bool inside> [[gnu::always_inline]] inline int64_t CornerOf(int64_t position, int64_t last)
    {
        if constexpr (inside)
            return position >> kTexelShift;
        else
            return std::clamp<int64_t>(int32_t(uint32_t(position)) >> kTexelShift, -1, last);
    }

    // Where eight pixels step less than a seventh of a texel along one axis and less than two sevenths along the
    // other (draws grown about four times or more), the texels they mix lie in two columns and four rows (`tall`), or
    // in four columns and three rows: two loads of two footprints each bring them all, and a permute picks each
    // pixel's texels out of them, where a load a pixel, the transpose and the store of the offsets cost more. The
    // block's corner (x, y) is the least first column and row of the group's pixels, kept where the footprints read
    // lie inside the picture's; a pixel's place is its first texel's distance from the corner. Tall, `first` holds
    // texels x to x + 1 of rows y to y + 3 row by row (footprints (x, y) and (x, y + 2)), `second` the same one column
    // on: a pixel's top texels at `at` of either, its bottom ones two places on. Wide, `first` holds texels x to x + 3
    // of rows y and y + 1 column by column (footprints (x, y) and (x + 2, y)), `second` those of rows y + 1 and y + 2:
    // a pixel's left texels at `at` of either, its right ones two places on. `inside`: every group's corner lies
    // inside the footprints, so none is clamped (the corners move in a straight line: the first and the last group's
    // tell).
    template <bool tall, bool inside>
    SAMPLE_AVX2 void SampleFootprintBlocks256(const uint32_t* footprints, const PictureView& view, int64_t u, int64_t v,
        int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        __m256i us = FirstPositions256(u, du), vs = FirstPositions256(v, dv);
        const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
        const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
        const __m256i two = _mm256_set1_epi32(2);
        // The weights of a column and a row in a pixel's place.
        const __m256i placeWeights = _mm256_set1_epi32(tall ? 0x00020001 : 0x00010002);
        const int64_t rowLength = (view.width + 1) * 4;
        const uint32_t* const origin = footprints + rowLength + 4;
        const int64_t near = tall ? 4 : rowLength, far = tall ? 2 * rowLength : 8;
        const int lastX = view.width - (tall ? 2 : 3), lastY = view.height - (tall ? 3 : 2);
        // The corner's position less half a texel; clamped, it wraps in 32 bits as the pixels' positions do.
        int64_t p = u - kHalfTexel + std::min<int64_t>(du * 7, 0), q = v - kHalfTexel + std::min<int64_t>(dv * 7, 0);
        for (int i = 0; i < count;
             i += 8, us = _mm256_add_epi32(us, stepU), vs = _mm256_add_epi32(vs, stepV), p += du * 8, q += dv * 8) {
            const int64_t x = CornerOf<inside>(p, lastX), y = CornerOf<inside>(q, lastY);
            const uint32_t* const block = origin + y * rowLength + x * 4;
            __m256i first = _mm256_loadu2_m128i(
                reinterpret_cast<const __m128i*>(block + far), reinterpret_cast<const __m128i*>(block));
            __m256i second = _mm256_loadu2_m128i(
                reinterpret_cast<const __m128i*>(block + near + far), reinterpret_cast<const __m128i*>(block + near));
            if constexpr (!tall) {
                first = _mm256_shuffle_epi32(first, 0xD8);
                second = _mm256_shuffle_epi32(second, 0xD8);
            }
            const __m256i at = _mm256_sub_epi32(_mm256_madd_epi16(FirstTexels256(us, vs), placeWeights),
                _mm256_set1_epi32(int(tall ? x + 2 * y : 2 * x + y)));
            const __m256i beside = _mm256_add_epi32(at, two);
            const __m256i f0 = _mm256_permutevar8x32_epi32(first, at), f2 = _mm256_permutevar8x32_epi32(first, beside);
            const __m256i s0 = _mm256_permutevar8x32_epi32(second, at),
                          s2 = _mm256_permutevar8x32_epi32(second, beside);
            if constexpr (tall)
                StoreMixed256(samples + i, f0, s0, f2, s2, us, vs);
            else
                StoreMixed256(samples + i, f0, f2, s0, s2, us, vs);
        }
    }

    // Whether the first texel of every block's corner along one axis lies from `lowest` to `last`: the corners of
    // blocks of `pixels` pixels (the least first texel of a block's) move in a straight line, so the first and the
    // last tell. The groups of eight go whole, so the last group's blocks all count, past the run's end or not.
    inline bool CornersWithin(int64_t p, int64_t dp, int count, int pixels, int64_t lowest, int64_t last)
    {
        const int64_t first = p - kHalfTexel + std::min<int64_t>(dp * (pixels - 1), 0);
        const int64_t end = first + (int64_t((count + 7) >> 3) * 8 - pixels) * dp;
        // Each end from `lowest` to `last` by one unsigned comparison: below `lowest` wraps past the range.
        const int64_t low = lowest * (int64_t(1) << kTexelShift);
        const uint64_t range = uint64_t(last + 1 - lowest) << kTexelShift;
        return last >= lowest && uint64_t(first - low) < range && uint64_t(end - low) < range;
    }

    // Samples by blocks (SampleFootprintBlocks256), without the clamps of the corners where the first and the last
    // group's corners lie inside the footprints, with them where either lies out or the positions wrap in 32 bits.
    template <bool tall>
    SAMPLE_AVX2 void SampleByBlocks256(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const footprints = FootprintsOf(view);
        if (CornersWithin(u, du, count, 8, -1, view.width - (tall ? 2 : 3))
            && CornersWithin(v, dv, count, 8, -1, view.height - (tall ? 3 : 2)))
            SampleFootprintBlocks256<tall, true>(footprints, view, u, v, du, dv, count, samples);
        else
            SampleFootprintBlocks256<tall, false>(footprints, view, u, v, du, dv, count, samples);
    }

    // Where four pixels step less than a texel along either axis, but eight step too far for a block (draws grown
    // three times or more and turned near a diagonal), the first texels of each half of a group lie in two columns
    // and two rows: the footprints of those four first texels hold every texel the half mixes. Each half loads its
    // four into its own 128-bit lane, and a pixel's texels are picked within the lane by its first texel's place
    // among the four, its column and twice its row from the half's corner (x, y): of footprint (x, y) its top left,
    // of (x + 1, y) its top right, of (x, y + 1) and (x + 1, y + 1) its bottom ones. A corner is the least first
    // column and row of its half's pixels, kept where the footprints read lie inside the picture's; `inside` as for
    // the blocks.
    template <bool inside>
    SAMPLE_AVX2 void SampleFootprintHalves256(const uint32_t* footprints, const PictureView& view, int64_t u, int64_t v,
        int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        __m256i us = FirstPositions256(u, du), vs = FirstPositions256(v, dv);
        const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
        const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
        const __m256i placeWeights = _mm256_set1_epi32(0x00020001);
        const int64_t rowLength = (view.width + 1) * 4;
        const uint32_t* const origin = footprints + rowLength + 4;
        const int lastX = view.width - 2, lastY = view.height - 2;
        // The first half's corner position less half a texel, and the second's from it.
        int64_t p = u - kHalfTexel + std::min<int64_t>(du * 3, 0), q = v - kHalfTexel + std::min<int64_t>(dv * 3, 0);
        const int64_t halfU = du * 4, halfV = dv * 4;
        for (int i = 0; i < count;
             i += 8, us = _mm256_add_epi32(us, stepU), vs = _mm256_add_epi32(vs, stepV), p += du * 8, q += dv * 8) {
            const int64_t x0 = CornerOf<inside>(p, lastX), y0 = CornerOf<inside>(q, lastY);
            const int64_t x1 = CornerOf<inside>(p + halfU, lastX), y1 = CornerOf<inside>(q + halfV, lastY);
            const uint32_t* const low = origin + y0 * rowLength + x0 * 4;
            const uint32_t* const high = origin + y1 * rowLength + x1 * 4;
            const __m256i corners
                = _mm256_set_m128i(_mm_set1_epi32(int(x1 + 2 * y1)), _mm_set1_epi32(int(x0 + 2 * y0)));
            const __m256i at = _mm256_sub_epi32(_mm256_madd_epi16(FirstTexels256(us, vs), placeWeights), corners);
            // Footprint `offset` on from either half's corner, each pixel's texel of it picked.
            const auto pick = [&](int64_t offset) SAMPLE_AVX2 {
                const __m256i four = _mm256_loadu2_m128i(
                    reinterpret_cast<const __m128i*>(high + offset), reinterpret_cast<const __m128i*>(low + offset));
                return _mm256_castps_si256(_mm256_permutevar_ps(_mm256_castsi256_ps(four), at));
            };
            StoreMixed256(samples + i, pick(0), pick(4), pick(rowLength), pick(rowLength + 4), us, vs);
        }
    }

    // Samples by halves (SampleFootprintHalves256), without the clamps where the first and the last group's corners
    // lie inside the footprints.
    SAMPLE_AVX2 void SampleByHalves256(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const uint32_t* const footprints = FootprintsOf(view);
        if (CornersWithin(u, du, count, 4, -1, view.width - 2) && CornersWithin(v, dv, count, 4, -1, view.height - 2))
            SampleFootprintHalves256<true>(footprints, view, u, v, du, dv, count, samples);
        else
            SampleFootprintHalves256<false>(footprints, view, u, v, du, dv, count, samples);
    }
} // namespace

// SampleFootprints512 on eight pixels a group, by one 128-bit load a pixel and a 4 x 4 transpose in each lane: what
// FootprintSampler256 gives where the pixels step too far for blocks or halves.
SAMPLE_AVX2 void SampleFootprints256(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const footprints = FootprintsOf(view);
    __m256i us = FirstPositions256(u, du), vs = FirstPositions256(v, dv);
    const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
    const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
    const __m256i lastX = _mm256_set1_epi32(view.width - 1);
    const __m256i lastY = _mm256_set1_epi32(view.height - 1);
    // A row of footprints and a footprint, four texels each; rows of at most 257 footprints.
    const int rowLength = (view.width + 1) * 4;
    const __m256i lengths = _mm256_set1_epi32(rowLength << 16 | 4);
    const uint32_t* const origin = footprints + rowLength + 4;
    // The next group's offsets are stored before this group's footprints are mixed, so that its loads find them
    // in the cache instead of waiting for the store.
    alignas(32) int offsets[2][8];
    const auto store = [&](int* into, int first, __m256i groupUs, __m256i groupVs) SAMPLE_AVX2 {
        if (first + 8 <= count)
            StoreFootprintOffsets256<false>(into, groupUs, groupVs, lastX, lastY, lengths);
        else
            StoreFootprintOffsets256<true>(into, groupUs, groupVs, lastX, lastY, lengths);
    };
    // Mixes the group at i from its offsets `here`, storing the next group's into `next`; the groups go in pairs,
    // so that each reads and writes its offsets at places known before the loop.
    const auto group = [&](int i, const int* here, int* next) SAMPLE_AVX2 __attribute__((always_inline))
    {
        const __m256i z0 = LoadFootprints256(origin, here, 0), z1 = LoadFootprints256(origin, here, 1),
                      z2 = LoadFootprints256(origin, here, 2), z3 = LoadFootprints256(origin, here, 3);
        const __m256i nextUs = _mm256_add_epi32(us, stepU), nextVs = _mm256_add_epi32(vs, stepV);
        if (i + 8 < count)
            store(next, i + 8, nextUs, nextVs);
        const __m256i t0 = _mm256_unpacklo_epi32(z0, z1), t1 = _mm256_unpackhi_epi32(z0, z1);
        const __m256i t2 = _mm256_unpacklo_epi32(z2, z3), t3 = _mm256_unpackhi_epi32(z2, z3);
        const __m256i a = _mm256_unpacklo_epi64(t0, t2), b = _mm256_unpackhi_epi64(t0, t2);
        const __m256i c = _mm256_unpacklo_epi64(t1, t3), d = _mm256_unpackhi_epi64(t1, t3);
        StoreMixed256(samples + i, a, b, c, d, us, vs);
        us = nextUs;
        vs = nextVs;
    };
    store(offsets[0], 0, us, vs);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        group(i, offsets[0], offsets[1]);
        group(i + 8, offsets[1], offsets[0]);
    }
    if (i < count)
        group(i, offsets[0], offsets[1]);
    if (i + 8 < count)
        group(i + 8, offsets[1], offsets[0]);
}

// The pixels of a draw step alike in every row, so the form is chosen once a draw: each run then costs the form's
// own set-up alone.
SampleFn FootprintSampler256(const PictureView& view, int64_t du, int64_t dv)
{
    // The blocks need the picture two texels high (tall) or wide.
    constexpr int64_t kTexel = int64_t(1) << kTexelShift;
    const int64_t spanU = 7 * std::abs(du), spanV = 7 * std::abs(dv);
    if (spanU < kTexel && spanV < 2 * kTexel && view.height >= 2)
        return SampleByBlocks256<true>;
    if (spanV < kTexel && spanU < 2 * kTexel && view.width >= 2)
        return SampleByBlocks256<false>;
    if (3 * std::abs(du) < kTexel && 3 * std::abs(dv) < kTexel)
        return SampleByHalves256;
    return SampleFootprints256;
}

namespace {
    // The offsets of eight pixels' texel pairs on their top row (offsets[0]) and bottom row (offsets[1]); `inside`:
    // every pair and both its rows lie inside the picture, so none is clamped and the bottom pairs lie a row below
    // the top ones, at the top ones' offsets from the picture's second row (offsets[1] is left alone).
    template <bool inside>
    [[gnu::always_inline]] SAMPLE_AVX2 inline void StorePairOffsets256(
        int (*offsets)[8], __m256i us, __m256i vs, __m256i lastY, __m256i lastPair, __m256i stride)
    {
        const __m256i y0 = _mm256_srai_epi32(vs, kTexelShift);
        if constexpr (inside) {
            StoreOffsets256(
                offsets[0], _mm256_add_epi32(RowOffsets256(y0, stride), _mm256_srai_epi32(us, kTexelShift)));
            return;
        }
        const __m256i zero = _mm256_setzero_si256();
        const __m256i pair = _mm256_max_epi32(_mm256_min_epi32(_mm256_srai_epi32(us, kTexelShift), lastPair), zero);
        // Rows and strides are at most 8192 (the largest picture side).
        const __m256i row0 = RowOffsets256(_mm256_max_epi32(_mm256_min_epi32(y0, lastY), zero), stride);
        const __m256i row1 = RowOffsets256(
            _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(y0, _mm256_set1_epi32(1)), lastY), zero), stride);
        StoreOffsets256(offsets[0], _mm256_add_epi32(row0, pair));
        StoreOffsets256(offsets[1], _mm256_add_epi32(row1, pair));
    }

    // The texel pairs at eight offsets, split into the left texels and the right ones: each pair loaded on its own
    // (scattered loads are much cheaper than gathers on some processors), pixels 0, 1, 4 and 5 into one vector and 2,
    // 3, 6 and 7 into the other, so that picking the even elements and the odd ones of both, lane by lane, leaves
    // the pixels in order.
    [[gnu::always_inline]] SAMPLE_AVX2 inline void LoadPairs256(
        const uint32_t* texels, const int* offsets, __m256i& left, __m256i& right)
    {
        const auto pair = [&](int k) {
            long long bits;
            std::memcpy(&bits, texels + offsets[k], sizeof bits);
            return bits;
        };
        const __m256 low = _mm256_castsi256_ps(_mm256_setr_epi64x(pair(0), pair(1), pair(4), pair(5)));
        const __m256 high = _mm256_castsi256_ps(_mm256_setr_epi64x(pair(2), pair(3), pair(6), pair(7)));
        left = _mm256_castps_si256(_mm256_shuffle_ps(low, high, 0x88));
        right = _mm256_castps_si256(_mm256_shuffle_ps(low, high, 0xDD));
    }

    // SamplePairsOf512 on eight pixels a group: each pixel's two neighbouring texels on either row loaded as one
    // 64-bit pair. Positions wrap in 32 bits; lanes past the end of the run read inside the picture and are not
    // stored. N pictures of one size and stride are sampled at the same positions together. `inside`: every
    // group's pixels, those past the run's end included, have both their columns and both their rows inside the
    // picture, so that nothing is clamped.
    template <int N, bool inside>
    [[gnu::always_inline]] SAMPLE_AVX2 inline void SamplePairsWithin256(const PictureView& view,
        const uint32_t* const* texels, int64_t u, int64_t v, int64_t du, int64_t dv, int count,
        uint32_t* const* samples)
    {
        __m256i us = FirstPositions256(u, du), vs = FirstPositions256(v, dv);
        const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
        const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i lastY = _mm256_set1_epi32(view.height - 1);
        const __m256i lastPair = _mm256_set1_epi32(view.width - 2);
        const __m256i stride = _mm256_set1_epi32(view.Stride());
        alignas(32) int offsets[2][2][8];
        StorePairOffsets256<inside>(offsets[0], us, vs, lastY, lastPair, stride);
        for (int i = 0, k = 0; i < count;
             i += 8, k ^= 1, us = _mm256_add_epi32(us, stepU), vs = _mm256_add_epi32(vs, stepV)) {
            const int(*const here)[8] = offsets[k];
            if (i + 8 < count)
                StorePairOffsets256<inside>(
                    offsets[k ^ 1], _mm256_add_epi32(us, stepU), _mm256_add_epi32(vs, stepV), lastY, lastPair, stride);
            for (int p = 0; p < N; ++p) {
                __m256i a, b, c, d;
                LoadPairs256(texels[p], here[0], a, b);
                if constexpr (inside)
                    LoadPairs256(texels[p] + view.Stride(), here[0], c, d);
                else
                    LoadPairs256(texels[p], here[1], c, d);
                if constexpr (!inside) {
                    // Left of the picture both texels are column 0, right of it both the last column (the picture
                    // is at least two texels wide, so never both).
                    const __m256i x0 = _mm256_srai_epi32(us, kTexelShift);
                    const __m256i beforeFirst = _mm256_cmpgt_epi32(zero, x0);
                    const __m256i pastLast = _mm256_cmpgt_epi32(x0, lastPair);
                    b = _mm256_blendv_epi8(b, a, beforeFirst);
                    d = _mm256_blendv_epi8(d, c, beforeFirst);
                    a = _mm256_blendv_epi8(a, b, pastLast);
                    c = _mm256_blendv_epi8(c, d, pastLast);
                }
                StoreMixed256(samples[p] + i, a, b, c, d, us, vs);
            }
        }
    }

    // SamplePairsWithin256 without the clamps where every group's pixels lie inside the picture (the first and the
    // last group's tell), with them elsewhere.
    template <int N>
    [[gnu::always_inline]] SAMPLE_AVX2 inline void SamplePairsOf256(const PictureView& view,
        const uint32_t* const* texels, int64_t u, int64_t v, int64_t du, int64_t dv, int count,
        uint32_t* const* samples)
    {
        if (CornersWithin(u, du, count, 1, 0, view.width - 2) && CornersWithin(v, dv, count, 1, 0, view.height - 2))
            SamplePairsWithin256<N, true>(view, texels, u, v, du, dv, count, samples);
        else
            SamplePairsWithin256<N, false>(view, texels, u, v, du, dv, count, samples);
    }
} // namespace

SAMPLE_AVX2 void SampleBilinearPairs256(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const texels = view.Row(0);
    SamplePairsOf256<1>(view, &texels, u, v, du, dv, count, &samples);
}

SampleAllFn SampleAllOf256(int pictures)
{
    switch (pictures) {
    case 1: return SamplePairsOf256<1>;
    case 2: return SamplePairsOf256<2>;
    case 3: return SamplePairsOf256<3>;
    default: return SamplePairsOf256<4>;
    }
}

#undef SAMPLE_AVX2

} // namespace platform
#endif
