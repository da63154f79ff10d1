#include "platform/blend_span.h"

#include "platform/dx.h"

#include <cstring>

namespace platform {
namespace {
    // Two pixels as eight 16-bit lanes: B, G, R, A, B, G, R, A. Every product of two bytes fits a lane.
    using U16x8 = uint16_t __attribute__((vector_size(16)));
    using U8x8 = uint8_t __attribute__((vector_size(8)));

    inline U16x8 Load2(const uint32_t* p)
    {
        U8x8 bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        return __builtin_convertvector(bytes, U16x8);
    }

    inline void Store2(uint32_t* p, U16x8 v)
    {
        const U16x8 opaque = { 0, 0, 0, 255, 0, 0, 0, 255 };
        const U16x8 colour = { 0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0 };
        const U8x8 bytes = __builtin_convertvector((v & colour) | opaque, U8x8);
        std::memcpy(p, &bytes, sizeof bytes);
    }

    // x / 255 rounded to nearest, exact for every x up to 65535 - 255.
    inline U16x8 Div255(U16x8 x)
    {
        x += 128;
        return (x + (x >> 8)) >> 8;
    }

    template <int Mode, bool UseAlpha, bool Bright> inline U16x8 Blend2(U16x8 s, U16x8 d, U16x8 param, U16x8 bright)
    {
        if constexpr (Bright)
            s = Div255(s * bright); // the alpha lanes of bright are 255, so alpha is kept
        U16x8 k;
        if constexpr (UseAlpha) {
            const U16x8 a = __builtin_shuffle(s, U16x8{ 3, 3, 3, 3, 7, 7, 7, 7 });
            k = Mode == DX_BLEND_NONE ? a : Div255(a * param);
        } else {
            if constexpr (Mode == DX_BLEND_NONE)
                return s;
            k = param;
        }
        if constexpr (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA) {
            return Div255(d * (255 - k) + s * k);
        } else if constexpr (Mode == DX_BLEND_ADD) {
            const U16x8 sum = d + Div255(s * k);
            return sum > 255 ? U16x8{} + 255 : sum;
        } else if constexpr (Mode == DX_BLEND_SUB) {
            const U16x8 take = Div255(s * k);
            return take > d ? U16x8{} : d - take;
        } else {
            return Div255(d * (255 - k + Div255(k * s)));
        }
    }

    template <int Mode, bool UseAlpha, bool Bright>
    void BlendSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if constexpr (Mode == DX_BLEND_NONE && !UseAlpha && !Bright) {
            for (int i = 0; i < count; ++i)
                dst[i] = src[i] | 0xFF000000u;
            return;
        }
        const U16x8 param = U16x8{} + params.param;
        const U16x8 bright = { params.brightB, params.brightG, params.brightR, 255, params.brightB, params.brightG,
            params.brightR, 255 };
        int i = 0;
        for (; i + 2 <= count; i += 2) {
            if constexpr (UseAlpha) {
                // Fully transparent pairs change nothing in any mode; opaque pairs drawn plainly are a copy.
                if (((src[i] | src[i + 1]) >> 24) == 0)
                    continue;
                if constexpr (Mode == DX_BLEND_NONE && !Bright) {
                    if (((src[i] & src[i + 1]) >> 24) == 255) {
                        dst[i] = src[i];
                        dst[i + 1] = src[i + 1];
                        continue;
                    }
                }
            }
            Store2(dst + i, Blend2<Mode, UseAlpha, Bright>(Load2(src + i), Load2(dst + i), param, bright));
        }
        if (i < count) {
            const uint32_t s[2] = { src[i], 0 };
            uint32_t d[2] = { dst[i], 0 };
            Store2(d, Blend2<Mode, UseAlpha, Bright>(Load2(s), Load2(d), param, bright));
            dst[i] = d[0];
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
    if (state.blendMode != DX_BLEND_NONE && state.blendParam == 0)
        return blender;
    switch (state.blendMode) {
    case DX_BLEND_ALPHA: blender.fn = kModeSpans<DX_BLEND_ALPHA>[a][b]; break;
    case DX_BLEND_ADD: blender.fn = kModeSpans<DX_BLEND_ADD>[a][b]; break;
    case DX_BLEND_SUB: blender.fn = kModeSpans<DX_BLEND_SUB>[a][b]; break;
    case DX_BLEND_MUL: blender.fn = kModeSpans<DX_BLEND_MUL>[a][b]; break;
    default: blender.fn = kModeSpans<DX_BLEND_NONE>[a][b]; break;
    }
    return blender;
}

} // namespace platform
