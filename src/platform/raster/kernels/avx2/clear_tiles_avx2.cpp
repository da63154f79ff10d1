#include "platform/raster/frame/clear_tiles.h"
#include "platform/raster/kernels/texture_map.h"

#include <immintrin.h>

#define CLEAR_TILES_AVX2 __attribute__((target("avx2")))

namespace platform {
namespace {
    // The tile along one axis of each of eight runs' first texels, clamped into the tiles as Bit does; the positions
    // wrap in 32 bits as the AVX-512 look-up's do.
    CLEAR_TILES_AVX2 __m256i TilesOfRuns256(int64_t p, int64_t dp, int shift, int64_t tiles)
    {
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i positions = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(p))),
                                                       _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int(uint32_t(dp))))),
            _mm256_set1_epi32(int(kHalfTexel)));
        const __m256i texels = _mm256_srai_epi32(positions, kTexelShift);
        return _mm256_min_epi32(
            _mm256_max_epi32(_mm256_sra_epi32(texels, _mm_cvtsi32_si128(shift)), _mm256_setzero_si256()),
            _mm256_set1_epi32(int(tiles - 1)));
    }
} // namespace

// LiveOf512 eight runs at a time, the bits gathered as its are.
CLEAR_TILES_AVX2 uint32_t ClearTiles::LiveOf256(
    const std::vector<uint64_t>& bits, int64_t u, int64_t v, int64_t du, int64_t dv, int count) const
{
    uint32_t live = 0;
    for (int first = 0; first < count; first += 8) {
        const __m256i tx = TilesOfRuns256(u + first * du, du, shift, across);
        const __m256i ty = TilesOfRuns256(v + first * dv, dv, shift, down);
        const __m256i words32
            = _mm256_add_epi32(_mm256_mullo_epi32(ty, _mm256_set1_epi32(int(words * 2))), _mm256_srli_epi32(tx, 5));
        const __m256i runs
            = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - first), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i gathered = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), reinterpret_cast<const int*>(bits.data()), words32, runs, 4);
        const __m256i bit = _mm256_srlv_epi32(gathered, _mm256_and_si256(tx, _mm256_set1_epi32(31)));
        const __m256i set = _mm256_slli_epi32(bit, 31);
        live |= uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(set, runs)))) << first;
    }
    return live;
}

} // namespace platform

#undef CLEAR_TILES_AVX2
