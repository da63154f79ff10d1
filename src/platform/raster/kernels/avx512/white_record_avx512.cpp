/*
 * Compares pixels with white sixteen at a time, writes one 16-bit mask a group, its lowest bit the
 * first pixel, and returns whether any matched.
 */
#include "platform/raster/frame/white_record.h"
#include "platform/raster/kernels/vector_kernels.h"

#include <immintrin.h>

namespace platform {

__attribute__((target("avx512f"))) bool WhiteMasks512(const uint32_t* pixels, int count, uint16_t* masks)
{
    const __m512i white = _mm512_set1_epi32(int(WhiteRecord::kWhite));
    uint32_t any = 0;
    for (int k = 0; k < count; k += 16) {
        // For a count of 20 the second group has 4 left: lanes is 0xF, so the 12 pixels past the
        // end are neither read nor marked white.
        const __mmask16 lanes = count - k >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << (count - k)) - 1);
        const __mmask16 mask = _mm512_mask_cmpeq_epi32_mask(lanes, _mm512_maskz_loadu_epi32(lanes, pixels + k), white);
        masks[k / 16] = mask;
        any |= mask;
    }
    return any != 0;
}

} // namespace platform
