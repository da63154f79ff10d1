// The kernels of the smaller raster loops that each instruction set does in a file of its own, chosen by their
// callers through HasAvx512 and HasAvx2.
#pragma once

#include <cstdint>

namespace platform {

#if defined(__x86_64__) && defined(__GNUC__)
/// The white pixels of each group of sixteen from pixels[0], a bit each, into masks; whether any is white.
bool WhiteMasks512(const uint32_t* pixels, int count, uint16_t* masks);
/// Whether every colour byte of a row is below `limit` (above 0).
bool ColoursBelow512(const uint32_t* row, int width, int limit);

/// The same with AVX2.
bool WhiteMasks256(const uint32_t* pixels, int count, uint16_t* masks);
bool ColoursBelow256(const uint32_t* row, int width, int limit);
/// LookUpColours (colour_lookup.h) on the whole groups of eight pixels at the start of a row: how many it did.
int LookUpColours256(const uint32_t* in, uint32_t* out, int count, const uint8_t* table);
/// The same through a table's ramp (ColourRamp, colour_lookup.h).
int RampColours256(
    const uint32_t* in, uint32_t* out, int count, int below, int whole, uint32_t multiplier, uint32_t offset);
#endif

} // namespace platform
