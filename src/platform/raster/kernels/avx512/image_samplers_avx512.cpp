// The samplers built for AVX-512.
#include "platform/raster/kernels/image_samplers.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/kernels/sample512.h"

#include <cstring>
#include <immintrin.h>

namespace platform {

#define SAMPLE_AVX512 __attribute__((target("avx512f,avx512bw")))
// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
namespace {
    // MixTexels on sixteen pixels, given the weights shifted left by 7 (Weights7).
    [[gnu::always_inline]] SAMPLE_AVX512 inline __m512i MixTexels512(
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
    [[gnu::always_inline]] SAMPLE_AVX512 inline __m512i LoadPairs512(const uint32_t* texels, const int* offsets)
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
    [[gnu::always_inline]] SAMPLE_AVX512 inline __m512i LoadFootprints512(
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
    [[gnu::always_inline]] SAMPLE_AVX512 inline __m512i Weights7(__m512i positions)
    {
        static_assert(kTexelShift == 16, "the weight is the second byte of a position");
        const __m512i weightHigh = _mm512_broadcast_i32x4(
            _mm_setr_epi8(-128, 1, -128, 1, -128, 5, -128, 5, -128, 9, -128, 9, -128, 13, -128, 13));
        return _mm512_srli_epi16(_mm512_shuffle_epi8(positions, weightHigh), 1);
    }

    // Mixes sixteen pixels' four texels by the fractions of their positions and stores the first `left` of them.
    [[gnu::always_inline]] SAMPLE_AVX512 inline void StoreMixed512(
        uint32_t* samples, int left, __m512i a, __m512i b, __m512i c, __m512i d, __m512i us, __m512i vs)
    {
        const __mmask16 store = left >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << left) - 1);
        _mm512_mask_storeu_epi32(samples, store, MixTexels512(a, b, c, d, Weights7(us), Weights7(vs)));
    }

    // Stores sixteen offsets for the scalar loads that follow as two 32-byte halves: loads from the upper half of
    // one 64-byte store waited for the store to reach the cache instead of taking its value on the way. They are
    // read back from memory: picked out of the vector one by one they would take the shuffle unit the samplers'
    // permutes need.
    [[gnu::always_inline]] SAMPLE_AVX512 inline void StoreOffsets512(int* offsets, __m512i v)
    {
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm512_castsi512_si256(v));
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets + 8), _mm512_extracti64x4_epi64(v, 1));
        asm volatile("" ::: "memory");
    }

    // Row times a row's length for rows and lengths below 32768 (the high halves of both lanes 0): one multiply of
    // 16-bit pairs where a 32-bit multiply is two.
    [[gnu::always_inline]] SAMPLE_AVX512 inline __m512i RowOffsets512(__m512i rows, __m512i length)
    {
        return _mm512_madd_epi16(rows, length);
    }

    // The offsets of sixteen pixels' footprints: footprint (x0 + 1, y0 + 1) of the first texel (x0, y0). Every pixel of
    // a run samples inside the picture, where x0 is -1 to width - 1, so only a group reaching past the run's end
    // (`pastEnd`) clamps its texels further out to the edge's.
    template <bool pastEnd>
    [[gnu::always_inline]] SAMPLE_AVX512 inline void StoreFootprintOffsets512(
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

} // namespace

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

namespace {
    // The offsets of sixteen pixels' texel pairs on their top row (offsets[0]) and bottom row (offsets[1]).
    [[gnu::always_inline]] SAMPLE_AVX512 inline void StorePairOffsets512(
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

    // The bilinear filter on sixteen pixels at a time: each pixel's two neighbouring texels on either row are
    // gathered as one 64-bit pair, and the pairs split into left and right texels by a permute. Positions wrap in 32
    // bits as the scalar sampler's do; lanes past the end of the run read inside the picture and are not stored. N
    // pictures of one size and stride are sampled at the same positions together, the offsets and weights worked out
    // once for all. Inline in the one-picture sampler, which short rows call once each.
    template <int N>
    [[gnu::always_inline]] SAMPLE_AVX512 inline void SamplePairsOf512(const PictureView& view,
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
} // namespace

SAMPLE_AVX512 void SampleBilinearPairs512(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const texels = view.Row(0);
    SamplePairsOf512<1>(view, &texels, u, v, du, dv, count, &samples);
}

SampleAllFn SampleAllOf512(int pictures)
{
    switch (pictures) {
    case 1: return SamplePairsOf512<1>;
    case 2: return SamplePairsOf512<2>;
    case 3: return SamplePairsOf512<3>;
    default: return SamplePairsOf512<4>;
    }
}
#pragma GCC diagnostic pop
#undef SAMPLE_AVX512

} // namespace platform
#endif
