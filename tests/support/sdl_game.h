// The whole game on the window backend as the executable runs it, through SDL's own drivers for a machine without
// devices: the dummy video driver (the window exists but is shown nowhere) and the disk audio driver (the mixer's
// output is written to a file as it plays). A virtual game controller can be attached before the start or while
// playing.
#pragma once

#include "app/game.h"

#include <SDL.h>
#include <functional>
#include <memory>
#include <string>

class CSystem;

class SdlGame {
public:
    struct Options {
        bool padAtStart = false; ///< a controller attached before the game starts
        int audioDelayMs = -1; ///< the disk driver's wait per buffer; -1 keeps SDL's (real time)
    };
    /// Starts the game on a private copy of the generated game folder; the mixer's output goes to audio.raw in it.
    explicit SdlGame(Options options);
    ~SdlGame();
    SdlGame(const SdlGame&) = delete;
    SdlGame& operator=(const SdlGame&) = delete;

    Game& game() { return *built; }
    CSystem& system();
    /// The game's window: the one window SDL holds.
    SDL_Window* Window() const;
    /// The file the disk driver writes: interleaved stereo frames in the device's format.
    std::string AudioFile() const { return folder + "/audio.raw"; }

    /// One frame; false once the frame loop has ended.
    bool Step();
    /// Steps until `done` holds (true) or maxFrames frames have run or the loop ended (false).
    bool StepUntil(int maxFrames, const std::function<bool()>& done);

    /// Attaches the virtual controller: a game controller whose buttons and axes are SDL's own, in SDL's order.
    void AttachPad();
    /// Holds a button down for two frames, then lets go for two (the game reads the controller's state each frame).
    void PressButton(SDL_GameControllerButton button);
    /// Pushes the left stick the whole way for two frames, then lets it back to the centre for two.
    void PushStick(int x, int y);
    /// Ends the run, closing the device (the audio file is then complete).
    void Stop();

private:
    void Frames(int count);

    std::string folder;
    std::unique_ptr<Game> built;
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
    bool running = false;
};
