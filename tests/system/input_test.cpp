/*
 * Drives CSystem's input from a headless pad, one call of Frame per game frame, and checks which
 * codes trigger. The system counts how long a button is held, so the number and order of Frame
 * calls decide the answers.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "system/system.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
class InputTest : public testing::Test {
protected:
    // Holds the pad bits for one frame and returns what GetInput says for each code 1-8.
    std::vector<int> Frame(int padBits)
    {
        // The pad is set before the update that reads it; the answer for code k then lands at
        // index k - 1.
        platform::HeadlessSetPad(padBits);
        system->UpdateInput();
        std::vector<int> triggered;
        for (int code = 1; code <= 8; ++code)
            triggered.push_back(system->GetInput(code));
        return triggered;
    }

    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
};

TEST_F(InputTest, HeldButtonTriggersOnItsFirstFrameThenEveryFourthFromThe32nd)
{
    std::vector<int> triggerFrames;
    for (int held = 1; held <= 44; ++held)
        if (Frame(DX_PAD_DECIDE)[CSystem::kInputDecide - 1])
            triggerFrames.push_back(held);
    EXPECT_EQ(triggerFrames, (std::vector<int>{ 1, 32, 36, 40, 44 }));

    // One frame without the button ends the hold, so the next press counts as a first frame and
    // not as frame 46.
    Frame(0);
    EXPECT_EQ(Frame(DX_PAD_DECIDE)[CSystem::kInputDecide - 1], 1) << "a new press after a release triggers again";
}

TEST_F(InputTest, EachInputCodeAnswersItsOwnPadBit)
{
    // InputCode k (1-8) and the pad bit behind it; the three orders (pad bits, codes, trigger slots) all differ.
    const int padBitOfCode[8] = { DX_PAD_UP, DX_PAD_DOWN, DX_PAD_LEFT, DX_PAD_RIGHT, DX_PAD_DECIDE, DX_PAD_CANCEL,
        DX_PAD_MENU, DX_PAD_FIFTH };
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        Frame(0);
        std::vector<int> expected(8, 0);
        // The whole vector is compared, so a button that also fired a second code would fail.
        expected[code - 1] = 1;
        EXPECT_EQ(Frame(padBitOfCode[code - 1]), expected);
    }
}

TEST_F(InputTest, TwoButtonsPressedTogetherBothTrigger)
{
    const std::vector<int> triggered = Frame(DX_PAD_LEFT | DX_PAD_CANCEL);
    EXPECT_EQ(triggered[CSystem::kInputLeft - 1], 1);
    EXPECT_EQ(triggered[CSystem::kInputCancel - 1], 1);
}

TEST_F(InputTest, CodesOutsideOneToEightNeverTrigger)
{
    // Several pad bits are held, so the zeros below do not come from an idle pad.
    Frame(0x1FF);
    for (const int code : { -1, 0, 9, 100 })
        EXPECT_EQ(system->GetInput(code), 0) << code;
}
} // namespace
