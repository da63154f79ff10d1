// What the frame-time benchmarks and the frame-time guard play: the busiest battle frame, a battle action frame by
// frame, and the reference every frame time is compared with, the plain copy of a whole screen, timed in the same
// run so that a figure holds on another machine as a ratio. Times are the whole process's CPU time and the wall time.
#pragma once

#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_bands.h"
#include "spells/action/spell.h"
#include "support/battle_fixture.h"
#include "support/busiest_battle.h"
#include "support/game_harness.h"
#include "support/replay.h"
#include "system/system.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

inline int64_t WallNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What a piece of work cost: the process's CPU time and the wall time, in nanoseconds.
struct Cost {
    int64_t cpu = 0;
    int64_t wall = 0;
};

template <class Work> Cost Measure(Work&& work)
{
    const int64_t cpu = ProcessCpuNanoseconds();
    const int64_t wall = WallNanoseconds();
    work();
    return { ProcessCpuNanoseconds() - cpu, WallNanoseconds() - wall };
}

inline int64_t Median(std::vector<int64_t> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The plain copy of a whole 800 x 600 screen onto the back buffer, the cheapest full-screen step there is.
class ScreenCopy {
public:
    ScreenCopy() : screen(dx_make_screen(800, 600, 0)) {}
    ~ScreenCopy() { dx_delete_image(screen); }
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    /// The cost of one copy, from a run of `copies`.
    Cost Once(int copies = 20) const
    {
        dx_set_blend_mode(DX_BLEND_NONE, 0);
        const Cost run = Measure([&] {
            for (int i = 0; i < copies; ++i)
                dx_draw_image(0, 0, screen, 0);
            platform::PlayRecordedDraws();
        });
        return { run.cpu / copies, run.wall / copies };
    }

private:
    int screen;
};

/// A battle action played frame by frame over a freshly painted screen with the generated pictures: the party's from
/// a member in slot 0 on an enemy in slot 12, the enemies' the other way.
class ActionStage {
public:
    /// An action that has not ended after this many frames is reported, not waited for.
    static constexpr int kFrameLimit = 3000;

    ActionStage() : screens(MakeEffectScreens())
    {
        platform::HeadlessSetDrawing(true);
        world.battle->system = &harness.system();
        world.Member(0, 1);
        world.Enemy(12);
    }

    Game& game() { return harness.game(); }

    /// What the last Play's start cost: making the action and reading its files.
    Cost setup;

    /// Plays the action from its first frame to its end, each frame over a painted screen and, with `effects`,
    /// followed by the screen-effect pass; with a `stride`, only the middle frame of every `stride` is drawn and the
    /// others are played with drawing off, which keeps the action's state. Returns each drawn frame's cost; `ended`
    /// tells whether the action ended within the frame limit. `afterFrame`, when given, sees each drawn frame's screen.
    std::vector<Cost> Play(int number, bool enemyCast, bool effects, bool& ended, int stride = 1,
        const std::function<void()>& afterFrame = {})
    {
        CBattle& battle = *world.battle;
        battle.actorSlot = enemyCast ? 12 : 0;
        battle.targetSlot = enemyCast ? 0 : 12;
        // As the battle starts an action, with drawing on as in the game: its files are read before its first frame.
        platform::HeadlessSetDrawing(true);
        setup = Measure([&] {
            battle.CreateSpell(number, 1, &battle);
            battle.currentSpell->LoadLook();
        });
        CSpell& spell = *battle.currentSpell;
        std::vector<Cost> costs;
        ended = false;
        for (int frame = 0; frame < kFrameLimit && !ended; ++frame) {
            const bool drawn = frame % stride == stride / 2;
            platform::HeadlessSetDrawing(drawn);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            dx_draw_box(0, 0, 800, 600, dx_get_color(40, 56, 88), 1);
            const Cost cost = Measure([&] {
                ended = spell.Animate(frame) == 2;
                if (effects)
                    ApplyScreenEffects(harness.system(), screens);
            });
            if (drawn)
                costs.push_back(cost);
            if (drawn && afterFrame)
                afterFrame();
        }
        platform::HeadlessSetDrawing(true);
        harness.system().ShakeAmplitude = 0;
        return costs;
    }

private:
    GameHarness harness{ HarnessData::Generated };
    EffectScreens screens;
    BattleWorld world;
};
