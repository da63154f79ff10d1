// The down-scales' kernels of each instruction set, chosen once a down-scale by down_scale.cpp.
#pragma once

#include <cstdint>

namespace platform {

#if defined(__x86_64__) && defined(__GNUC__)
/// One destination row of a down-scale by `Divisor` (2, 4 or 8) from the source rows at `first`, `stride` pixels
/// apart: each pixel the mean of its block rounded by `shift`, the block sum's bits past a byte.
using DownScaleRowFn = void (*)(const uint32_t* first, int64_t stride, int width, int shift, uint32_t* out);
DownScaleRowFn DownScaleRow256(int divisor);

/// The sums of pixel pairs side by side in two rows, channel by channel: out pixel i is the sum of pixels 2i and
/// 2i + 1 of both rows, four at a time; return how many out pixels they did. The rows hold bytes of pictures or the
/// 16-bit sums of a down-scale before.
int AddBytePairs256(const uint8_t* top, const uint8_t* bottom, int outPixels, uint16_t* out);
int AddSumPairs256(const uint16_t* top, const uint16_t* bottom, int outPixels, uint16_t* out);
#endif

} // namespace platform
