/*
 * Drives the title's particles through CTitle::Draw with scripted random numbers and checks the
 * integer results. The fixture puts the title straight into the menu state, so one Draw spawns or
 * moves particles without the intro being played. Each script pair gives a draw's limit and its
 * result, and Exhausted confirms that no scripted draw was left over.
 */
#include "support/game_harness.h"
#include "support/scripted_random.h"
#include "title/title.h"

#include <gtest/gtest.h>

namespace {
class TitleParticlesTest : public testing::Test {
protected:
    TitleParticlesTest() { title.TitleState = CTitle::kStateMenu; }

    GameHarness harness;
    // Declared after harness because the reference is bound through harness.game().
    CTitle& title = *harness.game().Title;
};

TEST_F(TitleParticlesTest, SpawnDrawsInFieldOrderThenMovesAtOnce)
{
    ScriptedRandom rng{ { 2, 1 }, { 1000, 500 }, { 300, 100 }, { 30, 10 }, { 60, 5 }, { 1280, 1279 }, { 200, 0 },
        { 75, 0 } };
    title.Draw();
    EXPECT_TRUE(rng.Exhausted());
    const TitleParticle& p = title.Particles[0];
    EXPECT_EQ(p.Active, 1);
    // Spawned at (30000, 60000) heading 300 degrees; (1271 - 1280) / 5 truncates to -1, so Speed is 199.
    EXPECT_EQ(p.X, 30000 + 99);
    EXPECT_EQ(p.Y, 60000 - 172);
    EXPECT_EQ(p.Heading, 30000 - 25);
    EXPECT_EQ(p.Glow, 1271 * 100 / 103 - 1);
    EXPECT_EQ(p.Speed, 199 * 200 / 201);
    EXPECT_EQ(p.Size, 25 + 127);
    EXPECT_EQ(title.Particles[1].Active, 0);
}

TEST_F(TitleParticlesTest, NoFreeSlotMeansNoSpawnDraws)
{
    for (TitleParticle& p : title.Particles) {
        p.Active = 1;
        // Outlasts the step, as 2000 * 100 / 103 - 1 = 1940, so no slot comes free during Draw.
        p.Glow = 2000;
    }
    ScriptedRandom rng{ { 2, 2 } };
    title.Draw();
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(TitleParticlesTest, StepUsesTheDoubleCosineOfTheRoundedHeading)
{
    // Chosen where rounding the cosine or the unrounded heading to 24 bits would move the particle 186, not 187.
    TitleParticle& p = title.Particles[3];
    p.Active = 1;
    // In hundredths of a degree: 523 * cos(290.95 degrees) is about 187, so a tiny loss tips the
    // truncated move to 186.
    p.Heading = 29095;
    p.Speed = 523;
    p.Glow = 100;
    ScriptedRandom rng{ { 2, 0 } };
    title.Draw();
    EXPECT_EQ(p.X, 187);
    EXPECT_EQ(p.Glow, 100 * 100 / 103 - 1);
}

TEST_F(TitleParticlesTest, FadedParticleFreesItsSlot)
{
    TitleParticle& p = title.Particles[0];
    p.Active = 1;
    p.Glow = 10; // 10 * 100 / 103 - 1 = 8, then 6, then 4
    ScriptedRandom rng{ { 2, 0 }, { 2, 0 }, { 2, 0 } };
    title.Draw();
    title.Draw();
    EXPECT_EQ(p.Active, 1);
    // Glow 6 still held the slot after two draws; this one brings it to 4.
    title.Draw();
    EXPECT_EQ(p.Active, 0);
}
} // namespace
