#include "platform/raster/kernels/blend_kernels.h"

#define BLEND_AVX2 __attribute__((target("avx2")))
// The shared blend pieces take this file's instruction set under clang (blend_lanes.h).
#ifdef __clang__
#define LANES_TARGET BLEND_AVX2
#endif

#include "platform/raster/kernels/blend_lanes.h"

#include <immintrin.h>
#include <utility>

namespace platform {
namespace {
    // The same identities as the AVX-512 kernels, eight pixels a group. The overloads are not always_inline for the
    // reason the AVX-512 ones are not: GCC would inline them into the generic templates, built without AVX2.
    //
    // [x] as the high half of (x + 128) * 257.
    BLEND_AVX2 inline U16x16 Over255(U16x16 x)
    {
        return U16x16(_mm256_mulhi_epu16(__m256i(x + 128), _mm256_set1_epi16(257)));
    }

    // [x w] by one rounded multiply with the weight's multiplier.
    BLEND_AVX2 inline U16x16 Weighed(U16x16 x, const Weight<U16x16>& w)
    {
        return U16x16(_mm256_mulhrs_epi16(__m256i(x), __m256i(w.multiplier)));
    }

    BLEND_AVX2 inline U16x16 AlphaLanes(U16x16 odd)
    {
        const __m256i alphaTwice = _mm256_broadcastsi128_si256(
            _mm_setr_epi8(2, -128, 2, -128, 6, -128, 6, -128, 10, -128, 10, -128, 14, -128, 14, -128));
        return U16x16(_mm256_shuffle_epi8(__m256i(odd), alphaTwice));
    }

    BLEND_AVX2 inline U8x32 AddSaturated(U8x32 s, U8x32 d)
    {
        return U8x32(_mm256_adds_epu8(__m256i(s), __m256i(d)));
    }

    // Two tests of the whole group: some pixel has a shown alpha bit, every pixel has all its alpha bits.
    BLEND_AVX2 inline GroupAlphas AlphasOf(const uint32_t* p, uint64_t shownBits, U16x16)
    {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const bool shown = !_mm256_testz_si256(pixels, _mm256_set1_epi32(int(uint32_t(shownBits))));
        const bool opaque = _mm256_testc_si256(pixels, _mm256_set1_epi32(int(0xFF000000u)));
        return { shown, opaque };
    }
} // namespace
} // namespace platform

#include "platform/raster/kernels/blend_groups.h"

namespace platform {
namespace {
    // The lanes of the first `pixels` (fewer than eight) of a group.
    [[gnu::always_inline]] BLEND_AVX2 inline __m256i FirstLanes(int pixels)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(pixels), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }

    [[gnu::always_inline]] BLEND_AVX2 inline __m256i LoadLanes(const uint32_t* p, __m256i lanes)
    {
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), lanes);
    }

    // A row's last pixels short of a group at dst: blend(lanes, group) works on a copy of them padded to a whole
    // group, stored back through the lanes.
    template <class Blend>
    [[gnu::always_inline]] BLEND_AVX2 inline void BlendLastGroup(uint32_t* dst, int pixels, const Blend& blend)
    {
        const __m256i lanes = FirstLanes(pixels);
        alignas(32) uint32_t group[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(group), LoadLanes(dst, lanes));
        blend(lanes, group);
        _mm256_maskstore_epi32(
            reinterpret_cast<int*>(dst), lanes, _mm256_load_si256(reinterpret_cast<const __m256i*>(group)));
    }

    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    BLEND_AVX2 void BlendGroups256(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        const int i = BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x16>(dst, src, 0, count, params);
        if (i == count)
            return;
        BlendLastGroup(
            dst + i, count - i, [&](__m256i lanes, uint32_t * d) BLEND_AVX2 __attribute__((always_inline)) {
                alignas(32) uint32_t s[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(s), LoadLanes(src + i, lanes));
                BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x16>(d, s, 0, 8, params);
            });
    }

    // t + [(u - t) f] in every 16-bit lane, given f7 = 128 f: the samplers' mix of two texels.
    [[gnu::always_inline]] BLEND_AVX2 inline __m256i Lerp256(__m256i t, __m256i u, __m256i f7)
    {
        return _mm256_add_epi16(t, _mm256_mulhrs_epi16(_mm256_sub_epi16(u, t), f7));
    }

    // MixBlendSpanFn eight pixels a group, leaving the groups too faint to show as the AVX-512 twin does.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    BLEND_AVX2 void MixBlendGroups256(uint32_t* __restrict dst, const uint32_t* top, const uint32_t* bottom, int count,
        uint32_t fy7, const BlendParams& params)
    {
        const GroupFigures<U16x16> figures = FiguresOf<U16x16>(params);
        const __m256i shownBits = _mm256_set1_epi32(int(uint32_t(params.shownAlphaBits)));
        const __m256i shownOddBits = _mm256_set1_epi32(int(uint32_t(params.shownAlphaBits) >> 8));
        const __m256i weight = _mm256_set1_epi32(int(fy7));
        const __m256i low = _mm256_set1_epi16(0xFF);
        const auto mixBlend = [&](__m256i t, __m256i b, uint32_t * onto) BLEND_AVX2 __attribute__((always_inline))
        {
            if (UseAlpha && _mm256_testz_si256(_mm256_or_si256(t, b), shownBits))
                return;
            const __m256i even = Lerp256(_mm256_and_si256(t, low), _mm256_and_si256(b, low), weight);
            const __m256i odd = Lerp256(_mm256_srli_epi16(t, 8), _mm256_srli_epi16(b, 8), weight);
            if (UseAlpha && _mm256_testz_si256(odd, shownOddBits))
                return;
            BlendGroup<Mode, UseAlpha, Bright, Full>(onto, Lanes<U16x16>{ U16x16(even), U16x16(odd) }, figures);
        };
        const auto load = [](const uint32_t* p) BLEND_AVX2 __attribute__((always_inline))
        {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        };
        int i = 0;
        for (; i + 8 <= count; i += 8)
            mixBlend(load(top + i), load(bottom + i), dst + i);
        if (i == count)
            return;
        BlendLastGroup(
            dst + i, count - i, [&](__m256i lanes, uint32_t * d) BLEND_AVX2 __attribute__((always_inline)) {
                mixBlend(LoadLanes(top + i, lanes), LoadLanes(bottom + i, lanes), d);
            });
    }

    template <int Mode, bool UseAlpha, bool Bright>
    void BlendSpan256(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if (params.param == 255)
            BlendGroups256<Mode, UseAlpha, Bright, true>(dst, src, count, params);
        else
            BlendGroups256<Mode, UseAlpha, Bright, false>(dst, src, count, params);
    }

    // The plain copy is left to the narrow loop, as with AVX-512.
    template <int Mode>
    constexpr BlendSpanFn kModeSpans256[2][2] = {
        { Mode == DX_BLEND_NONE ? nullptr : BlendSpan256<Mode, false, false>, BlendSpan256<Mode, false, true> },
        { BlendSpan256<Mode, true, false>, BlendSpan256<Mode, true, true> },
    };

    template <int Mode>
    constexpr std::pair<BlendSpanFn, std::array<MixBlendSpanFn, 2>> kMixingTwins256[2] = {
        { BlendSpan256<Mode, true, false>,
            { MixBlendGroups256<Mode, true, false, false>, MixBlendGroups256<Mode, true, false, true> } },
        { BlendSpan256<Mode, true, true>,
            { MixBlendGroups256<Mode, true, true, false>, MixBlendGroups256<Mode, true, true, true> } },
    };
#undef BLEND_AVX2
} // namespace

BlendSpanFn ModeSpan256(int mode, bool useAlpha, bool bright)
{
    switch (mode) {
    case DX_BLEND_ALPHA: return kModeSpans256<DX_BLEND_ALPHA>[useAlpha][bright];
    case DX_BLEND_ADD: return kModeSpans256<DX_BLEND_ADD>[useAlpha][bright];
    case DX_BLEND_SUB: return kModeSpans256<DX_BLEND_SUB>[useAlpha][bright];
    case DX_BLEND_MUL: return kModeSpans256<DX_BLEND_MUL>[useAlpha][bright];
    default: return kModeSpans256<DX_BLEND_NONE>[useAlpha][bright];
    }
}

MixBlendSpanFn MixingTwin256(BlendSpanFn blend, bool fullStrength)
{
    for (const auto* twins : { kMixingTwins256<DX_BLEND_ALPHA>, kMixingTwins256<DX_BLEND_ADD>,
             kMixingTwins256<DX_BLEND_SUB>, kMixingTwins256<DX_BLEND_MUL>, kMixingTwins256<DX_BLEND_NONE> })
        for (int k = 0; k < 2; ++k)
            if (twins[k].first == blend)
                return twins[k].second[fullStrength ? 1 : 0];
    return nullptr;
}

__attribute__((target("avx2"))) void AddSharesSpan256(
    uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&)
{
    AddShareTail(dst, shares, AddShareGroups<U8x32>(dst, shares, 0, count), count);
}

} // namespace platform
