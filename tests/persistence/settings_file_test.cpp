#include "support/headless_platform.h"
#include "system/system.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

class SettingsFileTest : public testing::Test {
protected:
    std::filesystem::path Path() const { return std::filesystem::path(platform.folder()) / "save" / "sys.vqs"; }

    Bytes ReadFile() const
    {
        std::ifstream in(Path(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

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
    std::copy(std::begin(options), std::end(options), expected.begin());
    EXPECT_EQ(ReadFile(), expected);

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
    EXPECT_EQ(bytes[7] | bytes[8] | bytes[9], 0) << "no clear marks without a file to keep them from";
}

TEST_F(SettingsFileTest, ShortFileKeepsDefaults)
{
    WriteFile({ 100, 100, 0, 10 });
    system->LoadSettings();
    EXPECT_EQ(system->BgmVolume, 32);
    EXPECT_EQ(system->ScreenEffects, 1);
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileKeepsTheDefaultsAndSaysSo)
{
    std::filesystem::create_directories(Path());
    testing::internal::CaptureStderr();
    system->LoadSettings();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("sys.vqs cannot be read"), std::string::npos) << message;
    EXPECT_EQ(system->BgmVolume, 32) << "not the minimum, which would mute the music";
    EXPECT_EQ(system->SeVolume, 16);
    EXPECT_EQ(system->TextSpeed, 1);
}

TEST_F(SettingsFileTest, ValuesOutsideTheOptionRangesAreClamped)
{
    WriteFile({ 255, 255, 7, 200, 99, 0, 2, 0, 0, 0 });
    system->LoadSettings();
    EXPECT_EQ(system->BgmVolume, 255);
    EXPECT_EQ(system->SeVolume, 255);
    EXPECT_EQ(system->ScreenEffects, 1);
    EXPECT_EQ(system->BlurStrength, 150);
    EXPECT_EQ(system->GlowStrength, 50);
    EXPECT_EQ(system->TextSpeed, 1);
    EXPECT_EQ(system->DungeonEffects, 1);
}

TEST_F(SettingsFileTest, UnwritableFolderIsReported)
{
    std::filesystem::create_directories(Path()); // a folder where the file should be
    EXPECT_FALSE(system->SaveSettings());
}
} // namespace
