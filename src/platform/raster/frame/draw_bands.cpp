#include "platform/raster/frame/draw_bands.h"

#include "platform/dx.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
    // Records a frame's drawing threads start on while the game's thread records the rest: few enough that they start
    // soon after the frame's first draws, many enough that the wakes cost little beside what they play.
    constexpr size_t kPlayedAheadFrom = 128;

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

    using BandTask = std::function<void(int band, int count)>;

    // What a play reads: written by the game's thread only while no play of it runs.
    struct Recorded {
        std::vector<RecordHead> heads;
        std::vector<Block> arena;
        std::vector<uint8_t> kept;

        void Clear()
        {
            heads.clear();
            arena.clear();
            kept.clear();
        }
    };
    // The records a band plays now, for KeptBytes.
    thread_local const Recorded* playingRecords = nullptr;

    // Plays the records over the rows [begin, end) as band `band`.
    void PlayBand(const Recorded& records, int band, int64_t begin, int64_t end)
    {
        playingBand = band;
        playingRecords = &records;
        const Block* arena = records.arena.data();
        for (const RecordHead& head : records.heads) {
            const int64_t from = std::max(head.top, begin), to = std::min(head.bottom, end);
            if (from < to)
                head.play(arena + head.block, from, to);
        }
        playingRecords = nullptr;
        playingBand = 0;
    }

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

        // Runs task(band, count) for every band, each on whichever thread takes it.
        void Play(const BandTask& task, int bandCount)
        {
            Start(task, bandCount);
            Finish();
        }

        // Hands the bands to the workers and returns: `task` must live until Finish.
        void Start(const BandTask& task, int bandCount)
        {
            played = &task;
            pending = bandCount;
            done.store(0, std::memory_order_relaxed);
            ++plays;
            bands.store(uint64_t(plays) << 32 | uint64_t(bandCount) << 16, std::memory_order_release);
            wakes.fetch_add(1, std::memory_order_release);
            wakes.notify_all();
        }

        // Whether every band started has been played; what they drew is then seen by this thread.
        bool Finished() const { return done.load(std::memory_order_acquire) == pending; }

        // Plays the bands not taken yet and waits for those taken.
        void Finish()
        {
            PlayBands();
            for (int drawn = done.load(std::memory_order_acquire); drawn != pending;)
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
                (*played)(band, count);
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
        int pending = 0; // the bands of the last play started
        uint32_t plays = 0;
        // Read by workers that may still be on their way back to sleep from a play that did not wait for them.
        std::atomic<bool> stopping{ false };
        const BandTask* played = nullptr;
    };

    // Where a play's bands are cut. A frame's plays come in the same order from one frame to the next, and an
    // animation's frames crowd their work into nearly the same rows: each play cuts its bands where the same play of
    // the frame before took equal shares of drawing time, so that the crowded rows are dealt out in thinner bands and
    // no thread is left with the last heavy band while the others wait.
    class BandCuts {
    public:
        // The bands of the frame's next play: band k is rows edges[k] .. edges[k + 1] - 1.
        const std::vector<int>& Next(int count)
        {
            current = &plays[size_t(std::min(playOfFrame++, kTimedPlays - 1))];
            Recut(*current, count);
            return current->edges;
        }
        // Called by the thread that played `band` of the current play.
        void Took(int band, int64_t nanoseconds) { current->took[size_t(band)] = nanoseconds; }
        void FrameShown() { playOfFrame = 0; }

    private:
        static constexpr int kTimedPlays = 8;
        struct TimedPlay {
            std::vector<int> edges;
            std::vector<int64_t> took;
        };

        static void Recut(TimedPlay& play, int count)
        {
            const int height = kScreenHeight;
            int64_t total = 0;
            for (const int64_t t : play.took)
                total += t;
            const bool timed = play.edges.size() == size_t(count) + 1 && total > 0;
            std::vector<int> edges(size_t(count) + 1, height);
            if (!timed) {
                for (int k = 0; k < count; ++k)
                    edges[size_t(k)] = int(int64_t(height) * k / count);
            } else {
                // Each row costs its band's time shared by its rows, and a little more, so that rows where nothing
                // was drawn last time are not all given to one band.
                const double floor = double(total) / height / 8;
                const double share = (double(total) + floor * height) / count;
                double sum = 0, target = share;
                int band = 0, next = 1;
                edges[0] = 0;
                for (int y = 0; y < height && next < count; ++y) {
                    while (y >= play.edges[size_t(band) + 1])
                        ++band;
                    const int rows = play.edges[size_t(band) + 1] - play.edges[size_t(band)];
                    sum += double(play.took[size_t(band)]) / rows + floor;
                    while (sum >= target && next < count) {
                        edges[size_t(next++)] = y + 1;
                        target += share;
                    }
                }
                // Every band keeps a row at least.
                for (int k = 1; k < count; ++k)
                    edges[size_t(k)] = std::clamp(edges[size_t(k)], edges[size_t(k) - 1] + 1, height - (count - k));
            }
            play.edges = std::move(edges);
            play.took.assign(size_t(count), 0);
        }

        std::array<TimedPlay, kTimedPlays> plays;
        TimedPlay* current = nullptr;
        int playOfFrame = 0;
    };

    int drawWorkers = std::max(ForcedWorkers(), 1);
    BandCuts cuts;
    Recorded recorded;
    // A frame's first records are played by the drawing threads while the game's thread records the next (on two
    // cores it records for a tenth of a heavy frame, which the other core would spend waiting): records played
    // ahead, in bands of like heights, each played whole before the records after it. Empty while none are.
    Recorded ahead;
    std::vector<int> aheadEdges;
    const BandTask playAhead
        = [](int band, int) { PlayBand(ahead, band, aheadEdges[size_t(band)], aheadEdges[size_t(band) + 1]); };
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

namespace {
    void StartWorkers()
    {
        // The workers start with the first play, so a run that draws nothing has none.
        if (player.Workers() != drawWorkers - 1)
            player.Resize(drawWorkers - 1);
    }

    // Waits for the records played ahead, if any, and forgets them.
    void FinishAhead()
    {
        if (ahead.heads.empty())
            return;
        player.Finish();
        ahead.Clear();
    }

    void PlayAhead()
    {
        FinishAhead();
        std::swap(ahead, recorded);
        const int count = BandCount();
        aheadEdges.resize(size_t(count) + 1);
        for (int k = 0; k <= count; ++k)
            aheadEdges[size_t(k)] = kScreenHeight * k / count;
        StartWorkers();
        player.Start(playAhead, count);
    }
} // namespace

void RecordMade()
{
    if (recorded.heads.size() >= kMostRecorded)
        PlayRecordedDraws();
    else if (recorded.heads.size() >= kPlayedAheadFrom && (ahead.heads.empty() || player.Finished()))
        PlayAhead();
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
    return playingRecords->kept.data() + place;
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
    return !recorded.heads.empty() || !ahead.heads.empty();
}

void PlayRecordedDraws()
{
    if (!DrawsWaiting())
        return;
    FinishAhead();
    if (!recorded.heads.empty()) {
        StartWorkers();
        const std::vector<int>& edges = cuts.Next(BandCount());
        player.Play(
            [&edges](int band, int) {
                const auto start = std::chrono::steady_clock::now();
                PlayBand(recorded, band, edges[size_t(band)], edges[size_t(band) + 1]);
                cuts.Took(band,
                    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                        .count());
            },
            BandCount());
        recorded.Clear();
    }
    ++playsSoFar;
}

void FrameShown()
{
    cuts.FrameShown();
}

void ShareAmongWorkers(int parts, const std::function<void(int part)>& work)
{
    PlayRecordedDraws();
    if (drawWorkers == 1 || parts == 1) {
        for (int part = 0; part < parts; ++part)
            work(part);
        return;
    }
    StartWorkers();
    player.Play([&work](int part, int) { work(part); }, parts);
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
