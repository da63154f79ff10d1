/*
 * Answers who stands in which slot, what skills and equipment they have and how full an HP bar is,
 * changing nothing in the battle. A unit supplies only its number; skills and equipment are then
 * looked up in the party's records under that number. Those look-ups pass over empty slots, so
 * they can be asked about a slot nobody fills.
 */
#include "battle/battle.h"
#include "party/party.h"

#include <algorithm>

int CBattle::UnitId(int slot) const
{
    return units[slot] ? units[slot]->Id : 0;
}

// An empty slot reads as number 0, so asking for roster 0 answers 1 whenever a front slot is
// empty.
int CBattle::IsInFront(int roster) const
{
    for (int slot = 0; slot < kFrontSlots; ++slot)
        if (UnitId(slot) == roster)
            return 1;
    return 0;
}

int CBattle::IsInParty(int roster) const
{
    for (int slot = 0; slot < kPartySlots; ++slot)
        if (UnitId(slot) == roster)
            return 1;
    return 0;
}

// Enemy slots answer 0 without looking at any record: an enemy's number is no roster number.
int CBattle::SkillLevel(int slot, int skill) const
{
    if (slot < 0 || slot >= kPartySlots || !units[slot])
        return 0;
    return party->SkillLevel(units[slot]->Id, skill);
}

int CBattle::FrontSkillLevel(int skill) const
{
    // The highest level counts, not the sum: levels 2 and 3 give 3.
    int best = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot)
        best = std::max(best, SkillLevel(slot, skill));
    return best;
}

int CBattle::PartySkillLevel(int skill) const
{
    int best = 0;
    for (int slot = 0; slot < kPartySlots; ++slot)
        best = std::max(best, SkillLevel(slot, skill));
    return best;
}

LearnedSkills CBattle::SlotSkills(int slot) const
{
    LearnedSkills skills;
    if (slot >= 0 && slot < kPartySlots && units[slot])
        party->AddSkillsTo(skills, units[slot]->Id);
    return skills;
}

LearnedSkills CBattle::FrontSkills() const
{
    LearnedSkills skills;
    for (int slot = 0; slot < kFrontSlots; ++slot)
        if (units[slot])
            party->AddSkillsTo(skills, units[slot]->Id);
    return skills;
}

int CBattle::HasEquipment(int slot, int item) const
{
    if (slot < 0 || slot >= kPartySlots || !units[slot])
        return 0;
    return party->HasEquipped(units[slot]->Id, item);
}

int CBattle::HpBand(int64_t hp, int64_t maxHp) const
{
    // A unit without a maximum counts as an empty bar instead of dividing by it.
    if (maxHp <= 0)
        return 5;
    // The division truncates, so a band starts only at its full mark: 749 of 1000 gives 74, band
    // 3.
    const int64_t p = hp * 100 / maxHp;
    if (p >= 100 || p < 0)
        return 1;
    if (p >= 75)
        return 2;
    if (p >= 50)
        return 3;
    if (p >= 25)
        return 4;
    return 5;
}
