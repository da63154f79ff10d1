// The floor checker on the committed layouts. `BM_MechanismWalk/N` walks floor N from all its arrivals with every
// floor group armed and its switches, resets and temperature switches in use: the walk a rule row with `switches`
// or the story solver makes there, on the floors with the most switch states (13, 14, 19). `BM_CommittedCheck` is
// `floor-check assets/floors`: every floor's checks, then the story solved over them; it runs in the long form only
// (VORLAINE_BENCH_LONG=1). Each iteration is one walk or one whole check.
#include "dungeon/event_list.h"
#include "floors/floor_checker.h"
#include "floors/floor_rule_check.h"
#include "floors/story_solver.h"
#include "long_form.h"
#include "party/party.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kLastFloor = 21;

/// The committed layouts (null where a floor has none), read once.
const std::array<std::unique_ptr<FloorLayout>, kLastFloor + 1>& Layouts()
{
    static const auto layouts = [] {
        std::array<std::unique_ptr<FloorLayout>, kLastFloor + 1> read;
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            auto layout = std::make_unique<FloorLayout>();
            bool found = false;
            std::string error;
            if (ReadFloorLayout(VORLAINE_FLOOR_LAYOUTS, floor, *layout, found, error) && found)
                read[floor] = std::move(layout);
        }
        return read;
    }();
    return layouts;
}

/// One walk of the floor of the benchmark's argument, with its model made per walk or once for all of them.
void WalkFloor(benchmark::State& state, bool modelPerWalk)
{
    const int floor = int(state.range(0));
    if (!Layouts()[floor]) {
        state.SkipWithError("the floor has no layout");
        return;
    }
    const FloorCheckInput input{ floor, *Layouts()[floor] };
    std::optional<FloorModel> model(input);
    CEventList events;
    CParty party;
    ArmFirstArrival(floor, events, party);
    size_t states = 0;
    for (auto _ : state) {
        if (modelPerWalk)
            model.emplace(input);
        bool cutShort = false;
        states = WalkMechanisms(*model, events, party, model->Entries(), {}, true, cutShort).size();
        if (cutShort)
            state.SkipWithError("the walk was cut short");
    }
    state.counters["states"] = double(states);
}

void BM_MechanismWalk(benchmark::State& state)
{
    WalkFloor(state, true);
}
BENCHMARK(BM_MechanismWalk)->Arg(13)->Arg(14)->Arg(19)->Unit(benchmark::kMillisecond);

/// As the story solver walks a floor again after each step of the story: the model stays.
void BM_MechanismWalkAgain(benchmark::State& state)
{
    WalkFloor(state, false);
}
BENCHMARK(BM_MechanismWalkAgain)->Arg(13)->Arg(14)->Arg(19)->Unit(benchmark::kMillisecond);

void BM_CommittedCheck(benchmark::State& state)
{
    std::vector<FloorRule> rules;
    std::string error;
    if (!ReadFloorRules(VORLAINE_FLOOR_LAYOUTS, rules, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t findings = 0;
    size_t steps = 0;
    for (auto _ : state) {
        StoryInput story;
        findings = 0;
        for (int floor = 1; floor <= kLastFloor; ++floor) {
            if (!Layouts()[floor])
                continue;
            story.layouts[floor] = Layouts()[floor].get();
            findings += CheckFloor({ floor, *Layouts()[floor], kPlacementRows, kFloorAnchors, rules }).size();
        }
        const StoryRoute route = SolveStory(story);
        findings += JudgeStory(route).size();
        steps = route.steps.size();
    }
    state.counters["findings"] = double(findings);
    state.counters["route steps"] = double(steps);
}
} // namespace

int main(int argc, char** argv)
{
    // The whole check solves the story over every floor: minutes of CPU, so only in the long form.
    if (LongFormAsked())
        benchmark::RegisterBenchmark("BM_CommittedCheck", BM_CommittedCheck)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
