// The rules the roster 33-48 spells run at their hit, each on the smallest battle that shows it, with an enemy
// caster wherever the rule depends on the caster's side.
#include "spells/roster/roster_classes_33_48.h"
#include "support/animation_fixture.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Returns a reference, so a test can seed a change through it and read the result back after the
// hit. Offsets count from the attack change: 0 is attack, 1 defence, 4 speed and 5 accuracy. It
// reaches the value only; extra has to be read from EffectTable directly.
int& Change(CasterWorld& w, int slot, int offset)
{
    return w.Unit(slot).EffectTable[kEffectAttackChange + offset].value;
}

TEST(ReserveRallyTest, WithTheRallySkillTheReserveGainsLevelPlusElevenCappedButNeverFloored)
{
    // Both spells follow one rule and differ only in the pair they raise: 673 writes offsets 0 and
    // 2, 674 writes 1 and 3.
    for (const auto& [number, first, second] : { std::tuple{ 673, 0, 2 }, { 674, 1, 3 } }) {
        SCOPED_TRACE(number);
        CasterWorld w;
        w.Learn(1, 305, 1);
        w.Member(1, 2);
        w.Member(5, 3);
        w.Member(11, 4);
        // At level 1 the rise is 1 + 11 = 12. From 95 it would reach 107 and stops at 100, while
        // -30 becomes -18, since nothing lifts a negative result to 0.
        Change(w, 5, first) = 95;
        Change(w, 5, second) = -30;
        Change(w, 11, first) = 100;
        w.Unit(11).EffectTable[kEffectAttackChange + first].extra = 7;
        Hit(w, number, 1).OnHit();
        EXPECT_EQ(Change(w, 5, first), 100);
        EXPECT_EQ(Change(w, 5, second), -18);
        EXPECT_EQ(Change(w, 11, first), 100);
        EXPECT_EQ(Change(w, 11, second), 12);
        EXPECT_EQ(w.Unit(11).EffectTable[kEffectAttackChange + first].extra, 7) << "the extra field stays";
        EXPECT_EQ(Change(w, 1, first), 0) << "the front row gets its rise from the rows, not here";
        // The probed entry must be one the spell leaves alone: offset 1 for 673 and offset 0 for
        // 674.
        EXPECT_EQ(Change(w, 11, first == 0 ? 1 : 0), 0) << "only the two entries";
        EXPECT_EQ(w.Unit(12).EffectTable[kEffectAttackChange + first].value, 0);

        // Slot 4 is the first reserve slot after the front slots 0-3, so this also pins the lower
        // edge of the range. From 0 the rise shows bare: 5 + 11 = 16.
        CasterWorld level5;
        level5.Learn(1, 305, 1);
        level5.Member(4, 2);
        Hit(level5, number, 5).OnHit();
        EXPECT_EQ(Change(level5, 4, first), 16);

        CasterWorld without;
        without.Member(4, 2);
        Hit(without, number, 5).OnHit();
        EXPECT_EQ(Change(without, 4, first), 0) << "nothing without the skill";
    }
}

TEST(MassParalysisTest, EveryOccupiedEnemySlotGetsTheLevelsParalysisWithoutARoll)
{
    for (const auto& [level, value] : { std::pair{ 1, 2000 }, { 5, 2800 } }) {
        CasterWorld w;
        w.Enemy(14);
        // The 9000 tells a plain overwrite from a rule that keeps the longer paralysis, which
        // would leave it standing. The 3 shows that only the value is written.
        w.Unit(14).EffectTable[kEffectParalysis] = { 9000, 3 };
        // The recorder is created before the spell is built, so an empty request list covers the
        // building as well as the hit.
        RecordingRandom rng;
        Hit(w, 684, level).OnHit();
        EXPECT_TRUE(rng.requests.empty());
        EXPECT_EQ(w.Unit(12).EffectTable[kEffectParalysis].value, value);
        EXPECT_EQ(w.Unit(14).EffectTable[kEffectParalysis].value, value) << "a longer paralysis is replaced";
        EXPECT_EQ(w.Unit(14).EffectTable[kEffectParalysis].extra, 3);
        EXPECT_EQ(w.Unit(0).EffectTable[kEffectParalysis].value, 0) << "the party is spared";
    }
}

TEST(StripRaisesTest, EachRaisedChangeDrawsInEntryOrderAndFallsBelowTheLevelsChance)
{
    CasterWorld w;
    CUnit& target = w.Unit(12);
    target.EffectTable[10].value = 30; // drawn 23: stripped at level 1 (below 24)
    target.EffectTable[11].value = 0; // no draw
    target.EffectTable[12].value = -20; // no draw
    target.EffectTable[13].value = 1; // drawn 24: stays
    target.EffectTable[16].value = 100; // drawn 0: stripped
    target.EffectTable[16].extra = 5;
    CSpell& spell = Hit(w, 697, 1);
    // The script starts after the spell is built, so its three draws belong to OnHit alone. Each
    // pair is the bound asked for and the number handed back. Entries 11 and 12 must not use one
    // up, or entry 13 would receive the wrong draw.
    ScriptedRandom rng({ { 99, 23 }, { 99, 24 }, { 99, 0 } });
    spell.OnHit();
    EXPECT_TRUE(rng.Exhausted());
    EXPECT_EQ(target.EffectTable[10].value, 0);
    EXPECT_EQ(target.EffectTable[12].value, -20);
    EXPECT_EQ(target.EffectTable[13].value, 1);
    EXPECT_EQ(target.EffectTable[16].value, 0);
    EXPECT_EQ(target.EffectTable[16].extra, 5);

    // A draw of 39 lies just below the level 5 chance, as 23 does at level 1. Both chances, 24 and
    // 40, fit 20 plus 4 for each level.
    CasterWorld level5;
    level5.Unit(12).EffectTable[14].value = 40;
    CSpell& strong = Hit(level5, 697, 5);
    ScriptedRandom draw({ { 99, 39 } });
    strong.OnHit();
    EXPECT_EQ(level5.Unit(12).EffectTable[14].value, 0) << "40 % at level 5";
}

struct HpPriceCase {
    int level;
    int64_t hp, hpAfter;
};

TEST(HpPriceTest, APartyCasterPaysAShareOfItsMaximumHpAndKeepsOne)
{
    // The maximum is 1000 HP, so level 1 costs 320 and level 5 costs 200: 500 - 320 = 180 and 1000
    // - 200 = 800. The rows from 320 and 100 HP would end at 0 and -220 and are held at 1, so
    // paying never knocks the caster out.
    constexpr HpPriceCase kCases[] = { { 1, 500, 180 }, { 1, 320, 1 }, { 1, 100, 1 }, { 5, 1000, 800 } };
    for (const HpPriceCase& c : kCases) {
        CasterWorld w;
        w.Unit(0).Hp = c.hp;
        Hit(w, 700, c.level).OnHit();
        EXPECT_EQ(w.Unit(0).Hp, c.hpAfter) << "level " << c.level << " from " << c.hp;
    }
    CasterWorld enemy(12);
    Hit(enemy, 700, 1).OnHit();
    EXPECT_EQ(enemy.Unit(12).Hp, 1000) << "an enemy caster pays nothing";
}

TEST(FrontDrainTest, EveryFrontUnitLosesGaugeAndMpFlooredAtZeroOnlyForAPartyCaster)
{
    for (const int number : { 701, 702 }) {
        SCOPED_TRACE(number);
        // 702 takes more gauge and MP than 701 and is the only one of the two that also lowers the
        // attack and defence changes, by 10.
        const int gaugeLoss = number == 701 ? 1000 : 2400;
        const int64_t mpLoss = number == 701 ? 1 : 2;
        CasterWorld w;
        w.Member(2, 2).Hp = 0; // knocked out, still drained
        w.Member(6, 3);
        w.battle->gauges[0] = 9000;
        // 500 is less than either loss, and this member's MP is already 0, so slot 2 shows both
        // floors at once.
        w.battle->gauges[2] = 500;
        w.battle->gauges[6] = 9000;
        w.Unit(2).Mp = 0;
        Change(w, 0, 0) = 20;
        // Lowering -45 by 10 would give -55, but 702 stops at -50. The 20 seeded above has room
        // for the full step and ends at 10.
        Change(w, 0, 1) = -45;
        Change(w, 0, 5) = 30;
        Hit(w, number, 1).OnHit();
        EXPECT_EQ(w.battle->gauges[0], 9000 - gaugeLoss) << "the caster too";
        EXPECT_EQ(w.battle->gauges[2], 0);
        EXPECT_EQ(w.battle->gauges[6], 9000) << "the reserve is spared";
        EXPECT_EQ(w.Unit(0).Mp, 100 - mpLoss);
        EXPECT_EQ(w.Unit(2).Mp, 0);
        EXPECT_EQ(Change(w, 0, 0), number == 702 ? 10 : 20);
        EXPECT_EQ(Change(w, 0, 1), number == 702 ? -50 : -45);
        EXPECT_EQ(Change(w, 0, 5), 30) << "accuracy is not lowered";

        CasterWorld enemy(12);
        enemy.battle->gauges[0] = 9000;
        Hit(enemy, number, 1).OnHit();
        EXPECT_EQ(enemy.battle->gauges[0], 9000) << "an enemy caster drains nothing";
        EXPECT_EQ(enemy.Unit(0).Mp, 100);
    }
}

struct GaugeCutCase {
    int number;
    int battleType;
    int gauge, gaugeAfter;
};

TEST(GaugeCutTest, TheTargetsGaugeIsCutHarderInARandomBattle)
{
    // In a random battle 705 cuts a third, 9000 to 6000, and 707 a quarter, 8000 to 6000. In the
    // other battle types listed the cuts are 15 %, 9000 - 1350 = 7650, and 8 %, 8000 - 640 = 7360.
    constexpr GaugeCutCase kCases[] = {
        { 705, kBattleRandom, 9000, 6000 },
        { 705, 1, 9000, 7650 },
        { 707, kBattleRandom, 8000, 6000 },
        { 707, 2, 8000, 7360 },
    };
    for (const GaugeCutCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.number << " in battle type " << c.battleType);
        CasterWorld w;
        w.Enemy(13);
        w.battle->battleType = c.battleType;
        w.battle->gauges[12] = c.gauge;
        w.battle->gauges[13] = c.gauge;
        w.battle->targetFlags[12] = c.number == 705 ? -1 : 1; // 705 cuts even after a miss
        // In the 705 rows both slots carry the miss flag, yet only slot 12 is cut, so disregarding
        // a miss must not spread to the other opponents.
        w.battle->targetFlags[13] = -1;
        Hit(w, c.number, 1).OnHit();
        EXPECT_EQ(w.battle->gauges[12], c.gaugeAfter);
        EXPECT_EQ(w.battle->gauges[13], c.gauge) << "a missed opponent keeps its gauge";
    }
}

TEST(OwnSideHealTest, TheCastersSideIsMarkedHitAndHealedByATenthOfMaximumHp)
{
    CasterWorld w;
    // An uneven maximum pins two things: the tenth is cut to a whole number, 55 and not 56, and it
    // comes from each unit's own maximum instead of the caster's 1000.
    w.Member(3, 2).Stats[kStatMaxHp] = 555;
    w.Member(5, 3);
    // Pending damage is positive and healing negative. The seeded 40 must end at 40 - 100 = -60,
    // so the heal is added to what is already pending and does not replace it.
    w.battle->pendingHp[0] = 40;
    Hit(w, 711, 1).OnHit();
    EXPECT_EQ(w.battle->targetFlags[0], 1);
    EXPECT_EQ(w.battle->targetFlags[3], 1);
    EXPECT_EQ(w.battle->pendingHp[0], 40 - 100);
    EXPECT_EQ(w.battle->pendingHp[3], -55);
    EXPECT_EQ(w.battle->targetFlags[5], 0) << "the reserve is not healed";
    EXPECT_EQ(w.battle->pendingHp[12], 0);

    CasterWorld enemy(12);
    enemy.Enemy(16);
    enemy.battle->pendingHp[0] = 300;
    Hit(enemy, 711, 1).OnHit();
    EXPECT_EQ(enemy.battle->pendingHp[12], -100);
    EXPECT_EQ(enemy.battle->pendingHp[16], -100);
    EXPECT_EQ(enemy.battle->targetFlags[16], 1);
    EXPECT_EQ(enemy.battle->pendingHp[0], 300) << "the party is not healed";
}

TEST(DeepenAilmentsTest, HitUnitsAilmentsGrowByAQuarterAndParalysisByAnEighth)
{
    CasterWorld w;
    w.Enemy(13);
    w.battle->targetFlags[12] = 1;
    w.battle->targetFlags[13] = -1;
    CUnit& hit = w.Unit(12);
    hit.EffectTable[kEffectPoison].value = 40;
    hit.EffectTable[kEffectParalysis].value = 40;
    // The growth is cut to a whole number: a quarter of 3 is 0, so a small ailment stays as it is,
    // while 40 gains 10 as poison and 40 / 8 = 5 as paralysis.
    hit.EffectTable[kEffectShock].value = 3;
    hit.EffectTable[kEffectSilence].value = 100;
    // Only positive ailments grow; a quarter more would have turned this into -5.
    hit.EffectTable[kEffectFear].value = -4;
    hit.EffectTable[kEffectInstantDeath].value = 100;
    w.Unit(13).EffectTable[kEffectPoison].value = 40;
    Hit(w, 712, 1).OnHit();
    EXPECT_EQ(hit.EffectTable[kEffectPoison].value, 50);
    EXPECT_EQ(hit.EffectTable[kEffectParalysis].value, 45);
    EXPECT_EQ(hit.EffectTable[kEffectShock].value, 3);
    EXPECT_EQ(hit.EffectTable[kEffectSilence].value, 125);
    EXPECT_EQ(hit.EffectTable[kEffectFear].value, -4);
    EXPECT_EQ(hit.EffectTable[kEffectInstantDeath].value, 100) << "only ailments 0-5";
    EXPECT_EQ(w.Unit(13).EffectTable[kEffectPoison].value, 40) << "a missed unit";
}

TEST(SpendAllMpTest, EveryPendingChangeGrowsByTheCastersMpInPercentAndTheMpEmpties)
{
    // 50 MP means 50 % more: 1000 becomes 1500 and a heal of -200 becomes -300. The rule has to
    // read the MP before emptying it, or both rows would behave like the one with 0 MP, where
    // nothing grows.
    for (const int64_t mp : { int64_t{ 50 }, int64_t{ 0 } }) {
        CasterWorld w;
        w.Unit(0).Mp = mp;
        w.battle->pendingHp[12] = 1000;
        w.battle->pendingHp[1] = -200;
        Hit(w, 713, 1).OnHit();
        EXPECT_EQ(w.battle->pendingHp[12], mp ? 1500 : 1000);
        EXPECT_EQ(w.battle->pendingHp[1], mp ? -300 : -200);
        EXPECT_EQ(w.Unit(0).Mp, 0);
    }
}

TEST(GaugeSurgeTest, APartyCasterReadiesTheFrontAndTurnsMpAboveTheCostIntoGauge)
{
    // Each MP above the cost is worth 400 gauge: (100 - 40) * 400 = 24000. With 30 MP the
    // difference is -10, and the gauge is held at 0 instead of going negative, though the MP is
    // still emptied.
    for (const auto& [mp, gauge] : { std::pair{ int64_t{ 100 }, 24000 }, { int64_t{ 30 }, 0 } }) {
        SCOPED_TRACE(mp);
        CasterWorld w(0, Kit::Bare, 6); // a cost of 6 + 34 = 40 at level 1
        w.Member(1, 2);
        w.Member(2, 3);
        w.Member(4, 4);
        w.battle->gauges[0] = 3000;
        w.battle->gauges[1] = 2000;
        w.battle->gauges[2] = 12000;
        w.battle->gauges[4] = 2000;
        w.Unit(0).Mp = mp;
        CSpell& spell = Hit(w, 718, 1);
        // The expected gauge rests on this cost, so the test stops here if the spell was built
        // with another one.
        ASSERT_EQ(spell.mpCost, 40);
        spell.OnHit();
        EXPECT_EQ(w.battle->gauges[1], kGaugeReady);
        EXPECT_EQ(w.battle->gauges[2], 12000) << "a fuller gauge is kept";
        EXPECT_EQ(w.battle->gauges[0], 3000) << "not the caster's own";
        EXPECT_EQ(w.battle->gauges[4], 2000) << "not the reserve";
        // The caster's share goes into the spell's gaugeAfter and not into its slot in gauges,
        // which is why that slot still reads 3000 above.
        EXPECT_EQ(spell.gaugeAfter, gauge);
        EXPECT_EQ(w.Unit(0).Mp, 0);
    }

    // An enemy caster runs a different rule: its own lowered changes go back to 0 and its raised
    // ones stay.
    CasterWorld enemy(12);
    Change(enemy, 12, 0) = -20;
    Change(enemy, 12, 4) = 10;
    Change(enemy, 12, 6) = -30;
    enemy.battle->gauges[0] = 100;
    Hit(enemy, 718, 1).OnHit();
    EXPECT_EQ(Change(enemy, 12, 0), 0);
    EXPECT_EQ(Change(enemy, 12, 4), 10);
    EXPECT_EQ(Change(enemy, 12, 6), -30) << "only entries 10-14";
    EXPECT_EQ(enemy.battle->gauges[0], 100) << "an enemy fills no gauge";
}

TEST(SpeedRiseTest, TheCasterGainsLevelPlusElevenSpeedCappedAtOneHundred)
{
    // The limit works upward only: 95 + 12 stops at 100, while -50 + 12 stays at -38.
    for (const auto& [level, before, after] :
        { std::tuple{ 1, 0, 12 }, { 5, 0, 16 }, { 1, 95, 100 }, { 1, -50, -38 } }) {
        CasterWorld w;
        Change(w, 0, 4) = before;
        Hit(w, 720, level).OnHit();
        EXPECT_EQ(Change(w, 0, 4), after) << "level " << level << " from " << before;
    }
    // The battle clears the knock-out flags right before the rule, so in play this further rise never comes; the
    // rule reads the flag where the enemy skills read it.
    CasterWorld knockedOut;
    knockedOut.battle->knockedOut[12] = 1;
    Hit(knockedOut, 720, 1).OnHit();
    // The flag of the opponent in slot 12 adds 20 to the level 1 rise of 12, and the sum of 32 is
    // well below the cap.
    EXPECT_EQ(Change(knockedOut, 0, 4), 12 + 20);
}

struct HandOverCase {
    int level;
    int attack, defence; ///< the target's changes after the hit
};

TEST(HandOverTest, TheLevelDecidesWhichOfTheCastersChangesTheAllyTakes)
{
    // Caster: attack +30, defence -20; target: attack +10, defence +5.
    constexpr HandOverCase kCases[]
        = { { 1, 30, -20 }, { 2, 30, -20 }, { 0, 30, -20 }, { 3, 30, 5 }, { 4, 30, 5 }, { 5, 40, 5 } };
    // Levels 0 to 2 copy each nonzero change, so -20 replaces the ally's +5. Levels 3 and 4 copy
    // raises only, so its defence stays 5. Level 5 adds the raise to what the ally has: 10 + 30 =
    // 40.
    for (const HandOverCase& c : kCases) {
        SCOPED_TRACE(c.level);
        CasterWorld w;
        w.Member(2, 2);
        w.battle->targetSlot = 2;
        Change(w, 0, 0) = 30;
        Change(w, 0, 1) = -20;
        Change(w, 2, 0) = 10;
        Change(w, 2, 1) = 5;
        Change(w, 2, 6) = 7;
        w.Unit(0).EffectTable[kEffectPoison].value = 50;
        Hit(w, 724, c.level).OnHit();
        EXPECT_EQ(Change(w, 2, 0), c.attack);
        EXPECT_EQ(Change(w, 2, 1), c.defence);
        EXPECT_EQ(Change(w, 2, 6), 7) << "a 0 of the caster is not handed over";
        EXPECT_EQ(w.Unit(2).EffectTable[kEffectPoison].value, 0) << "ailments stay";
        EXPECT_EQ(Change(w, 0, 0), 30) << "the caster keeps its own";
    }
    // Level 5 is the one that adds, so there two changes within the limit can pass it together: 90
    // + 30 = 120 is cut to 100.
    CasterWorld capped;
    capped.Member(2, 2);
    capped.battle->targetSlot = 2;
    Change(capped, 0, 0) = 30;
    Change(capped, 2, 0) = 90;
    Hit(capped, 724, 5).OnHit();
    EXPECT_EQ(Change(capped, 2, 0), 100);

    CasterWorld self;
    self.battle->targetSlot = 0;
    Change(self, 0, 2) = 60;
    Hit(self, 724, 5).OnHit();
    EXPECT_EQ(Change(self, 0, 2), 100) << "cast on itself at level 5 it doubles, capped";
}

TEST(FrontGaugeTaxTest, TheOtherFrontMembersLoseAFifthOfTheirGauge)
{
    CasterWorld w(2);
    w.Member(0, 2);
    w.Member(1, 3);
    w.Member(3, 4);
    w.Member(5, 5);
    // The 4999 pins the rounding: four fifths are 3999.2, cut to 3999, whereas subtracting a fifth
    // already cut to 999 would leave 4000. Slot 4 has no member and is not checked.
    const int before[] = { 5000, 4999, 7000, 0, 0, 9000 };
    for (int slot = 0; slot < 6; ++slot)
        w.battle->gauges[slot] = before[slot];
    w.battle->gauges[12] = 9000;
    Hit(w, 730, 1).OnHit();
    EXPECT_EQ(w.battle->gauges[0], 4000);
    EXPECT_EQ(w.battle->gauges[1], 3999);
    EXPECT_EQ(w.battle->gauges[2], 7000) << "the actor keeps its own";
    EXPECT_EQ(w.battle->gauges[3], 0);
    EXPECT_EQ(w.battle->gauges[5], 9000);
    EXPECT_EQ(w.battle->gauges[12], 9000);
}

TEST(FrontHpTaxTest, EveryFrontMemberTheCasterIncludedKeepsTwoThirdsOfItsHp)
{
    CasterWorld w;
    // Two thirds are cut to a whole number: 100 gives 66, 2 gives 1 and 1 gives 0. Unlike the
    // price of spell 700 there is no floor at 1, so this tax can bring a member down to 0 HP.
    w.Member(1, 2).Hp = 2;
    w.Member(2, 3).Hp = 1;
    w.Member(3, 4).Hp = 0;
    w.Member(4, 5).Hp = 100;
    w.Unit(0).Hp = 100;
    Hit(w, 731, 1).OnHit();
    EXPECT_EQ(w.Unit(0).Hp, 66);
    EXPECT_EQ(w.Unit(1).Hp, 1);
    EXPECT_EQ(w.Unit(2).Hp, 0) << "1 HP falls to 0";
    EXPECT_EQ(w.Unit(3).Hp, 0);
    EXPECT_EQ(w.Unit(4).Hp, 100) << "the reserve";
    EXPECT_EQ(w.Unit(12).Hp, 1000);
    EXPECT_EQ(w.Unit(0).Stats[kStatMaxHp], 1000);
}

TEST(CurrentHpPriceTest, TheCasterLosesSeventyMinusFiveLevelsPercentOfItsCurrentHp)
{
    // The share lost is 65 % at level 1, 45 % at level 5 and 70 % at level 0, which leaves 350,
    // 550 and 300 of 1000 HP. The last row pins that a caster with 1 HP survives, as its loss is
    // less than one point.
    for (const auto& [level, hp, after] :
        { std::tuple{ 1, 1000, 350 }, { 5, 1000, 550 }, { 0, 1000, 300 }, { 1, 1, 1 } }) {
        CasterWorld w;
        w.Unit(0).Hp = hp;
        Hit(w, 737, level).OnHit();
        EXPECT_EQ(w.Unit(0).Hp, after) << "level " << level << " from " << hp;
    }
}

} // namespace
