#include "platform/row_bands.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace platform {
namespace {
    int ProcessorsAvailable()
    {
#if defined(__linux__)
        // The affinity mask, not the machine's count: a run limited with taskset gets as many bands as it has cores.
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0)
            return CPU_COUNT(&set);
#endif
        return int(std::thread::hardware_concurrency());
    }

    // Jobs of one frame follow each other within microseconds, so a waiting thread spins a little before it sleeps;
    // only a little, as on a busy machine spinning takes the time the other band's thread needs.
    template <class T> T AwaitChange(const std::atomic<T>& value, T old)
    {
        for (int i = 0; i < 200; ++i) {
            const T now = value.load(std::memory_order_acquire);
            if (now != old)
                return now;
#if defined(__x86_64__)
            __builtin_ia32_pause();
#endif
        }
        value.wait(old, std::memory_order_acquire);
        return value.load(std::memory_order_acquire);
    }

    // The calling thread runs band 0 and worker i band i + 1. Every worker answers every job, with or without a band
    // of its own, so the job's fields are never written while a worker may read them.
    class Pool {
    public:
        ~Pool() { Resize(0); }

        void Resize(int workerCount)
        {
            if (!workers.empty()) {
                stopping = true;
                generation.fetch_add(1, std::memory_order_release);
                generation.notify_all();
                for (std::thread& worker : workers)
                    worker.join();
                workers.clear();
                stopping = false;
            }
            // A worker answers the jobs after the one current now, even when it starts running after the next.
            const uint32_t current = generation.load(std::memory_order_acquire);
            for (int i = 0; i < workerCount; ++i)
                workers.emplace_back([this, i, current] { Work(i + 1, current); });
        }

        int Workers() const { return int(workers.size()); }

        void Run(int rowCount, int bandCount, BandFn function, void* jobContext)
        {
            rows = rowCount;
            bands = bandCount;
            fn = function;
            context = jobContext;
            pending.store(int(workers.size()), std::memory_order_relaxed);
            generation.fetch_add(1, std::memory_order_release);
            generation.notify_all();
            RunBand(0);
            for (int left = pending.load(std::memory_order_acquire); left != 0;)
                left = AwaitChange(pending, left);
        }

    private:
        void RunBand(int band) const
        {
            if (band >= bands)
                return;
            fn(context, band, BandBegin(rows, bands, band), BandBegin(rows, bands, band + 1));
        }

        void Work(int band, uint32_t seen)
        {
            for (;;) {
                seen = AwaitChange(generation, seen);
                if (stopping)
                    return;
                RunBand(band);
                if (pending.fetch_sub(1, std::memory_order_acq_rel) == 1)
                    pending.notify_all();
            }
        }

        std::vector<std::thread> workers;
        std::atomic<uint32_t> generation{ 0 };
        std::atomic<int> pending{ 0 };
        bool stopping = false;
        int rows = 0;
        int bands = 1;
        BandFn fn = nullptr;
        void* context = nullptr;
    };

    Pool pool;
    int bandCount = std::clamp(ProcessorsAvailable(), 1, kMaxBands);
} // namespace

int BandCount()
{
    return bandCount;
}

void SetBandCount(int n)
{
    bandCount = std::clamp(n, 1, kMaxBands);
}

void RunBands(int rows, int bands, BandFn fn, void* context)
{
    bands = std::clamp(bands, 1, kMaxBands);
    // The workers start with the first job that needs them, so a run that never draws a large picture has none.
    if (pool.Workers() < bands - 1)
        pool.Resize(bands - 1);
    pool.Run(rows, bands, fn, context);
}

} // namespace platform
