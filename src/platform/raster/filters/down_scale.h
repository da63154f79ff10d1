// The down-scales of the screen filters: each destination pixel the rounded mean of a block of 2, 4 or 8 pixels a
// side, and the three down-scales of one picture from one read of it.
#pragma once

#include "platform/picture_store.h"

#include <cstdint>
#include <functional>

namespace platform {

/// dx_filter_image's DX_FILTER_DOWN_SCALE: divisor 2, 4 or 8; others do nothing.
void DownScale(const PictureView& src, PictureView& dst, int divisor);

/// Whether the three down-scales of src by 2, 4 and 8 can be made in one read into dst: src a whole number of
/// eighths, each dst large enough and the four all on surfaces of their own.
bool FitsHalvings(const PictureView& src, const PictureView* const (&dst)[3]);

using SourceRow = std::function<const uint32_t*(int y)>;

/// The down-scales made eight source rows at a time as the rows are done; none is made before Start.
class Halver {
public:
    /// False, with nothing to do, when the sizes do not fit (see FitsHalvings). The source's rows are read from
    /// `rows` when given, from `from` when not.
    bool Start(const PictureView& from, PictureView* const (&into)[3], SourceRow rows = {});
    /// Rows before `rows` are done; with `black`, the last eight of them are opaque black (and need not be there).
    void RowsDone(int rows, bool black = false);
    /// A copy for the band of source rows from `row` (a multiple of 8) on, read from `rows`, which another thread
    /// works through (it makes the calling thread's sums) beside the other bands; a band leaves the alpha to Settle,
    /// once all are done.
    Halver Band(int row, SourceRow rows) const;
    /// Makes the down-scales' alpha that of the source (done by RowsDone when the last rows are done, but for a band).
    void Settle() const;

private:
    const PictureView* src = nullptr;
    SourceRow rowOf;
    PictureView* dst[3] = {};
    int next = 0;
    bool settles = true;
};

} // namespace platform
