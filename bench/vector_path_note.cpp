// Every bench says which kernels it measured: a figure from the AVX-512 path says nothing of an AVX2 machine.
#include "platform/simd.h"

#include <cstdio>

namespace {
const bool kNoted = (std::fprintf(stderr, "vector path: %s\n", platform::VectorPathName()), true);
} // namespace
