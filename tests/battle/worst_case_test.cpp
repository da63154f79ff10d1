// The battle's arithmetic on the largest values a save can bring into it: every stat at the limit that a record at its
// bounds stays below (tests/party/record_bounds_test.cpp), every skill the damage multiplies by at the highest level a
// skill can have, every effect far past what a battle builds up, and the play clock at its bound. Under the sanitizers
// an overflow anywhere on the way aborts; in any build a wrapped value shows as a sign or a size out of range.
#include "battle/battle_draw_kit.h"
#include "battle/battle_math.h"
#include "persistence/field_bounds.h"
#include "support/battle_fixture.h"
#include "support/game_test.h"
#include "support/param_name.h"

#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using field_bounds::kDerivedStatLimit;
using field_bounds::kSkillLevel;

constexpr int kLevel = int(kSkillLevel.high);
constexpr int kEffectExtreme = 1000;
// Every skill the damage multiplies by, raised as high as a skill can be.
constexpr int kRaisingSkills[] = { 225, 277, 294, 213, 1024, 1025, 1102, 1111, 1112, 1132, 50, 51, 52, 53, 54, 55, 56,
    57, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 297 };
constexpr int kRaisingItems[] = { 267, 309, 319, 312 };

struct Extreme {
    const char* name;
    int coefficient; // negative: a heal
};

void PrintTo(const Extreme& e, std::ostream* os)
{
    *os << e.name;
}

class WorstCaseDamage : public testing::TestWithParam<Extreme> {};

TEST_P(WorstCaseDamage, StaysWithinTheBattleLimit)
{
    BattleWorld world;
    CUnit& actor = world.Member(0, 1);
    for (const int skill : kRaisingSkills)
        world.Learn(1, skill, kLevel);
    for (const int item : kRaisingItems)
        world.Equip(1, item);
    const bool heal = GetParam().coefficient < 0;
    CUnit& target = heal ? world.Member(1, 2) : world.Enemy(12);
    CBattle& b = *world.battle;
    for (CUnit* unit : { &actor, &target }) {
        std::fill(unit->Stats, unit->Stats + kStatAffinity, kDerivedStatLimit);
        unit->Hp = heal ? 1 : kDerivedStatLimit;
    }
    std::fill(target.Stats + kStatAffinity, target.Stats + kStatAffinity + 9, 1); // the weakest affinity: x 100
    std::fill(std::begin(target.RaceFlags), std::end(target.RaceFlags), 1);
    for (int entry = 100; entry <= 128; ++entry)
        actor.EffectTable[entry].value = kEffectExtreme;
    for (int entry = 10; entry <= 16; ++entry)
        actor.EffectTable[entry].value = 100;
    for (const int entry : { kEffectOverheat, kEffectBoost })
        actor.EffectTable[entry].value = kEffectExtreme;
    for (const int entry : { 103, 121 })
        target.EffectTable[entry].value = -kEffectExtreme; // a lowered guard raises the damage

    b.actorSlot = 0;
    b.currentSpell = std::make_unique<CSpell>();
    CSpell& spell = *b.currentSpell;
    spell.battle = &b;
    spell.attackCoef = spell.magicCoef = spell.defenceCoef = spell.mindCoef = GetParam().coefficient;
    spell.power = 1000;
    std::fill(std::begin(spell.elements), std::end(spell.elements), 1);
    spell.randomMin = 50;
    spell.randomMax = 150;
    std::fill(b.targetFlags, b.targetFlags + kSlotCount, 0);
    b.targetFlags[target.Slot] = 1;
    platform::SetRandomHook([](int n) { return n; }); // every roll at the top of its range
    b.ComputeDamage();
    b.ApplyDamage();
    platform::SetRandomHook(nullptr);

    const int64_t d = b.pendingHp[target.Slot];
    if (heal) {
        EXPECT_LT(d, 0);
        EXPECT_GT(target.Hp, 1) << "healed, not wrapped";
    } else {
        EXPECT_GT(d, 0);
        EXPECT_EQ(target.Hp, 0);
    }
    EXPECT_LE(std::abs(d), kBattleValueLimit);
    EXPECT_LE(target.Hp, kDerivedStatLimit + kBattleValueLimit);
}

INSTANTIATE_TEST_SUITE_P(
    AttackAndHeal, WorstCaseDamage, testing::Values(Extreme{ "attack", 1000 }, Extreme{ "heal", -1000 }), ParamName());

TEST(WorstCaseArithmetic, PercentageStepsStopAtTheBattleLimitInsteadOfWrapping)
{
    EXPECT_EQ(RaisedBy(kBattleValueLimit, 1000), kBattleValueLimit);
    EXPECT_EQ(RaisedBy(-kBattleValueLimit, 1000), -kBattleValueLimit);
    EXPECT_EQ(LoweredBy(kBattleValueLimit, -1000), kBattleValueLimit);
    EXPECT_EQ(MulDiv(kDerivedStatLimit, 100000, 1), kBattleValueLimit);
    // Below the limit a step is exact.
    EXPECT_EQ(RaisedBy(kDerivedStatLimit, 37), kDerivedStatLimit + kDerivedStatLimit * 37 / 100);
    EXPECT_EQ(MulDiv(-1999, 3, 1000), -5);
}

TEST(WorstCaseArithmetic, TheFastestGaugeStaysInRange)
{
    BattleWorld world;
    CUnit& unit = world.Member(0, 1);
    unit.Stats[kStatSpeed] = kDerivedStatLimit;
    for (int entry = 100; entry <= 128; ++entry)
        unit.EffectTable[entry].value = kEffectExtreme;
    CBattle& b = *world.battle;
    const int step = b.GaugeStep(b.GetStat(0, kStatSpeed, 1, 1));
    EXPECT_GT(step, kGaugeReady);
    for (int frame = 0; frame < 100; ++frame)
        b.AdvanceGauges();
    EXPECT_GT(b.gauges[0], kGaugeReady);
    // The closed form gives what the band-by-band count gives: 100 per band passed, and the rest shared.
    EXPECT_EQ(b.GaugeStep(100 + 100 + 200 + 300), 400);
    EXPECT_EQ(b.GaugeStep(100 + 100 + 200 + 301), 400 + 1 / 4);
    EXPECT_EQ(b.GaugeStep(100 + 5050 * 100 + 1), 10100 + 1 / 101);
}

class WorstCaseClock : public GameTest {
protected:
    WorstCaseClock() : GameTest(HarnessData::None) {}
};

TEST_F(WorstCaseClock, TheBattleClockHoldsTheLongestPlayTime)
{
    system.PlaySeconds = int(field_bounds::kPlaySeconds.high);
    system.SecondFrame = 59;
    EXPECT_EQ(battle_draw::PlayClock(system), int64_t(field_bounds::kPlaySeconds.high) * 60 + 59);
    EXPECT_GT(battle_draw::PlayClock(system), INT_MAX / 2) << "the menus turn circles by 2 and 4 times the clock";
    EXPECT_GT(battle_draw::SmoothAngle(system), 0.0);
}

} // namespace
