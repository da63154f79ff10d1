#include "party/party.h"

#include <gtest/gtest.h>

namespace {

struct ExpCase {
    int level;
    int percent;
    std::int64_t exp;
};

// 755, 920, 3116 and 1132 show the 24-bit rounding: exact or double arithmetic gives other numbers. Level 42 shows
// that 0.4 enters as a double constant (as a float it would give 15,308 and 11,481).
constexpr ExpCase kExpCases[] = {
    { 0, 100, 20 },
    { 1, 100, 56 },
    { 2, 100, 108 },
    { 3, 100, 176 },
    { 5, 100, 360 },
    { 8, 100, 755 },
    { 9, 100, 920 },
    { 10, 100, 1100 },
    { 18, 100, 3116 },
    { 1, 150, 84 },
    { 8, 150, 1132 },
    { 42, 100, 15307 },
    { 42, 75, 11480 },
};

TEST(ExpForLevel, MatchesTheCurveAtEveryPin)
{
    for (const ExpCase& c : kExpCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.percent << " %");
        EXPECT_EQ(CParty::ExpForLevel(c.level, c.percent), c.exp);
    }
}

TEST(ExpForLevel, SumsConsecutiveLevels)
{
    EXPECT_EQ(CParty::ExpForLevels(1, 3, 100), 56 + 108 + 176);
    EXPECT_EQ(CParty::ExpForLevels(8, 2, 100), 755 + 920);
    EXPECT_EQ(CParty::ExpForLevels(5, 0, 100), 0);
    EXPECT_EQ(CParty::ExpForLevels(5, -3, 100), 0);
}

struct CostCase {
    int k;
    int n;
    int percent;
    int cost;
};

constexpr CostCase kStatusUpCases[] = {
    { 0, 0, 100, 5 },
    { 0, 1, 100, 7 },
    { 0, 20, 100, 64 },
    { 5, 20, 100, 64 },
    { 6, 0, 100, 48 },
    { 6, 1, 100, 62 },
    { 6, 4, 100, 112 },
    { 13, 99, 100, 60017 },
    { 14, 3, 100, 0 },
    { -1, 3, 100, 0 },
};

TEST(StatusUpCost, StatsAndAffinitiesFollowTheirOwnCurves)
{
    for (const CostCase& c : kStatusUpCases) {
        SCOPED_TRACE(testing::Message() << "stat " << c.k << " after " << c.n << " steps");
        EXPECT_EQ(CParty::StatusUpCost(c.k, c.n, c.percent), c.cost);
    }
}

TEST(StatusUpCost, PercentScalesTheBaseBeforeTheStepTerm)
{
    // n = 20: c = 55, then 55 x 150 / 100 = 82, then 82 + trunc(82 x 20 / 112) = 82 + 14.
    EXPECT_EQ(CParty::StatusUpCost(0, 20, 150), 96);
}

constexpr CostCase kLegacyCases[] = {
    { 0, 0, 100, 5 },
    { 0, 1, 150, 10 }, // (3 x 5 / 2) = 7, then 7 x 150 / 100
    { 8, 1, 100, 7 }, // an affinity, but the old stat formula still covers it
    { 9, 1, 100, 62 },
    { 13, 99, 100, 60017 },
    { 14, 1, 100, 0 },
    { -1, 1, 100, 0 },
};

TEST(LegacyStatusUpCost, GroupsStatsZeroToEightUnderTheOldFormula)
{
    for (const CostCase& c : kLegacyCases) {
        SCOPED_TRACE(testing::Message() << "stat " << c.k << " after " << c.n << " steps");
        EXPECT_EQ(CParty::LegacyStatusUpCost(c.k, c.n, c.percent), c.cost);
    }
}

} // namespace
