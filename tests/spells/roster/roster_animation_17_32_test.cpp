// What the roster 17-32 animations do beyond the common frame: their shake schedules (negative amplitudes
// included), draws with a negative bound, and spawns dropped together with their draws once a pool is full.
#include "spells/roster/roster_classes_17_32.h"
#include "support/animation_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Roster17to32AnimationTest = AnimationFixture;

TEST_F(Roster17to32AnimationTest, ShakeSchedulesFollowTheirFramesDownToNegativeAmplitudes)
{
    struct Case {
        int number, frame, amplitude;
    };
    constexpr Case kCases[] = {
        { 580, 0, 23 },
        { 580, 70, 0 }, // (70 - f) / 3
        { 586, 13, 1 },
        { 586, 14, 14 },
        { 586, 41, 8 },
        { 586, 103, 20 },
        { 586, 104, 0 },
        { 590, 19, 0 },
        { 590, 20, 24 }, // the diver lands
        { 596, 5, 5 },
        { 596, 31, 5 },
        { 596, 32, 10 },
        { 596, 101, -1 },
        { 596, 102, 0 },
        { 607, 0, 12 },
        { 607, 60, 12 },
        { 607, 71, 1 },
        { 613, 29, 10 },
        { 613, 45, 30 },
        { 626, 12, 12 },
        { 626, 30, 0 },
        { 626, 65, 30 },
        { 648, 49, 1 },
        { 648, 50, 0 },
        { 648, 51, 0 },
        { 648, 53, -1 },
        { 648, 119, -23 },
        { 648, 120, 0 },
        { 652, 10, 14 },
        { 652, 32, 0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = Build(c.number);
        RecordingRandom rng;
        for (int frame = 0; frame <= c.frame; ++frame)
            spell.Animate(frame);
        EXPECT_EQ(system().ShakeAmplitude, c.amplitude);
    }
    system().ShakeAmplitude = 0;
}

TEST_F(Roster17to32AnimationTest, OuterPetalsDrawTheirRadiusWithANegativeBoundBeforeFrameFifty)
{
    CSpell& spell = Build(596);
    RecordingRandom rng;
    for (int frame = 0; frame <= 30; ++frame) {
        rng.requests.clear();
        spell.Animate(frame);
    }
    // Ten outer petals at frame 30 each draw R(5 x (30 - 50)).
    EXPECT_EQ(std::ranges::count(rng.requests, -100), 10);
    EXPECT_EQ(std::ranges::count(rng.requests, 4 * 30 - 8), 8) << "and the eight inner ones their own";
}

TEST_F(Roster17to32AnimationTest, AFullPoolDropsItsSpawnsWithTheirDraws)
{
    CSpell& spell = Build(645);
    RecordingRandom rng;
    for (int frame = 0; frame <= 50; ++frame) {
        rng.requests.clear();
        spell.Animate(frame);
        // Every streak draws its heading from R(3600); the hundred records are taken by frame 49.
        EXPECT_EQ(std::ranges::count(rng.requests, 3600), frame < 50 ? 2 : 0) << "frame " << frame;
    }
    system().ShakeAmplitude = 0;
}

} // namespace
