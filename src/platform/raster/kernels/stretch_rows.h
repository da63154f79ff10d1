// The source rows of stretched draws blended across, and the screen rows mixed down from two of them, with the
// columns' taps a draw works out once.
#pragma once

#include "platform/raster/frame/draw_aids.h"

#include <cstdint>
#include <vector>

namespace platform {

// Stretched draws (no turn) with the filter on: the horizontal blend of a source row is the same for every
// screen row that reads it, so it is made once per source row into one of two cached rows, and each screen row
// is one vertical blend of the two. Bit for bit the same as SampleBilinear.
//
// Per screen column: the two source columns it reads and their weights, repeated over the four channel lanes;
// padded to whole groups of four columns.
struct ColumnTaps {
    std::vector<uint32_t> x0, x1;
    std::vector<uint16_t> weight0, weight1; // for the loop without vector kernels only
    std::vector<uint32_t> fractions; // the weight of x1 times 128 in both 16-bit halves (MixBytes512)
    bool windowed = false; // every run of the kernels' columns from its first x0 reads less than twice as many texels
    // With windowed: the first texel of each run's window, and x0 and x1 less it (padded to whole runs), so that
    // a run's blend picks its texels with no arithmetic on the taps.
    std::vector<int> windowStart;
    std::vector<uint32_t> windowX0, windowX1;
};
// The taps of the stretched draw whose rows this thread draws.
extern thread_local const ColumnTaps* columnsInUse;

// The columns [from, to) of a screen row less the whole groups of sixteen white pixels (0xFFFFFFFF) at either
// end, which an added draw leaves as they are. An added draw's bright spots pile up into white patches that most
// later draws reach from one side; a row is looked at from its ends only, so that rows without white pay a group
// at each end, which their blend then finds in the cache.
template <class White> inline ShownColumns TrimGroups(int from, int to, const White& white)
{
    while (to - from >= 16 && white(from))
        from += 16;
    while (to - from >= 16 && white(to - 16))
        to -= 16;
    return { from, to };
}

#if defined(__x86_64__) && defined(__GNUC__)
void BlendSourceRow512(const uint32_t* row, int width, int from, int count, uint32_t* out);
void BlendSourceRowGathered512(const uint32_t* row, int from, int count, uint32_t* out);
void MixRows512(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out);
ShownColumns TrimWhiteGroups512(const uint32_t* row, int from, int to);

void BlendSourceRow256(const uint32_t* row, int width, int from, int count, uint32_t* out);
void BlendSourceRowGathered256(const uint32_t* row, int from, int count, uint32_t* out);
void MixRows256(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out);
ShownColumns TrimWhiteGroups256(const uint32_t* row, int from, int to);
#endif

/// The row kernels of one instruction set.
struct StretchKernels {
    int run; // the columns of a windowed run, which reads within twice as many texels
    void (*windowed)(const uint32_t* row, int width, int from, int count, uint32_t* out);
    void (*gathered)(const uint32_t* row, int from, int count, uint32_t* out);
    void (*mixRows)(const uint32_t* top, const uint32_t* bottom, uint16_t fy, int count, uint32_t* out);
    ShownColumns (*trimWhite)(const uint32_t* row, int from, int to);
};

/// The kernels of the widest vectors the processor has (and widestVectorBytes allows), chosen once a draw; nullptr
/// where only the plain loops run.
const StretchKernels* WideStretchKernels();

} // namespace platform
