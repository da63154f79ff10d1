// What the enemy skills 20063-20173 draw: flash strengths, the third form's picture change on its hit frame, the
// glimmers' turn, the bloom's capped spiral, the order of a ring spark's draws and the split screen's capture.
#include "support/animation_fixture.h"
#include "support/scripted_random.h"
#include "tables/asset_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class LateSkillAnimationTest : public AnimationFixture {
protected:
    /// The skill cast by an enemy of that number in slot 12 on the member in slot 0.
    CSpell& Cast(int number, int casterId = 101)
    {
        w.Enemy(12, casterId);
        w.battle->actorSlot = 12;
        w.battle->targetSlot = 0;
        w.battle->CreateSpell(number, 1, w.battle.get());
        return *w.battle->currentSpell;
    }
    void TearDown() override { system().ShakeAmplitude = 0; }
};

struct FlashCase {
    int number;
    int frame;
    int grey; ///< what a black top-right corner shows under the veil and the flash
};

// clang-format off
constexpr FlashCase kFlashCases[] = {
    { 20157, 0, 0 }, { 20157, 59, 236 }, { 20157, 60, 100 }, { 20157, 79, 5 }, // the short flash drops at 60
    { 20087, 30, 150 }, { 20087, 52, 255 }, { 20087, 64, 255 }, { 20087, 65, 250 }, { 20087, 89, 10 },
    { 20137, 7, 0 }, { 20137, 8, 48 }, { 20137, 43, 255 }, { 20137, 48, 160 }, { 20137, 59, 28 },
    { 20080, 34, 255 }, { 20080, 35, 255 }, { 20080, 69, 28 }, // drawn after the motes
};
// clang-format on

TEST_F(LateSkillAnimationTest, FlashesFollowTheirFramesAndClampAtFullWhite)
{
    platform::HeadlessSetDrawing(true);
    for (const FlashCase& c : kFlashCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        // Every mote starts at the bottom-right corner, far from the pixel read at the top right.
        RecordingRandom far(800);
        CSpell& spell = Cast(c.number);
        for (int frame = 0; frame <= c.frame; ++frame) {
            Paint(dx_get_color(0, 0, 0));
            spell.Animate(frame);
        }
        EXPECT_EQ(platform::BackBufferPixel(795, 5) & 0xFF, uint32_t(c.grey));
    }
}

TEST_F(LateSkillAnimationTest, TheThirdFormTakesItsSecondPictureOnItsHitFrameOnly)
{
    std::vector<std::string> asked;
    CSpell& spell = Cast(20123, 9202);
    const CUnit& caster = *w.battle->units[12];
    for (int frame = 0; frame < 60; ++frame)
        spell.Animate(frame);
    EXPECT_EQ(caster.Picture, 0);
    platform::SetMissingFileObserver([&](const std::string& path) { asked.push_back(path); });
    spell.Animate(60);
    platform::SetMissingFileObserver(nullptr);
    EXPECT_TRUE(asked.empty()) << "the second form's picture is in the game folder";
    const int second = caster.Picture;
    EXPECT_GT(second, 0);
    for (int frame = 61; frame <= 90; ++frame)
        spell.Animate(frame);
    EXPECT_EQ(caster.Picture, second) << "loaded once, and the release leaves the unit's picture alone";
}

TEST_F(LateSkillAnimationTest, AGlimmerBrightensBy3UntilItPasses80ThenFades)
{
    RecordingRandom zero;
    CSpell& spell = Cast(20071);
    std::vector<int> strength;
    for (int frame = 0; frame <= 30; ++frame) {
        spell.Animate(frame);
        strength.push_back(spell.AnimWork[4]);
    }
    EXPECT_EQ(spell.AnimWork[1], 45000) << "the first glimmer lies exactly 50 pixels right of the glow";
    EXPECT_EQ(spell.AnimWork[2], 24000);
    EXPECT_EQ(strength[25], 78);
    EXPECT_EQ(strength[26], 81) << "the turn is set in the update that reaches 80 or more";
    EXPECT_EQ(strength[27], 78);
    EXPECT_EQ(strength[30], 69);
}

TEST_F(LateSkillAnimationTest, ABloomSpiralSettlesBelowItsScaleCapAndItsRadiusStopsFarOffScreen)
{
    // Every spiral starts at scale 100 and drifts by -10 a frame while its scale grows by 112 / 100.
    RecordingRandom fifty(50);
    CSpell& spell = Cast(20112);
    for (int frame = 0; frame < 90; ++frame)
        spell.Animate(frame);
    const int* spiral = spell.AnimWork + 10 * 100;
    EXPECT_GT(spiral[0], 0);
    EXPECT_EQ(spiral[5], 2990) << "capped at 3,000 before the drift";
    EXPECT_EQ(spiral[3], 1'000'000) << "the radius grows in 64 bits and stops at its cap";
}

TEST_F(LateSkillAnimationTest, AStreamSparkAtStrength0IsDrawnOnceMoreAndFreedBelowIt)
{
    RecordingRandom zero; // every spark starts at strength 200 and loses 5 a frame
    CSpell& spell = Cast(20072);
    for (int frame = 0; frame <= 39; ++frame)
        spell.Animate(frame);
    EXPECT_EQ(spell.AnimWork[7], 0);
    EXPECT_EQ(spell.AnimWork[0], 41) << "alive at 0";
    spell.Animate(40);
    EXPECT_EQ(spell.AnimWork[0], 0) << "freed at -5";
}

TEST_F(LateSkillAnimationTest, ARingSparkDrawsItsCoinBeforeItsHeadingAndSpeedsUpEachFrame)
{
    CSpell& spell = Cast(20091);
    {
        // x, y, speed, size, then the coin: 0 turns left from near straight up.
        ScriptedRandom rng{ { 60, 30 }, { 60, 30 }, { 120, 40 }, { 20, 5 }, { 1, 0 }, { 240, 100 }, { 10, 3 } };
        spell.Animate(0);
        EXPECT_TRUE(rng.Exhausted());
    }
    const int* p = spell.AnimWork;
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[3], 2800 - 8) << "heading 2700 + 100, then turned by -5 - 3";
    EXPECT_EQ(p[4], (120 + 3) * 110 / 100);
    EXPECT_EQ(p[5], 15);
}

TEST_F(LateSkillAnimationTest, TheSplitScreenShowsTheSceneItCapturedOverTheLiveOne)
{
    platform::HeadlessSetDrawing(true);
    RecordingRandom zero;
    CSpell& spell = Cast(20103);
    for (int frame = 0; frame <= 11; ++frame) {
        Paint(frame <= 10 ? dx_get_color(255, 0, 0) : dx_get_color(0, 0, 255));
        spell.Animate(frame);
    }
    const uint32_t pixel = platform::BackBufferPixel(100, 100);
    const int red = int(pixel >> 16 & 0xFF), blue = int(pixel & 0xFF);
    EXPECT_GT(red, blue + 30) << "the red scene taken on frame 10 covers the blue one of frame 11";
}

} // namespace
