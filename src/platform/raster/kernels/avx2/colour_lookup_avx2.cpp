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
    // The glow's levels make every byte below the middle black: the low half's shuffles are then left out.
    __m256i lowBytes = _mm256_setzero_si256();
    for (int k = 0; k < 8; ++k)
        lowBytes = _mm256_or_si256(lowBytes, low[k]);
    const bool lowBlack = _mm256_testz_si256(lowBytes, lowBytes);
    const auto lookUp = [&](const bool withLow) LOOKUP_AVX2 __attribute__((always_inline))
    {
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
            __m256i index = _mm256_and_si256(pixels, sevenBits);
            __m256i lows = _mm256_setzero_si256(), highs = _mm256_shuffle_epi8(high[0], index);
            if (withLow)
                lows = _mm256_shuffle_epi8(low[0], index);
            for (int k = 1; k < 8; ++k) {
                index = _mm256_sub_epi8(index, sixteenLess);
                if (withLow)
                    lows = _mm256_xor_si256(lows, _mm256_shuffle_epi8(low[k], index));
                highs = _mm256_xor_si256(highs, _mm256_shuffle_epi8(high[k], index));
            }
            const __m256i looked = _mm256_blendv_epi8(lows, highs, pixels);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(looked, pixels, alpha));
        }
        return i;
    };
    return lowBlack ? lookUp(false) : lookUp(true);
}

// A ramp's bytes in 16-bit lanes, the even bytes and the odd apart: x m is split into its high half and its low, and
// the offset carries into the high half exactly where the low half reaches 65536 less the offset.
LOOKUP_AVX2 int RampColours256(
    const uint32_t* in, uint32_t* out, int count, int below, int whole, uint32_t multiplier, uint32_t offset)
{
    const __m256i belowBytes = _mm256_set1_epi8(char(below)), low = _mm256_set1_epi16(0xFF);
    const __m256i m = _mm256_set1_epi16(short(multiplier)), carriesFrom = _mm256_set1_epi16(short(65536 - offset));
    const __m256i wholeMask = _mm256_set1_epi16(short(whole ? -1 : 0));
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    const auto ramp = [&](__m256i x) LOOKUP_AVX2 {
        const __m256i lowHalf = _mm256_mullo_epi16(x, m);
        const __m256i carry = _mm256_cmpeq_epi16(_mm256_max_epu16(lowHalf, carriesFrom), lowHalf);
        const __m256i y
            = _mm256_add_epi16(_mm256_sub_epi16(_mm256_mulhi_epu16(x, m), carry), _mm256_and_si256(x, wholeMask));
        return _mm256_min_epu16(y, low);
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i x = _mm256_subs_epu8(pixels, belowBytes);
        const __m256i even = ramp(_mm256_and_si256(x, low)), odd = ramp(_mm256_srli_epi16(x, 8));
        const __m256i ramped = _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(ramped, pixels, alpha));
    }
    return i;
}

#undef LOOKUP_AVX2

} // namespace platform
