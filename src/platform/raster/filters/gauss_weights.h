// The taps of the Gaussian blur filter.
#pragma once

#include <cstdint>

namespace platform {

/// The widest reach of the blur to each side.
inline constexpr int kMaxGaussRadius = 64;

/// Writes the 2 radius + 1 weights of exp(-i^2 / 2 sigma^2) for |i| <= radius in 1/256, summing to exactly 256,
/// symmetric and never negative. radius is 1..kMaxGaussRadius and sigma > 0.
void GaussWeights(int radius, double sigma, uint16_t* weights);

} // namespace platform
