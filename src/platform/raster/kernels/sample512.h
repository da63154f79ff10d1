// What every filtered path works out sixteen pixels at a time with AVX-512 (the turned draws' samplers and clear runs,
// the stretched draws, the glow pass): where the pixels sample, and the filter's weighted mix of two texels, rounded
// as the reference rounds it.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/kernels/texture_map.h"

#include <immintrin.h>

namespace platform {

#define SAMPLE512 __attribute__((target("avx512f,avx512bw")))

/// The positions of sixteen pixels along one axis from p by dp, less half a texel so that a texel's centre falls on
/// its whole position; they wrap in 32 bits as the scalar sampler's do.
[[gnu::always_inline]] SAMPLE512 inline __m512i FirstPositions512(int64_t p, int64_t dp)
{
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm512_sub_epi32(_mm512_add_epi32(_mm512_set1_epi32(int(uint32_t(p))),
                                _mm512_mullo_epi32(lanes, _mm512_set1_epi32(int(uint32_t(dp))))),
        _mm512_set1_epi32(int(kHalfTexel)));
}

/// (t (256 - f) + u f + 128) >> 8 in every 16-bit lane, given f << 7: that is t + ((u - t) f + 128) >> 8, and the
/// rounded high half of a product, (x y + 2^14) >> 15, gives the second term exactly in one step.
[[gnu::always_inline]] SAMPLE512 inline __m512i Lerp512(__m512i t, __m512i u, __m512i f7)
{
    return _mm512_add_epi16(t, _mm512_mulhrs_epi16(_mm512_sub_epi16(u, t), f7));
}

/// (a (256 - f) + b f + 128) / 256 for every byte of sixteen pixels, given f7 = 128 f in both 16-bit lanes of each
/// pixel: the even and the odd bytes apart, one multiply a byte.
[[gnu::always_inline]] SAMPLE512 inline __m512i MixBytes512(__m512i a, __m512i b, __m512i f7)
{
    const __m512i low = _mm512_set1_epi16(0xFF);
    const __m512i even = Lerp512(_mm512_and_si512(a, low), _mm512_and_si512(b, low), f7);
    const __m512i odd = Lerp512(_mm512_srli_epi16(a, 8), _mm512_srli_epi16(b, 8), f7);
    return _mm512_or_si512(even, _mm512_slli_epi16(odd, 8));
}

#undef SAMPLE512

} // namespace platform
#endif
