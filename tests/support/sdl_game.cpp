/*
 * Runs the whole game on SDL's dummy video and disk audio drivers, one frame per step, with a
 * virtual controller for input. The constructor sets SDL's environment, starts the platform and
 * only then builds the game; Stop takes these down in reverse. Input is set on the virtual device
 * and then held over frames, because the game sees it only as frames run.
 */
#include "support/sdl_game.h"

#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "system/system.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

SdlGame::SdlGame(Options options) : folder(PrivateGeneratedGameFolder())
{
    // SDL reads these variables as its drivers start, so they are set before any subsystem is.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL passes controller input only to a window with the input focus, which the dummy driver's never gets.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", AudioFile().c_str(), 1);
    // The environment outlives this object, so a delay set by an earlier game in the process has
    // to be cleared.
    if (options.audioDelayMs >= 0)
        setenv("SDL_DISKAUDIODELAY", std::to_string(options.audioDelayMs).c_str(), 1);
    else
        unsetenv("SDL_DISKAUDIODELAY");
    if (options.padAtStart) {
        // A virtual device can be attached only once the joystick subsystem runs, and here the
        // platform has not started it yet.
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
            throw std::runtime_error(std::string("no joystick subsystem: ") + SDL_GetError());
        AttachPad();
    }
    platform::SelectBackend(platform::Backend::Sdl);
    platform::SetGameFolder(folder);
    EffectScreens screens;
    if (!StartPlatform(screens))
        throw std::runtime_error("the window backend did not start");
    running = true;
    // Seeded before the game is built, so draws made during its construction repeat from run to
    // run too.
    platform::SeedRandom(1);
    built = std::make_unique<Game>(screens);
}

SdlGame::~SdlGame()
{
    // The game and its audio device close before the folder holding the audio file is removed. The
    // error code keeps a failed removal from throwing out of the destructor.
    Stop();
    platform::SelectBackend(platform::Backend::Headless);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

CSystem& SdlGame::system()
{
    return *built->System;
}

SDL_Window* SdlGame::Window() const
{
    // Window ids count up over the process's windows; the tests before this one closed theirs.
    for (Uint32 id = 1; id < 10000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

bool SdlGame::Step()
{
    if (!running)
        return false;
    running = built->Frame();
    return running;
}

bool SdlGame::StepUntil(int maxFrames, const std::function<bool()>& done)
{
    for (int i = 0; i < maxFrames; ++i) {
        // Asked before each frame and once after the last, so a condition that already holds costs
        // no frame.
        if (done())
            return true;
        if (!Step())
            return false;
    }
    return done();
}

void SdlGame::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Step();
}

void SdlGame::AttachPad()
{
    // With SDL's own axis and button counts, a controller enumerator serves directly as the raw
    // index when input is set.
    padIndex = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = padIndex < 0 ? nullptr : SDL_JoystickOpen(padIndex);
    if (!pad)
        throw std::runtime_error(std::string("no virtual controller: ") + SDL_GetError());
}

void SdlGame::PressButton(SDL_GameControllerButton button)
{
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    Frames(2);
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
    Frames(2);
}

void SdlGame::PushStick(int x, int y)
{
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
    Frames(2);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frames(2);
}

void SdlGame::Stop()
{
    if (!built)
        return;
    // The game goes first, while the platform it was built on still runs. A second call finds no
    // game and returns, so the destructor may follow an explicit Stop.
    built.reset();
    if (pad) {
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(padIndex);
        pad = nullptr;
    }
    dx_end();
    running = false;
}
