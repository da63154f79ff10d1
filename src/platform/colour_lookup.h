// Byte tables applied to the colour channels of whole rows of pixels.
#pragma once

#include <cstdint>

namespace platform {

/// out[i] keeps the alpha of in[i] and has each of its red, green and blue bytes replaced by table[byte]. in and out
/// may be the same row.
void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table);

} // namespace platform
