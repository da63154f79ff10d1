// What the enemy skills' light pillars, cores, blades and blasts keep from frame to frame: the pillars' heights and
// lives, the collapsing core's size, a blade trail's fade, the blasts' records and the shake each writes or leaves.
#include "spells/shapes/light_pillars.h"
#include "support/animation_fixture.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

class LatePillarBladeTest : public AnimationFixture {
protected:
    /// The skill cast by the enemy in slot 12 on the member in slot 0, played over frames 0 to last.
    CSpell& PlayTo(int number, int last)
    {
        w.battle->actorSlot = 12;
        w.battle->targetSlot = 0;
        w.battle->CreateSpell(number, 1, w.battle.get());
        CSpell& spell = *w.battle->currentSpell;
        for (int frame = 0; frame <= last; ++frame)
            spell.Animate(frame);
        return spell;
    }
    void TearDown() override { system().ShakeAmplitude = 0; }
};

TEST_F(LatePillarBladeTest, AColumnPillarGrowsByItsNarrowedWidthAndDiesWithIt)
{
    RecordingRandom widest(1000); // width 140: 36 updates
    CSpell& spell = PlayTo(20088, 54);
    const int* pillar = spell.AnimWork + 12000;
    EXPECT_EQ(pillar[0], 36);
    spell.Animate(55);
    EXPECT_EQ(pillar[0], 0) << "freed once its width is below 0";
    EXPECT_EQ(pillar[5], 12512) << "10,000 plus each width after its loss of 4, x 100 / 94";
}

TEST_F(LatePillarBladeTest, ADoublingPillarHoldsAtItsCapUntilItsWidthRunsOut)
{
    RecordingRandom widest(1000);
    // The drifting pillars of 20169 take records 100-499; those of 20124 rise from 1000-1499 from frame 28.
    for (const auto& [number, record, born] : { std::tuple{ 20169, 100, 0 }, std::tuple{ 20124, 1000, 28 } }) {
        SCOPED_TRACE(number);
        CSpell& spell = PlayTo(number, born + 34);
        const int* pillar = spell.AnimWork + 10 * record;
        EXPECT_EQ(pillar[0], 36);
        EXPECT_EQ(pillar[5], light_pillar::kHeightCap);
        spell.Animate(born + 35);
        EXPECT_EQ(pillar[0], 0);
    }
}

TEST_F(LatePillarBladeTest, TheCoreShrinksByThirtyAFrameThroughNothingAndGrowsBackTurned)
{
    RecordingRandom zero;
    constexpr struct {
        int frame, size;
    } kDrawn[] = { { 0, 0 }, { 1, 1000 }, { 34, 10 }, { 35, -20 }, { 119, -2540 } };
    CSpell& spell = PlayTo(20124, -1);
    int frame = 0;
    for (const auto& c : kDrawn) {
        for (; frame <= c.frame; ++frame)
            spell.Animate(frame);
        // The size drawn on a frame is what is left after that frame's decrement, plus the decrement.
        EXPECT_EQ(spell.AnimWork[99999] + spell.AnimWork[99998], c.size) << "frame " << c.frame;
    }
}

TEST_F(LatePillarBladeTest, ABladeTrailFadesByAHundredAndEighthAndTwoUntilItIsBelowTen)
{
    RecordingRandom zero;
    CSpell& spell = PlayTo(20148, 0);
    EXPECT_EQ(spell.AnimWork[8], 100) << "the head of frame 0 hands its trails 100; the first lies in record 100";
    std::vector<int> faded{ spell.AnimWork[1007] };
    for (int frame = 1; frame <= 13; ++frame) {
        spell.Animate(frame);
        faded.push_back(spell.AnimWork[1007]);
    }
    EXPECT_EQ(faded, (std::vector<int>{ 90, 81, 73, 65, 58, 51, 45, 39, 34, 29, 24, 20, 16, 12 }));
    spell.Animate(14);
    EXPECT_EQ(spell.AnimWork[1000], 0) << "9 is below 10";
}

TEST_F(LatePillarBladeTest, EachBlastTakesTheRecordOfItsFrameDividedByEight)
{
    RecordingRandom zero;
    CSpell& spell = PlayTo(20141, -1);
    const int* ages = spell.AnimWork;
    for (int frame = 0; frame <= 59; ++frame) {
        spell.Animate(frame);
        if (frame <= 30 && frame % 6 == 0) {
            EXPECT_EQ(ages[3 * (frame / 8)], 2) << "started and drawn on frame " << frame;
        }
    }
    EXPECT_EQ(ages[0], 24) << "the blast of frame 6 restarted record 0 and ran its 23 ages";
    EXPECT_EQ(ages[3], 24) << "a record stops ageing at 24";
    EXPECT_EQ(ages[9], 24) << "the blast of frame 30 restarted record 3";
    EXPECT_EQ(ages[12], 0);
}

TEST_F(LatePillarBladeTest, ASmokePuffDrawsItsUnreadValuesInItsOrder)
{
    // speed, heading, unread, angle, spin and its sign, glow, unread: 50 puffs of 8 draws each.
    for (const auto& [number, frame, glowRange] : { std::tuple{ 20124, 0, 200 }, std::tuple{ 20149, 10, 60 } }) {
        SCOPED_TRACE(number);
        CSpell& spell = PlayTo(number, frame - 1);
        RecordingRandom draws;
        spell.Animate(frame);
        const std::vector<int> puff{ 2400, 359, 50, 359, 2, 1, glowRange, 5 };
        // The great blade scatters its 80 puffs of impact smoke (7 draws each) first.
        const auto first = draws.requests.begin() + (number == 20149 ? 80 * 7 : 0);
        ASSERT_GE(draws.requests.end() - first, 50 * 8);
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(std::vector<int>(first + 8 * i, first + 8 * i + 8), puff) << "puff " << i;
    }
}

struct PillarShakeCase {
    int number;
    int frame;
    int shake; ///< after that frame, when 77 was there before each frame
};

// clang-format off
constexpr PillarShakeCase kPillarShakeCases[] = {
    { 20088, 29, 0 }, { 20088, 30, 30 }, { 20088, 59, 1 }, { 20088, 60, 0 },
    { 20124, 30, 0 }, { 20124, 38, 1 }, { 20124, 119, 11 }, { 20124, 120, 0 },
    { 20125, 35, 0 }, { 20125, 36, 20 }, { 20125, 50, 6 }, { 20125, 51, 0 },
    { 20127, 9, 0 }, { 20127, 10, 50 }, { 20127, 34, 2 }, { 20127, 35, 0 },
    { 20141, 7, 0 }, { 20141, 8, 10 }, { 20141, 44, 10 }, { 20141, 45, 0 },
    { 20148, 0, 18 }, { 20148, 49, 18 }, { 20148, 50, 0 },
    { 20149, 9, 0 }, { 20149, 10, 30 }, { 20149, 39, 1 }, { 20149, 40, 0 },
    { 20151, 0, 0 }, { 20151, 39, 19 }, { 20151, 40, 20 }, { 20151, 58, 2 }, { 20151, 59, 0 },
    // These never write it.
    { 20118, 60, 77 }, { 20119, 110, 77 }, { 20130, 30, 77 }, { 20139, 30, 77 }, { 20140, 30, 77 },
    { 20143, 100, 77 }, { 20146, 40, 77 }, { 20147, 30, 77 }, { 20161, 30, 77 }, { 20169, 30, 77 },
    { 20170, 30, 77 },
};
// clang-format on

TEST_F(LatePillarBladeTest, EachSkillShakesTheScreenOnlyInItsWindowOrLeavesTheShakeAlone)
{
    RecordingRandom zero;
    for (const PillarShakeCase& c : kPillarShakeCases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        CSpell& spell = PlayTo(c.number, -1);
        for (int frame = 0; frame <= c.frame; ++frame) {
            system().ShakeAmplitude = 77;
            spell.Animate(frame);
        }
        EXPECT_EQ(system().ShakeAmplitude, c.shake);
    }
}

} // namespace
