/*
 * Draws a picture unscaled at a whole-pixel position: clips it to the back buffer, picks a blender
 * and hands the rows to DrawRows in bands. RepeatedDraws sets how often each run is blended by the
 * draws made in its scope. That count is per thread, so DrawPlain captures it with the draw and
 * RepeatsAsRecorded sets it again on whichever thread runs the rows.
 */
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "platform/raster/draws/image_draws.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/kernels/blend_span.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// How many times each run of a picture draw is blended (RepeatedDraws): on the game's thread as asked, on a thread
// playing a recorded draw as the draw was made.
thread_local int drawRepeats = 1;

RepeatsAsRecorded::RepeatsAsRecorded(int repeats) : previous(std::exchange(drawRepeats, repeats)) {}

RepeatsAsRecorded::~RepeatsAsRecorded()
{
    drawRepeats = previous;
}

// Each pass blends over the result of the one before. A count of 0 leaves dst as it is.
void BlendRepeated(const SpanBlender& blend, uint32_t* dst, const uint32_t* src, int count)
{
    for (int k = 0; k < drawRepeats; ++k)
        blend(dst, src, count);
}

namespace {

    // The shares are packed at view.width a row, whatever the picture's own stride.
    std::shared_ptr<const std::vector<uint32_t>> MakeAddedShares(const PictureView& view)
    {
        auto shares = std::make_shared<std::vector<uint32_t>>(size_t(view.width) * size_t(view.height));
        for (int row = 0; row < view.height; ++row)
            AddedShares(view.Row(row), view.width, shares->data() + size_t(row) * size_t(view.width));
        return shares;
    }
} // namespace

void DrawPlain(const PictureView& view, int64_t x, int64_t y, bool trans)
{
    if (!DrawingOn())
        return;
    Surface& target = BackBuffer();
    // Clipped in 64 bits, so x + width cannot overflow an int. A picture 20 wide at x = -5 keeps
    // columns 0 to 14 and starts at its texel 5.
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(x + view.width, target.width);
    const int64_t bottom = std::min<int64_t>(y + view.height, target.height);
    if (left >= right || top >= bottom)
        return;
    const DrawState& state = CurrentDrawState();
    const bool useAlpha = trans && !view.opaque;
    SpanBlender blend = SelectBlender(state, useAlpha, true);
    if (!blend)
        return;
    const int count = int(right - left);
    const uint32_t* src = view.Row(int(top - y)) + (left - x);
    int64_t srcStride = view.Stride();
    // The shares are made at the first such draw and kept on the view. Source, stride and blender
    // must change together, as the shares have their own layout.
    if (AddsWholeShares(state, useAlpha, true)) {
        if (!view.addedShares)
            view.addedShares = MakeAddedShares(view);
        src = view.addedShares->data() + (top - y) * view.width + (left - x);
        srcStride = view.width;
        blend = SelectShareAdder();
    }
    uint32_t* dst = target.pixels.data() + top * target.width + left;
    const int64_t dstStride = target.width;
    // Bands come as screen rows, while src and dst start at top: with top 10, the band [14, 18)
    // draws rows 4 to 7.
    DrawRows(top, bottom, [=, repeats = drawRepeats](int64_t begin, int64_t end) {
        const RepeatsAsRecorded asRecorded(repeats);
        for (int64_t row = begin - top; row < end - top; ++row)
            BlendRepeated(blend, dst + row * dstStride, src + row * srcStride, count);
    });
}

// An inner scope replaces the count and does not multiply it: 3 inside 2 blends three times, then
// the destructor puts 2 back.
RepeatedDraws::RepeatedDraws(int times) : previous(drawRepeats)
{
    drawRepeats = std::max(times, 0);
}

RepeatedDraws::~RepeatedDraws()
{
    drawRepeats = previous;
}

} // namespace platform
