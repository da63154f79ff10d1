#include "platform/blend_span.h"

#include "platform/colour_lookup.h"
#include "platform/dx.h"
#include "platform/sample512.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {
namespace {
    // A group of pixels as two vectors of 16-bit lanes, the even bytes (B, R) and the odd bytes (G, A) of each pixel:
    // splitting with a mask and a shift keeps the shuffle unit free for the rest of the loop. Groups are eight pixels
    // (U16x16) or, with AVX-512, sixteen (U16x32); the arithmetic is the same lane for lane.
    using U16x32 = uint16_t __attribute__((vector_size(64)));

    template <class V> struct Lanes {
        V even, odd;
    };
    using U32x16 = uint32_t __attribute__((vector_size(64)));
    using U8x32 = uint8_t __attribute__((vector_size(32)));
    using U8x64 = uint8_t __attribute__((vector_size(64)));
    // The same group as whole pixels and as bytes.
    template <class V> struct GroupTypes;
    template <> struct GroupTypes<U16x16> {
        using Pixels = U32x8;
        using Bytes = U8x32;
    };
    template <> struct GroupTypes<U16x32> {
        using Pixels = U32x16;
        using Bytes = U8x64;
    };
    template <class V> using PixelsOf = typename GroupTypes<V>::Pixels;
    template <class V> using BytesOf = typename GroupTypes<V>::Bytes;
    template <class V> inline constexpr int kGroupPixels = int(sizeof(V) / 4);

    // x / 255 rounded to nearest, exact for every x up to 65535 - 255.
    template <class V> [[gnu::always_inline]] constexpr V Over255(V x)
    {
        x += 128;
        return (x + (x >> 8)) >> 8;
    }

    // For each weight w of a draw (its blend parameter or a brightness), a multiplier m whose rounded high half of a
    // product, (x m + 2^14) >> 15, is [x w] for every byte x, so that [x w] takes one multiply with AVX-512
    // (vpmulhrsw). The least m that reaches [x w] for every x; that no x then overshoots is checked below.
    constexpr std::array<int16_t, 256> kWeightMultipliers = [] {
        std::array<int16_t, 256> multipliers{};
        for (int w = 0; w < 256; ++w) {
            int m = 0;
            for (int x = 1; x < 256; ++x) {
                m = std::max(m, (Over255(x * w) * 32768 - 16384 + x - 1) / x);
            }
            multipliers[size_t(w)] = int16_t(m);
        }
        return multipliers;
    }();
    constexpr bool EveryByteWeighsAsItsDivision()
    {
        for (int w = 0; w < 256; ++w)
            for (int x = 0; x < 256; ++x)
                if ((x * kWeightMultipliers[size_t(w)] + 16384) >> 15 != Over255(x * w))
                    return false;
        return true;
    }
    static_assert(EveryByteWeighsAsItsDivision());

    // A weight the same in every pixel of a draw, spread over a group, with its multiplier.
    template <class V> struct Weight {
        V value, multiplier;
    };

    // [x w] in every lane.
    template <class V> [[gnu::always_inline]] inline V Weighed(V x, const Weight<V>& w)
    {
        return Over255(x * w.value);
    }

    // The alpha of each pixel in both its lanes.
    template <class V> [[gnu::always_inline]] inline V AlphaLanes(V odd)
    {
        PixelsOf<V> alpha = PixelsOf<V>(odd) >> 16;
        return V(alpha | alpha << 16);
    }

#if defined(__x86_64__) && defined(__GNUC__)
#define BLEND_AVX512 __attribute__((target("avx512f,avx512bw")))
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
#endif

    template <class V> [[gnu::always_inline]] inline Lanes<V> LoadGroup(const uint32_t* p)
    {
        V raw;
        std::memcpy(&raw, p, sizeof raw);
        return { raw & 0x00FF, raw >> 8 };
    }

    template <class V> [[gnu::always_inline]] inline void StoreGroup(uint32_t* p, Lanes<V> v)
    {
        const PixelsOf<V> pixels = PixelsOf<V>(v.even | v.odd << 8) | 0xFF000000u;
        std::memcpy(p, &pixels, sizeof pixels);
    }

    // One channel pair of the blend, per lane; a is the source alpha in every lane of its pixel. Full: the
    // parameter is 255, so k is the source alpha itself.
    template <int Mode, bool UseAlpha, bool Full, class V>
    [[gnu::always_inline]] inline V BlendLanes(V s, V d, V a, const Weight<V>& param)
    {
        V k;
        if constexpr (UseAlpha) {
            k = Mode == DX_BLEND_NONE || Full ? a : Weighed(a, param);
        } else {
            if constexpr (Mode == DX_BLEND_NONE)
                return s;
            k = param.value;
        }
        if constexpr (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA) {
            return Over255(d * (255 - k) + s * k);
        } else {
            return Over255(d * (255 - k + Over255(k * s)));
        }
    }

    // The OR of three, in one instruction with AVX-512 (below).
    template <class P> [[gnu::always_inline]] inline P EitherOf(P a, P b, P c)
    {
        return a | b | c;
    }

    // min(255, s + d) in every byte, without leaving the bytes: d is capped at the room above s.
    template <class B> [[gnu::always_inline]] inline B AddSaturated(B s, B d)
    {
        const B room = ~s;
        return s + (d < room ? d : room);
    }

#if defined(__x86_64__) && defined(__GNUC__)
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
#endif

    // The blend parameter and the brightness of each byte lane, spread over a group.
    template <class V> struct GroupFigures {
        Weight<V> param, brightEven, brightOdd;
    };

    // The weight of the two lanes of each pixel: `high` in the upper lane, `low` in the lower. Spread as 32-bit words:
    // GCC built the 16-bit spread of a 64-byte vector lane by lane under masks, some 190 instructions at every call of
    // a blender with a parameter below 255, which turned draws make for every run.
    template <class V> [[gnu::always_inline]] inline Weight<V> WeightOf(uint16_t high, uint16_t low)
    {
        const auto multiplier = [](uint16_t w) { return uint32_t(uint16_t(kWeightMultipliers[w])); };
        return { V(PixelsOf<V>{} + (uint32_t(high) << 16 | low)),
            V(PixelsOf<V>{} + (multiplier(high) << 16 | multiplier(low))) };
    }

    template <class V> [[gnu::always_inline]] inline GroupFigures<V> FiguresOf(const BlendParams& params)
    {
        return { WeightOf<V>(params.param, params.param), WeightOf<V>(params.brightR, params.brightB),
            WeightOf<V>(255, params.brightG) };
    }

    // Blends the group s onto the one at dst.
    template <int Mode, bool UseAlpha, bool Bright, bool Full, class V>
    [[gnu::always_inline]] inline void BlendGroup(uint32_t* __restrict dst, Lanes<V> s, const GroupFigures<V>& figures)
    {
        const auto [param, brightEven, brightOdd] = figures;
        const V a = AlphaLanes(s.odd);
        if constexpr (Bright) {
            s.even = Weighed(s.even, brightEven);
            s.odd = Weighed(s.odd, brightOdd);
        }
        if constexpr (Mode == DX_BLEND_ADD || Mode == DX_BLEND_SUB) {
            // d + [s k] capped at 255, or d - [s k] at 0, is a saturating byte add or subtract of the shares: the
            // destination need not be split into lanes.
            const V k = UseAlpha ? (Full ? a : Weighed(a, param)) : param.value;
            const PixelsOf<V> even = PixelsOf<V>(Over255(s.even * k));
            const PixelsOf<V> odd = PixelsOf<V>(Over255(s.odd * k) << 8);
            BytesOf<V> d;
            std::memcpy(&d, dst, sizeof d);
            if constexpr (Mode == DX_BLEND_ADD) {
                // A share of alpha 255 gives every sum alpha 255: set as the share's bytes are put together.
                d = AddSaturated(BytesOf<V>(EitherOf(even, odd, PixelsOf<V>{} + 0xFF000000u)), d);
            } else {
                const BytesOf<V> share = BytesOf<V>(even | odd);
                d = BytesOf<V>(PixelsOf<V>(d - (d < share ? d : share)) | 0xFF000000u);
            }
            std::memcpy(dst, &d, sizeof d);
        } else {
            const Lanes<V> d = LoadGroup<V>(dst);
            StoreGroup(dst,
                Lanes<V>{ BlendLanes<Mode, UseAlpha, Full>(s.even, d.even, a, param),
                    BlendLanes<Mode, UseAlpha, Full>(s.odd, d.odd, a, param) });
        }
    }

    constexpr uint64_t kAlphaBytes = 0xFF000000FF000000u;

    // Whether a group has a pixel at or above the draw's faintest shown alpha (one with an alpha bit of
    // BlendParams::shownAlphaBits), and whether all its pixels are opaque.
    struct GroupAlphas {
        bool shows, opaque;
    };

    template <class V> [[gnu::always_inline]] inline GroupAlphas AlphasOf(const uint32_t* p, uint64_t shownBits, V)
    {
        // Read from p again for the blend rather than from q: a vector load of scalar stores stalls.
        uint64_t q[kGroupPixels<V> / 2];
        std::memcpy(q, p, sizeof q);
        uint64_t any = 0, all = kAlphaBytes;
        for (const uint64_t pair : q) {
            any |= pair;
            all &= pair;
        }
        return { (any & shownBits) != 0, (all & kAlphaBytes) == kAlphaBytes };
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // Two mask tests: GCC built the loop above for sixteen pixels through a copy on the stack, read back in halves.
    BLEND_AVX512 inline GroupAlphas AlphasOf(const uint32_t* p, uint64_t shownBits, U16x32)
    {
        const __m512i pixels = _mm512_loadu_si512(p);
        const __mmask16 shown = _mm512_test_epi32_mask(pixels, _mm512_set1_epi32(int(uint32_t(shownBits))));
        const __mmask16 opaque = _mm512_cmpge_epu32_mask(pixels, _mm512_set1_epi32(int(0xFF000000u)));
        return { shown != 0, opaque == 0xFFFF };
    }
#endif

    // Blends the whole groups of V from pixel i on; returns where it stopped.
    template <int Mode, bool UseAlpha, bool Bright, bool Full, class V>
    [[gnu::always_inline]] inline int BlendWholeGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int i, int count, const BlendParams& params)
    {
        constexpr int kPixels = kGroupPixels<V>;
        const GroupFigures<V> figures = FiguresOf<V>(params);
        // Read once: the stores to dst could be to params, for all the compiler knows.
        const uint64_t shownAlphaBits = params.shownAlphaBits;
        for (; i + kPixels <= count; i += kPixels) {
            if constexpr (UseAlpha) {
                const GroupAlphas alphas = AlphasOf(src + i, shownAlphaBits, V{});
                // A group too faint to show changes nothing: in any mode when fully transparent.
                if (!alphas.shows)
                    continue;
                // A fully opaque group at full strength is a copy when drawn plainly or alpha-blended, and a
                // saturating byte add when added.
                const bool opaque = alphas.opaque;
                if constexpr (Full && !Bright && (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA)) {
                    if (opaque) {
                        std::memcpy(dst + i, src + i, sizeof(V));
                        continue;
                    }
                } else if constexpr (Full && !Bright && Mode == DX_BLEND_ADD) {
                    if (opaque) {
                        BytesOf<V> s, d;
                        std::memcpy(&s, src + i, sizeof s);
                        std::memcpy(&d, dst + i, sizeof d);
                        const BytesOf<V> out = AddSaturated(s, d);
                        std::memcpy(dst + i, &out, sizeof out);
                        continue;
                    }
                }
            }
            BlendGroup<Mode, UseAlpha, Bright, Full>(dst + i, LoadGroup<V>(src + i), figures);
        }
        return i;
    }

    // The last pixels short of a group of eight, through a padded copy.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline void BlendTail(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int i, int count, const BlendParams& params)
    {
        if (i >= count)
            return;
        uint32_t s[8] = {}, d[8] = {};
        std::memcpy(s, src + i, size_t(count - i) * 4);
        std::memcpy(d, dst + i, size_t(count - i) * 4);
        BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x16>(d, s, 0, 8, params);
        std::memcpy(dst + i, d, size_t(count - i) * 4);
    }

    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline void BlendGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        const int i = BlendWholeGroups<Mode, UseAlpha, Bright, Full, U16x16>(dst, src, 0, count, params);
        BlendTail<Mode, UseAlpha, Bright, Full>(dst, src, i, count, params);
    }

    template <int Mode, bool UseAlpha, bool Bright>
    RASTER_LOOP void BlendSpan(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if constexpr (Mode == DX_BLEND_NONE && !UseAlpha && !Bright) {
            // Written with vectors: the compiler leaves the plain loop scalar.
            int i = 0;
            for (; i + 8 <= count; i += 8) {
                const U32x8 pixels = Load8(src + i) | 0xFF000000u;
                std::memcpy(dst + i, &pixels, sizeof pixels);
            }
            for (; i < count; ++i)
                dst[i] = src[i] | 0xFF000000u;
        } else if (params.param == 255) {
            BlendGroups<Mode, UseAlpha, Bright, true>(dst, src, count, params);
        } else {
            BlendGroups<Mode, UseAlpha, Bright, false>(dst, src, count, params);
        }
    }

#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    // A row's last pixels short of a group, fewer than sixteen at dst: blend(lanes, group) works on a copy of them
    // padded to a whole group, which is stored back through the lanes (a copy of a run of unknown length is a library
    // call, costly on short rows).
    template <class Blend>
    BLEND_AVX512 [[gnu::always_inline]] inline void BlendLastGroup(uint32_t* dst, int pixels, const Blend& blend)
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
#endif

    // An additive draw without source alpha or brightness adds the same share of every source byte: one table
    // lookup a byte, where the processor looks bytes up in vectors.
    void AddScaledSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        AddLookedUpColours(src, dst, count, params.scaled.data());
    }

    // Adds the whole groups of B (bytes) of shares from pixel i on; returns where it stopped.
    template <class B>
    [[gnu::always_inline]] inline int AddShareGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict shares, int i, int count)
    {
        constexpr int kPixels = int(sizeof(B) / 4);
        for (; i + kPixels <= count; i += kPixels) {
            B s, d;
            std::memcpy(&s, shares + i, sizeof s);
            std::memcpy(&d, dst + i, sizeof d);
            const B out = AddSaturated(s, d);
            std::memcpy(dst + i, &out, sizeof out);
        }
        return i;
    }

    [[gnu::always_inline]] inline void AddShareTail(
        uint32_t* __restrict dst, const uint32_t* __restrict shares, int i, int count)
    {
        for (; i < count; ++i) {
            U8x16 s{}, d{};
            std::memcpy(&s, shares + i, 4);
            std::memcpy(&d, dst + i, 4);
            const U8x16 out = AddSaturated(s, d);
            std::memcpy(dst + i, &out, 4);
        }
    }

    RASTER_LOOP void AddSharesSpan(
        uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&)
    {
        AddShareTail(dst, shares, AddShareGroups<U8x32>(dst, shares, 0, count), count);
    }

#if defined(__x86_64__) && defined(__GNUC__)
    __attribute__((target("avx512f,avx512bw"))) void AddSharesWideSpan(
        uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&)
    {
        const int i = AddShareGroups<U8x64>(dst, shares, 0, count);
        AddShareTail(dst, shares, AddShareGroups<U8x32>(dst, shares, i, count), count);
    }
#endif

    template <int Mode>
    constexpr BlendSpanFn kModeSpans[2][2] = {
        { BlendSpan<Mode, false, false>, BlendSpan<Mode, false, true> },
        { BlendSpan<Mode, true, false>, BlendSpan<Mode, true, true> },
    };
#if defined(__x86_64__) && defined(__GNUC__)
    // The plain copy (no blend, alpha or brightness) is bound by memory and keeps its narrow loop.
    template <int Mode>
    constexpr BlendSpanFn kWideModeSpans[2][2] = {
        { Mode == DX_BLEND_NONE ? BlendSpan<Mode, false, false> : BlendWideSpan<Mode, false, false>,
            BlendWideSpan<Mode, false, true> },
        { BlendWideSpan<Mode, true, false>, BlendWideSpan<Mode, true, true> },
    };
#endif

#if defined(__x86_64__) && defined(__GNUC__)
    // The mixing twins of each wide blend with source alpha, in the order of kWideModeSpans' second row: below and at
    // full strength, chosen once a draw rather than on every row.
    template <int Mode>
    constexpr std::pair<BlendSpanFn, std::array<MixBlendSpanFn, 2>> kMixingTwins[2] = {
        { BlendWideSpan<Mode, true, false>,
            { MixBlendWideGroups<Mode, true, false, false>, MixBlendWideGroups<Mode, true, false, true> } },
        { BlendWideSpan<Mode, true, true>,
            { MixBlendWideGroups<Mode, true, true, false>, MixBlendWideGroups<Mode, true, true, true> } },
    };
#endif

    template <int Mode> BlendSpanFn ModeSpan(int useAlpha, int bright)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx512())
            return kWideModeSpans<Mode>[useAlpha][bright];
#endif
        return kModeSpans<Mode>[useAlpha][bright];
    }
} // namespace

std::array<uint8_t, 256> ScaledShares(int strength)
{
    std::array<uint8_t, 256> shares;
    for (int s = 0; s < 256; ++s) {
        const int x = s * strength + 128;
        shares[size_t(s)] = uint8_t((x + (x >> 8)) >> 8);
    }
    return shares;
}

SpanBlender SelectBlender(const DrawState& state, bool useSourceAlpha, bool applyBright)
{
    SpanBlender blender;
    const bool bright = applyBright && (state.brightR & state.brightG & state.brightB) != 255;
    blender.params.param = uint16_t(state.blendParam);
    blender.params.brightR = uint16_t(state.brightR);
    blender.params.brightG = uint16_t(state.brightG);
    blender.params.brightB = uint16_t(state.brightB);
    const int faintest = FaintestShownAlpha(state);
    if (faintest <= 255) {
        const uint64_t bits = 0xFFu & ~((std::bit_floor(unsigned(faintest)) - 1));
        blender.params.shownAlphaBits = bits << 24 | bits << 56;
    }
    const int a = useSourceAlpha ? 1 : 0;
    const int b = bright ? 1 : 0;
    switch (state.blendMode) {
    case DX_BLEND_ALPHA: blender.fn = ModeSpan<DX_BLEND_ALPHA>(a, b); break;
    case DX_BLEND_ADD:
        blender.fn = ModeSpan<DX_BLEND_ADD>(a, b);
        blender.keepsWhite = true;
        if (a == 0 && b == 0 && HasVectorLookUp()) {
            blender.params.scaled = ScaledShares(state.blendParam);
            blender.fn = AddScaledSpan;
        }
        break;
    case DX_BLEND_SUB: blender.fn = ModeSpan<DX_BLEND_SUB>(a, b); break;
    case DX_BLEND_MUL: blender.fn = ModeSpan<DX_BLEND_MUL>(a, b); break;
    default: return { ModeSpan<DX_BLEND_NONE>(a, b), blender.params };
    }
    // Every weighted mode leaves the destination as it is at strength 0.
    if (state.blendParam == 0)
        blender.fn = nullptr;
    return blender;
}

int FaintestShownAlpha(const DrawState& state)
{
    switch (state.blendMode) {
    case DX_BLEND_ALPHA:
    case DX_BLEND_ADD:
    case DX_BLEND_SUB:
    case DX_BLEND_MUL:
        // [x] is 0 exactly for x below 128.
        return state.blendParam == 0 ? 256 : (128 + state.blendParam - 1) / state.blendParam;
    default: return 1;
    }
}

MixBlendSpanFn MixingBlendOf([[maybe_unused]] const SpanBlender& blend)
{
#if defined(__x86_64__) && defined(__GNUC__)
    for (const auto* twins : { kMixingTwins<DX_BLEND_ALPHA>, kMixingTwins<DX_BLEND_ADD>, kMixingTwins<DX_BLEND_SUB>,
             kMixingTwins<DX_BLEND_MUL>, kMixingTwins<DX_BLEND_NONE> })
        for (int k = 0; k < 2; ++k)
            if (twins[k].first == blend.fn)
                return twins[k].second[blend.params.param == 255 ? 1 : 0];
#endif
    return nullptr;
}

bool AddsWholeShares(const DrawState& state, bool useSourceAlpha, bool applyBright)
{
    const bool bright = applyBright && (state.brightR & state.brightG & state.brightB) != 255;
    return state.blendMode == DX_BLEND_ADD && state.blendParam == 255 && useSourceAlpha && !bright;
}

void AddedShares(const uint32_t* src, int count, uint32_t* out)
{
    for (int i = 0; i < count; ++i) {
        const uint32_t a = src[i] >> 24;
        uint32_t share = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t x = (src[i] >> shift & 255) * a + 128;
            share |= ((x + (x >> 8)) >> 8) << shift;
        }
        out[i] = share;
    }
}

SpanBlender SelectShareAdder()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx512())
        return { AddSharesWideSpan, {}, true };
#endif
    return { AddSharesSpan, {}, true };
}

} // namespace platform
