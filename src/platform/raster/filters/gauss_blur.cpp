#include "platform/raster/filters/gauss_blur.h"

#include "platform/raster/filters/gauss_weights.h"
#include "platform/raster/kernels/gauss_kernels.h"
#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define GAUSS_BLUR_X86 1
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

// Taps are taken two at a time from rows of interleaved bytes: byte 2i of such a row is byte i of one row of taps and
// byte 2i + 1 the same byte of the next, so one multiply-add of a byte pair gives both products and the inner loop
// needs no shuffle. Along a row the two taps are neighbouring pixels of the row with itself; down a column they are
// neighbouring rows of the first pass. Each pair row is built once and serves every output of its taps' parity. The
// 2 radius + 1 taps make radius + 1 pairs, the last one weighted (w, 0).
namespace platform {
namespace {
    struct PairKernel {
        int radius = 0;
        int pairs = 0;
        std::array<U16x16, kMaxGaussRadius + 1> first, second;
        // Set when every weight is at most 64: a pair's two products then fit a signed 16-bit lane, and bytePairs[k]
        // is the signed-byte pair (first, second) of pair k, repeated.
        bool bytes = false;
        alignas(64) uint8_t bytePairs[kMaxGaussRadius + 1][64];
    };
    // Each drawing thread blurs with its own kernel and scratch, so that bands of one picture can be blurred at once.
    thread_local PairKernel kernel;

    void SetUpKernel(int radius, double sigma)
    {
        std::array<uint16_t, 2 * kMaxGaussRadius + 2> weights{};
        GaussWeights(radius, sigma, weights.data());
        kernel.radius = radius;
        kernel.pairs = radius + 1;
        kernel.bytes = true;
        for (int k = 0; k < kernel.pairs; ++k) {
            const uint16_t first = weights[size_t(2 * k)], second = weights[size_t(2 * k + 1)];
            kernel.first[size_t(k)] = Splat(first);
            kernel.second[size_t(k)] = Splat(second);
            kernel.bytes = kernel.bytes && first <= 64 && second <= 64;
            for (int i = 0; i < 64; i += 2) {
                kernel.bytePairs[k][i] = uint8_t(first);
                kernel.bytePairs[k][i + 1] = uint8_t(second);
            }
        }
    }

    // out[2i] = a[i], out[2i + 1] = b[i].
    RASTER_LOOP void InterleaveLanes(const uint8_t* a, const uint8_t* b, uint8_t* out, int bytes)
    {
        using U8x32 = uint8_t __attribute__((vector_size(32)));
        int i = 0;
        for (; i + 32 <= bytes; i += 32) {
            U8x32 x, y;
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            const U8x32 low = __builtin_shufflevector(x, y, 0, 32, 1, 33, 2, 34, 3, 35, 4, 36, 5, 37, 6, 38, 7, 39, 8,
                40, 9, 41, 10, 42, 11, 43, 12, 44, 13, 45, 14, 46, 15, 47);
            const U8x32 high = __builtin_shufflevector(x, y, 16, 48, 17, 49, 18, 50, 19, 51, 20, 52, 21, 53, 22, 54, 23,
                55, 24, 56, 25, 57, 26, 58, 27, 59, 28, 60, 29, 61, 30, 62, 31, 63);
            std::memcpy(out + 2 * i, &low, sizeof low);
            std::memcpy(out + 2 * i + 32, &high, sizeof high);
        }
        for (; i < bytes; ++i) {
            out[2 * i] = a[i];
            out[2 * i + 1] = b[i];
        }
    }

    using ConvolveFn = void (*)(const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs,
        uint8_t* const* out, int bytes, uint64_t live);

    // The kernels of the processor's path, chosen once a blur; a kernel left empty is worked by the plain loops.
    struct BlurKernels {
        // Interleaves whole steps of bytes and returns how many it did.
        int (*interleave)(const uint8_t* a, const uint8_t* b, uint8_t* out, int bytes) = nullptr;
        // The byte-weight passes, widest first, each for rows of at least `least` bytes.
        struct {
            ConvolveFn convolve = nullptr;
            int least = 0;
        } passes[2];
        // The effect's pass along a row (kEffectPairs pairs), for rows of at least 16 pixels.
        void (*across)(const uint8_t (*bytePairs)[64], int pixelBytes, const uint8_t* pairs, uint8_t* out, int bytes,
            uint64_t live)
            = nullptr;
        // Opaque pictures blurred as three bytes a pixel; all three or none.
        uint64_t (*packColours)(const uint32_t* in, uint8_t* out, int pixels) = nullptr;
        void (*unpackColours)(const uint8_t* in, uint32_t* out, int pixels) = nullptr;
        uint64_t (*blocksReaching)(uint64_t lit, const uint64_t* reach) = nullptr;
    };

    BlurKernels ChooseKernels()
    {
        BlurKernels chosen;
#ifdef GAUSS_BLUR_X86
        if (HasAvx2()) {
            chosen.passes[0] = { ConvolvePairs256, 32 };
            chosen.packColours = PackColours256;
            chosen.unpackColours = UnpackColours256;
            chosen.blocksReaching = BlocksReaching256;
        }
        if (HasAvx512()) {
            chosen.interleave = InterleaveBytes512;
            chosen.passes[1] = chosen.passes[0];
            chosen.passes[0] = { ConvolvePairs512, 64 };
            chosen.across = ConvolveAcross512;
        }
        if (HasColourPermutes()) {
            chosen.packColours = PackColours;
            chosen.unpackColours = UnpackColours;
            chosen.blocksReaching = BlocksReaching;
        }
#endif
        return chosen;
    }
    thread_local BlurKernels kernels;

    void Interleave(const uint8_t* a, const uint8_t* b, uint8_t* out, int bytes)
    {
        const int done = kernels.interleave ? kernels.interleave(a, b, out, bytes) : 0;
        InterleaveLanes(a + done, b + done, out + 2 * done, bytes - done);
    }

    // Output j of a call is taken from the pair rows rows[j], rows[j + 2], ..., rows[j + 2 (pairs - 1)]:
    // out[j][i] = (128 + sum over pairs k of first[k] * row[2i] + second[k] * row[2i + 1]) / 256. The total stays
    // below 65536, so 16-bit lanes hold it. The outputs of one call are worked through block by block, so the pair
    // rows they share are read from the cache while they are still in it.
    void ConvolveFew(const uint8_t* const* rows, int outputs, uint8_t* const* out, int bytes)
    {
        for (int j = 0; j < outputs; ++j)
            for (int i = 0; i < bytes; ++i) {
                int acc = 128;
                for (int k = 0; k < kernel.pairs; ++k) {
                    const uint8_t* pair = rows[j + 2 * k] + 2 * i;
                    acc += kernel.first[size_t(k)][0] * pair[0] + kernel.second[size_t(k)][0] * pair[1];
                }
                out[j][i] = uint8_t(acc >> 8);
            }
    }

    [[gnu::always_inline]] inline void ConvolveLanesBlock(const uint8_t* const* rows, uint8_t* out, int i)
    {
        U16x16 acc = Splat(128);
        for (int k = 0; k < kernel.pairs; ++k) {
            U16x16 pair;
            std::memcpy(&pair, rows[2 * k] + 2 * i, sizeof pair);
            acc += (pair & 0xFF) * kernel.first[size_t(k)] + (pair >> 8) * kernel.second[size_t(k)];
        }
        Store4(out + i, acc >> 8);
    }

    // Whole blocks of 16 bytes; the last block overlaps the one before (out never aliases the pair rows, so repeating
    // bytes is harmless).
    RASTER_LOOP void ConvolveLanes(const uint8_t* const* rows, int outputs, uint8_t* const* out, int bytes)
    {
        for (int i = 0; i < bytes; i += 16)
            for (int j = 0; j < outputs; ++j)
                ConvolveLanesBlock(rows + j, out[j], std::min(i, bytes - 16));
    }

    // `live` as for ConvolvePairs512; the plain loops work out every block.
    void Convolve(const uint8_t* const* rows, int outputs, uint8_t* const* out, int bytes, uint64_t live = ~0ull)
    {
        for (const auto& pass : kernels.passes)
            if (kernel.bytes && pass.convolve && bytes >= pass.least)
                return pass.convolve(kernel.bytePairs, kernel.pairs, rows, outputs, out, bytes, live);
        if (bytes >= 16)
            ConvolveLanes(rows, outputs, out, bytes);
        else
            ConvolveFew(rows, outputs, out, bytes);
    }

    // Output rows blurred down the columns together, block by block: their pair rows stay in the first-level cache
    // from one output row to the next.
    constexpr int kGroupRows = kBlurGroupRows;

    // What a blur works in, each part on cache lines of its own.
    struct BlurScratch {
        std::vector<uint8_t> storage;
        uint32_t* across; // the last two first-pass rows
        uint8_t* acrossPairs; // a padded source row interleaved with itself one pixel on
        uint8_t* downPairs; // a ring of pair rows of the first pass
        uint8_t* colours; // an opaque source row's colours, padded as the pairs are
        uint8_t* colourRows; // a group's output rows of colours
        std::array<const uint8_t*, 2 * kMaxGaussRadius + 1> acrossRows;
        std::array<const uint8_t*, 2 * kMaxGaussRadius + kGroupRows> downRows;
        std::array<uint8_t*, kGroupRows> outRows;

        void SetUp(int width, int radius, int ring, int pixelBytes)
        {
            auto lines = [](size_t bytes) { return (bytes + 63) / 64 * 64; };
            // The pairs are followed by a line that the effect's loop may read (and not use) past their end.
            const size_t sizes[] = { lines(size_t(width) * 8), lines(size_t(width + 2 * radius) * 8) + 64,
                lines(size_t(width) * 8 * size_t(ring)), lines(size_t(width + 2 * radius + 1) * 3),
                lines(size_t(width) * 3 * kGroupRows) };
            // Never shrunk: the effect pass blurs four sizes a frame, and growing back would clear the bytes anew.
            storage.resize(std::max(storage.size(), sizes[0] + sizes[1] + sizes[2] + sizes[3] + sizes[4] + 64));
            uint8_t* at = storage.data() + (-reinterpret_cast<uintptr_t>(storage.data()) & 63);
            across = reinterpret_cast<uint32_t*>(at);
            acrossPairs = at += sizes[0];
            downPairs = at += sizes[1];
            colours = at += sizes[2];
            colourRows = at += sizes[3];
            // Tap t of output pixel x is padded pixel x + t, the first of the pair that starts there.
            for (int t = 0; t <= 2 * radius; ++t)
                acrossRows[size_t(t)] = acrossPairs + 2 * pixelBytes * t;
        }
    };
    thread_local BlurScratch scratch;

    // The screen effects blur pictures that their levelling has made mostly black, and a block of 64 colour bytes
    // whose taps all read black blurs to 0 in either pass: such blocks are written as 0 without their sums. Block b
    // of a row (the one its pass works out from i = 64 b) reads the groups of sixteen pixels in reach[b].
    struct BlackBlocks {
        bool on = false;
        std::array<uint64_t, 64> reach{};
        // By first-pass row: the blocks of that row that may not be 0.
        std::vector<uint64_t> live;

        void SetUp(bool coloursAlone, int width, int height, int radius)
        {
            on = coloursAlone && width <= 64 * 16;
            if (!on)
                return;
            const int bytes = width * 3;
            reach.fill(0);
            for (int i = 0; i < bytes; i += 64) {
                const int at = std::min(i, bytes - 64);
                const int first = std::max(at / 3 - radius, 0) / 16;
                const int last = std::min((at + 63) / 3 + radius, width - 1) / 16;
                reach[size_t(i / 64)] = (last == 63 ? ~0ull : (2ull << last) - 1) & ~((1ull << first) - 1);
            }
            live.resize(size_t(height));
        }

        // The blocks of the first pass of source row y, whose lit groups are `lit`, that may not be 0.
        uint64_t Across(uint64_t lit, int y)
        {
            if (!on)
                return ~0ull;
            return live[size_t(y)] = kernels.blocksReaching(lit, reach.data());
        }

        // The blocks of the second pass that may not be 0 when its taps read first-pass rows top .. bottom.
        uint64_t Down(int top, int bottom) const
        {
            if (!on)
                return ~0ull;
            uint64_t blocks = 0;
            for (int y = top; y <= bottom; ++y)
                blocks |= live[size_t(y)];
            return blocks;
        }
    };
    thread_local BlackBlocks blackBlocks;

    // Pixel p's bytes each twice: the pair a pixel makes with a copy of itself.
    uint64_t Doubled(uint32_t p)
    {
        uint64_t out = 0;
        for (int c = 0; c < 4; ++c)
            out |= uint64_t(p >> (8 * c) & 255) * 0x0101u << (16 * c);
        return out;
    }

    // The row padded with radius copies of its edge pixels on each side (and one more on the right for the last
    // pair's unweighted tap), interleaved with itself one pixel on: the pairs of the padding are a pixel and its
    // copy, written as such, and the row itself is interleaved where it lies.
    void BlurAcross(const uint32_t* row, int width, BlurScratch& work, uint32_t* out)
    {
        const int radius = kernel.radius;
        uint8_t* pairs = work.acrossPairs;
        const uint64_t left = Doubled(row[0]), right = Doubled(row[width - 1]);
        for (int p = 0; p < radius; ++p)
            std::memcpy(pairs + 8 * p, &left, 8);
        Interleave(reinterpret_cast<const uint8_t*>(row), reinterpret_cast<const uint8_t*>(row + 1), pairs + 8 * radius,
            (width - 1) * 4);
        for (int p = radius + width - 1; p < width + 2 * radius; ++p)
            std::memcpy(pairs + 8 * p, &right, 8);
        uint8_t* outBytes = reinterpret_cast<uint8_t*>(out);
        if (kernel.pairs == kEffectPairs && kernel.bytes && width >= 16 && kernels.across)
            return kernels.across(kernel.bytePairs, 4, pairs, outBytes, width * 4, ~0ull);
        Convolve(work.acrossRows.data(), 1, &outBytes, width * 4);
    }

    // The same for the colours of an opaque row, into three bytes a pixel: the row's colours are padded as the pairs
    // are, then interleaved with themselves one pixel on.
    void BlurColoursAcross(const uint32_t* row, int y, int width, BlurScratch& work, uint8_t* out)
    {
        const int radius = kernel.radius;
        uint8_t* colours = work.colours;
        const uint64_t live = blackBlocks.Across(kernels.packColours(row, colours + 3 * radius, width), y);
        if (live == 0) {
            std::memset(out, 0, size_t(width) * 3);
            return;
        }
        for (int p = 0; p < radius; ++p)
            std::memcpy(colours + 3 * p, colours + 3 * radius, 3);
        for (int p = radius + width; p <= width + 2 * radius; ++p)
            std::memcpy(colours + 3 * p, colours + 3 * (radius + width - 1), 3);
        Interleave(colours, colours + 3, work.acrossPairs, (width + 2 * radius) * 3);
        if (kernel.pairs == kEffectPairs && kernel.bytes && width * 3 >= 64 && kernels.across)
            return kernels.across(kernel.bytePairs, 3, work.acrossPairs, out, width * 3, live);
        Convolve(work.acrossRows.data(), 1, &out, width * 3, live);
    }
} // namespace

void GaussBlur(const uint32_t* in, int64_t stride, const PictureView& dst, int width, int height, int radius,
    double sigma, bool opaque, const BlurRowSteps& steps)
{
    kernels = ChooseKernels();
    SetUpKernel(radius, sigma);
    const size_t rowPixels = size_t(width);
    const int ring = 2 * radius + kGroupRows;
    const bool coloursAlone = opaque && kernels.packColours;
    const int pixelBytes = coloursAlone ? 3 : 4;
    const int rowBytes = width * pixelBytes;
    scratch.SetUp(width, radius, ring, pixelBytes);
    blackBlocks.SetUp(coloursAlone, width, height, radius);
    // The last row any tap weighs; the last pair's second tap (weight 0) reads no further.
    const int last = height - 1;
    const int top = steps.top;
    const int bottom = steps.bottom > 0 ? std::min(steps.bottom, height) : height;
    int nextAcross = std::clamp(top - radius, 0, last);
    auto across = [&](int y) {
        for (; nextAcross <= y; ++nextAcross) {
            if (steps.source)
                steps.source(nextAcross);
            const uint32_t* row = steps.input ? steps.input(nextAcross) : in + nextAcross * stride;
            uint32_t* out = scratch.across + size_t(nextAcross % 2) * rowPixels;
            if (coloursAlone)
                BlurColoursAcross(row, nextAcross, width, scratch, reinterpret_cast<uint8_t*>(out));
            else
                BlurAcross(row, width, scratch, out);
        }
        return scratch.across + size_t(y % 2) * rowPixels;
    };
    auto pairRow = [&](int m) { return scratch.downPairs + size_t((m % ring + ring) % ring) * rowPixels * 8; };
    // Pair row m interleaves first-pass rows m and m + 1, clamped to the picture. A group's source rows are all
    // read before any of its output rows is written, and no later group reads them, so in place is safe.
    int nextPair = top - radius;
    for (int first = top; first < bottom; first += kGroupRows) {
        const int outputs = std::min(kGroupRows, bottom - first);
        for (; nextPair < first + outputs + radius; ++nextPair) {
            const int upper = std::clamp(nextPair, 0, last);
            const int lower = std::clamp(nextPair + 1, 0, last);
            const uint8_t* upperRow = reinterpret_cast<const uint8_t*>(across(upper));
            const uint8_t* lowerRow = reinterpret_cast<const uint8_t*>(across(lower));
            Interleave(upperRow, lowerRow, pairRow(nextPair), rowBytes);
        }
        for (int m = 0; m < outputs + 2 * radius; ++m)
            scratch.downRows[size_t(m)] = pairRow(first - radius + m);
        const auto outRow = [&](int y) { return steps.output ? steps.output(y) : dst.Row(y); };
        for (int j = 0; j < outputs; ++j)
            scratch.outRows[size_t(j)] = coloursAlone ? scratch.colourRows + size_t(j) * size_t(rowBytes)
                                                      : reinterpret_cast<uint8_t*>(outRow(first + j));
        const uint64_t live
            = blackBlocks.Down(std::max(first - radius, 0), std::min(first + outputs - 1 + radius, last));
        Convolve(scratch.downRows.data(), outputs, scratch.outRows.data(), rowBytes, live);
        if (coloursAlone)
            for (int j = 0; j < outputs; ++j)
                kernels.unpackColours(scratch.outRows[size_t(j)], outRow(first + j), width);
        if (steps.blurred)
            steps.blurred(first, outputs);
    }
}

} // namespace platform
