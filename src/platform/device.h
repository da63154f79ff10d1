// What a backend provides under the kit's operations: the window (or none), the clock, input and the sound output.
// One device is chosen at start-up; everything above this interface is the same on every backend.
#pragma once

#include "platform/keys.h"
#include "platform/raster/frame/raster_contract.h"

#include <memory>
#include <string>

namespace platform {

struct SoundClip;

/// Where played sounds go: the mixer, a silent sink, or the headless log.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    /// Starts the clip from its beginning, replacing the clip's voice if it is still playing. Volume and loop start
    /// are the clip's.
    virtual void Play(SoundClip& clip, bool loop) = 0;
    virtual void Stop(SoundClip& clip) = 0;
    /// The clip's volume and gain have changed.
    virtual void VolumeChanged(SoundClip& clip) = 0;
    /// The clip's loop start has changed.
    virtual void LoopStartChanged(SoundClip& clip) = 0;
    /// Stops the clip and takes it over; the sink frees it once nothing reads it any more.
    virtual void Release(std::unique_ptr<SoundClip> clip) = 0;
};

struct WindowSettings {
    std::string title;
    bool resizable = false;
};

class Device {
public:
    virtual ~Device() = default;
    /// Opens the window, the audio output and input. Returns false after printing one message on failure.
    virtual bool Open(const WindowSettings& settings) = 0;
    virtual void Close() = 0;
    virtual void SetTitle(const std::string& utf8Title) = 0;
    /// Handles pending window and input events; false once the window has been closed.
    virtual bool PumpMessages() = 0;
    /// Shows the back buffer and waits until the next frame is due.
    virtual void Present(const Surface& backBuffer) = 0;
    virtual int NowMs() = 0;
    virtual const KeySet& HeldKeys() = 0;
    /// Pad bits from the game controller, without the keyboard.
    virtual int ControllerBits() = 0;
    virtual SoundSink& Sound() = 0;
};

std::unique_ptr<Device> MakeSdlDevice();
std::unique_ptr<Device> MakeHeadlessDevice();

/// The device chosen by SelectBackend (headless when nothing was chosen).
Device& CurrentDevice();

} // namespace platform
