#include "platform/dx.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/kernels/blend_span.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform {
namespace {
    constexpr int kColourRunLength = 1024;
    // Each drawing thread's own.
    thread_local std::array<uint32_t, kColourRunLength> colourRun;

    // Boxes and lines are opaque colour: brightness does not apply to them.
    void FillRect(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour, const SpanBlender& blend)
    {
        Surface& target = BackBuffer();
        x1 = std::max<int64_t>(x1, 0);
        y1 = std::max<int64_t>(y1, 0);
        x2 = std::min<int64_t>(x2, target.width);
        y2 = std::min<int64_t>(y2, target.height);
        if (x1 >= x2 || y1 >= y2)
            return;
        const int width = int(x2 - x1);
        uint32_t* const first = target.pixels.data() + x1;
        DrawRows(y1, y2, [first, stride = target.width, width, colour, blend](int64_t begin, int64_t end) {
            std::fill_n(colourRun.begin(), std::min(width, kColourRunLength), colour | 0xFF000000u);
            for (int64_t y = begin; y < end; ++y) {
                uint32_t* dst = first + y * stride;
                for (int x = 0; x < width; x += kColourRunLength)
                    blend(dst + x, colourRun.data(), std::min(kColourRunLength, width - x));
            }
        });
    }
} // namespace

void DrawCoverage(int x, int y, int w, int h, const uint8_t* coverage, int pitch, uint32_t colour)
{
    const PreparingDraw preparing;
    Surface& target = BackBuffer();
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t(x) + w, target.width);
    const int64_t bottom = std::min<int64_t>(int64_t(y) + h, target.height);
    if (coverage == nullptr || left >= right || top >= bottom || !DrawingOn())
        return;
    const SpanBlender blend = SelectBlender(CurrentDrawState(), true, true);
    if (!blend)
        return;
    const uint32_t rgb = colour & 0x00FFFFFFu;
    const uint8_t* first = coverage + (top - y) * pitch + (left - x);
    // A recorded draw keeps a copy of the mask it draws: the glyphs' cache may change before its rows are drawn.
    size_t kept = 0;
    if (RecordingDraws()) {
        const int64_t across = right - left;
        kept = KeepBytes(first, 0);
        for (int64_t row = top; row < bottom; ++row)
            KeepBytes(first + (row - top) * pitch, size_t(across));
        first = nullptr;
        pitch = int(across);
    }
    uint32_t* const screen = target.pixels.data();
    const int64_t stride = target.width;
    DrawRows(top, bottom, [=](int64_t begin, int64_t end) {
        const uint8_t* masks = first ? first : KeptBytes(kept);
        for (int64_t row = begin; row < end; ++row) {
            const uint8_t* mask = masks + (row - top) * pitch;
            uint32_t* dst = screen + row * stride;
            for (int64_t from = left; from < right; from += kColourRunLength) {
                const int count = int(std::min<int64_t>(kColourRunLength, right - from));
                for (int i = 0; i < count; ++i)
                    colourRun[size_t(i)] = uint32_t(mask[from - left + i]) << 24 | rgb;
                blend(dst + from, colourRun.data(), count);
            }
        }
    });
}

} // namespace platform

void dx_draw_box(int x1, int y1, int x2, int y2, unsigned colour, int filled)
{
    const platform::PreparingDraw preparing;
    if (x2 <= x1 || y2 <= y1 || !platform::DrawingOn())
        return;
    const platform::SpanBlender blend = platform::SelectBlender(platform::CurrentDrawState(), false, false);
    if (!blend)
        return;
    if (filled) {
        platform::FillRect(x1, y1, x2, y2, colour, blend);
        return;
    }
    // Each pixel of the outline once, so that additive outlines do not brighten their corners.
    platform::FillRect(x1, y1, x2, int64_t(y1) + 1, colour, blend);
    if (y2 - y1 > 1)
        platform::FillRect(x1, int64_t(y2) - 1, x2, y2, colour, blend);
    if (y2 - y1 > 2) {
        platform::FillRect(x1, int64_t(y1) + 1, int64_t(x1) + 1, int64_t(y2) - 1, colour, blend);
        if (x2 - x1 > 1)
            platform::FillRect(int64_t(x2) - 1, int64_t(y1) + 1, x2, int64_t(y2) - 1, colour, blend);
    }
}

void dx_draw_line(int x1, int y1, int x2, int y2, unsigned colour, int)
{
    const platform::PreparingDraw preparing;
    const platform::SpanBlender blend = platform::SelectBlender(platform::CurrentDrawState(), false, false);
    if (!blend || (x1 == x2 && y1 == y2) || !platform::DrawingOn())
        return;
    // Steps along the longer axis from (x1, y1) towards (x2, y2), the end point excluded; the other coordinate is
    // the exact line rounded half up. Only the steps that land on screen are visited, so far-off end points cost
    // nothing.
    platform::Surface& target = platform::BackBuffer();
    const bool steep = std::abs(int64_t(y2) - y1) > std::abs(int64_t(x2) - x1);
    const int64_t major1 = steep ? y1 : x1;
    const int64_t minor1 = steep ? x1 : y1;
    const int64_t dMajor = steep ? int64_t(y2) - y1 : int64_t(x2) - x1;
    const int64_t dMinor = steep ? int64_t(x2) - x1 : int64_t(y2) - y1;
    const int64_t dir = dMajor > 0 ? 1 : -1;
    const int64_t length = dMajor * dir;
    const int64_t majorLimit = steep ? target.height : target.width;
    // Steps t in [0, length) whose major coordinate major1 + dir t lies in [0, majorLimit).
    int64_t first = dir > 0 ? -major1 : major1 - (majorLimit - 1);
    int64_t last = dir > 0 ? majorLimit - 1 - major1 : major1;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, length - 1);
    if (first > last)
        return;
    // The rows the line crosses, for its bands: the minor coordinate moves one way.
    const int64_t lastMajor = major1 + dir * last, firstMajor = major1 + dir * first;
    const int64_t rowsFrom = steep ? std::min(firstMajor, lastMajor) : 0;
    const int64_t rowsTo = steep ? std::max(firstMajor, lastMajor) + 1 : target.height;
    uint32_t* const screen = target.pixels.data();
    const int64_t width = target.width;
    // Every band steps the line from its first visible step and draws the pixels on its rows.
    platform::DrawRows(rowsFrom, rowsTo, [=](int64_t begin, int64_t end) {
        // minor = minor1 + floor((2 t dMinor + length) / (2 length)), stepped with its remainder.
        const int64_t denominator = 2 * length;
        int64_t numerator = 2 * first * dMinor + length;
        int64_t minor
            = minor1 + (numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator));
        int64_t remainder = numerator - (minor - minor1) * denominator;
        const uint32_t pixel = colour | 0xFF000000u;
        for (int64_t t = first; t <= last; ++t) {
            const int64_t major = major1 + dir * t;
            const int64_t x = steep ? minor : major;
            const int64_t y = steep ? major : minor;
            if (x >= 0 && x < width && y >= begin && y < end)
                blend(screen + y * width + x, &pixel, 1);
            remainder += 2 * dMinor;
            while (remainder >= denominator) {
                remainder -= denominator;
                ++minor;
            }
            while (remainder < 0) {
                remainder += denominator;
                --minor;
            }
        }
    });
}
