// What the filtered paths work out eight pixels at a time with AVX2, on the identities of sample512.h: where the
// pixels sample, and the filter's weighted mix of two texels, rounded as the reference rounds it.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/kernels/texture_map.h"

#include <immintrin.h>

namespace platform {

#define SAMPLE256 __attribute__((target("avx2")))

/// The positions of eight pixels along one axis from p by dp, less half a texel so that a texel's centre falls on
/// its whole position; they wrap in 32 bits as the scalar sampler's do.
[[gnu::always_inline]] SAMPLE256 inline __m256i FirstPositions256(int64_t p, int64_t dp)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int64_t first = p - kHalfTexel;
    return _mm256_add_epi32(
        _mm256_set1_epi32(int(uint32_t(first))), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(dp)))));
}

/// t + ((u - t) f + 128) >> 8 in every 16-bit lane, given f << 7, by one rounded multiply (Lerp512).
[[gnu::always_inline]] SAMPLE256 inline __m256i Lerp256(__m256i t, __m256i u, __m256i f7)
{
    return _mm256_add_epi16(t, _mm256_mulhrs_epi16(_mm256_sub_epi16(u, t), f7));
}

/// (a (256 - f) + b f + 128) / 256 for every byte of eight pixels, given f7 = 128 f in both 16-bit lanes of each
/// pixel: the even and the odd bytes apart, one multiply a byte.
[[gnu::always_inline]] SAMPLE256 inline __m256i MixBytes256(__m256i a, __m256i b, __m256i f7)
{
    const __m256i low = _mm256_set1_epi16(0xFF);
    const __m256i even = Lerp256(_mm256_and_si256(a, low), _mm256_and_si256(b, low), f7);
    const __m256i odd = Lerp256(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8), f7);
    return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

/// The lanes below `count` (all eight from 8 on, none from 0 down) as a mask for the masked loads and stores.
[[gnu::always_inline]] SAMPLE256 inline __m256i FirstLanes256(int count)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

#undef SAMPLE256

} // namespace platform
#endif
