#include "support/param_name.h"
#include "system/float24.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <string>

namespace {

enum class Op { Add, Sub, Mul, Div };

struct RoundCase {
    const char* name;
    double a;
    Op op;
    double b;
    double expected;
};

Float24 Apply(Float24 a, Op op, Float24 b)
{
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return a / b;
    }
    return {};
}

// Halfway cases go to the even neighbour; a result that a double would round onto a halfway point, though the exact
// result lies beside it, must go to the neighbour it is really nearer.
constexpr RoundCase kRoundCases[] = {
    { "TieGoesDownToEven", 1.0, Op::Add, 0x1p-24, 1.0 },
    { "TieGoesUpToEven", 1.0 + 0x1p-23, Op::Add, 0x1p-24, 1.0 + 0x1p-22 },
    { "TieBelowOneGoesToEven", 1.0, Op::Sub, 0x1p-25, 1.0 },
    { "NegativeTieGoesToEven", -1.0 - 0x1p-23, Op::Sub, 0x1p-24, -1.0 - 0x1p-22 },
    { "AboveHalfRoundsUp", 1.0, Op::Add, 0x1p-24 + 0x1p-30, 1.0 + 0x1p-23 },
    { "BelowHalfRoundsDown", 1.0, Op::Add, 0x1p-24 - 0x1p-30, 1.0 },
    { "SumJustPastHalfRoundsUp", 1.0 + 0x1p-24, Op::Add, 0x1p-80, 1.0 + 0x1p-23 },
    { "SumJustShortOfHalfRoundsDown", 1.0 + 0x1p-24, Op::Sub, 0x1p-80, 1.0 },
    // 3 x 0x1.555556aaaaaabp-2 lies just above 1 + 2^-24 and rounds to it in double; ...aaaaap-2 lies just below.
    { "ProductJustPastHalfRoundsUp", 3.0, Op::Mul, 0x1.555556aaaaaabp-2, 1.0 + 0x1p-23 },
    { "ProductJustShortOfHalfRoundsDown", 3.0, Op::Mul, 0x1.555556aaaaaaap-2, 1.0 },
    { "NegativeProductJustPastHalf", -3.0, Op::Mul, 0x1.555556aaaaaabp-2, -1.0 - 0x1p-23 },
    { "QuotientTieGoesDownToEven", 3.0 + 0x1.8p-23, Op::Div, 3.0, 1.0 },
    { "QuotientTieGoesUpToEven", 3.0 + 0x1.2p-21, Op::Div, -3.0, -1.0 - 0x1p-22 },
    { "OneThird", 1.0, Op::Div, 3.0, 0x1.555556p-2 },
    { "ExactResultKept", 3.0, Op::Mul, 0.25, 0.75 },
    { "CarryIntoExponent", 2.0 - 0x1p-23, Op::Add, 0x1p-24, 2.0 },
};

class Float24RoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(Float24RoundTest, RoundsTheExactResultOnce)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(Apply(c.a, c.op, c.b).Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Float24, Float24RoundTest, testing::ValuesIn(kRoundCases), ParamName());

TEST(Float24, KeepsTheExponentRangeOfDouble)
{
    EXPECT_EQ((Float24(1e200) * 1e100).Value(), Float24::Round(1e300));
    EXPECT_GT((Float24(1e200) * 1e100).Value(), FLT_MAX);
    EXPECT_GT((Float24(1e-200) * 1e-100).Value(), 0.0);
    EXPECT_LT((Float24(1e-200) * 1e-100).Value(), FLT_MIN);
}

TEST(Float24, LoadsIntegersAndConstantsExactly)
{
    EXPECT_EQ(Float24(16777217).Value(), 16777217.0);
    EXPECT_EQ(Float24(std::int64_t{ 9007199254740991 }).Trunc(), 9007199254740991);
    EXPECT_EQ(Float24(0.4).Value(), 0.4);
    // The constant enters the product unrounded: 0.4f would give a different result.
    EXPECT_EQ((Float24(3) * 0.4).Value(), Float24::Round(3 * 0.4));
    EXPECT_EQ((Float24(9) * 0.4).Value(), 0x1.ccccccp+1);
    EXPECT_NE((Float24(9) * 0.4).Value(), (Float24(9) * double(0.4f)).Value());
}

TEST(Float24, TruncatesTowardZero)
{
    EXPECT_EQ(Float24(2.99).Trunc(), 2);
    EXPECT_EQ(Float24(-2.99).Trunc(), -2);
    EXPECT_EQ(Float24(-0.5).TruncInt(), 0);
    EXPECT_EQ((Float24(7) / 2.0).Trunc(), 3);
}

TEST(Float24, LargeProductsLoseLowBits)
{
    // 16,777,217 has no 24-bit form; the product ties and goes to the even neighbour.
    EXPECT_EQ((Float24(16777217) * 1.0).Trunc(), 16777216);
    EXPECT_EQ((Float24(16777219) * 1.0).Trunc(), 16777220);
}

} // namespace
