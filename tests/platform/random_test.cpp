/*
 * Checks the three ways draws are fed: a fixed raw source, a seed and a script. Each goes through
 * dx_get_rand, whose range includes n itself.
 */
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {
// The expected values follow raw * (n + 1) / 2^32, rounded down. For n = 5 and raw 0x80000000,
// half of 6 gives 3; for n = -7 and raw 1, a tiny negative fraction gives -1.
struct RawCase {
    int n;
    uint32_t raw;
    int expected;
};
// clang-format off
constexpr RawCase kRawCases[] = {
    //  n   raw          R(n)
    {   5,  0,            0 },
    {   5,  0x2AAAAAABu,  1 }, // just past a sixth
    {   5,  0x80000000u,  3 },
    {   5,  0xFFFFFFFFu,  5 },
    {   0,  0xFFFFFFFFu,  0 },
    {  -1,  0xFFFFFFFFu,  0 },
    {  -2,  1,           -1 }, // rounds down, not toward zero
    {  -7,  0,            0 },
    {  -7,  1,           -1 },
    {  -7,  0x80000000u, -3 },
    {  -7,  0xFFFFFFFFu, -6 },
};
// clang-format on
} // namespace

TEST(Random, MapsRawDrawsOntoTheRange)
{
    for (const RawCase& c : kRawCases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " raw " << c.raw);
        platform::SetRawRandomSource([raw = c.raw] { return raw; });
        EXPECT_EQ(dx_get_rand(c.n), c.expected);
    }
    platform::SetRawRandomSource(nullptr);
}

TEST(Random, SameSeedGivesTheSameDraws)
{
    platform::SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        const int r = dx_get_rand(5);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 5);
        first.push_back(r);
    }
    platform::SeedRandom(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(dx_get_rand(5), first[size_t(i)]);
}

TEST(Random, ScriptAnswersDrawsInOrder)
{
    // Each pair holds the range asked for and the answer to give.
    ScriptedRandom rng{ { 99, 12 }, { 3, 0 } };
    EXPECT_EQ(dx_get_rand(99), 12);
    EXPECT_EQ(dx_get_rand(3), 0);
    EXPECT_TRUE(rng.Exhausted());
}
