/*
 * Chooses, once a draw, the function that blends a run of source pixels onto the destination, and
 * holds the plain versions used where no wider kernel applies. SelectBlender turns the draw state
 * into a SpanBlender: a function pointer with the parameters it is handed for each span. Additive
 * draws have two shorter routes: a table of shares when the strength alone weights the source, and
 * shares worked out beforehand by AddedShares, which the blender from SelectShareAdder then adds.
 * The routes have to round alike, because the processor and the draw decide which one runs.
 */
#include "platform/raster/kernels/blend_span.h"

#include "platform/dx.h"
#include "platform/raster/kernels/blend_groups.h"
#include "platform/raster/kernels/blend_kernels.h"
#include "platform/raster/kernels/blend_lanes.h"
#include "platform/raster/kernels/colour_lookup.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <bit>

namespace platform {
namespace {
    // The last pixels short of a group of eight, through a padded copy.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline void BlendTail(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int i, int count, const BlendParams& params)
    {
        if (i >= count)
            return;
        // The kernel is run on eight pixels however few are left, so the rest of these arrays
        // stays zero and neither row is touched beyond count. With count 21 and i 16, five pixels
        // are copied in and the same five back.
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

    // The plain path; the wide kernels (blend_kernels.h) take every blend but the plain copy where the processor has
    // them.
    template <int Mode, bool UseAlpha, bool Bright>
    void BlendSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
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
            // [a 255] is a, so at full strength the weight k is the source alpha itself. The test
            // sits here, outside the loop over the pixels.
            BlendGroups<Mode, UseAlpha, Bright, true>(dst, src, count, params);
        } else {
            BlendGroups<Mode, UseAlpha, Bright, false>(dst, src, count, params);
        }
    }

    // An additive draw without source alpha or brightness adds the same share of every source byte: one table
    // lookup a byte, where the processor looks bytes up in vectors.
    void AddScaledSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        AddLookedUpColours(src, dst, count, params.scaled.data());
    }

    void AddSharesSpan(uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&)
    {
        AddShareTail(dst, shares, AddShareGroups<U8x32>(dst, shares, 0, count), count);
    }

    // Indexed by source alpha, then by brightness. Both indices must be 0 or 1, so SelectBlender
    // makes them from its bools.
    template <int Mode>
    constexpr BlendSpanFn kModeSpans[2][2] = {
        { BlendSpan<Mode, false, false>, BlendSpan<Mode, false, true> },
        { BlendSpan<Mode, true, false>, BlendSpan<Mode, true, true> },
    };

    template <int Mode> BlendSpanFn ModeSpan(int useAlpha, int bright)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        // Where AVX-512 is present the AVX2 kernels are not asked. A null answer falls through to
        // the plain table below.
        const BlendSpanFn wide = HasAvx512() ? ModeSpan512(Mode, useAlpha != 0, bright != 0)
            : HasAvx2()                      ? ModeSpan256(Mode, useAlpha != 0, bright != 0)
                                             : nullptr;
        if (wide)
            return wide;
#endif
        return kModeSpans<Mode>[useAlpha][bright];
    }
} // namespace

std::array<uint8_t, 256> ScaledShares(int strength)
{
    std::array<uint8_t, 256> shares;
    for (int s = 0; s < 256; ++s) {
        // Division by 255 rounded to nearest, without dividing. For s 100 and strength 128, x is
        // 12928, x >> 8 is 50, and 12978 >> 8 gives 50, as 12800 / 255 = 50.2 does. Strength has
        // to lie in 0 to 255 for the result to fit a byte.
        const int x = s * strength + 128;
        shares[size_t(s)] = uint8_t((x + (x >> 8)) >> 8);
    }
    return shares;
}

SpanBlender SelectBlender(const DrawState& state, bool useSourceAlpha, bool applyBright)
{
    SpanBlender blender;
    // For channels of 0 to 255 the AND is 255 only when all three are 255, so a single darker
    // channel is enough to ask for the brightness kernels.
    const bool bright = applyBright && (state.brightR & state.brightG & state.brightB) != 255;
    blender.params.param = uint16_t(state.blendParam);
    blender.params.brightR = uint16_t(state.brightR);
    blender.params.brightG = uint16_t(state.brightG);
    blender.params.brightB = uint16_t(state.brightB);
    const int faintest = FaintestShownAlpha(state);
    // A faintest alpha of 256 would give an empty mask, so the default mask is kept for it.
    if (faintest <= 255) {
        // Every alpha from faintest up has a bit at or above faintest's highest one. For strength
        // 3 the faintest is 43, its highest power of two 32, and the mask 0xE0. Alphas 32 to 42
        // pass as well although they change nothing: the mask may let a pixel through needlessly
        // but does not miss one that shows.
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
        // Without source alpha k is the strength itself, so the share [s k] depends on the source
        // byte alone and 256 entries hold every answer. The table must be filled before the
        // blender is used, since AddScaledSpan reads it from the params.
        if (a == 0 && b == 0 && HasVectorLookUp()) {
            blender.params.scaled = ScaledShares(state.blendParam);
            blender.fn = AddScaledSpan;
        }
        break;
    case DX_BLEND_SUB: blender.fn = ModeSpan<DX_BLEND_SUB>(a, b); break;
    case DX_BLEND_MUL: blender.fn = ModeSpan<DX_BLEND_MUL>(a, b); break;
    // Returned before the strength test below: this mode has no weight, so a blendParam of 0 must
    // not drop the draw.
    default: return { ModeSpan<DX_BLEND_NONE>(a, b), blender.params };
    }
    // Every weighted mode leaves the destination as it is at strength 0.
    if (state.blendParam == 0)
        blender.fn = nullptr;
    return blender;
}

int FaintestShownAlpha(const DrawState& state)
{
    // The least alpha is 128 / blendParam rounded up. At strength 100 it is 2: 1 x 100 stays below
    // 128 and rounds to 0, while 2 x 100 rounds to 1.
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
    // The twin is looked up by the function pointer, so the widths are tested in the same order as
    // in ModeSpan, which chose that pointer.
    if (HasAvx512())
        return MixingTwin512(blend.fn, blend.params.param == 255);
    if (HasAvx2())
        return MixingTwin256(blend.fn, blend.params.param == 255);
#endif
    return nullptr;
}

bool AddsWholeShares(const DrawState& state, bool useSourceAlpha, bool applyBright)
{
    const bool bright = applyBright && (state.brightR & state.brightG & state.brightB) != 255;
    // At strength 255 k equals the source alpha, so neither the strength nor the brightness enters
    // the share. Any other value would tie the stored shares to one draw's state.
    return state.blendMode == DX_BLEND_ADD && state.blendParam == 255 && useSourceAlpha && !bright;
}

void AddedShares(const uint32_t* src, int count, uint32_t* out)
{
    for (int i = 0; i < count; ++i) {
        const uint32_t a = src[i] >> 24;
        uint32_t share = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            // Rounded exactly as in ScaledShares: a colour byte 200 at alpha 128 gives x = 25728
            // and a share of 100.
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
        return { AddSharesSpan512, {}, true };
    if (HasAvx2())
        return { AddSharesSpan256, {}, true };
#endif
    return { AddSharesSpan, {}, true };
}

} // namespace platform
