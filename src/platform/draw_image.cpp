#include "platform/blend_span.h"
#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/texture_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {
    // Scaled and turned draws sample a run of pixels here, then blend it like a plain draw.
    constexpr int kChunk = 1024;
    std::array<uint32_t, kChunk> samples;

    void DrawPlain(const PictureView& view, int64_t x, int64_t y, bool trans)
    {
        Surface& target = BackBuffer();
        const int64_t left = std::max<int64_t>(x, 0);
        const int64_t top = std::max<int64_t>(y, 0);
        const int64_t right = std::min<int64_t>(x + view.width, target.width);
        const int64_t bottom = std::min<int64_t>(y + view.height, target.height);
        if (left >= right || top >= bottom)
            return;
        const SpanBlender blend = SelectBlender(CurrentDrawState(), trans && !view.opaque, true);
        if (!blend)
            return;
        const int count = int(right - left);
        const uint32_t* src = view.Row(int(top - y)) + (left - x);
        uint32_t* dst = target.pixels.data() + top * target.width + left;
        for (int64_t row = top; row < bottom; ++row, src += view.Stride(), dst += target.width)
            blend(dst, src, count);
    }

    void SampleNearest(const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count)
    {
        const uint32_t* const base = view.Row(0);
        const int64_t stride = view.Stride();
        for (int i = 0; i < count; ++i, u += du, v += dv)
            samples[i] = base[(v >> kTexelShift) * stride + (u >> kTexelShift)];
    }

    // Bilinear between the four texels around the sample position, edges repeated; each axis is a rounded
    // 8-bit-weight interpolation, first along u on both rows, then along v.
    void SampleBilinear(const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count)
    {
        using U16x8 = uint16_t __attribute__((vector_size(16)));
        using U8x8 = uint8_t __attribute__((vector_size(8)));
        const uint32_t* const base = view.Row(0);
        const int64_t stride = view.Stride();
        const int64_t lastX = view.width - 1;
        const int64_t lastY = view.height - 1;
        constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
        for (int i = 0; i < count; ++i, u += du, v += dv) {
            const int64_t uu = u - kHalf;
            const int64_t vv = v - kHalf;
            const int64_t x0 = uu >> kTexelShift;
            const int64_t y0 = vv >> kTexelShift;
            const uint16_t fx = uint16_t((uu >> (kTexelShift - 8)) & 255);
            const uint16_t fy = uint16_t((vv >> (kTexelShift - 8)) & 255);
            const uint32_t* row0 = base + std::clamp<int64_t>(y0, 0, lastY) * stride;
            const uint32_t* row1 = base + std::clamp<int64_t>(y0 + 1, 0, lastY) * stride;
            const int64_t c0 = std::clamp<int64_t>(x0, 0, lastX);
            const int64_t c1 = std::clamp<int64_t>(x0 + 1, 0, lastX);
            const uint64_t top = row0[c0] | uint64_t(row0[c1]) << 32;
            const uint64_t bottom = row1[c0] | uint64_t(row1[c1]) << 32;
            U8x8 topBytes, bottomBytes;
            __builtin_memcpy(&topBytes, &top, 8);
            __builtin_memcpy(&bottomBytes, &bottom, 8);
            const uint16_t gx = uint16_t(256 - fx);
            const uint16_t gy = uint16_t(256 - fy);
            const U16x8 wx = { gx, gx, gx, gx, fx, fx, fx, fx };
            const U16x8 t = __builtin_convertvector(topBytes, U16x8) * wx;
            const U16x8 b = __builtin_convertvector(bottomBytes, U16x8) * wx;
            const U16x8 swapHalves = { 4, 5, 6, 7, 0, 1, 2, 3 };
            const U16x8 rows = (__builtin_shuffle(t + __builtin_shuffle(t, swapHalves),
                                    b + __builtin_shuffle(b, swapHalves), U16x8{ 0, 1, 2, 3, 8, 9, 10, 11 })
                                   + 128)
                >> 8;
            const U16x8 wy = { gy, gy, gy, gy, fy, fy, fy, fy };
            const U16x8 w = rows * wy;
            const U16x8 mixed = (w + __builtin_shuffle(w, swapHalves) + 128) >> 8;
            const U8x8 out = __builtin_convertvector(mixed, U8x8);
            __builtin_memcpy(&samples[i], &out, 4);
        }
    }

    bool IsWholeTranslation(double ox, double oy, double ax, double ay, double bx, double by)
    {
        return ax == 1.0 && ay == 0.0 && bx == 0.0 && by == 1.0 && ox == std::floor(ox) && oy == std::floor(oy)
            && std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9;
    }

    // Every draw that is not a plain copy: the picture's texel (u, v) shows at origin + u a + v b.
    void DrawMapped(
        const PictureView& view, double ox, double oy, double ax, double ay, double bx, double by, bool trans)
    {
        if (IsWholeTranslation(ox, oy, ax, ay, bx, by)) {
            DrawPlain(view, int64_t(ox), int64_t(oy), trans);
            return;
        }
        const TextureMap map = MapPicture(ox, oy, ax, ay, bx, by, view.width, view.height);
        if (!map.valid)
            return;
        Surface& target = BackBuffer();
        const int64_t top = std::max<int64_t>(map.rowBegin, 0);
        const int64_t bottom = std::min<int64_t>(map.rowEnd, target.height);
        if (top >= bottom)
            return;
        const DrawState& state = CurrentDrawState();
        const SpanBlender blend = SelectBlender(state, trans && !view.opaque, true);
        if (!blend)
            return;
        const auto sample = state.bilinear ? SampleBilinear : SampleNearest;
        for (int64_t y = top; y < bottom; ++y) {
            const Span span = CoveredSpan(map, y, view.width, view.height);
            const int64_t left = std::max<int64_t>(span.begin, 0);
            const int64_t right = std::min<int64_t>(span.end, target.width);
            uint32_t* dst = target.pixels.data() + y * target.width;
            for (int64_t x = left; x < right; x += kChunk) {
                const int count = int(std::min<int64_t>(kChunk, right - x));
                sample(view, map.u0 + x * map.uX + y * map.uY, map.v0 + x * map.vX + y * map.vY, map.uX, map.vX, count);
                blend(dst + x, samples.data(), count);
            }
        }
    }
} // namespace
} // namespace platform

void dx_draw_image(int x, int y, int pic, int trans)
{
    if (pic == 0 || pic == -1)
        return;
    if (const platform::PictureView* view = platform::FindPicture(pic))
        platform::DrawPlain(*view, x, y, trans != 0);
}

void dx_draw_image_rotated(int x, int y, double scale, double angle, int pic, int trans, int mirror)
{
    if (pic == 0 || pic == -1)
        return;
    const platform::PictureView* view = platform::FindPicture(pic);
    if (!view || scale == 0.0)
        return;
    // The picture turns about its texel (w / 2, h / 2), so at scale 1 and angle 0 it lands exactly on whole pixels
    // whatever its size. A negative scale negates both axes: a half turn.
    double ax = scale * std::cos(angle);
    double ay = scale * std::sin(angle);
    const double bx = -ay;
    const double by = ax;
    double ox = x - (view->width / 2) * ax - (view->height / 2) * bx;
    double oy = y - (view->width / 2) * ay - (view->height / 2) * by;
    if (mirror) {
        // Texel u shows where texel w - u would: the same area, flipped left to right.
        ox += view->width * ax;
        oy += view->width * ay;
        ax = -ax;
        ay = -ay;
    }
    platform::DrawMapped(*view, ox, oy, ax, ay, bx, by, trans != 0);
}

void dx_draw_image_stretched(int x1, int y1, int x2, int y2, int pic, int trans)
{
    if (pic == 0 || pic == -1)
        return;
    const platform::PictureView* view = platform::FindPicture(pic);
    if (!view || x2 <= x1 || y2 <= y1)
        return;
    platform::DrawMapped(
        *view, x1, y1, (double(x2) - x1) / view->width, 0.0, 0.0, (double(y2) - y1) / view->height, trans != 0);
}

void dx_draw_image_quad(int x1, int y1, int x2, int y2, int, int, int x4, int y4, int pic, int trans)
{
    if (pic == 0 || pic == -1)
        return;
    const platform::PictureView* view = platform::FindPicture(pic);
    if (!view)
        return;
    // The picture is drawn as the parallelogram on p1, p2 and p4; the callers' p3 is p2 + p4 - p1 up to the
    // truncation of their corners.
    platform::DrawMapped(*view, x1, y1, (double(x2) - x1) / view->width, (double(y2) - y1) / view->width,
        (double(x4) - x1) / view->height, (double(y4) - y1) / view->height, trans != 0);
}
