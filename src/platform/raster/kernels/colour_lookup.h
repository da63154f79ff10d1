// Byte tables applied to the colour channels of whole rows of pixels.
#pragma once

#include <cstdint>

namespace platform {

/// out[i] keeps the alpha of in[i] and has each of its red, green and blue bytes replaced by table[byte]. in and out
/// may be the same row.
void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table);

/// A table that climbs from 0 in a straight line: table[v] = min(255, whole x + (x multiplier + offset) / 65536),
/// x = max(0, v - below), for every byte v; whole is 0 or 1 and the offset 1 to 65535. The levels without a curve
/// are such tables, and work out in half the steps of looking them up with AVX2's sixteen-entry shuffles.
struct ColourRamp {
    bool found = false;
    int below = 0, whole = 0;
    uint32_t multiplier = 0, offset = 0;
};

/// The ramp that gives every byte of the table as the table does, if there is one.
ColourRamp RampOf(const uint8_t* table);

/// LookUpColours for a table and the ramp RampOf found for it: the same pixels.
void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table, const ColourRamp& ramp);

/// True when the processor looks bytes up in vectors; without it AddLookedUpColours is slower than arithmetic.
bool HasVectorLookUp();
/// Raises each red, green and blue byte of dst[i] by table[the same byte of src[i]], saturating at 255, and sets its
/// alpha to 255.
void AddLookedUpColours(const uint32_t* src, uint32_t* dst, int count, const uint8_t* table);

} // namespace platform
