#include "platform/raster/frame/draw_bands.h"

#include "platform/dx.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace platform {
namespace {
    constexpr int kMostWorkers = 16;
    // Bands a worker's share is cut into: a band taken by whichever thread is free evens out a frame whose draws
    // crowd into a few rows, and a band costs each record over it one more call.
    constexpr int kBandsPerWorker = 4;
    thread_local int playingBand = 0;

    constexpr size_t kMostRecorded = 8192;

    int CoresAvailable()
    {
#if defined(__linux__)
        // The affinity mask, not the machine's count: a run limited with taskset gets as many workers as it has cores.
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0)
            return CPU_COUNT(&set);
#endif
        return int(std::thread::hardware_concurrency());
    }

    int ForcedWorkers()
    {
        if (const char* forced = std::getenv("VORLAINE_DRAW_WORKERS")) {
            char* end = nullptr;
            const long n = std::strtol(forced, &end, 10);
            if (end != forced && *end == '\0')
                return int(std::clamp<long>(n, 1, kMostWorkers));
            std::fprintf(stderr, "VORLAINE_DRAW_WORKERS=%.40s is not a number: ignored\n", forced);
        }
        return 0;
    }

    // Frames follow each other within milliseconds, the plays of one frame within microseconds: a waiting thread
    // spins a little before it sleeps, only a little, as on a busy machine spinning takes the time another thread
    // needs (the display server's, the sound's, the other bands').
    template <class T> T AwaitChange(const std::atomic<T>& value, T old)
    {
        for (int i = 0; i < 256; ++i) {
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

    struct RecordHead {
        int64_t top, bottom;
        PlayRowsFn play;
        size_t block; // where its bytes start in the arena
    };
    struct alignas(16) Block {
        std::byte bytes[16];
    };

    // What a play reads: written by the game's thread only while no play runs.
    struct Recorded {
        std::vector<RecordHead> heads;
        std::vector<Block> arena;
        std::vector<uint8_t> kept;
    };

    // The game's thread plays bands too, and waits only for the bands taken, not for the workers: a worker the
    // machine has not woken yet by the time the bands are gone finds none left, and a play never waits for it.
    class BandPlayer {
    public:
        ~BandPlayer() { Resize(0); }

        void Resize(int workerCount)
        {
            if (!workers.empty()) {
                stopping.store(true, std::memory_order_relaxed);
                wakes.fetch_add(1, std::memory_order_release);
                wakes.notify_all();
                for (std::thread& worker : workers)
                    worker.join();
                workers.clear();
                stopping.store(false, std::memory_order_relaxed);
            }
            const uint32_t current = wakes.load(std::memory_order_acquire);
            for (int i = 0; i < workerCount; ++i)
                workers.emplace_back([this, current] { Work(current); });
        }

        int Workers() const { return int(workers.size()); }

        void Play(const Recorded& records, int bandCount)
        {
            played = &records;
            done.store(0, std::memory_order_relaxed);
            ++plays;
            bands.store(uint64_t(plays) << 32 | uint64_t(bandCount) << 16, std::memory_order_release);
            wakes.fetch_add(1, std::memory_order_release);
            wakes.notify_all();
            PlayBands();
            for (int drawn = done.load(std::memory_order_acquire); drawn != bandCount;)
                drawn = AwaitChange(done, drawn);
        }

    private:
        // Takes the next band of the current play, if any is left: its number and the play's count of bands.
        bool Take(int& band, int& count)
        {
            uint64_t now = bands.load(std::memory_order_acquire);
            for (;;) {
                band = int(now & 0xFFFF);
                count = int(now >> 16 & 0xFFFF);
                if (band >= count)
                    return false;
                if (bands.compare_exchange_weak(now, now + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                    return true;
            }
        }

        void PlayBands()
        {
            for (int band = 0, count = 0; Take(band, count);) {
                const int64_t begin = int64_t(kScreenHeight) * band / count;
                const int64_t end = int64_t(kScreenHeight) * (band + 1) / count;
                playingBand = band;
                const Block* arena = played->arena.data();
                for (const RecordHead& head : played->heads) {
                    const int64_t from = std::max(head.top, begin), to = std::min(head.bottom, end);
                    if (from < to)
                        head.play(arena + head.block, from, to);
                }
                playingBand = 0;
                if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count)
                    done.notify_all();
            }
        }

        void Work(uint32_t seen)
        {
            for (;;) {
                seen = AwaitChange(wakes, seen);
                if (stopping.load(std::memory_order_relaxed))
                    return;
                PlayBands();
            }
        }

        std::vector<std::thread> workers;
        std::atomic<uint32_t> wakes{ 0 };
        // The play's number, its count of bands and the next band to take, in one word: a worker late for a play
        // cannot take a band of the next.
        std::atomic<uint64_t> bands{ 0 };
        std::atomic<int> done{ 0 };
        uint32_t plays = 0;
        // Read by workers that may still be on their way back to sleep from a play that did not wait for them.
        std::atomic<bool> stopping{ false };
        const Recorded* played = nullptr;
    };

    int drawWorkers = std::max(ForcedWorkers(), 1);
    Recorded recorded;
    uint64_t playsSoFar = 1;
    int preparing = 0;
    // Declared after what it plays, so that its threads are stopped before the records are gone.
    BandPlayer player;
} // namespace

int DrawWorkers()
{
    return drawWorkers;
}

void SetDrawWorkers(int workers)
{
    PlayRecordedDraws();
    drawWorkers = std::clamp(workers, 1, kMostWorkers);
    if (player.Workers() > drawWorkers - 1)
        player.Resize(drawWorkers - 1);
}

int DrawWorkersAtStart(bool window)
{
    if (const int forced = ForcedWorkers())
        return forced;
    return window ? std::clamp(CoresAvailable(), 1, kMostWorkers) : 1;
}

bool RecordingDraws()
{
    return drawWorkers > 1;
}

void* RecordRoom(int64_t top, int64_t bottom, PlayRowsFn play, size_t size)
{
    const size_t block = recorded.arena.size();
    recorded.arena.resize(block + (size + sizeof(Block) - 1) / sizeof(Block));
    recorded.heads.push_back({ top, bottom, play, block });
    return recorded.arena.data() + block;
}

void RecordMade()
{
    if (recorded.heads.size() >= kMostRecorded)
        PlayRecordedDraws();
}

size_t KeepBytes(const void* bytes, size_t count)
{
    const size_t place = recorded.kept.size();
    if (count == 0)
        return place;
    recorded.kept.resize(place + count);
    std::memcpy(recorded.kept.data() + place, bytes, count);
    return place;
}

const uint8_t* KeptBytes(size_t place)
{
    return recorded.kept.data() + place;
}

uint64_t PlaysSoFar()
{
    return playsSoFar;
}

int BandCount()
{
    return RecordingDraws() ? drawWorkers * kBandsPerWorker : 1;
}

int PlayingBand()
{
    return playingBand;
}

bool DrawsWaiting()
{
    return !recorded.heads.empty();
}

void PlayRecordedDraws()
{
    if (recorded.heads.empty())
        return;
    // The workers start with the first play, so a run that draws nothing has none.
    if (player.Workers() != drawWorkers - 1)
        player.Resize(drawWorkers - 1);
    player.Play(recorded, BandCount());
    recorded.heads.clear();
    recorded.arena.clear();
    recorded.kept.clear();
    ++playsSoFar;
}

PreparingDraw::PreparingDraw()
{
    ++preparing;
}

PreparingDraw::~PreparingDraw()
{
    --preparing;
}

void SettleBackBuffer()
{
    if (preparing == 0)
        PlayRecordedDraws();
}

} // namespace platform
