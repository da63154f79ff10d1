// The samplers of scaled and turned draws: each fills a run of pixels with the texels or the filtered mixes their
// positions fall on, stepping (du, dv) a pixel from (u, v).
#pragma once

#include "platform/picture_store.h"
#include "platform/raster/kernels/texture_map.h"

#include <cstdint>

namespace platform {

/// The AVX2 samplers store whole groups of eight: a run's samples may be followed by up to this many more, so every
/// buffer a sampler fills holds that much room past its longest run, and a run's tail costs a plain store.
constexpr int kSamplesPastRun = 7;

using SampleFn = void (*)(const PictureView&, int64_t, int64_t, int64_t, int64_t, int, uint32_t*);
using SampleAllFn
    = void (*)(const PictureView&, const uint32_t* const*, int64_t, int64_t, int64_t, int64_t, int, uint32_t* const*);

void SampleNearest(const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);
void SampleBilinear(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);

// When every step is a whole texel and the first pixel's bilinear weights are both 0, every pixel's weights are
// 0: the filter returns the texel the pixel's centre lies in, which is the nearest texel.
bool SamplesWholeTexels(const TextureMap& map);

// The bilinear sampler of the widest vectors the processor has, chosen once a draw: the many short rows of small
// turned draws each paid for a choice and two more calls.
SampleFn BilinearSampler(const PictureView& view);

// The filtered sampler for a draw stepping (du, dv) a pixel along a row, for those steps only.
SampleFn FilteredSampler(const PictureView& view, int64_t du, int64_t dv);

#if defined(__x86_64__) && defined(__GNUC__)
void SampleFootprints512(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);
void SampleBilinearPairs512(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);
SampleAllFn SampleAllOf512(int pictures);

void SampleFootprints256(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);
// The footprint sampler's form for pixels stepping (du, dv): blocks, halves or a load a pixel.
SampleFn FootprintSampler256(const PictureView& view, int64_t du, int64_t dv);
void SampleBilinearPairs256(
    const PictureView& view, int64_t u, int64_t v, int64_t du, int64_t dv, int count, uint32_t* samples);
SampleAllFn SampleAllOf256(int pictures);
#endif

} // namespace platform
