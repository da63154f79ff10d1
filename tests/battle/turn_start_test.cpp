/*
 * Checks what a unit's turn start does to its HP, MP and effect entries, and what leaving the
 * front row does. The fixture puts character 1 in slot 0; a test teaches it skills or sets
 * entries, calls BeginTurn and compares the results. A ScriptedRandom is created before the call
 * it covers: its pairs give the top of the range asked for and the number returned, and an empty
 * one stands for no draws. Several skills can act in one turn start, so some expected sums depend
 * on the order of its steps.
 */
#include "support/battle_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <vector>

/// Turn starts draw only for the few skills that roll; every test without them asserts that nothing is drawn.
class TurnStartTest : public testing::Test {
protected:
    TurnStartTest() { world.Member(0, 1); }
    CUnit& u() { return world.Unit(0); }
    /// The values an entry takes over consecutive turn starts.
    std::vector<int> Decay(int entry, int start, int turns)
    {
        // Sets this entry alone: skills learned and entries left by an earlier call in the same
        // test still count.
        u().EffectTable[entry].value = start;
        std::vector<int> seen;
        for (int i = 0; i < turns; ++i) {
            b.BeginTurn(0);
            seen.push_back(u().EffectTable[entry].value);
        }
        return seen;
    }
    BattleWorld world;
    CBattle& b = *world.battle;
};

// Each turn keeps 80 %, truncated toward zero: 32 becomes 25.6 and then 25. The truncation is what
// lets small values reach zero, since 1 x 80 / 100 gives 0 and -3 goes to -2, -1 and 0.
TEST_F(TurnStartTest, StatChangesWearOffTowardZero)
{
    ScriptedRandom noDraws{};
    EXPECT_EQ(Decay(10, 5, 5), (std::vector<int>{ 4, 3, 2, 1, 0 }));
    EXPECT_EQ(Decay(14, 50, 5), (std::vector<int>{ 40, 32, 25, 20, 16 }));
    EXPECT_EQ(Decay(16, -50, 1), (std::vector<int>{ -40 }));
    EXPECT_EQ(Decay(16, -3, 4), (std::vector<int>{ -2, -1, 0, 0 }));
    EXPECT_EQ(Decay(kEffectManaCharge, 50, 1), (std::vector<int>{ 40 }));
}

TEST_F(TurnStartTest, FrontSkill1101SlowsTheDecayAndTheManaChargeSlowerStill)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 1101, 1);
    EXPECT_EQ(Decay(11, 50, 1), (std::vector<int>{ 43 }));
    EXPECT_EQ(Decay(kEffectManaCharge, 50, 1), (std::vector<int>{ 43 }));
    // 50 x 87 / 100 is 43.5 and truncates to 43, the same as entry 11 above; only a start at 100
    // shows the 87 % itself.
    EXPECT_EQ(Decay(kEffectManaCharge, 100, 1), (std::vector<int>{ 87 }));
}

TEST_F(TurnStartTest, ClearsElementGuardsAndFearDrainsMp)
{
    ScriptedRandom noDraws{};
    for (int j = 0; j < kElementCount; ++j)
        u().EffectTable[kEffectElementGuard + j].value = 2;
    // A fear of 25,000 costs 3 MP, one more than the unit has, so the floor at 0 is reached.
    u().EffectTable[kEffectFear].value = 25000;
    u().Mp = 2;
    b.BeginTurn(0);
    // Guards are cleared outright: the ordinary decay would have left 1 of the 2.
    for (int j = 0; j < kElementCount; ++j)
        EXPECT_EQ(u().EffectTable[kEffectElementGuard + j].value, 0);
    EXPECT_EQ(u().Mp, 0) << "3 MP lost, but never below 0";
}

TEST_F(TurnStartTest, EnemiesDecayToo)
{
    world.Enemy(13).EffectTable[12].value = -10;
    ScriptedRandom rng{};
    b.BeginTurn(13);
    EXPECT_EQ(world.Unit(13).EffectTable[12].value, -8);
    b.BeginTurn(14); // empty: nothing happens
}

TEST_F(TurnStartTest, MoraleClimbsOnePerTurnUpToThreePerLevel)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 281, 1);
    // The fourth turn shows the limit of 3 for level 1, and that morale does not wear off as the
    // stat changes do.
    EXPECT_EQ(Decay(kEffectMorale, 0, 4), (std::vector<int>{ 1, 2, 3, 3 }));
    EXPECT_EQ(u().EffectTable[kEffectMorale].extra, 100);
}

TEST_F(TurnStartTest, Skill1073FeedsOnTheHoldersOwnAilmentsInTheFrontRow)
{
    struct Case {
        const char* name;
        int slot;
        int poison;
        int paralysis;
        int64_t hp;
        int64_t mp;
    };
    // The skill goes by the sum of poison and paralysis: 40,000 + 12,000 = 52,000. Slot 4 repeats
    // the strong case in the reserve, where nothing may change.
    constexpr Case kCases[] = {
        { "strong", 0, 40000, 12000, 500 + 100, 50 + 4 }, // 52,000: 10 % of HP, 3 + 1 MP
        { "weak", 0, 3000, 0, 500, 50 + 1 }, // below 5,000: MP only
        { "none", 0, 0, 0, 500, 50 },
        { "reserve", 4, 40000, 12000, 500, 50 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CUnit& m = world.Member(c.slot, 1 + c.slot);
        world.Learn(1 + c.slot, 1073, 1);
        // Half of the maximum in both, so no gain is cut off by the cap.
        m.Hp = 500;
        m.Mp = 50;
        m.EffectTable[kEffectPoison].value = c.poison;
        m.EffectTable[kEffectParalysis].value = c.paralysis;
        ScriptedRandom noDraws{};
        b.BeginTurn(c.slot);
        EXPECT_EQ(m.Hp, c.hp);
        EXPECT_EQ(m.Mp, c.mp);
    }
}

TEST_F(TurnStartTest, Skill205NeedsFiveKnockoutsInTheBattle)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 205, 2);
    u().Mp = 50;
    // One knockout short of the threshold, so the same skill must give nothing yet.
    b.partyKnockouts = 4;
    b.BeginTurn(0);
    EXPECT_EQ(u().Mp, 50);
    b.partyKnockouts = 5;
    b.BeginTurn(0);
    EXPECT_EQ(u().Mp, 52);
    EXPECT_EQ(u().EffectTable[10].value, 20);
    EXPECT_EQ(u().EffectTable[15].value, 0);
}

// Level 3 adds 3 MP past the maximum of 100. If the second turn start did not first cut MP back to
// 100, it would end higher than 103.
TEST_F(TurnStartTest, Skill299MayLiftMpAboveTheMaximumUntilAnotherRaise)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 299, 3);
    u().Hp = 600;
    u().Mp = 100;
    b.BeginTurn(0);
    EXPECT_EQ(u().Mp, 103);
    u().EffectTable[kEffectManaCharge].value = 40; // step 8 raises and lowers back to the maximum
    b.BeginTurn(0);
    EXPECT_EQ(u().Mp, 103) << "step 8 lowers to 100, then step 26 adds 3 again";
}

TEST_F(TurnStartTest, RandomTurnSkillsDrawOnlyWhenHeldInTheirOrder)
{
    world.Learn(1, 1081, 1);
    world.Learn(1, 296, 1);
    world.Learn(1, 261, 1);
    world.Learn(1, 316, 2);
    u().Mp = 50;
    // The last pair is a pick among six, 0 to 5, where 4 chooses entry 13.
    ScriptedRandom rng{ { 99, 19 }, { 99, 74 }, { 99, 75 }, { 5, 4 } };
    b.BeginTurn(0);
    // One gain and one loss cancel out, so this line alone cannot show that the rolls happened;
    // the exhausted script does.
    EXPECT_EQ(u().Mp, 50 + 1 - 1);
    EXPECT_EQ(u().EffectTable[13].value, 20) << "316 picks mind at 4";
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(TurnStartTest, HexSkillsRollOncePerEnemyAndNeverGoBelowMinusFifty)
{
    world.Learn(1, 135, 2); // attack hex: -8 before resistance
    world.Enemy(12).EffectTable[10].value = -48;
    CUnit& tough = world.Enemy(14);
    tough.Stats[kStatDownResist] = 80; // chance 0, amount -8 + 3 = -5: still draws
    world.Enemy(15).Stats[kStatDownResist] = 20; // chance 60, amount -8 + 0 = -8 (10 x -8 / 100 truncates to 0)
    // Enemies roll in slot order. A success draws a second number up to 20 for the spread of the
    // amount, a failure does not, hence the single draw for slot 14. Slot 12 succeeds with 79
    // against 80, and slot 15 with 59 against 60, where a spread of 0 turns -8 into -7.
    ScriptedRandom rng{ { 99, 79 }, { 20, 20 }, { 99, 0 }, { 99, 59 }, { 20, 0 } };
    b.BeginTurn(0);
    // -48 and a hex of about -8 would pass -50, where the entry stops.
    EXPECT_EQ(world.Unit(12).EffectTable[10].value, -50);
    EXPECT_EQ(tough.EffectTable[10].value, 0);
    EXPECT_EQ(world.Unit(15).EffectTable[10].value, -7);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(TurnStartTest, Skill319ParalysesCreaturesOfKindNineSurely)
{
    world.Learn(1, 319, 1);
    world.Enemy(12).RaceFlags[9] = 1;
    world.Enemy(13).Stats[kStatAilmentResist + kEffectParalysis] = 60; // chance 0, amount 350
    // The sure case still takes its draw, and even 99 succeeds. Slot 13 fails with the lowest draw
    // because its chance is 0, so it draws no spread.
    ScriptedRandom rng{ { 99, 99 }, { 20, 10 }, { 99, 0 } };
    b.BeginTurn(0);
    EXPECT_EQ(world.Unit(12).EffectTable[kEffectParalysis].value, 800);
    EXPECT_EQ(world.Unit(13).EffectTable[kEffectParalysis].value, 0);
}

TEST_F(TurnStartTest, RegenerationSkillsStopAtTheMaximum)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 228, 1); // + 10 %
    world.Learn(1, 336, 1); // + 14 %
    u().Hp = 900;
    b.BeginTurn(0);
    EXPECT_EQ(u().Hp, 1000);
    world.Learn(1, 310, 1); // halfway to the maximum, before 228
    u().Hp = 400;
    b.BeginTurn(0);
    // The order matters: 336 lifts 400 to 540, 310 adds half of the missing 460 to reach 770, and
    // 228 adds the last 100 for 870.
    EXPECT_EQ(u().Hp, 400 + 140 + 230 + 100);
}

TEST_F(TurnStartTest, Entry128RegeneratesAndSkill308ShakesOffAilments)
{
    ScriptedRandom noDraws{};
    world.Learn(1, 308, 1);
    u().Hp = 500;
    u().Mp = 10;
    u().EffectTable[128].value = 2;
    u().EffectTable[kEffectHeaviness] = { 300, 5 };
    // The same strength as the heaviness, yet it stays: the skill does not clear both ailments
    // here.
    u().EffectTable[kEffectPoison].value = 300;
    b.BeginTurn(0);
    EXPECT_EQ(u().EffectTable[kEffectHeaviness].value, 0);
    EXPECT_EQ(u().EffectTable[kEffectHeaviness].extra, 0);
    EXPECT_EQ(u().EffectTable[kEffectPoison].value, 300);
    EXPECT_EQ(u().EffectTable[10].value, 25);
    EXPECT_EQ(u().Mp, 10 + 3 + 2);
    EXPECT_EQ(u().Hp, 500 + 120);
}

// The order of the gains decides the result: HP first rises from 600 to 660, exactly the 66 %
// limit, which still counts, so skill 302 then fills it to 1,000 and TP drops to 9. Morale loses
// its value but keeps its second field.
TEST(LeaveFront, ClearsMoraleAndOverheatAndAppliesTheLeavingSkills)
{
    BattleWorld world;
    CUnit& u = world.Member(2, 1);
    world.Learn(1, 227, 1);
    world.Learn(1, 302, 1);
    u.EffectTable[kEffectMorale] = { 3, 100 };
    u.EffectTable[kEffectOverheat].value = 2;
    u.Hp = 600;
    u.Mp = 50;
    world.battle->OnLeaveFront(2);
    EXPECT_EQ(u.EffectTable[kEffectMorale].value, 0);
    EXPECT_EQ(u.EffectTable[kEffectMorale].extra, 100);
    EXPECT_EQ(u.EffectTable[kEffectOverheat].value, 0);
    EXPECT_EQ(u.Mp, 56);
    EXPECT_EQ(u.Hp, 1000) << "660 is at most 66 %: skill 302 restores all for 1 TP";
    EXPECT_EQ(u.Tp, 9);
}
