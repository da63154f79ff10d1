#include "battle/battle.h"
#include "tables/passive_rule_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

/// Whether any of the stat changes of `stats` is lowered.
bool AnyLowered(const CUnit& u, passive_rule::StatMask stats)
{
    for (int e = 10; e <= 16; ++e)
        if ((stats & passive_rule::EntryBit(e)) && u.EffectTable[e].value < 0)
            return true;
    return false;
}

bool Any(const CUnit& u, int first, int last, auto&& test)
{
    for (int j = first; j <= last; ++j)
        if (test(u.EffectTable[j].value))
            return true;
    return false;
}

} // namespace

CBattle::FrontPassiveLevels CBattle::FrontPassives() const
{
    return { FrontSkillLevel(passive_rule::kPartyAccuracy.skill), FrontSkillLevel(passive_rule::kPartyEvasion.skill) };
}

void CBattle::RefreshPassives(int slot)
{
    RefreshPassives(slot, FrontPassives());
}

void CBattle::RefreshAllPassives()
{
    // The front row's levels are the same for every unit: looked up once, not once a unit, as a turn refreshes
    // every slot and each look-up walks the sixty skill slots of four members.
    const FrontPassiveLevels front = FrontPassives();
    for (int slot = 0; slot < kSlotCount; ++slot)
        RefreshPassives(slot, front);
}

void CBattle::RefreshPassives(int slot, const FrontPassiveLevels& front)
{
    if (slot < 0 || slot >= kPartySlots || !units[slot])
        return;
    CUnit& u = *units[slot];
    std::fill(u.EffectTable + kEffectFirstPassive, u.EffectTable + kEffectCount, EffectEntry{});

    const LearnedSkills own = SlotSkills(slot);
    const auto level = [&](int skill) { return own.Level(skill); };
    // A count or product of 0 leaves the entry at 0, its second field too.
    const auto set = [&](int entry, int value, int extra) {
        if (value != 0)
            u.EffectTable[entry] = { value, extra };
    };
    const auto companions = [&](const auto& rosters) {
        int count = 0;
        for (int s = 0; s < kFrontSlots; ++s)
            if (const int id = UnitId(s); s != slot && id != 0 && std::ranges::find(rosters, id) != rosters.end())
                ++count;
        return count;
    };
    const auto countUnits = [&](auto&& test) {
        int count = 0;
        for (const auto& unit : units)
            if (unit && test(*unit))
                ++count;
        return count;
    };
    const bool fullFront = std::all_of(units, units + kFrontSlots, [](const auto& m) { return m != nullptr; });
    const auto negative = [](int v) { return v < 0; };
    const auto positive = [](int v) { return v >= 1; };

    // A passive whose skill the member lacks sets nothing: what else it asks of the party is not looked up. A turn
    // refreshes every slot, and most members hold few of these skills.
    const auto setHeld = [&](int entry, int skill, int extra, auto&& applies) {
        if (const int l = level(skill); l != 0 && applies())
            set(entry, l, extra);
    };

    using namespace passive_rule;
    // A partner's skill: the partner in front, or in the party but waiting in reserve. The reserve ones mark their
    // entry's second field.
    for (const PartnerRow& p : kPartnerRows)
        setHeld(p.step->entry, p.step->skill, p.inFront ? 0 : 100,
            [&] { return p.inFront ? IsInFront(p.roster) : IsInParty(p.roster) && !IsInFront(p.roster); });
    set(kPartyAccuracy.entry, front.partyAccuracy, 100);
    set(kPartyEvasion.entry, front.partyEvasion, 100);
    if (Any(u, 0, 5, positive))
        set(kAilingStance.entry, level(kAilingStance.skill), 100);
    if (level(kLoweredCount.skill) >= 1)
        set(kLoweredCount.entry, countUnits([&](const CUnit& m) { return Any(m, 10, 16, negative); }), 0);
    if (level(kPoisonedCount.skill) >= 1)
        set(kPoisonedCount.entry, countUnits([](const CUnit& m) { return m.EffectTable[kEffectPoison].value >= 1; }),
            100);
    if (Any(u, 0, 6, positive) || Any(u, 10, 16, negative))
        set(kAfflictedFury.entry, level(kAfflictedFury.skill), 100);
    const auto turnLosses = [&](const LossTurn& row) {
        if (level(row.skill) >= 1 && AnyLowered(u, row.when))
            set(row.entry, 1, row.extra);
    };
    turnLosses(kAttackLossTurn);
    if (const int l = level(kLastStand.skill); l >= 1 && u.Hp < u.Stats[kStatMaxHp] * (l + 1) * 20 / 100)
        set(kLastStand.entry, 1, 100);
    turnLosses(kGuardLossTurn);
    turnLosses(kDoubledLoss);
    if (level(kFallenAllies.skill) >= 1)
        set(kFallenAllies.entry, partyKnockouts, 0);
    if (level(kSilencedCount.skill) >= 1)
        set(kSilencedCount.entry, countUnits([](const CUnit& m) { return m.EffectTable[kEffectSilence].value >= 1; }),
            0);
    if (Seated(kFlankSeat, slot, fullFront))
        set(kFlankSpeed.entry, level(kFlankSpeed.skill), 0);
    if (Seated(kRearSeat, slot, fullFront))
        set(kRearStrike.entry, level(kRearStrike.skill), 0);
    if (Seated(kVanguardSeat, slot, fullFront))
        set(kVanguardStrike.entry, level(kVanguardStrike.skill), 0);
    turnLosses(kSpeedLossTurn);
    for (const CompanionRow& p : kCompanionRows) {
        if (const int l = level(p.step->skill); l != 0)
            set(p.step->entry, l * companions(p.rosters), p.extra);
    }

    // The ward's holder shields the others against ailments and stat-downs, better from the front row.
    const int warder = kBodyWard.roster;
    if (u.Id != warder && IsInParty(warder)) {
        for (int s = 0; s < kPartySlots; ++s) {
            if (UnitId(s) != warder)
                continue;
            for (const PartyWard& ward : { kBodyWard, kMindWard })
                set(ward.entry, SkillLevel(s, ward.skill) * (IsInFront(warder) ? ward.frontFactor : 1), 0);
            break;
        }
    }
}
