#include "platform/raster/kernels/vector_kernels.h"

#include <immintrin.h>

namespace platform {

#define LOOKUP_AVX2 __attribute__((target("avx2")))

// A byte shuffle looks up sixteen entries, and gives 0 where its index has the top bit set. Eight shuffles cover half
// the table: shuffle k reads the index less 16 k, which is negative (0) below the k-th sixteen and lands on its
// entries from there on, so its sixteen entries are stored as the k-th sixteen xor the one before and the shuffles'
// xor leaves the index's own sixteen. The index's low seven bits look up both halves; its top bit picks one.
LOOKUP_AVX2 int LookUpColours256(const uint32_t* in, uint32_t* out, int count, const uint8_t* table)
{
    __m256i low[8], high[8];
    for (int k = 0; k < 8; ++k) {
        const auto sixteen = [&](int at) LOOKUP_AVX2 {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(table + at));
            return at % 128 == 0
                ? here
                : _mm_xor_si128(here, _mm_loadu_si128(reinterpret_cast<const __m128i*>(table + at - 16)));
        };
        low[k] = _mm256_broadcastsi128_si256(sixteen(16 * k));
        high[k] = _mm256_broadcastsi128_si256(sixteen(128 + 16 * k));
    }
    const __m256i sevenBits = _mm256_set1_epi8(0x7F), sixteenLess = _mm256_set1_epi8(16);
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i index = _mm256_and_si256(pixels, sevenBits);
        __m256i lows = _mm256_shuffle_epi8(low[0], index), highs = _mm256_shuffle_epi8(high[0], index);
        for (int k = 1; k < 8; ++k) {
            index = _mm256_sub_epi8(index, sixteenLess);
            lows = _mm256_xor_si256(lows, _mm256_shuffle_epi8(low[k], index));
            highs = _mm256_xor_si256(highs, _mm256_shuffle_epi8(high[k], index));
        }
        const __m256i looked = _mm256_blendv_epi8(lows, highs, pixels);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(looked, pixels, alpha));
    }
    return i;
}

#undef LOOKUP_AVX2

} // namespace platform
