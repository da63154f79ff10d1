// The stretched draws' row blends and white trim built for AVX2: those of stretch_rows_avx512.cpp on eight columns a
// run, mixing by the same rounded multiply.
#include "platform/raster/kernels/stretch_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/kernels/sample256.h"

#include <immintrin.h>

namespace platform {

#define STRETCH_AVX2 __attribute__((target("avx2")))

namespace {
    // Eight pixels from p, or the lanes of `lanes` only (the others 0) when the run may end before them.
    template <bool Whole> [[gnu::always_inline]] STRETCH_AVX2 inline __m256i Load8Of(const void* p, __m256i lanes)
    {
        if constexpr (Whole)
            return _mm256_loadu_si256(static_cast<const __m256i*>(p));
        return _mm256_maskload_epi32(static_cast<const int*>(p), lanes);
    }

    // The texels at `at` (0 to 15) of the window whose first eight are `near` and next eight `far`: both halves
    // permuted by the index's low three bits, its fourth bit choosing between them.
    [[gnu::always_inline]] STRETCH_AVX2 inline __m256i PickFromWindow(__m256i near, __m256i far, __m256i at)
    {
        return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(near, at)),
            _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(far, at)), _mm256_castsi256_ps(_mm256_slli_epi32(at, 28))));
    }

    // The run of eight columns from i of a windowed source row's blend; Whole: all eight columns and the 16 texels
    // from the run's first lie in the row, so that nothing is masked.
    template <bool Whole>
    [[gnu::always_inline]] STRETCH_AVX2 inline void BlendWindow8(
        const uint32_t* row, int width, int i, int count, uint32_t* out)
    {
        const __m256i lanes = FirstLanes256(count - i);
        const ColumnTaps& columns = *columnsInUse;
        const int base = columns.windowStart[size_t(i / 8)];
        const __m256i near = Load8Of<Whole>(row + base, FirstLanes256(width - base));
        const __m256i far = Load8Of<Whole>(row + base + 8, FirstLanes256(width - base - 8));
        const __m256i left = PickFromWindow(near, far, Load8Of<true>(columns.windowX0.data() + i, lanes));
        const __m256i right = PickFromWindow(near, far, Load8Of<true>(columns.windowX1.data() + i, lanes));
        const __m256i mixed = MixBytes256(left, right, Load8Of<Whole>(columns.fractions.data() + i, lanes));
        if constexpr (Whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), mixed);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), lanes, mixed);
    }
} // namespace

// For draws whose runs of eight columns each read within 16 neighbouring texels (ColumnTaps::windowed): the texels
// are picked from two loads of the row by two permutes and a blend.
STRETCH_AVX2 void BlendSourceRow256(const uint32_t* row, int width, int from, int count, uint32_t* out)
{
    const ColumnTaps& columns = *columnsInUse;
    int i = from;
    for (; i + 8 <= count && columns.windowStart[size_t(i / 8)] + 16 <= width; i += 8)
        BlendWindow8<true>(row, width, i, count, out);
    for (; i < count; i += 8)
        BlendWindow8<false>(row, width, i, count, out);
}

// For the other draws: each texel gathered.
STRETCH_AVX2 void BlendSourceRowGathered256(const uint32_t* row, int from, int count, uint32_t* out)
{
    const ColumnTaps& columns = *columnsInUse;
    const int* x0 = reinterpret_cast<const int*>(columns.x0.data());
    const int* x1 = reinterpret_cast<const int*>(columns.x1.data());
    const int* fractions = reinterpret_cast<const int*>(columns.fractions.data());
    const int* texels = reinterpret_cast<const int*>(row);
    for (int i = from; i < count; i += 8) {
        const __m256i lanes = FirstLanes256(count - i);
        const __m256i left = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), texels, _mm256_maskload_epi32(x0 + i, lanes), lanes, 4);
        const __m256i right = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), texels, _mm256_maskload_epi32(x1 + i, lanes), lanes, 4);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), lanes,
            MixBytes256(left, right, _mm256_maskload_epi32(fractions + i, lanes)));
    }
}

STRETCH_AVX2 void MixRows256(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out)
{
    const __m256i fy7 = _mm256_set1_epi16(int16_t(fy << 7));
    int i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
            MixBytes256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + i)),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + i)), fy7));
    if (i < count) {
        const __m256i lanes = FirstLanes256(count - i);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), lanes,
            MixBytes256(_mm256_maskload_epi32(reinterpret_cast<const int*>(top + i), lanes),
                _mm256_maskload_epi32(reinterpret_cast<const int*>(bottom + i), lanes), fy7));
    }
}

// One test a group: the carry flag of a test against all ones is set when every bit of the two halves' AND is.
__attribute__((target("avx2"), flatten)) ShownColumns TrimWhiteGroups256(const uint32_t* row, int from, int to)
{
    return TrimGroups(
        from, to, [&](int at) __attribute__((target("avx2"))) {
            const __m256i both = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + at)),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + at + 8)));
            return _mm256_testc_si256(both, _mm256_set1_epi32(-1)) != 0;
        });
}

#undef STRETCH_AVX2

} // namespace platform
#endif
