/*
 * Replaces the colour bytes of pixel rows through a 256-entry table, or adds the looked-up values
 * to a destination. The entry points test the processor on each call and take the AVX-512 byte
 * permutes first; plain lookup then falls back to AVX2 with a scalar tail, and lastly to the
 * scalar loop, while adding goes straight to its own scalar loop. RampOf searches for a
 * straight-line formula that reproduces a table, and the LookUpColours overload taking a ramp uses
 * that formula where there is AVX2 but no vector lookup.
 */
#include "platform/raster/kernels/colour_lookup.h"

#include "platform/raster/kernels/vector_kernels.h"
#include "platform/simd.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Says only that the compiler can build these kernels; the AVX2 calls further down depend on it
// too. Whether the processor can run them is tested at run time.
#define COLOUR_LOOKUP_VBMI 1
// Only functions built for AVX-512 pass its vectors, so the calling-convention note concerns no real call.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace platform {
namespace {
    void LookUpScalar(const uint32_t* in, uint32_t* out, int count, const uint8_t* table)
    {
        for (int i = 0; i < count; ++i) {
            const uint32_t p = in[i];
            out[i] = (p & 0xFF000000u) | uint32_t(table[p >> 16 & 255]) << 16 | uint32_t(table[p >> 8 & 255]) << 8
                | table[p & 255];
        }
    }

#ifdef COLOUR_LOOKUP_VBMI
    // Sixteen pixels at a time: two 128-byte permutes look up the low seven bits of every byte in both halves of the
    // table, the top bit picks the half, and the alpha bytes are put back.
#define VBMI_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
    [[gnu::always_inline]] VBMI_TARGET inline __m512i LookUp16(__m512i v, const __m512i* table)
    {
        // One bit a byte, set for bytes 3, 7, 11 and so on: the alpha bytes of little-endian
        // pixels.
        constexpr __mmask64 kAlpha = 0x8888888888888888u;
        // The permutes ignore the top bit of each index. Byte 200 has low bits 72, which is entry
        // 8 of table[3], or 192 + 8 in the whole table; its set top bit then makes the blend take
        // the high half.
        const __m512i low = _mm512_permutex2var_epi8(table[0], v, table[1]);
        const __m512i high = _mm512_permutex2var_epi8(table[2], v, table[3]);
        const __m512i looked = _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high);
        return _mm512_mask_blend_epi8(kAlpha, looked, v);
    }

    [[gnu::always_inline]] VBMI_TARGET inline __m512i AddLookedUp16(__m512i src, __m512i dst, const __m512i* table)
    {
        constexpr __mmask64 kAlpha = 0x8888888888888888u;
        const __m512i sum = _mm512_adds_epu8(dst, _mm512_maskz_mov_epi8(~kAlpha, LookUp16(src, table)));
        return _mm512_mask_mov_epi8(sum, kAlpha, _mm512_set1_epi8(-1));
    }

    // The rows' pixels sixteen at a time, the last few under a mask: out[i] becomes step(in[i], out[i]).
    template <bool ReadsOut>
    VBMI_TARGET void LookUpRows(const uint32_t* in, uint32_t* out, int count, const uint8_t* bytes)
    {
        const __m512i table[4] = { _mm512_loadu_si512(bytes), _mm512_loadu_si512(bytes + 64),
            _mm512_loadu_si512(bytes + 128), _mm512_loadu_si512(bytes + 192) };
        // The lambda holds out by reference, so it reads the destination at wherever the loop has
        // advanced the pointer to.
        auto step = [&](__m512i src, __mmask16 lanes) VBMI_TARGET {
            return ReadsOut ? AddLookedUp16(src, _mm512_maskz_loadu_epi32(lanes, out), table) : LookUp16(src, table);
        };
        int i = 0;
        for (; i + 16 <= count; i += 16, in += 16, out += 16)
            _mm512_storeu_si512(out, step(_mm512_loadu_si512(in), __mmask16(0xFFFF)));
        if (i < count) {
            // One bit for each pixel left: five pixels give 0x1F. Masked loads and stores do not
            // touch the other lanes, so nothing past the row is read or written, and in and out
            // already point at the first pixel left.
            const __mmask16 rest = __mmask16((1u << (count - i)) - 1);
            _mm512_mask_storeu_epi32(out, rest, step(_mm512_maskz_loadu_epi32(rest, in), rest));
        }
    }
#undef VBMI_TARGET
#endif
} // namespace

bool HasVectorLookUp()
{
#ifdef COLOUR_LOOKUP_VBMI
    // The comma expression runs the cpu initialisation before the feature tests, and the static
    // keeps the answer for later calls. widestVectorBytes stays outside it and is read on every
    // call.
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx512vbmi"))
        && __builtin_cpu_supports("avx512bw") && VectorCapBytes() >= 64;
    return has && widestVectorBytes >= 64;
#else
    return false;
#endif
}

void AddLookedUpColours(const uint32_t* src, uint32_t* dst, int count, const uint8_t* table)
{
#ifdef COLOUR_LOOKUP_VBMI
    if (HasVectorLookUp()) {
        LookUpRows<true>(src, dst, count, table);
        return;
    }
#endif
    for (int i = 0; i < count; ++i) {
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
            out |= uint32_t(std::min(255, int(dst[i] >> shift & 255) + table[src[i] >> shift & 255])) << shift;
        dst[i] = out;
    }
}

void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table)
{
#ifdef COLOUR_LOOKUP_VBMI
    if (HasVectorLookUp()) {
        LookUpRows<false>(in, out, count, table);
        return;
    }
    if (HasAvx2()) {
        const int done = LookUpColours256(in, out, count, table);
        LookUpScalar(in + done, out + done, count - done, table);
        return;
    }
#endif
    LookUpScalar(in, out, count, table);
}

ColourRamp RampOf(const uint8_t* table)
{
    const auto at = [&](const ColourRamp& ramp, int v) {
        // x is at most 255 and multiplier and offset at most 65535, so the sum stays below 2^24
        // and fits 32 bits.
        const uint32_t x = uint32_t(std::max(0, v - ramp.below));
        return std::min(255u, uint32_t(ramp.whole) * x + ((x * ramp.multiplier + ramp.offset) >> 16));
    };
    int zeros = 0;
    while (zeros < 256 && table[zeros] == 0)
        ++zeros;
    // A ramp gives 0 at v = 0 because the offset is below 65536, so a table starting above 0 has
    // none. An all-zero table is reported as having none too, and goes through the ordinary
    // lookup.
    if (zeros == 0 || zeros == 256)
        return {};
    // Each entry bounds the multiplier from both sides (from below alone where it is 255): the least within every
    // bound is tried for a few starts and offsets, the offset of rounding to nearest first.
    for (int below = zeros - 1; below >= std::max(0, zeros - 16); --below)
        for (int whole = 0; whole < 2; ++whole)
            for (const int64_t offset : { 32768, 1, 16384, 49152, 65535 }) {
                int64_t least = 0, most = 65535;
                for (int x = 1; below + x < 256; ++x) {
                    // What the multiplier must supply after whole x. In a table that doubles its
                    // index, entry 1 is 2: with whole 0 and offset 32768 the multiplier would need
                    // 98304, over the 65535 limit, so the try is dropped. With whole 1 the rest is
                    // 1 and 32768 is enough for that entry.
                    const int64_t rest = int64_t(table[below + x]) - whole * x;
                    // From rest <= (x multiplier + offset) / 65536 < rest + 1: the lower bound is
                    // rounded up, the upper one down.
                    least = std::max(least, (rest * 65536 - offset + x - 1) / x);
                    if (table[below + x] < 255)
                        most = std::min(most, ((rest + 1) * 65536 - offset - 1) / x);
                }
                if (least > most)
                    continue;
                const ColourRamp ramp{ true, below, whole, uint32_t(least), uint32_t(offset) };
                // The bounds only propose a multiplier. A ramp is returned once it has matched all
                // 256 entries, including those up to below, which the bounds leave out.
                bool same = true;
                for (int v = 0; v < 256 && same; ++v)
                    same = at(ramp, v) == table[v];
                if (same)
                    return ramp;
            }
    return {};
}

void LookUpColours(const uint32_t* in, uint32_t* out, int count, const uint8_t* table, const ColourRamp& ramp)
{
#ifdef COLOUR_LOOKUP_VBMI
    // The ramp has to come from this same table: the vector part follows the formula and the last
    // pixels the table, so a mismatch would show as a seam at the end of the row.
    if (ramp.found && HasAvx2() && !HasVectorLookUp()) {
        const int done = RampColours256(in, out, count, ramp.below, ramp.whole, ramp.multiplier, ramp.offset);
        LookUpScalar(in + done, out + done, count - done, table);
        return;
    }
#endif
    LookUpColours(in, out, count, table);
}

} // namespace platform
