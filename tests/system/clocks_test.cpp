/*
 * Checks the clocks CSystem advances once per call: play time, screen shake and the frame-rate
 * count. Each test sets fields on a fresh system, calls the update itself and reads the fields
 * back.
 */
#include "platform/dx.h"
#include "support/headless_platform.h"
#include "support/scripted_random.h"
#include "system/system.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
class ClocksTest : public testing::Test {
protected:
    // Declared before the system, so it is built first and destroyed last.
    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
};

TEST_F(ClocksTest, PlaySecondsGrowsOnTheFrameTheSecondWraps)
{
    system->SecondFrame = 58;
    system->PlaySeconds = 7;
    system->UpdateClocks();
    EXPECT_EQ(system->SecondFrame, 59);
    EXPECT_EQ(system->PlaySeconds, 7);
    system->UpdateClocks();
    EXPECT_EQ(system->SecondFrame, 0);
    EXPECT_EQ(system->PlaySeconds, 8);
    EXPECT_EQ(system->SceneFrame, 2);
}

TEST_F(ClocksTest, ShakeDrawsFourNumbersInAxisOrder)
{
    system->ShakeAmplitude = 5;
    // Each pair is range and answer, size before sign: 3 with sign 1 gives X -3, 4 with sign 0
    // gives Y 4.
    ScriptedRandom rng{ { 5, 3 }, { 1, 1 }, { 5, 4 }, { 1, 0 } };
    system->UpdateClocks();
    EXPECT_EQ(system->ShakeX, -3);
    EXPECT_EQ(system->ShakeY, 4);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(ClocksTest, NoShakeDrawsNothingAndCentres)
{
    // Offsets left nonzero, so the zeros below prove a reset.
    system->ShakeX = 4;
    system->ShakeY = -2;
    ScriptedRandom rng{};
    system->UpdateClocks();
    EXPECT_EQ(system->ShakeX, 0);
    EXPECT_EQ(system->ShakeY, 0);
    EXPECT_TRUE(rng.Requests().empty());
}

TEST_F(ClocksTest, FirstMeasurementShowsOneFrame)
{
    // The clock starts at 1000 ms or more, so the first frame already closes a measurement.
    system->UpdateFps();
    EXPECT_EQ(system->Fps, 1);
    EXPECT_EQ(system->FpsFrames, 0);
    system->UpdateFps();
    EXPECT_EQ(system->Fps, 1) << "no new measurement within the same second";
    EXPECT_EQ(system->FpsFrames, 1);
}
} // namespace
