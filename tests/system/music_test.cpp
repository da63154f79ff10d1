/*
 * Checks the sound calls CSystem makes for music and effects, by comparing the headless platform's
 * sound log with the exact events expected. The fixture puts a silent file where each tested track
 * is looked up, builds the system and empties the log. Each test then plays something and reads
 * Log, which also clears the log, so every reading covers just the calls made since the one
 * before.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "support/wav_bytes.h"
#include "system/system.h"
#include "tables/asset_names.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
using Kind = platform::SoundEvent::Kind;

// A short silent 8-bit mono PCM WAV; the loader tells files apart by their contents, so it stands in for any track.
std::string SilentWav()
{
    // Unsigned 8-bit PCM has its rest level at 128, so eight such bytes are silence; zero bytes
    // would be the lowest level instead.
    return PcmWav(1, 8, 8000, std::string(8, char(128)));
}

// The meaning of value depends on the kind: the volume for Volume, the play mode for Play, the
// loop position for LoopStart, and 0 for Stop and Delete.
struct Event {
    Kind kind;
    std::string path;
    int value;
    bool operator==(const Event&) const = default;
};

class MusicTest : public testing::Test {
protected:
    MusicTest()
    {
        for (const int code : { 1, 10, 251, 290 }) {
            const std::filesystem::path path = std::filesystem::path(platform.folder()) / BgmPath(code);
            std::filesystem::create_directories(path.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the system is built.
            std::ofstream(path, std::ios::binary) << SilentWav();
        }
        system = std::make_unique<CSystem>();
        // Drops whatever was logged while the system was built, so a test's first reading starts
        // with its own calls.
        platform::ClearSoundLog();
    }

    // The sound log since the last call, without handles.
    std::vector<Event> Log()
    {
        std::vector<Event> events;
        for (const platform::SoundEvent& e : platform::SoundLog())
            events.push_back({ e.kind, e.path, e.value });
        platform::ClearSoundLog();
        return events;
    }

    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system;
};

TEST_F(MusicTest, SwitchingStopsAndFreesTheOldTrackAndLoopsTheNew)
{
    system->BgmVolume = 90;
    system->PlayBgm(10);
    const std::string town = BgmPath(10);
    // No track was playing before, so there is no Stop or Delete here. The volume is set before
    // the track starts.
    EXPECT_EQ(Log(), (std::vector<Event>{ { Kind::Volume, town, 90 }, { Kind::Play, town, DX_PLAY_LOOP } }));
    system->PlayBgm(10);
    EXPECT_TRUE(Log().empty()) << "the same code keeps the track playing";

    system->PlayBgm(1);
    const std::string title = BgmPath(1);
    EXPECT_EQ(Log(),
        (std::vector<Event>{ { Kind::Stop, town, 0 }, { Kind::Delete, town, 0 }, { Kind::Volume, title, 90 },
            { Kind::Play, title, DX_PLAY_LOOP } }));
    EXPECT_EQ(system->CurrentBgm, 1);
}

TEST_F(MusicTest, SilenceAndUnknownCodesLeaveNoTrack)
{
    for (const int code : { 0, 107 }) {
        SCOPED_TRACE(code);
        system->PlayBgm(10);
        // Reads the log just to empty it, so the start of track 10 does not show up in the
        // comparison below.
        Log();
        system->PlayBgm(code);
        EXPECT_EQ(Log(), (std::vector<Event>{ { Kind::Stop, BgmPath(10), 0 }, { Kind::Delete, BgmPath(10), 0 } }));
        // The code is remembered even though nothing plays; the handle of -1 is what tells that no
        // track is loaded.
        EXPECT_EQ(system->CurrentBgm, code);
        EXPECT_EQ(system->BgmHandle, -1);
    }
}

TEST_F(MusicTest, BossTrackLoopsFromItsLoopStartAndDefeatPlaysOnce)
{
    system->PlayBgm(251);
    const std::vector<Event> boss = Log();
    // The loop start is set first, then the volume, then the track is started.
    ASSERT_EQ(boss.size(), 3u);
    EXPECT_EQ(boss[0], (Event{ Kind::LoopStart, BgmPath(251), 80347 }));
    EXPECT_EQ(boss[2], (Event{ Kind::Play, BgmPath(251), DX_PLAY_LOOP }));

    system->PlayBgm(290);
    EXPECT_EQ(Log().back(), (Event{ Kind::Play, BgmPath(290), DX_PLAY_ONCE }));
    system->PlayBgm(290);
    EXPECT_TRUE(Log().empty()) << "the jingle is not replayed";
}

TEST_F(MusicTest, EffectsPlayOnceAtTheEffectVolume)
{
    const std::filesystem::path path = std::filesystem::path(platform.folder()) / "se.wav";
    std::ofstream(path, std::ios::binary) << SilentWav();
    const int sound = dx_load_sound("se.wav", 3, -1);
    system->SeVolume = 0;
    // Two plays in a row each set the volume again and start the sound, with no Stop in between,
    // and a volume of 0 does not suppress the play.
    system->PlaySe(sound);
    system->PlaySe(sound);
    EXPECT_EQ(Log(),
        (std::vector<Event>{ { Kind::Volume, "se.wav", 0 }, { Kind::Play, "se.wav", DX_PLAY_ONCE },
            { Kind::Volume, "se.wav", 0 }, { Kind::Play, "se.wav", DX_PLAY_ONCE } }));
}
} // namespace
