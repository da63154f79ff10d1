// The down-scales' kernels built for AVX2.
#include "platform/raster/kernels/down_scale_kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#include <type_traits>

namespace platform {

#define DOWN_SCALE_AVX2 __attribute__((target("avx2")))

namespace {
    // Four destination pixels a block: a byte shuffle puts one channel of neighbouring pixels side by side, a
    // multiply-add by ones sums them in pairs into 16-bit lanes (and for 4 and 8 a horizontal add sums those), the
    // rows are added and the rounded means packed back to bytes.
    template <int Divisor>
    DOWN_SCALE_AVX2 void DownScaleRow(const uint32_t* first, int64_t stride, int width, int shift, uint32_t* out)
    {
        const __m256i ones = _mm256_set1_epi8(1);
        // Within each 16-byte lane: pixels 0 and 1, then 2 and 3, channel by channel for 2; all four for 4 and 8.
        const __m256i order = Divisor == 2 ? _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0,
                                  4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15)
                                           : _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0,
                                               4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
        auto sums = [&](const uint32_t* p) DOWN_SCALE_AVX2 {
            const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            return _mm256_maddubs_epi16(_mm256_shuffle_epi8(pixels, order), ones);
        };
        // The four channels of four destination pixels, summed over one source row. A horizontal add and a 128-bit
        // lane split leave the pixels out of order; the permutes put them back.
        auto rowSums = [&](const uint32_t* p) DOWN_SCALE_AVX2 {
            if constexpr (Divisor == 2)
                return sums(p);
            else if constexpr (Divisor == 4)
                return _mm256_permute4x64_epi64(_mm256_hadd_epi16(sums(p), sums(p + 8)), 0xD8);
            else {
                const __m256i front = _mm256_hadd_epi16(sums(p), sums(p + 8));
                const __m256i back = _mm256_hadd_epi16(sums(p + 16), sums(p + 24));
                return _mm256_add_epi16(
                    _mm256_permute2x128_si256(front, back, 0x20), _mm256_permute2x128_si256(front, back, 0x31));
            }
        };
        const __m256i rounding = _mm256_set1_epi16(int16_t(1 << (shift - 1)));
        const __m128i count = _mm_cvtsi32_si128(shift);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            __m256i total = _mm256_setzero_si256();
            for (int r = 0; r < Divisor; ++r)
                total = _mm256_add_epi16(total, rowSums(first + r * stride + x * Divisor));
            const __m256i means = _mm256_srl_epi16(_mm256_add_epi16(total, rounding), count);
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(means, means), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
        }
        for (; x < width; ++x) {
            uint32_t pixel = 0;
            for (int c = 0; c < 32; c += 8) {
                int sum = 0;
                for (int r = 0; r < Divisor; ++r)
                    for (int i = 0; i < Divisor; ++i)
                        sum += int(first[r * stride + x * Divisor + i] >> c & 255);
                pixel |= uint32_t((sum + (1 << (shift - 1))) >> shift) << c;
            }
            out[x] = pixel;
        }
    }

    // Four pixels' channels in 16-bit lanes.
    template <typename Lane> DOWN_SCALE_AVX2 inline __m256i LoadChannels(const Lane* p)
    {
        if constexpr (std::is_same_v<Lane, uint16_t>)
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        else
            return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }

    // Eight pixels of each row make four: the rows are added, then the pixels of each pair (64 bits each), which
    // the unpacks put into the same place of two vectors in the order 0 2 1 3 until permuted.
    template <typename Lane>
    DOWN_SCALE_AVX2 int AddPairs(const Lane* top, const Lane* bottom, int outPixels, uint16_t* out)
    {
        int i = 0;
        for (; i + 4 <= outPixels; i += 4) {
            const int at = 8 * i;
            const __m256i front = _mm256_add_epi16(LoadChannels(top + at), LoadChannels(bottom + at));
            const __m256i back = _mm256_add_epi16(LoadChannels(top + at + 16), LoadChannels(bottom + at + 16));
            const __m256i sums
                = _mm256_add_epi16(_mm256_unpacklo_epi64(front, back), _mm256_unpackhi_epi64(front, back));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), _mm256_permute4x64_epi64(sums, 0xD8));
        }
        return i;
    }
} // namespace

DownScaleRowFn DownScaleRow256(int divisor)
{
    return divisor == 2 ? DownScaleRow<2> : divisor == 4 ? DownScaleRow<4> : DownScaleRow<8>;
}

int AddBytePairs256(const uint8_t* top, const uint8_t* bottom, int outPixels, uint16_t* out)
{
    return AddPairs(top, bottom, outPixels, out);
}

int AddSumPairs256(const uint16_t* top, const uint16_t* bottom, int outPixels, uint16_t* out)
{
    return AddPairs(top, bottom, outPixels, out);
}

#undef DOWN_SCALE_AVX2

} // namespace platform
#endif
