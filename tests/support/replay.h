// Whole-game runs as a list of (frame, buttons): every input a run feeds is logged, so that a run driven by what
// the game shows can be played again frame for frame, and a run that goes wrong says where it was and leaves a
// screenshot behind.
#pragma once

#include "support/game_harness.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// The buttons of a frame: the pad bits (DX_PAD_*) and, above them, the keys dx_check_key reads.
constexpr int ReplayKey(int dxKey)
{
    return 1 << (15 + dxKey);
}

/// The CPU time the whole process has used, every thread's, in nanoseconds: what a frame costs, whatever else the
/// machine runs.
int64_t ProcessCpuNanoseconds();

/// From `frame` on (the harness's frame count, 1 for the first frame run), `buttons` are held.
struct ReplayInput {
    int frame;
    int buttons;
    bool operator==(const ReplayInput&) const = default;
};

class Replay {
public:
    /// `name` names the screenshot of a failure (replay-<name>-<frame>.png in VORLAINE_SCREENSHOT_DIR, or else in
    /// the working folder).
    Replay(GameHarness& harness, std::string name);

    GameHarness& harness() { return run; }
    /// The managers a driver reads most.
    CSystem& Sys();
    CDungeon& Dungeon();
    CEventList& Events();
    /// The inputs fed so far, one entry per change of the held buttons.
    const std::vector<ReplayInput>& Inputs() const { return inputs; }
    /// Empty while nothing went wrong; else what, where (frame, scene and state), the screenshot and the last inputs.
    const std::string& Failure() const { return failure; }

    /// Holds buttons from the next frame on, until changed.
    void Hold(int buttons);
    /// Runs frames with the held buttons; false once the loop has ended or a check failed.
    bool Step(int frames = 1);
    /// One frame with the buttons held, one with nothing held, so that the next press triggers again.
    bool Press(int buttons);
    /// `count` presses of the buttons; false as soon as one fails.
    bool PressTimes(int buttons, int count);
    /// Steps until `done` holds (tested before every frame); on timeout or an ended loop, records `what` as the
    /// failure and returns false.
    bool StepUntil(int maxFrames, const std::function<bool()>& done, const std::string& what);
    /// Presses the buttons again and again (a press, then a release) until `done` holds; the same failure rules.
    bool PressUntil(int buttons, int maxFrames, const std::function<bool()>& done, const std::string& what);
    /// Feeds a script from where the run stands: each entry's frame counts from the first frame it runs (entry
    /// frame 1 is the next frame). Runs through the frame of the last entry, which should release everything.
    bool Play(std::span<const ReplayInput> script);
    /// A check run after every frame: a non-empty answer is a failure (the run stops there).
    void SetFrameCheck(std::function<std::string()> check) { frameCheck = std::move(check); }
    /// Told after every frame the CPU time it took on this thread and the wall time it took, in nanoseconds (before
    /// the frame check runs).
    void SetFrameTimer(std::function<void(int64_t cpu, int64_t wall)> timer) { frameTimer = std::move(timer); }
    /// Records a failure of the caller's own at the current frame, with the state and a screenshot.
    bool Fail(const std::string& what);
    /// Puts what the caller was doing before a failure recorded deeper down (the first failure is the one kept);
    /// returns false.
    bool FailedWhile(const std::string& doing);

    /// Frame, scene, scene frame and the state of the scene, on one line.
    std::string Describe();

private:
    GameHarness& run;
    std::string name;
    std::vector<ReplayInput> inputs;
    std::function<std::string()> frameCheck;
    std::function<void(int64_t, int64_t)> frameTimer;
    std::string failure;
    int held = 0;
};
