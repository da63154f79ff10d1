/*
 * Keeps a bitmap, row by row, of screen pixels found to be white, meaning all four bytes are 255.
 * Fit sizes the storage and must come before marking; MarkWhite scans a run in blocks, turns each
 * sixteen pixels into a mask and ORs the masks into the row. A row is cleared only when first
 * marked in a new generation, which its stamp tells.
 */
#include "platform/white_record.h"

#include "platform/simd.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {
namespace {
    constexpr uint32_t kWhite = 0xFFFFFFFFu;

    // The white pixels of each group of sixteen from pixels[0], a bit each, into masks; whether any is white.
    bool WhiteMasks(const uint32_t* pixels, int count, uint16_t* masks)
    {
        uint32_t any = 0;
        for (int k = 0; k < count; k += 16) {
            uint32_t mask = 0;
            for (int i = k; i < std::min(count, k + 16); ++i)
                mask |= uint32_t(pixels[i] == kWhite) << (i - k);
            masks[k / 16] = uint16_t(mask);
            any |= mask;
        }
        return any != 0;
    }

#if defined(__x86_64__) && defined(__GNUC__)
    __attribute__((target("avx512f"))) bool WhiteMasksWide(const uint32_t* pixels, int count, uint16_t* masks)
    {
        const __m512i white = _mm512_set1_epi32(int(kWhite));
        uint32_t any = 0;
        for (int k = 0; k < count; k += 16) {
            // A tail of 5 pixels gives 0x1F; the masked load leaves the other lanes' memory
            // untouched, so it cannot fault past the run.
            const __mmask16 lanes = count - k >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << (count - k)) - 1);
            const __mmask16 mask
                = _mm512_mask_cmpeq_epi32_mask(lanes, _mm512_maskz_loadu_epi32(lanes, pixels + k), white);
            masks[k / 16] = mask;
            any |= mask;
        }
        return any != 0;
    }
#endif
} // namespace

void WhiteRecord::Fit(int screenWidth, int screenHeight)
{
    if (screenWidth == width && screenHeight == height)
        return;
    width = screenWidth;
    height = screenHeight;
    words = (width + 63) / 64 + 1;
    bits.assign(size_t(words) * size_t(height), 0);
    stamps.assign(size_t(height), 0);
    Forget();
}

void WhiteRecord::MarkWhite(int64_t y, int64_t x, const uint32_t* pixels, int count)
{
    // A cheap probe that needs count to be at least 1. White found only between these three pixels
    // goes unrecorded, so a clear bit does not prove a pixel is not white.
    if (pixels[0] != kWhite && pixels[count / 2] != kWhite && pixels[count - 1] != kWhite)
        return;
    constexpr int kBlock = 256;
    uint16_t masks[kBlock / 16];
    for (int from = 0; from < count; from += kBlock) {
        const int n = std::min(kBlock, count - from);
#if defined(__x86_64__) && defined(__GNUC__)
        const bool any = HasAvx512() ? WhiteMasksWide(pixels + from, n, masks) : WhiteMasks(pixels + from, n, masks);
#else
        const bool any = WhiteMasks(pixels + from, n, masks);
#endif
        if (!any)
            continue;
        uint64_t* row = Row(y);
        // Bits from an older generation are wiped before the first new mask goes in, or they would
        // count as current.
        if (stamps[size_t(y)] != generation) {
            std::fill(row, row + words, 0);
            stamps[size_t(y)] = generation;
        }
        for (int k = 0; k < n; k += 16)
            if (masks[k / 16] != 0)
                Or16(row, x + from + k, masks[k / 16]);
    }
}

} // namespace platform
