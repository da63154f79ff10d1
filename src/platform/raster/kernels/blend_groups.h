// The blend of a group of pixels and the loop over a run's whole groups, built from the pieces of blend_lanes.h and
// whatever overloads of them the including kernel file declared before it.
#pragma once

#include "platform/dx.h"
#include "platform/raster/kernels/blend_lanes.h"

namespace platform {
namespace {
    template <class V> [[gnu::always_inline]] LANES_TARGET inline Lanes<V> LoadGroup(const uint32_t* p)
    {
        V raw;
        std::memcpy(&raw, p, sizeof raw);
        return { raw & 0x00FF, raw >> 8 };
    }

    template <class V> [[gnu::always_inline]] LANES_TARGET inline void StoreGroup(uint32_t* p, Lanes<V> v)
    {
        const PixelsOf<V> pixels = PixelsOf<V>(v.even | v.odd << 8) | 0xFF000000u;
        std::memcpy(p, &pixels, sizeof pixels);
    }

    // One channel pair of the blend, per lane; a is the source alpha in every lane of its pixel. Full: the
    // parameter is 255, so k is the source alpha itself.
    template <int Mode, bool UseAlpha, bool Full, class V>
    [[gnu::always_inline]] LANES_TARGET inline V BlendLanes(V s, V d, V a, const Weight<V>& param)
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

    // The blend parameter and the brightness of each byte lane, spread over a group.
    template <class V> struct GroupFigures {
        Weight<V> param, brightEven, brightOdd;
    };

    // The weight of the two lanes of each pixel: `high` in the upper lane, `low` in the lower. Spread as 32-bit words:
    // GCC built the 16-bit spread of a 64-byte vector lane by lane under masks, some 190 instructions at every call of
    // a blender with a parameter below 255, which turned draws make for every run.
    template <class V> [[gnu::always_inline]] LANES_TARGET inline Weight<V> WeightOf(uint16_t high, uint16_t low)
    {
        const auto multiplier = [](uint16_t w) { return uint32_t(uint16_t(kWeightMultipliers[w])); };
        return { V(PixelsOf<V>{} + (uint32_t(high) << 16 | low)),
            V(PixelsOf<V>{} + (multiplier(high) << 16 | multiplier(low))) };
    }

    template <class V> [[gnu::always_inline]] LANES_TARGET inline GroupFigures<V> FiguresOf(const BlendParams& params)
    {
        return { WeightOf<V>(params.param, params.param), WeightOf<V>(params.brightR, params.brightB),
            WeightOf<V>(255, params.brightG) };
    }

    // Blends the group s onto the one at dst.
    template <int Mode, bool UseAlpha, bool Bright, bool Full, class V>
    [[gnu::always_inline]] LANES_TARGET inline void BlendGroup(
        uint32_t* __restrict dst, Lanes<V> s, const GroupFigures<V>& figures)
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

    // Blends the whole groups of V from pixel i on; returns where it stopped.
    template <int Mode, bool UseAlpha, bool Bright, bool Full, class V>
    [[gnu::always_inline]] LANES_TARGET inline int BlendWholeGroups(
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

    // Adds the whole groups of B (bytes) of shares from pixel i on; returns where it stopped.
    template <class B>
    [[gnu::always_inline]] LANES_TARGET inline int AddShareGroups(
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

    [[gnu::always_inline]] LANES_TARGET inline void AddShareTail(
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
} // namespace
} // namespace platform
