// The mixer on a real SDL audio device: SDL's disk driver writes what the device plays to a file, which the tests
// read back as float stereo frames.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/wav_bytes.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kDeviceRate = 48000;

// A 16-bit mono WAV made of runs of constant samples: { frames, value }.
std::string MonoWav(int rate, std::initializer_list<std::pair<int, int16_t>> runs)
{
    std::string data;
    for (const auto& [frames, value] : runs)
        for (int i = 0; i < frames; ++i)
            PutLe(data, uint16_t(value), 2);
    return PcmWav(1, 16, rate, data);
}

class Mixer : public testing::Test {
protected:
    Mixer()
    {
        folder = std::filesystem::temp_directory_path() / ("vorlaine-mixer-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
        platform::SetGameFolder(folder.string());
        platform::SelectBackend(platform::Backend::Sdl);
    }
    ~Mixer() override
    {
        dx_end();
        platform::SelectBackend(platform::Backend::Headless);
        std::filesystem::remove_all(folder);
    }

    int Load(const std::string& bytes)
    {
        std::ofstream(folder / "s.wav", std::ios::binary) << bytes;
        return dx_load_sound("s.wav", 3, -1);
    }

    // Closes the device and counts the played frames whose left channel is near each level.
    std::vector<int> FramesAt(std::initializer_list<float> levels)
    {
        dx_end();
        return FramesSoFar(levels);
    }

    // The same count of what the device has written so far, while it plays on.
    std::vector<int> FramesSoFar(std::initializer_list<float> levels)
    {
        std::ifstream in(folder / "out.raw", std::ios::binary);
        std::vector<int> counts(levels.size());
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            int i = 0;
            for (float level : levels)
                counts[size_t(i++)] += std::fabs(frame[0] - level) < 0.004f && frame[0] == frame[1];
        }
        return counts;
    }

    static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Waits until `done` holds, for at most five seconds: on a loaded machine the audio thread can be kept waiting
    // longer than any fixed pause between two commands.
    static bool WaitUntil(const std::function<bool()>& done)
    {
        for (int ms = 0; ms < 5000; ms += 10) {
            if (done())
                return true;
            Wait(10);
        }
        return done();
    }

    std::filesystem::path folder;
};
} // namespace

TEST_F(Mixer, PlaysOnceResampledAtTheVolumeCurve)
{
    ASSERT_EQ(dx_init(), 0);
    // 0.1 s at 22050 Hz: 4800 frames at the device's 48000 Hz.
    const int sound = Load(MonoWav(22050, { { 2205, 16384 } }));
    ASSERT_GT(sound, 0);
    dx_set_sound_volume(128, sound);
    dx_play_sound(sound, DX_PLAY_ONCE, 1);
    Wait(400);
    const float gain = (128.0f / 255) * (128.0f / 255);
    const std::vector<int> frames = FramesAt({ 0.5f * gain, 0.5f });
    EXPECT_NEAR(frames[0], kDeviceRate / 10, 40);
    EXPECT_EQ(frames[1], 0) << "played at full volume";
}

TEST_F(Mixer, LoopsFromTheLoopStart)
{
    ASSERT_EQ(dx_init(), 0);
    // 50 ms of one level, then 50 ms of another; repeats start at 50 ms, so the first part plays only once.
    const int sound = Load(MonoWav(48000, { { 2400, 8192 }, { 2400, 16384 } }));
    dx_set_sound_loop_start(50, sound);
    dx_play_sound(sound, DX_PLAY_LOOP, 1);
    Wait(500);
    const std::vector<int> frames = FramesAt({ 0.25f, 0.5f });
    EXPECT_NEAR(frames[0], 2400, 5);
    EXPECT_GT(frames[1], 3 * 2400);
}

TEST_F(Mixer, PlayingAgainRestartsInsteadOfLayering)
{
    ASSERT_EQ(dx_init(), 0);
    // Half a second of a lead-in, then 0.1 s of an ending; played again after 50 ms, the ending is heard once,
    // and never mixed with a second copy of the lead-in.
    const int sound = Load(MonoWav(48000, { { 24000, 8192 }, { 4800, 16384 } }));
    dx_play_sound(sound, DX_PLAY_ONCE, 1);
    Wait(50);
    dx_play_sound(sound, DX_PLAY_ONCE, 1);
    Wait(900);
    const std::vector<int> frames = FramesAt({ 0.25f, 0.5f, 0.75f });
    EXPECT_GT(frames[0], 24000);
    EXPECT_NEAR(frames[1], 4800, 5);
    EXPECT_EQ(frames[2], 0);
}

TEST_F(Mixer, StopAndDeleteSilenceAtOnce)
{
    ASSERT_EQ(dx_init(), 0);
    const int stopped = Load(MonoWav(48000, { { 48000, 8192 } }));
    const int deleted = Load(MonoWav(48000, { { 48000, 4096 } }));
    dx_play_sound(stopped, DX_PLAY_LOOP, 1);
    dx_play_sound(deleted, DX_PLAY_LOOP, 1);
    // Both sounds together are 0.375: the device has mixed them together for two of its buffers first.
    ASSERT_TRUE(WaitUntil([&] { return FramesSoFar({ 0.375f })[0] >= 2048; }));
    const int together = FramesSoFar({ 0.375f })[0];
    const int silent = FramesSoFar({ 0.0f })[0];
    dx_stop_sound(stopped);
    dx_delete_sound(deleted, 0);
    // Then a tenth of a second of silence; before it, only what was already on its way (the buffer being mixed, one
    // the driver holds) still has the two.
    ASSERT_TRUE(WaitUntil([&] { return FramesSoFar({ 0.0f })[0] >= silent + kDeviceRate / 10; }));
    const std::vector<int> frames = FramesAt({ 0.375f });
    EXPECT_LT(frames[0], together + 4 * 1024);
}
