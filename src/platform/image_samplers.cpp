#include "platform/image_samplers.h"

#include "platform/draw_aids.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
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
            const U32x8 pixels = __builtin_shuffle(Load8(from - i - 7), U32x8{ 7, 6, 5, 4, 3, 2, 1, 0 });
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
    constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
    auto weightless = [](int64_t p) { return ((p - kHalf) >> (kTexelShift - 8) & 255) == 0; };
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

#if defined(__x86_64__) && defined(__GNUC__)
    // The texels of eight pixels in two neighbouring columns from the row offsets `rows`: one 64-bit load a pixel at
    // column `pair` (clamped to the picture's last but one) and the next, split into the left and right texels. A
    // pixel left of the picture reads column 0 twice, one right of it the last column twice, as the clamps of
    // SampleBilinear do. Scattered loads are much cheaper than gathers on some processors.
    [[gnu::always_inline]] __attribute__((target("avx2"))) inline void LoadTexelPairs(
        const uint32_t* base, __m256i rows, __m256i x0, __m256i pair, __m256i lastX, U16x16& left, U16x16& right)
    {
        alignas(32) int offsets[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_add_epi32(rows, pair));
        uint64_t texels[8];
        for (int k = 0; k < 8; ++k)
            std::memcpy(&texels[k], base + offsets[k], sizeof texels[k]);
        const __m256 low = _mm256_castsi256_ps(
            _mm256_setr_epi64x(int64_t(texels[0]), int64_t(texels[1]), int64_t(texels[2]), int64_t(texels[3])));
        const __m256 high = _mm256_castsi256_ps(
            _mm256_setr_epi64x(int64_t(texels[4]), int64_t(texels[5]), int64_t(texels[6]), int64_t(texels[7])));
        // Even elements are the left texels, odd ones the right, in the order 0 1 4 5 | 2 3 6 7 until permuted.
        __m256i l = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0x88)), 0xD8);
        __m256i r = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0xDD)), 0xD8);
        const __m256i beforeFirst = _mm256_cmpgt_epi32(_mm256_setzero_si256(), x0);
        const __m256i pastLast = _mm256_cmpgt_epi32(x0, _mm256_sub_epi32(lastX, _mm256_set1_epi32(1)));
        r = _mm256_blendv_epi8(r, l, beforeFirst);
        l = _mm256_blendv_epi8(l, r, pastLast);
        left = U16x16(l);
        right = U16x16(r);
    }

    // With AVX2 the eight pixels' positions, clamps, texel offsets and weights are worked out in vector lanes, and the
    // two texels of each on either row are loaded as one pair (gathered one by one from a picture one texel wide).
    // Positions wrap in 32 bits: every covered pixel's lies inside the picture (at
    // most 8192 << 16), and lanes past the end of the run are clamped into the picture and not stored.
    __attribute__((target("avx2"))) void SampleBilinearGather(
        const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
    {
        const int* const base = reinterpret_cast<const int*>(view.Row(0));
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i half = _mm256_set1_epi32(1 << (kTexelShift - 1));
        __m256i us = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(u))),
                                          _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(du))))),
            half);
        __m256i vs = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(v))),
                                          _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(dv))))),
            half);
        const __m256i stepU = _mm256_set1_epi32(int(uint32_t(du * 8)));
        const __m256i stepV = _mm256_set1_epi32(int(uint32_t(dv * 8)));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i one = _mm256_set1_epi32(1);
        const __m256i lastX = _mm256_set1_epi32(view.width - 1);
        const __m256i lastY = _mm256_set1_epi32(view.height - 1);
        const __m256i stride = _mm256_set1_epi32(view.Stride());
        const __m256i byte = _mm256_set1_epi32(255);
        // A picture one texel wide has no pair of columns to load.
        const bool pairs = view.width >= 2;
        const uint32_t* const texels = view.Row(0);
        const __m256i lastPair = _mm256_set1_epi32(view.width - 2);
        for (int i = 0; i < count; i += 8, us = _mm256_add_epi32(us, stepU), vs = _mm256_add_epi32(vs, stepV)) {
            const __m256i x0 = _mm256_srai_epi32(us, kTexelShift);
            const __m256i y0 = _mm256_srai_epi32(vs, kTexelShift);
            const __m256i c0 = _mm256_max_epi32(_mm256_min_epi32(x0, lastX), zero);
            const __m256i c1 = _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(x0, one), lastX), zero);
            const __m256i row0 = _mm256_mullo_epi32(_mm256_max_epi32(_mm256_min_epi32(y0, lastY), zero), stride);
            const __m256i row1 = _mm256_mullo_epi32(
                _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(y0, one), lastY), zero), stride);
            const __m256i fx8 = _mm256_and_si256(_mm256_srli_epi32(us, kTexelShift - 8), byte);
            const __m256i fy8 = _mm256_and_si256(_mm256_srli_epi32(vs, kTexelShift - 8), byte);
            const U16x16 fx = U16x16(_mm256_or_si256(fx8, _mm256_slli_epi32(fx8, 16)));
            const U16x16 fy = U16x16(_mm256_or_si256(fy8, _mm256_slli_epi32(fy8, 16)));
            U16x16 a, b, c, d;
            if (pairs) {
                const __m256i pair = _mm256_max_epi32(_mm256_min_epi32(x0, lastPair), zero);
                LoadTexelPairs(texels, row0, x0, pair, lastX, a, b);
                LoadTexelPairs(texels, row1, x0, pair, lastX, c, d);
            } else {
                a = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c0), 4));
                b = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c1), 4));
                c = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c0), 4));
                d = U16x16(_mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c1), 4));
            }
            const U16x16 mixed = MixTexels(a, b, c, d, fx, fy);
            std::memcpy(samples + i, &mixed, size_t(std::min(8, count - i)) * 4);
        }
    }
#endif
} // namespace

RASTER_LOOP void SampleBilinear(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples)
{
    const uint32_t* const base = view.Row(0);
    const int64_t stride = view.Stride();
    const int64_t lastX = view.width - 1;
    const int64_t lastY = view.height - 1;
    constexpr int64_t kHalf = int64_t(1) << (kTexelShift - 1);
    for (int i = 0; i < count; i += 8) {
        uint32_t tl[8] = {}, tr[8] = {}, bl[8] = {}, br[8] = {}, fxs[8] = {}, fys[8] = {};
        const int n = std::min(8, count - i);
        auto fetch = [&](auto clampEdges) {
            for (int k = 0; k < n; ++k, u += du, v += dv) {
                const int64_t uu = u - kHalf;
                const int64_t vv = v - kHalf;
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
            const int64_t x0 = (su - kHalf) >> kTexelShift;
            const int64_t y0 = (sv - kHalf) >> kTexelShift;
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
    if (HasAvx512() && view.width >= 2)
        return SampleBilinearPairs512;
    if (HasAvx2())
        return SampleBilinearGather;
#endif
    return SampleBilinear;
}

// The filtered sampler for a draw stepping `step` texels a pixel along a row.
SampleFn FilteredSampler(const PictureView& view, [[maybe_unused]] double step)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (step <= 1.0 && SamplesFromFootprints(view))
        return SampleFootprints512;
#endif
    return BilinearSampler(view);
}

} // namespace platform
