// Each kind of hit rule run through the classes of every member of its family, in one small battle, against the
// number its row gives: a class that writes its own number instead of reading its row fails here, whatever its text
// says.
#include "battle/battle_start.h"
#include "spells/basic/basic_rows.h"
#include "spells/enemy/enemy_rule_rows.h"
#include "spells/hit_rule_world.h"
#include "spells/roster/roster_rule_rows.h"
#include "spells/subclass/subclass_rule_rows.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace hit_rule_rows_test {

using namespace hit_rules;

// The caster and the ally stand in the front, slot 5 in the reserve, and the foes' slots start at
// 12. A rule's reach is tested by looking at slots inside and outside it.
constexpr int kCaster = 0;
constexpr int kAlly = 1;
constexpr int kReserve = 5;
constexpr int kFoe = 12;
constexpr int kOtherFoe = 13;
constexpr auto& kSlots = HitRuleWorld::kSlots;
/// Level 1 and a level past it, so that a class that drops the level's step fails too.
constexpr int kLevels[] = { 1, 4 };

/// The caster (roster 1) aiming at `target`, both foes hit by the action.
struct RuleWorld : HitRuleWorld {
    // Aiming at the ally changes only the target; the two foes stay the ones hit.
    explicit RuleWorld(int target = kFoe) : HitRuleWorld(kCaster, target, { kFoe, kOtherFoe }) {}
};

/// The spell numbers of some rows, each once.
template <class Row> std::vector<int> Spells(std::span<const Row> rows)
{
    std::vector<int> spells;
    // A spell may have several rows but is cast once, because the expected value already sums all
    // its rows; the order of first appearance is kept.
    for (const Row& row : rows)
        if (std::ranges::find(spells, row.spell) == spells.end())
            spells.push_back(row.spell);
    return spells;
}

// Copies single rows into one vector, so that rows from whole tables can be appended to them.
template <class Row> std::vector<Row> Rows(std::initializer_list<const Row*> rows)
{
    std::vector<Row> out;
    for (const Row* row : rows)
        out.push_back(*row);
    return out;
}

TEST(HitRuleRows, EveryStatShiftMovesItsStatsOfItsReachByItsRow)
{
    std::vector<StatShift> rows = Rows<StatShift>({ &roster_rules::kSoulShotRaise, &roster_rules::kGaleBladeRaise,
        &roster_rules::kBlazeRiteLowering, &subclass_rules::kStrongShotRaise, &subclass_rules::kGaleFlashRaise,
        &enemy_rules::kSacrificeRaise, &enemy_rules::kUsurpRaise });
    rows.insert(rows.end(), std::begin(roster_rules::kPyreShifts), std::end(roster_rules::kPyreShifts));
    rows.insert(rows.end(), std::begin(roster_rules::kWhirlFangShifts), std::end(roster_rules::kWhirlFangShifts));
    for (const int spell : Spells(std::span<const StatShift>(rows)))
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << spell << " at level " << level);
            RuleWorld w;
            w.Cast(spell, level);
            for (const int slot : kSlots)
                for (int k = 0; k < 5; ++k) {
                    // Every entry starts at 0, and no row's amount reaches the +100 or -50 limits.
                    int want = 0;
                    // Several rows of one spell may move the same stat, so their amounts are
                    // summed. Bit k of `stats` names the entry k places after the attack change: a
                    // mask of 5 means entries 0 and 2. A row counts only from its minimum level
                    // on, and finishing rows are left out, so this cast must show nothing of them.
                    for (const StatShift& s : rows)
                        if (s.spell == spell && !s.finishing && level >= s.minLevel && (s.stats & (1u << k))
                            && w.Reaches(s.reach, slot))
                            want += At(s.amount, level);
                    EXPECT_EQ(w.Entry(slot, kEffectAttackChange + k), want) << "slot " << slot << " stat " << k;
                }
        }
}

TEST(HitRuleRows, EveryEasingKeepsItsRowsShareOfItsReachsAilmentsAndDowns)
{
    for (const Easing* e :
        { &roster_rules::kEarthShotEasing, &roster_rules::kShadowWardEasing, &enemy_rules::kDownReversal })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << e->spell << " at level " << level);
            RuleWorld w;
            for (const int slot : kSlots) {
                // Uneven amounts make the rounding visible. With a keep of 50, 1001 becomes 500,
                // 999 becomes 499 and -37 becomes -18: the fraction is dropped toward zero.
                w.Entry(slot, kEffectPoison) = 1001;
                w.Entry(slot, kEffectInstantDeath) = 999;
                w.Entry(slot, kEffectAttackChange) = -40;
                w.Entry(slot, kEffectEvasionChange) = -37;
                w.Entry(slot, kEffectAttackChange + 1) = 30;
            }
            w.Cast(e->spell, level);
            const int keep = At(e->keep, level);
            for (const int slot : kSlots) {
                SCOPED_TRACE(slot);
                const bool reached = w.Reaches(e->reach, slot);
                // Lowered stats are eased wherever the row reaches, but ailments only if the row
                // also says so; a slot out of reach must keep both.
                const bool ailments = reached && e->ailments;
                EXPECT_EQ(w.Entry(slot, kEffectPoison), ailments ? keep * 1001 / 100 : 1001);
                EXPECT_EQ(w.Entry(slot, kEffectInstantDeath), ailments ? keep * 999 / 100 : 999);
                EXPECT_EQ(w.Entry(slot, kEffectAttackChange), reached ? -(keep * 40 / 100) : -40);
                EXPECT_EQ(w.Entry(slot, kEffectEvasionChange), reached ? -(keep * 37 / 100) : -37);
                EXPECT_EQ(w.Entry(slot, kEffectAttackChange + 1), 30) << "a raise stays";
            }
        }
}

TEST(HitRuleRows, EverySpendingClearsItsReachsDownsAndRaisesTheDamageByItsRow)
{
    for (const SpentDowns* d :
        { &roster_rules::kDarkCircleSpent, &roster_rules::kShadowHealClear, &roster_rules::kWhirlBlessingClear }) {
        SCOPED_TRACE(d->spell);
        // The clears without a bonus are healing spells cast on the ally.
        RuleWorld w(d->percent == 0 ? kAlly : kFoe);
        for (const int slot : kSlots) {
            w.Entry(slot, kEffectAttackChange) = -20;
            w.Entry(slot, kEffectAttackChange + 2) = -10;
            w.Entry(slot, kEffectAttackChange + 4) = 15;
        }
        // A positive pending change is damage; heals are negative, as in the max HP heal test.
        w.battle->pendingHp[kFoe] = 1000;
        w.Cast(d->spell, 1);
        int spent = 0;
        for (const int slot : kSlots) {
            SCOPED_TRACE(slot);
            const bool reached = w.Reaches(d->reach, slot);
            // Each reached slot gives up 20 + 10 = 30 points; its raise of 15 does not count.
            spent += reached ? 30 : 0;
            EXPECT_EQ(w.Entry(slot, kEffectAttackChange), reached ? 0 : -20);
            EXPECT_EQ(w.Entry(slot, kEffectAttackChange + 2), reached ? 0 : -10);
            EXPECT_EQ(w.Entry(slot, kEffectAttackChange + 4), 15) << "a raise stays";
        }
        // The points of all reached slots go into one bonus. Two reached slots and a percent of 50
        // give 60 x 50 / 100 = 30, so 1000 becomes 1300.
        EXPECT_EQ(w.battle->pendingHp[kFoe], 1000 * (100 + spent * d->percent / 100) / 100);
    }
}

TEST(HitRuleRows, EveryGaugeCutKeepsItsRowsShareInRandomEncountersAndElsewhere)
{
    for (const GaugeCut* c :
        { &roster_rules::kSpiritBladeCut, &roster_rules::kHolyRiteCut, &roster_rules::kSpiritDanceCut })
        for (const int type : { kBattleRandom, kBattleEventRetry, kBattleWanderer }) {
            SCOPED_TRACE(testing::Message() << c->spell << " in battle type " << type);
            RuleWorld w;
            // The type has to be set before the cast, since it picks the fraction. Two other types
            // stand for "elsewhere", so a class that tests for just one of them fails.
            w.battle->battleType = type;
            for (const int slot : kSlots)
                w.battle->gauges[slot] = 8000;
            w.Cast(c->spell, 1);
            // The gauge is multiplied before it is divided: a keep of 3/4 leaves 8000 x 3 / 4 =
            // 6000, while 3 / 4 taken first would be 0 in whole numbers.
            const Fraction keep = type == kBattleRandom ? c->random : c->elsewhere;
            for (const int slot : kSlots)
                EXPECT_EQ(
                    w.battle->gauges[slot], w.Reaches(c->reach, slot) ? 8000 * keep.numerator / keep.denominator : 8000)
                    << "slot " << slot;
        }
}

TEST(HitRuleRows, EveryGaugeShiftMovesItsReachsGaugesByItsRow)
{
    for (const GaugeShift* g : { &subclass_rules::kSpiritLawShift, &subclass_rules::kDarkLawShift })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << g->spell << " at level " << level);
            RuleWorld w;
            for (const int slot : kSlots)
                w.battle->gauges[slot] = 5000;
            w.Cast(g->spell, level);
            // A cut stops at 0: from 5000, an amount of -2000 leaves 3000 and one of -6000 leaves
            // 0.
            for (const int slot : kSlots)
                EXPECT_EQ(
                    w.battle->gauges[slot], w.Reaches(g->reach, slot) ? std::max(5000 + At(g->amount, level), 0) : 5000)
                    << "slot " << slot;
        }
}

TEST(HitRuleRows, EveryFrontDrainLowersTheFrontsGaugesAndMpByItsRow)
{
    for (const FrontDrain* d : { &roster_rules::kMoonDanceDrain, &roster_rules::kBlazeRiteDrain }) {
        SCOPED_TRACE(d->spell);
        RuleWorld w;
        // The reserve member is the control: it starts with the same gauge and MP and must lose
        // neither. The expected values have no floor, so these starting amounts have to leave room
        // for what the rows take.
        for (const int slot : { kCaster, kAlly, kReserve }) {
            w.battle->gauges[slot] = 5000;
            w.Unit(slot).Mp = 50;
        }
        w.Cast(d->spell, 1);
        for (const int slot : { kCaster, kAlly, kReserve }) {
            const bool front = w.Reaches(Reach::Front, slot);
            EXPECT_EQ(w.battle->gauges[slot], front ? 5000 - d->gauge : 5000) << "slot " << slot;
            EXPECT_EQ(w.Unit(slot).Mp, front ? 50 - d->mp : 50) << "slot " << slot;
        }
    }
}

TEST(HitRuleRows, TheMpGiftRaisesItsReachsMpByItsRow)
{
    const MpGift& gift = subclass_rules::kStarWardGift;
    RuleWorld w;
    // Every slot starts alike, so a gift that lands outside the reach shows as clearly as one that
    // is missing.
    for (const int slot : kSlots)
        w.Unit(slot).Mp = 50;
    w.Cast(gift.spell, 1);
    for (const int slot : kSlots)
        EXPECT_EQ(w.Unit(slot).Mp, w.Reaches(gift.reach, slot) ? 50 + gift.mp : 50) << "slot " << slot;
}

TEST(HitRuleRows, TheRaiseBoostStrengthensItsReachsRaisesByItsRow)
{
    const RaiseBoost& boost = subclass_rules::kTreeBlessingBoost;
    for (const int level : kLevels) {
        SCOPED_TRACE(level);
        RuleWorld w(kAlly);
        for (const int slot : kSlots) {
            // With a percent of 50 the raise goes from 40 to 60; anything from 150 percent up ends
            // at the limit of 100. The lowered stat beside it must not be strengthened.
            w.Entry(slot, kEffectAttackChange) = 40;
            w.Entry(slot, kEffectAttackChange + 1) = -20;
        }
        w.Cast(boost.spell, level);
        for (const int slot : kSlots) {
            const bool reached = w.Reaches(boost.reach, slot);
            EXPECT_EQ(w.Entry(slot, kEffectAttackChange),
                reached ? std::min(40 + 40 * At(boost.percent, level) / 100, 100) : 40)
                << "slot " << slot;
            EXPECT_EQ(w.Entry(slot, kEffectAttackChange + 1), -20) << "slot " << slot;
        }
    }
}

TEST(HitRuleRows, TheAilingBonusScalesTheDamageToTheAilingByItsRow)
{
    const AilingBonus& bonus = roster_rules::kEarthStormBonus;
    for (const int level : kLevels) {
        SCOPED_TRACE(level);
        RuleWorld w;
        // Only one of the two foes ails, and both have the same damage pending. The percent is the
        // whole factor, not an addition: 150 turns 1000 into 1500.
        w.Entry(kFoe, bonus.ailment) = 100;
        w.battle->pendingHp[kFoe] = w.battle->pendingHp[kOtherFoe] = 1000;
        w.Cast(bonus.spell, level);
        EXPECT_EQ(w.battle->pendingHp[kFoe], 1000 * At(bonus.percent, level) / 100);
        EXPECT_EQ(w.battle->pendingHp[kOtherFoe], 1000) << "not ailing";
    }
}

TEST(HitRuleRows, TheSureAilmentWritesItsRowsStrengthOnItsReach)
{
    for (const SureAilment* sure : { &roster_rules::kCometRainParalysis, &enemy_rules::kFrontParalysis })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << sure->spell << " at level " << level);
            RuleWorld w;
            w.Cast(sure->spell, level);
            // The entries start at 0, so a slot outside the reach must still read 0, while inside
            // it the strength must be exactly the row's for that level.
            for (const int slot : kSlots)
                EXPECT_EQ(w.Entry(slot, sure->ailment), w.Reaches(sure->reach, slot) ? At(sure->strength, level) : 0)
                    << "slot " << slot;
        }
}

TEST(HitRuleRows, TheHpCutKeepsItsRowsShareOfItsReachsHp)
{
    for (const HpCut* cut : { &roster_rules::kDarkWardCut, &enemy_rules::kSacrificeCut, &enemy_rules::kFrontHalving }) {
        SCOPED_TRACE(cut->spell);
        RuleWorld w;
        for (const int slot : kSlots)
            w.Unit(slot).Hp = 901;
        w.Cast(cut->spell, 1);
        for (const int slot : kSlots)
            EXPECT_EQ(
                w.Unit(slot).Hp, w.Reaches(cut->reach, slot) ? 901 * cut->keep.numerator / cut->keep.denominator : 901)
                << "slot " << slot;
    }
}

TEST(HitRuleRows, EveryHpPriceTakesItsRowsShareOfTheCastersHp)
{
    for (const HpPrice* p : { &roster_rules::kNetherFangPrice, &roster_rules::kShadowStancePrice })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << p->spell << " at level " << level);
            RuleWorld w;
            // Below the maximum of 1000 on purpose, so that the two kinds of price differ: 10
            // percent takes 100 if the row counts from the maximum and 90 if it counts from the
            // current HP.
            w.Unit(kCaster).Hp = 900;
            w.Cast(p->spell, level);
            EXPECT_EQ(w.Unit(kCaster).Hp, 900 - (p->ofMax ? 1000 : 900) * At(p->percent, level) / 100);
            EXPECT_EQ(w.Unit(kAlly).Hp, 1000);
        }
}

TEST(HitRuleRows, EveryMpBurnScalesTheChangesByTheMpPastItsRowsMark)
{
    for (const MpBurn* b : { &roster_rules::kArcaneBlastBurn, &roster_rules::kPhantomRainBurn }) {
        SCOPED_TRACE(b->spell);
        RuleWorld w;
        w.Unit(kCaster).Mp = 50;
        w.battle->pendingHp[kFoe] = 1000;
        w.Cast(b->spell, 1);
        // Only the MP past the mark strengthens the damage: with a mark of 20 and 2 percent per
        // MP, 30 MP add 60 percent and 1000 becomes 1600. The MP below the mark is spent all the
        // same, as the next check shows.
        EXPECT_EQ(w.battle->pendingHp[kFoe], 1000 + 1000 * b->percentPerMp * (50 - b->above) / 100);
        EXPECT_EQ(w.Unit(kCaster).Mp, 0);
    }
}

TEST(HitRuleRows, TheGambleWinsBelowTheChanceItsRowAddsUp)
{
    const Gamble& g = roster_rules::kStrongFlashGamble;
    // Two foes standing, one knock-out, the caster at 700 of 1000 HP, a poisoned ally and the target's one down.
    const int chance
        = g.base + g.perKnockout + 30 / g.lostHpShare + g.manyFoes + g.perPartyAffliction + g.perTargetAffliction;
    // The two rolls lie on either side of the limit: the highest one that wins and the first one
    // that loses.
    for (const int roll : { chance - 1, chance }) {
        SCOPED_TRACE(roll);
        RuleWorld w;
        w.battle->partyKnockouts = 1;
        w.Unit(kCaster).Hp = 700;
        w.Entry(kAlly, kEffectPoison) = 5;
        w.Entry(kFoe, kEffectAttackChange) = -10;
        w.battle->pendingHp[kFoe] = 200;
        // The scripted roll has to be in place before the cast, which draws it.
        ScriptedRandom rng({ { 99, roll } });
        w.Cast(g.spell, 1);
        EXPECT_EQ(w.battle->pendingHp[kFoe], roll < chance ? 200 * g.multiplier : 200);
    }
}

TEST(HitRuleRows, TheAilingOnlyBlastHitsTheAilingAndFreesEveryone)
{
    const AilingOnly& only = roster_rules::kNetherBurstFear;
    RuleWorld w;
    w.Entry(kFoe, only.ailment) = 100;
    w.Entry(kAlly, only.ailment) = 50;
    w.battle->pendingHp[kFoe] = w.battle->pendingHp[kOtherFoe] = 1000;
    w.Cast(only.spell, 1);
    // This foe keeps its damage although its ailment is gone at the end, so the rule has to look
    // at the ailment before it clears it. The foe that did not ail loses its damage altogether.
    EXPECT_EQ(w.battle->pendingHp[kFoe], 1000);
    EXPECT_EQ(w.battle->pendingHp[kOtherFoe], 0);
    // The ally was neither aimed at nor hit, yet it is freed as well.
    for (const int slot : kSlots)
        EXPECT_EQ(w.Entry(slot, only.ailment), 0) << "slot " << slot;
}

TEST(HitRuleRows, TheGaugeSetWritesItsRowsGaugeOnItsReach)
{
    for (const GaugeSet* set :
        { &roster_rules::kStormHealFill, &enemy_rules::kEnemyGaugeFill, &enemy_rules::kFrontGaugeStop })
        for (const int level : kLevels) {
            SCOPED_TRACE(testing::Message() << set->spell << " at level " << level);
            RuleWorld w(kAlly);
            for (const int slot : kSlots)
                w.battle->gauges[slot] = 3000;
            w.Cast(set->spell, level);
            for (const int slot : kSlots)
                EXPECT_EQ(w.battle->gauges[slot], w.Reaches(set->reach, slot) ? At(set->gauge, level) : 3000)
                    << "slot " << slot;
        }
}

TEST(HitRuleRows, EveryMaxHpHealHealsItsReachByItsRowsShare)
{
    for (const MaxHpHeal* h : { &roster_rules::kShadowHealHeal, &roster_rules::kForestCircleHeal,
             &enemy_rules::kHalfHeals[0], &enemy_rules::kHalfHeals[1] }) {
        SCOPED_TRACE(h->spell);
        RuleWorld w(kAlly);
        // The heal is pending as a negative change, a share of the maximum of 1000 HP: 1/2 gives
        // -500.
        w.Cast(h->spell, 1);
        for (const int slot : { kCaster, kAlly, kReserve })
            EXPECT_EQ(w.battle->pendingHp[slot],
                w.Reaches(h->reach, slot) ? -1000 * h->share.numerator / h->share.denominator : 0)
                << "slot " << slot;
    }
}

TEST(HitRuleRows, TheCuresRollAtTheirRowsChanceAndHealTheCuredByItsShare)
{
    const CureHeal& cure = roster_rules::kStormBlessingCure;
    for (const int level : kLevels) {
        const int chance = At(cure.cureChance, level);
        SCOPED_TRACE(level);
        RuleWorld w;
        // The cures roll while the spell is created, so the script has to stand before that. The
        // first roll goes to paralysis and just succeeds, the second to heaviness and just fails;
        // a change in the order of the cures would swap them.
        ScriptedRandom rng({ { 99, chance - 1 }, { 99, chance } });
        w.battle->CreateSpell(cure.spell, level, w.battle.get());
        EXPECT_GE(w.battle->currentSpell->effects[kEffectParalysis].chance, 10000) << "the roll below the chance";
        EXPECT_LT(w.battle->currentSpell->effects[kEffectHeaviness].chance, 10000) << "the roll at the chance";
        w.Unit(kAlly).Hp = 100;
        w.Unit(kCaster).Hp = 100;
        // Marks paralysis as just cured on the ally alone. It is set between creation and hit
        // because the heal is worked out in `OnHit`, which looks for this -1.
        w.battle->appliedEffects[kAlly][kEffectParalysis] = -1;
        w.battle->currentSpell->OnHit();
        // The heal goes straight to the HP and stops at the maximum: 25 percent takes 100 to 350.
        EXPECT_EQ(w.Unit(kAlly).Hp, std::min<int64_t>(100 + 1000 * At(cure.healPercent, level) / 100, 1000));
        EXPECT_EQ(w.Unit(kCaster).Hp, 100) << "nothing cured";
    }
}

TEST(HitRuleRows, TheRaiseStripRollsAtItsRowsChanceForEachRaise)
{
    const RaiseStrip& strip = roster_rules::kHolyShotStrip;
    for (const int level : kLevels) {
        const int chance = At(strip.chance, level);
        SCOPED_TRACE(level);
        RuleWorld w;
        // Two raises and one lowered stat: only the raises may use up a roll, so the script below
        // holds two.
        w.Entry(kFoe, kEffectAttackChange) = 30;
        w.Entry(kFoe, kEffectAttackChange + 1) = 30;
        w.Entry(kFoe, kEffectAttackChange + 2) = -30;
        w.battle->CreateSpell(strip.spell, level, w.battle.get());
        // Scripted after creation, so that both rolls belong to `OnHit`. The first is just below
        // the chance and strips its raise; the second is at the chance and leaves the other raise
        // standing.
        ScriptedRandom rng({ { 99, chance - 1 }, { 99, chance } });
        w.battle->currentSpell->OnHit();
        EXPECT_TRUE(rng.Exhausted()) << "one roll a raise";
        EXPECT_EQ(w.Entry(kFoe, kEffectAttackChange), 0);
        EXPECT_EQ(w.Entry(kFoe, kEffectAttackChange + 1), 30);
        EXPECT_EQ(w.Entry(kFoe, kEffectAttackChange + 2), -30);
    }
}

TEST(HitRuleRows, TheAilmentGrowthAddsItsRowsPartsOnItsReach)
{
    const AilmentGrowth& growth = roster_rules::kEarthRainGrowth;
    RuleWorld w;
    for (const int slot : kSlots) {
        w.Entry(slot, kEffectPoison) = 1000;
        w.Entry(slot, kEffectParalysis) = 800;
        w.Entry(slot, kEffectInstantDeath) = 500;
    }
    w.Cast(growth.spell, 1);
    for (const int slot : kSlots) {
        const bool reached = w.Reaches(growth.reach, slot);
        // The shares are divisors, so a larger one means less growth: 4 adds 250 to 1000.
        // Paralysis has a share of its own, and instant death does not grow at all.
        EXPECT_EQ(w.Entry(slot, kEffectPoison), reached ? 1000 + 1000 / growth.otherShare : 1000) << slot;
        EXPECT_EQ(w.Entry(slot, kEffectParalysis), reached ? 800 + 800 / growth.paralysisShare : 800) << slot;
        EXPECT_EQ(w.Entry(slot, kEffectInstantDeath), 500) << slot;
    }
}

TEST(HitRuleRows, EveryMemberBonusCountsAFrontMemberTwiceAndAReserveOneOnce)
{
    const auto cast = [](bool members) {
        RuleWorld w;
        if (members) {
            w.Member(kAlly, roster_rules::kFierceStrikeBonuses[0].roster);
            w.Member(kReserve, roster_rules::kFierceStrikeBonuses[1].roster);
        }
        // The members have to be in place by now, since their bonuses are part of the values the
        // spell is created with; no hit is needed.
        w.battle->CreateSpell(roster_rules::kFierceStrikeBonuses[0].spell, 1, w.battle.get());
        const CSpell& s = *w.battle->currentSpell;
        return std::array{ s.magicCoef, s.power, s.gaugeAfter };
    };
    // The cast without the members gives the spell's own values, so the test depends only on what
    // the rows add.
    const auto bare = cast(false), with = cast(true);
    std::array<int, 3> want = bare;
    // The first row's member stands in the front and counts twice, the second's in the reserve and
    // counts once: gauge bonuses of 100 and 50 would add 250.
    for (const auto& [bonus, count] : { std::pair{ roster_rules::kFierceStrikeBonuses[0], 2 },
             std::pair{ roster_rules::kFierceStrikeBonuses[1], 1 } }) {
        want[0] += bonus.magicPercent * count;
        want[1] += bonus.power * count;
        want[2] += bonus.gauge * count;
    }
    EXPECT_EQ(with, want);
}

TEST(HitRuleRows, EveryReserveRallyRaisesTheReserveByItsRowWithItsSkill)
{
    for (const ReserveRally& rally : roster_rules::kBarrierRallies)
        for (const bool skilled : { false, true }) {
            SCOPED_TRACE(testing::Message() << rally.spell << (skilled ? " with" : " without") << " the skill");
            RuleWorld w;
            // The caster learns the skill at level 1, but the amount follows the level of the
            // spell, which is 4 here. Without the skill even the stats named by the row must stay
            // at 0.
            if (skilled)
                w.Learn(1, rally.skill, 1);
            w.Cast(rally.spell, 4);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(w.Entry(kReserve, kEffectAttackChange + k),
                    skilled && (rally.stats & (1u << k)) ? At(rally.amount, 4) : 0)
                    << "stat " << k;
        }
}

TEST(HitRuleRows, TheSpentMpMovesTheGaugeAfterActingByItsRow)
{
    const MpToGauge& gauge = roster_rules::kCometStanceGauge;
    std::array<int, 2> after{};
    for (const int past : { 0, 10 }) {
        RuleWorld w;
        w.battle->CreateSpell(gauge.spell, 1, w.battle.get());
        // The cost is known only once the spell exists, so the MP is set after creation, to
        // exactly the cost and then to 10 more.
        w.Unit(kCaster).Mp = w.battle->currentSpell->mpCost + past;
        w.battle->currentSpell->OnHit();
        after[past != 0] = w.battle->currentSpell->gaugeAfter;
    }
    // Taking the difference removes the gauge the spell starts with: at -20 per MP it would be
    // -200.
    EXPECT_EQ(after[1] - after[0], 10 * gauge.gaugePerMp);
}

TEST(HitRuleRows, TheChangeCopyTakesItsRowsLevels)
{
    const ChangeCopy& copy = roster_rules::kPrayerHealCopy;
    // The level before the first mark, the mark itself and the level that adds. Below the mark
    // every change is copied, so the caster's -10 replaces the ally's 5; from the mark on only
    // raises are. A copied raise replaces the ally's, 30 becoming 20, until the last level adds
    // them to 50.
    for (const int level : { copy.raisesFrom - 1, copy.raisesFrom, copy.addsAt }) {
        SCOPED_TRACE(level);
        RuleWorld w(kAlly);
        w.Entry(kCaster, kEffectAttackChange) = 20;
        w.Entry(kCaster, kEffectAttackChange + 1) = -10;
        w.Entry(kAlly, kEffectAttackChange) = 30;
        w.Entry(kAlly, kEffectAttackChange + 1) = 5;
        w.Cast(copy.spell, level);
        EXPECT_EQ(w.Entry(kAlly, kEffectAttackChange), level == copy.addsAt ? 50 : 20);
        EXPECT_EQ(w.Entry(kAlly, kEffectAttackChange + 1), level < copy.raisesFrom ? -10 : 5);
    }
}

TEST(HitRuleRows, TheHealFromALevelTakesItsRowsPowerAndCoefficient)
{
    const HealFromLevel& heal = roster_rules::kNetherWardHeal;
    // The level just below the minimum must give a power of 0 but already has the row's
    // coefficient, since only the power waits for the minimum level.
    for (const int level : { heal.minLevel - 1, heal.minLevel, 4 }) {
        SCOPED_TRACE(level);
        RuleWorld w;
        w.battle->CreateSpell(heal.spell, level, w.battle.get());
        EXPECT_EQ(w.battle->currentSpell->magicCoef, At(heal.magicCoef, level));
        EXPECT_EQ(w.battle->currentSpell->power, level >= heal.minLevel ? At(heal.power, level) : 0);
    }
}

TEST(HitRuleRows, EveryGaugeAfterActingIsItsRows)
{
    for (const int level : kLevels) {
        SCOPED_TRACE(level);
        RuleWorld w;
        w.battle->CreateSpell(subclass_rules::kFlowerBlessingGauge.spell, level, w.battle.get());
        EXPECT_EQ(w.battle->currentSpell->gaugeAfter, At(subclass_rules::kFlowerBlessingGauge.gauge, level));
    }
    // The enemy's number needs a world of its own, because the caster of `RuleWorld` is a party
    // member and would get the party's gauge.
    CasterWorld enemy(kFirstEnemySlot);
    enemy.battle->CreateSpell(10060, 1, enemy.battle.get());
    EXPECT_EQ(enemy.battle->currentSpell->gaugeAfter, kEnemyConcentrateGauge) << "an enemy's concentrate";
}

} // namespace hit_rule_rows_test
