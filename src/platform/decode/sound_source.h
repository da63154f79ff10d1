// Decoded sound data: PCM WAV files read whole, Ogg Vorbis read into memory and decoded as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// Frames of float stereo at the source's own rate. After loading, only the mixer thread reads and seeks.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    virtual int Rate() const = 0;
    /// Reads up to maxFrames interleaved left/right frames; returns how many were read, 0 at the end.
    virtual int Read(float* stereo, int maxFrames) = 0;
    /// Moves to a frame; a frame past the end moves to the end.
    virtual void Seek(int64_t frame) = 0;
};

/// Loads a WAV (PCM, 8 or 16 bits, mono or stereo, any rate) or an Ogg Vorbis file. On failure returns nullptr and
/// says why in error.
std::unique_ptr<SoundSource> LoadSoundSource(const std::string& path, std::string& error);

} // namespace platform
