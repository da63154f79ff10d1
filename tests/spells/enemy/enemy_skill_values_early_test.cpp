// The records of enemy skills 20000 to 20062 and 20131 to 20134, typed from their design: every class for an
// enemy caster at levels 0, 1, 2 and the highest level an enemy queues it at, its effect lines, the random rows of
// the comet, a handful of party casters, and the display names.
#include "events/core/cp932_width.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "support/action_record_checks.h"
#include "support/animation_fixture.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace value_shorthand;

// One expected row per skill class. The fields are compared directly with the built action, so a
// row holds final values for an enemy caster, not the inputs of a formula.
struct ValueCase {
    int number;
    int maxLevel; ///< the highest level any enemy queues it at
    int target, element;
    int atk, mag, def, mnd, defRatio, mindRatio;
    // Most rows gain 5 percent of the level 1 power per level, with the fraction cut off: 148
    // gives 155 at level 2, and 100 gives 145 at level 10 and 345 at level 50. Row 20029 gains the
    // full 100 per level instead, reaching 1500 at level 15. The test reads `powerMax` only when
    // `maxLevel` is above 2; for 1 and 2 it takes the matching earlier column.
    int power1, power2, powerMax; ///< at levels 1 (and 0), 2 and maxLevel
    int accuracy, gauge;
};

// Short names keep the columns of the table below aligned. They add no meaning of their own, so a
// row compares against the same target constants the skills use.
constexpr int kOne = kTargetOneOpponent, kRow = kTargetOpponentRow, kRowF = kTargetOpponentRowFalloff,
              kAll = kTargetAllOpponents, kAlly = kTargetOneAlly, kSelf = kTargetSelf;

// clang-format off
constexpr ValueCase kValueCases[] = {
    // number maxL target element  atk  mag  def  mnd defR mndR  p1   p2  pMax  accuracy  gauge
    { 20000,  1, kOne,  kNature,  110,   0,   0,   0, 50,  0, 100, 105,  100,       10,  6000 },
    { 20001,  1, kSelf, kNature, -100,-100,   0,   0,  0,  0, 200, 210,  200,   100000,  7000 },
    { 20002,  1, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, 105,  100,        0,  5500 },
    { 20003,  1, kSelf, kNature,    0,   0,   0,   0,  0,  0,   0,   0,    0,   100000,  8000 },
    { 20004,  1, kOne,  kNature,    0, 100,   0,   0,  0, 50, 120, 126,  120,       20,  6000 },
    { 20005,  1, kAll,  kNature,    0,  84,   0,   0,  0, 50, 100, 105,  100,       20,  4800 },
    { 20006,  1, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0,   0,    0,  1000000,  5000 },
    { 20007,  2, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0,   0,    0,  1000000,    -1 },
    { 20008,  1, kAll,  kCold,      0,  80,   0,   0,  0, 50, 100, 105,  100,        0,  3600 },
    { 20009,  1, kOne,  kWind,    100,   0,   0,   0, 50,  0, 100, 105,  100,        0,  6000 },
    { 20010,  1, kOne,  kFire,      0, 100,   0,   0,  0, 50, 110, 115,  110,       20,  6000 },
    { 20011,  1, kAll,  kFire,      0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20012,  1, kOne,  kCold,      0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20013,  1, kAll,  kCold,      0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20014,  1, kOne,  kWind,      0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20015,  1, kAll,  kWind,      0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20016,  1, kOne,  kNature,    0, 100,   0,   0,  0, 50, 110, 115,  110,       20,  6000 },
    { 20017,  1, kAll,  kNature,    0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20018,  1, kOne,  kMystic,    0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20019,  1, kAll,  kMystic,    0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20020,  1, kOne,  kSpirit,    0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20021,  1, kAll,  kSpirit,    0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20022,  1, kOne,  kNether,    0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20023,  1, kAll,  kNether,    0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20024,  1, kOne,  kPhys,      0, 100,   0,   0,  0, 50, 100, 105,  100,       20,  6000 },
    { 20025,  1, kAll,  kPhys,      0,  84,   0,   0,  0, 50, 100, 105,  100,        0,  4800 },
    { 20026,  1, kAll,  kWind,     60,   0,   0,   0,  0, 50, 100, 105,  100,        0,  3200 },
    { 20027,  1, kRow,  kPhys,    100,   0,   0,   0, 50,  0, 100, 105,  100,        0,  3000 },
    { 20028, 10, kRowF, kPhys,    100,   0,   0,   0, 50,  0, 100, 105,  145,        0,  5400 },
    { 20029, 15, kAlly, kNature,    0,   0, -50, -50,  0,  0, 100, 200, 1500,  1000000,  6000 },
    { 20030, 20, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, 105,  195,        0,  6000 },
    { 20031, 20, kAll,  kNature,    0,  60,   0,   0,  0, 50, 100, 105,  195,        0,  3800 },
    { 20032,  1, kAll,  kMystic,    0, 120,   0,   0,  0,  0, 148, 155,  148,        0,  2400 },
    { 20033,  1, kAll,  kNether,   50,   0,   0,   0, 50,  0, 100, 105,  100,        0,  4000 },
    { 20034,  1, kAll,  kFire,     10,   0,   0,   0,100,  0, 100, 105,  100,        0,     0 },
    { 20035,  1, kOne,  kNature,  100,   0,   0,   0, 25,  0, 100, 105,  100,        0,  5000 },
    { 20036, 10, kAll,  kWind,      0,  60,   0,   0,  0, 50, 100, 105,  145,        0,  3800 },
    { 20037,  1, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0,   0,    0,    10000,  9000 },
    { 20038,  1, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0,   0,    0, 10000000,  2000 },
    { 20039,  1, kRow,  kWind,    100,   0,   0,   0, 50,  0, 150, 157,  150,       20,  3000 },
    { 20040,  1, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, 105,  100,        0,  6000 },
    { 20041, 10, kAll,  kSpirit,    0,  40,   0,   0,  0, 50, 100, 105,  145,        0,  3000 },
    { 20042,  1, kOne,  kFire,    100,   0,   0,   0, 50,  0, 100, 105,  100,        0,  6000 },
    { 20043,  1, kAll,  kNature,   33,   0,   0,   0, 50,  0, 100, 105,  100,        0,  3000 },
    { 20044, 20, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, 105,  195,        0,  5000 },
    { 20045, 50, kSelf, kFire,      0,   0,   0,   0,  0,  0, 100, 105,  345,    10000,    -1 },
    { 20046,  1, kOne,  kCold,    110,   0,   0,   0, 50,  0, 124, 130,  124,        0,  4800 },
    { 20047,  4, kOne,  kNether,   70,   0,   0,   0,  0,  0, 100, 105,  115,        0,  4000 },
    { 20048,  1, kAll,  kNature,    0,  70,   0,   0,  0, 50, 150, 157,  150,        0,  3600 },
    { 20049,  1, kRowF, kNature,   66,   0,   0,   0, 50,  0, 166, 174,  166,        0,  3600 },
    { 20050,  1, kOne,  kCold,     80,   0,   0,   0, 50,  0, 100, 105,  100,        0,    -1 },
    { 20051,  1, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0,   0,    0,    10000,    -1 },
    { 20052,  1, kSelf, kNether,    0,   0,   0,   0,  0,  0,   0,   0,    0,    10000,    -1 },
    { 20053,  1, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0,   0,    0,    10000,    -1 },
    { 20054,  1, kOne,  kCold,     80,   0,   0,   0, 50,  0, 100, 105,  100,        0,  1000 },
    { 20055,  1, kRow,  kSpirit,    0, 120,   0,   0,  0, 50, 120, 126,  120,        0,  2500 },
    { 20056, 10, kSelf, kSpirit,    0,   0,   0,   0,  0,  0, 100, 105,  145,    10000,    -1 },
    { 20057,  1, kOne,  kSpirit,   70,   0,   0,   0, 50,  0, 200, 210,  200,       20,  5500 },
    { 20058,  1, kAll,  kFire,      0,  80,   0,   0, 25, 25, 132, 138,  132,        0,  4000 },
    { 20059,  1, kAll,  kCold,      0,  60,   0,   0, 25, 25, 200, 210,  200,        0,  4000 },
    { 20060,  1, kAll,  kWind,      0,  66,   0,   0, 12, 12, 120, 126,  120,        0,  4000 },
    { 20061,  1, kAll,  kNature,    0, 120,   0,   0, 25, 25,  80,  84,   80,        0,  4000 },
    { 20062,  1, kAll,  kMystic,    0,  40,   0,   0,  0, 50, 400, 420,  400,        0,  4000 },
    { 20131,  1, kAll,  kNature,   60,   0,   0,   0, 50,  0, 100, 105,  100,        0,  3000 },
    { 20132,  1, kAll,  kFire,      0, 100,   0,   0,  0, 50, 128, 134,  128,        0,  2500 },
    { 20133,  1, kAll,  kCold,      0, 100,   0,   0,  0, 50, 128, 134,  128,        0,  2500 },
    { 20134,  1, kAll,  kSpirit,    0, 100,   0,   0,  0, 50, 200, 210,  200,       30,  1000 },
};
// clang-format on

TEST(EnemySkillValuesTest, EveryClassForAnEnemyCasterAtTheLevelsItIsQueuedAt)
{
    // The loop below walks the cases, not the classes, so a class without a case would go
    // unnoticed. Comparing the two sizes makes the test stop as soon as a class is added without
    // its row.
    ASSERT_EQ(std::size(kValueCases), std::size(kEnemySkillTables.rows)) << "one case per class";
    CasterWorld w(12);
    for (const ValueCase& c : kValueCases) {
        // Level 0 must give the same power as level 1. The nested choice keeps the last pair
        // consistent with the earlier ones when the highest level is itself 1 or 2; such a level
        // is then cast twice, which does no harm. For 20028 the four pairs are 0 and 100, 1 and
        // 100, 2 and 105, 10 and 145.
        for (const auto& [level, power] : { std::pair{ 0, c.power1 }, { 1, c.power1 }, { 2, c.power2 },
                 { c.maxLevel,
                     c.maxLevel == 2       ? c.power2
                         : c.maxLevel == 1 ? c.power1
                                           : c.powerMax } }) {
            SCOPED_TRACE(std::to_string(c.number) + " level " + std::to_string(level));
            RecordingRandom rng(1); // the comet's draws all miss
            const CSpell& s = w.Cast(c.number, level);
            EXPECT_EQ(s.number, c.number);
            EXPECT_EQ(s.level, level);
            EXPECT_EQ(s.mpCost, kCasterOverheat) << "the caster's overheat, base 0";
            ExpectShape(s, { c.target, c.element, c.atk, c.mag, c.def, c.mnd, c.defRatio, c.mindRatio });
            EXPECT_EQ(s.power, power);
            EXPECT_EQ(s.accuracy, c.accuracy);
            // Every class shares this spread of 90 to 110 when an enemy casts it. It comes without
            // caster bonuses: the loaded party caster further down gets 80 to 130 for the heal
            // 20056.
            EXPECT_EQ(s.randomMax, 110);
            EXPECT_EQ(s.randomMin, 90);
            EXPECT_EQ(s.gaugeAfter, c.gauge);
        }
    }
}

// One effect entry of one skill at one level. Where several levels are listed, they pin the
// growth: 20031 adds 2000 per level, so 8000 becomes 12000 at level 3 and 46000 at level 20, and
// 20036 raises its chance too, from 100 to 172 at level 10. Equal rows, such as 20009 at levels 1
// and 3, pin that nothing grows.
struct EnemyEffectCase {
    int number, level, entry;
    // The order is the one in which `NonZero` lists an entry, and the two have to stay in step.
    int amount, duration, chance;
};

// Every non-zero `SpellEffect` entry of an enemy caster's action; a class at level 1 absent here writes none.
// clang-format off
constexpr EnemyEffectCase kEnemyEffectCases[] = {
    // number L entry  amount dur  chance
    { 20000,  1,  3,     100, 100,   100 },
    { 20002,  1,  0,   18000,   0,   100 },
    { 20003,  1, 11,     100,   0, 10000 },
    { 20009,  1,  1,    5000,   0,    80 },
    { 20009,  3,  1,    5000,   0,    80 },
    { 20026,  1,  4,   20000,   0,    70 },
    { 20030,  1,  0,   50000,   0,   100 },
    { 20030, 20,  0,  240000,   0,   100 },
    { 20031,  1,  0,    8000,   0,   100 },
    { 20031,  3,  0,   12000,   0,   100 },
    { 20031, 12,  0,   30000,   0,   100 },
    { 20031, 20,  0,   46000,   0,   100 },
    { 20033,  1,  1,    2500,   0,    66 },
    { 20035,  1,  2,    5000,   0,   100 },
    { 20035,  1, 11,     -50,   0,   100 },
    { 20035,  1, 13,     -50,   0,   100 },
    { 20036,  1,  1,    4000,   0,   100 },
    { 20036, 10,  1,    7600,   0,   172 },
    { 20037,  1, 10,      12,   0, 10000 },
    { 20038,  1, 11,     100,   0,   100 },
    { 20038,  1, 13,     100,   0,   100 },
    { 20040,  1,  0,   10000,   0,   100 },
    { 20040,  3,  0,   12000,   0,   100 },
    { 20041,  1,  5,    4000,   0,   100 },
    { 20041,  4,  5,    6400,   0,   100 },
    { 20041, 10,  5,   11200,   0,   100 },
    { 20042,  1,  3,   10000,   0,   100 },
    { 20042,  3,  3,   10000,   0,   100 },
    { 20043,  1,  2,    6600,   0,   100 },
    { 20043,  1, 14,     -33,   0,   100 },
    { 20044,  1,  1,   25000,   0,   100 },
    { 20044, 20,  1,  120000,   0,   100 },
    { 20047,  1,  6,    1000,   0,    88 },
    { 20047,  4,  6,    1000,   0,    88 },
    { 20048,  1, 11,     -40,   0,   100 },
    { 20049,  1,  3,   10000,   0,    80 },
    { 20051,  1,  2,      -1,   0, 10000 },
    { 20051,  1,  4,      -1,   0, 10000 },
    { 20051,  1,  5,      -1,   0, 10000 },
    { 20051,  1, 10,      33,   0, 10000 },
    { 20051,  1, 11,      33,   0, 10000 },
    { 20051,  1, 12,      33,   0, 10000 },
    { 20051,  1, 13,      33,   0, 10000 },
    { 20051,  1, 14,      33,   0, 10000 },
    { 20134,  1,  3,     100,   0,   100 },
};
// clang-format on

using Entries = std::map<int, std::vector<int>>;

// An entry is kept if even one of its three numbers is set, so a stray duration or chance without
// an amount still shows up in a comparison. Entries that are wholly zero are left out, which makes
// an action without effects equal to an empty map.
Entries NonZero(const CSpell& s)
{
    Entries entries;
    for (int e = 0; e < kSpellEffectCount; ++e) {
        const SpellEffect& x = s.effects[e];
        if (x.amount != 0 || x.duration != 0 || x.chance != 0)
            entries[e] = { x.amount, x.duration, x.chance };
    }
    return entries;
}

TEST(EnemySkillValuesTest, EffectLinesForAnEnemyCaster)
{
    std::map<std::pair<int, int>, Entries> expected;
    // The bare `operator[]` is there for its side effect: it creates an empty expectation for each
    // class at level 1. A class missing from the effect table is thereby still cast and must write
    // nothing.
    for (const ActionRow& row : kEnemySkillTables.rows)
        expected[{ row.number, 1 }];
    // Rows with the same number and level gather under one key: the three rows of 20035 become one
    // map with entries 2, 11 and 13. The comparison is exact, so a level above 1 that is listed at
    // all must list every entry the skill writes there.
    for (const EnemyEffectCase& c : kEnemyEffectCases)
        expected[{ c.number, c.level }][c.entry] = { c.amount, c.duration, c.chance };
    CasterWorld w(12);
    for (const auto& [key, entries] : expected) {
        // The generator has to be in place before `Cast`, because the comet draws while its action
        // is being built.
        RecordingRandom rng(1); // the comet's draws all miss
        EXPECT_EQ(NonZero(w.Cast(key.first, key.second)), entries) << key.first << " level " << key.second;
    }
}

// A draw goes from 0 to 2 and only 0 lowers the stat, which makes the chance one in three. The
// five draws belong to entries 10 to 14 in order, and all five are made whatever the earlier ones
// gave.
TEST(EnemySkillValuesTest, TheCometDrawsOneChanceInThreeForEachStatAfterTheCastersBonuses)
{
    // Draws for attack, defence, magic, mind and speed in that order; each 0 lowers that stat.
    CasterWorld w(12);
    {
        // The zeros stand first, fourth and fifth, so entries 10, 13 and 14 get a row while 11 and
        // 12 stay empty. The 1 and the 2 both count as misses.
        ScriptedRandom rng({ { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 0 }, { 2, 0 } });
        const CSpell& s = w.Cast(20055, 3);
        EXPECT_TRUE(rng.Exhausted());
        EXPECT_EQ(NonZero(s), (Entries{ { 10, { -25, 0, 90 } }, { 13, { -25, 0, 90 } }, { 14, { -25, 0, 90 } } }));
    }
    {
        // The last draw is a 2 so that both kinds of miss are covered here as well; a test for
        // anything but 1 would fail.
        ScriptedRandom rng({ { 2, 1 }, { 2, 1 }, { 2, 1 }, { 2, 1 }, { 2, 2 } });
        EXPECT_TRUE(NonZero(w.Cast(20055, 1)).empty()) << "no draw gave 0: no rows at all";
    }
    // A party caster's stat-down skills come first and the comet's rows add to them.
    CasterWorld member(0, Kit::Loaded);
    // Only the first draw hits, so entry 10 shows the caster's bonus with the comet's row on top
    // and entry 11 shows the bonus by itself.
    ScriptedRandom rng({ { 2, 0 }, { 2, 1 }, { 2, 1 }, { 2, 1 }, { 2, 1 } });
    const Entries rows = NonZero(member.Cast(20055, 1));
    // The bonus is -12, 100, 66, as entry 11 shows. The comet adds -25 to the amount, nothing to
    // the duration and 80 to the chance, giving -37, 100, 146. The chance of 90 seen earlier
    // belongs to level 3; this cast is at level 1.
    EXPECT_EQ(rows.at(10), (std::vector{ -37, 100, 146 }));
    EXPECT_EQ(rows.at(11), (std::vector{ -12, 100, 66 }));
}

// A row can either add to the caster's bonus or set over it, and the difference is invisible with
// an enemy caster, whose bonuses are zero. The loaded kit makes it visible, and the expected
// numbers below depend on which of the two each skill does.
TEST(EnemySkillValuesTest, APartyCasterCarriesItsBonusesUnderTheRows)
{
    // The battle's revival builds the heal while the actor slot still names the previous actor: its bonuses are
    // those of that unit, harmless to a heal without coefficients.
    CasterWorld w(0, Kit::Loaded);
    const CSpell& heal = w.Cast(20056, 10);
    EXPECT_EQ(heal.mpCost, 2 * kCasterOverheat);
    // The kit leaves the power alone: 100 at level 1 plus nine steps of 5 gives the same 145 as
    // for an enemy caster at level 10. The cost and the spread, in contrast, do change.
    EXPECT_EQ(heal.power, 145);
    EXPECT_EQ(heal.randomMax, 130);
    EXPECT_EQ(heal.randomMin, 80);
    EXPECT_TRUE(NonZero(heal).empty()) << "no coefficients, no ailment bonuses";

    // Bonuses on entries 0-6 (ailment skills, items 19, 21, 23, 24) and 10-14 (stat-down skills), then the rows.
    const Entries seed = NonZero(w.Cast(20000, 1));
    // Here all of the row's numbers replace the bonus, so the chance is 100 and not 133. Entries 1
    // and 10 are not written by this skill and show the plain bonuses.
    EXPECT_EQ(seed.at(3), (std::vector{ 100, 100, 100 })) << "the shock row sets over the bonus";
    EXPECT_EQ(seed.at(1), (std::vector{ 11600, 100, 33 }));
    EXPECT_EQ(seed.at(10), (std::vector{ -12, 100, 66 }));
    // The enemy caster's row is 18000, 0, 100. What remains, 5000, 100 and 25, is the bonus on
    // entry 0, so amount and chance are both sums: 18000 + 5000 = 23000 and 100 + 25 = 125.
    EXPECT_EQ(NonZero(w.Cast(20002, 1)).at(0), (std::vector{ 23000, 100, 125 })) << "the poison row adds";
    const Entries tremor = NonZero(w.Cast(20043, 1));
    // Stat-down rows add up as well: -33 and the bonus of -12 give -45, and the chances 100 and 66
    // give 166. The duration of 100 comes from the bonus, since the row has none.
    EXPECT_EQ(tremor.at(14), (std::vector{ -45, 100, 166 }));
    EXPECT_EQ(tremor.at(2), (std::vector{ 11600, 100, 125 }));
    // The row's amount of 10000 stands unchanged, but its chance of 80 is raised by the bonus of
    // 33 to 113, and the bonus's duration of 100 survives.
    EXPECT_EQ(NonZero(w.Cast(20049, 1)).at(3), (std::vector{ 10000, 100, 113 })) << "amount set, chance added";
    // The same mix as for 20049: the amount is set to 100, while the chance becomes 100 + 33 =
    // 133. Skill 20000 writes the same entry but drops the bonus chance, so the two must not share
    // one way of writing it.
    EXPECT_EQ(NonZero(w.Cast(20134, 1)).at(3), (std::vector{ 100, 100, 133 }));
}

// The name is read from the built action, as a battle would have it, so each class is cast once.
// The width is measured by the CP932 rules rather than as a count of bytes or characters.
TEST(EnemySkillNamesTest, EveryClassShowsASettingTextThatFitsTheBanner)
{
    CasterWorld w(12);
    for (const ActionRow& row : kEnemySkillTables.rows) {
        // Skill 20055 is among the rows and draws while it is built, so a generator is present
        // even though names do not depend on the draws.
        RecordingRandom rng;
        const std::string& name = w.Cast(row.number, 1).name;
        EXPECT_FALSE(name.empty()) << row.number;
        EXPECT_LE(cp932::TextWidth(name), 127) << row.number;
    }
    // These pairs are separate classes that a player sees under one name: 20004 and 20016 are both
    // nature attacks on one opponent, 20005 and 20017 on all, and 20050 and 20054 differ in the
    // table only by their gauge. Renaming one means renaming its partner.
    for (const auto& [a, b] : { std::pair{ 20004, 20016 }, { 20005, 20017 }, { 20050, 20054 } }) {
        RecordingRandom rng;
        // The text is copied, not held by reference, because the second `Cast` comes before the
        // comparison and the first name must still be intact then.
        const std::string first = w.Cast(a, 1).name;
        EXPECT_EQ(w.Cast(b, 1).name, first) << a << " and " << b << " share their name";
    }
}

} // namespace
