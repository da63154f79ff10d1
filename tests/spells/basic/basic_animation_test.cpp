// The drawings of the basic actions: the strike's sparks and shake, the flashes and the escape's fade.
#include "support/animation_fixture.h"
#include "support/scripted_random.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using BasicAnimationTest = AnimationFixture;

TEST_F(BasicAnimationTest, TheStrikeStartsThirtySparksAtFrameTwentyAndShakesUntilFrameThirtyNine)
{
    std::vector<std::pair<int, int>> script;
    for (int i = 0; i < 30; ++i) {
        // x, y, direction, speed, scale, angle, strength
        for (const auto& draw :
            { std::pair{ 40, i }, { 40, 0 }, { 359, 0 }, { 2000, 0 }, { 25, 0 }, { 359, 0 }, { 200, 0 } })
            script.push_back(draw);
    }
    ScriptedRandom rng(script);
    CSpell& attack = Build(10000, 12); // slot 12 is centred at (150, 380)
    for (int frame = 0; frame < 60; ++frame) {
        system().ShakeAmplitude = 77;
        attack.Animate(frame);
        const int shake = frame >= 20 && frame <= 39 ? (40 - frame) / 2 : 0;
        ASSERT_EQ(system().ShakeAmplitude, shake) << "frame " << frame;
        if (frame == 20) {
            // Spawned at (170, 400) in hundredths, drawn, then moved by its first speed and slowed by 100 / 116.
            const std::vector<int> first(attack.AnimWork, attack.AnimWork + 10);
            EXPECT_EQ(first, (std::vector<int>{ 2, 17000 + 640, 40000, 0, 640 * 100 / 116, 5, 0, 285, 0, 0 }));
            EXPECT_EQ(attack.AnimWork[10 * 29 + 1], (170 - 29) * 100 + 640) << "the 30th spark";
            EXPECT_EQ(attack.AnimWork[10 * 30], 0) << "no 31st";
        }
    }
    EXPECT_TRUE(rng.Exhausted());
}

// What a strike played to its end leaves behind at chosen frames, each frame seen or not as `seen` says.
struct StrikeTrace {
    std::vector<std::vector<int>> sparks; ///< the spark records after each frame asked for
    std::vector<std::vector<uint32_t>> screens; ///< the back buffer after each of those frames
    std::vector<int> shakes; ///< the shake after every frame
    uint32_t nextDraw = 0; ///< the generator's next number after the last frame
};

TEST_F(BasicAnimationTest, UnseenStrikeFramesDrawTheSameNumbersAndTheNextSeenFrameShowsWhatItWouldHave)
{
    platform::HeadlessSetDrawing(true);
    const auto play = [&](auto seen) {
        StrikeTrace trace;
        platform::SeedRandom(7);
        CSpell& attack = Build(10000, 12);
        for (int frame = 0; frame < 60; ++frame) {
            Paint(0x203040);
            attack.frameSeen = seen(frame);
            attack.Animate(frame);
            trace.shakes.push_back(system().ShakeAmplitude);
            if (frame == 21 || frame == 30 || frame == 45) {
                trace.sparks.emplace_back(attack.AnimWork, attack.AnimWork + 10 * 31);
                trace.screens.emplace_back(platform::BackBufferPixels(), platform::BackBufferPixels() + 800 * 600);
            }
        }
        trace.nextDraw = uint32_t(dx_get_rand(1 << 30));
        return trace;
    };
    const StrikeTrace always = play([](int) { return true; });
    // Unseen around the burst, across the flash and for long runs, seen only at the frames compared.
    const StrikeTrace mostlyUnseen = play([](int frame) { return frame == 21 || frame == 30 || frame == 45; });

    EXPECT_EQ(mostlyUnseen.nextDraw, always.nextDraw) << "the same random numbers drawn";
    EXPECT_EQ(mostlyUnseen.shakes, always.shakes);
    ASSERT_EQ(mostlyUnseen.sparks.size(), always.sparks.size());
    EXPECT_NE(always.sparks[0], always.sparks[1]) << "the sparks move between the frames compared";
    for (size_t i = 0; i < always.sparks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "compared frame " << i);
        EXPECT_EQ(mostlyUnseen.sparks[i], always.sparks[i]);
        EXPECT_TRUE(mostlyUnseen.screens[i] == always.screens[i]) << "the seen frame's picture";
    }
    system().ShakeAmplitude = 0;
}

struct BasicScreenCase {
    int number;
    int frame;
    unsigned base; ///< the screen before the frame
    int grey; ///< the top-right pixel after it, away from the pictures
};

constexpr BasicScreenCase kScreenCases[] = {
    { 10000, 19, 0x000000, 0 },
    { 10000, 20, 0x000000, 80 }, // the strike's flash: 240 - 8 x frame
    { 10000, 29, 0x000000, 8 },
    { 10000, 30, 0x000000, 0 },
    { 10060, 15, 0x000000, 0 }, // concentrate's rising flash, then a falling one
    { 10060, 29, 0x000000, 70 },
    { 10060, 30, 0x000000, 120 },
    { 10060, 44, 0x000000, 8 },
    { 10060, 45, 0x000000, 0 },
    { 10070, 20, 0xFFFFFF, 155 }, // the escape fades to black by 5 a frame
    { 10070, 51, 0xFFFFFF, 0 },
};

TEST_F(BasicAnimationTest, FlashesAndFadesCoverTheWholeScreen)
{
    platform::HeadlessSetDrawing(true);
    for (const BasicScreenCase& c : kScreenCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = Build(c.number, c.number == 10000 ? 12 : 0);
        for (int frame = 0; frame < c.frame; ++frame)
            spell.Animate(frame);
        Paint(c.base);
        spell.Animate(c.frame);
        EXPECT_EQ(platform::BackBufferPixel(799, 0) & 0xFF, uint32_t(c.grey));
    }
    system().ShakeAmplitude = 0;
}

} // namespace
