#include "platform/raster/kernels/blend_kernels.h"

#define BLEND_AVX512 __attribute__((target("avx512f,avx512bw")))
// The shared blend pieces take this file's instruction set under clang (blend_lanes.h).
#ifdef __clang__
#define LANES_TARGET BLEND_AVX512
#endif

#include "platform/raster/kernels/blend_lanes.h"
#include "platform/raster/kernels/sample512.h"

#include <immintrin.h>
#include <utility>

namespace platform {
namespace {
    // The overloads for sixteen pixels are not always_inline: GCC would then inline them into the generic templates
    // first, which are built without AVX-512, and refuse. They are inlined into the loops that have it.
    //
    // With y = x + 128, (y + y / 256) / 256 is the high half of y * 257: one multiply where two shifts and an add
    // did it, on the one port shifts and multiplies of this width share.
    BLEND_AVX512 inline U16x32 Over255(U16x32 x)
    {
        return U16x32(_mm512_mulhi_epu16(__m512i(x + 128), _mm512_set1_epi16(257)));
    }

    // One rounded multiply where the product and Over255 took three.
    BLEND_AVX512 inline U16x32 Weighed(U16x32 x, const Weight<U16x32>& w)
    {
        return U16x32(_mm512_mulhrs_epi16(__m512i(x), __m512i(w.multiplier)));
    }

    // A byte shuffle, which runs beside the multiplies, in place of two shifts and an OR.
    BLEND_AVX512 inline U16x32 AlphaLanes(U16x32 odd)
    {
        const __m512i alphaTwice = _mm512_broadcast_i32x4(
            _mm_setr_epi8(2, -128, 2, -128, 6, -128, 6, -128, 10, -128, 10, -128, 14, -128, 14, -128));
        return U16x32(_mm512_shuffle_epi8(__m512i(odd), alphaTwice));
    }

    // One saturating add where GCC built the cap above as three instructions.
    BLEND_AVX512 inline U8x64 AddSaturated(U8x64 s, U8x64 d)
    {
        return U8x64(_mm512_adds_epu8(__m512i(s), __m512i(d)));
    }

    // One instruction where GCC kept the two ORs of the generic form.
    BLEND_AVX512 inline U32x16 EitherOf(U32x16 a, U32x16 b, U32x16 c)
    {
        return U32x16(_mm512_ternarylogic_epi32(__m512i(a), __m512i(b), __m512i(c), 0xFE));
    }

    // Two mask tests: GCC built the loop above for sixteen pixels through a copy on the stack, read back in halves.
    BLEND_AVX512 inline GroupAlphas AlphasOf(const uint32_t* p, uint64_t shownBits, U16x32)
    {
        const __m512i pixels = _mm512_loadu_si512(p);
        const __mmask16 shown = _mm512_test_epi32_mask(pixels, _mm512_set1_epi32(int(uint32_t(shownBits))));
        const __mmask16 opaque = _mm512_cmpge_epu32_mask(pixels, _mm512_set1_epi32(int(0xFF000000u)));
        return { shown != 0, opaque == 0xFFFF };
    }
} // namespace
} // namespace platform

#include "platform/raster/kernels/blend_groups.h"

namespace platform {
namespace {
// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    // A row's last pixels short of a group, fewer than sixteen at dst: blend(lanes, group) works on a copy of them
    // padded to a whole group, which is stored back through the lanes (a copy of a run of unknown length is a library
    // call, costly on short rows).
    template <class Blend>
    [[gnu::always_inline]] BLEND_AVX512 inline void BlendLastGroup(uint32_t* dst, int pixels, const Blend& blend)
    {
        const __mmask16 lanes = __mmask16((1u << pixels) - 1);
        alignas(64) uint32_t group[16];
        _mm512_store_si512(group, _mm512_maskz_loadu_epi32(lanes, dst));
        blend(lanes, group);
        _mm512_mask_storeu_epi32(dst, lanes, _mm512_load_si512(group));
    }

    // BlendGroups with sixteen pixels a group, the last pixels short of a group through BlendLastGroup.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    BLEND_AVX512 void BlendWideGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        const int i = BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x32>(dst, src, 0, count, params);
        if (i == count)
            return;
        BlendLastGroup(
            dst + i, count - i, [&](__mmask16 lanes, uint32_t * d) BLEND_AVX512 __attribute__((always_inline)) {
                alignas(64) uint32_t s[16];
                _mm512_store_si512(s, _mm512_maskz_loadu_epi32(lanes, src + i));
                BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x32>(d, s, 0, 16, params);
            });
    }

    // The mix of two rows blended a group at a time, its even and odd bytes going from the mix to the blend without
    // being put together. With source alpha, a group whose two rows have no alpha bit the draw shows is left before
    // it is mixed (a mixed alpha lies between the two it mixes, so it has none either), and a mixed group without one
    // before it is blended. Full-strength opaque groups take the blend's arithmetic, which gives what its shortcuts do.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    BLEND_AVX512 void MixBlendWideGroups(uint32_t* __restrict dst, const uint32_t* top, const uint32_t* bottom,
        int count, uint32_t fy7, const BlendParams& params)
    {
        const GroupFigures<U16x32> figures = FiguresOf<U16x32>(params);
        const __m512i shownBits = _mm512_set1_epi32(int(uint32_t(params.shownAlphaBits)));
        // In the odd bytes' lanes a pixel's alpha is the low byte of its high lane.
        const __m512i shownOddBits = _mm512_set1_epi32(int(uint32_t(params.shownAlphaBits) >> 8));
        const __m512i weight = _mm512_set1_epi32(int(fy7));
        const __m512i low = _mm512_set1_epi16(0xFF);
        // Mixes a group of the two rows and blends it onto `onto`, unless too faint.
        const auto mixBlend = [&](__m512i t, __m512i b, uint32_t * onto) BLEND_AVX512 __attribute__((always_inline))
        {
            if (UseAlpha && _mm512_test_epi32_mask(_mm512_or_si512(t, b), shownBits) == 0)
                return;
            const __m512i even = Lerp512(_mm512_and_si512(t, low), _mm512_and_si512(b, low), weight);
            const __m512i odd = Lerp512(_mm512_srli_epi16(t, 8), _mm512_srli_epi16(b, 8), weight);
            if (UseAlpha && _mm512_test_epi32_mask(odd, shownOddBits) == 0)
                return;
            BlendGroup<Mode, UseAlpha, Bright, Full>(onto, Lanes<U16x32>{ U16x32(even), U16x32(odd) }, figures);
        };
        int i = 0;
        for (; i + 16 <= count; i += 16)
            mixBlend(_mm512_loadu_si512(top + i), _mm512_loadu_si512(bottom + i), dst + i);
        if (i == count)
            return;
        BlendLastGroup(
            dst + i, count - i, [&](__mmask16 lanes, uint32_t * d) BLEND_AVX512 __attribute__((always_inline)) {
                mixBlend(_mm512_maskz_loadu_epi32(lanes, top + i), _mm512_maskz_loadu_epi32(lanes, bottom + i), d);
            });
    }
#pragma GCC diagnostic pop
#undef BLEND_AVX512

    template <int Mode, bool UseAlpha, bool Bright>
    void BlendWideSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if (params.param == 255)
            BlendWideGroups<Mode, UseAlpha, Bright, true>(dst, src, count, params);
        else
            BlendWideGroups<Mode, UseAlpha, Bright, false>(dst, src, count, params);
    }

    // The plain copy (no blend, alpha or brightness) is bound by memory and keeps its narrow loop, which ModeSpan
    // picks.
    template <int Mode>
    constexpr BlendSpanFn kWideModeSpans[2][2] = {
        { Mode == DX_BLEND_NONE ? nullptr : BlendWideSpan<Mode, false, false>, BlendWideSpan<Mode, false, true> },
        { BlendWideSpan<Mode, true, false>, BlendWideSpan<Mode, true, true> },
    };

    // full strength, chosen once a draw rather than on every row.
    template <int Mode>
    constexpr std::pair<BlendSpanFn, std::array<MixBlendSpanFn, 2>> kMixingTwins[2] = {
        { BlendWideSpan<Mode, true, false>,
            { MixBlendWideGroups<Mode, true, false, false>, MixBlendWideGroups<Mode, true, false, true> } },
        { BlendWideSpan<Mode, true, true>,
            { MixBlendWideGroups<Mode, true, true, false>, MixBlendWideGroups<Mode, true, true, true> } },
    };
} // namespace

BlendSpanFn ModeSpan512(int mode, bool useAlpha, bool bright)
{
    switch (mode) {
    case DX_BLEND_ALPHA: return kWideModeSpans<DX_BLEND_ALPHA>[useAlpha][bright];
    case DX_BLEND_ADD: return kWideModeSpans<DX_BLEND_ADD>[useAlpha][bright];
    case DX_BLEND_SUB: return kWideModeSpans<DX_BLEND_SUB>[useAlpha][bright];
    case DX_BLEND_MUL: return kWideModeSpans<DX_BLEND_MUL>[useAlpha][bright];
    default: return kWideModeSpans<DX_BLEND_NONE>[useAlpha][bright];
    }
}

MixBlendSpanFn MixingTwin512(BlendSpanFn blend, bool fullStrength)
{
    for (const auto* twins : { kMixingTwins<DX_BLEND_ALPHA>, kMixingTwins<DX_BLEND_ADD>, kMixingTwins<DX_BLEND_SUB>,
             kMixingTwins<DX_BLEND_MUL>, kMixingTwins<DX_BLEND_NONE> })
        for (int k = 0; k < 2; ++k)
            if (twins[k].first == blend)
                return twins[k].second[fullStrength ? 1 : 0];
    return nullptr;
}

__attribute__((target("avx512f,avx512bw"))) void AddSharesSpan512(
    uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&)
{
    const int i = AddShareGroups<U8x64>(dst, shares, 0, count);
    AddShareTail(dst, shares, AddShareGroups<U8x32>(dst, shares, i, count), count);
}

} // namespace platform
