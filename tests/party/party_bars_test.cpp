#include "panel_world.h"

#include <gtest/gtest.h>

namespace {

using Digits = std::vector<std::pair<int, int>>;

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

class PartyBars : public testing::Test {
protected:
    PanelWorld world;
    CParty& party = *world.party;

    // The body alone, so its stretched length can be read off the screen.
    void BodyOnly()
    {
        party.HPBar0 = party.HPBar2 = -1;
        party.HPBar1 = world.Solid("body", 4, 11, 0xFF00FF00);
    }
    static int BodyLength(int x, int y)
    {
        int length = 0;
        while (PanelWorld::Pixel(x + length, y) == kGreen) {
            ++length;
        }
        return length;
    }
};

struct FillCase {
    std::int64_t cur, max;
    int length;
};

TEST_F(PartyBars, BodyLengthFollowsTheRoundedRatio)
{
    const FillCase cases[] = {
        { 100, 100, 144 }, { 50, 100, 72 }, { 1, 3, 48 }, // the 24-bit quotient of 1/3 times 144 rounds up to 48
        { 81, 1000, 11 }, // just above 0.08: the normal bar
        { 8, 100, 0 }, // 0.08 takes the shrinking caps, no body
        { 0, 100, 0 }, { 5, 0, 0 }, // no maximum: an empty bar, no division
        { 5, -7, 0 }, { 150, 100, 216 }, // healed past the maximum: the bar grows past its frame
    };
    BodyOnly();
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << "/" << c.max);
        dx_clear_screen();
        party.DrawHpBar(100, 300, c.cur, c.max);
        EXPECT_EQ(PanelWorld::Pixel(102, 305), 0u);
        EXPECT_EQ(BodyLength(103, 305), c.length);
    }
}

TEST_F(PartyBars, RightCapSitsAtTheRatioAndShrinksAtOrBelowTheThreshold)
{
    party.HPBar0 = party.HPBar1 = -1;
    party.HPBar2 = world.Solid("cap", 4, 11, 0xFF0000FF);
    party.DrawHpBar(100, 300, 50, 100);
    EXPECT_EQ(PanelWorld::Pixel(172, 305), 0u);
    EXPECT_EQ(PanelWorld::Pixel(173, 305), kBlue);
    EXPECT_EQ(PanelWorld::Pixel(176, 305), kBlue);

    dx_clear_screen();
    party.DrawHpBar(100, 300, 4, 100); // half the threshold: a cap at half width around x + 2 + 2
    int lit = 0;
    for (int x = 95; x < 120; ++x) {
        lit += PanelWorld::Pixel(x, 306) == kBlue;
    }
    EXPECT_EQ(lit, 2);
}

TEST_F(PartyBars, DigitsShowCurrentSeparatorAndMaximum)
{
    party.DrawHpBar(100, 300, 123, 4567);
    EXPECT_EQ(PanelWorld::DigitsOnRow(292, 16), (Digits{ { 152, 1 }, { 161, 2 }, { 170, 3 } }));
    EXPECT_EQ(PanelWorld::DigitsOnRow(295, 8), (Digits{ { 180, 11 }, { 188, 4 }, { 195, 5 }, { 202, 6 }, { 209, 7 } }));

    party.DrawMpBar(100, 400, 0, 7);
    EXPECT_EQ(PanelWorld::DigitsOnRow(393, 16), (Digits{ { 152, 0 } }));
    EXPECT_EQ(PanelWorld::DigitsOnRow(396, 8), (Digits{ { 162, 11 }, { 170, 7 } }));
}

TEST_F(PartyBars, ValuesOfTenDigitsShowTheirLastNineWithZeros)
{
    party.DrawHpBar(100, 300, 1'000'000'005, 2'000'000'000);
    Digits expected;
    for (int k = 0; k < 8; ++k) {
        expected.emplace_back(152 + 9 * k, 0);
    }
    expected.emplace_back(224, 5);
    EXPECT_EQ(PanelWorld::DigitsOnRow(292, 16), expected);
    EXPECT_EQ(PanelWorld::DigitsOnRow(295, 8).size(), 10u); // separator and nine zeros
}

TEST_F(PartyBars, TpBarShowsOnlyTheCurrentValue)
{
    party.TPBar = world.Solid("tp", 8, 3, 0xFF00FF00);
    party.DrawTpBar(100, 300, 10, 20);
    EXPECT_EQ(BodyLength(101, 301), 65);
    EXPECT_EQ(PanelWorld::DigitsOnRow(291, 8), (Digits{ { 197, 1 }, { 204, 0 } }));

    dx_clear_screen();
    party.DrawTpBar(100, 300, 0, 20);
    EXPECT_EQ(BodyLength(101, 301), 0);
}

} // namespace
