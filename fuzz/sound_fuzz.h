// The sound source on any file under the given name, then played through: frames read to the end (at most a quarter of
// a second) and a seek.
#pragma once

#include "fuzz_world.h"
#include "platform/decode/sound_source.h"

#include <vector>

inline void PlaySoundFile(const char* name, const uint8_t* data, size_t size)
{
    static const FuzzFolder folder;
    const std::string path = folder.path + "/" + name;
    WriteFuzzFile(path, data, size);
    std::string error;
    const std::unique_ptr<platform::SoundSource> source = platform::LoadSoundSource(path, error);
    if (!source)
        return;
    constexpr int kChunk = 4096;
    constexpr int kMostFrames = 12000;
    std::vector<float> stereo(2 * kChunk);
    for (int read = 0; read < kMostFrames;) {
        const int frames = source->Read(stereo.data(), kChunk);
        if (frames <= 0)
            break;
        read += frames;
    }
    source->Seek(1000);
    source->Read(stereo.data(), kChunk);
}
