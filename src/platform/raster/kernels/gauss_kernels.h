// The Gaussian blur's kernels of each instruction set, chosen once a blur by gauss_blur.cpp.
#pragma once

#include <cstdint>

namespace platform {

/// The screen effects' blur reaches 8 pixels: its 9 pairs of taps get unrolled loops.
inline constexpr int kEffectPairs = 9;

#if defined(__x86_64__) && defined(__GNUC__)
// Each kernel reads its taps' weights from `bytePairs`: pair k's signed-byte weights (first, second), repeated over
// 64 bytes, for `pairs` pairs. Output j of a call is taken from the pair rows rows[j], rows[j + 2], ...,
// rows[j + 2 (pairs - 1)], as the plain loops of gauss_blur.cpp take it.

/// out[2i] = a[i], out[2i + 1] = b[i] for the whole steps of 64 bytes; returns the bytes done.
int InterleaveBytes512(const uint8_t* a, const uint8_t* b, uint8_t* out, int bytes);
/// The pass down the columns (or along a row) 32 bytes a block; bytes is at least 32. The blocks of 64 bytes whose
/// bit in `live` is clear (as for ConvolvePairs512) are known to blur to 0 and are written as such.
void ConvolvePairs256(const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs,
    uint8_t* const* out, int bytes, uint64_t live);
/// The same 64 bytes a block; bytes is at least 64. Blocks whose bit in `live` is clear are known to blur to 0 and
/// are written as such: block b is the one worked out from byte 64 b (the last block ends at the row's end).
void ConvolvePairs512(const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs,
    uint8_t* const* out, int bytes, uint64_t live);
/// One row of the effect's blur (kEffectPairs pairs) along its row, from the row of pairs `pairs` interleaved with
/// itself one pixel on: 2 x bytes + 4 pixelBytes radius bytes long and readable for a line past that. pixelBytes
/// is 4, or 3 for colours alone.
void ConvolveAcross512(
    const uint8_t (*bytePairs)[64], int pixelBytes, const uint8_t* pairs, uint8_t* out, int bytes, uint64_t live);

/// Whether the processor has the byte permutes the colours-alone blur of opaque pictures needs.
bool HasColourPermutes();
/// The colours of `pixels` pixels, three bytes a pixel; returns the groups of sixteen pixels that hold a colour that
/// is not black: bit g for pixels 16 g .. 16 g + 15 (the first 64 groups).
uint64_t PackColours(const uint32_t* in, uint8_t* out, int pixels);
/// Three bytes a pixel back to pixels of alpha 255.
void UnpackColours(const uint8_t* in, uint32_t* out, int pixels);
/// The blocks (bit b of 64) whose groups reach[b] meet the lit groups `lit`.
uint64_t BlocksReaching(uint64_t lit, const uint64_t* reach);
/// The same three with AVX2.
uint64_t PackColours256(const uint32_t* in, uint8_t* out, int pixels);
void UnpackColours256(const uint8_t* in, uint32_t* out, int pixels);
uint64_t BlocksReaching256(uint64_t lit, const uint64_t* reach);
#endif

} // namespace platform
