// The replay helper the whole-game tests stand on: the inputs it logs play the same run again, and a run that goes
// wrong says where it stood and leaves a screenshot.
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace {

size_t BackBufferHash()
{
    const auto* pixels = reinterpret_cast<const char*>(platform::BackBufferPixels());
    return std::hash<std::string_view>()(std::string_view(pixels, size_t(800) * 600 * sizeof(uint32_t)));
}

TEST(ReplayTest, TheLoggedInputsPlayTheSameRunAgain)
{
    constexpr uint32_t kSeed = 99;
    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 }, { 4, DX_PAD_LEFT, 3 } };
    std::vector<ReplayInput> inputs;
    int frames = 0;
    int scene = 0;
    size_t picture = 0;
    {
        GameHarness harness(HarnessData::Generated, kSeed);
        platform::HeadlessSetDrawing(true);
        Replay driven(harness, "driven");
        // Driven by what the game shows: the options, then a new game and its first frames in the town.
        ASSERT_TRUE(road::ChangeTitleOptions(driven, kEffectsOff) && road::StartNewGame(driven) && driven.Step(90))
            << driven.Failure();
        inputs = driven.Inputs();
        frames = harness.Frames();
        scene = harness.system().SceneCode;
        picture = BackBufferHash();
    }
    ASSERT_GT(inputs.size(), 10u);

    GameHarness harness(HarnessData::Generated, kSeed);
    platform::HeadlessSetDrawing(true);
    Replay replayed(harness, "replayed");
    ASSERT_TRUE(replayed.Play(inputs)) << replayed.Failure();
    ASSERT_TRUE(replayed.Step(frames - harness.Frames())) << replayed.Failure();
    EXPECT_EQ(replayed.Inputs(), inputs);
    EXPECT_EQ(harness.system().SceneCode, scene);
    EXPECT_EQ(BackBufferHash(), picture) << "the same frame, drawn from the same draws of the generator";
}

TEST(ReplayTest, AFailureSaysWhereItStoodAndLeavesAScreenshot)
{
    // The process's own folder: another tree's tests on the same machine clear theirs while this one runs.
    const std::filesystem::path shots
        = std::filesystem::temp_directory_path() / ("vorlaine-replay-shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(shots);
    setenv("VORLAINE_SCREENSHOT_DIR", shots.c_str(), 1);
    GameHarness harness(HarnessData::Generated, 5);
    platform::HeadlessSetDrawing(true);
    Replay replay(harness, "stuck");
    replay.Hold(DX_PAD_DOWN);

    EXPECT_FALSE(replay.StepUntil(
        30, [] { return false; }, "the impossible"));
    const std::string& failure = replay.Failure();
    EXPECT_NE(failure.find("timed out after 30 frames: the impossible"), std::string::npos) << failure;
    EXPECT_NE(failure.find("frame 30, scene 0 at SceneFrame"), std::string::npos) << failure;
    EXPECT_NE(failure.find("title state 0"), std::string::npos) << failure;
    EXPECT_NE(failure.find("(1, 0x1)"), std::string::npos) << "the last inputs: " << failure;
    const std::filesystem::path shot = shots / "replay-stuck-30.png";
    EXPECT_NE(failure.find(shot.string()), std::string::npos) << failure;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    EXPECT_FALSE(replay.Step()) << "a failed run runs no more frames";
    EXPECT_EQ(harness.Frames(), 30);
    std::filesystem::remove_all(shots);
}

} // namespace
