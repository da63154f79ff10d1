// The pieces of a blend that the kernels of each vector width share: a group of pixels split into 16-bit lanes,
// the rounded division and the weights' multipliers. Included by the blend kernels' files only; a kernel file then
// declares the overloads its instruction set does in fewer instructions, and includes blend_groups.h after them, whose
// templates find them by ordinary lookup.
#pragma once

#include "platform/raster/kernels/blend_span.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <cstring>

// Clang checks each vector passed by value against the instruction set of the function it is passed to, not of the
// loop it is inlined into: a kernel file built with clang names its instruction set in LANES_TARGET before including
// this, and every piece below and in blend_groups.h takes it. GCC inlines them into the kernels' loops as they are.
#ifndef LANES_TARGET
#define LANES_TARGET
#endif

namespace platform {
// Each kernel file builds its own copy of these templates for its own instruction set.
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
    template <class V> [[gnu::always_inline]] LANES_TARGET constexpr V Over255(V x)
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
    template <class V> [[gnu::always_inline]] LANES_TARGET inline V Weighed(V x, const Weight<V>& w)
    {
        return Over255(x * w.value);
    }

    // The alpha of each pixel in both its lanes.
    template <class V> [[gnu::always_inline]] LANES_TARGET inline V AlphaLanes(V odd)
    {
        PixelsOf<V> alpha = PixelsOf<V>(odd) >> 16;
        return V(alpha | alpha << 16);
    }

    // The OR of three, in one instruction with AVX-512 (below).
    template <class P> [[gnu::always_inline]] LANES_TARGET inline P EitherOf(P a, P b, P c)
    {
        return a | b | c;
    }

    // min(255, s + d) in every byte, without leaving the bytes: d is capped at the room above s.
    template <class B> [[gnu::always_inline]] LANES_TARGET inline B AddSaturated(B s, B d)
    {
        const B room = ~s;
        return s + (d < room ? d : room);
    }

    constexpr uint64_t kAlphaBytes = 0xFF000000FF000000u;

    // Whether a group has a pixel at or above the draw's faintest shown alpha (one with an alpha bit of
    // BlendParams::shownAlphaBits), and whether all its pixels are opaque.
    struct GroupAlphas {
        bool shows, opaque;
    };

    template <class V>
    [[gnu::always_inline]] LANES_TARGET inline GroupAlphas AlphasOf(const uint32_t* p, uint64_t shownBits, V)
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
} // namespace
} // namespace platform
