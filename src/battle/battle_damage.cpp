#include "battle/battle.h"
#include "battle/battle_math.h"
#include "battle/standing_level.h"
#include "battle/unit_vitals.h"
#include "platform/dx.h"
#include "tables/passive_rule_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

const CUnit& UnitOrNone(const CBattle& b, int slot)
{
    static const CUnit none;
    return b.units[slot] ? *b.units[slot] : none;
}

int OccupiedFrontSlots(const CBattle& b)
{
    return int(std::count_if(b.units, b.units + kFrontSlots, [](const auto& u) { return u != nullptr; }));
}

/// The stat changes of attacker and target as they count in one hit.
struct ChangesInPlay {
    int aA, aD, aM, aN; ///< the attacker's attack, defence, magic and mind changes
    int tD, tN; ///< the target's defence and mind changes
};

ChangesInPlay StatChangesInPlay(const CBattle& b, const DamageTerms& spell, int actor, int s)
{
    const CUnit& a = UnitOrNone(b, actor);
    const CUnit& t = *b.units[s];
    ChangesInPlay c{ a.EffectTable[10].value, a.EffectTable[11].value, a.EffectTable[12].value, a.EffectTable[13].value,
        t.EffectTable[11].value, t.EffectTable[13].value };
    using namespace passive_rule;
    const struct {
        int* change;
        StatMask stat;
    } offence[] = { { &c.aA, kAttack }, { &c.aD, kDefence }, { &c.aM, kMagic }, { &c.aN, kMind } },
      defence[] = { { &c.tD, kDefence }, { &c.tN, kMind } };
    const auto each = [](const auto& terms, StatMask stats, auto&& change) {
        for (const auto& term : terms)
            if (stats & term.stat)
                change(*term.change);
    };
    const bool notHealing = spell.attackCoef >= 0 && spell.magicCoef >= 0;

    // The own lowered stats that count as raises, each side's for the terms it brings to the hit.
    const auto turnLosses = [&](const LossTurn& row) {
        const auto turn = [&row](int& v) { v = v < 0 ? -row.factor * v : v; };
        if (a.EffectTable[row.entry].value >= 1)
            each(offence, row.stats, turn);
        if (t.EffectTable[row.entry].value >= 1)
            each(defence, row.stats, turn);
    };
    // The other side's changes, as the holder attacks or is hit.
    const auto foeChanges = [&](const FoeChanges& row) {
        const auto count = [&row](int& v) { v = v >= 1 ? v * row.raiseFactor : v * row.lossFactor; };
        if (b.SkillLevel(actor, row.skill) >= 1)
            each(defence, row.whenAttacking, count);
        if (row.whenHit != 0 && notHealing && b.SkillLevel(s, row.skill) >= 1)
            each(offence, row.whenHit, count);
    };
    turnLosses(kDoubledLoss);
    foeChanges(kIgnoreRaises);
    turnLosses(kAttackLossTurn);
    turnLosses(kGuardLossTurn);
    foeChanges(kExploitLoss);
    foeChanges(kInvertRaises);
    return c;
}

int64_t Offence(const CBattle& b, const DamageTerms& spell, int actor, const ChangesInPlay& c)
{
    const struct {
        int stat, change, coefficient;
    } terms[] = { { kStatAttack, c.aA, spell.attackCoef }, { kStatDefence, c.aD, spell.defenceCoef },
        { kStatMagic, c.aM, spell.magicCoef }, { kStatMind, c.aN, spell.mindCoef } };
    int64_t u = 0;
    for (const auto& term : terms)
        if (term.coefficient != 0)
            u = WithinBattleLimit(
                __int128(u) + MulDiv(RaisedBy(b.GetStat(actor, term.stat, 0, 1), term.change), term.coefficient, 100));
    return u;
}

int64_t Defence(const CBattle& b, const DamageTerms& spell, int actor, int s, const ChangesInPlay& c, int64_t u)
{
    const int64_t dt = RaisedBy(b.GetStat(s, kStatDefence, 0, 1), c.tD);
    const int64_t nt = RaisedBy(b.GetStat(s, kStatMind, 0, 1), c.tN);
    const int rD = spell.defenceRatio;
    const int rN = spell.mindRatio;
    int64_t v = 0;
    using passive_rule::kBetterGuard;
    if (StandingLevel(b, kBetterGuard.stand, kBetterGuard.skill) >= 1 && actor >= kFirstEnemySlot && u >= 1) {
        // The target meets the attack partly with whichever of its two defences serves it better.
        const int64_t n = WithinBattleLimit(__int128(MulDiv(dt, rD, 100)) + MulDiv(nt, rN, 100));
        const int64_t x = WithinBattleLimit(__int128(MulDiv(dt, rD, 100)) + MulDiv(dt, rN, 100));
        const int64_t y = WithinBattleLimit(__int128(MulDiv(nt, rD, 100)) + MulDiv(nt, rN, 100));
        v = (n * (kBetterGuard.denominator - kBetterGuard.numerator) + std::max(x, y) * kBetterGuard.numerator)
            / kBetterGuard.denominator;
    } else {
        if (rD != 0)
            v += MulDiv(dt, rD, 100);
        if (rN != 0)
            v = WithinBattleLimit(__int128(v) + MulDiv(nt, rN, 100));
    }
    for (const passive_rule::Fraction& cut : { passive_rule::kCrushGuard, passive_rule::kHalveGuard })
        if (b.SkillLevel(actor, cut.skill) >= 1)
            v = v * cut.numerator / cut.denominator;
    return v;
}

/// The element step; only for an attack (u >= 1). Sets the hit's class.
int64_t ElementStep(const CBattle& b, const DamageTerms& spell, int actor, int s, int64_t d, int& hitClass)
{
    const CUnit& t = *b.units[s];
    // Without any element flag the 500 stays and the hit counts as resisted.
    int a = 500;
    for (int j = 0; j < kElementCount; ++j)
        if (spell.elements[j] >= 1)
            a = std::min(a, int(t.Stats[kStatAffinity + j]));
    hitClass = a <= 80 ? 1 : a >= 160 ? 10 : 0;
    // A pierce counts the affinity past 100 at its share, only where the share leaves some of it.
    for (const passive_rule::Fraction& pierce : { passive_rule::kPierceElement, passive_rule::kDeepPierce }) {
        if (b.SkillLevel(actor, pierce.skill) < 1)
            continue;
        if (const int past = (a - 100) * pierce.numerator / pierce.denominator; past >= 1)
            a = past + 100;
    }
    // No unit data holds an affinity below 1; one that did would count as 1 rather than divide by zero.
    d = MulDiv(d, 100, std::max(a, 1));
    const bool marked = hitClass >= 1;
    using namespace passive_rule;
    if (const int l = b.FrontSkillLevel(kWeakPoint.id); l >= 1 && marked)
        d = RaisedBy(d, PercentAt(kWeakPoint, l));
    for (const DamageRow& piece : kMarkedPieces)
        if (b.HasEquipment(actor, piece.id) && marked)
            d = RaisedBy(d, piece.percent);
    return d;
}

bool HasAilment(const CUnit& u, int first, int last)
{
    for (int j = first; j <= last; ++j)
        if (u.EffectTable[j].value >= 1)
            return true;
    return false;
}

/// HP as a whole percentage of the maximum.
int HpPercent(const CUnit& u)
{
    return int(MulDiv(u.Hp, 100, std::max<int64_t>(u.Stats[kStatMaxHp], 1)));
}

/// The chain of passive modifiers, in its fixed order. Its chances are drawn and its writes made in `live`, the
/// battle the hit happens in; without one, nothing is drawn or written and every chance counts as not coming up.
int64_t ModifierChain(
    const CBattle& b, const DamageTerms& spell, int actor, int s, int64_t d, int hitClass, CBattle* live)
{
    const CUnit& a = UnitOrNone(b, actor);
    const CUnit& t = *b.units[s];
    const LearnedSkills actorSkills = b.SlotSkills(actor);
    const LearnedSkills targetSkills = b.SlotSkills(s);
    const LearnedSkills frontSkills = b.FrontSkills();
    const auto al = [&](int skill) { return actorSkills.Level(skill); };
    const auto tl = [&](int skill) { return targetSkills.Level(skill); };
    const auto ae = [&](int entry) { return a.EffectTable[entry].value; };
    const auto te = [&](int entry) { return t.EffectTable[entry].value; };
    const int64_t tMax = t.Stats[kStatMaxHp];
    // Every chance is drawn where the rule draws it, whatever comes of it, so the draws keep their order.
    const auto chance = [&](int below) { return live && dx_get_rand(99) < below; };

    static_assert(passive_rule::kWeakSpotHit.cause == passive_rule::Cause::HitOnWeakness);
    if (live && tl(passive_rule::kWeakSpotHit.skill) >= 1 && hitClass == 1)
        ApplySurge(*live->units[s], passive_rule::kWeakSpotHit, 1);
    using namespace passive_rule;
    // A row's condition on HP: the HP it reads, the actor's or the target's, is full.
    const auto hpFull = [&](const DamageRow& row) {
        const CUnit& whose = row.hp == WhoseHp::Own ? a : t;
        return row.hp == WhoseHp::None || whose.Hp >= whose.Stats[kStatMaxHp];
    };
    // An equipment piece's hit: the actor's HP, or the target's, full; an action of its element.
    if (b.HasEquipment(actor, kStarBelt.id) && hpFull(kStarBelt))
        d = RaisedBy(d, kStarBelt.percent);
    for (const DamageRow& piece : kElementPieces)
        if (b.HasEquipment(actor, piece.id) && spell.elements[piece.element] >= 1)
            d = RaisedBy(d, piece.percent);
    if (b.HasEquipment(actor, kOldCrown.id) && chance(kOldCrown.chance))
        d = RaisedBy(d, kOldCrown.percent);
    if (b.HasEquipment(s, kMoonCloak.id) && chance(kMoonCloak.chance) && d >= 1)
        d = LoweredBy(d, kMoonCloak.percent);
    if (b.HasEquipment(actor, kWarBanner.id))
        d = RaisedBy(d, kWarBanner.percent);
    if (b.HasEquipment(s, kWarBanner.id))
        d = LoweredBy(d, kWarBanner.percent);
    for (int j = 0; j < kElementPower.count; ++j) {
        if (spell.elements[j] < 1)
            continue;
        if (const int l = frontSkills.Level(kElementPower.first + j); s >= kFirstEnemySlot && l >= 1)
            d = RaisedBy(d, PercentAt(kElementPower, l));
    }
    for (int j = 0; j < kElementWard.count; ++j) {
        if (spell.elements[j] < 1)
            continue;
        if (const int l = frontSkills.Level(kElementWard.first + j); s < kPartySlots && l >= 1)
            d = LoweredBy(d, PercentAt(kElementWard, l));
    }
    if (const int l = frontSkills.Level(kFrontWard.id); l >= 1 && d >= 1 && s < kFrontSlots)
        d = LoweredBy(d, PercentAt(kFrontWard, l));
    if (s >= kFirstEnemySlot)
        for (int j = 0; j < kRaceCount; ++j)
            if (const int l = frontSkills.Level(kSlayer.first + j); t.RaceFlags[j] >= 1 && l >= 1)
                d = RaisedBy(d, PercentAt(kSlayer, l));
    if (const int l = al(kAilingTarget.id); l >= 1 && HasAilment(t, 0, 5))
        d = RaisedBy(d, PercentAt(kAilingTarget, l));
    if (const int e = ae(kAilingStance.entry); e != 0)
        d = RaisedBy(d, kAilingStance.dealt * e);
    if (const int e = te(kAilingStance.entry); e != 0)
        d = LoweredBy(d, -kAilingStance.taken * e);
    if (const int e = ae(kAfflictedFury.entry); e >= 1)
        d = RaisedBy(d, kAfflictedFury.dealt * e);
    if (const int e = ae(kEffectOverheat); e >= 1)
        d = RaisedBy(d, kOverheat.percent * int64_t(e));
    if (const int e = ae(kEffectBoost); e != 0)
        d = RaisedBy(d, e);
    for (int j = 0; j < kElementCount; ++j)
        if (const int e = te(kEffectElementGuard + j);
            e >= 1 && spell.elements[j] >= 1 && (spell.attackCoef >= 1 || spell.magicCoef >= 1))
            d = LoweredBy(d, kElementGuard.percent * e);
    if (const int l = tl(kReceivedHeal.skill); l >= 1 && d < 0)
        d = RaisedBy(d, kReceivedHeal.percent * l);
    if (const int e = te(kFlankGuard.entry); e != 0)
        d = LoweredBy(d, -kFlankGuard.taken * e);
    if (const int e = ae(kRearStrike.entry); e != 0)
        d = RaisedBy(d, kRearStrike.dealt * e);
    if (const int e = ae(kVanguardStrike.entry); e != 0)
        d = RaisedBy(d, kVanguardStrike.dealt * e);
    // The more HP the target (or the actor) still has, the larger these bonuses; at full HP they give nothing.
    for (const HpShare& share : kHpShares) {
        const CUnit& whose = share.hp == WhoseHp::Own ? a : t;
        if (al(share.skill) >= 1 && d >= 1 && whose.Hp < whose.Stats[kStatMaxHp])
            d = RaisedBy(d, HpPercent(whose) * share.percent / 100);
    }
    const int frontCount = OccupiedFrontSlots(b);
    if (tl(kDecoy.skill) >= 1 && d >= 1 && Seated(kDecoySeat, s, frontCount == kFrontSlots))
        d = RaisedBy(d, kDecoy.leadTaken);
    if (tl(kGapGuard.skill) >= 1 && d >= 1 && frontCount < kFrontSlots)
        d = RaisedBy(d, kGapGuard.percent * (kFrontSlots - frontCount));
    if (const int l = al(kFullHpPower.id); l >= 1 && d >= 1 && hpFull(kFullHpPower))
        d = RaisedBy(d, PercentAt(kFullHpPower, l));
    if (const int l = al(kRowStrike.id);
        l >= 1 && d >= 1 && (spell.TargetKind == kTargetOpponentRow || spell.TargetKind == kTargetOpponentRowFalloff))
        d = RaisedBy(d, PercentAt(kRowStrike, l));
    if (const int l = al(kHealingHand.skill); l >= 1 && d < 0)
        d = RaisedBy(d, kHealingHand.percent * l);
    if (const int l = al(kHealingCure.skill); l >= 1 && d < 0 && chance(kHealingCure.percent * l))
        for (int j = 0; j <= 5; ++j)
            if (t.EffectTable[j].value >= 1) {
                live->units[s]->EffectTable[j] = {};
                live->appliedEffects[s][j] = -1;
            }
    if (al(kCureHeal.skill) >= 1) {
        bool cured = false;
        for (int j = 0; j <= 5; ++j)
            cured = cured || (t.EffectTable[j].value >= 1 && spell.effectAmounts[j] < 0);
        if (cured)
            d = WithinBattleLimit(__int128(d) - MulDiv(tMax, kCureHeal.percent, 100));
    }
    if (const int l = al(kHealedGuard.skill); live && l >= 1 && d < 0)
        RaiseStats(*live->units[s], kHealedGuard.stats, PercentAt(kHealedGuard, l));
    if (const int l = al(kRaiseHeal.skill); l >= 1) {
        const bool buffs = std::any_of(spell.effectAmounts + 10, spell.effectAmounts + DamageTerms::kEntries,
            [](int amount) { return amount >= 1; });
        if (buffs)
            d = WithinBattleLimit(__int128(d) - MulDiv(tMax, kRaiseHeal.percent * l, 100));
    }
    if (const int l = frontSkills.Level(kCommandDamage.skill); l >= 1 && actor < kFrontSlots && d >= 1)
        d = RaisedBy(d, kCommandDamage.percent * l);
    if (const int l = frontSkills.Level(kCommandGuard.skill); l >= 1 && actor >= kFrontSlots && d >= 1)
        d = RaisedBy(d, kCommandGuard.percent * l);
    if (al(kGamble.skill) >= 1 && d >= 1)
        d = RaisedBy(d, kGamble.percent * frontSkills.Level(kGamble.skill));
    // A negative percent lowers: v + v x (-p) / 100 is v - v x p / 100, the division rounding towards 0.
    for (const LevelStance& stance : { kGambler, kSteady }) {
        if (const int l = al(stance.skill); l >= 1 && d >= 1)
            d = RaisedBy(d, stance.dealt * l);
        if (const int l = tl(stance.skill); l >= 1 && d >= 1)
            d = RaisedBy(d, stance.taken * l);
    }
    return d;
}

/// One hit on the unit in s before the random factor, with its class; `live` as for the modifier chain.
int64_t HitDamage(const CBattle& b, const DamageTerms& spell, int actor, int s, int& hitClass, CBattle* live)
{
    const ChangesInPlay changes = StatChangesInPlay(b, spell, actor, s);
    int64_t u = Offence(b, spell, actor, changes);
    int64_t v = Defence(b, spell, actor, s, changes, u);

    if (spell.TargetKind == kTargetOpponentRowFalloff && s < kFrontSlots) {
        int falloff = 100;
        for (int before = 0; before < s; ++before)
            if (b.units[before])
                falloff -= 25;
        u = MulDiv(u, falloff, 100);
    }
    using passive_rule::kHeavyAttack;
    if (const int l = b.SkillLevel(actor, kHeavyAttack.skill);
        l >= 1 && spell.number >= 10000 && spell.number <= 10009) {
        u = RaisedBy(u, kHeavyAttack.attack * l);
        v = RaisedBy(v, kHeavyAttack.guard * l);
    }
    int64_t d = MulDiv(u - v, spell.power, 100);
    if (u >= 1 && d <= 0)
        d = 1;
    if (const int l = b.SkillLevel(actor, passive_rule::kDamageFloor.skill); l >= 1 && d >= 1)
        d = std::max(d, MulDiv(u, PercentAt(passive_rule::kDamageFloor, l), 100));
    hitClass = 0;
    if (u >= 1)
        d = ElementStep(b, spell, actor, s, d, hitClass);
    return ModifierChain(b, spell, actor, s, d, hitClass, live);
}

} // namespace

DamageTerms TermsOf(const CSpell& spell)
{
    DamageTerms terms{ spell.number, spell.TargetKind, {}, spell.attackCoef, spell.magicCoef, spell.defenceCoef,
        spell.mindCoef, spell.defenceRatio, spell.mindRatio, spell.power, {} };
    std::copy(std::begin(spell.elements), std::end(spell.elements), terms.elements);
    for (int j = 0; j < DamageTerms::kEntries; ++j)
        terms.effectAmounts[j] = spell.effects[j].amount;
    return terms;
}

int64_t CBattle::ForecastDamage(const DamageTerms& terms, int actor, int s) const
{
    int unusedClass = 0;
    return HitDamage(*this, terms, actor, s, unusedClass, nullptr);
}

void CBattle::ComputeDamage()
{
    if (!currentSpell)
        return;
    CSpell& spell = *currentSpell;
    const DamageTerms terms = TermsOf(spell);
    const int actor = actorSlot;
    for (int s = 0; s < kSlotCount; ++s) {
        hitClass[s] = 0;
        if (targetFlags[s] != 1 || !units[s])
            continue;
        const int64_t d = HitDamage(*this, terms, actor, s, hitClass[s], this);

        // The random factor is drawn for every hit slot, heals included.
        const int lo = spell.randomMin * 10;
        const int hi = spell.randomMax * 10;
        const int roll = dx_get_rand(hi - lo);
        pendingHp[s] = MulDiv(d, lo + roll, 1000);
    }
    // Raises the buffs this very action grants next, so an action object serves one use only.
    if (const int l = SkillLevel(actor, passive_rule::kStrongerRaises.skill); l >= 1)
        for (int j = 10; j <= 16; ++j)
            if (int& amount = spell.effects[j].amount; amount >= 1)
                amount = amount + l * amount * passive_rule::kStrongerRaises.percent / 100;
}

void CBattle::ApplyDamage()
{
    for (int s = 0; s < kSlotCount; ++s) {
        CUnit* unit = units[s].get();
        if (!unit)
            continue;
        const int64_t d = pendingHp[s];
        const int64_t max = unit->Stats[kStatMaxHp];
        if (d > 0) {
            unit->Hp = std::max<int64_t>(unit->Hp - d, 0);
        } else if (d < 0 && unit->Hp < max) {
            unit->Hp -= d;
            // A healer with the overheal skill may leave the target above its maximum.
            if (unit->Hp > max && SkillLevel(actorSlot, passive_rule::kOverheal.skill) < 1)
                unit->Hp = max;
        }
        if (appliedEffects[s][kEffectInstantDeath] >= 1)
            knockedOut[s] = 1;
    }
}

void CBattle::MarkKnockouts()
{
    for (int s = 0; s < kSlotCount; ++s)
        if (units[s] && units[s]->Hp == 0)
            knockedOut[s] = 1;
}
