#include "battle/battle.h"
#include "battle/skill_numbers.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// A passive that grows with the number of named companions in the front row (U itself not counted).
struct CompanionPassive {
    int entry;
    int skill;
    int extra;
    std::initializer_list<int> rosters;
};

const CompanionPassive kCompanionPassives[] = {
    { 106, 224, 100, { 8, 9, 15, 19 } },
    { 111, 246, 0, { 12, 35, 44 } },
    { 114, 260, 0, { 16, 31, 30 } },
    { 116, 267, 0, { 27, 29, 36, 37, 41 } },
    { 118, 275, 0, { 23, 24, 25 } },
    { 122, 289, 0, { 32, 38, 39 } },
    { 128, 337, 0, { 47, 48 } },
};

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
    return { FrontSkillLevel(kPartyAccuracySkill), FrontSkillLevel(kPartyEvasionSkill) };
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
    const auto companions = [&](std::initializer_list<int> rosters) {
        int count = 0;
        for (int s = 0; s < kFrontSlots; ++s)
            if (s != slot && std::ranges::find(rosters, UnitId(s)) != rosters.end())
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

    setHeld(100, kSerikaReserveSpeedSkill, 100, [&] { return IsInParty(28) && !IsInFront(28); });
    setHeld(101, kRizeReserveMagicSkill, 100, [&] { return IsInParty(2) && !IsInFront(2); });
    set(102, front.partyAccuracy, 100);
    set(127, front.partyEvasion, 100);
    if (Any(u, 0, 5, positive))
        set(103, level(kAilingFurySkill), 100);
    if (level(kLoweredCountSkill) >= 1)
        set(104, countUnits([&](const CUnit& m) { return Any(m, 10, 16, negative); }), 0);
    if (level(kPoisonedCountSkill) >= 1)
        set(105, countUnits([](const CUnit& m) { return m.EffectTable[kEffectPoison].value >= 1; }), 100);
    if (Any(u, 0, 6, positive) || Any(u, 10, 16, negative))
        set(107, level(kAfflictedFurySkill), 100);
    if (level(kInvertedAttackLossSkill) >= 1 && (u.EffectTable[10].value < 0 || u.EffectTable[12].value < 0))
        set(108, 1, 100);
    if (const int l = level(kLastStandSkill); l >= 1 && u.Hp < u.Stats[kStatMaxHp] * (l + 1) * 20 / 100)
        set(109, 1, 100);
    setHeld(110, kHarukaFrontPowerSkill, 0, [&] { return IsInFront(33); });
    if (level(kInvertedDefenceLossSkill) >= 1 && (u.EffectTable[11].value < 0 || u.EffectTable[13].value < 0))
        set(112, 1, 0);
    setHeld(113, kRazanFrontPowerSkill, 0, [&] { return IsInFront(17); });
    setHeld(115, kMireaFrontGuardSkill, 0, [&] { return IsInFront(4); });
    if (level(kDoubledLossSkill) >= 1 && Any(u, 10, 15, negative))
        set(117, 1, 0);
    if (level(kFallenAlliesSkill) >= 1)
        set(119, partyKnockouts, 0);
    if (level(kSilencedCountSkill) >= 1)
        set(120, countUnits([](const CUnit& m) { return m.EffectTable[kEffectSilence].value >= 1; }), 0);
    if (units[0] && units[0].get() != &u && fullFront)
        set(121, level(kFlankSkill), 0);
    setHeld(123, kNeneFrontGuardSkill, 0, [&] { return IsInFront(40); });
    if (slot == 3 && fullFront)
        set(124, level(kRearStrikeSkill), 0);
    if (slot == 0 && fullFront)
        set(125, level(kVanguardStrikeSkill), 0);
    if (level(kInvertedSpeedLossSkill) >= 1 && u.EffectTable[14].value < 0)
        set(126, 1, 0);
    for (const CompanionPassive& p : kCompanionPassives) {
        if (const int l = level(p.skill); l != 0)
            set(p.entry, l * companions(p.rosters), p.extra);
    }

    // Roster 47 shields the others against ailments and stat-downs, twice as well from the front row.
    if (u.Id != 47 && IsInParty(47)) {
        for (int s = 0; s < kPartySlots; ++s) {
            if (UnitId(s) != 47)
                continue;
            const int factor = IsInFront(47) ? 2 : 1;
            set(129, SkillLevel(s, kBodyWardSkill) * factor, 0);
            set(130, SkillLevel(s, kMindWardSkill) * factor, 0);
            break;
        }
    }
}
