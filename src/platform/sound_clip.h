// One loaded sound handle. The game thread owns it; once played, the mixer reads its source until it is released.
#pragma once

#include "platform/decode/sound_source.h"

#include <memory>
#include <string>

namespace platform {

struct SoundClip {
    int handle = -1;
    std::string path; // as the game named it
    std::unique_ptr<SoundSource> source;
    int volume = 255;
    float gain = 1.0f;
    int loopStartMs = 0;
};

} // namespace platform
