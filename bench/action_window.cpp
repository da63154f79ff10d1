// Actions played in a real window through the game's own frame loop, as a player sees them: the busiest battle's
// scene (five enemies with their effect icons, four members) with the screen effects on, the action queued by the
// member in slot 0 on the enemy in slot 12 as a command queues it, and the battle left to play it: its hits rolled
// and its damage and effects worked out for every target it takes, every frame drawn with the numbers and popups
// after the hit, passed through the effect pass and flipped at the game's 60 Hz pace. Each play starts a fresh
// battle on that scene, so that every play draws the same enemies, alive, whatever the one before did to them. For
// each action it prints the frames a second over the whole animation, the late flips (more than 18.3 ms after the
// one before, a tenth past the slot) and the 60 Hz slots missed, with the process's CPU time (all its threads: the
// drawing threads' and the renderer's). Each action is played twice: the first play reads and decodes its
// pictures, as the game's first cast does; the second is the one that counts.
//
//     action_window [action numbers...]        (the five heaviest when none is given)
//
// It needs a display: bench/action_window.sh runs it under Xvfb on the cores given.
#include "bench_conditions.h"
#include "frame_stages.h"
#include "generated_game_bench.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The actions whose frames cost most, heaviest first, as the sweep of every action found them.
constexpr int kHeaviest[] = { 542, 560, 692, 723, 521 };

constexpr double kSlotMs = 1000.0 / 60.0;
constexpr double kLateMs = kSlotMs * 1.1;

struct WindowPlay {
    int frames = 0;
    int late = 0;
    int missedSlots = 0;
    double wallMs = 0;
    double cpuMs = 0;
    double worstMs = 0;
};

/// Plays `number` from its first frame to its end through Game::Frame, timing each flip against the one before.
WindowPlay PlayInWindow(Game& game, int number)
{
    CBattle& battle = *game.Battle;
    CSystem& system = *game.System;
    battle.Reset();
    busiest_battle::SetUp(game);
    battle.PushAction(number, 0, 12, 1);
    battle.state = CBattle::kStateTime;
    system.SceneCode = CSystem::kSceneBattle;

    WindowPlay play;
    // The battle serves the queue and draws the action's first frame; that flip is the one the pace starts from, as
    // in the game.
    game.Frame();
    if (battle.state != CBattle::kStateAction) {
        std::fprintf(stderr, "action_window: the battle did not play action %d\n", number);
        return play;
    }
    int64_t lastFlip = WallNanoseconds();
    const int64_t cpuStart = ProcessCpuNanoseconds();
    const int64_t wallStart = lastFlip;
    while (battle.state == CBattle::kStateAction && play.frames < ActionStage::kFrameLimit) {
        game.Frame();
        const int64_t now = WallNanoseconds();
        const double ms = double(now - lastFlip) / 1e6;
        lastFlip = now;
        ++play.frames;
        play.late += ms > kLateMs ? 1 : 0;
        play.missedSlots += std::max(0, int(std::lround(ms / kSlotMs)) - 1);
        play.worstMs = std::max(play.worstMs, ms);
    }
    play.wallMs = double(lastFlip - wallStart) / 1e6;
    play.cpuMs = double(ProcessCpuNanoseconds() - cpuStart) / 1e6;
    return play;
}

void Print(int number, const char* which, const WindowPlay& play)
{
    const double fps = play.wallMs > 0 ? play.frames * 1000.0 / play.wallMs : 0;
    std::printf("%6d  %-5s %6d %8.2f %6.1f %6d %7d %8.1f %9.1f\n", number, which, play.frames, play.wallMs / 1000.0,
        fps, play.late, play.missedSlots, play.worstMs, play.cpuMs / std::max(1, play.frames));
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "action_window: no display: run it on one, such as Xvfb's (bench/action_window.sh)\n");
        return 0;
    }
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i)
        numbers.push_back(std::atoi(argv[i]));
    if (numbers.empty())
        numbers.assign(std::begin(kHeaviest), std::end(kHeaviest));

    platform::SelectBackend(platform::Backend::Sdl);
    platform::SetGameFolder(GeneratedBenchFolder().string());
    EffectScreens screens;
    if (!StartPlatform(screens)) {
        std::fprintf(stderr, "action_window: the window did not open\n");
        return 1;
    }
    platform::SeedRandom(1);
    {
        Game game(screens);
        game.System->ScreenEffects = 1;
        std::printf("# %s\n", BenchConditions().c_str());
        std::printf("action  play  frames   wall s    fps   late  missed  worst ms  cpu ms/frame\n");
        for (const int number : numbers) {
            Print(number, "first", PlayInWindow(game, number));
            Print(number, "warm", PlayInWindow(game, number));
        }
    }
    dx_end();
    return 0;
}
