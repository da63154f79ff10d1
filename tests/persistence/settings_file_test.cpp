/*
 * Runs the saving and loading of the settings against a real save/sys.vqs in the headless
 * platform's folder, and checks the bytes on disk, the fields loaded, the text on standard error
 * and the notice for the player. Most tests share a fixture that puts a file in place, calls
 * SaveSettings or LoadSettings and reads the result back. The last test steps the whole game frame
 * by frame instead, to time how long the notice stays up. The write limit that stands in for a
 * full disk outlives the call it is meant for, so each test that sets it puts it back to -1 at
 * once.
 */
#include "persistence/atomic_file.h"
#include "persistence/settings_notice.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/headless_platform.h"
#include "support/screen_look.h"
#include "system/system.h"
#include "title/title.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

// The platform is declared before the system, so it is built first and destroyed last: the system
// has a platform for its whole life.
class SettingsFileTest : public testing::Test {
protected:
    std::filesystem::path Path() const { return std::filesystem::path(platform.folder()) / "save" / "sys.vqs"; }

    Bytes ReadFile() const
    {
        std::ifstream in(Path(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Opening for output empties the file, so a case shorter than the file before it leaves no old
    // tail behind.
    void WriteFile(const Bytes& bytes) const
    {
        std::filesystem::create_directories(Path().parent_path());
        std::ofstream out(Path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
};

TEST_F(SettingsFileTest, SavesOptionsInFileOrderAndKeepsTheClearMarks)
{
    // The system was built before this file was written and never loads it. The marks in bytes 7
    // and 9 can therefore reach the new file only if SaveSettings picks them up from the old one
    // on disk.
    Bytes installed(106, 0);
    installed[7] = 1;
    installed[9] = 1;
    installed[20] = 0x55; // trailing bytes are rewritten as zeros
    WriteFile(installed);
    system->BgmVolume = 200;
    system->SeVolume = 3;
    system->ScreenEffects = 0;
    system->BlurStrength = 150;
    system->GlowStrength = 50;
    system->DungeonEffects = 1;
    system->TextSpeed = 4;

    ASSERT_TRUE(system->SaveSettings());
    Bytes expected(106, 0);
    // Text speed is byte 5 and the dungeon effects byte 6, the other way round from the fields.
    const unsigned char options[] = { 200, 3, 0, 150, 50, 4, 1, 1, 0, 1 };
    // Fills bytes 0 to 9 and leaves 10 to 105 at zero, so the 0x55 put in byte 20 has to be gone.
    std::copy(std::begin(options), std::end(options), expected.begin());
    EXPECT_EQ(ReadFile(), expected);

    // This time the marks come from the file the first save wrote, which shows that they survive
    // more than one rewrite.
    ASSERT_TRUE(system->SaveSettings());
    EXPECT_EQ(ReadFile(), expected) << "saving again changes nothing and keeps 106 bytes";
}

TEST_F(SettingsFileTest, SavedOptionsLoadBack)
{
    system->BgmVolume = 255;
    system->SeVolume = 0;
    system->ScreenEffects = 0;
    system->BlurStrength = 7;
    system->GlowStrength = 0;
    system->TextSpeed = 5;
    system->DungeonEffects = 1;
    ASSERT_TRUE(system->SaveSettings());

    // A second system, whose fields can hold the saved values only by way of the file.
    CSystem loaded;
    loaded.LoadSettings();
    EXPECT_EQ(loaded.BgmVolume, 255);
    EXPECT_EQ(loaded.SeVolume, 0);
    EXPECT_EQ(loaded.ScreenEffects, 0);
    EXPECT_EQ(loaded.BlurStrength, 7);
    EXPECT_EQ(loaded.GlowStrength, 0);
    EXPECT_EQ(loaded.TextSpeed, 5);
    EXPECT_EQ(loaded.DungeonEffects, 1);
}

TEST_F(SettingsFileTest, MissingFileKeepsDefaultsAndTheFirstSaveCreatesIt)
{
    system->LoadSettings();
    EXPECT_EQ(system->BgmVolume, 32);
    EXPECT_EQ(system->TextSpeed, 1);
    EXPECT_EQ(system->DungeonEffects, 0);

    ASSERT_TRUE(system->SaveSettings());
    const Bytes bytes = ReadFile();
    ASSERT_EQ(bytes.size(), 106u);
    EXPECT_EQ(bytes[0], 32);
    // The three bytes joined by OR give zero only if each of them is zero.
    EXPECT_EQ(bytes[7] | bytes[8] | bytes[9], 0) << "no clear marks without a file to keep them from";
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileKeepsTheDefaultsAndSaysSo)
{
    // Makes a folder named sys.vqs itself, so the path exists but holds no bytes to read. That is
    // told as unreadable, not as damaged.
    std::filesystem::create_directories(Path());
    testing::internal::CaptureStderr();
    system->LoadSettings();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("sys.vqs cannot be read"), std::string::npos) << message;
    EXPECT_EQ(system->BgmVolume, 32) << "not the minimum, which would mute the music";
    EXPECT_EQ(system->SeVolume, 16);
    EXPECT_EQ(system->TextSpeed, 1);
}

struct DamagedFileCase {
    const char* name;
    Bytes bytes;
};

// A file the game never wrote keeps every default, is written again with them, and the player is told; a clear mark
// it held, damaged or not, is kept as the ending writes it.
TEST_F(SettingsFileTest, ADamagedFileIsResetToTheDefaultsAndThePlayerIsTold)
{
    // The seed is fixed and the standard lays down the sequence of mt19937, so every run tries the
    // same 106 bytes.
    std::mt19937 random(7);
    Bytes noise(106);
    for (unsigned char& byte : noise)
        byte = static_cast<unsigned char>(random());
    // In range throughout, with a volume of 100 where the default is 32: a load that took over any
    // part of a damaged file would show in the volume.
    Bytes valid(106, 0);
    valid[0] = 100;
    valid[5] = 3;
    valid[7] = 1;
    // Changes one byte of a copy, so a case fails for that byte alone. Blur 151 is one past the
    // 150 that the first test saves.
    const auto with = [&](size_t at, unsigned char value) {
        Bytes bytes = valid;
        bytes[at] = value;
        return bytes;
    };
    Bytes longer = valid;
    longer.push_back(0);
    const DamagedFileCase cases[] = {
        { "random bytes", noise },
        { "blur above its range", with(3, 151) },
        { "text speed below its range", with(5, 0) },
        { "cut short", Bytes(valid.begin(), valid.begin() + 10) },
        { "a byte too long", longer },
    };
    // The cut file still has its ten bytes of options and marks, all in range, so only its length
    // gives it away. Its mark in byte 7 must survive the reset all the same.
    for (const DamagedFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.bytes);
        CSystem loaded;
        testing::internal::CaptureStderr();
        loaded.LoadSettings();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("sys.vqs is damaged"), std::string::npos) << message;
        EXPECT_EQ(loaded.BgmVolume, 32);
        EXPECT_EQ(loaded.ScreenEffects, 1);
        EXPECT_EQ(loaded.BlurStrength, 80);
        EXPECT_EQ(loaded.TextSpeed, 1);
        const char* notice = SettingsNoticeText(loaded.settingsNotice);
        ASSERT_NE(notice, nullptr);
        EXPECT_STREQ(notice, "設定ファイルが壊れていたため、設定を初期値に戻しました。");
        const Bytes written = ReadFile();
        ASSERT_EQ(written.size(), 106u);
        EXPECT_EQ(written[0], 32);
        // Any value from 1 up comes back as 1, and a mark past the end of the file as 0. A noise
        // byte of 0x9C, for example, would be written as 1.
        for (size_t mark = 7; mark < 10; ++mark)
            EXPECT_EQ(written[mark], c.bytes.size() > mark && c.bytes[mark] >= 1 ? 1 : 0) << "clear mark " << mark;
    }
}

struct RefusedSaveCase {
    const char* name;
    int writeLimit; ///< bytes the disk takes; -1 for no limit
    bool folderInPlace;
    const char* because; ///< on standard error
    const char* notice;
};

// As a refused game save, a refused settings save says why, on standard error and to the player.
TEST_F(SettingsFileTest, ARefusedSaveSaysWhy)
{
    const RefusedSaveCase cases[] = {
        { "a full disk", 0, false, "(No space left on device)",
            "ディスクの空き容量が足りないため、設定を保存できませんでした。" },
        { "a folder where the file should be", -1, true, "(Is a directory)", "設定を保存できませんでした。" },
    };
    for (const RefusedSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the case before left at the path, file or folder, so each case meets
        // only its own obstacle.
        std::filesystem::remove_all(Path());
        if (c.folderInPlace)
            std::filesystem::create_directories(Path());
        SetAtomicWriteLimitForTesting(c.writeLimit);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(system->SaveSettings());
        const std::string message = testing::internal::GetCapturedStderr();
        // Lifted before the checks, because a failing ASSERT leaves the test at once and would
        // keep the limit on for the tests after it.
        SetAtomicWriteLimitForTesting(-1);
        EXPECT_NE(message.find(c.because), std::string::npos) << message;
        const char* notice = SettingsNoticeText(system->settingsNotice);
        ASSERT_NE(notice, nullptr);
        EXPECT_STREQ(notice, c.notice);
    }
    std::filesystem::remove_all(Path());
    ASSERT_TRUE(system->SaveSettings());
    EXPECT_EQ(SettingsNoticeText(system->settingsNotice), nullptr) << "a save that goes through ends the notice";
}

// The notice stands over whatever screen is up for a few seconds, then goes.
class SettingsNoticeScreenTest : public GameTest {};

TEST_F(SettingsNoticeScreenTest, ARefusedSaveIsToldOverTheScreenForAFewSeconds)
{
    platform::HeadlessSetDrawing(true);
    system.ScreenEffects = 0;
    // The title's first frames, dark where the line goes.
    harness.StepFrames(1);
    // Counted before the notice is up, so the line is judged by the white it adds to the same area
    // and not by what the title draws there.
    const int without = WhitePixelsIn(24, 556, 560, 576);
    SetAtomicWriteLimitForTesting(0);
    EXPECT_FALSE(system.SaveSettings());
    SetAtomicWriteLimitForTesting(-1);
    harness.StepFrames(1);
    KeepScreenshot("settings_unsaved_notice.png");
    EXPECT_GT(WhitePixelsIn(24, 556, 560, 576), without + 300) << "the line";
    system.ScreenEffects = 1;
    harness.StepFrames(1);
    KeepScreenshot("effects_settings_unsaved_notice.png");
    // With the two single frames above, the notice has now been up for 1 + 1 + 297 = 299 frames.
    // The next step makes 300, five seconds at 60 frames a second.
    harness.StepFrames(297);
    EXPECT_NE(SettingsNoticeText(system.settingsNotice), nullptr) << "still up after five seconds less a frame";
    harness.StepFrames(1);
    EXPECT_EQ(SettingsNoticeText(system.settingsNotice), nullptr) << "gone after five seconds of frames";
}

} // namespace
