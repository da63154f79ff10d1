// The rules the roster 17-32 spells run at their hit and the two constructors that roll their rows, each on the
// smallest battle that shows it.
#include "spells/roster/roster_classes_17_32.h"
#include "support/battle_scene.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The five stat changes sit next to each other in the effect table, so they are reached by offset
// from the first. Code that walks or rolls them in turn relies on this order.
constexpr int kAtk = kEffectAttackChange, kDef = kEffectAttackChange + 1, kMag = kEffectAttackChange + 2,
              kMnd = kEffectAttackChange + 3, kSpd = kEffectAttackChange + 4;

// The raise is 22 plus 2 per level: 24 at level 1, 32 at level 5 (10 becomes 42) and 22 at level
// 0. Only the upper end is limited, so 90 + 24 stops at 100, while -50 simply becomes -26.
TEST(TailwindTest, RaisesTheCastersSpeedCappedAboveButNotBelow)
{
    struct Case {
        int level, before, after;
    };
    for (const Case& c : { Case{ 1, 0, 24 }, { 1, 90, 100 }, { 1, -50, -26 }, { 5, 10, 42 }, { 0, 0, 22 } }) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " from " << c.before);
        CasterWorld w;
        // The extra of 7 is a marker: the rule must change the value without rewriting the other
        // half of the entry.
        w.Unit(0).EffectTable[kSpd] = { c.before, 7 };
        Hit(w, 586, c.level).OnHit();
        EXPECT_EQ(w.Unit(0).EffectTable[kSpd].value, c.after);
        EXPECT_EQ(w.Unit(0).EffectTable[kSpd].extra, 7);
        EXPECT_EQ(w.Unit(12).EffectTable[kSpd].value, 0) << "only the caster";
    }
}

TEST(HasteGaugeTest, SetsTheTargetsGaugeToTenThousandALevel)
{
    for (const auto& [level, gauge] : { std::pair{ 1, 10000 }, { 3, 30000 }, { 0, 0 } }) {
        SCOPED_TRACE(level);
        CasterWorld w;
        w.Member(1, 2);
        w.battle->targetSlot = 1;
        // An odd starting gauge shows that the hit sets the gauge and does not add to it: level 1
        // gives 10,000, not 14,321.
        w.battle->gauges[1] = 4321;
        const int casterGauge = w.battle->gauges[0];
        Hit(w, 588, level).OnHit();
        // Level 0 (borrowed) empties the gauge it means to fill: kept as the formula stands, raised with the lead.
        EXPECT_EQ(w.battle->gauges[1], gauge);
        EXPECT_EQ(w.battle->gauges[0], casterGauge) << "the caster's gauge waits for the step after the hit";
    }
}

// Actor and target are the same slot here, so two writes compete for one gauge. The fill at level
// 2 would be 20,000; the expected 4,000 is the value set after acting, which must therefore come
// later than the hit.
TEST(HasteGaugeTest, OnTheCasterItselfTheGaugeAfterActingOverwritesTheFill)
{
    BattleScene scene;
    scene.w.Member(0, 1);
    scene.w.Enemy(12);
    CBattle& b = scene.b;
    b.actorSlot = 0;
    b.targetSlot = 0;
    b.CreateSpell(588, 2, &b);
    b.animateResult = 1;
    b.hitStage = 0;
    b.UpdateExecute();
    EXPECT_EQ(b.gauges[0], 4000);
}

// Each roll wins below 60 plus 4 per level. At level 1 the edge is 64, so 63 adds the paralysis
// cure and 64 does not; at level 5 it lies between 79 and 80, at level 0 between 59 and 60. The
// first roll belongs to paralysis, the second to heaviness, and silence needs none.
TEST(CleansingWindTest, RollsParalysisAndHeavinessOnceEachAfterTheSilenceRow)
{
    struct Case {
        int level, firstRoll, secondRoll;
        bool paralysis, heaviness;
    };
    for (const Case& c : { Case{ 1, 63, 64, true, false }, { 1, 64, 0, false, true }, { 5, 79, 80, true, false },
             { 0, 60, 59, false, true } }) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " rolls " << c.firstRoll << ", " << c.secondRoll);
        CasterWorld w;
        // The script must be in place before Cast, because the constructor itself makes both
        // draws.
        ScriptedRandom rng{ { 99, c.firstRoll }, { 99, c.secondRoll } };
        const CSpell& s = w.Cast(593, c.level);
        EXPECT_TRUE(rng.Exhausted());
        EXPECT_EQ(s.effects[kEffectSilence].amount, -1);
        EXPECT_EQ(s.effects[kEffectSilence].chance, 10000);
        // A lost roll leaves the whole row at 0, amount and chance, so the battle has nothing to
        // apply for that ailment.
        EXPECT_EQ(s.effects[kEffectParalysis].amount, c.paralysis ? -1 : 0);
        EXPECT_EQ(s.effects[kEffectParalysis].chance, c.paralysis ? 10000 : 0);
        EXPECT_EQ(s.effects[kEffectHeaviness].amount, c.heaviness ? -1 : 0);
        EXPECT_EQ(s.effects[kEffectHeaviness].chance, c.heaviness ? 10000 : 0);
    }
}

// Runs the real order of a hit: the constructor rolls its rows, the battle applies them, then
// OnHit heals those who were cured. OnHit cannot judge by the effect table, where a cured ailment
// already reads 0.
TEST(CleansingWindTest, HealsTheFrontMembersTheBattleCuredAndOnlyThem)
{
    CasterWorld w;
    for (int slot : { 1, 2, 3, 5 })
        w.Member(slot, slot + 1);
    // The caster was silenced and one member paralysed; this cast's roll left paralysis out, so its paralysis stays
    // and earns no heal. One member was heavy, one reserve member silenced.
    w.Unit(0).EffectTable[kEffectSilence].value = 3;
    w.Unit(1).EffectTable[kEffectParalysis].value = 2;
    w.Unit(2).EffectTable[kEffectHeaviness].value = 1;
    w.Unit(3).EffectTable[kEffectSilence].value = 1;
    w.Unit(5).EffectTable[kEffectSilence].value = 1;
    w.Unit(0).Hp = 100;
    w.Unit(1).Hp = 100;
    w.Unit(2).Hp = 900;
    w.Unit(3).Hp = 1000;
    w.Unit(5).Hp = 100;
    // At level 1 the 99 loses the paralysis roll and the 0 wins the heaviness roll, so this cast
    // cures silence and heaviness only.
    ScriptedRandom rng{ { 99, 99 }, { 99, 0 } };
    CSpell& spell = Hit(w, 593, 1);
    // A sure hit on the own front row; the cures themselves need no roll.
    w.battle->MarkTargets(spell.TargetKind, 0, 0);
    // Must come before OnHit: this step clears the ailments and records what was applied, and the
    // heal is based on that record.
    w.battle->InflictEffects();
    EXPECT_TRUE(rng.Exhausted());
    spell.OnHit();
    EXPECT_EQ(w.Unit(0).EffectTable[kEffectSilence].value, 0);
    EXPECT_EQ(w.Unit(0).Hp, 500) << "40 % of 1,000";
    EXPECT_EQ(w.Unit(1).EffectTable[kEffectParalysis].value, 2);
    EXPECT_EQ(w.Unit(1).Hp, 100) << "nothing cured, nothing healed";
    // 900 + 400 would be 1,300, so the heal is cut to the maximum of 1,000.
    EXPECT_EQ(w.Unit(2).Hp, 1000) << "capped at the maximum";
    EXPECT_EQ(w.Unit(3).Hp, 1000) << "already whole";
    EXPECT_EQ(w.Unit(5).Hp, 100) << "the reserve is not the front";
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(w.battle->pendingHp[slot], 0) << "the heal goes straight to HP";
}

// Level 5 heals 60 %, so a maximum of 3,000,000,000 gives 1,800,000,000 on top of the 1 HP left.
// The maximum alone is beyond a signed 32-bit integer, and multiplying it by a percentage goes
// further still.
TEST(CleansingWindTest, TheHealGrowsWithTheLevelInSixtyFourBits)
{
    CasterWorld w;
    w.Unit(0).Stats[kStatMaxHp] = 3'000'000'000;
    w.Unit(0).Hp = 1;
    // The record of a cure is written by hand, and both rolls below lose, so the heal can come
    // only from this record and not from the rows of the spell.
    w.battle->appliedEffects[0][kEffectHeaviness] = -1;
    ScriptedRandom rng{ { 99, 99 }, { 99, 99 } };
    Hit(w, 593, 5).OnHit();
    EXPECT_EQ(w.Unit(0).Hp, 1'800'000'001);
}

// The downs add up to 50 + 50 + 50 + 15 = 165, and at level 1 each point is worth 1.5 %: 247.5,
// cut to 247. Damage of 100 becomes 347, and 3 becomes 10 from 10.41. The raise of 20 is not set
// off against the downs.
TEST(StatBurnTest, TurnsTheCastersStatDownsIntoExtraDamage)
{
    CasterWorld w;
    // Bound by reference, so that the checks further down read what OnHit has written.
    auto& table = w.Unit(0).EffectTable;
    table[kAtk] = { -50, 3 };
    table[kDef] = { -50, 3 };
    table[kSpd] = { -50, 3 };
    table[kEffectEvasionChange] = { -15, 3 };
    table[kMag] = { 20, 3 };
    w.battle->pendingHp[12] = 100;
    w.battle->pendingHp[13] = 3;
    w.battle->pendingHp[1] = -80;
    Hit(w, 606, 1).OnHit();
    EXPECT_EQ(w.battle->pendingHp[12], 347) << "-165 gives a bonus of 247 %";
    EXPECT_EQ(w.battle->pendingHp[13], 10);
    EXPECT_EQ(w.battle->pendingHp[1], -80) << "heals stay";
    EXPECT_EQ(w.battle->pendingHp[14], 0);
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    // Both value and extra are emptied once the downs are spent.
    for (int e : { kAtk, kDef, kSpd, int(kEffectEvasionChange) }) {
        EXPECT_EQ(table[e].value, 0) << e;
        EXPECT_EQ(table[e].extra, 0) << e;
    }
    EXPECT_EQ(table[kMag].value, 20) << "raises stay";

    // Without stat-downs the bonus is 0 and the damage passes through unchanged.
    CasterWorld plain;
    plain.battle->pendingHp[12] = 100;
    Hit(plain, 606, 1).OnHit();
    EXPECT_EQ(plain.battle->pendingHp[12], 100);
}

// A roll of 0 out of 0 to 2 picks the stat, so each has one chance in three. The script 0, 1, 2,
// 0, 1 runs through the five stats in table order and picks the first and the fourth, attack and
// kMnd.
TEST(RandomEmbersTest, DrawsOneRollPerStatAfterTheEnemyValues)
{
    struct Case {
        int slot;
        Kit kit;
        int level;
        int atkAmount, atkChance;
    };
    for (const Case& c : { Case{ 0, Kit::Bare, 1, -25, 80 }, { 0, Kit::Loaded, 1, -37, 146 },
             { 12, Kit::Bare, 1, -25, 80 }, { 0, Kit::Bare, 5, -25, 100 } }) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " level " << c.level);
        CasterWorld w(c.slot, c.kit);
        ScriptedRandom rng{ { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 0 }, { 2, 1 } };
        const CSpell& s = w.Cast(607, c.level);
        EXPECT_TRUE(rng.Exhausted());
        // The loaded kit adds -12 and 66 to these rows whether or not they were picked: a picked
        // row ends at -25 - 12 = -37 and 80 + 66 = 146, while an unpicked one holds just the kit's
        // share.
        const int bonus = c.kit == Kit::Loaded ? -12 : 0, bonusChance = c.kit == Kit::Loaded ? 66 : 0;
        EXPECT_EQ(s.effects[kAtk].amount, c.atkAmount);
        EXPECT_EQ(s.effects[kAtk].chance, c.atkChance);
        EXPECT_EQ(s.effects[kMnd].amount, c.atkAmount);
        EXPECT_EQ(s.effects[kMnd].chance, c.atkChance);
        for (int e : { kDef, kMag, kSpd }) {
            EXPECT_EQ(s.effects[e].amount, bonus) << e;
            EXPECT_EQ(s.effects[e].chance, bonusChance) << e;
        }
    }
}

// No damage is pending in this test, so the changes to the caster cannot depend on a hit that
// landed.
TEST(BlazeTest, RaisesTheCastersMagicAndLowersItsGuardEvenWhenEverythingMissed)
{
    struct Case {
        int level;
        int mag, def, mnd, spd; ///< before
        int magAfter, defAfter, mndAfter, spdAfter;
    };
    // Magic stops at 100. The guard stops at -50: from -45 even the 8 that level 5 takes would go
    // past it. A higher level also costs less, with kMnd falling by 8 instead of 12 and speed by 4
    // instead of 8.
    for (const Case& c : { Case{ 1, 90, -45, 0, 0, 100, -50, -12, -8 }, { 5, 0, 0, 0, 0, 24, -8, -8, -4 } }) {
        SCOPED_TRACE(c.level);
        CasterWorld w;
        auto& table = w.Unit(0).EffectTable;
        table[kMag] = { c.mag, 5 };
        table[kDef] = { c.def, 5 };
        table[kMnd] = { c.mnd, 5 };
        table[kSpd] = { c.spd, 5 };
        Hit(w, 616, c.level).OnHit();
        EXPECT_EQ(table[kMag].value, c.magAfter);
        EXPECT_EQ(table[kDef].value, c.defAfter);
        EXPECT_EQ(table[kMnd].value, c.mndAfter);
        EXPECT_EQ(table[kSpd].value, c.spdAfter);
        for (int e : { kMag, kDef, kMnd, kSpd })
            EXPECT_EQ(table[e].extra, 5) << "extras untouched";
    }
}

// Heals are negative, so the extra heal is subtracted: half of 1,001 is cut to 500, and -200
// becomes -700. Just the target's slot is changed; the caster keeps its own pending heal and its
// stat-down.
TEST(RestorationTest, AddsHalfTheMaximumToTheHealAndClearsOnlyTheTargetsStatDowns)
{
    CasterWorld w;
    w.Member(1, 2);
    w.battle->targetSlot = 1;
    CUnit& ally = w.Unit(1);
    ally.Stats[kStatMaxHp] = 1001;
    ally.EffectTable[kAtk] = { -20, 4 };
    ally.EffectTable[kEffectEvasionChange] = { -5, 4 };
    ally.EffectTable[kMag] = { 30, 4 };
    ally.EffectTable[kEffectShock] = { 1, 4 };
    w.Unit(0).EffectTable[kAtk] = { -20, 4 };
    w.battle->pendingHp[1] = -200;
    w.battle->pendingHp[0] = -10;
    Hit(w, 647, 1).OnHit();
    EXPECT_EQ(w.battle->pendingHp[1], -700);
    EXPECT_EQ(w.battle->pendingHp[0], -10);
    EXPECT_EQ(ally.EffectTable[kAtk].value, 0);
    // A cleared down loses its extra too, while the raise on kMag keeps both halves.
    EXPECT_EQ(ally.EffectTable[kAtk].extra, 0);
    EXPECT_EQ(ally.EffectTable[kEffectEvasionChange].value, 0);
    EXPECT_EQ(ally.EffectTable[kMag].value, 30) << "raises stay";
    EXPECT_EQ(ally.EffectTable[kMag].extra, 4);
    EXPECT_EQ(ally.EffectTable[kEffectShock].value, 1) << "shock is never cured";
    EXPECT_EQ(w.Unit(0).EffectTable[kAtk].value, -20) << "only the target";

    // Half of 1 in whole numbers is 0, so the pending heal must come out exactly as it went in.
    CasterWorld tiny;
    tiny.Unit(0).Stats[kStatMaxHp] = 1;
    tiny.battle->targetSlot = 0;
    tiny.battle->pendingHp[0] = -3;
    Hit(tiny, 647, 1).OnHit();
    EXPECT_EQ(tiny.battle->pendingHp[0], -3) << "a maximum of 1 adds nothing";

    // The target slot may hold no unit, and then there is no maximum to read and no table to
    // clear; OnHit has to check for that first.
    CasterWorld empty;
    empty.battle->targetSlot = 2;
    Hit(empty, 647, 1).OnHit();
    EXPECT_EQ(empty.battle->pendingHp[2], 0) << "an empty slot is skipped";
}

// 657 shares the clearing of stat-downs with 647 but not the extra heal, so the pending -150 must
// survive while the raise of 12 stays.
TEST(RestorationTest, TheWindHealClearsStatDownsWithoutTouchingTheHeal)
{
    CasterWorld w;
    w.battle->targetSlot = 0;
    CUnit& self = w.Unit(0);
    self.EffectTable[kSpd] = { -30, 2 };
    self.EffectTable[kDef] = { 12, 2 };
    w.battle->pendingHp[0] = -150;
    Hit(w, 657, 1).OnHit();
    EXPECT_EQ(self.EffectTable[kSpd].value, 0);
    EXPECT_EQ(self.EffectTable[kSpd].extra, 0);
    EXPECT_EQ(self.EffectTable[kDef].value, 12);
    EXPECT_EQ(w.battle->pendingHp[0], -150);
}

} // namespace

namespace {

/// What a constructor could touch outside its object.
struct Outside {
    std::vector<int64_t> pending;
    std::vector<int> gauges;
    std::vector<int> effects;
    int64_t mp = 0;
    int actor = 0, target = 0;

    // The braces fill the members in the order of their declaration, so a member that is moved or
    // added has to be matched here. Slots without a unit are skipped, and each effect entry is
    // flattened into value and extra.
    static Outside Of(const CBattle& b)
    {
        Outside o{ { std::begin(b.pendingHp), std::end(b.pendingHp) }, { std::begin(b.gauges), std::end(b.gauges) }, {},
            0, b.actorSlot, b.targetSlot };
        for (const auto& unit : b.units) {
            if (!unit)
                continue;
            for (const EffectEntry& e : unit->EffectTable)
                o.effects.insert(o.effects.end(), { e.value, e.extra });
            o.mp += unit->Mp;
        }
        return o;
    }
    // Compares member by member, so a new member joins the check by itself once Of fills it.
    bool operator==(const Outside&) const = default;
};

// The snapshot is taken once per caster slot and compared after each cast, so a change made by one
// constructor would also fail the casts after it. That is why the comparison asserts and ends the
// test at the first difference.
TEST(Roster17to32ConstructionTest, OnlyTheTwoRollingClassesDrawAndNoConstructorTouchesTheBattle)
{
    for (const int slot : { 0, 12 }) {
        CasterWorld w(slot, Kit::Loaded);
        w.battle->pendingHp[3] = 77;
        w.battle->gauges[2] = 1234;
        const Outside before = Outside::Of(*w.battle);
        for (const ActionRow& row : kRoster17to32Tables.rows) {
            for (int level = 0; level <= 5; ++level) {
                std::vector<int> draws;
                // The hook answers 0, the roll that wins in both rolling classes, so their rows
                // are really filled in. It holds a reference to draws, which lives for one pass of
                // the loop, and so must be removed before the pass ends and before an assertion
                // can leave the test.
                platform::SetRandomHook([&](int n) {
                    draws.push_back(n);
                    return 0;
                });
                w.Cast(row.number, level);
                platform::SetRandomHook(nullptr);
                const std::vector<int> expected = row.number == 593 ? std::vector{ 99, 99 }
                    : row.number == 607                             ? std::vector{ 2, 2, 2, 2, 2 }
                                                                    : std::vector<int>{};
                EXPECT_EQ(draws, expected) << row.number;
                ASSERT_EQ(Outside::Of(*w.battle), before) << row.number << " level " << level << " slot " << slot;
            }
        }
    }
}

} // namespace
