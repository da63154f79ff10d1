// The Gaussian blur's kernels built for AVX2: the pass 32 bytes a block, and the colours of opaque pictures three
// bytes a pixel.
#include "platform/raster/kernels/gauss_kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace platform {

#define GAUSS_AVX2 __attribute__((target("avx2")))

namespace {
    // 32 bytes a block, from 64 bytes of each pair row: each half's 16 sums in one vector. The running total passes
    // the signed range but not 16 bits, and is shifted unsigned. Pairs is the pair count when known at compile time
    // (the loop is then unrolled), 0 when not. With Outputs 2 it also makes the output two rows on, whose pair k is
    // this one's pair k + 1: each pair row loaded serves both, which halves the loads of the pass down the columns.
    template <int Pairs, int Outputs>
    [[gnu::always_inline]] GAUSS_AVX2 inline void ConvolvePairBlock256(
        const uint8_t* const* rows, const __m256i* weights, int pairs, uint8_t* const* out, int i)
    {
        __m256i low[Outputs], high[Outputs];
        for (int o = 0; o < Outputs; ++o)
            low[o] = high[o] = _mm256_set1_epi16(128);
        const int count = Pairs ? Pairs : pairs;
#pragma GCC unroll 16
        for (int k = 0; k < count + Outputs - 1; ++k) {
            const __m256i* pair = reinterpret_cast<const __m256i*>(rows[2 * k] + 2 * i);
            const __m256i front = _mm256_loadu_si256(pair);
            const __m256i back = _mm256_loadu_si256(pair + 1);
            for (int o = 0; o < Outputs; ++o) {
                const int tap = k - o;
                if (tap < 0 || tap >= count)
                    continue;
                low[o] = _mm256_add_epi16(low[o], _mm256_maddubs_epi16(front, weights[2 * tap]));
                high[o] = _mm256_add_epi16(high[o], _mm256_maddubs_epi16(back, weights[2 * tap]));
            }
        }
        // The pack works within 128-bit halves; the permute puts the four 8-byte runs back in order.
        for (int o = 0; o < Outputs; ++o) {
            const __m256i packed = _mm256_packus_epi16(_mm256_srli_epi16(low[o], 8), _mm256_srli_epi16(high[o], 8));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[2 * o] + i), _mm256_permute4x64_epi64(packed, 0xD8));
        }
    }

    // Blocks whose 64-byte block's bit in `live` is clear are known to blur to 0 (see BlackBlocks) and are written as
    // such: a block of 32 lies within the block of 64 that starts at the same multiple of 64, or within the last one.
    template <int Pairs>
    GAUSS_AVX2 void ConvolveBlocks256(const __m256i* weights, int pairs, const uint8_t* const* rows, int outputs,
        uint8_t* const* out, int bytes, uint64_t live)
    {
        for (int i = 0; i < bytes; i += 32) {
            const int at = std::min(i, bytes - 32);
            if ((live >> (i / 64) & 1) == 0) {
                for (int j = 0; j < outputs; ++j)
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[j] + at), _mm256_setzero_si256());
                continue;
            }
            int j = 0;
            for (; j + 3 < outputs; j += 4) {
                ConvolvePairBlock256<Pairs, 2>(rows + j, weights, pairs, out + j, at);
                ConvolvePairBlock256<Pairs, 2>(rows + j + 1, weights, pairs, out + j + 1, at);
            }
            for (; j < outputs; ++j)
                ConvolvePairBlock256<Pairs, 1>(rows + j, weights, pairs, out + j, at);
        }
    }
} // namespace

GAUSS_AVX2 void ConvolvePairs256(const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs,
    uint8_t* const* out, int bytes, uint64_t live)
{
    const __m256i* weights = reinterpret_cast<const __m256i*>(bytePairs);
    if (pairs == kEffectPairs)
        return ConvolveBlocks256<kEffectPairs>(weights, pairs, rows, outputs, out, bytes, live);
    ConvolveBlocks256<0>(weights, pairs, rows, outputs, out, bytes, live);
}

// Eight pixels a step: each 128-bit half gathers its four pixels' colours into its first 12 bytes, and a permute of
// 32-bit words joins the halves' 24. The steps' stores write no byte past a pixel's three.
GAUSS_AVX2 uint64_t PackColours256(const uint32_t* in, uint8_t* out, int pixels)
{
    const __m256i within = _mm256_setr_epi8(
        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7), colours = _mm256_set1_epi32(0xFFFFFF);
    uint64_t lit = 0;
    int x = 0;
    for (; x + 8 <= pixels; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(p, within), join);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * x + 16), _mm256_extracti128_si256(packed, 1));
        lit |= uint64_t(_mm256_testz_si256(p, colours) == 0) << (x / 16 % 64);
    }
    for (; x < pixels; ++x) {
        const uint32_t colour = in[x] & 0xFFFFFF;
        std::memcpy(out + 3 * x, &colour, 3);
        lit |= uint64_t(colour != 0) << (x / 16 % 64);
    }
    return lit;
}

// The packing undone: the permute gives each half its four pixels' 12 bytes, which a shuffle within the half spreads
// to 16, leaving each alpha to the OR. The steps' loads read no byte past a pixel's three.
GAUSS_AVX2 void UnpackColours256(const uint8_t* in, uint32_t* out, int pixels)
{
    const __m256i spread = _mm256_setr_epi32(0, 1, 2, 2, 3, 4, 5, 5);
    const __m256i within = _mm256_setr_epi8(
        0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 8 <= pixels; x += 8) {
        const __m128i front = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * x));
        const __m128i back = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 3 * x + 16));
        const __m256i bytes
            = _mm256_permutevar8x32_epi32(_mm256_inserti128_si256(_mm256_castsi128_si256(front), back, 1), spread);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(_mm256_shuffle_epi8(bytes, within), alpha));
    }
    for (; x < pixels; ++x) {
        uint32_t colour = 0;
        std::memcpy(&colour, in + 3 * x, 3);
        out[x] = colour | 0xFF000000u;
    }
}

GAUSS_AVX2 uint64_t BlocksReaching256(uint64_t lit, const uint64_t* reach)
{
    const __m256i groups = _mm256_set1_epi64x(int64_t(lit));
    uint64_t dark = 0;
    for (int b = 0; b < 64; b += 4) {
        const __m256i met = _mm256_and_si256(groups, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(reach + b)));
        dark |= uint64_t(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(met, _mm256_setzero_si256())))) << b;
    }
    return ~dark;
}

#undef GAUSS_AVX2

} // namespace platform
#endif
