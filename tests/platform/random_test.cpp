#include "platform/dx.h"
#include "platform/platform.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

TEST(Random, StaysWithinTheInclusiveRange)
{
    platform::SeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        const int r = dx_get_rand(5);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 5);
    }
    EXPECT_EQ(dx_get_rand(0), 0);
    EXPECT_EQ(dx_get_rand(-1), 0);
}

TEST(Random, ScriptAnswersDrawsInOrder)
{
    ScriptedRandom rng{ { 99, 12 }, { 3, 0 } };
    EXPECT_EQ(dx_get_rand(99), 12);
    EXPECT_EQ(dx_get_rand(3), 0);
    EXPECT_TRUE(rng.Exhausted());
}
