#include "platform/raster/filters/down_scale.h"

#include "platform/dx.h"
#include "platform/raster/filters/filter_rows.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/raster/kernels/down_scale_kernels.h"
#define DOWN_SCALE_X86 1
#endif

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {
    // Reused between calls so that the per-frame screen effects allocate nothing once warm.
    std::vector<uint16_t> blockSums;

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
            const U16x16 left = __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27);
            const U16x16 right
                = __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31);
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

    // The sums of pixel pairs side by side in two rows: out pixel i is the sum of pixels 2i and 2i + 1 of both rows,
    // channel by channel; bytes of pictures or 16-bit sums.
    template <typename Lane> void AddPairsPlain(const Lane* top, const Lane* bottom, int outPixels, uint16_t* out)
    {
        for (int i = 0; i < outPixels * 4; ++i) {
            const int p = i / 4 * 8 + i % 4;
            out[i] = uint16_t(top[p] + top[p + 4] + bottom[p] + bottom[p + 4]);
        }
    }

    // The pair sums of the processor's path, chosen once a down-scale (or a band of one); one left empty is worked
    // by the plain loop.
    struct PairAdders {
        int (*bytes)(const uint8_t* top, const uint8_t* bottom, int outPixels, uint16_t* out) = nullptr;
        int (*sums)(const uint16_t* top, const uint16_t* bottom, int outPixels, uint16_t* out) = nullptr;
    };

    PairAdders ChoosePairAdders()
    {
#ifdef DOWN_SCALE_X86
        if (HasAvx2())
            return { AddBytePairs256, AddSumPairs256 };
#endif
        return {};
    }

    template <typename Lane>
    void AddPairs(int (*kernel)(const Lane*, const Lane*, int, uint16_t*), const Lane* top, const Lane* bottom,
        int outPixels, uint16_t* out)
    {
        const int done = kernel ? kernel(top, bottom, outPixels, out) : 0;
        AddPairsPlain(top + 8 * done, bottom + 8 * done, outPixels - done, out + 4 * done);
    }

    // The block sums of a down-scale by 2 are exact, and those of 4 and 8 are their sums, so the three means come
    // from one read of the source: each is rounded from its whole block, as DownScale rounds it.
    struct Halvings {
        std::vector<uint16_t> byTwo[2], byFour[2], byEight;
        PairAdders adders;
    };
    // Each thread's own: bands of one picture may be down-scaled at once.
    thread_local Halvings halvings;

    // The calling thread's sums for a source `width` pixels wide, and its kernels.
    void SizeHalvings(int width)
    {
        halvings.adders = ChoosePairAdders();
        for (auto* sums : { &halvings.byTwo[0], &halvings.byTwo[1], &halvings.byFour[0], &halvings.byFour[1] })
            sums->resize(size_t(width) * 2);
        halvings.byEight.resize(size_t(width) / 2);
    }

    // Source rows 8 e .. 8 e + 7 into their rows of the three down-scales; when they are known to be opaque black, so
    // is every mean of them.
    void HalveEighth(const SourceRow& rowOf, int width, PictureView* const (&dst)[3], int eighth, bool black)
    {
        if (black) {
            for (int k = 0; k < 3; ++k)
                for (int row = 4 * eighth >> k; row < 4 * (eighth + 1) >> k; ++row)
                    std::fill_n(dst[k]->Row(row), width >> (k + 1), 0xFF000000u);
            return;
        }
        const auto bytes = [&](int row) { return reinterpret_cast<const uint8_t*>(rowOf(row)); };
        for (int q = 0; q < 2; ++q) {
            for (int h = 0; h < 2; ++h) {
                const int half = 4 * eighth + 2 * q + h;
                AddPairs(
                    halvings.adders.bytes, bytes(2 * half), bytes(2 * half + 1), width / 2, halvings.byTwo[h].data());
                RoundSums(halvings.byTwo[h].data(), width / 2, 2, dst[0]->Row(half));
            }
            AddPairs(halvings.adders.sums, halvings.byTwo[0].data(), halvings.byTwo[1].data(), width / 4,
                halvings.byFour[q].data());
            RoundSums(halvings.byFour[q].data(), width / 4, 4, dst[1]->Row(2 * eighth + q));
        }
        AddPairs(halvings.adders.sums, halvings.byFour[0].data(), halvings.byFour[1].data(), width / 8,
            halvings.byEight.data());
        RoundSums(halvings.byEight.data(), width / 8, 6, dst[2]->Row(eighth));
    }
} // namespace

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
    blockSums.resize(size_t(inBytes));
    int64_t stride;
    const uint32_t* in = SourceRows(src, dst, stride);
    // Whole blocks may read past the pixels used, but never past the source rectangle's rows.
    const bool wholeBlocks = inBytes <= src.width * 4;
#ifdef DOWN_SCALE_X86
    if (const DownScaleRowFn row = HasAvx2() ? DownScaleRow256(divisor) : nullptr) {
        for (int y = 0; y < height; ++y)
            row(in + int64_t(y) * divisor * stride, stride, width, shift, dst.Row(y));
        SettleAlpha(src, dst, width, height);
        return;
    }
#endif
    uint16_t* sums = blockSums.data();
    for (int y = 0; y < height; ++y) {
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
    SettleAlpha(src, dst, width, height);
}

bool FitsHalvings(const PictureView& src, const PictureView* const (&dst)[3])
{
    if (src.width % 8 != 0 || src.height % 8 != 0)
        return false;
    for (int k = 0; k < 3; ++k) {
        const int divisor = 2 << k;
        if (dst[k] == nullptr || dst[k]->surface == src.surface || dst[k]->width < src.width / divisor
            || dst[k]->height < src.height / divisor)
            return false;
    }
    return dst[0]->surface != dst[1]->surface && dst[1]->surface != dst[2]->surface
        && dst[0]->surface != dst[2]->surface;
}

bool Halver::Start(const PictureView& from, PictureView* const (&into)[3], SourceRow rows)
{
    if (!FitsHalvings(from, { into[0], into[1], into[2] }))
        return false;
    src = &from;
    rowOf = rows ? std::move(rows) : [&from](int y) -> const uint32_t* { return from.Row(y); };
    std::copy_n(into, 3, dst);
    for (PictureView* view : dst)
        view->Changed();
    SizeHalvings(from.width);
    return true;
}

Halver Halver::Band(int row, SourceRow rows) const
{
    if (src != nullptr)
        SizeHalvings(src->width);
    Halver band = *this;
    band.rowOf = std::move(rows);
    band.next = row / 8;
    band.settles = false;
    return band;
}

void Halver::RowsDone(int rows, bool black)
{
    if (src == nullptr)
        return;
    for (; 8 * (next + 1) <= rows; ++next)
        HalveEighth(rowOf, src->width, dst, next, black && 8 * (next + 1) == rows);
    if (settles && 8 * next == src->height)
        Settle();
}

void Halver::Settle() const
{
    if (src != nullptr)
        for (int k = 0; k < 3; ++k)
            SettleAlpha(*src, *dst[k], src->width >> (k + 1), src->height >> (k + 1));
}

} // namespace platform

void platform::DownScaleByTwoFourEight(int src, int half, int quarter, int eighth)
{
    const PictureView* from = FindPicture(src);
    PictureView* const to[3] = { FindPicture(half), FindPicture(quarter), FindPicture(eighth) };
    if (!from || !DrawingOn())
        return;
    if (!FitsHalvings(*from, { to[0], to[1], to[2] })) {
        for (int k = 0; k < 3; ++k)
            if (to[k]) {
                to[k]->Changed();
                DownScale(*from, *to[k], 2 << k);
            }
        return;
    }
    Halver halver;
    halver.Start(*from, to);
    halver.RowsDone(from->height);
}
