#include "platform/colour_lookup.h"
#include "platform/dx.h"
#include "platform/gauss_weights.h"
#include "platform/picture_store.h"
#include "platform/raster_contract.h"
#include "platform/row_bands.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {
    // Reused between calls so that the per-frame screen effects allocate nothing once warm.
    std::vector<uint32_t> copied;
    std::array<std::vector<uint16_t>, kMaxBands> bandSums;

    // A filter reads its source row by row while it writes its destination; that is safe in place (the same
    // rectangle), but two different rectangles of one surface are separated by a copy first.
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

    // The filters keep alpha 255 where the source had it; from a source with transparency a screen is made opaque
    // again and a picture loses its opaque mark.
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

    void Levels(const PictureView& src, PictureView& dst, int inBlack, int inWhite, int gamma, int outMin, int outMax)
    {
        const int width = std::min(src.width, dst.width);
        const int height = std::min(src.height, dst.height);
        std::array<uint8_t, 256> table;
        const double exponent = 100.0 / std::max(gamma, 1);
        for (int v = 0; v < 256; ++v) {
            double t = inWhite > inBlack ? double(v - inBlack) / (inWhite - inBlack) : (v >= inBlack ? 1.0 : 0.0);
            t = std::pow(std::clamp(t, 0.0, 1.0), exponent);
            table[size_t(v)] = uint8_t(std::clamp<long>(std::lround(outMin + (outMax - outMin) * t), 0, 255));
        }
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        ForEachBand(height, width, [&](int, int begin, int end) {
            for (int y = begin; y < end; ++y)
                LookUpColours(in + y * stride, dst.Row(y), width, table.data());
        });
        SettleAlpha(src, dst, width, height);
    }

    // The blur's weights, set up once a call for both ways of convolving.
    struct BlurKernel {
        int radius = 0;
        // The weights from the middle tap outwards, each in every lane, so the inner loop loads them instead of
        // broadcasting.
        std::array<U16x16, kMaxGaussRadius + 1> lanes;
        // Set when every weight is at most 64: bytePairs[j] is the pair (weight j, weight j) repeated, and
        // bytePairs[0] is (middle weight, 64).
        bool pairs = false;
        alignas(32) uint8_t bytePairs[kMaxGaussRadius + 1][32];
    };
    BlurKernel kernel;

    void SetUpKernel(int radius, double sigma)
    {
        std::array<uint16_t, 2 * kMaxGaussRadius + 1> weights;
        GaussWeights(radius, sigma, weights.data());
        kernel.radius = radius;
        kernel.pairs = true;
        for (int j = 0; j <= radius; ++j) {
            const uint16_t weight = weights[size_t(radius + j)];
            kernel.lanes[size_t(j)] = Splat(weight);
            kernel.pairs = kernel.pairs && weight <= 64;
            for (int k = 0; k < 32; k += 2) {
                kernel.bytePairs[j][k] = uint8_t(weight);
                kernel.bytePairs[j][k + 1] = uint8_t(j == 0 ? 64 : weight);
            }
        }
    }

    // out[i] = (128 + sum over k of weights[k] * taps[k][i]) / 256 for every byte i, channel by channel. The weights
    // are symmetric about the middle tap, so each pair of taps shares one multiply. The horizontal pass reads one
    // padded row at pixel offsets, the vertical pass reads neighbouring rows.
    // A block of 32 bytes as two vectors of 16-bit lanes, the even and the odd bytes, split with a mask and a shift.
    [[gnu::always_inline]] inline void ConvolveBlock(const uint8_t* const* taps, int radius, uint8_t* out, int i)
    {
        const U16x16* lanes = kernel.lanes.data();
        U16x16 middle;
        std::memcpy(&middle, taps[radius] + i, sizeof middle);
        U16x16 even = 128 + (middle & 0xFF) * lanes[0];
        U16x16 odd = 128 + (middle >> 8) * lanes[0];
        for (int j = 1; j <= radius; ++j) {
            U16x16 before, after;
            std::memcpy(&before, taps[radius - j] + i, sizeof before);
            std::memcpy(&after, taps[radius + j] + i, sizeof after);
            even += ((before & 0xFF) + (after & 0xFF)) * lanes[j];
            odd += ((before >> 8) + (after >> 8)) * lanes[j];
        }
        const U16x16 result = even >> 8 | (odd & 0xFF00);
        std::memcpy(out + i, &result, sizeof result);
    }

    // Whole blocks of 32 bytes; the last block overlaps the one before (out never aliases the taps, so repeating
    // bytes is harmless).
    RASTER_LOOP void ConvolveLanes(const uint8_t* const* taps, uint8_t* out, int bytes)
    {
        const int radius = kernel.radius;
        int i = 0;
        for (; i + 32 <= bytes; i += 32)
            ConvolveBlock(taps, radius, out, i);
        if (i < bytes)
            ConvolveBlock(taps, radius, out, bytes - 32);
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // With every weight at most 64, a pair of taps times their weights fits a signed 16-bit lane, so one multiply-add
    // of interleaved bytes takes two taps at once. The middle tap is paired with 2s weighted 64: the rounding. The
    // total, at most 255 x 256 + 128, passes the signed range but not 16 bits, and is shifted unsigned.
    [[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i LoadBytes(const uint8_t* p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }

    [[gnu::always_inline]] __attribute__((target("avx2"))) inline void ConvolvePairBlock(
        const uint8_t* const* taps, const __m256i* weights, int radius, uint8_t* out, int i)
    {
        const __m256i middle = LoadBytes(taps[radius] + i);
        const __m256i twos = _mm256_set1_epi8(2);
        __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(middle, twos), weights[0]);
        __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(middle, twos), weights[0]);
        for (int j = 1; j <= radius; ++j) {
            const __m256i before = LoadBytes(taps[radius - j] + i);
            const __m256i after = LoadBytes(taps[radius + j] + i);
            low = _mm256_add_epi16(low, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(before, after), weights[j]));
            high = _mm256_add_epi16(high, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(before, after), weights[j]));
        }
        const __m256i result = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }

    __attribute__((target("avx2"))) void ConvolvePairs(const uint8_t* const* taps, uint8_t* out, int bytes)
    {
        const __m256i* weights = reinterpret_cast<const __m256i*>(kernel.bytePairs);
        const int radius = kernel.radius;
        int i = 0;
        for (; i + 32 <= bytes; i += 32)
            ConvolvePairBlock(taps, weights, radius, out, i);
        if (i < bytes)
            ConvolvePairBlock(taps, weights, radius, out, bytes - 32);
    }

    bool HasAvx2()
    {
        static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
        return has;
    }
#endif

    void Convolve(const uint8_t* const* taps, uint8_t* out, int bytes)
    {
        const int radius = kernel.radius;
        if (bytes < 32) {
            for (int i = 0; i < bytes; ++i) {
                int acc = 128 + kernel.lanes[0][0] * taps[radius][i];
                for (int j = 1; j <= radius; ++j)
                    acc += kernel.lanes[size_t(j)][0] * (taps[radius - j][i] + taps[radius + j][i]);
                out[i] = uint8_t(acc >> 8);
            }
            return;
        }
#if defined(__x86_64__) && defined(__GNUC__)
        if (kernel.pairs && HasAvx2()) {
            ConvolvePairs(taps, out, bytes);
            return;
        }
#endif
        ConvolveLanes(taps, out, bytes);
    }

    // What one band of rows of the blur works in. The horizontal pass keeps only the rows the vertical pass still
    // needs, in a ring of one row per tap that stays in cache. The rows next to the band belong to its neighbours,
    // which may blur them in place before this band reads them, so their horizontal pass is taken into the halo
    // first, before any band writes.
    struct BlurBand {
        std::vector<uint32_t> ring;
        std::vector<uint32_t> halo; // radius rows above the band, then radius rows below it
        std::vector<uint8_t> padded;
        std::vector<const uint8_t*> lines;
    };
    std::array<BlurBand, kMaxBands> blurBands;

    void BlurAcross(const uint32_t* row, int width, BlurBand& band, uint32_t* out)
    {
        const int radius = kernel.radius;
        uint32_t* paddedPixels = reinterpret_cast<uint32_t*>(band.padded.data());
        std::fill_n(paddedPixels, radius, row[0]);
        std::memcpy(paddedPixels + radius, row, size_t(width) * 4);
        std::fill_n(paddedPixels + radius + width, radius, row[width - 1]);
        for (int k = 0; k <= 2 * radius; ++k)
            band.lines[size_t(k)] = band.padded.data() + 4 * k;
        Convolve(band.lines.data(), reinterpret_cast<uint8_t*>(out), width * 4);
    }

    void Gauss(const PictureView& src, PictureView& dst, int kernelWidth, int strength)
    {
        const int width = std::min(src.width, dst.width);
        const int height = std::min(src.height, dst.height);
        const int radius = std::clamp(kernelWidth, 0, kMaxGaussRadius);
        const double sigma = strength / 100.0;
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        if (radius == 0 || sigma <= 0) {
            for (int y = 0; y < height; ++y)
                std::memmove(dst.Row(y), in + y * stride, size_t(width) * 4);
            SettleAlpha(src, dst, width, height);
            return;
        }
        SetUpKernel(radius, sigma);
        const int taps = 2 * radius + 1;
        const size_t rowPixels = size_t(width);
        for (BlurBand& band : blurBands) {
            band.ring.resize(rowPixels * size_t(taps));
            band.halo.resize(rowPixels * size_t(2 * radius));
            band.padded.resize(size_t(width + 2 * radius) * 4);
            band.lines.resize(size_t(taps));
        }
        // Halo row of y for a band of [begin, end): the rows above it first, then those below.
        auto haloRow = [&](BlurBand& band, int begin, int end, int y) {
            const int index = y < begin ? y - (begin - radius) : radius + (y - end);
            return band.halo.data() + size_t(index) * rowPixels;
        };
        ForEachBand(height, width, [&](int b, int begin, int end) {
            BlurBand& band = blurBands[size_t(b)];
            for (int y = std::max(begin - radius, 0); y < begin; ++y)
                BlurAcross(in + y * stride, width, band, haloRow(band, begin, end, y));
            for (int y = end; y < std::min(end + radius, height); ++y)
                BlurAcross(in + y * stride, width, band, haloRow(band, begin, end, y));
        });
        ForEachBand(height, width, [&](int b, int begin, int end) {
            BlurBand& band = blurBands[size_t(b)];
            auto across = [&](int y) {
                return y < begin || y >= end ? haloRow(band, begin, end, y)
                                             : band.ring.data() + size_t(y % taps) * rowPixels;
            };
            // Row y + radius is read before dst row y is written, so in place is safe.
            int ready = begin;
            for (int y = begin; y < end; ++y) {
                for (; ready <= std::min(y + radius, end - 1); ++ready)
                    BlurAcross(in + ready * stride, width, band, across(ready));
                for (int k = 0; k < taps; ++k)
                    band.lines[size_t(k)]
                        = reinterpret_cast<const uint8_t*>(across(std::clamp(y + k - radius, 0, height - 1)));
                Convolve(band.lines.data(), reinterpret_cast<uint8_t*>(dst.Row(y)), width * 4);
            }
        });
        SettleAlpha(src, dst, width, height);
    }

    // Sums `rows` rows of bytes into 16-bit lanes.
    RASTER_LOOP void SumRows(const uint32_t* first, int64_t stride, int rows, int bytes, uint16_t* acc)
    {
        for (int i = 0; i < bytes; i += 16) {
            U16x16 total = {};
            for (int r = 0; r < rows; ++r)
                total += Load4(reinterpret_cast<const uint8_t*>(first + r * stride) + i);
            std::memcpy(acc + i, &total, sizeof total);
        }
    }

    // Adds neighbouring pixels of a row of 16-bit sums in place: pixel j becomes pixel 2j plus pixel 2j + 1. A block
    // writes only below what it has read, so in place is safe.
    RASTER_LOOP void HalvePairs(uint16_t* sums, int pixels)
    {
        const int pairs = pixels / 2;
        int j = 0;
        for (; j + 4 <= pairs; j += 4) {
            U16x16 a, b;
            std::memcpy(&a, sums + j * 8, sizeof a);
            std::memcpy(&b, sums + j * 8 + 16, sizeof b);
            const U16x16 left
                = __builtin_shuffle(a, b, U16x16{ 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27 });
            const U16x16 right
                = __builtin_shuffle(a, b, U16x16{ 4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31 });
            const U16x16 total = left + right;
            std::memcpy(sums + j * 4, &total, sizeof total);
        }
        for (; j < pairs; ++j)
            for (int c = 0; c < 4; ++c)
                sums[j * 4 + c] = uint16_t(sums[j * 8 + c] + sums[j * 8 + 4 + c]);
    }

    RASTER_LOOP void RoundSums(const uint16_t* sums, int pixels, int shift, uint32_t* out)
    {
        const uint16_t rounding = uint16_t(1 << (shift - 1));
        int x = 0;
        for (; x + 4 <= pixels; x += 4) {
            U16x16 total;
            std::memcpy(&total, sums + x * 4, sizeof total);
            Store4(out + x, (total + rounding) >> shift);
        }
        for (; x < pixels; ++x) {
            uint8_t bytes[4];
            for (int c = 0; c < 4; ++c)
                bytes[c] = uint8_t((sums[x * 4 + c] + rounding) >> shift);
            std::memcpy(out + x, bytes, 4);
        }
    }

    // Each destination pixel is the rounded mean of a divisor x divisor block.
    void DownScale(const PictureView& src, PictureView& dst, int divisor)
    {
        int shift = 0;
        switch (divisor) {
        case 2: shift = 2; break;
        case 4: shift = 4; break;
        case 8: shift = 6; break;
        default: return;
        }
        const int width = std::min(dst.width, src.width / divisor);
        const int height = std::min(dst.height, src.height / divisor);
        const int inBytes = (width * divisor * 4 + 15) / 16 * 16;
        for (std::vector<uint16_t>& band : bandSums)
            band.resize(size_t(inBytes));
        int64_t stride;
        const uint32_t* in = SourceRows(src, dst, stride);
        // Whole blocks may read past the pixels used, but never past the source rectangle's rows.
        const bool wholeBlocks = inBytes <= src.width * 4;
        // In place, a lower band would overwrite rows an upper band has still to read: one band does it all.
        const int bandWidth = src.surface == dst.surface ? 0 : width * divisor * divisor;
        ForEachBand(height, bandWidth, [&](int b, int begin, int end) {
            uint16_t* sums = bandSums[size_t(b)].data();
            for (int y = begin; y < end; ++y) {
                const uint32_t* first = in + int64_t(y) * divisor * stride;
                if (!wholeBlocks) {
                    // The picture is narrower than the rounded-up width: sum what there is, byte by byte.
                    std::fill_n(sums, inBytes, uint16_t(0));
                    for (int r = 0; r < divisor; ++r) {
                        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(first + r * stride);
                        for (int i = 0; i < width * divisor * 4; ++i)
                            sums[i] = uint16_t(sums[i] + bytes[i]);
                    }
                } else {
                    SumRows(first, stride, divisor, inBytes, sums);
                }
                for (int pixels = width * divisor; pixels > width; pixels /= 2)
                    HalvePairs(sums, pixels);
                RoundSums(sums, width, shift, dst.Row(y));
            }
        });
        SettleAlpha(src, dst, width, height);
    }
} // namespace
} // namespace platform

void dx_capture_screen(int left, int top, int right, int bottom, int image, int)
{
    platform::PictureView* dst = platform::FindPicture(image);
    if (!dst || !platform::DrawingOn())
        return;
    const platform::Surface& screen = platform::BackBuffer();
    // Back-buffer pixel (x, y) goes to image pixel (x - left, y - top).
    const int64_t x1 = std::max<int64_t>({ left, 0 });
    const int64_t y1 = std::max<int64_t>({ top, 0 });
    const int64_t x2 = std::min<int64_t>({ right, screen.width, int64_t(left) + dst->width });
    const int64_t y2 = std::min<int64_t>({ bottom, screen.height, int64_t(top) + dst->height });
    if (x1 >= x2 || y1 >= y2)
        return;
    platform::ForEachBand(int(y2 - y1), int(x2 - x1), [&](int, int begin, int end) {
        for (int64_t y = y1 + begin; y < y1 + end; ++y)
            std::memcpy(dst->Row(int(y - top)) + (x1 - left), screen.pixels.data() + y * screen.width + x1,
                size_t(x2 - x1) * 4);
    });
}

void dx_filter_image(int src, int dst, int kind, int p1, int p2, int p3, int p4, int p5)
{
    const platform::PictureView* from = platform::FindPicture(src);
    platform::PictureView* to = platform::FindPicture(dst);
    if (!from || !to || !platform::DrawingOn())
        return;
    switch (kind) {
    case DX_FILTER_LEVELS: platform::Levels(*from, *to, p1, p2, p3, p4, p5); break;
    case DX_FILTER_GAUSS: platform::Gauss(*from, *to, p1, p2); break;
    case DX_FILTER_DOWN_SCALE: platform::DownScale(*from, *to, p1); break;
    default: break;
    }
}
