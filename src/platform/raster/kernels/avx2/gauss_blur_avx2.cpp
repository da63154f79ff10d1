// The Gaussian blur's pass kernel built for AVX2: 32 bytes a block.
#include "platform/raster/kernels/gauss_kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <algorithm>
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

    template <int Pairs>
    GAUSS_AVX2 void ConvolveBlocks256(
        const __m256i* weights, int pairs, const uint8_t* const* rows, int outputs, uint8_t* const* out, int bytes)
    {
        for (int i = 0; i < bytes; i += 32) {
            const int at = std::min(i, bytes - 32);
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

GAUSS_AVX2 void ConvolvePairs256(
    const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs, uint8_t* const* out, int bytes)
{
    const __m256i* weights = reinterpret_cast<const __m256i*>(bytePairs);
    if (pairs == kEffectPairs)
        return ConvolveBlocks256<kEffectPairs>(weights, pairs, rows, outputs, out, bytes);
    ConvolveBlocks256<0>(weights, pairs, rows, outputs, out, bytes);
}

#undef GAUSS_AVX2

} // namespace platform
#endif
