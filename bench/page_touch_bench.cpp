// What writing fresh memory first costs: 8 MB mapped anew each iteration and written once, in the kernel's small pages
// and advised for 2 MB pages. Which is cheaper depends on the machine, and it decides the pages of the turned draws'
// aids (platform/raster/aid_memory.cpp): on one virtual machine each small page's first write cost tens of microseconds
// and a large page's about as much for 512 times the memory; on another, whose balloon hands free memory back to its
// host, a large page made from memory freed seconds before waits tens of milliseconds, and the blocks are now in
// small pages. Process CPU time, the faults included; memory freed a moment before, so the balloon's wait shows only
// in a long run's frames (action_frames_bench's sweep).
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace {

constexpr size_t kBytes = size_t(8) << 20;
constexpr size_t kLargePage = size_t(2) << 20;

void WriteFresh(benchmark::State& state, bool largePages)
{
    for (auto _ : state) {
        void* mapped = mmap(nullptr, kBytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            return;
        }
        auto* const begin
            = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(mapped) + kLargePage - 1) & ~(kLargePage - 1));
        if (largePages)
            madvise(begin, kBytes, MADV_HUGEPAGE);
        std::memset(begin, 1, kBytes);
        benchmark::DoNotOptimize(begin[kBytes - 1]);
        munmap(mapped, kBytes + kLargePage);
    }
}

void BM_WriteFresh8MBSmallPages(benchmark::State& state)
{
    WriteFresh(state, false);
}
void BM_WriteFresh8MBLargePages(benchmark::State& state)
{
    WriteFresh(state, true);
}

BENCHMARK(BM_WriteFresh8MBSmallPages)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(3);
BENCHMARK(BM_WriteFresh8MBLargePages)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
