#include "platform/raster/frame/clear_tiles.h"
#include "platform/raster/kernels/sample512.h"

#include <immintrin.h>

namespace platform {

// GCC 12's unmasked AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
namespace {
    // The tile along one axis of each of sixteen runs' first texels, clamped into the tiles as Bit does.
    __attribute__((target("avx512f,avx512bw"))) __m512i TilesOfRuns512(int64_t p, int64_t dp, int shift, int64_t tiles)
    {
        const __m512i texels = _mm512_srai_epi32(FirstPositions512(p, dp), kTexelShift);
        return _mm512_min_epi32(
            _mm512_max_epi32(_mm512_sra_epi32(texels, _mm_cvtsi32_si128(shift)), _mm512_setzero_si512()),
            _mm512_set1_epi32(int(tiles - 1)));
    }
} // namespace

// Bit for sixteen runs in lanes: the runs' first pixels sample inside the picture, whose positions fit 32 bits. The
// bits are gathered as 32-bit words: a row's 64-bit word w holds its bit b as bit b % 32 of its 32-bit word
// 2 w + b / 32.
__attribute__((target("avx512f,avx512bw"))) uint32_t ClearTiles::LiveOf512(
    const std::vector<uint64_t>& bits, int64_t u, int64_t v, int64_t du, int64_t dv, int count) const
{
    const __m512i tx = TilesOfRuns512(u, du, shift, across), ty = TilesOfRuns512(v, dv, shift, down);
    const __m512i words32
        = _mm512_add_epi32(_mm512_mullo_epi32(ty, _mm512_set1_epi32(int(words * 2))), _mm512_srli_epi32(tx, 5));
    const __mmask16 runs = __mmask16((uint32_t(1) << count) - 1);
    const __m512i gathered = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), runs, words32, bits.data(), 4);
    const __m512i bit = _mm512_and_si512(tx, _mm512_set1_epi32(31));
    return _mm512_mask_test_epi32_mask(runs, _mm512_srlv_epi32(gathered, bit), _mm512_set1_epi32(1));
}
#pragma GCC diagnostic pop

} // namespace platform
