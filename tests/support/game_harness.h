// Whole-game runs on the headless backend: the real start-up wiring and frame loop, driven frame by frame with
// injected buttons.
#pragma once

#include "app/game.h"
#include "support/headless_platform.h"

#include <cstdint>
#include <functional>
#include <string>

class CSystem;

/// The game folder a harness runs on: empty (every load fails and draws or plays nothing), or a private folder that
/// sees the generated pictures, sounds and maps (its data/ and save/ are its own, so saves and explored maps stay in
/// the test).
enum class HarnessData { None, Generated };

class GameHarness {
public:
    /// Starts the headless platform on `gameFolder` (a fresh temporary folder, removed afterwards, when empty),
    /// seeds the generator and builds the managers as the game's start-up does. The data probe is skipped, so a
    /// folder without the game's data still runs (every picture and sound is then -1).
    explicit GameHarness(std::string gameFolder = {}, uint32_t seed = 1);
    /// A fresh temporary folder with the data asked for.
    explicit GameHarness(HarnessData data, uint32_t seed = 1);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Game& game() { return *built; }
    CSystem& system() { return *built->System; }
    const std::string& folder() const { return headless.folder(); }
    /// The screens the frame loop's effect pass works in (ApplyScreenEffects).
    const EffectScreens& effectScreens() const { return screens; }

    /// One frame. False once the frame loop has ended (quit or window closed); later calls run nothing.
    bool Step();
    /// Steps up to `frames` frames, stopping early when the loop ends. Returns the frames run.
    int StepFrames(int frames);
    /// Steps until `done` holds, testing it before every frame. True as soon as it holds; false when it still does
    /// not after maxFrames frames or when the loop ended first. Never loops forever.
    bool StepUntil(int maxFrames, const std::function<bool()>& done);
    /// Pad bits (DX_PAD_*) held from the next frame on, until changed.
    void Hold(int padBits);
    /// A press and release: holds the buttons for one frame, then steps one frame with nothing held, so that the
    /// next press triggers again. Two frames in all; false when the loop ended.
    bool Press(int padBits);
    /// The game closed and started again on the same folder, as a player quits and starts it afresh: new managers at
    /// the title, the saves kept; the generator runs on.
    void Restart();
    /// True once the frame loop has ended.
    bool Ended() const { return ended; }
    /// Frames run so far.
    int Frames() const { return frames; }

private:
    std::string removeFolder; // a private generated folder, removed with the harness
    HeadlessPlatform headless; // stopped after the managers are gone
    EffectScreens screens;
    std::unique_ptr<Game> built;
    bool ended = false;
    int frames = 0;
};

/// Marks the talks of the facilities' first visits as seen, for tests of the facilities themselves: a new game arms
/// them, and each would open its facility.
void SkipFacilityIntros(GameHarness& harness);
