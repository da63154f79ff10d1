#include "platform/raster/kernels/vector_kernels.h"

#include <immintrin.h>

namespace platform {

// Eight pixels a step (the last under a mask, whose lanes read 0): a byte is at or above the limit when the limit is
// not above it, max(limit, byte) == byte; those of four steps gathered before a test.
__attribute__((target("avx2"))) bool ColoursBelow256(const uint32_t* row, int width, int limit)
{
    const __m256i least = _mm256_set1_epi8(char(limit));
    const __m256i colours = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int x = 0; x < width; x += 32) {
        __m256i above = _mm256_setzero_si256();
        for (int step = x; step < x + 32; step += 8) {
            const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - step), lane);
            const __m256i p = _mm256_maskload_epi32(reinterpret_cast<const int*>(row + step), lanes);
            above = _mm256_or_si256(above, _mm256_cmpeq_epi8(_mm256_max_epu8(p, least), p));
        }
        if (!_mm256_testz_si256(above, colours))
            return false;
    }
    return true;
}

} // namespace platform
