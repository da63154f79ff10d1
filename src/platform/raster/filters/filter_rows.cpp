#include "platform/raster/filters/filter_rows.h"

#include <cstring>
#include <vector>

namespace platform {
namespace {
    // Reused between calls so that the per-frame screen effects allocate nothing once warm.
    std::vector<uint32_t> copied;
} // namespace

// A filter reads its source row by row while it writes its destination; that is safe in place (the same rectangle),
// but two different rectangles of one surface are separated by a copy first.
const uint32_t* SourceRows(const PictureView& src, const PictureView& dst, int64_t& stride)
{
    stride = src.Stride();
    if (src.surface != dst.surface || (src.x == dst.x && src.y == dst.y))
        return src.Row(0);
    copied.resize(size_t(src.width) * size_t(src.height));
    for (int y = 0; y < src.height; ++y)
        std::memcpy(copied.data() + size_t(y) * size_t(src.width), src.Row(y), size_t(src.width) * 4);
    stride = src.width;
    return copied.data();
}

void SettleAlpha(const PictureView& src, PictureView& dst, int width, int height)
{
    if (src.opaque)
        return;
    if (!dst.screen) {
        dst.opaque = false;
        return;
    }
    for (int y = 0; y < height; ++y) {
        uint32_t* row = dst.Row(y);
        for (int x = 0; x < width; ++x)
            row[x] |= 0xFF000000u;
    }
}

} // namespace platform
