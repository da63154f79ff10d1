/*
 * Pins down how RecalcStats turns a character's base values, level, skills, boosts, style and
 * equipment into final stats, gauges and regeneration. The cases change a record of a StatWorld,
 * recalculate it and compare the result with numbers worked out by hand, for growth, rounding,
 * caps, floors and percentages. The property test at the end sweeps characters, equipment sets and
 * levels for range and stability. Records keep their inputs between calls, so a later
 * recalculation in the same test builds on what was set before.
 */
#include "support/stat_world.h"
#include "tables/item_rows.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Stats = std::array<std::int64_t, kStatSlots>;

// Copies the plain array into a std::array, so that one comparison covers every stat and a failure
// prints them all.
Stats FinalOf(const CCharacter& c)
{
    Stats s;
    std::copy(std::begin(c.StatFinal), std::end(c.StatFinal), s.begin());
    return s;
}

class RecalcStats : public testing::Test {
protected:
    StatWorld world;

    // Returns the world's own record, not a copy: a second call for the same number changes what
    // an earlier reference shows. By default the gauges are refilled too.
    CCharacter& Recalculated(int n, int level, int full = 1)
    {
        CCharacter& c = world.Member(n);
        c.Level = level;
        c.RecalcStats(full);
        return c;
    }
};

struct StartingCase {
    int number;
    Stats final;
};

// Worked out by hand from the sheet: base / 10 x (level + 6 or + 4), speed base / 10 x 11 / 32 + 100.
// clang-format off
const StartingCase kStartingFour[] = {
    // HP   MP  TP  ATK DEF MAG MND SPD EVA ACC   affinities 10-18                          resistances 19-26
    { 1, { 96, 16, 16, 50, 43, 53, 53, 103,  8, 100, 110, 110, 110, 110,  66, 180, 144, 110, 100, 25, 25, 25, 25, 50, 50, 75, 50 } },
    { 2, { 73, 22, 15, 19, 29, 69, 64, 103, 40, 100,  88,  88,  88,  88, 200, 164, 164, 100, 100, 10, 10, 80, 10, 10, 60, 10, 60 } },
    { 3, {103,  9, 16, 40, 40, 40, 40, 102,  4, 100, 132, 132,  80,  80,  80,  80, 100, 144, 100, 10, 20, 30, 40, 50, 60, 70, 80 } },
    { 4, {109, 18, 17, 40, 52, 60, 47, 103, 12, 100, 120, 120, 120, 120, 120, 120,  60, 120, 100, 30, 30, 30, 30, 40, 40, 40, 40 } },
};
// clang-format on

TEST_F(RecalcStats, StartingFourOfANewGame)
{
    for (const StartingCase& c : kStartingFour) {
        SCOPED_TRACE(testing::Message() << "roster number " << c.number);
        CCharacter& member = world.Member(c.number);
        member.SkillPoints = 0;
        member.RecalcStats(1);
        EXPECT_EQ(FinalOf(member), c.final);
        EXPECT_EQ(member.Hp, c.final[0]);
        EXPECT_EQ(member.Mp, c.final[1]);
        EXPECT_EQ(member.Tp, c.final[2]);
    }
}

TEST_F(RecalcStats, LevelFiftyAndMpGrowth)
{
    const CCharacter& c = Recalculated(1, 50);
    // Base HP 124: 12.4 x 56 = 694.4, cut to 694, plus a fixed 10. Attack has base 92 and uses
    // level + 4 with a fixed 4: 9.2 x 54 = 496.8, so 496 + 4 = 500.
    EXPECT_EQ(c.StatFinal[0], 704);
    EXPECT_EQ(c.StatFinal[1], 20); // 16 + 50 / 12
    EXPECT_EQ(c.StatFinal[3], 500);
    EXPECT_EQ(c.StatFinal[4], 425);
    EXPECT_EQ(c.StatFinal[5], 533);
    EXPECT_EQ(c.StatFinal[6], 533);
    EXPECT_EQ(c.StatFinal[7], 116);
}

TEST_F(RecalcStats, MpGrowthStopsAtTwiceTheBaseButBoostsPassTheCap)
{
    EXPECT_EQ(Recalculated(6, 150).StatFinal[1], 24); // the growth alone would give 12 + 16
    world.Member(6).Boosts[1] = 3;
    // The boost is added after the cap: 24 + 3. It is still set here because Recalculated changes
    // only the level.
    EXPECT_EQ(Recalculated(6, 150).StatFinal[1], 27);
}

TEST_F(RecalcStats, FloorsEvasionAtOne)
{
    EXPECT_EQ(Recalculated(29, 1).StatFinal[8], 1);
}

TEST_F(RecalcStats, RecordWithoutBaseDataComesOutAtTheFloors)
{
    const CCharacter& c = Recalculated(50, 30);
    // The values left out are zero, so affinities and resistances have no floor above 0. The fixed
    // parts of the formulas remain: 10 for HP, 4 for attack to mind and 100 for speed.
    const Stats expected = { 10, 1, 1, 4, 4, 4, 4, 100, 1, 1 };
    EXPECT_EQ(FinalOf(c), expected);
    EXPECT_EQ(c.HpRegen, 1);
    EXPECT_EQ(c.MpRegen, 0);
}

TEST_F(RecalcStats, LevelFormulaRoundsEveryStepToTwentyFourBits)
{
    struct Case {
        int hpBoostLevel, allStatsLevel, level;
        std::int64_t hp;
    };
    // Base HP 21 = 4 x 5 + 1, 14 = 4 x 3 + 2, 7 = 4 x 1 + 3. 21 / 10 x 30 rounds below 63; 14 / 10 x 45 and
    // 7 / 10 x 90 round to exactly 63.
    const Case cases[] = { { 5, 1, 24, 72 }, { 3, 2, 39, 73 }, { 1, 3, 84, 73 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        CCharacter& member = world.Member(50);
        member.SkillSlots[0] = { 1, c.hpBoostLevel };
        member.SkillSlots[1] = { 1131, c.allStatsLevel };
        // The product is truncated before the fixed 10 is added, so a result just below 63 gives
        // 62 + 10 = 72 and an exact 63 gives 73. Other rounding would shift HP by one.
        EXPECT_EQ(Recalculated(50, c.level).StatFinal[0], c.hp);
    }
}

TEST_F(RecalcStats, OnlyAFullRestoreRefillsMpAndTp)
{
    CCharacter& c = world.Member(1);
    c.RecalcStats(1);
    c.Hp = 3;
    c.Mp = 5;
    c.Tp = 2;
    c.RecalcStats(0);
    // HP is refilled even without a full restore, while MP and TP keep their values unless they
    // exceed the maximum, as the 1000 below does.
    EXPECT_EQ(c.Hp, 96);
    EXPECT_EQ(c.Mp, 5);
    EXPECT_EQ(c.Tp, 2);
    c.Mp = 1000;
    c.RecalcStats(0);
    EXPECT_EQ(c.Mp, 16);
    c.RecalcStats(1);
    EXPECT_EQ(c.Tp, 16);
}

TEST_F(RecalcStats, BoostsScaleHpAndStatsButAddMpAndTpAsTheyAre)
{
    CCharacter& c = world.Member(1);
    c.Boosts[0] = 10; // base HP 124 + 20
    c.Boosts[1] = 4;
    c.Boosts[2] = 5;
    c.Boosts[3] = 4; // base attack 92 + 8
    c.Boosts[7] = -3;
    c.RecalcStats(1);
    EXPECT_EQ(c.StatFinal[0], 110); // 14.4 x 7 = 100.8
    EXPECT_EQ(c.StatFinal[1], 20);
    EXPECT_EQ(c.StatFinal[2], 21);
    // Base 100 gives 10 x 5 + 4 = 54. MP and TP above are simply 16 + 4 and 16 + 5.
    EXPECT_EQ(c.StatFinal[3], 54);
    EXPECT_EQ(c.StatFinal[7], 103); // a negative counter is ignored
}

TEST_F(RecalcStats, StatusUpsAndBonusPointsRaiseTheirPercentages)
{
    CCharacter& c = world.Member(1);
    c.StatPoints[0] = 5; // HP +10 %
    c.StatPoints[1] = 10; // attack +20 %
    c.StatPoints[5] = 1; // speed +2 %
    c.StatPoints[6] = 7; // fire affinity +7 %
    c.StatPoints[13] = 3; // physical affinity +3 %
    c.BonusAlloc[0] = 2; // HP +6 %
    c.BonusAlloc[2] = 10; // defence +30 %
    c.RecalcStats(1);
    // Both sources add to the same percentage: 100 + 5 x 2 + 2 x 3 = 116. StatPoints and
    // BonusAlloc have their own numbering, so entry 1 of the one and entry 2 of the other land in
    // stats 3 and 4.
    EXPECT_EQ(c.StatPercent[0], 116);
    EXPECT_EQ(c.StatPercent[3], 120);
    EXPECT_EQ(c.StatPercent[4], 130);
    EXPECT_EQ(c.StatPercent[7], 102);
    EXPECT_EQ(c.StatPercent[10], 107);
    EXPECT_EQ(c.StatPercent[17], 103);
    EXPECT_EQ(c.StatFinal[0], 111); // 96 x 116 / 100
    EXPECT_EQ(c.StatFinal[3], 60);
    // The percentage applies to the finished value and the fraction is dropped: 43 x 130 / 100 =
    // 55.9.
    EXPECT_EQ(c.StatFinal[4], 55);
    EXPECT_EQ(c.StatFinal[7], 103); // 3 x 102 / 100, then + 100
    EXPECT_EQ(c.StatFinal[10], 117);
}

TEST_F(RecalcStats, StyleBringsItsSkillsAndModifiers)
{
    CCharacter& c = world.Member(1);
    c.StyleId = 101;
    c.RecalcStats(1);
    // The recalculation itself writes the style's skills, from slot 40 on; slot 47 stays empty for
    // this style.
    EXPECT_EQ(c.SkillSlots[40].Id, 1010);
    EXPECT_EQ(c.SkillSlots[46].Id, 1311);
    EXPECT_EQ(c.SkillSlots[47].Id, 0);
    EXPECT_EQ(c.StatFinal[2], 22); // TP +6
    EXPECT_EQ(c.StatFinal[7], 103); // base speed 94: 9.4 x 11 / 32 = 3.23
    EXPECT_EQ(c.StatFinal[8], 20);
    EXPECT_EQ(c.StatFinal[9], 112);
}

TEST_F(RecalcStats, SetBonusAddsItsRowsBonusesOnlyWithEveryPieceInItsOwnSlot)
{
    using item_table::kSetBonus;
    CCharacter& c = world.Member(1);
    // The base, percent and flat vectors, in the order of the bonus kinds after None.
    const auto vectors = [&c] {
        std::array<Stats, 3> v;
        for (const auto& [to, from] :
            { std::pair{ &v[0], c.StatBase }, std::pair{ &v[1], c.StatPercent }, std::pair{ &v[2], c.StatFlat } })
            std::copy(from, from + kStatSlots, to->begin());
        return v;
    };
    // Each piece goes into the slot it has in the set's list, which is what the bonus requires.
    std::ranges::copy(kSetBonus.pieces, c.EquipSlots);
    c.RecalcStats(1);
    const std::array<Stats, 3> worn = vectors();
    const Stats wornFinal = FinalOf(c);
    // The same pieces with two of them swapped give each piece's own bonus and nothing of the set's.
    std::swap(c.EquipSlots[0], c.EquipSlots[1]);
    c.RecalcStats(1);
    // Starting from the swapped result keeps the pieces' own bonuses out of the sum. Adding the
    // set's rows must then give exactly the worn vectors; a kind's value less one is its vector,
    // and first to last is an inclusive range of stats.
    std::array<Stats, 3> expected = vectors();
    for (const item_table::ItemBonus& bonus : kSetBonus.bonuses)
        for (int k = bonus.first; k <= bonus.last && bonus.kind != item_table::BonusKind::None; ++k)
            expected[static_cast<int>(bonus.kind) - 1][k] += bonus.value;
    EXPECT_EQ(worn, expected);
    EXPECT_GT(wornFinal[3], FinalOf(c)[3]) << "the bonus reaches the final attack";
}

TEST_F(RecalcStats, SkillTwoFiftySevenDoublesEquipmentOfJoinedCharactersOnly)
{
    CCharacter& c = world.Member(13); // holds skill 257 among its personal skills
    c.EquipSlots[0] = 13;
    c.EquipSlots[2] = 9;
    c.RecalcStats(1);
    EXPECT_EQ(c.HpRegen, 12 + 3);
    EXPECT_EQ(c.StatFinal[9], 125);

    world.party.JoinedFlag[13] = 1;
    c.SkillSlots[20].Level = 1;
    c.RecalcStats(1);
    // Only the equipment's share doubles, 3 to 6, while the character's own 12 stays. Accuracy
    // likewise goes from 100 + 25 to 100 + 50.
    EXPECT_EQ(c.HpRegen, 12 + 6);
    EXPECT_EQ(c.StatFinal[9], 150);
}

TEST_F(RecalcStats, RegenerationFloors)
{
    CCharacter& c = world.Member(16); // HP regeneration 6
    c.EquipSlots[0] = 31;
    c.EquipSlots[1] = 32;
    c.RecalcStats(1);
    EXPECT_EQ(c.HpRegen, 1);
    EXPECT_EQ(c.MpRegen, 0);
}

// Every character at every level with a few equipment sets stays in range, and a second call changes nothing.
TEST(RecalcStatsProperty, StaysInRangeAndIsIdempotent)
{
    StatWorld world;
    const int sets[][kEquipSlots] = {
        { 0, 0, 0, 0 },
        { 5, 257, 265, 249 },
        { 33, 39, 34, 36 },
        { 300, 316, 296, 31 },
    };
    for (int n = 1; n <= 48; ++n) {
        // Joined characters with levels in their skill slots also take the path on which equipment
        // counts double.
        world.party.JoinedFlag[n] = 1;
        CCharacter& c = world.Member(n);
        for (SkillSlot& slot : c.SkillSlots) {
            slot.Level = 2;
        }
        for (const auto& set : sets) {
            std::copy(std::begin(set), std::end(set), c.EquipSlots);
            for (int level = 1; level <= 99; ++level) {
                c.Level = level;
                c.RecalcStats(1);
                const Stats once = FinalOf(c);
                // A copy by value, since the second call overwrites c. A result that fed back into
                // its own input would show up as a difference here.
                const CCharacter snapshot = c;
                c.RecalcStats(1);
                ASSERT_EQ(FinalOf(c), once) << "roster number " << n << " level " << level;
                ASSERT_TRUE(std::equal(std::begin(c.StatPercent), std::end(c.StatPercent), snapshot.StatPercent));
                ASSERT_EQ(c.MpRegen, snapshot.MpRegen);
                // The limit of 4 is the lowest floor in this group, that of attack to mind; HP
                // stays higher because of its fixed 10.
                for (int k : { 0, 3, 4, 5, 6 }) {
                    ASSERT_GE(once[k], 4) << "roster number " << n << " level " << level << " stat " << k;
                    ASSERT_LT(once[k], 100000);
                }
                for (int k : { 1, 2, 8, 9 }) {
                    ASSERT_GE(once[k], 1);
                }
                ASSERT_GE(once[7], 100);
                ASSERT_EQ(c.Hp, once[0]);
                ASSERT_EQ(c.Mp, once[1]);
                ASSERT_GE(c.HpRegen, 1);
                ASSERT_GE(c.MpRegen, 0);
            }
        }
    }
}

} // namespace
