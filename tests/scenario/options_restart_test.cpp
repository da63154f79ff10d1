// Options chosen on the title outlive the game: a second process started on the same game folder comes up with
// them, music volume included, while a change left unsaved by closing the window is lost.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "system/system.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kFolderVariable = "VORLAINE_RESTART_FOLDER";
constexpr const char* kRestartedTest = "OptionsRestartTest.RestartedProcessReportsItsOptions";
constexpr const char* kReportName = "restart-report.txt";
constexpr uint32_t kSeed = 515;

// The seven options in the settings file's order, then the volume the title's music was last given.
using Report = std::array<int, 8>;

Report Options(const CSystem& s, int musicVolume)
{
    return { s.BgmVolume, s.SeVolume, s.ScreenEffects, s.BlurStrength, s.GlowStrength, s.TextSpeed, s.DungeonEffects,
        musicVolume };
}

int LastMusicVolume(const CSystem& s)
{
    int volume = -1;
    for (const platform::SoundEvent& event : platform::SoundLog()) {
        if (event.kind == platform::SoundEvent::Kind::Volume && event.handle == s.BgmHandle)
            volume = event.value;
    }
    return volume;
}

// Runs this test program again with only the restarted test, on `folder`; its exit status.
int RunRestartedProcess(const std::string& folder)
{
    std::string filter = std::string("--gtest_filter=") + kRestartedTest;
    char exe[] = "/proc/self/exe";
    char* argv[] = { exe, filter.data(), nullptr };
    std::string folderEntry = std::string(kFolderVariable) + "=" + folder;
    // Without this program's shard: the restarted test would otherwise fall into another shard and not run.
    std::vector<char*> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (!variable.starts_with("GTEST_SHARD_INDEX=") && !variable.starts_with("GTEST_TOTAL_SHARDS="))
            env.push_back(*entry);
    }
    env.push_back(folderEntry.data());
    env.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, env.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(OptionsRestartTest, OptionsChangedOnTheTitleHoldInANewProcess)
{
    GameHarness harness(HarnessData::Generated, kSeed);
    Replay replay(harness, "options-restart");
    // clang-format off
    constexpr road::OptionPress kChanges[] = {
        { 0, DX_PAD_RIGHT, 3 }, // music 32 -> 35
        { 1, DX_PAD_LEFT, 2 },  // effects' volume 16 -> 14
        { 2, DX_PAD_RIGHT, 1 }, // screen effects off
        { 4, DX_PAD_LEFT, 4 },  // glow 10 -> 6
        { 5, DX_PAD_RIGHT, 2 }, // text speed 1 -> 3
        { 6, DX_PAD_RIGHT, 1 }, // dungeon effects off
    };
    // clang-format on
    ASSERT_TRUE(road::ChangeTitleOptions(replay, kChanges)) << replay.Failure();
    const Report saved = Options(harness.system(), LastMusicVolume(harness.system()));
    ASSERT_EQ(saved, (Report{ 35, 14, 0, 80, 6, 3, 1, 35 }));

    // A change the page was not left for: closing the window must not write it.
    constexpr road::OptionPress kUnsaved[] = { { 0, DX_PAD_RIGHT, 5 } };
    ASSERT_TRUE(road::EditTitleOptions(replay, kUnsaved)) << replay.Failure();
    ASSERT_EQ(harness.system().BgmVolume, 40);
    platform::HeadlessRequestClose();
    EXPECT_FALSE(harness.Step()) << "closing the window ends the loop";

    ASSERT_EQ(RunRestartedProcess(harness.folder()), 0);
    std::ifstream in(harness.folder() + "/" + kReportName);
    Report restarted{};
    for (int& value : restarted)
        ASSERT_TRUE(in >> value) << "the restarted process wrote no report";
    EXPECT_EQ(restarted, saved) << "the options and the music volume after the restart";
}

// The second process of the test above: starts the game on the folder it names, waits for the title's menu and
// writes what the game holds. Skipped in ordinary runs.
TEST(OptionsRestartTest, RestartedProcessReportsItsOptions)
{
    const char* folder = std::getenv(kFolderVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the second process of OptionsChangedOnTheTitleHoldInANewProcess";
    GameHarness harness(folder, kSeed);
    Replay replay(harness, "options-restarted");
    ASSERT_TRUE(road::ReachTitleMenu(replay)) << replay.Failure();
    const Report report = Options(harness.system(), LastMusicVolume(harness.system()));
    std::ofstream out(std::string(folder) + "/" + kReportName);
    for (const int value : report)
        out << value << '\n';
    ASSERT_TRUE(out.good());
}

} // namespace
