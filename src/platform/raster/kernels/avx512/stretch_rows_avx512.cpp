// The stretched draws' row blends and white trim built for AVX-512.
#include "platform/raster/kernels/stretch_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/kernels/sample512.h"

#include <immintrin.h>

namespace platform {

#define STRETCH_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace {
    [[gnu::always_inline]] STRETCH_AVX512 inline __mmask16 FirstLanes(int count)
    {
        return count >= 16 ? __mmask16(0xFFFF) : count <= 0 ? __mmask16(0) : __mmask16((1u << count) - 1);
    }

    // Sixteen pixels from p, or the lanes of `lanes` only (the others 0) when the run may end before them.
    template <bool Whole> [[gnu::always_inline]] STRETCH_AVX512 inline __m512i Load16(const void* p, __mmask16 lanes)
    {
        if constexpr (Whole)
            return _mm512_loadu_si512(p);
        return _mm512_maskz_loadu_epi32(lanes, p);
    }

    // The run of sixteen columns from i of a windowed source row's blend (below); Whole: all sixteen columns and the
    // 32 texels from the run's first lie in the row, so that nothing is masked.
    template <bool Whole>
    [[gnu::always_inline]] STRETCH_AVX512 inline void BlendWindow16(
        const uint32_t* row, int width, int i, int count, uint32_t* out)
    {
        const __mmask16 lanes = Whole ? __mmask16(0xFFFF) : FirstLanes(count - i);
        const ColumnTaps& columns = *columnsInUse;
        const int base = columns.windowStart[size_t(i / 16)];
        const __m512i near = Load16<Whole>(row + base, FirstLanes(width - base));
        const __m512i far = Load16<Whole>(row + base + 16, FirstLanes(width - base - 16));
        const __m512i left = _mm512_permutex2var_epi32(near, _mm512_loadu_si512(columns.windowX0.data() + i), far);
        const __m512i right = _mm512_permutex2var_epi32(near, _mm512_loadu_si512(columns.windowX1.data() + i), far);
        const __m512i mixed = MixBytes512(left, right, Load16<Whole>(columns.fractions.data() + i, lanes));
        if constexpr (Whole)
            _mm512_storeu_si512(out + i, mixed);
        else
            _mm512_mask_storeu_epi32(out + i, lanes, mixed);
    }
} // namespace

// For draws whose runs of sixteen columns each read within 32 neighbouring texels (ColumnTaps::windowed): the
// texels are picked from two loads of the row by a permute, much cheaper than a gather. The runs inside the row
// go without masks: working the masks out took as many instructions as the blend.
STRETCH_AVX512 void BlendSourceRow512(const uint32_t* row, int width, int from, int count, uint32_t* out)
{
    const ColumnTaps& columns = *columnsInUse;
    int i = from;
    for (; i + 16 <= count && columns.windowStart[size_t(i / 16)] + 32 <= width; i += 16)
        BlendWindow16<true>(row, width, i, count, out);
    for (; i < count; i += 16)
        BlendWindow16<false>(row, width, i, count, out);
}

// For the other draws (shrunk to about a half or less, so that a run spans 32 texels or more): each texel gathered.
STRETCH_AVX512 void BlendSourceRowGathered512(const uint32_t* row, int from, int count, uint32_t* out)
{
    const ColumnTaps& columns = *columnsInUse;
    const uint32_t* fractions = columns.fractions.data();
    for (int i = from; i < count; i += 16) {
        const __mmask16 lanes = FirstLanes(count - i);
        const __m512i left = _mm512_mask_i32gather_epi32(
            _mm512_setzero_si512(), lanes, _mm512_maskz_loadu_epi32(lanes, columns.x0.data() + i), row, 4);
        const __m512i right = _mm512_mask_i32gather_epi32(
            _mm512_setzero_si512(), lanes, _mm512_maskz_loadu_epi32(lanes, columns.x1.data() + i), row, 4);
        _mm512_mask_storeu_epi32(
            out + i, lanes, MixBytes512(left, right, _mm512_maskz_loadu_epi32(lanes, fractions + i)));
    }
}

STRETCH_AVX512 void MixRows512(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out)
{
    const __m512i fy7 = _mm512_set1_epi16(int16_t(fy << 7));
    int i = 0;
    for (; i + 16 <= count; i += 16)
        _mm512_storeu_si512(out + i, MixBytes512(_mm512_loadu_si512(top + i), _mm512_loadu_si512(bottom + i), fy7));
    if (i < count) {
        const __mmask16 lanes = FirstLanes(count - i);
        _mm512_mask_storeu_epi32(out + i, lanes,
            MixBytes512(_mm512_maskz_loadu_epi32(lanes, top + i), _mm512_maskz_loadu_epi32(lanes, bottom + i), fy7));
    }
}

// One compare a group, where the test above gathers its lanes through four moves to scalar registers. Flattened:
// the test may be inlined only into a function built for AVX-512.
__attribute__((target("avx512f"), flatten)) ShownColumns TrimWhiteGroups512(const uint32_t* row, int from, int to)
{
    return TrimGroups(
        from, to, [&](int at) __attribute__((target("avx512f"))) {
            return _mm512_cmpneq_epi32_mask(_mm512_loadu_si512(row + at), _mm512_set1_epi32(-1)) == 0;
        });
}

#undef STRETCH_AVX512

} // namespace platform
#endif
