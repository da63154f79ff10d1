// Sound output on the window backend: the mixer on the audio device, or silence when there is none.
#pragma once

#include "platform/device.h"
#include "platform/sound_clip.h"

namespace platform {

class SilentSoundSink final : public SoundSink {
public:
    void Play(SoundClip&, bool) override {}
    void Stop(SoundClip&) override {}
    void VolumeChanged(SoundClip&) override {}
    void LoopStartChanged(SoundClip&) override {}
    void Release(std::unique_ptr<SoundClip>) override {}
};

/// Opens the audio device and starts the mixer; without a device says so once on standard error and returns a
/// silent sink.
std::unique_ptr<SoundSink> MakeSdlSoundOutput();

} // namespace platform
