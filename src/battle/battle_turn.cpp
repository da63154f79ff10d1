/*
 * Applies what happens to a unit when its turn begins, and what a party member gains or loses on
 * leaving the front row. BeginTurn first wears off the stat changes, then runs through the unit's
 * skills in a fixed order, where a step sees the HP, MP and effect values left by the steps before
 * it. Some steps reach the whole front row, and the hexes at the end reach the enemies. The
 * helpers above it hold the rules with random picks or shared formulas.
 */
#include "battle/battle.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "tables/passive_rule_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

/// A stat change wears off: one point a turn near 0, otherwise to percent of itself.
int Decayed(int e, int percent)
{
    // Small values step by one, so 3 becomes 2 and -2 becomes -1, and a change reaches 0 whatever
    // the percent is.
    if (e >= 1 && e <= 4)
        return e - 1;
    if (e >= -4 && e <= -1)
        return e + 1;
    // The division cuts toward zero for both signs: at 90 percent, 25 becomes 22 and -25 becomes
    // -22.
    return e * percent / 100;
}

// Ailments are stored positive and debuffs negative, hence the two opposite tests. Entry 6 does
// not count here, though the ailment feed in BeginTurn includes it.
bool HasAilmentOrDebuff(const CUnit& u)
{
    for (int j = 0; j <= 5; ++j)
        if (u.EffectTable[j].value >= 1)
            return true;
    for (int j = 10; j <= 16; ++j)
        if (u.EffectTable[j].value < 0)
            return true;
    return false;
}

// Counts occupied slots from first to last, both included, without looking at HP.
int CountUnits(const CBattle& b, int first, int last)
{
    return int(std::count_if(b.units + first, b.units + last + 1, [](const auto& u) { return u != nullptr; }));
}

/// A hex on every enemy: a chance against the enemy's resistance, and an amount that the resistance shrinks. A
/// creature of the kind, where there is a kind bonus, has its own chance and a stronger hex.
struct Hex {
    int chance;
    // Index into the enemy's Stats; that value lowers both the chance and the amount.
    int resistStat;
    int entry;
    // The sign gives the direction: a negative amount lowers the entry, and the limits in
    // HexEnemies depend on it.
    int amountPerLevel;
    int kind;
    int kindChance;
    // Zero switches the kind rule off, and then the kind and its chance are not read.
    int kindBonus;
};

void HexEnemies(CBattle& b, const Hex& hex, int level)
{
    for (int s = kFirstEnemySlot; s < kSlotCount; ++s) {
        CUnit* enemy = b.units[s].get();
        if (!enemy)
            continue;
        int c = hex.chance;
        int f = hex.amountPerLevel * level;
        if (hex.kindBonus != 0 && enemy->RaceFlags[hex.kind] >= 1) {
            c = hex.kindChance;
            f += hex.kindBonus * level;
        }
        const int r = int(enemy->Stats[hex.resistStat]);
        c = std::max(c - r, 0);
        // Half the resistance is taken off as a percentage: with r at 40 and f at -30, 20 percent
        // of -30 is -6, which leaves -24.
        f = f - (r / 2) * f / 100;
        // The resistance may not turn the effect around.
        f = hex.amountPerLevel < 0 ? std::min(f, 0) : std::max(f, 0);
        // A fully resisted hex gets no chance, but the roll below is still drawn, so each enemy
        // present uses up one.
        if (f == 0)
            c = 0;
        const int roll = dx_get_rand(99);
        if (roll >= c)
            continue;
        const int spread = dx_get_rand(20);
        int& value = enemy->EffectTable[hex.entry].value;
        // The spread scales the amount to between 90 and 110 percent, and the result adds to what
        // the entry already holds.
        value += (spread + 90) * f / 100;
        // Lowering stops at -50 in total, while a raise has no limit here.
        if (f < 0)
            value = std::max(value, -50);
    }
}

/// One of the blessing's gains, each as likely: HP, MP, or one stat of its mask (in entry order).
void Bless(CUnit& u, int level)
{
    using passive_rule::kBlessing;
    const int stats = std::popcount(kBlessing.stats);
    // HP and MP take picks 0 and 1 and the stats take the rest; three stats in the mask make five
    // equal outcomes.
    const int pick = dx_get_rand(1 + stats);
    if (pick == 0) {
        HealBelowMax(u, u.Stats[kStatMaxHp] * kBlessing.hpPercent * level / 100);
        return;
    }
    if (pick == 1) {
        RaiseMp(u, kBlessing.mp * level);
        return;
    }
    // The countdown moves only on entries whose bit is set, because the mask is tested first. A
    // pick of 3 gives 1, so the first stat is passed over and the second is raised.
    int nth = pick - 2;
    for (int e = 10; e <= 16; ++e)
        if ((kBlessing.stats & passive_rule::EntryBit(e)) && nth-- == 0)
            RaiseChanges(u, e, e, kBlessing.percent * level);
}

/// A feed on a total: 1 % of the maximum HP a step, and MP.
void FeedOn(CUnit& u, const passive_rule::Feed& feed, int64_t total)
{
    if (total >= feed.hpStep)
        HealBelowMax(u, u.Stats[kStatMaxHp] * (total / feed.hpStep) / 100);
    // The added 1 means that even a total below one step restores something.
    if (total >= 1)
        RaiseMp(u, total / feed.mpStep + 1);
}

} // namespace

void CBattle::BeginTurn(int slot)
{
    CUnit* unit = units[slot].get();
    if (!unit)
        return;
    CUnit& u = *unit;
    const LearnedSkills own = SlotSkills(slot);
    const auto level = [&](int skill) { return own.Level(skill); };
    // Runs the action on each occupied front slot, which includes the unit itself when it stands
    // there.
    const auto front = [&](auto&& act) {
        for (int s = 0; s < kFrontSlots; ++s)
            if (units[s])
                act(*units[s]);
    };
    const int64_t maxHp = u.Stats[kStatMaxHp];
    const int64_t maxMp = u.Stats[kStatMaxMp];
    const bool inFront = slot < kFrontSlots;
    auto& effects = u.EffectTable;

    using namespace passive_rule;
    // The skill is asked of the front row, not of the unit whose turn begins.
    const bool lasting = FrontSkillLevel(kLastingChanges.skill) >= 1;
    // Wearing off comes before the raises below, so a raise gained this turn keeps its full size
    // until the unit's next turn.
    for (int e = 10; e <= 16; ++e)
        if (effects[e].value != 0)
            effects[e].value = Decayed(effects[e].value, lasting ? kLastingChanges.changes : kLastingChanges.usual);
    if (effects[kEffectManaCharge].value != 0)
        effects[kEffectManaCharge].value
            = Decayed(effects[kEffectManaCharge].value, lasting ? kLastingChanges.manaCharge : kLastingChanges.usual);

    if (level(kBalanceRegen.skill) >= 1) {
        // The two gauges feed each other: the less MP is left, the more HP is healed, and the less
        // HP, the more MP. Both shares are read before either gain.
        const int64_t p = std::min<int64_t>(u.Hp * 100 / maxHp, 100);
        const int64_t q = maxMp > 0 ? u.Mp * 100 / maxMp : 0;
        HealBelowMax(u, maxHp * ((100 - q) / kBalanceRegen.hpDivisor + kBalanceRegen.hpBase) / 100);
        // Any HP share below 100 restores at least 1 MP, even when the division gives 0.
        RaiseMp(u, (100 - p) / kBalanceRegen.mpDivisor + (p < 100 ? 1 : 0));
    }
    // Skill numbers and effect entries run side by side: skill first + k raises entry 10 + k.
    for (int k = 0; k < kOwnRaise.count; ++k)
        if (const int l = level(kOwnRaise.first + k); l >= 1)
            RaiseChanges(u, 10 + k, 10 + k, PercentAt(kOwnRaise, l));
    if (const int l = level(kStrongRegen.skill); l >= 1)
        HealBelowMax(u, maxHp * PercentAt(kStrongRegen, l) / 100);
    if (level(kMirror.skill) >= 1) {
        for (int s = 0; s < kFrontSlots; ++s) {
            if (UnitId(s) != kMirror.roster)
                continue;
            // Copies just the raises that beat the holder's own value, so the holder never loses
            // by it.
            if (s != slot)
                for (int e = 10; e <= 16; ++e)
                    if (const int v = units[s]->EffectTable[e].value; v >= 1 && effects[e].value < v)
                        effects[e].value = v;
            break;
        }
    }
    if (level(kCrowdMp.skill) >= 1 && CountUnits(*this, kFirstEnemySlot, kSlotCount - 1) >= kCrowdFoes)
        front([](CUnit& m) { RaiseMp(m, kCrowdMp.mp); });
    if (effects[kEffectManaCharge].value >= kManaChargeMp.atLeast)
        RaiseMp(u, kManaChargeMp.mp);
    // The test keeps the missing HP positive; without it, HP above the maximum would be cut.
    if (level(kHalfWoundHeal.skill) >= 1 && u.Hp < maxHp)
        u.Hp += (maxHp - u.Hp) * kHalfWoundHeal.numerator / kHalfWoundHeal.denominator;
    if (level(kTurnMp.skill) >= 1)
        RaiseMp(u, kTurnMp.mp);
    // The holder's own state decides, but the whole front row is healed. A debuff that has just
    // worn off to 0 no longer counts.
    if (level(kAfflictedHeal.skill) >= 1 && HasAilmentOrDebuff(u))
        front([](CUnit& m) { HealBelowMax(m, m.Stats[kStatMaxHp] * kAfflictedHeal.percent / 100); });
    if (const int l = level(kMpTrickle.skill); l >= 1) {
        const int roll = dx_get_rand(99);
        if (roll < kMpTrickle.chance * l)
            RaiseMp(u, kMpTrickle.mp);
    }
    // These checks stop the build if a row's cause is changed in the table while its surge is
    // still triggered from here.
    static_assert(kDesperation.cause == Cause::PartyFalls && kFullMpSurge.cause == Cause::FullMp);
    static_assert(kSelfCure.cause == Cause::SelfCure && kMartialRegen.cause == Cause::Turn);
    if (const int l = level(kDesperation.skill); l >= 1 && partyKnockouts >= kDesperationFalls)
        ApplySurge(u, kDesperation, l);
    for (const TurnRaise& raise : { kTurnSpeedUp, kTurnGrowth })
        if (const int l = level(raise.skill); l >= 1)
            for (int e = 10; e <= 16; ++e)
                if (raise.stats & EntryBit(e))
                    RaiseChanges(u, e, e, PercentAt(raise, l));
    for (int k = 0; k < kFrontRaise.count; ++k)
        if (const int l = level(kFrontRaise.first + k); l >= 1)
            front([&](CUnit& m) { RaiseChanges(m, 10 + k, 10 + k, PercentAt(kFrontRaise, l)); });
    // The heal grows with the number of ailing front members: level 2 at 3 percent with two of
    // them ailing heals 2 * 3 * 2 = 12 percent.
    if (const int l = level(kPoisonFeed.skill); l >= 1) {
        int ailing = 0;
        front([&](CUnit& m) { ailing += m.EffectTable[kPoisonFeed.ailment].value >= 1 ? 1 : 0; });
        if (ailing >= 1)
            HealBelowMax(u, maxHp * l * kPoisonFeed.percent * ailing / 100);
    }
    if (const int l = level(kTurnRegen.skill); l >= 1)
        HealBelowMax(u, maxHp * PercentAt(kTurnRegen, l) / 100);
    // MP must equal the maximum exactly at this point, so the MP gains above can still complete
    // it.
    if (const int l = level(kFullMpSurge.skill); l >= 1 && u.Mp == maxMp)
        ApplySurge(u, kFullMpSurge, l);
    if (const int l = level(kLevelledRegen.skill); l >= 1)
        HealBelowMax(u, maxHp * PercentAt(kLevelledRegen, l) / 100);
    if (level(kEmptySlotHeal.skill) >= 1)
        HealBelowMax(u, maxHp * (kPartySlots - CountUnits(*this, 0, kPartySlots - 1)) * kEmptySlotHeal.percent / 100);
    if (const int l = level(kRearGuardMp.skill);
        l >= 1 && CountUnits(*this, 0, kFrontSlots - 1) == kFrontSlots && slot == kRearGuardMp.slot)
        RaiseMp(u, kRearGuardMp.perLevel ? kRearGuardMp.mp * l : kRearGuardMp.mp);
    // The value climbs by one step a turn up to a cap that grows with the level. A value already
    // above the cap is pulled down to it.
    if (const int l = level(kMorale.skill); l >= 1)
        effects[kEffectMorale]
            = { std::min(effects[kEffectMorale].value + kMorale.step, kMorale.capPerLevel * l), 100 };
    // Each skill rolls on its own, so a holder of both can lose 2 MP in one turn.
    for (int skill : { kHalveGuard.skill, kCrushGuard.skill }) {
        if (level(skill) < 1)
            continue;
        const int roll = dx_get_rand(99);
        if (roll < kGuardBreakMpLossChance)
            LowerMp(u, 1);
    }
    // This one may lift MP above its maximum; a later raise lowers it back.
    if (const int l = level(kWoundedMp.skill); l >= 1 && u.Hp < maxHp * kWoundedMp.belowPercent / 100)
        u.Mp += kWoundedMp.mpPerLevel * l;
    // However many ailments are cleared, one surge follows. The afflicted heal above still counted
    // them, but the ailment feed below no longer does.
    if (level(kSelfCure.skill) >= 1) {
        bool cleared = false;
        for (int j : kSelfCuredAilments) {
            if (effects[j].value >= 1) {
                effects[j] = {};
                cleared = true;
            }
        }
        if (cleared)
            ApplySurge(u, kSelfCure, 1);
    }
    // Raised stats are passed over; the floor bounds the others.
    if (const int l = level(kSlump.skill); l >= 1)
        for (int e = 10; e <= 16; ++e)
            if ((kSlump.stats & EntryBit(e)) && effects[e].value <= 0)
                effects[e].value = std::max(effects[e].value + kSlump.percent * l, kSlump.floor);
    if (const int l = level(kBlessing.skill); l >= 1)
        Bless(u, l);
    if (level(kOutnumbered.skill) >= 1) {
        const int enemies = CountUnits(*this, kFirstEnemySlot, kSlotCount - 1);
        // The first foe does not count: four enemies give three times the percent.
        if (enemies >= 2)
            RaiseStats(u, kOutnumbered.perFoe, kOutnumbered.percent * (enemies - 1));
        // The opposite case pays for missing foes, and both branches apply when the count lies
        // between 2 and the full number.
        if (enemies < kOutnumbered.fullFoes)
            RaiseStats(u, kOutnumbered.perMissing, kOutnumbered.percent * (kOutnumbered.fullFoes - enemies));
    }
    if (const int l = level(kMartialRegen.skill); l >= 1)
        ApplySurge(u, kMartialRegen, l);
    if (const int l = level(kOverflowHeal.skill); l >= 1 && inFront && gauges[slot] > kGaugeReady)
        front([&](CUnit& m) {
            HealBelowMax(m, m.Stats[kStatMaxHp] * (kOverflowHeal.base + kOverflowHeal.perLevel * l) / 100);
        });
    if (level(kLossFeed.skill) >= 1 && inFront) {
        int64_t t = 0;
        for (int e = 10; e <= 16; ++e)
            if (const int v = effects[e].value; v < 0)
                t += u.Id == kThirdLossRoster ? std::abs(v) / kThirdLossDivisor : std::abs(v);
        FeedOn(u, kLossFeed, t);
    }
    // The strengths of the holder's own ailments feed it. They are stored positive; a negative value, which only
    // an action's own rule could leave, counts by its size as well.
    if (level(kAilmentFeed.skill) >= 1 && inFront) {
        int64_t t = 0;
        for (int j = 0; j <= 6; ++j)
            t += std::abs(effects[j].value);
        FeedOn(u, kAilmentFeed, t);
    }
    // Both fades come after the feeds, which therefore count losses and ailments at their full
    // size.
    if (level(kLossFade.skill) >= 1)
        front([](CUnit& m) {
            for (int e = 10; e <= 16; ++e)
                if (m.EffectTable[e].value < 0)
                    m.EffectTable[e].value = m.EffectTable[e].value * kLossFade.numerator / kLossFade.denominator;
        });
    if (level(kAilmentFade.skill) >= 1)
        front([](CUnit& m) {
            for (int j = 0; j <= 5; ++j)
                if (m.EffectTable[j].value >= 1)
                    m.EffectTable[j].value = m.EffectTable[j].value * kAilmentFade.numerator / kAilmentFade.denominator;
        });
    if (const int e = effects[kCompanions337.entry].value; e >= 1) {
        HealBelowMax(u, maxHp * kCompanionHealPercent * e / 100);
        RaiseMp(u, e);
    }
    for (int j = 0; j < kElementCount; ++j)
        effects[kEffectElementGuard + j].value = 0;
    // Even weak fear costs 1 MP, and strength 25000 costs 25000 / 10000 + 1 = 3.
    if (const int e = effects[kEffectFear].value; e >= 1)
        LowerMp(u, e / 10000 + 1);
    // Skills, resistances and entries run side by side here as well, and the three zeros leave the
    // kind rule off.
    for (int k = 0; k < kFoeLowering.count; ++k)
        if (const int l = level(kFoeLowering.first + k); l >= 1)
            HexEnemies(*this, { kFoeLoweringChance, kStatDownResist + k, 10 + k, kFoeLowering.percent, 0, 0, 0 }, l);
    if (const int l = level(kParalysingAura.skill); l >= 1)
        HexEnemies(*this,
            { kParalysingAura.chance, kStatAilmentResist + kParalysingAura.ailment, kParalysingAura.ailment,
                kParalysingAura.perLevel, kParalysingAura.kind, kParalysingAura.kindChance, kParalysingAura.kindBonus },
            l);
}

void CBattle::OnLeaveFront(int slot)
{
    if (slot >= kPartySlots || !units[slot])
        return;
    CUnit& u = *units[slot];
    const int64_t maxHp = u.Stats[kStatMaxHp];
    const int64_t maxMp = u.Stats[kStatMaxMp];
    // Both entries drop to 0 before the skills below are looked at, so leaving clears them whether
    // or not the unit has a retreat skill.
    u.EffectTable[kEffectMorale].value = 0;
    u.EffectTable[kEffectOverheat].value = 0;
    using namespace passive_rule;
    if (const int l = SkillLevel(slot, kRetreatRefill.skill); l >= 1) {
        HealBelowMax(u, maxHp * kRetreatRefill.percent * l / 100);
        RaiseMp(u, maxMp * kRetreatRefill.percent * l / 100);
    }
    if (SkillLevel(slot, kRetreatMp.skill) >= 1)
        RaiseMp(u, maxMp * kRetreatMp.percent / 100);
    // The refills above come first and may lift HP over the threshold, in which case no TP is
    // spent. Testing TP beforehand keeps it from going negative.
    if (SkillLevel(slot, kRetreatFullHeal.skill) >= 1 && u.Tp >= kRetreatFullHeal.tp
        && u.Hp <= maxHp * kRetreatFullHeal.atOrBelowPercent / 100) {
        u.Hp = maxHp;
        u.Tp -= kRetreatFullHeal.tp;
    }
}

void CBattle::OnEnterFront(int) {}
