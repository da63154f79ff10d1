// WAV files written in memory for the sound loader's and the mixer's tests.
#pragma once

#include <cstdint>
#include <string>

/// Appends `value`'s low `bytes` bytes, least significant first, as a WAV file stores its numbers.
inline void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

/// A WAV file of `data`, the samples as stored; `format` 1 is PCM.
inline std::string PcmWav(int channels, int bits, int rate, const std::string& data, uint16_t format = 1)
{
    std::string wav = "RIFF";
    PutLe(wav, uint32_t(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, format, 2);
    PutLe(wav, uint32_t(channels), 2);
    PutLe(wav, uint32_t(rate), 4);
    PutLe(wav, uint32_t(rate * channels * bits / 8), 4);
    PutLe(wav, uint32_t(channels * bits / 8), 2);
    PutLe(wav, uint32_t(bits), 2);
    wav += "data";
    PutLe(wav, uint32_t(data.size()), 4);
    return wav + data;
}
