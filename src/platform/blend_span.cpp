#include "platform/blend_span.h"

#include "platform/dx.h"
#include "platform/simd.h"

namespace platform {
namespace {
    // Full: the parameter is 255, so k is the source alpha itself.
    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline U16x16 Blend4(U16x16 s, U16x16 d, U16x16 param, U16x16 bright)
    {
        if constexpr (Bright)
            s = Div255(s * bright); // the alpha lanes of bright are 255, so alpha is kept
        U16x16 k;
        if constexpr (UseAlpha) {
            const U16x16 a = __builtin_shuffle(s, U16x16{ 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15 });
            k = Mode == DX_BLEND_NONE || Full ? a : Div255(a * param);
        } else {
            if constexpr (Mode == DX_BLEND_NONE)
                return s;
            k = param;
        }
        if constexpr (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA) {
            return Div255(d * (255 - k) + s * k);
        } else if constexpr (Mode == DX_BLEND_ADD) {
            const U16x16 sum = d + Div255(s * k);
            return sum > 255 ? Splat(255) : sum;
        } else if constexpr (Mode == DX_BLEND_SUB) {
            const U16x16 take = Div255(s * k);
            return take > d ? U16x16{} : d - take;
        } else {
            return Div255(d * (255 - k + Div255(k * s)));
        }
    }

    constexpr uint64_t kAlphaBytes = 0xFF000000FF000000u;

    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline void BlendGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        const U16x16 param = Splat(params.param);
        const U16x16 bright = { params.brightB, params.brightG, params.brightR, 255, params.brightB, params.brightG,
            params.brightR, 255, params.brightB, params.brightG, params.brightR, 255, params.brightB, params.brightG,
            params.brightR, 255 };
        const U16x16 opaque = { 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255 };
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            if constexpr (UseAlpha) {
                uint64_t q[2];
                std::memcpy(q, src + i, 16);
                // A fully transparent group changes nothing in any mode.
                if (((q[0] | q[1]) & kAlphaBytes) == 0)
                    continue;
                // A fully opaque group at full strength is a copy when drawn plainly or alpha-blended, and a
                // saturating byte add when added.
                if constexpr (Full && !Bright && (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA)) {
                    if ((q[0] & q[1] & kAlphaBytes) == kAlphaBytes) {
                        std::memcpy(dst + i, q, 16);
                        continue;
                    }
                } else if constexpr (Full && !Bright && Mode == DX_BLEND_ADD) {
                    if ((q[0] & q[1] & kAlphaBytes) == kAlphaBytes) {
                        U8x16 s, d;
                        std::memcpy(&s, q, 16);
                        std::memcpy(&d, dst + i, 16);
                        const U8x16 room = ~s; // min(255, s + d) without leaving the bytes
                        const U8x16 out = s + (d < room ? d : room);
                        std::memcpy(dst + i, &out, 16);
                        continue;
                    }
                }
            }
            const U16x16 out = Blend4<Mode, UseAlpha, Bright, Full>(Load4(src + i), Load4(dst + i), param, bright);
            Store4(dst + i, out | opaque);
        }
        if (i < count) {
            uint32_t s[4] = {}, d[4] = {};
            std::memcpy(s, src + i, size_t(count - i) * 4);
            std::memcpy(d, dst + i, size_t(count - i) * 4);
            Store4(d, Blend4<Mode, UseAlpha, Bright, Full>(Load4(s), Load4(d), param, bright) | opaque);
            std::memcpy(dst + i, d, size_t(count - i) * 4);
        }
    }

    template <int Mode, bool UseAlpha, bool Bright>
    RASTER_LOOP void BlendSpan(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if constexpr (Mode == DX_BLEND_NONE && !UseAlpha && !Bright) {
            for (int i = 0; i < count; ++i)
                dst[i] = src[i] | 0xFF000000u;
        } else if (params.param == 255) {
            BlendGroups<Mode, UseAlpha, Bright, true>(dst, src, count, params);
        } else {
            BlendGroups<Mode, UseAlpha, Bright, false>(dst, src, count, params);
        }
    }

    template <int Mode>
    constexpr BlendSpanFn kModeSpans[2][2] = {
        { BlendSpan<Mode, false, false>, BlendSpan<Mode, false, true> },
        { BlendSpan<Mode, true, false>, BlendSpan<Mode, true, true> },
    };
} // namespace

SpanBlender SelectBlender(const DrawState& state, bool useSourceAlpha, bool applyBright)
{
    SpanBlender blender;
    const bool bright = applyBright && (state.brightR & state.brightG & state.brightB) != 255;
    blender.params.param = uint16_t(state.blendParam);
    blender.params.brightR = uint16_t(state.brightR);
    blender.params.brightG = uint16_t(state.brightG);
    blender.params.brightB = uint16_t(state.brightB);
    const int a = useSourceAlpha ? 1 : 0;
    const int b = bright ? 1 : 0;
    switch (state.blendMode) {
    case DX_BLEND_ALPHA: blender.fn = kModeSpans<DX_BLEND_ALPHA>[a][b]; break;
    case DX_BLEND_ADD: blender.fn = kModeSpans<DX_BLEND_ADD>[a][b]; break;
    case DX_BLEND_SUB: blender.fn = kModeSpans<DX_BLEND_SUB>[a][b]; break;
    case DX_BLEND_MUL: blender.fn = kModeSpans<DX_BLEND_MUL>[a][b]; break;
    default: return { kModeSpans<DX_BLEND_NONE>[a][b], blender.params };
    }
    // Every weighted mode leaves the destination as it is at strength 0.
    if (state.blendParam == 0)
        blender.fn = nullptr;
    return blender;
}

} // namespace platform
