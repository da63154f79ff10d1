#include "platform/raster/kernels/added_layers_pass.h"
#include "platform/raster/kernels/sample512.h"

#include <algorithm>
#include <bit>
#include <immintrin.h>

// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define ADDED_LAYERS_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace platform {
namespace {
    constexpr int kLanes = 16;

    ADDED_LAYERS_TARGET inline __mmask16 FirstLanes(int count)
    {
        return count >= kLanes ? __mmask16(0xFFFF) : count <= 0 ? __mmask16(0) : __mmask16((1u << count) - 1);
    }

    // The colour bytes of sixteen pixels at or above `faintest` (in every byte): bits 4 i to 4 i + 2 are pixel i's.
    ADDED_LAYERS_TARGET inline uint64_t ShownBytes(__m512i pixels, __m512i faintest)
    {
        return _mm512_cmpge_epu8_mask(pixels, faintest) & 0x7777777777777777u;
    }

    // [s strength] of each colour byte of sixteen pixels by two 128-byte permutes, the top bit picking the half;
    // nothing for alpha.
    ADDED_LAYERS_TARGET inline __m512i SharesOf(__m512i pixels, const __m512i* table)
    {
        const __m512i low = _mm512_permutex2var_epi8(table[0], pixels, table[1]);
        const __m512i high = _mm512_permutex2var_epi8(table[2], pixels, table[3]);
        return _mm512_maskz_mov_epi8(
            __mmask64(0x7777777777777777u), _mm512_mask_blend_epi8(_mm512_movepi8_mask(pixels), low, high));
    }

    // Texels [begin, end) of a row lie between its first and its last shown one. The filter's mixes never rise above
    // the highest byte they mix, so mixes of texels that do not show add nothing either.
    ADDED_LAYERS_TARGET ShownColumns LitColumnsOf512(const uint32_t* row, int width, int faintest)
    {
        if (faintest > 255)
            return {};
        const __m512i least = _mm512_set1_epi8(char(faintest));
        // Lanes past the row's end read 0, which never shows.
        const auto shownBytes = [&](int x) ADDED_LAYERS_TARGET {
            return ShownBytes(_mm512_maskz_loadu_epi32(FirstLanes(width - x), row + x), least);
        };
        int begin = 0;
        uint64_t bytes = 0;
        for (; begin < width && (bytes = shownBytes(begin)) == 0; begin += kLanes) {}
        if (begin >= width)
            return {};
        begin += std::countr_zero(bytes) / 4;
        int end = (width - 1) / kLanes * kLanes;
        for (; (bytes = shownBytes(end)) == 0; end -= kLanes) {}
        return { begin, end + (63 - std::countl_zero(bytes)) / 4 + 1 };
    }

    // A column's sixteen neighbours read at most sixteen texels from the first.
    ADDED_LAYERS_TARGET void MixColumns512(
        const LayerInPass& layer, const uint32_t* texels, uint32_t* out, int from, int to)
    {
        const int width = layer.view->width;
        for (int x = from; x < to; x += kLanes) {
            const int base = int(layer.x0[size_t(x)]);
            const __m512i start = _mm512_set1_epi32(base);
            const __m512i window = _mm512_maskz_loadu_epi32(FirstLanes(width - base), texels + base);
            const __m512i left
                = _mm512_permutexvar_epi32(_mm512_sub_epi32(_mm512_loadu_si512(layer.x0.data() + x), start), window);
            const __m512i right
                = _mm512_permutexvar_epi32(_mm512_sub_epi32(_mm512_loadu_si512(layer.x1.data() + x), start), window);
            _mm512_storeu_si512(out + x, MixBytes512(left, right, _mm512_loadu_si512(layer.fractions.data() + x)));
        }
    }

    ADDED_LAYERS_TARGET void AddShares512(const LayerInPass& layer, const uint32_t* top, const uint32_t* bottom,
        uint16_t fy, uint32_t* rowSums, int begin, int end)
    {
        __m512i table[4];
        for (int k = 0; k < 4; ++k)
            table[k] = _mm512_loadu_si512(layer.shares.data() + 64 * k);
        const __m512i weight = _mm512_set1_epi16(int16_t(fy << 7)), least = _mm512_set1_epi8(char(layer.faintest));
        for (int x = begin; x < end; x += kLanes) {
            __m512i pixels = _mm512_loadu_si512(top + x);
            if (bottom) {
                const __m512i below = _mm512_loadu_si512(bottom + x);
                // Mixes of sixteen columns too faint to show add nothing.
                if (!ShownBytes(_mm512_max_epu8(pixels, below), least))
                    continue;
                pixels = MixBytes512(pixels, below, weight);
            } else if (!ShownBytes(pixels, least)) {
                continue;
            }
            _mm512_storeu_si512(
                rowSums + x, _mm512_adds_epu8(_mm512_loadu_si512(rowSums + x), SharesOf(pixels, table)));
        }
    }

    ADDED_LAYERS_TARGET void AddRowSums512(uint32_t* row, uint32_t* rowSums, int from, int to, int width)
    {
        const __m512i alpha = _mm512_set1_epi32(int(0xFF000000u));
        for (int x = from; x < to; x += kLanes) {
            const __mmask16 lanes = FirstLanes(width - x);
            const __m512i sum
                = _mm512_adds_epu8(_mm512_maskz_loadu_epi32(lanes, row + x), _mm512_loadu_si512(rowSums + x));
            _mm512_mask_storeu_epi32(row + x, lanes, _mm512_or_si512(sum, alpha));
            _mm512_storeu_si512(rowSums + x, _mm512_setzero_si512());
        }
    }

} // namespace

const AddedLayerKernels kAddedLayerKernels512 = { LitColumnsOf512, MixColumns512, AddShares512, AddRowSums512 };

} // namespace platform

#undef ADDED_LAYERS_TARGET
#pragma GCC diagnostic pop
