// The rules of the enemy skills on HP, MP, gauges and effect entries, run by the battle's hit step.
#include "support/hit_step.h"

#include <gtest/gtest.h>

namespace {

// Tests stand in for the roll: they write `targetFlags` and `pendingHp` by hand, then call `Rule`
// to see what the skill's rule leaves there, or `Hit` to see the pending changes land in HP. A
// positive pending value is damage, a negative one healing.
class LateSkillVitalsTest : public HitStepTest {
protected:
    LateSkillVitalsTest()
    {
        for (int slot = 0; slot < kFrontSlots; ++slot)
            Seat(w.Member(slot, slot + 1));
        // One reserve member tells the front-only rules from those that reach the whole party.
        // Slots 5 and 15 stay empty for the checks on empty slots.
        Seat(w.Member(6, 7));
        for (const int slot : { 12, 13, 14 })
            Seat(w.Enemy(slot));
    }
    static void Seat(CUnit& u)
    {
        // HP starts 200 below its maximum, so a heal can be seen to stop there, and MP is odd, so
        // halving shows its rounding: 91 becomes 45.
        u.Stats[kStatMaxHp] = 1000;
        u.Hp = 800;
        u.Stats[kStatMaxMp] = 100;
        u.Mp = 91;
    }
    // Dereferences the slot unchecked, so it is for seated slots only; an emptied one is read
    // through `b.units`.
    CUnit& U(int slot) { return *b.units[slot]; }
};

TEST_F(LateSkillVitalsTest, TheDrainReplacesTheCastersChangeByTheTargetsDamageUnshown)
{
    // The caster's own 99 is there to be lost: adding would give 99 - 350 = -251, replacing gives
    // -350.
    b.pendingHp[0] = 350;
    b.pendingHp[12] = 99;
    Rule(20099, 12, 0);
    EXPECT_EQ(b.pendingHp[12], -350);
    EXPECT_EQ(b.targetFlags[12], 100);

    // The miss is set up as 0 damage, not as a flag of -1: the rule goes by the target's pending
    // HP.
    b.pendingHp[1] = 0;
    b.pendingHp[13] = 5;
    Rule(20099, 13, 1);
    EXPECT_EQ(b.pendingHp[13], 5) << "a miss drains nothing";
    EXPECT_EQ(b.targetFlags[13], 0);
}

TEST_F(LateSkillVitalsTest, PinningAndHalvingHp)
{
    b.targetFlags[1] = -1;
    Rule(20102, 12, 1);
    EXPECT_EQ(U(1).Hp, 1) << "hit or not";

    U(0).Hp = 7;
    U(2).Hp = 9;
    // A positive flag is a hit, 100 as well as 1. The rule walks the front though aimed at slot 0:
    // 7 / 2 = 3 and 9 / 2 = 4, while -1 and 0 keep their HP.
    b.targetFlags[0] = 1, b.targetFlags[1] = -1, b.targetFlags[2] = 100, b.targetFlags[3] = 0;
    U(1).Hp = 40;
    Rule(20103, 12, 0);
    EXPECT_EQ(U(0).Hp, 3);
    EXPECT_EQ(U(1).Hp, 40);
    EXPECT_EQ(U(2).Hp, 4);
    EXPECT_EQ(U(3).Hp, 800);

    Hit(20153, 12, 0);
    for (int slot = 0; slot < kFrontSlots; ++slot)
        EXPECT_EQ(U(slot).Hp, 1);
    EXPECT_EQ(U(6).Hp, 800) << "the front only";

    // The front already stands at 1 HP, so slot 6 alone shows the wider reach.
    Hit(20113, 12, 0);
    EXPECT_EQ(U(6).Hp, 1) << "the reserve too";
    for (const int k : b.knockedOut)
        EXPECT_EQ(k, 0) << "1 HP knocks no one out";
}

TEST_F(LateSkillVitalsTest, HealsTheCasterOrTheEnemySideByTheirMaximum)
{
    for (const int skill : { 20117, 20123 }) {
        SCOPED_TRACE(skill);
        U(12).Stats[kStatMaxHp] = 1'000'001;
        // Zeroed on each pass, or the second skill could pass on the first one's heal.
        b.pendingHp[12] = 0;
        Rule(skill, 12, 12);
        EXPECT_EQ(b.pendingHp[12], -500'000);
    }

    std::fill(std::begin(b.pendingHp), std::end(b.pendingHp), 0);
    U(12).Stats[kStatMaxHp] = 1000;
    U(13).Stats[kStatMaxHp] = 555;
    // The last argument acts as a percentage: 1,000 * 20 / 100 = 200 and 555 * 20 / 100 = 111. The
    // empty slot 15 gets nothing.
    Rule(20118, 12, 12, 20);
    EXPECT_EQ(b.pendingHp[12], -200);
    EXPECT_EQ(b.pendingHp[13], -111);
    EXPECT_EQ(b.pendingHp[15], 0);

    std::fill(std::begin(b.pendingHp), std::end(b.pendingHp), 0);
    U(13).Stats[kStatMaxHp] = 10'000;
    Rule(20144, 12, 13, 33);
    EXPECT_EQ(b.pendingHp[13], -3'300);
}

TEST_F(LateSkillVitalsTest, TheMindEaterHalvesAHitTargetsMpAndHealsTheCasterThatManyPercent)
{
    b.targetFlags[0] = 1;
    // 91 MP halve to 45, and 45 percent of the caster's maximum of 1,000 is the heal of 450.
    Hit(20121, 12, 0);
    EXPECT_EQ(U(0).Mp, 45);
    EXPECT_EQ(b.targetFlags[12], 1);
    EXPECT_EQ(U(12).Hp, 1000) << "800 + 450, capped at the maximum";

    b.targetFlags[0] = -1;
    U(12).Hp = 800;
    std::fill(std::begin(b.pendingHp), std::end(b.pendingHp), 0);
    Hit(20121, 12, 0);
    EXPECT_EQ(U(0).Mp, 45) << "a miss keeps the MP";
    EXPECT_EQ(b.targetFlags[12], 1) << "and shows a heal of 0";
    EXPECT_EQ(U(12).Hp, 800);
}

TEST_F(LateSkillVitalsTest, TheSacrificeHealsEveryEnemyTenTimesTheDamageCapped)
{
    U(12).Hp = 100;
    U(13).Hp = 950;
    // The heal of 10 * 120 = 1,200 is more than either wounded enemy lacks, so both stop at 1,000.
    b.pendingHp[0] = 120;
    Hit(20127, 12, 0);
    EXPECT_EQ(U(0).Hp, 680);
    EXPECT_EQ(U(12).Hp, 1000);
    EXPECT_EQ(U(13).Hp, 1000);
    EXPECT_EQ(b.targetFlags[14], 100);
}

TEST_F(LateSkillVitalsTest, TheBloodPactHalvesTheAllyAndRaisesTheCastersChangesCapped)
{
    U(12).EffectTable[kEffectAttackChange].value = 70;
    U(12).EffectTable[kEffectAttackChange + 4].value = -50;
    // The raise is 40 with a ceiling of 100: 70 stops at 100, an empty entry becomes 40 and -50
    // becomes -10.
    Rule(20136, 12, 13);
    EXPECT_EQ(U(13).Hp, 400);
    EXPECT_EQ(U(12).EffectTable[kEffectAttackChange].value, 100);
    EXPECT_EQ(U(12).EffectTable[kEffectAttackChange + 1].value, 40);
    EXPECT_EQ(U(12).EffectTable[kEffectAttackChange + 4].value, -10);
}

TEST_F(LateSkillVitalsTest, TheLifeCutterTakesTheDamageOffTheMaximumToNoLessThanOne)
{
    for (const int skill : { 20148, 20149 }) {
        SCOPED_TRACE(skill);
        U(0).Stats[kStatMaxHp] = 400;
        U(0).Hp = 400;
        U(1).Stats[kStatMaxHp] = 1000;
        U(1).Hp = 1000;
        // This damage exceeds the maximum: 400 - 500 stops at 1, while HP falls to 0. Slot 1 is
        // cut too, though not aimed at, since the rule follows the pending damage.
        b.pendingHp[0] = 500;
        b.pendingHp[1] = 300;
        Hit(skill, 12, 0);
        EXPECT_EQ(U(0).Stats[kStatMaxHp], 1);
        EXPECT_EQ(U(0).Hp, 0);
        EXPECT_EQ(b.knockedOut[0], 1);
        EXPECT_EQ(U(1).Stats[kStatMaxHp], 700);
        EXPECT_EQ(U(1).Hp, 700);
        EXPECT_EQ(U(2).Stats[kStatMaxHp], 1000) << "no damage, no cut";
    }
}

TEST_F(LateSkillVitalsTest, GaugeRules)
{
    b.gauges[0] = 3000, b.gauges[1] = 9000, b.gauges[5] = 4000;
    Rule(20081, 12, 0);
    EXPECT_EQ(b.gauges[0], 0);
    EXPECT_EQ(b.gauges[1], 0);
    EXPECT_EQ(b.gauges[5], 4000) << "not a front slot";

    b.gauges[12] = 2000, b.gauges[13] = 12000, b.gauges[14] = 9999, b.gauges[15] = 0;
    // The rule lifts a seated enemy's gauge to at least 10,000: 9,999 rises, 12,000 stays. `Hit`
    // is needed because the step writes the caster's 5,000 after the rule has run.
    Hit(20109, 12, 12);
    EXPECT_EQ(b.gauges[13], 12000);
    EXPECT_EQ(b.gauges[14], 10000);
    EXPECT_EQ(b.gauges[15], 0) << "an empty slot stays";
    EXPECT_EQ(b.gauges[12], 5000) << "the caster's own gauge after acting lands last";
    EXPECT_EQ(U(12).Hp, 1);
}

TEST_F(LateSkillVitalsTest, MpRulesActOnHitTargetsOrWholeRanges)
{
    U(0).Mp = 7;
    b.targetFlags[0] = 1;
    Rule(20091, 12, 0);
    EXPECT_EQ(U(0).Mp, 3);
    b.targetFlags[1] = -1;
    Rule(20091, 12, 1);
    Rule(20108, 12, 1);
    EXPECT_EQ(U(1).Mp, 91) << "a missed target keeps its MP";
    Rule(20108, 12, 0);
    EXPECT_EQ(U(0).Mp, 0);

    U(0).Mp = 1, U(1).Mp = 5, U(2).Mp = 5;
    b.targetFlags[0] = 1, b.targetFlags[1] = 100, b.targetFlags[2] = -1;
    // 5 MP going to 3 tells this rule from the halving of 20091, which would leave 2.
    Rule(20104, 12, 0);
    EXPECT_EQ(U(0).Mp, 0);
    EXPECT_EQ(U(1).Mp, 3);
    EXPECT_EQ(U(2).Mp, 5);

    Rule(20152, 12, 0);
    EXPECT_EQ(U(3).Mp, 0);
    EXPECT_EQ(U(6).Mp, 91) << "the front only";
    Rule(20112, 12, 0);
    EXPECT_EQ(U(6).Mp, 0);
    EXPECT_EQ(U(12).Mp, 91) << "the party only";
}

TEST_F(LateSkillVitalsTest, TheManaCollapseLowersTheMaximumWithoutFloorAndMpToNoLessThanZero)
{
    U(0).Stats[kStatMaxMp] = 1, U(0).Mp = 1;
    U(1).Stats[kStatMaxMp] = 10, U(1).Mp = 5;
    U(2).Stats[kStatMaxMp] = 10, U(2).Mp = 10;
    // The maximum loses 2, even below zero. MP then comes down to the new maximum but not under 0:
    // 10 becomes 8, while 5 still fits.
    Rule(20150, 12, 0);
    EXPECT_EQ(U(0).Stats[kStatMaxMp], -1);
    EXPECT_EQ(U(0).Mp, 0);
    EXPECT_EQ(U(1).Stats[kStatMaxMp], 8);
    EXPECT_EQ(U(1).Mp, 5);
    EXPECT_EQ(U(2).Mp, 8);
    EXPECT_EQ(U(6).Stats[kStatMaxMp], 100);
}

TEST_F(LateSkillVitalsTest, DespairTakesTheFrightenedFrontMembersOutOfTheBattle)
{
    U(0).EffectTable[kEffectFear].value = 1;
    U(2).EffectTable[kEffectFear].value = 5000;
    U(6).EffectTable[kEffectFear].value = 5000;
    Hit(20106, 12, 0);
    EXPECT_EQ(U(0).Hp, 800) << "no HP is touched";
    // Removal waits for this call. HP is checked before it, because `U(0)` would afterwards
    // dereference an empty slot.
    b.UpdateAfterAction();
    EXPECT_FALSE(b.units[0]);
    EXPECT_TRUE(b.units[1]);
    EXPECT_FALSE(b.units[2]);
    EXPECT_TRUE(b.units[6]) << "the reserve is not reached";
    EXPECT_EQ(b.partyKnockouts, 2);
}

TEST_F(LateSkillVitalsTest, EffectEntryRules)
{
    U(0).EffectTable[kEffectParalysis] = { 10, 4 };
    Rule(20137, 12, 0);
    EXPECT_EQ(U(0).EffectTable[kEffectParalysis].value, 8000);
    EXPECT_EQ(U(0).EffectTable[kEffectParalysis].extra, 4);
    EXPECT_EQ(U(3).EffectTable[kEffectParalysis].value, 8000);
    EXPECT_EQ(U(6).EffectTable[kEffectParalysis].value, 0);

    CUnit& e = U(13);
    e.EffectTable[kEffectPoison] = { 500, 3 };
    e.EffectTable[kEffectAttackChange + 1] = { 30, 2 };
    e.EffectTable[kEffectAttackChange + 3] = { -20, 2 };
    e.EffectTable[kEffectAttackChange + 5] = { -20, 2 };
    // Poison loses its value and `extra`, a lowered change its value only, and a raised change
    // stays.
    Rule(20119, 12, 12);
    EXPECT_EQ(e.EffectTable[kEffectPoison].value, 0);
    EXPECT_EQ(e.EffectTable[kEffectPoison].extra, 0);
    EXPECT_EQ(e.EffectTable[kEffectAttackChange + 1].value, 30);
    EXPECT_EQ(e.EffectTable[kEffectAttackChange + 3].value, 0);
    EXPECT_EQ(e.EffectTable[kEffectAttackChange + 3].extra, 2);
    EXPECT_EQ(e.EffectTable[kEffectAttackChange + 5].value, -20) << "HIT is not among the five";

    CUnit& m = U(1);
    m.EffectTable[kEffectAttackChange + 4] = { -30, 2 };
    m.EffectTable[kEffectMorale] = { 5, 1 };
    m.EffectTable[kEffectOverheat] = { 4, 0 };
    m.EffectTable[kEffectManaCharge] = { 2, 9 };
    // Entries 49 and 50 mark an edge of what the rule clears: 49 goes, 50 stays.
    m.EffectTable[49] = { 1, 1 };
    m.EffectTable[50] = { 1, 1 };
    Rule(20161, 12, 0);
    EXPECT_EQ(m.EffectTable[kEffectAttackChange + 4].value, -30);
    EXPECT_EQ(m.EffectTable[kEffectMorale].value, 0);
    EXPECT_EQ(m.EffectTable[kEffectMorale].extra, 0);
    EXPECT_EQ(m.EffectTable[kEffectOverheat].value, 0);
    EXPECT_EQ(m.EffectTable[kEffectManaCharge].extra, 0);
    EXPECT_EQ(m.EffectTable[49].value, 0);
    EXPECT_EQ(m.EffectTable[50].value, 1);

    CUnit& c = U(12);
    c.EffectTable[kEffectAttackChange] = { 5, 3 };
    c.EffectTable[kEffectAttackChange + 2] = { 100, 3 };
    Rule(20130, 12, 0);
    EXPECT_EQ(c.EffectTable[kEffectAttackChange].value, 6);
    EXPECT_EQ(c.EffectTable[kEffectAttackChange + 2].value, 100);
    Rule(20160, 12, 0);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(c.EffectTable[kEffectAttackChange + k].value, 0);
    EXPECT_EQ(c.EffectTable[kEffectAttackChange].extra, 3) << "the extras stay";
}

} // namespace
