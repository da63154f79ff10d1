// Small vector types for the rasteriser's inner loops, and the attribute that builds a loop both for the baseline
// processor and for AVX2, chosen once at start-up by the loader.
#pragma once

#include <cstdint>
#include <cstring>

// Vectors are passed by value only between always-inlined helpers, so the warning that 32-byte vectors change the
// calling convention without AVX concerns no real call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {

// Nothing here is wider than 32 bytes: GCC builds a vector wider than the clone's registers through the stack, lane
// by lane, which made such a loop several times slower than the scalar one.
/// Four pixels as sixteen 16-bit lanes: B, G, R, A, B, G, R, A, ... Every product of two bytes fits a lane.
using U16x16 = uint16_t __attribute__((vector_size(32)));
using U32x8 = uint32_t __attribute__((vector_size(32)));
using U8x16 = uint8_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline U16x16 Load4(const void* p)
{
    U8x16 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return __builtin_convertvector(bytes, U16x16);
}

[[gnu::always_inline]] inline void Store4(void* p, U16x16 v)
{
    const U8x16 bytes = __builtin_convertvector(v, U8x16);
    std::memcpy(p, &bytes, sizeof bytes);
}

[[gnu::always_inline]] inline U16x16 Splat(uint16_t v)
{
    return U16x16{} + v;
}

/// Eight pixels from `p`, which need not be aligned.
[[gnu::always_inline]] inline U32x8 Load8(const uint32_t* p)
{
    U32x8 pixels;
    std::memcpy(&pixels, p, sizeof pixels);
    return pixels;
}

/// Whether any lane of `v` is not zero: its four quarters ORed, which the compiler keeps in vector registers.
[[gnu::always_inline]] inline bool AnyLane(U32x8 v)
{
    uint64_t quarters[4];
    std::memcpy(quarters, &v, sizeof quarters);
    return (quarters[0] | quarters[1] | quarters[2] | quarters[3]) != 0;
}

/// x / 255 rounded to nearest, exact for every x up to 65535 - 255.
[[gnu::always_inline]] inline U16x16 Div255(U16x16 x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// The widest vectors the loops written for AVX-512 (64 bytes) and AVX2 (32) may use; below 32 only the plain loops
/// run. Tests narrow it to hold every path against the reference; VectorCapBytes and the processor's own limit
/// always apply.
inline int widestVectorBytes = 64;

/// The cap VORLAINE_SIMD sets, read once: 64 for "avx512" or when unset, 32 for "avx2", 0 for "plain". Any other
/// value is reported on stderr and ignored. It lets each path be measured and tested on a processor that has a wider
/// one.
int VectorCapBytes();

#if defined(__x86_64__) && defined(__GNUC__)
inline bool HasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2")) && VectorCapBytes() >= 32;
    return has && widestVectorBytes >= 32;
}
inline bool HasAvx512()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f"))
        && __builtin_cpu_supports("avx512bw") && VectorCapBytes() >= 64;
    return has && widestVectorBytes >= 64;
}
#endif

/// The widest kernels that run: "AVX-512", "AVX2" or "plain".
const char* VectorPathName();

} // namespace platform

// The thread sanitizer's build has one copy: the clones' resolvers run before the sanitizer is started, and crash.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define RASTER_LOOP __attribute__((target_clones("default", "avx2")))
#else
#define RASTER_LOOP
#endif
