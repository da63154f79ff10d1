/*
 * Checks how speed fills the turn gauges: GaugeStep turns a speed into a gain that flattens as
 * speed grows, and AdvanceGauges adds it for occupied slots that are not paralysed.
 */
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

TEST(Gauges, SpeedToGainFollowsTheWideningBands)
{
    // Speed counts in full up to 200, by half up to 400 and by a third up to 700: 550 gives 200 +
    // 100 + 50 = 350, and 201 stays at 200 by truncation.
    constexpr struct {
        int64_t speed;
        int gain;
    } kCases[] = { { -5, -5 }, { 0, 0 }, { 50, 50 }, { 100, 100 }, { 150, 150 }, { 200, 200 }, { 201, 200 },
        { 250, 225 }, { 300, 250 }, { 400, 300 }, { 550, 350 }, { 700, 400 }, { 1000, 475 }, { 1100, 500 },
        { 1600, 600 }, { 10000, 1457 } };
    BattleWorld world;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(world.battle->GaugeStep(c.speed), c.gain);
    }
}

TEST(Gauges, AdvanceSkipsEmptyAndParalysedSlotsAndUsesEffectiveSpeed)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1).Stats[kStatSpeed] = 250;
    world.Member(5, 2).EffectTable[kEffectParalysis].value = 1;
    CUnit& slowed = world.Enemy(12);
    slowed.Stats[kStatSpeed] = 250;
    // Slowing comes before the bands: 250 becomes 220, which gains 200 + 20 / 2 = 210.
    slowed.EffectTable[kEffectHeaviness].value = 1; // an enemy's heaviness slows it to 88 %
    CUnit& recovered = world.Enemy(13);
    // A negative value does not count as paralysis, so this slot still advances.
    recovered.EffectTable[kEffectParalysis].value = -3;
    b.gauges[5] = 6000;

    b.AdvanceGauges();

    EXPECT_EQ(b.gauges[0], 5000 + 225);
    EXPECT_EQ(b.gauges[1], 5000) << "empty slot";
    EXPECT_EQ(b.gauges[5], 6000) << "paralysed";
    EXPECT_EQ(b.gauges[12], 5000 + 210);
    EXPECT_EQ(b.gauges[13], 5000 + 100);
}
