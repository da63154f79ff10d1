#include "platform/raster/kernels/vector_kernels.h"

#include <immintrin.h>

namespace platform {

// Sixteen pixels a step (the last under a mask, whose lanes read 0), the bytes at or above the limit
// gathered over four steps before a test. `limit` is above 0.
__attribute__((target("avx512f,avx512bw"))) bool ColoursBelow512(const uint32_t* row, int width, int limit)
{
    const __m512i least = _mm512_set1_epi8(char(limit));
    for (int x = 0; x < width; x += 64) {
        __mmask64 above = 0;
        for (int step = x; step < x + 64; step += 16) {
            const int left = width - step;
            const __mmask16 lanes = left >= 16 ? 0xFFFF : left <= 0 ? 0 : __mmask16((1u << left) - 1);
            above |= _mm512_cmpge_epu8_mask(_mm512_maskz_loadu_epi32(lanes, row + step), least);
        }
        if (above & __mmask64(0x7777777777777777u))
            return false;
    }
    return true;
}

} // namespace platform
