#include "platform/blend_span.h"

#include "platform/colour_lookup.h"
#include "platform/dx.h"
#include "platform/simd.h"

namespace platform {
namespace {
    // Eight pixels as two vectors of 16-bit lanes, the even bytes (B, R) and the odd bytes (G, A) of each pixel:
    // splitting with a mask and a shift keeps the shuffle unit free for the rest of the loop.
    struct Lanes {
        U16x16 even, odd;
    };

    [[gnu::always_inline]] inline Lanes Load8(const uint32_t* p)
    {
        U16x16 raw;
        std::memcpy(&raw, p, sizeof raw);
        return { raw & 0x00FF, raw >> 8 };
    }

    [[gnu::always_inline]] inline void Store8(uint32_t* p, Lanes v)
    {
        const U32x8 pixels = U32x8(v.even | v.odd << 8) | 0xFF000000u;
        std::memcpy(p, &pixels, sizeof pixels);
    }

    // One channel pair of the blend, per lane; a is the source alpha in every lane of its pixel. Full: the
    // parameter is 255, so k is the source alpha itself.
    template <int Mode, bool UseAlpha, bool Full>
    [[gnu::always_inline]] inline U16x16 BlendLanes(U16x16 s, U16x16 d, U16x16 a, U16x16 param)
    {
        U16x16 k;
        if constexpr (UseAlpha) {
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

    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline Lanes Blend8(Lanes s, Lanes d, U16x16 param, U16x16 brightEven, U16x16 brightOdd)
    {
        U32x8 alpha = U32x8(s.odd) >> 16;
        alpha |= alpha << 16;
        const U16x16 a = U16x16(alpha);
        if constexpr (Bright) {
            s.even = Div255(s.even * brightEven);
            s.odd = Div255(s.odd * brightOdd);
        }
        return { BlendLanes<Mode, UseAlpha, Full>(s.even, d.even, a, param),
            BlendLanes<Mode, UseAlpha, Full>(s.odd, d.odd, a, param) };
    }

    constexpr uint64_t kAlphaBytes = 0xFF000000FF000000u;

    template <int Mode, bool UseAlpha, bool Bright, bool Full>
    [[gnu::always_inline]] inline void BlendGroups(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        const U16x16 param = Splat(params.param);
        const U16x16 brightEven = U16x16(U32x8{} + (uint32_t(params.brightR) << 16 | params.brightB));
        const U16x16 brightOdd = U16x16(U32x8{} + (255u << 16 | params.brightG));
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            if constexpr (UseAlpha) {
                // Read from src again below rather than from q: a vector load of scalar stores stalls.
                uint64_t q[4];
                std::memcpy(q, src + i, 32);
                // A fully transparent group changes nothing in any mode.
                const uint64_t any = (q[0] | q[1] | q[2] | q[3]) & kAlphaBytes;
                if (any == 0)
                    continue;
                // A fully opaque group at full strength is a copy when drawn plainly or alpha-blended, and a
                // saturating byte add when added.
                const bool opaque = (q[0] & q[1] & q[2] & q[3] & kAlphaBytes) == kAlphaBytes;
                if constexpr (Full && !Bright && (Mode == DX_BLEND_NONE || Mode == DX_BLEND_ALPHA)) {
                    if (opaque) {
                        std::memcpy(dst + i, src + i, 32);
                        continue;
                    }
                } else if constexpr (Full && !Bright && Mode == DX_BLEND_ADD) {
                    if (opaque) {
                        using U8x32 = uint8_t __attribute__((vector_size(32)));
                        U8x32 s, d;
                        std::memcpy(&s, src + i, 32);
                        std::memcpy(&d, dst + i, 32);
                        const U8x32 room = ~s; // min(255, s + d) without leaving the bytes
                        const U8x32 out = s + (d < room ? d : room);
                        std::memcpy(dst + i, &out, 32);
                        continue;
                    }
                }
            }
            Store8(dst + i,
                Blend8<Mode, UseAlpha, Bright, Full>(Load8(src + i), Load8(dst + i), param, brightEven, brightOdd));
        }
        if (i < count) {
            uint32_t s[8] = {}, d[8] = {};
            std::memcpy(s, src + i, size_t(count - i) * 4);
            std::memcpy(d, dst + i, size_t(count - i) * 4);
            Store8(d, Blend8<Mode, UseAlpha, Bright, Full>(Load8(s), Load8(d), param, brightEven, brightOdd));
            std::memcpy(dst + i, d, size_t(count - i) * 4);
        }
    }

    template <int Mode, bool UseAlpha, bool Bright>
    RASTER_LOOP void BlendSpan(
        uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        if constexpr (Mode == DX_BLEND_NONE && !UseAlpha && !Bright) {
            // Written with vectors: the compiler leaves the plain loop scalar.
            int i = 0;
            for (; i + 8 <= count; i += 8) {
                U32x8 pixels;
                std::memcpy(&pixels, src + i, sizeof pixels);
                pixels |= 0xFF000000u;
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

    // An additive draw without source alpha or brightness adds the same share of every source byte: one table
    // lookup a byte, where the processor looks bytes up in vectors.
    void AddScaledSpan(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params)
    {
        AddLookedUpColours(src, dst, count, params.scaled.data());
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
    case DX_BLEND_ADD:
        blender.fn = kModeSpans<DX_BLEND_ADD>[a][b];
        if (a == 0 && b == 0 && HasVectorLookUp()) {
            for (int s = 0; s < 256; ++s) {
                const int x = s * state.blendParam + 128;
                blender.params.scaled[size_t(s)] = uint8_t((x + (x >> 8)) >> 8);
            }
            blender.fn = AddScaledSpan;
        }
        break;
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
