// Each family of rule rows against the rule that reads it: every member's rule runs in a small battle and gives
// the number its row holds (an amount, a chance, a stat, a trigger, where the holder stands), so a rule that stops
// reading its row, or reads another number, fails here. Where a row's effect is a change of how stat changes
// count, the check compares two battles: the skill with a change, and no skill with the change its row makes of it.
#include "battle/battle_math.h"
#include "support/battle_fixture.h"
#include "support/battle_scene.h"
#include "support/duel.h"
#include "support/scripted_random.h"
#include "tables/reaction_rows.h"
#include "tables/reward_bonus_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <utility>
#include <vector>

// Named, as the battle's tests are built as one unit and share their anonymous namespace.
namespace rule_rows {

using namespace passive_rule;
using namespace duel;

/// The stat slot of bit k of a stat mask.
int StatOfBit(int k)
{
    return k <= 4 ? kStatAttack + k : k == 5 ? kStatAccuracy : kStatEvasion;
}

/// The stat-change entry of bit k.
int EntryOfBit(int k)
{
    return 10 + k;
}

std::vector<int> BitsOf(StatMask stats)
{
    std::vector<int> bits;
    for (int k = 0; k < 7; ++k)
        if (stats & (1u << k))
            bits.push_back(k);
    return bits;
}

// ---- the situational stats, the stat changes counted otherwise, the damage chain and the action surges -----------

TEST(RuleRows, ThePassiveRulesActByTheirRows)
{
    BattleWorld world;
    world.Member(0, 1);
    CBattle& b = *world.battle;
    CUnit& u = world.Unit(0);
    // Each situational step raises each of its stats by its percent per point of its entry.
    for (std::span<const StatStep> run : { std::span<const StatStep>(kOwnSteps), std::span<const StatStep>(kLateSteps),
             std::span<const StatStep>(kTailSteps) }) {
        for (const StatStep& step : run) {
            SCOPED_TRACE(step.skill);
            u.EffectTable[step.entry].value = 2;
            for (int k : BitsOf(step.stats))
                EXPECT_EQ(b.GetStat(0, StatOfBit(k), 0, 1), RaisedBy(100, 2 * step.percent)) << "stat bit " << k;
            u.EffectTable[step.entry].value = 0;
        }
    }
    // A turned loss: its entry is set while one of its `when` stats is lowered, and a lowered stat then counts as a
    // raise of its factor times its size.
    for (const LossTurn& row : { kAttackLossTurn, kGuardLossTurn, kDoubledLoss, kSpeedLossTurn }) {
        SCOPED_TRACE(row.skill);
        world.Learn(1, row.skill, 1);
        for (int k = 0; k < 7; ++k) {
            u.EffectTable[EntryOfBit(k)].value = -20;
            b.RefreshPassives(0);
            const bool when = row.when & (1u << k);
            EXPECT_EQ(u.EffectTable[row.entry].value, when ? 1 : 0) << "stat bit " << k;
            EXPECT_EQ(u.EffectTable[row.entry].extra, when ? row.extra : 0) << "stat bit " << k;
            u.EffectTable[EntryOfBit(k)].value = 0;
        }
        std::ranges::fill(world.Record(1).SkillSlots, SkillSlot{});
        u.EffectTable[row.entry].value = 0;
    }
    for (const LossTurn& row : { kDoubledLoss, kSpeedLossTurn }) {
        SCOPED_TRACE(row.skill);
        for (int k : BitsOf(row.stats)) {
            u.EffectTable[EntryOfBit(k)].value = 20 * row.factor;
            const int64_t raised = b.GetStat(0, StatOfBit(k), 1, 0);
            u.EffectTable[EntryOfBit(k)].value = -20;
            u.EffectTable[row.entry].value = 1;
            EXPECT_EQ(b.GetStat(0, StatOfBit(k), 1, 0), raised) << "stat bit " << k;
            u.EffectTable[row.entry].value = 0;
            u.EffectTable[EntryOfBit(k)].value = 0;
        }
    }
}

/// Sets a stat change on the unit in slot.
std::function<void(Duel&)> Change(int slot, int entry, int value, int learnedSkill = 0, int roster = 1)
{
    return [=](Duel& d) {
        d.world.Unit(slot).EffectTable[entry].value = value;
        if (learnedSkill != 0)
            d.world.Learn(roster, learnedSkill, 1);
    };
}

TEST(RuleRows, TheDamageRuleCountsStatChangesAsTheRowsSay)
{
    // The holder's own losses in a blow, on the side of the blow each stat serves: attack as the attacker, defence
    // as the target.
    for (const LossTurn& row : { kAttackLossTurn, kGuardLossTurn, kDoubledLoss }) {
        SCOPED_TRACE(row.skill);
        for (const auto& [bit, memberAttacks] : { std::pair{ 0, true }, std::pair{ 1, false } }) {
            if (!(row.stats & (1u << bit)))
                continue;
            const int entry = EntryOfBit(bit);
            const auto withEntry = [&](Duel& d) {
                d.world.Unit(0).EffectTable[entry].value = -20;
                d.world.Unit(0).EffectTable[row.entry].value = 1;
            };
            EXPECT_EQ(
                DuelDamage(memberAttacks, withEntry), DuelDamage(memberAttacks, Change(0, entry, 20 * row.factor)))
                << "stat bit " << bit;
        }
    }
    // The other side's changes, as the holder attacks (the foe's defence) and as it is hit (the foe's attack).
    for (const FoeChanges& row : { kIgnoreRaises, kExploitLoss, kInvertRaises }) {
        SCOPED_TRACE(row.skill);
        for (const auto& [change, factor] : { std::pair{ 20, row.raiseFactor }, std::pair{ -20, row.lossFactor } }) {
            EXPECT_EQ(
                DuelDamage(true, Change(12, 11, change, row.skill)), DuelDamage(true, Change(12, 11, change * factor)))
                << "foe's defence " << change;
            const int hitFactor = row.whenHit & kAttack ? factor : 1;
            EXPECT_EQ(DuelDamage(false, Change(12, 10, change, row.skill)),
                DuelDamage(false, Change(12, 10, change * hitFactor)))
                << "foe's attack " << change;
        }
    }
    // The better guard from the front: defence 400 and mind 100 against a blow counting half of each meet it with
    // the row's share of the guard of defence alone (400) and the rest of the usual (250); from the reserve, not.
    DamageTerms both = Blow();
    both.mindRatio = 50;
    const int64_t usual = 250;
    const int64_t blended = (usual * (kBetterGuard.denominator - kBetterGuard.numerator) + 400 * kBetterGuard.numerator)
        / kBetterGuard.denominator;
    const auto guardMind = [](int64_t mind, bool learned, int holderSlot) {
        return [=](Duel& d) {
            d.world.Unit(0).Stats[kStatMind] = mind;
            d.world.Member(holderSlot, 3);
            if (learned)
                d.world.Learn(3, kBetterGuard.skill, 1);
        };
    };
    const int64_t sameGuard = 2 * (blended - 200);
    EXPECT_EQ(
        DuelDamage(false, guardMind(100, true, 2), both), DuelDamage(false, guardMind(sameGuard, false, 2), both));
    EXPECT_EQ(DuelDamage(false, guardMind(100, true, 5), both), DuelDamage(false, guardMind(100, false, 5), both));
    // The stances, one point of their entry on the attacker and on the target.
    for (const Stance& stance : { kAilingStance, kAfflictedFury, kFlankGuard, kRearStrike, kVanguardStrike }) {
        SCOPED_TRACE(stance.skill);
        EXPECT_EQ(DuelDamage(true, Change(0, stance.entry, 1)), RaisedBy(DuelDamage(true, [](Duel&) {}), stance.dealt));
        EXPECT_EQ(
            DuelDamage(false, Change(0, stance.entry, 1)), RaisedBy(DuelDamage(false, [](Duel&) {}), stance.taken));
    }
}

/// HP, MP and each stat change a surge at `level` gives, from its row.
struct Gain {
    int64_t hp;
    int mp;
    int stats[7];
};

Gain SurgeGain(const Surge& surge, int level, int64_t maxHp)
{
    Gain gain{ maxHp * surge.hpPercent / 100, surge.mpPerLevel ? surge.mp * level : surge.mp, {} };
    for (int k : BitsOf(surge.stats))
        gain.stats[k] = surge.perLevel ? surge.percent * level : surge.percent;
    return gain;
}

/// A unit's HP, MP and stat changes as they stand.
Gain Look(const CUnit& u)
{
    Gain look{ u.Hp, int(u.Mp), {} };
    for (int k = 0; k < 7; ++k)
        look.stats[k] = u.EffectTable[EntryOfBit(k)].value;
    return look;
}

/// What the unit gained between two looks.
Gain Gained(const Gain& before, const Gain& after)
{
    Gain gain{ after.hp - before.hp, after.mp - before.mp, {} };
    for (int k = 0; k < 7; ++k)
        gain.stats[k] = after.stats[k] - before.stats[k];
    return gain;
}

void ExpectGain(const Gain& got, const Gain& expected)
{
    EXPECT_EQ(got.hp, expected.hp);
    EXPECT_EQ(got.mp, expected.mp);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(got.stats[k], expected.stats[k]) << "stat bit " << k;
}

/// A battle scene for the rules that run in the hit step's update and at a victory.
class SceneRulesTest : public BattleScene, public testing::Test {
protected:
    /// Roster 1 in slot 0 with the skill acts; the enemy in slot 12 falls where `kill`, one in 13 stays.
    void ActAndUpdate(int skill, int level, bool kill)
    {
        w.Member(0, 1).Hp = 500;
        w.Unit(0).Mp = 50;
        w.Learn(1, skill, level);
        w.Enemy(12);
        w.Enemy(13);
        b.actorSlot = 0;
        b.gauges[0] = 0;
        b.knockedOut[12] = kill ? 1 : 0;
        b.UpdateAfterAction();
    }
};

TEST_F(SceneRulesTest, TheActionSurgesComeOnTheirCauseWithTheirRowsGains)
{
    for (const Surge& surge : kActionSurges) {
        for (const bool kill : { true, false }) {
            SCOPED_TRACE(testing::Message() << surge.skill << (kill ? " after a kill" : " after no kill"));
            ActAndUpdate(surge.skill, 2, kill);
            // The rows of the skill that the outcome calls, 330 having one for each.
            Gain expected{ 500, 50, {} };
            for (const Surge& row : kActionSurges)
                if (row.skill == surge.skill && row.cause == (kill ? Cause::Kill : Cause::NoKill)) {
                    const Gain g = SurgeGain(row, 2, 1000);
                    expected.hp += g.hp;
                    expected.mp += g.mp;
                    for (int k = 0; k < 7; ++k)
                        expected.stats[k] += g.stats[k];
                }
            ExpectGain(Look(w.Unit(0)), expected);
        }
    }
    ActAndUpdate(kActAgainOnKill.skill, 1, true);
    EXPECT_EQ(b.gauges[0], kActAgainOnKill.gauge);
    ActAndUpdate(kActAgainOnKill.skill, 1, false);
    EXPECT_NE(b.gauges[0], kActAgainOnKill.gauge);
}

TEST(RuleRows, TheHitSurgeComesOnAHitOnAFoeInItsRowsAilmentOnly)
{
    for (int ailment = 0; ailment <= 5; ++ailment) {
        SCOPED_TRACE(ailment);
        BattleWorld world;
        world.Member(0, 1).Hp = 500;
        world.Unit(0).Mp = 50;
        world.Learn(1, kFearFeast.skill, 2);
        world.Enemy(12).EffectTable[ailment].value = 5000;
        CBattle& b = *world.battle;
        b.actorSlot = 0;
        b.targetSlot = 12;
        b.CreateSpell(10000, 1, &b);
        const Gain before = Look(world.Unit(0));
        ScriptedRandom hit{ { 99, 0 } };
        b.RollHits();
        ExpectGain(Gained(before, Look(world.Unit(0))),
            ailment == kFearFeast.ailment ? SurgeGain(kFearFeast, 2, 1000) : Gain{});
    }
}

TEST(RuleRows, TheWeakSpotSurgeComesOnAHitOnTheHoldersWeaknessOnly)
{
    for (const int affinity : { 80, 81 }) {
        SCOPED_TRACE(affinity);
        BattleWorld world;
        world.Member(0, 1).Stats[kStatAffinity + kElementPhysical] = affinity;
        world.Learn(1, kWeakSpotHit.skill, 1);
        world.Enemy(12);
        CBattle& b = *world.battle;
        b.actorSlot = 12;
        b.currentSpell = std::make_unique<CSpell>();
        CSpell& spell = *b.currentSpell;
        spell.battle = &b;
        spell.attackCoef = 100;
        spell.defenceRatio = 50;
        spell.power = 100;
        spell.elements[kElementPhysical] = 1;
        spell.randomMin = spell.randomMax = 100;
        b.targetFlags[0] = 1;
        const Gain before = Look(world.Unit(0));
        ScriptedRandom factor{ { 0, 0 } };
        b.ComputeDamage();
        ExpectGain(Gained(before, Look(world.Unit(0))), affinity <= 80 ? SurgeGain(kWeakSpotHit, 1, 1000) : Gain{});
    }
}

// ---- the turn's start ---------------------------------------------------------------------------------------------

using Setup = std::function<void(BattleWorld&)>;

/// The member in slot 0 (HP 500, MP 50) after its turn: with `setup` alone, and with `setup`, `holderSetup` and the
/// skill learned.
std::pair<Gain, Gain> TurnLooks(int skill, int level, const Setup& setup, const Setup& holderSetup = {})
{
    const auto run = [&](bool learned) {
        BattleWorld world;
        world.Member(0, 1).Hp = 500;
        world.Unit(0).Mp = 50;
        world.Enemy(12);
        setup(world);
        if (learned) {
            if (holderSetup)
                holderSetup(world);
            world.Learn(1, skill, level);
        }
        ScriptedRandom noDraws{};
        world.battle->BeginTurn(0);
        return Look(world.Unit(0));
    };
    return { run(false), run(true) };
}

/// What the skill added to the turn.
Gain TurnGain(int skill, int level, const Setup& setup, const Setup& holderSetup = {})
{
    const auto [without, with] = TurnLooks(skill, level, setup, holderSetup);
    return Gained(without, with);
}

TEST(RuleRows, TheTurnStartRulesActByTheirRows)
{
    const auto none = [](BattleWorld&) {};
    // The surges, each on its condition and not without it.
    ExpectGain(TurnGain(kMartialRegen.skill, 2, none), SurgeGain(kMartialRegen, 2, 1000));
    const auto falls = [](int n) { return [n](BattleWorld& w) { w.battle->partyKnockouts = n; }; };
    ExpectGain(TurnGain(kDesperation.skill, 2, falls(kDesperationFalls)), SurgeGain(kDesperation, 2, 1000));
    ExpectGain(TurnGain(kDesperation.skill, 2, falls(kDesperationFalls - 1)), Gain{});
    const auto mp = [](int value) { return [value](BattleWorld& w) { w.Unit(0).Mp = value; }; };
    ExpectGain(TurnGain(kFullMpSurge.skill, 2, mp(100)), SurgeGain(kFullMpSurge, 2, 1000));
    ExpectGain(TurnGain(kFullMpSurge.skill, 2, mp(99)), Gain{});
    for (int ailment : kSelfCuredAilments) {
        SCOPED_TRACE(ailment);
        const auto ailing = [ailment](BattleWorld& w) { w.Unit(0).EffectTable[ailment].value = 5000; };
        ExpectGain(TurnGain(kSelfCure.skill, 1, none, ailing), SurgeGain(kSelfCure, 1, 1000));
    }
    // The poison feed, for each front member in its ailment.
    const auto poisoned = [](BattleWorld& w) {
        w.Member(1, 2).EffectTable[kPoisonFeed.ailment].value = 5000;
        w.Member(2, 3).EffectTable[kPoisonFeed.ailment].value = 5000;
    };
    EXPECT_EQ(TurnGain(kPoisonFeed.skill, 2, poisoned).hp, 1000 * 2 * kPoisonFeed.percent * 2 / 100);
    // MP while wounded below the row's share, not at it.
    const auto hp = [](int64_t value) { return [value](BattleWorld& w) { w.Unit(0).Hp = value; }; };
    EXPECT_EQ(
        TurnGain(kWoundedMp.skill, 2, hp(1000 * kWoundedMp.belowPercent / 100 - 1)).mp, 2 * kWoundedMp.mpPerLevel);
    EXPECT_EQ(TurnGain(kWoundedMp.skill, 2, hp(1000 * kWoundedMp.belowPercent / 100)).mp, 0);
    // The slump lowers the stats not raised, down to its floor.
    const Gain slump = TurnGain(kSlump.skill, 2, [](BattleWorld& w) { w.Unit(0).EffectTable[10].value = 5; });
    for (int k : BitsOf(kSlump.stats))
        EXPECT_EQ(slump.stats[k], k == 0 ? 0 : 2 * kSlump.percent) << "stat bit " << k;
    const auto [unslumped, floored]
        = TurnLooks(kSlump.skill, 2, [](BattleWorld& w) { w.Unit(0).EffectTable[11].value = -45; });
    EXPECT_EQ(floored.stats[1], std::max(unslumped.stats[1] + 2 * kSlump.percent, kSlump.floor));
    // Outnumbered: speed for each foe past the first, attack for each short of the full count.
    const Gain outnumbered = TurnGain(kOutnumbered.skill, 1, [](BattleWorld& w) { w.Enemy(13); });
    for (int k = 0; k < 5; ++k) {
        const int perFoe = kOutnumbered.perFoe & (1u << k) ? kOutnumbered.percent : 0;
        const int perMissing
            = kOutnumbered.perMissing & (1u << k) ? kOutnumbered.percent * (kOutnumbered.fullFoes - 2) : 0;
        EXPECT_EQ(outnumbered.stats[k], perFoe + perMissing) << "stat bit " << k;
    }
    // The overflow heal, from the front with the gauge past full, for each front member.
    const auto overflowing = [](BattleWorld& w) {
        w.battle->gauges[0] = 10001;
        w.Member(1, 2).Hp = 500;
    };
    EXPECT_EQ(TurnGain(kOverflowHeal.skill, 2, overflowing).hp,
        1000 * (kOverflowHeal.base + 2 * kOverflowHeal.perLevel) / 100);
}

// ---- a hit taken --------------------------------------------------------------------------------------------------

TEST(RuleRows, TheReactionsAnswerAtTheirRowsChanceWithTheirRowsAction)
{
    for (const Counter& counter : kCounters) {
        for (const int level : { 1, 2 }) {
            const int chance = counter.perLevel ? counter.chance * level : counter.chance;
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(
                    testing::Message() << counter.skill << " level " << level << (lands ? " lands" : " misses"));
                BattleWorld world;
                world.Member(1, 3);
                world.Enemy(14);
                world.Learn(3, counter.skill, level);
                CBattle& b = *world.battle;
                b.actorSlot = 14;
                b.currentSpell = std::make_unique<CSpell>();
                (counter.trigger == Trigger::Magic ? b.currentSpell->magicCoef : b.currentSpell->attackCoef) = 100;
                ScriptedRandom roll{ { 99, lands ? chance - 1 : chance } };
                b.ReactToHit(1);
                ASSERT_EQ(b.queue[0].number != -1, lands);
                if (lands) {
                    EXPECT_EQ(b.queue[0].number, counter.action);
                    EXPECT_EQ(b.queue[0].target, 14);
                }
            }
        }
    }
    // MP at the row's chance, and the stat raises of each hit.
    for (const bool lands : { true, false }) {
        BattleWorld world;
        world.Member(1, 3).Mp = 50;
        world.Enemy(14);
        world.Learn(3, kHitMp.skill, 1);
        for (const TurnRaise& raise : kHitRaises)
            world.Learn(3, raise.skill, 2);
        CBattle& b = *world.battle;
        b.actorSlot = 14;
        b.currentSpell = std::make_unique<CSpell>();
        b.currentSpell->attackCoef = 100;
        ScriptedRandom roll{ { 99, lands ? kHitMp.chance - 1 : kHitMp.chance } };
        b.ReactToHit(1);
        EXPECT_EQ(world.Unit(1).Mp, 50 + (lands ? kHitMp.mp : 0));
        for (const TurnRaise& raise : kHitRaises)
            for (int k : BitsOf(raise.stats))
                EXPECT_EQ(world.Unit(1).EffectTable[EntryOfBit(k)].value, 2 * raise.percent) << raise.skill;
    }
}

// ---- a won battle's rewards ---------------------------------------------------------------------------------------

TEST_F(SceneRulesTest, TheRewardBonusesGiveTheirRowsShareInFrontAndInReserve)
{
    // The tally's bonus each row adds to, the drops counted at the front's level.
    struct Case {
        RewardBonus row;
        int* tally;
    };
    std::vector<Case> cases{ { kPartyExp, &b.expBonus }, { kSongExp, &b.expBonus } };
    for (const RewardBonus& row : kMoneyBonuses)
        cases.push_back({ row, &b.moneyBonus });
    for (const RewardBonus& row : kDropBonuses)
        cases.push_back({ row, &b.dropBonus });
    b.battleType = kBattleRandom;
    dungeon.Floor = 1;
    dungeon.DiveWins = 0;
    for (const Case& c : cases) {
        for (const int slot : { 0, 5 }) {
            SCOPED_TRACE(testing::Message() << c.row.skill << " in slot " << slot);
            w.Member(slot, 7);
            w.Learn(7, c.row.skill, 3);
            system.SceneFrame = 1;
            b.UpdateVictory();
            const int expected
                = slot < kFrontSlots ? c.row.frontPercent * 3 : c.row.reservePercent * 3 / c.row.reserveDivisor;
            EXPECT_EQ(*c.tally, expected);
            b.units[slot].reset();
        }
    }
}

// ---- the sub-class skills and the guards --------------------------------------------------------------------------

TEST(RuleRows, TheGuardsCutChanceAndStrengthByTheirRowsFromTheFrontOnly)
{
    // Ailment j of 0-6 at strength 100 and chance 100 on a front member, a guard of level 2 held in front or in
    // reserve: from the front the chance and the strength fall by the row's percent per level.
    for (int j = 0; j <= 6; ++j) {
        const Ward& ward = j == 6 ? kDeathWard : kAilmentWard;
        const int skill = j == 6 ? kDeathWard.skill : kAilmentWard.skill + j;
        for (const int holderSlot : { 1, 5 }) {
            const bool guarded = holderSlot < kFrontSlots;
            const int chance = guarded ? 100 - 2 * ward.chance : 100;
            const int strength = guarded ? 100 - 2 * ward.amount : 100;
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(testing::Message() << skill << " held in slot " << holderSlot << (lands ? " lands" : ""));
                BattleWorld world;
                world.Member(0, 1);
                world.Member(holderSlot, 2);
                world.Learn(2, skill, 2);
                CBattle& b = *world.battle;
                b.actorSlot = 12;
                world.Enemy(12);
                b.currentSpell = std::make_unique<CSpell>();
                b.currentSpell->battle = &b;
                b.currentSpell->effects[j] = { 100, 0, 100 };
                b.targetFlags[0] = 1;
                ScriptedRandom rng
                    = lands ? ScriptedRandom{ { 99, chance - 1 }, { 20, 10 } } : ScriptedRandom{ { 99, chance } };
                b.InflictEffects();
                EXPECT_EQ(world.Unit(0).EffectTable[j].value, lands ? strength : 0);
            }
        }
    }
}

TEST(RuleRows, TheSubclassDamageSkillsChangeTheBlowByTheirRows)
{
    const int64_t plain = DuelDamage(false, [](Duel&) {});
    // The gap guard: less taken for each empty front slot (two here).
    EXPECT_EQ(DuelDamage(false, [](Duel& d) { d.world.Learn(1, kGapGuard.skill, 1); }),
        RaisedBy(plain, kGapGuard.percent * 2));
    // The commander's: more dealt by the front, less taken from the foes, per level.
    EXPECT_EQ(DuelDamage(true, [](Duel& d) { d.world.Learn(2, kCommandDamage.skill, 3); }),
        RaisedBy(plain, kCommandDamage.percent * 3));
    EXPECT_EQ(DuelDamage(false, [](Duel& d) { d.world.Learn(2, kCommandGuard.skill, 3); }),
        RaisedBy(plain, kCommandGuard.percent * 3));
    // The gamble: more dealt at the front's best level; the gambler's and the steady stance per own level.
    EXPECT_EQ(DuelDamage(true, [](Duel& d) { d.world.Learn(1, kGamble.skill, 2); }),
        RaisedBy(DuelDamage(true, [](Duel&) {}), kGamble.percent * 2));
    for (const LevelStance& stance : { kGambler, kSteady }) {
        SCOPED_TRACE(stance.skill);
        const auto learned = [&](Duel& d) { d.world.Learn(1, stance.skill, 2); };
        EXPECT_EQ(DuelDamage(true, learned), RaisedBy(DuelDamage(true, [](Duel&) {}), stance.dealt * 2));
        EXPECT_EQ(DuelDamage(false, learned), RaisedBy(plain, stance.taken * 2));
    }
    // The decoy leading a full front takes its row's share more or less.
    const auto fullFront = [](Duel& d) {
        d.world.Member(2, 3);
        d.world.Member(3, 4);
    };
    EXPECT_EQ(DuelDamage(false,
                  [&](Duel& d) {
                      fullFront(d);
                      d.world.Learn(1, kDecoy.skill, 1);
                  }),
        RaisedBy(DuelDamage(false, fullFront), kDecoy.leadTaken));
}

// ---- the unique skills --------------------------------------------------------------------------------------------

TEST(RuleRows, TheUniqueRulesActByTheirRows)
{
    const auto none = [](BattleWorld&) {};
    const auto fullFront = [](BattleWorld& w) {
        for (int slot = 1; slot < kFrontSlots; ++slot)
            w.Member(slot, 1 + slot);
    };
    // MP each turn: anywhere, and for the rear guard only fourth of a full front.
    EXPECT_EQ(TurnGain(kTurnMp.skill, 1, none).mp, kTurnMp.mp);
    const auto rearGuard = [&](int slot, bool full) {
        BattleWorld world;
        if (full)
            for (int s = 0; s < kFrontSlots; ++s)
                world.Member(s, 2 + s);
        world.Member(slot, 1).Mp = 50;
        world.Enemy(12);
        world.Learn(1, kRearGuardMp.skill, 2);
        ScriptedRandom noDraws{};
        world.battle->BeginTurn(slot);
        return world.Unit(slot).Mp - 50;
    };
    const int rearMp = kRearGuardMp.perLevel ? 2 * kRearGuardMp.mp : kRearGuardMp.mp;
    for (int slot = 0; slot < kFrontSlots; ++slot)
        EXPECT_EQ(rearGuard(slot, true), slot == kRearGuardMp.slot ? rearMp : 0) << "slot " << slot;
    EXPECT_EQ(rearGuard(kRearGuardMp.slot, false), 0) << "the front not full";
    // The crowd's MP to the whole front while enough foes stand.
    const auto crowd = [](int foes) {
        return [foes](BattleWorld& w) {
            for (int k = 1; k < foes; ++k)
                w.Enemy(12 + k);
        };
    };
    EXPECT_EQ(TurnGain(kCrowdMp.skill, 1, crowd(kCrowdFoes)).mp, kCrowdMp.mp);
    EXPECT_EQ(TurnGain(kCrowdMp.skill, 1, crowd(kCrowdFoes - 1)).mp, 0);
    // Half the missing HP each turn; the front's HP while the holder ails or is lowered.
    EXPECT_EQ(TurnGain(kHalfWoundHeal.skill, 1, none).hp, 500 * kHalfWoundHeal.numerator / kHalfWoundHeal.denominator);
    const auto lowered = [](BattleWorld& w) { w.Unit(0).EffectTable[10].value = -5; };
    EXPECT_EQ(TurnGain(kAfflictedHeal.skill, 1, lowered).hp, 1000 * kAfflictedHeal.percent / 100);
    EXPECT_EQ(TurnGain(kAfflictedHeal.skill, 1, none).hp, 0);
    // Morale gathers its step a turn up to its cap.
    for (const int start : { 0, 2 * kMorale.capPerLevel }) {
        BattleWorld world;
        world.Member(0, 1).EffectTable[kEffectMorale].value = start;
        world.Enemy(12);
        world.Learn(1, kMorale.skill, 2);
        ScriptedRandom noDraws{};
        world.battle->BeginTurn(0);
        EXPECT_EQ(
            world.Unit(0).EffectTable[kEffectMorale].value, std::min(start + kMorale.step, 2 * kMorale.capPerLevel));
    }
    // HP for each empty party slot: the holder and three more stand, eight are empty.
    EXPECT_EQ(TurnGain(kEmptySlotHeal.skill, 1, fullFront).hp, 1000 * 8 * kEmptySlotHeal.percent / 100);
    // The foe's guard cut: the blow meets the row's share of it.
    const int64_t plain = DuelDamage(true, [](Duel&) {});
    for (const Fraction& cut : { kCrushGuard, kHalveGuard }) {
        SCOPED_TRACE(cut.skill);
        const int64_t guard = 400 * 50 / 100;
        const int64_t cutGuard = guard * cut.numerator / cut.denominator;
        EXPECT_EQ(DuelDamage(true, [&](Duel& d) { d.world.Learn(1, cut.skill, 1); }),
            DuelDamage(true, [&](Duel& d) { d.world.Unit(12).Stats[kStatDefence] = cutGuard * 2; }));
        EXPECT_NE(DuelDamage(true, [&](Duel& d) { d.world.Learn(1, cut.skill, 1); }), plain);
    }
}

} // namespace rule_rows
