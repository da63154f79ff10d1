// The generator's sounds: short effects written as WAV and looping music encoded as Ogg Vorbis.
#pragma once

#include "asset_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 22050;

/// Mono samples of the effect of a sound entry, distinct per kind (system sounds, hits, magic ...).
std::vector<int16_t> SynthesizeEffect(const AssetEntry& entry);
/// Mono samples in -1..1 of the track of a music entry, whose label is its music code; the seconds depend on it.
std::vector<float> SynthesizeMusic(const AssetEntry& entry);
/// Seconds of the track of a music code.
double MusicSeconds(int code);

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples);
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples);

} // namespace assets
