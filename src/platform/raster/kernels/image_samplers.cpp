#include "platform/raster/kernels/image_samplers.h"

#include "platform/raster/frame/draw_aids.h"
#include "platform/simd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace platform {

RASTER_LOOP void SampleNearest(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const base = view.Row(0);
    const int64_t stride = view.Stride();
    if (dv == 0 && du == -(int64_t(1) << kTexelShift)) {
        // A mirrored or half-turned row at scale 1: the source row read backwards.
        const uint32_t* from = base + (v >> kTexelShift) * stride + (u >> kTexelShift);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const U32x8 forwards = Load8(from - i - 7);
            const U32x8 pixels = __builtin_shufflevector(forwards, forwards, 7, 6, 5, 4, 3, 2, 1, 0);
            std::memcpy(samples + i, &pixels, sizeof pixels);
        }
        for (; i < count; ++i)
            samples[i] = from[-i];
        return;
    }
    for (int i = 0; i < count; ++i, u += du, v += dv)
        samples[i] = base[(v >> kTexelShift) * stride + (u >> kTexelShift)];
}

// When every step is a whole texel and the first pixel's bilinear weights are both 0, every pixel's weights are
// 0: the filter returns the texel the pixel's centre lies in, which is the nearest texel.
bool SamplesWholeTexels(const TextureMap& map)
{
    constexpr int64_t kFraction = (int64_t(1) << kTexelShift) - 1;
    auto weightless = [](int64_t p) { return ((p - kHalfTexel) >> (kTexelShift - 8) & 255) == 0; };
    return ((map.uX | map.uY | map.vX | map.vY) & kFraction) == 0 && weightless(map.u0) && weightless(map.v0);
}

namespace {

    // Bilinear between the four texels around the sample position, edges repeated; each axis is a rounded
    // 8-bit-weight interpolation, first along u on both rows, then along v. The texels of eight pixels are fetched
    // first, then blended together with each pixel split into its even (B, R) and odd (G, A) bytes.
    [[gnu::always_inline]] inline U16x16 LoadLanes(const uint32_t* p)
    {
        U16x16 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    // Eight pixels' texels (top left, top right, bottom left, bottom right) and their weights along u and v, in every
    // lane of the pixel.
    [[gnu::always_inline]] inline U16x16 MixTexels(U16x16 a, U16x16 b, U16x16 c, U16x16 d, U16x16 fx, U16x16 fy)
    {
        const U16x16 gx = 256 - fx;
        const U16x16 gy = 256 - fy;
        const U16x16 topEven = ((a & 0xFF) * gx + (b & 0xFF) * fx + 128) >> 8;
        const U16x16 bottomEven = ((c & 0xFF) * gx + (d & 0xFF) * fx + 128) >> 8;
        const U16x16 topOdd = ((a >> 8) * gx + (b >> 8) * fx + 128) >> 8;
        const U16x16 bottomOdd = ((c >> 8) * gx + (d >> 8) * fx + 128) >> 8;
        const U16x16 even = (topEven * gy + bottomEven * fy + 128) >> 8;
        const U16x16 odd = (topOdd * gy + bottomOdd * fy + 128) & 0xFF00;
        return even | odd;
    }

} // namespace

RASTER_LOOP void SampleBilinear(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const base = view.Row(0);
    const int64_t stride = view.Stride();
    const int64_t lastX = view.width - 1;
    const int64_t lastY = view.height - 1;
    for (int i = 0; i < count; i += 8) {
        uint32_t tl[8] = {}, tr[8] = {}, bl[8] = {}, br[8] = {}, fxs[8] = {}, fys[8] = {};
        const int n = std::min(8, count - i);
        auto fetch = [&](auto clampEdges) {
            for (int k = 0; k < n; ++k, u += du, v += dv) {
                const int64_t uu = u - kHalfTexel;
                const int64_t vv = v - kHalfTexel;
                const int64_t x0 = uu >> kTexelShift;
                const int64_t y0 = vv >> kTexelShift;
                const uint32_t fx = uint32_t((uu >> (kTexelShift - 8)) & 255);
                const uint32_t fy = uint32_t((vv >> (kTexelShift - 8)) & 255);
                const uint32_t* row0;
                const uint32_t* row1;
                int64_t c0, c1;
                if constexpr (clampEdges) {
                    row0 = base + std::clamp<int64_t>(y0, 0, lastY) * stride;
                    row1 = base + std::clamp<int64_t>(y0 + 1, 0, lastY) * stride;
                    c0 = std::clamp<int64_t>(x0, 0, lastX);
                    c1 = std::clamp<int64_t>(x0 + 1, 0, lastX);
                } else {
                    row0 = base + y0 * stride;
                    row1 = row0 + stride;
                    c0 = x0;
                    c1 = x0 + 1;
                }
                tl[k] = row0[c0];
                tr[k] = row0[c1];
                bl[k] = row1[c0];
                br[k] = row1[c1];
                fxs[k] = fx | fx << 16;
                fys[k] = fy | fy << 16;
            }
        };
        // The positions move in a straight line, so when both ends of the group have all four texels inside
        // the picture, every pixel between does too.
        auto inside = [&](int64_t su, int64_t sv) {
            const int64_t x0 = (su - kHalfTexel) >> kTexelShift;
            const int64_t y0 = (sv - kHalfTexel) >> kTexelShift;
            return x0 >= 0 && x0 < lastX && y0 >= 0 && y0 < lastY;
        };
        if (inside(u, v) && inside(u + (n - 1) * du, v + (n - 1) * dv))
            fetch(std::false_type{});
        else
            fetch(std::true_type{});
        const U16x16 mixed
            = MixTexels(LoadLanes(tl), LoadLanes(tr), LoadLanes(bl), LoadLanes(br), LoadLanes(fxs), LoadLanes(fys));
        std::memcpy(samples + i, &mixed, size_t(n) * 4);
    }
}

// The bilinear sampler of the widest vectors the processor has, chosen once a draw: the many short rows of small
// turned draws each paid for a choice and two more calls.
SampleFn BilinearSampler([[maybe_unused]] const PictureView& view)
{
#if defined(__x86_64__) && defined(__GNUC__)
    // A picture one texel wide has no pair of columns to load.
    if (view.width >= 2 && HasAvx512())
        return SampleBilinearPairs512;
    if (view.width >= 2 && HasAvx2())
        return SampleBilinearPairs256;
#endif
    return SampleBilinear;
}

// The filtered sampler for a draw stepping (du, dv) a pixel along a row, for those steps only.
SampleFn FilteredSampler(const PictureView& view, [[maybe_unused]] int64_t du, [[maybe_unused]] int64_t dv)
{
#if defined(__x86_64__) && defined(__GNUC__)
    constexpr int64_t kTexel = int64_t(1) << kTexelShift;
    if (std::max(std::abs(du), std::abs(dv)) <= kTexel && SamplesFromFootprints(view))
        return HasAvx512() ? SampleFootprints512 : FootprintSampler256(view, du, dv);
#endif
    return BilinearSampler(view);
}

} // namespace platform
