#include "platform/raster/frame/white_record.h"

#include "platform/raster/kernels/vector_kernels.h"
#include "platform/simd.h"

namespace platform {
namespace {
    // The white pixels of each group of sixteen from pixels[0], a bit each, into masks; whether any is white.
    bool WhiteMasks(const uint32_t* pixels, int count, uint16_t* masks)
    {
        uint32_t any = 0;
        for (int k = 0; k < count; k += 16) {
            uint32_t mask = 0;
            for (int i = k; i < std::min(count, k + 16); ++i)
                mask |= uint32_t(pixels[i] == WhiteRecord::kWhite) << (i - k);
            masks[k / 16] = uint16_t(mask);
            any |= mask;
        }
        return any != 0;
    }

} // namespace

void WhiteRecord::Fit(int screenWidth, int screenHeight)
{
    if (screenWidth == width && screenHeight == height)
        return;
    width = screenWidth;
    height = screenHeight;
    words = (width + 63) / 64 + 1;
    bits.assign(size_t(words) * size_t(height), 0);
    rows.assign(size_t(height), RowState{});
    Forget();
}

void WhiteRecord::MarkWhite(int64_t y, int64_t x, const uint32_t* pixels, int count)
{
    constexpr int kBlock = 1024;
    uint16_t masks[kBlock / 16 + 2] = {};
    for (int from = 0; from < count; from += kBlock) {
        const int n = std::min(kBlock, count - from);
#if defined(__x86_64__) && defined(__GNUC__)
        const auto masksOf = HasAvx512() ? WhiteMasks512 : HasAvx2() ? WhiteMasks256 : WhiteMasks;
        const bool any = masksOf(pixels + from, n, masks + 1);
#else
        const bool any = WhiteMasks(pixels + from, n, masks + 1);
#endif
        if (!any)
            continue;
        // Only whole white groups beside another are kept: a row the record holds is then one where an add leaves
        // a stretch out, and the rows with a few white pixels here and there are not walked bit by bit.
        const int groups = (n + 15) / 16;
        masks[groups + 1] = 0;
        for (int g = 1; g <= groups; ++g) {
            if (masks[g] != 0xFFFF || (masks[g - 1] != 0xFFFF && masks[g + 1] != 0xFFFF))
                continue;
            uint64_t* row = Row(y);
            RowState& state = rows[size_t(y)];
            if (state.generation != Current()) {
                std::fill(row, row + words, 0);
                state = { Current(), width, 0 };
            }
            const int64_t column = x + from + (g - 1) * 16;
            SetGroup(row, column);
            state.begin = std::min(state.begin, column);
            state.end = std::max(state.end, column + 16);
        }
        masks[0] = masks[groups];
    }
}

} // namespace platform
