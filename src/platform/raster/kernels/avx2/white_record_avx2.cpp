#include "platform/raster/frame/white_record.h"
#include "platform/raster/kernels/vector_kernels.h"

#include <immintrin.h>

namespace platform {

// Each group of sixteen as two compares of eight, the lanes past count loaded as 0, which is not white.
__attribute__((target("avx2"))) bool WhiteMasks256(const uint32_t* pixels, int count, uint16_t* masks)
{
    const __m256i white = _mm256_set1_epi32(int(WhiteRecord::kWhite));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const auto whiteOf = [&](int k) __attribute__((target("avx2")))
    {
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - k), lane);
        const __m256i p = _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels + k), lanes);
        return uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(p, white))));
    };
    uint32_t any = 0;
    for (int k = 0; k < count; k += 16) {
        const uint32_t mask = whiteOf(k) | whiteOf(k + 8) << 8;
        masks[k / 16] = uint16_t(mask);
        any |= mask;
    }
    return any != 0;
}

} // namespace platform
