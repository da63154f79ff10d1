// The blend kernels of each instruction set, chosen once a draw by blend_span.cpp.
#pragma once

#include "platform/raster/kernels/blend_span.h"

namespace platform {

#if defined(__x86_64__) && defined(__GNUC__)
/// The AVX-512 blend of a mode (DX_BLEND_*), with source alpha and brightness or without.
BlendSpanFn ModeSpan512(int mode, bool useAlpha, bool bright);
/// The blend that mixes two rows as it goes of a wide blend ModeSpan512 gave, or nullptr when it has none.
MixBlendSpanFn MixingTwin512(BlendSpanFn blend, bool fullStrength);
/// Adds shares (AddedShares) sixteen pixels at a time.
void AddSharesSpan512(uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&);

/// The same kernels for AVX2, eight pixels a group.
BlendSpanFn ModeSpan256(int mode, bool useAlpha, bool bright);
MixBlendSpanFn MixingTwin256(BlendSpanFn blend, bool fullStrength);
void AddSharesSpan256(uint32_t* __restrict dst, const uint32_t* __restrict shares, int count, const BlendParams&);
#endif

} // namespace platform
