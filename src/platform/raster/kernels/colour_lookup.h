// Byte tables applied to the colour channels of whole rows of pixels.
#pragma once

#include <cstdint>

namespace platform {

/// out[i] keeps the alpha of in[i] and has each of its red, green and blue bytes replaced by table[byte]. in and out
/// may be the same row.
void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table);

/// True when the processor looks bytes up in vectors; without it AddLookedUpColours is slower than arithmetic.
bool HasVectorLookUp();
/// Raises each red, green and blue byte of dst[i] by table[the same byte of src[i]], saturating at 255, and sets its
/// alpha to 255.
void AddLookedUpColours(const uint32_t* src, uint32_t* dst, int count, const uint8_t* table);

} // namespace platform
