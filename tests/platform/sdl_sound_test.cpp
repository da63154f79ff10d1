// What the game plays, heard through SDL: the game runs with SDL's disk audio driver, which writes the mixer's output
// to a file, plays the title music and a cursor sound, and the written samples are compared with the two files as
// the mixer should play them: each resampled to the device's rate by linear steps from silence, at a gain of its
// own, the music starting over from its beginning when it ends.
#include "platform/decode/sound_source.h"
#include "support/file_bytes.h"
#include "support/sdl_game.h"
#include "system/system.h"
#include "title/title.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The rate the mixer asks for, which the disk driver grants; its callback fills this many frames at a time, and a
// sound starts on a callback's first frame.
constexpr int kMixerRate = 48000;
constexpr size_t kCallbackFrames = 1024;
// What the mixer's float arithmetic may leave of a sound it plays exactly, relative to the sound's gain.
constexpr double kError = 1e-4;

// A sound's volume (0 to 255) as the gain it is played at.
double VolumeGain(int volume)
{
    return double(volume) * volume / (255.0 * 255.0);
}

struct Stereo {
    std::vector<float> samples; // interleaved left, right
    size_t Frames() const { return samples.size() / 2; }
};

Stereo Decode(const std::string& path, int& rate)
{
    std::string error;
    const std::unique_ptr<platform::SoundSource> source = platform::LoadSoundSource(path, error);
    EXPECT_NE(source, nullptr) << error;
    Stereo out;
    if (!source)
        return out;
    rate = source->Rate();
    std::vector<float> chunk(4096 * 2);
    for (int n; (n = source->Read(chunk.data(), 4096)) > 0;)
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + n * 2);
    return out;
}

// A sound as the device plays it from its first frame: frame n lies n * rate / kMixerRate into the sound, between
// silence before it and its first frame at 1; a looped sound runs on into its beginning.
class Played {
public:
    Played(Stereo sound, int rate, bool looped)
        : sound(std::move(sound)),
          step(double(rate) / kMixerRate),
          looped(looped)
    {
    }
    float At(size_t frame, int channel) const
    {
        const double at = double(frame) * step;
        const auto k = size_t(at);
        const float t = float(at - double(k));
        const float a = Source(k, channel), b = Source(k + 1, channel);
        return a + (b - a) * t;
    }
    size_t Frames() const { return size_t(double(sound.Frames()) / step); }

private:
    float Source(size_t k, int channel) const
    {
        if (k == 0 || sound.Frames() == 0)
            return 0.0f;
        size_t i = k - 1;
        if (i >= sound.Frames()) {
            if (!looped)
                return 0.0f;
            i %= sound.Frames();
        }
        return sound.samples[i * 2 + size_t(channel)];
    }

    Stereo sound;
    double step;
    bool looped;
};

// The gain that best fits `played`, started at frame `from` of `out`, over `count` frames of out, and the largest
// difference left.
struct Fit {
    double gain = 0, worst = 1e9;
};
Fit FitAt(const std::vector<float>& out, size_t from, const Played& played, size_t begin, size_t count)
{
    double xy = 0, xx = 0;
    for (size_t n = begin; n < begin + count && (n + 1) * 2 <= out.size(); ++n)
        for (int c = 0; c < 2; ++c) {
            const double x = played.At(n - from, c);
            xy += x * out[n * 2 + size_t(c)];
            xx += x * x;
        }
    Fit fit;
    fit.gain = xx > 0 ? xy / xx : 0;
    fit.worst = 0;
    for (size_t n = begin; n < begin + count && (n + 1) * 2 <= out.size(); ++n)
        for (int c = 0; c < 2; ++c)
            fit.worst = std::max(fit.worst, std::abs(out[n * 2 + size_t(c)] - fit.gain * played.At(n - from, c)));
    return fit;
}

// The callback that started a sound: the one whose start explains the output best for the sound's gain.
size_t StartOf(const std::vector<float>& out, const Played& played, size_t searchFrom, size_t searchTo)
{
    size_t best = searchFrom;
    double bestError = 1e9;
    for (size_t at = searchFrom; at < searchTo; at += kCallbackFrames) {
        const Fit fit = FitAt(out, at, played, at, 4 * kCallbackFrames);
        if (fit.gain > 0 && fit.worst / fit.gain < bestError) {
            bestError = fit.worst / fit.gain;
            best = at;
        }
    }
    return best;
}

TEST(SdlSoundTest, TheTitleMusicAndACursorSoundReachTheAudioDeviceWhole)
{
    SdlGame sdl(SdlGame::Options{ .padAtStart = true, .audioDelayMs = 10 });
    CTitle& title = *sdl.game().Title;
    const std::string folder = std::filesystem::path(sdl.AudioFile()).parent_path().string();
    int musicRate = 0, effectRate = 0;
    Stereo musicFile = Decode(folder + "/bgm1/bgm/001_title.ogg", musicRate);
    Stereo effectFile = Decode(folder + "/bgm1/SE/System_Select.wav", effectRate);
    const Played music(std::move(musicFile), musicRate, true);
    const Played effect(std::move(effectFile), effectRate, false);
    ASSERT_GT(music.Frames(), 0u);
    ASSERT_GT(effect.Frames(), 0u);

    // The intro ends on a press and starts the music; a cursor move on the menu plays the select sound. The device
    // writes twice as fast as it plays (the disk driver's shorter wait), so the music comes round sooner.
    for (int i = 0; i < 20 && title.TitleState != CTitle::kStateMenu; ++i)
        sdl.PressButton(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(title.TitleState, CTitle::kStateMenu);
    ASSERT_TRUE(sdl.StepUntil(120, [&] { return sdl.system().SceneFrame >= 60; }));
    for (int i = 0; i < 20 && title.TitleCursor == 1; ++i)
        sdl.PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(title.TitleCursor, 2);
    const auto written = [&] {
        std::error_code ec;
        return std::filesystem::file_size(sdl.AudioFile(), ec) / (2 * sizeof(float));
    };
    // The music once through from the first frame heard, and a few seconds for its second start: counted from the
    // file's start instead, a loaded machine's longer silence before the music left too little after it.
    const size_t wanted = music.Frames() + 4 * kMixerRate;
    size_t firstHeard = 0;
    const auto heardLongEnough = [&] {
        const size_t now = written();
        if (now < wanted)
            return false;
        if (firstHeard == 0) {
            const std::string sofar = ReadFileBytes(sdl.AudioFile());
            std::vector<float> samples(sofar.size() / sizeof(float));
            std::memcpy(samples.data(), sofar.data(), samples.size() * sizeof(float));
            const auto sound = std::find_if(samples.begin(), samples.end(), [](float v) { return v != 0.0f; });
            if (sound == samples.end())
                return false;
            firstHeard = size_t(sound - samples.begin()) / 2 + 1;
        }
        return now >= firstHeard + wanted;
    };
    ASSERT_TRUE(sdl.StepUntil(60 * 60, heardLongEnough)) << "the device played silence, or too little after it";
    const int musicVolume = sdl.system().BgmVolume, effectVolume = sdl.system().SeVolume;
    sdl.Stop();

    const std::string bytes = ReadFileBytes(sdl.AudioFile());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    const size_t frames = out.size() / 2;
    ASSERT_GE(frames, wanted);

    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](float s) { return std::abs(s) >= 1.0f; }), 0)
        << "clipped samples";
    const auto firstSound
        = size_t(std::find_if(out.begin(), out.end(), [](float s) { return s != 0.0f; }) - out.begin());
    ASSERT_LT(firstSound, out.size()) << "the device played nothing but silence";

    const size_t firstCallback = firstSound / 2 / kCallbackFrames * kCallbackFrames;
    const size_t musicStart = StartOf(
        out, music, firstCallback - std::min(firstCallback, kCallbackFrames), firstCallback + 8 * kCallbackFrames);
    const Fit opening = FitAt(out, musicStart, music, musicStart, kMixerRate);
    EXPECT_NEAR(opening.gain / VolumeGain(musicVolume), 1.0, 1e-3) << "the music at its volume";
    EXPECT_LT(opening.worst, kError * opening.gain) << "the music's first second as the file holds it";

    // Whatever the music does not explain is the cursor sound, once.
    std::vector<float> rest(out.size());
    for (size_t n = musicStart; n < frames; ++n)
        for (int c = 0; c < 2; ++c)
            rest[n * 2 + size_t(c)] = out[n * 2 + size_t(c)] - float(opening.gain) * music.At(n - musicStart, c);
    const auto effectHeard = size_t(std::find_if(rest.begin() + long(musicStart * 2), rest.end(), [&](float s) {
        return std::abs(s) > kError * opening.gain;
    }) - rest.begin());
    ASSERT_LT(effectHeard, rest.size()) << "the cursor sound is not heard";
    const size_t heardCallback = effectHeard / 2 / kCallbackFrames * kCallbackFrames;
    const size_t effectStart = StartOf(
        rest, effect, std::max(musicStart, heardCallback - 4 * kCallbackFrames), heardCallback + kCallbackFrames);
    const Fit effectFit = FitAt(rest, effectStart, effect, effectStart, effect.Frames());
    EXPECT_NEAR(effectFit.gain / VolumeGain(effectVolume), 1.0, 1e-3) << "the sound at its volume";
    EXPECT_LT(effectFit.worst, kError * opening.gain) << "the cursor sound as its file holds it";

    // Everywhere else the music alone, on through its end and from its beginning again.
    ASSERT_GT(frames, musicStart + music.Frames() + kMixerRate);
    const size_t effectEnd = effectStart + effect.Frames() + 2;
    double musicAlone = 0;
    for (size_t n = musicStart; n < frames; ++n)
        if (n < effectStart || n >= effectEnd)
            musicAlone = std::max({ musicAlone, double(std::abs(rest[n * 2])), double(std::abs(rest[n * 2 + 1])) });
    EXPECT_LT(musicAlone, kError * opening.gain) << "the music as its file holds it, started again at its end";
}

} // namespace
