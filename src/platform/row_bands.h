// Full-screen raster work split into bands of whole rows over a small fixed pool of threads. Every row is computed
// exactly as on one thread, so the pixels do not depend on the number of bands; draws are never reordered, a band
// only ever holds rows of one operation.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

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

/// The bands a job of rows x width pixels is split into: BandCount() when it is large enough, else 1.
inline int BandsFor(int rows, int64_t width)
{
    const int bands = rows * width >= kMinBandedPixels ? BandCount() : 1;
    return rows < 2 * bands ? 1 : bands;
}

/// The first row of band `band` of `bands` over [0, rows); band `bands` gives rows.
inline int BandBegin(int rows, int bands, int band)
{
    return int(int64_t(rows) * band / bands);
}

/// Calls job(band, begin, end) for each of `bands` bands of the rows [0, rows), each band on a thread of its own at
/// the same time, so a band may wait for another. band indexes the caller's per-band scratch.
template <class Job> void ForBands(int rows, int bands, Job&& job)
{
    if (bands <= 1) {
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

/// Calls job(band, begin, end) over the rows [0, rows) of a job of rows x width pixels, split into bands when the job
/// is large enough. band is below kMaxBands and indexes the caller's per-band scratch.
template <class Job> void ForEachBand(int rows, int width, Job&& job)
{
    ForBands(rows, BandsFor(rows, width), std::forward<Job>(job));
}

} // namespace platform
