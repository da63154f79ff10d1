/*
 * Exercises sound loading, handle lifetime and the event log through the dx_ calls. Each test
 * writes small WAV files into a temporary game folder, loads them by paths relative to it, then
 * checks the handles returned, the number still alive and the events logged. The fixture points
 * the platform at that folder and clears the log before the test body runs. Live handles are
 * counted for the whole process, so the tests compare against the count taken at their start.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/wav_bytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Kind = platform::SoundEvent::Kind;

// A PCM WAV of frames copies of one sample value per channel.
std::string WavBytes(int channels, int bits, int rate, int frames, int sample, uint16_t format = 1)
{
    std::string data;
    // One value per channel per frame: 10 stereo frames at 16 bits make 20 samples of 2 bytes, 40
    // bytes of data.
    for (int i = 0; i < frames * channels; ++i)
        PutLe(data, uint32_t(sample), bits / 8);
    return PcmWav(channels, bits, rate, data, format);
}

class SoundFolder : public testing::Test {
protected:
    SoundFolder()
    {
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("vorlaine-sound-" + std::to_string(getpid()));
        // Creates the SE subfolder too, since opening a file for writing does not create its
        // directories.
        std::filesystem::create_directories(folder / "SE");
        platform::SetGameFolder(folder.string());
        platform::ClearSoundLog();
    }
    /// Sound handles that this test holds: earlier tests of the same program may have left some alive.
    int LiveSounds() const { return platform::LiveHandles(platform::HandleKind::Sound) - liveBefore; }
    ~SoundFolder() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a test loads the file.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
    // Initialized before the constructor's body, and so before the test loads anything.
    const int liveBefore = platform::LiveHandles(platform::HandleKind::Sound);
};
} // namespace

TEST_F(SoundFolder, LoadsEveryPcmLayoutAndRefusesTheRest)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        { "mono8.wav", WavBytes(1, 8, 11025, 10, 200), true },
        { "stereo16.wav", WavBytes(2, 16, 44100, 10, 1000), true },
        { "mono16_22k.wav", WavBytes(1, 16, 22050, 10, 1000), true },
        { "bits24.wav", WavBytes(1, 24, 44100, 10, 1000), false },
        { "float.wav", WavBytes(1, 16, 44100, 10, 1000, 3), false },
        { "surround.wav", WavBytes(6, 16, 44100, 10, 1000), false },
        { "headless.wav", WavBytes(1, 16, 44100, 10, 1000).substr(0, 20), false },
        { "text.ogg", "OggS but not really a stream", false },
        { "empty.wav", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("SE/") + c.name, c.bytes);
        const int handle = dx_load_sound((std::string("SE/") + c.name).c_str(), 3, -1);
        if (c.loads)
            EXPECT_GT(handle, 0);
        else
            EXPECT_EQ(handle, -1);
    }
    EXPECT_EQ(dx_load_sound("SE/missing.wav", 3, -1), -1);
    // Three of the cases load. A refused or missing file must not leave a handle counted.
    EXPECT_EQ(LiveSounds(), 3);
}

TEST_F(SoundFolder, HandlesAreNeverZeroNorReused)
{
    Write("SE/a.wav", WavBytes(1, 16, 44100, 10, 0));
    const int first = dx_load_sound("SE/a.wav", 3, -1);
    // Deleted before the second load, so that a freed number would be there to be handed out
    // again.
    dx_delete_sound(first, 0);
    const int second = dx_load_sound("SE/a.wav", 3, -1);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(LiveSounds(), 1);

    // Deleted, empty and failed handles do nothing and log nothing.
    platform::ClearSoundLog();
    for (int handle : { first, 0, -1 }) {
        dx_set_sound_volume(100, handle);
        dx_set_sound_loop_start(10, handle);
        dx_play_sound(handle, DX_PLAY_ONCE, 1);
        dx_stop_sound(handle);
        dx_delete_sound(handle, 0);
    }
    EXPECT_TRUE(platform::SoundLog().empty());
    // The second sound is still alive: calls on dead handles must not touch it.
    EXPECT_EQ(LiveSounds(), 1);
}

TEST_F(SoundFolder, LogsWhatTheGameDidInOrder)
{
    Write("SE/hit.wav", WavBytes(1, 16, 44100, 10, 0));
    Write("SE/song.wav", WavBytes(2, 16, 44100, 10, 0));
    const int hit = dx_load_sound("SE/hit.wav", 3, -1);
    const int song = dx_load_sound("SE/song.wav", 3, -1);
    dx_set_sound_volume(300, hit);
    dx_play_sound(hit, DX_PLAY_ONCE, 1);
    dx_play_sound(hit, DX_PLAY_ONCE, 1);
    dx_set_sound_loop_start(80347, song);
    dx_set_sound_volume(-5, song);
    dx_play_sound(song, DX_PLAY_LOOP, 1);
    dx_stop_sound(song);
    dx_delete_sound(song, 0);

    // Loading adds no entry. The last field depends on the kind: the volume after clamping (300
    // becomes 255, -5 becomes 0), the play mode, the loop start as given, and 0 for a stop or a
    // delete.
    const std::vector<std::tuple<Kind, std::string, int, int>> expected = {
        { Kind::Volume, "SE/hit.wav", hit, 255 }, // clamped
        { Kind::Play, "SE/hit.wav", hit, DX_PLAY_ONCE },
        { Kind::Play, "SE/hit.wav", hit, DX_PLAY_ONCE }, // played again while playing: restarts
        { Kind::LoopStart, "SE/song.wav", song, 80347 },
        { Kind::Volume, "SE/song.wav", song, 0 },
        { Kind::Play, "SE/song.wav", song, DX_PLAY_LOOP },
        { Kind::Stop, "SE/song.wav", song, 0 },
        { Kind::Delete, "SE/song.wav", song, 0 },
    };
    // Copied into tuples so that one comparison covers order, count and all four fields.
    std::vector<std::tuple<Kind, std::string, int, int>> logged;
    for (const platform::SoundEvent& e : platform::SoundLog())
        logged.emplace_back(e.kind, e.path, e.handle, e.value);
    EXPECT_EQ(logged, expected);
}
