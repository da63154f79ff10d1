// Full-screen raster work split into bands of whole rows over a small fixed pool of threads. Every row is computed
// exactly as on one thread, so the pixels do not depend on the number of bands; draws are never reordered, a band
// only ever holds rows of one operation.
#pragma once

#include <cstdint>
#include <type_traits>

namespace platform {

/// The most bands a job is split into: per-band scratch buffers are sized by it.
inline constexpr int kMaxBands = 4;

/// The bands large jobs are split into: the processors this process may run on, at most kMaxBands (1 on one core).
int BandCount();
/// Splits from now on into n bands, clamped to 1..kMaxBands (tests and benchmarks compare counts).
void SetBandCount(int n);

using BandFn = void (*)(void* context, int band, int begin, int end);
/// Runs fn over [0, rows) in `bands` bands, band 0 on the calling thread; returns when every band is done.
void RunBands(int rows, int bands, BandFn fn, void* context);

/// Below this many pixels a job stays on the calling thread: waking the pool would cost more than it saves.
inline constexpr int64_t kMinBandedPixels = 64 * 1024;

/// Calls job(band, begin, end) over the rows [0, rows) of a job of rows x width pixels, split into bands when the job
/// is large enough. band is below kMaxBands and indexes the caller's per-band scratch.
template <class Job> void ForEachBand(int rows, int width, Job&& job)
{
    const int bands = int64_t(rows) * width >= kMinBandedPixels ? BandCount() : 1;
    if (bands <= 1 || rows < 2 * bands) {
        job(0, 0, rows);
        return;
    }
    RunBands(
        rows, bands,
        [](void* context, int band, int begin, int end) {
            (*static_cast<std::remove_reference_t<Job>*>(context))(band, begin, end);
        },
        &job);
}

} // namespace platform
