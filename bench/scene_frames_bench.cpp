// Frame times of the game as a player meets it: the main road played headless on the generated game folder (the
// title, a new game, the town with each facility and each camp page it opens, floor 1 with a random battle won by
// plain attacks and their animations, the stairs to floor 2, the escape home with its talks, a save, the title and a
// load), each timed frame drawn as the real loop draws it. Each frame's time is filed under the scene it ran in (the
// town by facility, the camp menu by page, events split into the town's talks and the floors' events, battles with the
// frames that play actions apart). The road is played twice, with the screen effects on and off; each frame's CPU time
// (the whole process's) and wall time are taken, and the table gives the median and the 99th percentile of each. Run
// it pinned to one core (taskset -c N) and to two: the game draws on one thread, so the two agree unless the machine
// takes the core away. Then the handles the game holds at the road's stops.
//
// The short form draws and times one frame in kSampleEvery and plays the others with drawing off, which leaves the
// game's state and random draws as they are: every scene still gets its rows, from a fifth of its frames, for a fifth
// of the drawing. The long form, VORLAINE_BENCH_LONG=1, draws and times every frame.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "frame_stages.h"
#include "long_form.h"
#include "menu/menu.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSeed = 20261213;
// The rows of the table: a frame's scene, the town by facility, the camp menu by page, with finer rows for battles
// and events.
enum Row {
    kTitle,
    kHub,
    kFirstFacility,
    kDungeon = kFirstFacility + CTown::kSaveLoad,
    kBattle,
    kBattleActions,
    kTownTalk,
    kFloorEvent,
    kFirstCampPage,
    kRows = kFirstCampPage + CMenu::kPageOptions + 1
};
constexpr const char* kRowNames[kRows] = { "title", "town: hub", "town: level-up", "town: status-up", "town: party",
    "town: shop", "town: records", "town: dungeon entry", "town: save and load", "dungeon", "battle (all frames)",
    "battle, actions playing", "event: town talk", "event on a floor", "camp menu", "camp menu: status",
    "camp menu: equipment", "camp menu: items", "camp menu: escape", "camp menu: formation", "camp menu: skills",
    "camp menu: rest", "camp menu: options" };
// The town's conversations are numbered from 30 up to the floors' story events at 100.
constexpr int kFirstTownTalk = 30;
constexpr int kFirstStoryEvent = 100;
// Frames spent looking at each facility's menu and each camp page.
constexpr int kLookFrames = 120;
// The short form's stride through the road's frames; odd, so that it does not keep step with the animations that
// change every other or every fourth frame.
constexpr int kSampleEvery = 5;

// What the game is doing as a frame starts, enough to file the frame's time under its rows.
struct FrameStart {
    int scene = CSystem::kSceneTitle;
    int battleState = 0;
    int event = 0;
    int facility = 0;
    int page = 0;
};

FrameStart Look(Game& game)
{
    const CEvent* event = game.EventList->RunningEvent.get();
    return { game.System->SceneCode, game.Battle->state, event ? event->EventNumber : 0, game.Town->TownFacility,
        game.Menu->MenuPage };
}

struct Stop {
    std::string name;
    std::array<int, 4> live; // pictures, screens, fonts, sounds
};

std::array<int, 4> LiveHandles()
{
    using platform::HandleKind;
    return { platform::LiveHandles(HandleKind::Picture), platform::LiveHandles(HandleKind::Screen),
        platform::LiveHandles(HandleKind::Font), platform::LiveHandles(HandleKind::Sound) };
}

// Each facility with a menu of its own and each camp page the town opens, looked at for a moment.
bool TourTown(Replay& r)
{
    for (const int row : road::kTouredFacilityRows) {
        if (!road::VisitFacility(r, row) || !r.Step(kLookFrames) || !road::CancelToHub(r))
            return false;
    }
    for (const int entry : road::kTownCampEntries) {
        if (!road::OpenCampPage(r, entry) || !r.Step(kLookFrames) || !road::CancelToHub(r))
            return false;
    }
    return true;
}

// The road of the main road test, with the live handles taken at each stop, less `before` (the handles that were
// live before the game started: stopping the platform does not release those of an earlier run).
bool PlayRoad(Replay& r, bool effectsOff, const std::array<int, 4>& before, std::vector<Stop>& stops)
{
    const auto stop = [&](const char* name) {
        std::array<int, 4> live = LiveHandles();
        for (size_t i = 0; i < live.size(); ++i)
            live[i] -= before[i];
        stops.push_back({ name, live });
        return true;
    };
    const CBattle& battle = *r.harness().game().Battle;
    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
    return (effectsOff ? road::ChangeTitleOptions(r, kEffectsOff) : road::ReachTitleMenu(r)) && stop("title menu")
        && road::StartNewGame(r) && road::ReachHubMenu(r) && stop("hub idle after entry") && TourTown(r)
        && stop("hub after the facilities and the camp pages") && road::EnterFirstFloor(r) && stop("floor 1 idle")
        && road::StartRandomBattle(r)
        && r.StepUntil(
            600, [&] { return battle.state == CBattle::kStateCommand; }, "the first command")
        && stop("battle, first command") && road::WinBattle(r) && stop("floor 1 after the battle")
        && road::ClimbStairs(r) && stop("floor 2 idle") && road::EscapeToTown(r) && stop("hub after the dive")
        && road::SaveToSlot(r, 1) && stop("hub after the save") && road::QuitToTitle(r) && stop("title menu again")
        && road::LoadFromTitle(r, 1) && stop("hub after the load");
}

double Milliseconds(int64_t nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// The value below which `share` of the sorted times lie (nearest rank).
int64_t Rank(const std::vector<int64_t>& sorted, double share)
{
    const size_t rank = size_t(share * double(sorted.size()) + 0.999999);
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// The plain copy of a whole screen, timed after each road: the reference the table's figures are compared with.
std::vector<int64_t> screenCopies;

// Each row's frame times of one run of the road.
using RowTimes = std::array<std::vector<int64_t>, kRows>;

// The median and the 99th percentile of a row, in milliseconds, as table cells.
std::string Cells(std::vector<int64_t>& t)
{
    if (t.empty())
        return " | |";
    std::sort(t.begin(), t.end());
    char cells[64];
    std::snprintf(cells, sizeof cells, " %.2f | %.2f |", Milliseconds(Rank(t, 0.5)), Milliseconds(Rank(t, 0.99)));
    return cells;
}

// Plays the road and files every frame's CPU time (of the process) and wall time under its rows; the handles at the
// stops are printed after the first run.
bool RunRoad(bool effectsOff, RowTimes& cpuTimes, RowTimes& wallTimes, bool printHandles)
{
    const std::array<int, 4> before = LiveHandles();
    GameHarness harness(HarnessData::Generated, kSeed);
    // The frames are timed as the game draws them; in the short form the frames between two timed ones are not
    // drawn.
    const int every = LongFormAsked() ? 1 : kSampleEvery;
    int frame = 0;
    platform::HeadlessSetDrawing(true);
    Replay replay(harness, effectsOff ? "bench-effects-off" : "bench-effects-on");
    Game& game = harness.game();
    FrameStart start = Look(game);
    replay.SetFrameTimer([&](int64_t cpu, int64_t wallTime) {
        const bool timed = frame % every == 0;
        ++frame;
        platform::HeadlessSetDrawing(frame % every == 0);
        const auto file = [&](Row row) {
            if (!timed)
                return;
            cpuTimes[row].push_back(cpu);
            wallTimes[row].push_back(wallTime);
        };
        switch (start.scene) {
        case CSystem::kSceneTitle: file(kTitle); break;
        case CSystem::kSceneTown:
            file(start.facility == CTown::kHub ? kHub : Row(kFirstFacility + start.facility - 1));
            break;
        case CSystem::kSceneDungeon: file(kDungeon); break;
        case CSystem::kSceneBattle:
            file(kBattle);
            if (start.battleState == CBattle::kStateAction)
                file(kBattleActions);
            break;
        case CSystem::kSceneEvent:
            file(start.event >= kFirstTownTalk && start.event < kFirstStoryEvent ? kTownTalk : kFloorEvent);
            break;
        case CSystem::kSceneMenu: file(Row(kFirstCampPage + start.page)); break;
        default: break;
        }
        start = Look(game);
    });
    std::vector<Stop> stops;
    if (!PlayRoad(replay, effectsOff, before, stops)) {
        std::fprintf(stderr, "the road failed: %s\n", replay.Failure().c_str());
        return false;
    }
    platform::HeadlessSetDrawing(true);
    for (int i = 0; i < 9; ++i)
        screenCopies.push_back(ScreenCopy().Once().cpu);
    if (printHandles) {
        std::printf("\nHandles the game holds at the road's stops\n| stop | pictures | screens | fonts | sounds "
                    "|\n|---|---:|---:|---:|---:|\n");
        for (const Stop& stop : stops)
            std::printf("| %s | %d | %d | %d | %d |\n", stop.name.c_str(), stop.live[0], stop.live[1], stop.live[2],
                stop.live[3]);
    }
    return true;
}

} // namespace

int main()
{
    // [effects off][wall]: the process's CPU time and the wall time of each frame.
    RowTimes times[2][2];
    for (const bool effectsOff : { false, true })
        if (!RunRoad(effectsOff, times[effectsOff][0], times[effectsOff][1], !effectsOff))
            return 1;
    std::printf("\nMain road, floors 1 and 2, per scene the frame ran in: ms per frame, CPU time of the process and "
                "wall time; drawn and timed: one frame in %d; the plain screen copy took %.3f ms of CPU in this run\n",
        LongFormAsked() ? 1 : kSampleEvery, Milliseconds(Median(screenCopies)));
    std::printf("| scene | frames timed | effects on: CPU median | p99 | wall median | p99 | effects off: CPU median | "
                "p99 | wall median | p99 | effects on: CPU median / screen copy |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    const double copy = double(Median(screenCopies));
    for (int row = 0; row < kRows; ++row) {
        if (times[0][0][size_t(row)].empty())
            continue;
        const size_t frames = times[0][0][size_t(row)].size();
        std::string line = "| " + std::string(kRowNames[row]) + " | " + std::to_string(frames) + " |";
        for (auto& effects : times)
            for (RowTimes& run : effects)
                line += Cells(run[size_t(row)]);
        // Cells sorted the row, so its median is at hand for the ratio.
        char ratio[32];
        std::snprintf(
            ratio, sizeof ratio, " %.0f |", copy > 0 ? double(Rank(times[0][0][size_t(row)], 0.5)) / copy : 0.0);
        line += ratio;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
