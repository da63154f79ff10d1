/*
 * Checks which battle slots an action covers and which of those it then hits. Both answers land in
 * the battle's targetFlags: 1 for a covered or hit slot, 0 for one left out, -1 for a miss. The
 * first suite runs a table of cases through MarkTargets without placing units. The second gives
 * slot 0 a spell, scripts the random numbers, calls RollHits and reads the flags and what two
 * passives changed.
 */
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct MarkCase {
    const char* name;
    int kind;
    int target;
    int actor;
    std::vector<int> covered;
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Lists the slots flagged 1 in ascending order, so the expected lists must ascend too. A flag
// other than 0 or 1 fails the calling test.
std::vector<int> Covered(const CBattle& b)
{
    std::vector<int> slots;
    for (int s = 0; s < kSlotCount; ++s) {
        EXPECT_TRUE(b.targetFlags[s] == 0 || b.targetFlags[s] == 1);
        if (b.targetFlags[s] == 1)
            slots.push_back(s);
    }
    return slots;
}

// Slots 0 to 3 are the party's front row, 12 to 14 the enemies' front and 15 and 16 their back
// row. Sides are relative to the actor: kind 3 covers 12 to 16 from slot 2, but 0 to 3 from slot
// 16.
const MarkCase kMarkCases[] = {
    { "PartySingle", 0, 13, 1, { 13 } },
    { "PartyRowFront", 1, 13, 0, { 12, 13, 14 } },
    { "PartyRowBack", 2, 16, 0, { 15, 16 } },
    { "PartyAll", 3, 12, 2, { 12, 13, 14, 15, 16 } },
    { "PartyOneAlly", 10, 2, 0, { 2 } },
    { "PartyOwnRow", 11, 0, 3, { 0, 1, 2, 3 } },
    { "PartyOwnSide", 13, 0, 3, { 0, 1, 2, 3 } },
    { "PartySelf", 20, 12, 3, { 3 } },
    { "Everyone", 30, 0, 0, { 0, 1, 2, 3, 12, 13, 14, 15, 16 } },
    { "EnemySingle", 0, 2, 14, { 2 } },
    { "EnemyRowIgnoresTarget", 1, 15, 12, { 0, 1, 2, 3 } },
    { "EnemyAllIsTheFrontRow", 3, 9, 16, { 0, 1, 2, 3 } },
    { "EnemyOneAlly", 10, 16, 12, { 16 } },
    { "EnemyOwnRow", 12, 15, 12, { 15, 16 } },
    { "EnemyOwnSide", 13, 0, 12, { 12, 13, 14, 15, 16 } },
    { "UnknownKind", 7, 12, 0, {} },
};

class MarkTargetsTest : public testing::TestWithParam<MarkCase> {};

} // namespace

TEST_P(MarkTargetsTest, CoversTheSlotsOfTheKindWhetherOrNotTheyHoldUnits)
{
    BattleWorld world;
    const MarkCase& c = GetParam();
    // No case covers slot 7, so MarkTargets must clear this leftover or Covered fails on it.
    world.battle->targetFlags[7] = -1;
    world.battle->MarkTargets(c.kind, c.target, c.actor);
    EXPECT_EQ(Covered(*world.battle), c.covered);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarkTargetsTest, testing::ValuesIn(kMarkCases), ParamName());

class RollHitsTest : public testing::Test {
protected:
    RollHitsTest()
    {
        world.Member(0, 1);
        b.actorSlot = 0;
        b.CreateSpell(10000, 1, &b);
    }
    BattleWorld world;
    // Declared after world, since members initialise in declaration order and this reference reads
    // world.battle.
    CBattle& b = *world.battle;
};

// A draw hits when it is below the chance: 49 against 50 hits slot 12, while 50 misses slot 14.
TEST_F(RollHitsTest, OneDrawPerOccupiedCoveredSlotAgainstAccuracyOverEvasion)
{
    world.Enemy(12);
    world.Enemy(14);
    b.currentSpell->TargetKind = kTargetOpponentRow;
    b.targetSlot = 12;
    // Accuracy 100 against evasion 100: chance 50.
    ScriptedRandom rng{ { 99, 49 }, { 99, 50 } };
    b.RollHits();
    EXPECT_EQ(b.targetFlags[12], 1);
    EXPECT_EQ(b.targetFlags[13], 0) << "empty covered slot";
    EXPECT_EQ(b.targetFlags[14], -1);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(RollHitsTest, AccuracyAndEvasionChangesWeighTwice)
{
    CUnit& target = world.Enemy(12);
    target.EffectTable[16].value = 100; // evasion 200 after the change, 400 in the roll
    world.Unit(0).EffectTable[15].value = 100; // accuracy 200, then 400
    b.targetSlot = 12;
    // chance = 400 x 100 / 500 = 80
    ScriptedRandom rng{ { 99, 79 } };
    b.RollHits();
    EXPECT_EQ(b.targetFlags[12], 1);
    // A draw equal to the chance misses, and the 1 left by the first call is replaced.
    ScriptedRandom again{ { 99, 80 } };
    b.RollHits();
    EXPECT_EQ(b.targetFlags[12], -1);
}

TEST_F(RollHitsTest, TenThousandAccuracyIgnoresEvasionButStillDraws)
{
    world.Enemy(12).Stats[kStatEvasion] = 100000;
    b.targetSlot = 12;
    // The spell's accuracy adds to the actor's 100 and makes exactly 10,000, where even the top
    // draw of 99 hits.
    b.currentSpell->accuracy = 10000 - 100;
    {
        ScriptedRandom rng{ { 99, 99 } };
        b.RollHits();
        EXPECT_EQ(b.targetFlags[12], 1);
        EXPECT_TRUE(rng.Exhausted());
    }
    b.currentSpell->accuracy = 9999 - 100;
    // chance = 9,999 x 100 / 100,100 = 9
    ScriptedRandom rng{ { 99, 9 } };
    b.RollHits();
    EXPECT_EQ(b.targetFlags[12], -1) << "9,999 is rolled against the evasion";
}

TEST_F(RollHitsTest, FearPassiveGrantsOnceWhenAFearedUnitIsHit)
{
    world.Learn(1, 239, 2);
    CUnit& actor = world.Unit(0);
    // Level 2 grants 2 MP and 20 on entries 10 and 11. From 97 a second grant would reach at least
    // 100, and 90 + 20 shows entry 10 stopping at 100.
    actor.Mp = 97;
    actor.EffectTable[10].value = 90;
    for (int slot : { 12, 13 })
        world.Enemy(slot).EffectTable[kEffectFear].value = 5;
    b.currentSpell->TargetKind = kTargetOpponentRow;
    b.targetSlot = 12;
    // Fear lowers the targets' evasion to 92: chance 52.
    ScriptedRandom rng{ { 99, 0 }, { 99, 0 } };
    b.RollHits();
    EXPECT_EQ(actor.Mp, 99);
    EXPECT_EQ(actor.EffectTable[10].value, 100);
    EXPECT_EQ(actor.EffectTable[11].value, 20) << "once per action, not per feared unit";
}

TEST_F(RollHitsTest, FearPassiveGrantsNothingWhenTheFearedUnitWasMissed)
{
    world.Learn(1, 239, 1);
    world.Enemy(12).EffectTable[kEffectFear].value = 5;
    world.Enemy(12).Stats[kStatEvasion] = 10000;
    b.targetSlot = 12;
    ScriptedRandom rng{ { 99, 50 } };
    b.RollHits();
    // Asserted first, because the missing grant proves nothing unless the roll really missed.
    ASSERT_EQ(b.targetFlags[12], -1);
    EXPECT_EQ(world.Unit(0).EffectTable[10].value, 0);
}

TEST_F(RollHitsTest, DispelPassiveRollsForEachRaisedStatOfEachHitUnit)
{
    world.Learn(1, 242, 2); // 40 % per raised entry
    CUnit& target = world.Enemy(12);
    target.EffectTable[10] = { 30, 4 };
    target.EffectTable[11].value = -20; // lowered: no roll
    target.EffectTable[13] = { 5, 2 };
    b.targetSlot = 12;
    // The hit roll comes first, then one draw per raised entry in ascending order: 39 is below 40
    // and clears entry 10, 40 leaves entry 13 alone.
    ScriptedRandom rng{ { 99, 0 }, { 99, 39 }, { 99, 40 } };
    b.RollHits();
    EXPECT_EQ(target.EffectTable[10].value, 0);
    EXPECT_EQ(target.EffectTable[10].extra, 4) << "the second field stays";
    EXPECT_EQ(target.EffectTable[11].value, -20);
    EXPECT_EQ(target.EffectTable[13].value, 5);
    EXPECT_TRUE(rng.Exhausted());
}

TEST_F(RollHitsTest, DispelPassiveNeedsAnAttackOrMagicCoefficient)
{
    world.Learn(1, 242, 5);
    world.Enemy(12).EffectTable[10].value = 30;
    b.targetSlot = 12;
    b.currentSpell->attackCoef = 0;
    b.currentSpell->defenceCoef = 100;
    // One draw for the hit and none for the dispel, although the target has a raised entry.
    ScriptedRandom rng{ { 99, 0 } };
    b.RollHits();
    EXPECT_EQ(world.Unit(12).EffectTable[10].value, 30);
    EXPECT_TRUE(rng.Exhausted());
}
