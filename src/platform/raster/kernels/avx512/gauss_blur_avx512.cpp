// The Gaussian blur's kernels built for AVX-512: the passes 64 bytes a block, the effect's blur along a row, and the
// colours of opaque pictures three bytes a pixel (with VBMI's byte permutes).
#include "platform/raster/kernels/gauss_kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <immintrin.h>
#include <utility>

namespace platform {

#define GAUSS_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace {
    // The same with 64 bytes a block; the pack's eight 8-byte runs are put back in order by one permute.
    template <int Pairs, int Outputs>
    [[gnu::always_inline]] GAUSS_AVX512 inline void ConvolvePairBlock512(
        const uint8_t* const* rows, const __m512i* weights, int pairs, uint8_t* const* out, int i)
    {
        __m512i low[Outputs], high[Outputs];
        for (int o = 0; o < Outputs; ++o)
            low[o] = high[o] = _mm512_set1_epi16(128);
        const int count = Pairs ? Pairs : pairs;
#pragma GCC unroll 16
        for (int k = 0; k < count + Outputs - 1; ++k) {
            const uint8_t* pair = rows[2 * k] + 2 * i;
            const __m512i front = _mm512_loadu_si512(pair);
            const __m512i back = _mm512_loadu_si512(pair + 64);
            for (int o = 0; o < Outputs; ++o) {
                const int tap = k - o;
                if (tap < 0 || tap >= count)
                    continue;
                low[o] = _mm512_add_epi16(low[o], _mm512_maddubs_epi16(front, weights[tap]));
                high[o] = _mm512_add_epi16(high[o], _mm512_maddubs_epi16(back, weights[tap]));
            }
        }
        alignas(64) static constexpr int64_t kOrder[8] = { 0, 2, 4, 6, 1, 3, 5, 7 };
        for (int o = 0; o < Outputs; ++o) {
            const __m512i packed = _mm512_packus_epi16(_mm512_srli_epi16(low[o], 8), _mm512_srli_epi16(high[o], 8));
            _mm512_storeu_si512(
                out[2 * o] + i, _mm512_maskz_permutexvar_epi64(0xFF, _mm512_load_si512(kOrder), packed));
        }
    }

    // Blocks whose bit in `live` is clear are known to blur to 0 (see BlackBlocks) and are written as such.
    template <int Pairs>
    GAUSS_AVX512 void ConvolveBlocks512(const __m512i* weights, int pairs, const uint8_t* const* rows, int outputs,
        uint8_t* const* out, int bytes, uint64_t live)
    {
        for (int i = 0; i < bytes; i += 64) {
            const int at = std::min(i, bytes - 64);
            if ((live >> (i / 64) & 1) == 0) {
                for (int j = 0; j < outputs; ++j)
                    _mm512_storeu_si512(out[j] + at, _mm512_setzero_si512());
                continue;
            }
            int j = 0;
            for (; j + 3 < outputs; j += 4) {
                ConvolvePairBlock512<Pairs, 2>(rows + j, weights, pairs, out + j, at);
                ConvolvePairBlock512<Pairs, 2>(rows + j + 1, weights, pairs, out + j + 1, at);
            }
            for (; j < outputs; ++j)
                ConvolvePairBlock512<Pairs, 1>(rows + j, weights, pairs, out + j, at);
        }
    }

    // Along a row the pairs of one block lie two pixels apart in one interleaved row (16 bytes, or 12 for colours
    // alone), so most of them would straddle two cache lines. Here they are cut from whole lines instead: pair k
    // starts PixelBytes k 4-byte words into the block, and one two-register shift takes it out.
    template <int PixelBytes, int K>
    [[gnu::always_inline]] GAUSS_AVX512 inline void AddAcrossPair(
        const __m512i* lines, const __m512i* weights, __m512i& low, __m512i& high)
    {
        constexpr int kLine = PixelBytes * K / 16, kShift = PixelBytes * K % 16;
        const __m512i front = _mm512_maskz_alignr_epi32(0xFFFF, lines[kLine + 1], lines[kLine], kShift);
        const __m512i back = _mm512_maskz_alignr_epi32(0xFFFF, lines[kLine + 2], lines[kLine + 1], kShift);
        low = _mm512_add_epi16(low, _mm512_maddubs_epi16(front, weights[K]));
        high = _mm512_add_epi16(high, _mm512_maddubs_epi16(back, weights[K]));
    }

    // One row of the effect's blur along its row from the interleaved row `pairs`, 2 x bytes + 4 PixelBytes radius
    // bytes long and readable for a line past that.
    template <int PixelBytes, int... K>
    GAUSS_AVX512 void ConvolveAcrossBlocks512(const __m512i* weights, const uint8_t* pairs, uint8_t* out, int bytes,
        uint64_t live, std::integer_sequence<int, K...>)
    {
        alignas(64) static constexpr int64_t kOrder[8] = { 0, 2, 4, 6, 1, 3, 5, 7 };
        constexpr int kLines = PixelBytes * (kEffectPairs - 1) / 16 + 3;
        for (int i = 0; i < bytes; i += 64) {
            const int at = std::min(i, bytes - 64);
            if ((live >> (i / 64) & 1) == 0) {
                _mm512_storeu_si512(out + at, _mm512_setzero_si512());
                continue;
            }
            __m512i lines[kLines];
            for (int m = 0; m < kLines; ++m)
                lines[m] = _mm512_loadu_si512(pairs + 2 * at + 64 * m);
            __m512i low = _mm512_set1_epi16(128), high = low;
            (AddAcrossPair<PixelBytes, K>(lines, weights, low, high), ...);
            const __m512i packed = _mm512_packus_epi16(_mm512_srli_epi16(low, 8), _mm512_srli_epi16(high, 8));
            _mm512_storeu_si512(out + at, _mm512_maskz_permutexvar_epi64(0xFF, _mm512_load_si512(kOrder), packed));
        }
    }
} // namespace

// out[2i] = a[i], out[2i + 1] = b[i], 64 bytes of each a step: an unpack within 128-bit lanes, then a permute of 64-bit
// halves to put the lanes back in order.
GAUSS_AVX512 int InterleaveBytes512(const uint8_t* a, const uint8_t* b, uint8_t* out, int bytes)
{
    const __m512i front = _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11);
    const __m512i back = _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15);
    int i = 0;
    for (; i + 64 <= bytes; i += 64) {
        const __m512i x = _mm512_loadu_si512(a + i);
        const __m512i y = _mm512_loadu_si512(b + i);
        const __m512i low = _mm512_unpacklo_epi8(x, y);
        const __m512i high = _mm512_unpackhi_epi8(x, y);
        _mm512_storeu_si512(out + 2 * i, _mm512_permutex2var_epi64(low, front, high));
        _mm512_storeu_si512(out + 2 * i + 64, _mm512_permutex2var_epi64(low, back, high));
    }
    return i;
}

GAUSS_AVX512 void ConvolvePairs512(const uint8_t (*bytePairs)[64], int pairs, const uint8_t* const* rows, int outputs,
    uint8_t* const* out, int bytes, uint64_t live)
{
    const __m512i* weights = reinterpret_cast<const __m512i*>(bytePairs);
    if (pairs == kEffectPairs)
        return ConvolveBlocks512<kEffectPairs>(weights, pairs, rows, outputs, out, bytes, live);
    ConvolveBlocks512<0>(weights, pairs, rows, outputs, out, bytes, live);
}

GAUSS_AVX512 void ConvolveAcross512(
    const uint8_t (*bytePairs)[64], int pixelBytes, const uint8_t* pairs, uint8_t* out, int bytes, uint64_t live)
{
    const __m512i* weights = reinterpret_cast<const __m512i*>(bytePairs);
    constexpr auto kTaps = std::make_integer_sequence<int, kEffectPairs>();
    if (pixelBytes == 3)
        return ConvolveAcrossBlocks512<3>(weights, pairs, out, bytes, live, kTaps);
    ConvolveAcrossBlocks512<4>(weights, pairs, out, bytes, live, kTaps);
}

// An opaque picture's colours three bytes a pixel, sixteen pixels a step, by byte permutes.
#define GAUSS_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))
bool HasColourPermutes()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx512vbmi"));
    return has && HasAvx512();
}

GAUSS_VBMI uint64_t PackColours(const uint32_t* in, uint8_t* out, int pixels)
{
    alignas(64) static constexpr auto kFrom = [] {
        std::array<uint8_t, 64> from{};
        for (int i = 0; i < 48; ++i)
            from[size_t(i)] = uint8_t(i / 3 * 4 + i % 3);
        return from;
    }();
    const __m512i from = _mm512_load_si512(kFrom.data()), colours = _mm512_set1_epi32(0xFFFFFF);
    uint64_t lit = 0;
    for (int x = 0; x < pixels; x += 16) {
        const int count = std::min(16, pixels - x);
        const __m512i p = _mm512_maskz_loadu_epi32(__mmask16((1u << count) - 1), in + x);
        _mm512_mask_storeu_epi8(out + 3 * x, (1ull << (3 * count)) - 1, _mm512_maskz_permutexvar_epi8(~0ull, from, p));
        lit |= uint64_t(_mm512_test_epi32_mask(p, colours) != 0) << (x / 16 % 64);
    }
    return lit;
}

GAUSS_VBMI void UnpackColours(const uint8_t* in, uint32_t* out, int pixels)
{
    alignas(64) static constexpr auto kFrom = [] {
        std::array<uint8_t, 64> from{};
        for (int i = 0; i < 64; ++i)
            from[size_t(i)] = uint8_t(i % 4 < 3 ? i / 4 * 3 + i % 4 : 0);
        return from;
    }();
    const __m512i from = _mm512_load_si512(kFrom.data()), alpha = _mm512_set1_epi32(int(0xFF000000u));
    for (int x = 0; x < pixels; x += 16) {
        const int count = std::min(16, pixels - x);
        const __m512i p = _mm512_maskz_loadu_epi8((1ull << (3 * count)) - 1, in + 3 * x);
        _mm512_mask_storeu_epi32(out + x, __mmask16((1u << count) - 1),
            _mm512_or_si512(_mm512_maskz_permutexvar_epi8(~0ull, from, p), alpha));
    }
}
#undef GAUSS_VBMI

GAUSS_AVX512 uint64_t BlocksReaching(uint64_t lit, const uint64_t* reach)
{
    uint64_t blocks = 0;
    for (int b = 0; b < 64; b += 8)
        blocks |= uint64_t(_mm512_test_epi64_mask(_mm512_set1_epi64(int64_t(lit)), _mm512_loadu_si512(reach + b))) << b;
    return blocks;
}

#undef GAUSS_AVX512

} // namespace platform
#endif
