#include "platform/raster/kernels/added_layers_pass.h"

#define LAYERS_AVX2 __attribute__((target("avx2")))
// The shared blend pieces take this file's instruction set under clang (blend_lanes.h).
#ifdef __clang__
#define LANES_TARGET LAYERS_AVX2
#endif

#include "platform/raster/kernels/blend_lanes.h"

#include <bit>
#include <immintrin.h>

namespace platform {
namespace {
    constexpr int kLanes = 8;

    // The lanes of the first `count` pixels of eight.
    LAYERS_AVX2 inline __m256i FirstLanes(int count)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }

    // The first `count` pixels of eight at p, the others 0.
    LAYERS_AVX2 inline __m256i LoadFirst(const uint32_t* p, int count)
    {
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), FirstLanes(count));
    }

    LAYERS_AVX2 inline __m256i Load(const uint32_t* p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }

    LAYERS_AVX2 inline void Store(uint32_t* p, __m256i v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }

    // The colour bytes of eight pixels at or above `least` (in every byte), where max(least, byte) is the byte: bits
    // 4 i to 4 i + 2 are pixel i's.
    LAYERS_AVX2 inline uint32_t ShownBytes(__m256i pixels, __m256i least)
    {
        const __m256i atOrAbove = _mm256_cmpeq_epi8(_mm256_max_epu8(pixels, least), pixels);
        return uint32_t(_mm256_movemask_epi8(atOrAbove)) & 0x77777777u;
    }

    // (t (256 - f) + u f + 128) >> 8 in every 16-bit lane given f << 7, as t + the rounded high half of (u - t) f7,
    // the identity the AVX-512 samplers mix by.
    LAYERS_AVX2 inline __m256i Lerp(__m256i t, __m256i u, __m256i f7)
    {
        return _mm256_add_epi16(t, _mm256_mulhrs_epi16(_mm256_sub_epi16(u, t), f7));
    }

    LAYERS_AVX2 inline __m256i MixBytes(__m256i a, __m256i b, __m256i f7)
    {
        const __m256i low = _mm256_set1_epi16(0xFF);
        const __m256i even = Lerp(_mm256_and_si256(a, low), _mm256_and_si256(b, low), f7);
        const __m256i odd = Lerp(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8), f7);
        return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
    }

    // [s strength] of each colour byte of eight pixels, by one rounded multiply of the even and of the odd bytes with
    // the strength's multiplier (the blends' own identity, proven for every byte and strength); nothing for alpha.
    LAYERS_AVX2 inline __m256i SharesOf(__m256i pixels, __m256i multiplier)
    {
        const __m256i even = _mm256_mulhrs_epi16(_mm256_and_si256(pixels, _mm256_set1_epi16(0xFF)), multiplier);
        const __m256i odd = _mm256_mulhrs_epi16(_mm256_srli_epi16(pixels, 8), multiplier);
        return _mm256_and_si256(_mm256_or_si256(even, _mm256_slli_epi16(odd, 8)), _mm256_set1_epi32(0x00FFFFFF));
    }

    LAYERS_AVX2 ShownColumns LitColumnsOf256(const uint32_t* row, int width, int faintest)
    {
        if (faintest > 255)
            return {};
        const __m256i least = _mm256_set1_epi8(char(faintest));
        const auto shownBytes = [&](int x) LAYERS_AVX2 { return ShownBytes(LoadFirst(row + x, width - x), least); };
        int begin = 0;
        uint32_t bytes = 0;
        for (; begin < width && (bytes = shownBytes(begin)) == 0; begin += kLanes) {}
        if (begin >= width)
            return {};
        begin += std::countr_zero(bytes) / 4;
        int end = (width - 1) / kLanes * kLanes;
        for (; (bytes = shownBytes(end)) == 0; end -= kLanes) {}
        return { begin, end + (31 - std::countl_zero(bytes)) / 4 + 1 };
    }

    // The picture is stretched at least twice, so eight columns read at most six texels from the first one's.
    LAYERS_AVX2 void MixColumns256(const LayerInPass& layer, const uint32_t* texels, uint32_t* out, int from, int to)
    {
        const int width = layer.view->width;
        for (int x = from; x < to; x += kLanes) {
            const int base = int(layer.x0[size_t(x)]);
            const __m256i start = _mm256_set1_epi32(base);
            const __m256i window = LoadFirst(texels + base, width - base);
            const __m256i left
                = _mm256_permutevar8x32_epi32(window, _mm256_sub_epi32(Load(layer.x0.data() + x), start));
            const __m256i right
                = _mm256_permutevar8x32_epi32(window, _mm256_sub_epi32(Load(layer.x1.data() + x), start));
            Store(out + x, MixBytes(left, right, Load(layer.fractions.data() + x)));
        }
    }

    LAYERS_AVX2 void AddShares256(const LayerInPass& layer, const uint32_t* top, const uint32_t* bottom, uint16_t fy,
        uint32_t* rowSums, int begin, int end)
    {
        const __m256i multiplier = _mm256_set1_epi16(kWeightMultipliers[size_t(layer.strength)]);
        const __m256i weight = _mm256_set1_epi16(int16_t(fy << 7)), least = _mm256_set1_epi8(char(layer.faintest));
        for (int x = begin; x < end; x += kLanes) {
            __m256i pixels = Load(top + x);
            if (bottom) {
                const __m256i below = Load(bottom + x);
                if (!ShownBytes(_mm256_max_epu8(pixels, below), least))
                    continue;
                pixels = MixBytes(pixels, below, weight);
            } else if (!ShownBytes(pixels, least)) {
                continue;
            }
            Store(rowSums + x, _mm256_adds_epu8(Load(rowSums + x), SharesOf(pixels, multiplier)));
        }
    }

    LAYERS_AVX2 void AddRowSums256(uint32_t* row, uint32_t* rowSums, int from, int to, int width)
    {
        const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
        for (int x = from; x < to; x += kLanes) {
            const __m256i lanes = FirstLanes(width - x);
            const __m256i sum = _mm256_adds_epu8(
                _mm256_maskload_epi32(reinterpret_cast<const int*>(row + x), lanes), Load(rowSums + x));
            _mm256_maskstore_epi32(reinterpret_cast<int*>(row + x), lanes, _mm256_or_si256(sum, alpha));
            Store(rowSums + x, _mm256_setzero_si256());
        }
    }
} // namespace

const AddedLayerKernels kAddedLayerKernels256 = { LitColumnsOf256, MixColumns256, AddShares256, AddRowSums256 };

} // namespace platform

#undef LAYERS_AVX2
