// The inner loop of every draw: blends a run of source pixels onto a run of the back buffer. The blend mode, the use
// of source alpha and of the draw brightness are chosen once per draw; each choice is its own instantiation, so the
// loop has no branch on them.
//
// With s the source colour times brightness / 255, a the source alpha (255 when transparency is off), p the blend
// parameter, d the destination, and [x] = x / 255 rounded to nearest:
//   none      d' = [d (255 - a) + s a]
//   alpha     k = [a p], d' = [d (255 - k) + s k]
//   add       k = [a p], d' = min(255, d + [s k])
//   subtract  k = [a p], d' = max(0, d - [s k])
//   multiply  k = [a p], d' = [d (255 - k + [k s])]
// per colour channel; the destination keeps alpha 255.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <array>
#include <cstdint>

namespace platform {

struct BlendParams {
    uint16_t param = 255;
    uint16_t brightB = 255, brightG = 255, brightR = 255;
    /// [s param] for every byte s, for the blends that add a fixed share of the source.
    std::array<uint8_t, 256> scaled;
    /// The alpha bits of two pixels (as one 64-bit word) of which a source pixel needs one to change the destination:
    /// those at or above the highest power of two not above FaintestShownAlpha.
    uint64_t shownAlphaBits = 0xFF000000FF000000u;
};

/// [s strength] for every byte s, rounded as the added blends round it.
std::array<uint8_t, 256> ScaledShares(int strength);

using BlendSpanFn
    = void (*)(uint32_t* __restrict dst, const uint32_t* __restrict src, int count, const BlendParams& params);

/// Blends onto dst the mix of two rows, (t (256 - f) + b f + 128) / 256 in every byte, given fy7 = 128 f in both
/// 16-bit halves: the same pixels as mixing the rows into a run and blending that.
using MixBlendSpanFn = void (*)(uint32_t* __restrict dst, const uint32_t* top, const uint32_t* bottom, int count,
    uint32_t fy7, const BlendParams& params);

struct SpanBlender {
    BlendSpanFn fn = nullptr; // nullptr: the draw cannot change a pixel (a blend parameter of 0)
    BlendParams params;
    /// An added blend: every byte of a white pixel (0xFFFFFFFF) saturates, so such a pixel stays as it is.
    bool keepsWhite = false;

    explicit operator bool() const { return fn != nullptr; }
    void operator()(uint32_t* dst, const uint32_t* src, int count) const { fn(dst, src, count, params); }
};

/// The blender for the current blend mode and parameter; brightness applies only when applyBright is set (pictures
/// and text, not boxes and lines) and is skipped when it is white.
SpanBlender SelectBlender(const DrawState& state, bool useSourceAlpha, bool applyBright);

/// The least source alpha with which a draw in this state can change a pixel: a weighted mode's k = [a p] is 0 for
/// every alpha a below it, and a source pixel of k 0 leaves the destination as it is. 1 in the mode without a weight,
/// 256 when nothing shows.
int FaintestShownAlpha(const DrawState& state);

/// The blend of `blend`, with its parameter, that mixes two rows as it goes (MixBlendSpanFn), or nullptr when it has
/// none.
MixBlendSpanFn MixingBlendOf(const SpanBlender& blend);

/// An additive draw at full strength with source alpha and white brightness adds [s a] to each colour channel. Those
/// shares depend on the picture alone, so they can be worked out once (AddedShares); the draw is then a saturating
/// add of them (SelectShareAdder), bit for bit the same as the blend SelectBlender gives.
bool AddsWholeShares(const DrawState& state, bool useSourceAlpha, bool applyBright);
/// The shares of count pixels: [s a] in each colour byte, 255 in the alpha byte, so the sum keeps alpha 255.
void AddedShares(const uint32_t* src, int count, uint32_t* out);
SpanBlender SelectShareAdder();

} // namespace platform
