/*
 * Follows one action from stats to hit points. ComputeDamage works out an amount for each slot
 * flagged as hit and leaves it in pendingHp, positive for damage and negative for healing, with
 * the hit class beside it. ApplyDamage then moves the pending amounts into Hp, and MarkKnockouts
 * flags units left at 0. The modifier table starts from one prepared hit worth 800 and varies its
 * conditions, so the difference shows what they do. Scripted random draws fix both the chance
 * results and the order in which they are asked for.
 */
#include "support/battle_fixture.h"
#include "support/param_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

/// One physical hit at power 100 from an attacker with attack 1,000 on a target with defence 400 and a defence
/// ratio of 50 %: 800 before any modifier. The random range is pinned to 100 % (one draw of r(0) per hit slot).
struct Hit {
    // The direction matters because many skills and items act only for the attacker or only for
    // the target. Member 1 in slot 0 is the party's side in both directions, so a table entry can
    // give it a skill without asking which side it is on.
    explicit Hit(bool partyAttacks)
    {
        if (partyAttacks) {
            world.Member(0, 1);
            world.Enemy(12);
            b.actorSlot = 0;
            b.targetSlot = 12;
        } else {
            world.Enemy(12);
            world.Member(0, 1);
            b.actorSlot = 12;
            b.targetSlot = 0;
        }
        // The action is filled in by hand rather than created from a number, so the terms of the
        // hit are the ones set here. Offence is 1000 × 100 % = 1000, defence 400 × 50 % = 200,
        // which leaves 800.
        b.currentSpell = std::make_unique<CSpell>();
        spell().battle = &b;
        spell().attackCoef = 100;
        spell().defenceRatio = 50;
        spell().power = 100;
        spell().elements[kElementPhysical] = 1;
        spell().randomMin = spell().randomMax = 100;
        actor().Stats[kStatAttack] = 1000;
        target().Stats[kStatDefence] = 400;
        // A flag of 1 marks a slot as hit, -1 as missed and 0 as not aimed at. ComputeDamage goes
        // by these flags, so a test that wants another target has to move the flag.
        std::fill(b.targetFlags, b.targetFlags + kSlotCount, 0);
        b.targetFlags[b.targetSlot] = 1;
    }
    CSpell& spell() { return *b.currentSpell; }
    // Looked up by slot on each call, so the result follows later changes to actorSlot or
    // targetSlot.
    CUnit& actor() { return world.Unit(b.actorSlot); }
    CUnit& target() { return world.Unit(b.targetSlot); }

    // Must stay above the reference below: members are initialised in the order of their
    // declaration, and b is bound to the battle this one owns.
    BattleWorld world;
    CBattle& b = *world.battle;
};

// The setup is a plain function pointer, so the lambdas in the table cannot capture anything and
// have to reach everything through the Hit they are given. In hitClass, 1 stands for a weak hit,
// 10 for a resisted one and 0 for neither.
struct ModifierCase {
    const char* name;
    bool partyAttacks;
    void (*setup)(Hit&);
    int64_t damage;
    int hitClass = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModifierCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ModifierCase& c, std::ostream* os)
{
    *os << c.name;
}

// clang-format off
const ModifierCase kModifierCases[] = {
    { "Plain", true, [](Hit&) {}, 800 },
    // stat changes in play
    { "AttackerBuff", true, [](Hit& h) { h.actor().EffectTable[10].value = 50; }, 1300 },
    { "AttackerDebuffAsDoubleRaise", true, [](Hit& h) {
        // The loss of 20 % is turned round and doubled: 1000 becomes 1400, less 200 defence.
        h.actor().EffectTable[10].value = -20; h.actor().EffectTable[117].value = 1; }, 1200 },
    { "AttackDebuffAsRaise108", true, [](Hit& h) {
        // Turned round but not doubled: 1200 less 200.
        h.actor().EffectTable[10].value = -20; h.actor().EffectTable[108].value = 1; }, 1000 },
    { "TargetDefenceDebuff", true, [](Hit& h) { h.target().EffectTable[11].value = -50; }, 900 },
    { "Skill216IgnoresTargetRaises", true, [](Hit& h) {
        // If the raise counted, defence would be 800 × 50 % = 400 and the hit 600.
        h.world.Learn(1, 216, 1); h.target().EffectTable[11].value = 100; }, 800 },
    { "Skill295DoublesTargetDebuffs", true, [](Hit& h) {
        // -20 % counts as -40 %: 240 × 50 % = 120 is taken off. Undoubled it would be 160, giving
        // 840.
        h.world.Learn(1, 295, 1); h.target().EffectTable[11].value = -20; }, 880 },
    { "Skill340TurnsTargetRaisesAround", true, [](Hit& h) {
        // +25 % is read as -25 %, so defence falls to 300 and half of it, 150, is taken off.
        h.world.Learn(1, 340, 1); h.target().EffectTable[11].value = 25; }, 850 },
    { "TargetSkill340TurnsAttackerRaisesAround", false, [](Hit& h) {
        // The enemy's own +20 % becomes -20 %: 800 less 200. The skill works here from the
        // target's side.
        h.world.Learn(1, 340, 1); h.actor().EffectTable[10].value = 20; }, 600 },
    // defence
    { "Skill261", true, [](Hit& h) { h.world.Learn(1, 261, 1); }, 980 },
    { "Skills261Then296", true, [](Hit& h) { h.world.Learn(1, 261, 1); h.world.Learn(1, 296, 1); }, 990 },
    { "FrontSkill309AgainstEnemies", false, [](Hit& h) {
        // Defence gives 200 and mind 100 × 50 % = 50. The skill raises the sum of 250 by 30 % to
        // 325, leaving 675; the next entry shows 750 without it.
        h.world.Learn(1, 309, 1); h.spell().mindRatio = 50; }, 675 },
    { "MindRatioAlone", false, [](Hit& h) { h.spell().mindRatio = 50; }, 750 },
    { "Skill294OnPlainAttacks", true, [](Hit& h) { h.world.Learn(1, 294, 1); h.spell().number = 10000; }, 1080 },
    { "Skill294NotOnSpells", true, [](Hit& h) { h.world.Learn(1, 294, 1); h.spell().number = 500; }, 800 },
    // minimum, skill 225 and the element step
    { "DefenceAboveOffenceDealsOne", true, [](Hit& h) { h.target().Stats[kStatDefence] = 10000; }, 1 },
    { "OneThroughAResistanceBecomesZero", true, [](Hit& h) {
        // The minimum of 1 is applied before the element step, so 1 × 100 / 160 is cut to 0.
        h.target().Stats[kStatDefence] = 10000; h.target().Stats[kStatAffinity + kElementPhysical] = 160; }, 0, 10 },
    { "Skill225Floor", true, [](Hit& h) { h.target().Stats[kStatDefence] = 10000; h.world.Learn(1, 225, 1); }, 200 },
    { "WeakAt80", true, [](Hit& h) { h.target().Stats[kStatAffinity + kElementPhysical] = 80; }, 1000, 1 },
    { "NeutralAt81", true, [](Hit& h) { h.target().Stats[kStatAffinity + kElementPhysical] = 81; }, 987, 0 },
    { "ResistedAt160", true, [](Hit& h) { h.target().Stats[kStatAffinity + kElementPhysical] = 160; }, 500, 10 },
    { "NoElementDividesBy500", true, [](Hit& h) { h.spell().elements[kElementPhysical] = 0; }, 160, 10 },
    { "LowestAffinityOfSeveral", true, [](Hit& h) {
        h.spell().elements[kElementFire] = 1; h.target().Stats[kStatAffinity + kElementFire] = 50;
        // Fire at 50 decides and the physical 200 is ignored: 800 × 100 / 50 = 1600, a weak hit.
        h.target().Stats[kStatAffinity + kElementPhysical] = 200; }, 1600, 1 },
    { "Skill237HalvesTheResistance", true, [](Hit& h) {
        // Only the part above 100 is halved, so 200 counts as 150: 800 × 100 / 150 = 533. The hit
        // is still classed as resisted.
        h.world.Learn(1, 237, 1); h.target().Stats[kStatAffinity + kElementPhysical] = 200; }, 533, 10 },
    { "FrontSkill277OnWeakHits", true, [](Hit& h) {
        // The element step gives 1000 first, and the skill adds 12 % to that.
        h.world.Learn(1, 277, 1); h.target().Stats[kStatAffinity + kElementPhysical] = 80; }, 1120, 1 },
    { "Item267OnResistedHits", true, [](Hit& h) {
        // Adds 10 % to the 500 left after the resistance.
        h.world.Equip(1, 267); h.target().Stats[kStatAffinity + kElementPhysical] = 160; }, 550, 10 },
    // items
    { "Item285OnAnUnhurtTarget", true, [](Hit& h) { h.world.Equip(1, 285); }, 896 },
    { "Item285NotOnAHurtTarget", true, [](Hit& h) { h.world.Equip(1, 285); h.target().Hp -= 1; }, 800 },
    { "Item302NeedsFire", true, [](Hit& h) { h.world.Equip(1, 302); }, 800 },
    { "Item319OnTheAttacker", true, [](Hit& h) { h.world.Equip(1, 319); }, 960 },
    { "Item319OnTheTarget", false, [](Hit& h) { h.world.Equip(1, 319); }, 640 },
    // front-row skills
    { "FrontSkill57AgainstEnemies", true, [](Hit& h) { h.world.Learn(1, 57, 2); }, 1040 },
    { "FrontSkill67ForTheParty", false, [](Hit& h) { h.world.Learn(1, 67, 1); }, 680 },
    { "FrontSkill68ForTheFront", false, [](Hit& h) { h.world.Learn(1, 68, 2); }, 720 },
    { "SlayerSkillPerRace", true, [](Hit& h) {
        // The two skills multiply: 800 × 1.1 × 1.2 = 1056. Adding 10 % and 20 % together would
        // give 1040.
        h.target().RaceFlags[3] = 1; h.target().RaceFlags[4] = 1; h.world.Learn(1, 103, 1);
        h.world.Learn(1, 104, 2); }, 1056 },
    { "Skill213OnAnAilingTarget", true, [](Hit& h) {
        h.world.Learn(1, 213, 1); h.target().EffectTable[kEffectPoison].value = 1; }, 928 },
    // situational entries
    { "Entry103Dealt", true, [](Hit& h) { h.actor().EffectTable[103].value = 1; }, 896 },
    { "Entry103Taken", true, [](Hit& h) { h.target().EffectTable[103].value = 1; }, 704 },
    { "Entry107", true, [](Hit& h) { h.actor().EffectTable[107].value = 2; }, 960 },
    { "Overheat", true, [](Hit& h) { h.actor().EffectTable[kEffectOverheat].value = 1; }, 960 },
    { "Boost", true, [](Hit& h) { h.actor().EffectTable[kEffectBoost].value = 40; }, 1120 },
    { "ElementGuard", true, [](Hit& h) {
        h.target().EffectTable[kEffectElementGuard + kElementPhysical].value = 1; }, 520 },
    { "ElementGuardOtherElement", true, [](Hit& h) {
        // The action's only element is physical, so a guard against fire leaves the 800 alone.
        h.target().EffectTable[kEffectElementGuard + kElementFire].value = 1; }, 800 },
    { "Entry121", true, [](Hit& h) { h.target().EffectTable[121].value = 1; }, 672 },
    { "Entries124And125", true, [](Hit& h) {
        h.actor().EffectTable[124].value = 1; h.actor().EffectTable[125].value = 1; }, 1039 },
    // HP-dependent skills: p = 99 gives 39 % and 65 %
    { "Skill328", true, [](Hit& h) { h.world.Learn(1, 328, 1); h.target().Hp = 990; }, 1112 },
    { "Skill317", true, [](Hit& h) { h.world.Learn(1, 317, 1); h.target().Hp = 990; }, 1320 },
    { "Skill328NothingAtFullHp", true, [](Hit& h) { h.world.Learn(1, 328, 1); }, 800 },
    { "Skill320", true, [](Hit& h) { h.world.Learn(1, 320, 1); h.actor().Hp = 990; }, 1320 },
    { "Skill1001FullFront", false, [](Hit& h) {
        // Slots 1 to 3 join slot 0 to fill the front row. The members are numbered 11 to 13, apart
        // from member 1, who holds the skill.
        h.world.Learn(1, 1001, 1); for (int s = 1; s < 4; ++s) h.world.Member(s, 10 + s); }, 736 },
    { "Skill1003ThinFront", false, [](Hit& h) { h.world.Learn(1, 1003, 1); }, 560 },
    { "Skill1024AtFullHp", true, [](Hit& h) { h.world.Learn(1, 1024, 1); }, 840 },
    { "Skill1025OnRows", true, [](Hit& h) { h.world.Learn(1, 1025, 1); h.spell().TargetKind = 1; }, 880 },
    { "Skill1044CuresAndHurts", true, [](Hit& h) {
        h.world.Learn(1, 1044, 1); h.target().EffectTable[kEffectPoison].value = 5;
        // A negative amount makes the action take the poison away instead of inflicting it.
        h.spell().effects[kEffectPoison].amount = -1; }, 550 },
    { "Skill1052WithBuffs", true, [](Hit& h) {
        h.world.Learn(1, 1052, 1); h.spell().effects[12].amount = 10; }, 720 },
    { "FrontSkill1102ForFrontActors", true, [](Hit& h) { h.world.Learn(1, 1102, 3); }, 824 },
    { "FrontSkill1103AgainstOthers", false, [](Hit& h) { h.world.Learn(1, 1103, 3); }, 776 },
    { "Skill1111", true, [](Hit& h) { h.world.Learn(1, 1111, 1); }, 1040 },
    { "Skill1112OnTheAttacker", true, [](Hit& h) { h.world.Learn(1, 1112, 1); }, 920 },
    { "Skill1112OnTheTarget", false, [](Hit& h) { h.world.Learn(1, 1112, 1); }, 1200 },
    { "Skill1132OnTheTarget", false, [](Hit& h) { h.world.Learn(1, 1132, 2); }, 720 },
};
// clang-format on

class DamageModifierTest : public testing::TestWithParam<ModifierCase> {};

} // namespace

TEST_P(DamageModifierTest, ChangesTheHit)
{
    const ModifierCase& c = GetParam();
    Hit hit(c.partyAttacks);
    c.setup(hit);
    // Exactly one draw is scripted. The forecast runs first: if it drew, it would use up the entry
    // meant for ComputeDamage. Running it first also keeps it clear of what ComputeDamage may
    // change, such as the action's own buff amounts.
    ScriptedRandom rng{ { 0, 0 } };
    EXPECT_EQ(hit.b.ForecastDamage(TermsOf(hit.spell()), hit.b.actorSlot, hit.b.targetSlot), c.damage)
        << "the forecast follows the same rule and draws nothing";
    hit.b.ComputeDamage();
    // The amount is read from pendingHp, as the target's Hp does not change before ApplyDamage.
    EXPECT_EQ(hit.b.pendingHp[hit.b.targetSlot], c.damage);
    EXPECT_EQ(hit.b.hitClass[hit.b.targetSlot], c.hitClass);
    EXPECT_TRUE(rng.Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Chain, DamageModifierTest, testing::ValuesIn(kModifierCases), ParamName());

TEST(Damage, RandomFactorRunsFromTheMinimumToTheMaximumInThousandths)
{
    Hit hit(true);
    hit.spell().randomMin = 90;
    hit.spell().randomMax = 110;
    {
        // Each pair holds the range that must be asked for and the value handed back. 90 % to 110
        // % is 900 to 1100 thousandths, a range of 200: a draw of 0 gives 800 × 0.9 = 720, and one
        // of 200 gives 880.
        ScriptedRandom rng{ { 200, 0 } };
        hit.b.ComputeDamage();
        EXPECT_EQ(hit.b.pendingHp[12], 720);
    }
    ScriptedRandom rng{ { 200, 200 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(hit.b.pendingHp[12], 880);
}

TEST(Damage, OnlyHitSlotsAreComputedAndEachDrawsItsOwnFactor)
{
    Hit hit(true);
    hit.world.Enemy(13).Stats[kStatDefence] = 0;
    hit.world.Enemy(14);
    hit.b.targetFlags[13] = 1;
    // A miss, with leftovers from an earlier action below. Only two draws are scripted for the
    // three flagged slots, so a draw for this one would not fit the script.
    hit.b.targetFlags[14] = -1;
    hit.b.hitClass[14] = 10;
    hit.b.pendingHp[14] = 5;
    ScriptedRandom rng{ { 0, 0 }, { 0, 0 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(hit.b.pendingHp[12], 800);
    EXPECT_EQ(hit.b.pendingHp[13], 1000);
    EXPECT_EQ(hit.b.pendingHp[14], 5) << "a missed slot keeps its pending HP";
    EXPECT_EQ(hit.b.hitClass[14], 0) << "but its hit class is cleared";
}

TEST(Damage, RowFalloffCountsOnlyOccupiedEarlierSlots)
{
    Hit hit(false);
    hit.spell().TargetKind = kTargetOpponentRowFalloff;
    // The new members need the same defence of 400, so that the falloff is the only difference
    // between the three results.
    for (int s : { 1, 3 }) {
        hit.world.Member(s, 10 + s).Stats[kStatDefence] = 400;
        hit.b.targetFlags[s] = 1;
    }
    ScriptedRandom rng{ { 0, 0 }, { 0, 0 }, { 0, 0 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(hit.b.pendingHp[0], 800);
    // Each occupied slot in front takes 25 % off the offence, before defence is subtracted: 750 -
    // 200 = 550. Taking it off the finished 800 would give 600.
    EXPECT_EQ(hit.b.pendingHp[1], 750 - 200);
    EXPECT_EQ(hit.b.pendingHp[3], 500 - 200) << "slot 2 is empty and does not count";
}

TEST(Damage, ItemDrawsComeBeforeTheRandomFactorAndOnlyForHolders)
{
    // A party member strikes a fellow member: the attacker's triple-damage item, then the target's nullifier.
    Hit hit(true);
    hit.world.Member(1, 2).Stats[kStatDefence] = 400;
    hit.world.Equip(1, 312);
    // targetSlot still names the enemy in slot 12; moving the flag alone redirects the hit to slot
    // 1.
    hit.b.targetFlags[12] = 0;
    hit.b.targetFlags[1] = 1;
    {
        // The attacker's item asks for a draw of 0 to 99, and 7 triggers it: 800 × 3 = 2400. The
        // random factor follows.
        ScriptedRandom rng{ { 99, 7 }, { 0, 0 } };
        EXPECT_EQ(hit.b.ForecastDamage(TermsOf(hit.spell()), 0, 1), 800) << "a forecast takes no chance";
        hit.b.ComputeDamage();
        EXPECT_EQ(hit.b.pendingHp[1], 2400);
        EXPECT_TRUE(rng.Exhausted());
    }
    hit.world.Equip(2, 313);
    // The attacker's draw comes first, then the target's, then the factor, which is drawn even
    // though the hit has been brought to 0.
    ScriptedRandom rng{ { 99, 8 }, { 99, 7 }, { 0, 0 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(hit.b.pendingHp[1], 0);
    EXPECT_TRUE(rng.Exhausted());
}

class HealTest : public testing::Test {
protected:
    HealTest()
    {
        // The negative coefficient makes the offence -1000, and pending amounts below zero heal. A
        // defence ratio of 0 keeps the target's defence out of it.
        hit.spell().attackCoef = -100;
        hit.spell().defenceRatio = 0;
        hit.spell().TargetKind = kTargetOneAlly;
        hit.world.Member(1, 2);
        hit.b.targetFlags[12] = 0;
        hit.b.targetFlags[1] = 1;
    }
    Hit hit{ true };
    // The healed ally in slot 1. The target() of the hit itself would still return the enemy in
    // slot 12.
    CUnit& target() { return hit.world.Unit(1); }
};

TEST_F(HealTest, SkipsTheMinimumAndTheElementAndGrowsWithHealingSkills)
{
    hit.spell().elements[kElementPhysical] = 0; // would divide by 500 if the element step ran
    // This skill belongs to the healed member and adds 33 %; the next belongs to the healer and
    // adds 8 % to the result: 1330 × 1.08 = 1436.4, cut to 1436.
    hit.world.Learn(2, 287, 1);
    hit.world.Learn(1, 1041, 1);
    hit.world.Equip(2, 313); // draws, but leaves a heal alone
    ScriptedRandom rng{ { 99, 0 }, { 0, 0 } };
    hit.b.ComputeDamage();
    // -1,000, then -1,330 by 287, then -1,436 by 1041
    EXPECT_EQ(hit.b.pendingHp[1], -1436);
    EXPECT_EQ(hit.b.hitClass[1], 0);
}

TEST_F(HealTest, Skill1042MayCureTheTargetsAilments)
{
    hit.world.Learn(1, 1042, 3);
    target().EffectTable[kEffectPoison] = { 500, 9 };
    target().EffectTable[kEffectInstantDeath].value = 1; // entry 6 is not cured
    {
        // At level 3 a draw of 3 fails and a draw of 2 succeeds. The chance is drawn before the
        // random factor.
        ScriptedRandom rng{ { 99, 3 }, { 0, 0 } };
        hit.b.ComputeDamage();
        EXPECT_EQ(target().EffectTable[kEffectPoison].value, 500);
    }
    ScriptedRandom rng{ { 99, 2 }, { 0, 0 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(target().EffectTable[kEffectPoison].value, 0);
    EXPECT_EQ(target().EffectTable[kEffectPoison].extra, 0);
    // The cure clears the entry on the unit at once, during ComputeDamage, and is recorded here as
    // -1.
    EXPECT_EQ(hit.b.appliedEffects[1][kEffectPoison], -1);
    EXPECT_EQ(target().EffectTable[kEffectInstantDeath].value, 1);
}

TEST(Damage, Skill1053RaisesTheActionsOwnBuffsOncePerCall)
{
    Hit hit(true);
    hit.world.Learn(1, 1053, 2);
    // One raise and one reduction: the skill strengthens the positive amount and leaves the
    // negative one as it is.
    hit.spell().effects[10].amount = 20;
    hit.spell().effects[11].amount = -20;
    {
        ScriptedRandom rng{ { 0, 0 } };
        hit.b.ComputeDamage();
    }
    // The new amount is written back into the action, so calling ComputeDamage twice for one
    // action strengthens its buffs twice.
    EXPECT_EQ(hit.spell().effects[10].amount, 23);
    EXPECT_EQ(hit.spell().effects[11].amount, -20);
    ScriptedRandom rng{ { 0, 0 } };
    hit.b.ComputeDamage();
    EXPECT_EQ(hit.spell().effects[10].amount, 26) << "a second call raises them again";
}

TEST(ApplyDamage, DamageFloorsAtZeroHealsStopAtTheMaximum)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1).Hp = 300;
    world.Member(1, 2).Hp = 990;
    world.Member(2, 3);
    world.Enemy(12).Hp = 50;
    b.pendingHp[0] = -100;
    b.pendingHp[1] = -100;
    b.pendingHp[2] = -100;
    b.pendingHp[12] = 80;
    // No unit stands here, so the pending amount must be passed over before anything reads the
    // unit's Hp.
    b.pendingHp[13] = 80; // empty slot: skipped
    b.ApplyDamage();
    EXPECT_EQ(world.Unit(0).Hp, 400);
    EXPECT_EQ(world.Unit(1).Hp, 1000);
    EXPECT_EQ(world.Unit(2).Hp, 1000);
    EXPECT_EQ(world.Unit(12).Hp, 0);
    EXPECT_EQ(b.knockedOut[12], 0) << "only MarkKnockouts marks HP 0";
    b.MarkKnockouts();
    EXPECT_EQ(b.knockedOut[12], 1);
    EXPECT_EQ(b.knockedOut[0], 0);
}

TEST(ApplyDamage, TheHealersSkill297LetsHpPassTheMaximumButNeverHealsAFullUnit)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Member(0, 1);
    world.Learn(1, 297, 1);
    world.Member(1, 2).Hp = 950;
    world.Member(2, 3);
    // ApplyDamage looks for the skill on the unit in actorSlot, so the healer has to be named
    // before the call.
    b.actorSlot = 0;
    b.pendingHp[1] = -100;
    b.pendingHp[2] = -100;
    b.ApplyDamage();
    EXPECT_EQ(world.Unit(1).Hp, 1050);
    // The unit was already at its maximum, so the skill adds nothing, while the one at 950 takes
    // the whole 100.
    EXPECT_EQ(world.Unit(2).Hp, 1000);
}

TEST(ApplyDamage, AppliedInstantDeathKnocksOutWhateverTheHp)
{
    BattleWorld world;
    CBattle& b = *world.battle;
    world.Enemy(13);
    b.appliedEffects[13][kEffectInstantDeath] = 95;
    b.ApplyDamage();
    EXPECT_EQ(world.Unit(13).Hp, 1000);
    // Marked by ApplyDamage itself: Hp is still 1000, and MarkKnockouts has not run.
    EXPECT_EQ(b.knockedOut[13], 1);
}
