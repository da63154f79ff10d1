/*
 * Checks that CountDigits counts zero as one digit, stops at 16 digits, and answers 0 for longer
 * values and -1 for negative ones.
 */
#include "system/system.h"

#include <gtest/gtest.h>

namespace {
TEST(NumbersTest, CountDigits)
{
    struct Case {
        int64_t value;
        int digits;
    };
    constexpr Case kCases[] = { { 0, 1 }, { 9, 1 }, { 10, 2 }, { 1234, 4 }, { 9'999'999'999'999'999, 16 },
        { 10'000'000'000'000'000, 0 }, { INT64_MAX, 0 }, { -1, -1 }, { INT64_MIN, -1 } };
    for (const Case c : kCases)
        EXPECT_EQ(CSystem::CountDigits(c.value), c.digits) << c.value;
}
} // namespace
