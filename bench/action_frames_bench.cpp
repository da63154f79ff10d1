// The heaviest action of each family, as a battle shows it, played frame by frame over a freshly painted screen with
// the generated pictures (the party's from a member in slot 0 on an enemy in slot 12, the enemies' the other way),
// its frames' CPU time (of the process) and wall time taken: without and with the screen-effect pass after each frame,
// as the frame loop runs it with the screen effects off and on. Prints a table of the median and the worst frame of
// those plays, and one of the five actions whose worst frames cost most, each also as a ratio to the plain copy of a
// whole screen measured in the same run.
//
// Which action is a family's heaviest is found by the sweep: every action of the family played once, the one whose
// 95th-percentile frame costs most kept (a first play makes the first draws' set-up of its pictures, so the kept one
// is played again for the table). The sweep plays some
// 40,000 frames with drawing on and the effect pass after each, minutes of CPU, so it is the long form
// (VORLAINE_BENCH_LONG=1), which also lists every action whose worst frame took more than 16 ms; by default each family
// plays the action the last sweep found heaviest, warmed up by one play.
//
// VORLAINE_FRAME_HASHES=<file> times nothing: it plays every action of every family from a fixed seed, without and
// with the effect pass, and writes a hash of each action's drawn frames to the file, one line an action. Two builds
// that draw the same pictures write the same file, so a change to a drawing path is checked with `cmp`.
//
// VORLAINE_BENCH_ACTION=<number> plays that one action (of whichever family holds it) with the effect pass, first as
// the process's first action (its start, its first frames and its worst frame), then three times from one seed, and
// prints each frame's lowest CPU time of the three: where its frames go, and something to hold a profiler on. An
// action's start (making it and reading its files, as the battle starts it) is timed apart from its frames. With
// VORLAINE_BENCH_SHOT=<file.png> it also writes its heaviest frame there, or frame n with VORLAINE_BENCH_SHOT_FRAME=<n>
// (another build's heaviest frame, to compare the two).
#include "frame_stages.h"
#include "long_form.h"
#include "platform/decode/png_io.h"
#include "platform/raster/frame/raster_contract.h"
#include "spells/basic/basic_rows.h"
#include "spells/enemy/enemy_skill_rows_early.h"
#include "spells/enemy/enemy_skill_rows_late.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"
#include "spells/subclass/subclass_rows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

struct Family {
    const char* name;
    std::vector<int> numbers;
    bool enemyCast;
    int lastHeaviest; ///< the heaviest action the last sweep found
};

template <class Row> std::vector<int> Numbers(std::span<const Row> rows)
{
    std::vector<int> numbers;
    for (const Row& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

std::vector<Family> Families()
{
    return {
        { "basic actions", Numbers<BasicActionRow>(kBasicActionRows), false, 10001 },
        { "sub-class actions", Numbers<SubclassActionRow>(kSubclassActionRows), false, 1311 },
        { "roster spells, members 1-16", Numbers(kRoster01to16Tables.rows), false, 542 },
        { "roster spells, members 17-32", Numbers(kRoster17to32Tables.rows), false, 620 },
        { "roster spells, members 33-48", Numbers(kRoster33to48Tables.rows), false, 692 },
        { "enemy skills", Numbers(kEnemySkillTables.rows), true, 20034 },
        { "late enemy skills", Numbers(kLateSkillTables.rows), true, 20148 },
    };
}

// The five actions whose frames cost most with the screen effects on, by their worst frame; the frame-time guard
// plays them too.
constexpr struct {
    int number;
    bool enemyCast;
} kHeaviestActions[] = { { 542, false }, { 692, false }, { 20148, true }, { 20115, true }, { 20124, true } };

// A frame of sixty a second.
constexpr int64_t kFrameBudget = 16'000'000;

// What the process's counters said after a frame: how much of a lone heavy frame went to the kernel, and to which
// of its pages were touched for the first time.
struct Usage {
    int64_t user = 0;
    int64_t system = 0;
    int64_t minorFaults = 0;

    static Usage Now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto nanoseconds = [](const timeval& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000; };
        return { nanoseconds(usage.ru_utime), nanoseconds(usage.ru_stime), usage.ru_minflt };
    }
    Usage operator-(const Usage& earlier) const
    {
        return { user - earlier.user, system - earlier.system, minorFaults - earlier.minorFaults };
    }
};

struct Played {
    int number = 0;
    int frames = 0;
    int64_t median = 0;
    int64_t p95 = 0;
    int64_t worst = 0;
    int64_t worstWall = 0;
    bool ended = false;
    int worstFrame = 0;
    /// The counters' change from the frame before the worst to the worst (for frame 0, from before the start).
    Usage worstUsage;
};

Played Play(ActionStage& stage, int number, bool enemyCast, bool effects)
{
    Played played;
    played.number = number;
    std::vector<Usage> usages{ Usage::Now() };
    const std::vector<Cost> costs
        = stage.Play(number, enemyCast, effects, played.ended, 1, [&] { usages.push_back(Usage::Now()); });
    std::vector<int64_t> cpu;
    for (const Cost& cost : costs) {
        cpu.push_back(cost.cpu);
        played.worstWall = std::max(played.worstWall, cost.wall);
    }
    played.worstFrame = int(std::ranges::max_element(cpu) - cpu.begin());
    played.worstUsage = usages[size_t(played.worstFrame) + 1] - usages[size_t(played.worstFrame)];
    played.frames = int(cpu.size());
    std::ranges::sort(cpu);
    played.median = cpu[cpu.size() / 2];
    played.p95 = cpu[cpu.size() * 95 / 100];
    played.worst = cpu.back();
    return played;
}

double Milliseconds(int64_t nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// FNV-1a over every pixel of every drawn frame of the action, played from a seed of its own number.
uint64_t FramesHash(ActionStage& stage, int number, bool enemyCast, bool effects, int& frames)
{
    uint64_t hash = 14695981039346656037u;
    frames = 0;
    platform::SeedRandom(uint32_t(number));
    bool ended = false;
    stage.Play(number, enemyCast, effects, ended, 1, [&] {
        const uint32_t* pixels = platform::BackBufferPixels();
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
            hash = (hash ^ pixels[i]) * 1099511628211u;
        ++frames;
    });
    return hash;
}

// The action's frame `shown`, effects on, from the seed its timed plays used, as a PNG: its heaviest frame, to look
// at beside another build's.
int WriteFrameShot(ActionStage& stage, int number, bool enemyCast, int shown, const char* path)
{
    platform::SeedRandom(uint32_t(number));
    bool ended = false;
    bool written = false;
    int frame = 0;
    stage.Play(number, enemyCast, true, ended, 1, [&] {
        if (frame++ == shown)
            written = platform::WritePng(path, platform::BackBuffer());
    });
    std::printf("frame %d written to %s: %s\n", shown, path, written ? "yes" : "no");
    return written ? 0 : 1;
}

int PlayOneAction(ActionStage& stage, int number)
{
    for (const Family& family : Families()) {
        if (std::ranges::find(family.numbers, number) == family.numbers.end())
            continue;
        std::vector<int64_t> copies;
        for (int i = 0; i < 9; ++i)
            copies.push_back(ScreenCopy().Once().cpu);
        const double copy = double(Median(copies));
        bool ended = false;
        // The first action of the process reads its files and touches its memory for the first time.
        const std::vector<Cost> first = stage.Play(number, family.enemyCast, true, ended);
        const auto firstWorst = std::ranges::max_element(first, {}, &Cost::cpu);
        std::printf("action %d, effects on, CPU ms (the screen copy %.3f ms of CPU in this run)\nfirst play in the "
                    "process: start %.2f, frame 0 %.2f, frame 1 %.2f, worst %.2f (frame %td)\n",
            number, copy / 1e6, Milliseconds(stage.setup.cpu), Milliseconds(first[0].cpu),
            Milliseconds(first.size() > 1 ? first[1].cpu : 0), Milliseconds(firstWorst->cpu),
            firstWorst - first.begin());
        std::printf("its frames over %.0f ms:", Milliseconds(kFrameBudget));
        for (size_t f = 0; f < first.size(); ++f) {
            if (first[f].cpu > kFrameBudget)
                std::printf(" %zu (%.2f)", f, Milliseconds(first[f].cpu));
        }
        std::printf("\n");
        std::vector<int64_t> lowest;
        int64_t lowestSetup = INT64_MAX;
        for (int play = 0; play < 3; ++play) {
            platform::SeedRandom(uint32_t(number));
            const std::vector<Cost> costs = stage.Play(number, family.enemyCast, true, ended);
            lowestSetup = std::min(lowestSetup, stage.setup.cpu);
            lowest.resize(costs.size(), INT64_MAX);
            for (size_t f = 0; f < costs.size(); ++f)
                lowest[f] = std::min(lowest[f], costs[f].cpu);
        }
        std::printf("each frame, the lowest of three plays after it (start %.2f):\n", Milliseconds(lowestSetup));
        for (size_t f = 0; f < lowest.size(); ++f)
            std::printf("%3zu %7.2f%s", f, Milliseconds(lowest[f]), f % 8 == 7 ? "\n" : "   ");
        int64_t total = 0;
        for (const int64_t cpu : lowest)
            total += cpu;
        const int64_t worst = *std::ranges::max_element(lowest);
        std::printf("\nworst %.2f ms (%.1f screen copies), all frames %.1f ms\n", Milliseconds(worst),
            double(worst) / copy, Milliseconds(total));
        if (const char* shot = std::getenv("VORLAINE_BENCH_SHOT")) {
            int frame = int(std::ranges::max_element(lowest) - lowest.begin());
            if (const char* asked = std::getenv("VORLAINE_BENCH_SHOT_FRAME"))
                frame = std::clamp(std::atoi(asked), 0, int(lowest.size()) - 1);
            return WriteFrameShot(stage, number, family.enemyCast, frame, shot);
        }
        return 0;
    }
    std::fprintf(stderr, "no family holds action %d\n", number);
    return 1;
}

int WriteFrameHashes(ActionStage& stage, const char* path)
{
    FILE* out = std::fopen(path, "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    for (const Family& family : Families())
        for (const int number : family.numbers) {
            int frames = 0;
            const uint64_t off = FramesHash(stage, number, family.enemyCast, false, frames);
            const uint64_t on = FramesHash(stage, number, family.enemyCast, true, frames);
            std::fprintf(out, "%d %d %016llx %016llx\n", number, frames, static_cast<unsigned long long>(off),
                static_cast<unsigned long long>(on));
        }
    return std::fclose(out) == 0 ? 0 : 1;
}

} // namespace

int main()
{
    const bool sweep = LongFormAsked();
    ActionStage stage;
    if (const char* hashes = std::getenv("VORLAINE_FRAME_HASHES"))
        return WriteFrameHashes(stage, hashes);
    if (const char* action = std::getenv("VORLAINE_BENCH_ACTION"))
        return PlayOneAction(stage, std::atoi(action));
    std::vector<int64_t> copies;
    for (int i = 0; i < 9; ++i)
        copies.push_back(ScreenCopy().Once().cpu);
    const int64_t copy = Median(copies);
    std::printf("Action frames, CPU time of the process (ms; the ratio is to the plain screen copy, %.3f ms of CPU in "
                "this run): the heaviest action of each family by its 95th-percentile frame, %s\n\n| family | "
                "actions | heaviest | frames | median, effects off | worst, effects off | median, effects on | worst, "
                "effects on | worst wall, effects on | worst on / copy |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|"
                "---:|\n",
        Milliseconds(copy),
        sweep ? "every action played to find it" : "as the last sweep found it (VORLAINE_BENCH_LONG=1 sweeps)");
    int unended = 0;
    std::vector<Played> overBudget;
    for (const Family& family : Families()) {
        Played heaviest;
        for (const int number : sweep ? family.numbers : std::vector<int>{ family.lastHeaviest }) {
            const Played played = Play(stage, number, family.enemyCast, sweep);
            if (sweep && played.worst > kFrameBudget)
                overBudget.push_back(played);
            if (!played.ended) {
                std::fprintf(stderr, "action %d did not end in %d frames\n", number, ActionStage::kFrameLimit);
                ++unended;
            }
            if (played.p95 > heaviest.p95)
                heaviest = played;
        }
        const Played off = Play(stage, heaviest.number, family.enemyCast, false);
        const Played on = Play(stage, heaviest.number, family.enemyCast, true);
        std::printf("| %s | %zu | %d | %d | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f |\n", family.name,
            family.numbers.size(), heaviest.number, off.frames, Milliseconds(off.median), Milliseconds(off.worst),
            Milliseconds(on.median), Milliseconds(on.worst), Milliseconds(on.worstWall),
            double(on.worst) / double(copy));
    }
    if (sweep) {
        std::printf("\nActions whose worst frame with the effect pass took more than %.0f ms of CPU in the sweep (one "
                    "play each)\n\n| action | frames | median CPU | worst CPU |\n|---:|---:|---:|---:|\n",
            Milliseconds(kFrameBudget));
        std::ranges::sort(overBudget, std::greater{}, &Played::worst);
        for (const Played& played : overBudget)
            std::printf("| %d | %d | %.2f | %.2f |\n", played.number, played.frames, Milliseconds(played.median),
                Milliseconds(played.worst));
        std::printf("\nTheir worst frames: which frame, the process's user and system time and minor page faults "
                    "from the frame before it to its end (frame 0 also holds the action's start)\n\n| action | "
                    "frame | user ms | system ms | page faults |\n|---:|---:|---:|---:|---:|\n");
        for (const Played& played : overBudget)
            std::printf("| %d | %d | %.2f | %.2f | %lld |\n", played.number, played.worstFrame,
                Milliseconds(played.worstUsage.user), Milliseconds(played.worstUsage.system),
                static_cast<long long>(played.worstUsage.minorFaults));
    }
    std::printf("\nThe heaviest actions by their worst frame, effects on, each played twice after a warm-up (ms)\n\n| "
                "action | frames | median CPU | worst CPU | worst wall | worst CPU / copy |\n|---:|---:|---:|---:|---:|"
                "---:|\n");
    for (const auto& action : kHeaviestActions) {
        Play(stage, action.number, action.enemyCast, true);
        Played on = Play(stage, action.number, action.enemyCast, true);
        const Played again = Play(stage, action.number, action.enemyCast, true);
        // A frame the machine took the core from in one play is not the action's: the lower of two plays.
        on.worst = std::min(on.worst, again.worst);
        on.worstWall = std::min(on.worstWall, again.worstWall);
        on.median = std::min(on.median, again.median);
        std::printf("| %d | %d | %.2f | %.2f | %.2f | %.1f |\n", action.number, on.frames, Milliseconds(on.median),
            Milliseconds(on.worst), Milliseconds(on.worstWall), double(on.worst) / double(copy));
    }
    return unended == 0 ? 0 : 1;
}
