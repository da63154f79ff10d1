/*
 * These tests check what a caster's learned skills, equipped items, MP and unit state do to an
 * action while it is being created. The fixture puts one roster member in an actor slot, a test
 * teaches or equips that member first, and only then creates the spell and reads its cost, target,
 * coefficients and effects. State set after creation is not seen unless the bonuses are applied
 * again.
 */
#include "support/battle_fixture.h"

#include <gtest/gtest.h>

class CasterBonusesTest : public testing::Test {
protected:
    CasterBonusesTest()
    {
        world.Member(0, 1);
        b.actorSlot = 0;
    }
    // Returns the battle's current spell, so read what you need before the next call puts another
    // spell there.
    const CSpell& Create(int number)
    {
        b.CreateSpell(number, 1, &b);
        return *b.currentSpell;
    }
    BattleWorld world;
    // Bound to what `world` owns, so `world` has to be declared first.
    CBattle& b = *world.battle;
};

TEST_F(CasterBonusesTest, AllOpponentsAndPowerUpCostOneMpEachOnlyWithMpLeft)
{
    world.Learn(1, 1014, 1);
    world.Learn(1, 1023, 1);
    const CSpell& attack = Create(10000);
    EXPECT_EQ(attack.mpCost, 2);
    EXPECT_EQ(attack.TargetKind, kTargetAllOpponents);
    EXPECT_EQ(attack.attackCoef, 130);
    EXPECT_EQ(attack.power, 130);
    EXPECT_EQ(Create(10011).magicCoef, 130);

    // With no MP neither skill works: the cost, target and coefficient are the plain ones, which
    // shows that the 130 above is 100 plus 30.
    world.Unit(0).Mp = 0;
    const CSpell& tired = Create(10000);
    EXPECT_EQ(tired.mpCost, 0);
    EXPECT_EQ(tired.TargetKind, kTargetOneOpponent);
    EXPECT_EQ(tired.attackCoef, 100);
}

TEST_F(CasterBonusesTest, Skill1111DoublesTheCostAfterTheOthers)
{
    world.Learn(1, 1014, 1);
    world.Learn(1, 1023, 1);
    world.Learn(1, 1111, 1);
    // The doubling comes last: (1 + 1) x 2 = 4.
    EXPECT_EQ(Create(10010).mpCost, 4);
}

TEST_F(CasterBonusesTest, Skill206WidensTheRandomRange)
{
    world.Learn(1, 206, 3);
    const CSpell& attack = Create(10000);
    // The maximum without the skill is 110, as the enemy caster below shows, so level 3 adds 30.
    EXPECT_EQ(attack.randomMax, 140);
    EXPECT_EQ(attack.randomMin, 75);
}

TEST_F(CasterBonusesTest, AilmentSkillsAndItemsNeedCoefficients)
{
    world.Learn(1, 141, 1); // paralysis
    world.Learn(1, 148, 1); // defence down
    world.Equip(1, 18); // poison, the common dose
    world.Equip(1, 24); // instant death, the strong dose
    const CSpell& attack = Create(10000);
    EXPECT_EQ(attack.effects[kEffectParalysis].amount, 5000);
    EXPECT_EQ(attack.effects[kEffectParalysis].chance, 25);
    EXPECT_EQ(attack.effects[kEffectParalysis].duration, 100);
    EXPECT_EQ(attack.effects[11].amount, -12);
    EXPECT_EQ(attack.effects[11].chance, 66);
    EXPECT_EQ(attack.effects[kEffectPoison].amount, 5000);
    EXPECT_EQ(attack.effects[kEffectPoison].chance, 20);
    EXPECT_EQ(attack.effects[kEffectInstantDeath].amount, 6600);
    EXPECT_EQ(attack.effects[kEffectInstantDeath].chance, 8);

    // Creation has already added the item's poison, so the entry is cleared and the bonuses run
    // again without an attack coefficient.
    b.CreateSpell(10000, 1, &b);
    b.currentSpell->attackCoef = 0;
    b.currentSpell->effects[kEffectPoison] = {};
    b.currentSpell->ApplyCasterBonuses();
    EXPECT_EQ(b.currentSpell->effects[kEffectPoison].amount, 0);
}

TEST_F(CasterBonusesTest, EnemyCastersAreNeverChanged)
{
    world.Enemy(12).Mp = 50;
    b.actorSlot = 12;
    const CSpell& attack = Create(10000);
    EXPECT_EQ(attack.mpCost, 0);
    EXPECT_EQ(attack.randomMax, 110);
}

TEST_F(CasterBonusesTest, ThePoisoningFollowUpAddsItsRowsOnTopOfTheBonuses)
{
    world.Learn(1, 140, 1);
    const CSpell& followUp = Create(10012);
    EXPECT_EQ(followUp.effects[kEffectPoison].amount, 15000);
    EXPECT_EQ(followUp.effects[kEffectPoison].chance, 90);
    EXPECT_EQ(followUp.effects[kEffectPoison].duration, 100);
    EXPECT_EQ(followUp.effects[kEffectParalysis].amount, 4000);
    EXPECT_EQ(followUp.gaugeAfter, -1);
    EXPECT_TRUE(followUp.elements[kElementNature] >= 1);
}

TEST_F(CasterBonusesTest, CostsThatDependOnTheCaster)
{
    world.Unit(0).MpRegen = 12;
    world.Unit(0).EffectTable[kEffectOverheat].value = 3;
    const CSpell& concentrate = Create(10060);
    // Twice the regeneration of 12, negated: a negative cost.
    EXPECT_EQ(concentrate.mpCost, -24);
    EXPECT_EQ(concentrate.gaugeAfter, 5000);
    EXPECT_EQ(Create(10020).mpCost, 3);
    world.Enemy(13);
    b.actorSlot = 13;
    EXPECT_EQ(Create(10060).gaugeAfter, 1000) << "an enemy that concentrates acts again sooner";
}

TEST(SpellScreen, SlotCentres)
{
    EXPECT_EQ(CSpell::SlotX(0), 80);
    EXPECT_EQ(CSpell::SlotX(3), 620);
    EXPECT_EQ(CSpell::SlotY(3), 510);
    EXPECT_EQ(CSpell::SlotX(14), 650);
    EXPECT_EQ(CSpell::SlotY(14), 380);
    EXPECT_EQ(CSpell::SlotX(16), 525);
    EXPECT_EQ(CSpell::SlotY(16), 260);
}
