/*
 * Drives the game frame by frame, logging each change of input and keeping the first thing that
 * goes wrong. The pressing, waiting and script methods are built from Hold, which logs and feeds
 * buttons, and Step, which runs frames and calls the timer and the check. Once a failure is
 * recorded Step runs no more frames, so a false result travels up through the callers with the
 * game left where it failed.
 */
#include "support/replay.h"

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace {

// The low 15 bits belong to the pad; this must agree with the shift of 15 in ReplayKey.
constexpr int kPadMask = (1 << 15) - 1;
// Feed passes on just these keys: the bit of another key would be logged by Hold but never reach
// the game.
constexpr int kKeys[] = { DX_KEY_1, DX_KEY_2, DX_KEY_3, DX_KEY_Q, DX_KEY_W, DX_KEY_E, DX_KEY_M };
constexpr int kInputsShown = 12;

void Feed(int buttons)
{
    platform::HeadlessSetPad(buttons & kPadMask);
    // Released keys are set too, so that each call replaces the whole previous state.
    for (const int key : kKeys)
        platform::HeadlessSetKey(key, (buttons & ReplayKey(key)) != 0);
}

std::string ScreenshotPath(const std::string& name, int frame)
{
    const char* dir = std::getenv("VORLAINE_SCREENSHOT_DIR");
    return (dir && *dir ? std::string(dir) + "/" : std::string()) + "replay-" + name + "-" + std::to_string(frame)
        + ".png";
}

} // namespace

int64_t ProcessCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

Replay::Replay(GameHarness& harness, std::string name) : run(harness), name(std::move(name))
{
    // The pad and key state lives in the platform, outside this object. Clearing it makes it agree
    // with held = 0; otherwise Hold(0) would return early and leave old buttons down.
    Feed(0);
}

CSystem& Replay::Sys()
{
    return *run.game().System;
}

CDungeon& Replay::Dungeon()
{
    return *run.game().Dungeon;
}

CEventList& Replay::Events()
{
    return *run.game().EventList;
}

void Replay::Hold(int buttons)
{
    if (buttons == held)
        return;
    held = buttons;
    // The buttons are first seen by the next frame, hence the + 1, which is also the numbering
    // Play expects.
    inputs.push_back({ run.Frames() + 1, buttons });
    Feed(buttons);
}

bool Replay::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (!failure.empty())
            return false;
        const int64_t start = frameTimer ? ProcessCpuNanoseconds() : 0;
        const auto wallStart = std::chrono::steady_clock::now();
        if (!run.Step())
            return Fail("the frame loop ended");
        // Measured before the check runs, so the check's own cost stays out of the frame's time.
        if (frameTimer)
            frameTimer(ProcessCpuNanoseconds() - start,
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallStart)
                    .count());
        if (frameCheck) {
            const std::string broken = frameCheck();
            if (!broken.empty())
                return Fail(broken);
        }
    }
    return failure.empty();
}

bool Replay::Press(int buttons)
{
    Hold(buttons);
    if (!Step())
        return false;
    // Nothing is held afterwards, even if buttons were held before the press.
    Hold(0);
    return Step();
}

bool Replay::PressTimes(int buttons, int count)
{
    for (int i = 0; i < count; ++i)
        if (!Press(buttons))
            return false;
    return true;
}

bool Replay::StepUntil(int maxFrames, const std::function<bool()>& done, const std::string& what)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        if (!Step())
            return false;
    }
    // One last test, since the final frame may have brought the condition about.
    return done() || Fail("timed out after " + std::to_string(maxFrames) + " frames: " + what);
}

bool Replay::PressUntil(int buttons, int maxFrames, const std::function<bool()>& done, const std::string& what)
{
    // A press runs two frames, so an odd limit is rounded up: 5 allows three presses, 6 frames.
    // The condition is not tested between a press and its release.
    for (int i = 0; i < maxFrames; i += 2) {
        if (done())
            return true;
        if (!Press(buttons))
            return false;
    }
    return done() || Fail("timed out after " + std::to_string(maxFrames) + " frames of presses: " + what);
}

bool Replay::Play(std::span<const ReplayInput> script)
{
    const int origin = run.Frames();
    for (const ReplayInput& input : script) {
        // Stops one frame short, so that the Hold below takes effect on the entry's own frame.
        // With 100 frames run, entry frame 5 steps 4 frames and is logged as 104 + 1 = 105.
        // Entries must be in frame order: a negative count steps nothing and the input comes late.
        if (!Step(origin + input.frame - 1 - run.Frames()))
            return false;
        Hold(input.buttons);
    }
    return Step();
}

bool Replay::Fail(const std::string& what)
{
    // Later failures are dropped in favour of the first. The result is false either way, so
    // callers can return it directly.
    if (!failure.empty())
        return false;
    std::ostringstream text;
    text << what << "\n  at " << Describe();
    if (platform::HeadlessDrawing()) {
        const std::string shot = ScreenshotPath(name, run.Frames());
        text << "\n  screenshot " << (platform::SaveBackBufferPng(shot) ? shot : "could not be written");
    } else {
        text << "\n  no screenshot: drawing is off";
    }
    text << "\n  last inputs (frame, buttons):";
    // The size test keeps the unsigned subtraction from wrapping; with 20 inputs the list starts
    // at index 8.
    const size_t first = inputs.size() > kInputsShown ? inputs.size() - kInputsShown : 0;
    for (size_t i = first; i < inputs.size(); ++i)
        text << " (" << inputs[i].frame << ", 0x" << std::hex << inputs[i].buttons << std::dec << ")";
    failure = text.str();
    return false;
}

bool Replay::FailedWhile(const std::string& doing)
{
    // Writes over the text directly, since Fail would ignore a second failure. Nested callers each
    // add a prefix, so the outermost activity comes first.
    failure = doing + ": " + (failure.empty() ? "failed" : failure);
    return false;
}

std::string Replay::Describe()
{
    Game& game = run.game();
    const CSystem& s = *game.System;
    std::ostringstream text;
    text << "frame " << run.Frames() << ", scene " << s.SceneCode << " at SceneFrame " << s.SceneFrame << ": ";
    switch (s.SceneCode) {
    case CSystem::kSceneTitle:
        text << "title state " << game.Title->TitleState << ", cursor " << game.Title->TitleCursor;
        break;
    case CSystem::kSceneTown:
        text << "town facility " << game.Town->TownFacility << ", hub state " << game.Town->HubState << ", cursor "
             << game.Town->HubCursor << ", entry state " << game.Town->EntryState << ", save/load state "
             << game.Town->SaveLoadState;
        break;
    case CSystem::kSceneBattle:
        text << "battle state " << game.Battle->state << ", command state " << game.Battle->commandState
             << ", actor slot " << game.Battle->actorSlot << "; ";
        // A battle's report goes on with the dungeon position it was met at.
        [[fallthrough]];
    case CSystem::kSceneDungeon:
        text << "floor " << game.Dungeon->Floor << " at (" << game.Dungeon->PosX << ", " << game.Dungeon->PosY
             << "), dungeon state " << game.Dungeon->DungeonState << ", gauge " << game.Dungeon->EncounterGauge;
        break;
    case CSystem::kSceneEvent:
        if (const CEvent* event = game.EventList->RunningEvent.get())
            text << "event " << event->EventNumber << " at step " << event->Step << ", step frame " << event->StepFrame;
        else
            text << "no running event";
        break;
    case CSystem::kSceneMenu:
        text << "camp page " << game.Menu->MenuPage << ", main state " << game.Menu->MainState << ", cursor "
             << game.Menu->MainCursor;
        break;
    default: text << "no scene"; break;
    }
    text << "; money " << game.Party->Money << ", formation";
    for (const int member : game.Party->FormationSlots)
        text << ' ' << member;
    return text.str();
}
