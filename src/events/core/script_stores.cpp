/*
 * Evaluates the conditions and carries out the stores that event rows describe, against the event
 * flags, the item counts and the party. `ApplyStores` walks its rows in order and asks `Holds`
 * about each one, which compares the number `Measured` reads with the row's value. Measuring an id
 * out of range gives 0. Each store takes effect at once, so a later row sees what an earlier one
 * wrote.
 */
#include "events/core/script_stores.h"

#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"

#include <algorithm>

namespace {

// Id 0 is refused, so a condition left at its default id of 0 names no item and measures 0.
bool ValidItem(int id)
{
    return id >= 1 && id < kItemIds;
}

bool ValidRoster(int id)
{
    return id >= 1 && id < kRosterSize;
}

} // namespace

int Measured(const Condition& c, const CEventList& events, const CParty& party)
{
    switch (c.measure) {
    case Measure::Always: return 0;
    case Measure::Flag: return c.id >= 0 && c.id < CEventList::kFlagCount ? events.EventFlag[c.id] : 0;
    case Measure::ItemCount: return ValidItem(c.id) ? EquipNum[c.id] : 0;
    case Measure::Obtained: return ValidItem(c.id) ? EquipObtained[c.id] : 0;
    case Measure::BattleCount:
        return ValidRoster(c.id) && party.Characters[c.id] ? party.Characters[c.id]->BattlePoints : 0;
    case Measure::Joined: return ValidRoster(c.id) && party.Joined(c.id) ? 1 : 0;
    case Measure::JoinedCount: return party.JoinedCount();
    case Measure::DefeatedKinds:
        // Entry 0 is left out, since enemy numbers start at 1; counts of 0, 3 and 1 in entries 1
        // to 3 add two kinds.
        return int(std::count_if(std::begin(party.DefeatCount) + 1, std::end(party.DefeatCount),
            [](std::int32_t count) { return count >= 1; }));
    case Measure::DefeatCount: return c.id >= 1 && c.id < kEnemyNumbers ? party.DefeatCount[c.id] : 0;
    case Measure::DropsCollected: return party.DropsReceived;
    case Measure::WandererVictories: return party.WanderersDefeated;
    case Measure::DoneFlags:
        return int(std::ranges::count_if(c.ids,
            [&](int flag) { return flag >= 0 && flag < CEventList::kFlagCount && events.EventFlag[flag] >= 2; }));
    }
    return 0;
}

bool Holds(const Condition& c, const CEventList& events, const CParty& party)
{
    // Answered before the comparison: `Always` measures 0, so a row with `AtLeast` 1 would
    // otherwise fail.
    if (c.measure == Measure::Always)
        return true;
    const int measured = Measured(c, events, party);
    switch (c.compare) {
    case Compare::Equal: return measured == c.value;
    case Compare::NotEqual: return measured != c.value;
    case Compare::AtLeast: return measured >= c.value;
    case Compare::Below: return measured < c.value;
    }
    return false;
}

void JoinRoster(CParty& party, int member)
{
    // A second join changes nothing, so experience and skill points gained since the first are
    // kept.
    if (!ValidRoster(member) || party.Joined(member) || !party.Characters[member])
        return;
    party.JoinedFlag[member] = 1;
    party.Characters[member]->Exp = party.TotalExp;
    party.Characters[member]->SkillPoints = 3;
}

void ApplyStores(std::span<const Store> stores, CEventList& events, CParty& party)
{
    for (const Store& store : stores) {
        // Tested just before its own store: after a row that sets flag 5 to 1, a row that needs
        // flag 5 equal to 0 is skipped.
        if (!Holds(store.when, events, party))
            continue;
        const int id = store.id;
        switch (store.kind) {
        case StoreKind::Flag:
            if (id >= 0 && id < CEventList::kFlagCount)
                events.EventFlag[id] = store.value;
            break;
        case StoreKind::ItemSet:
            if (ValidItem(id)) {
                EquipNum[id] = std::clamp(store.value, 0, kMaxItemCount);
                EquipObtained[id] = 1;
            }
            break;
        case StoreKind::ItemAdd: GainItem(id, store.value); break;
        case StoreKind::ItemSubtract:
            if (ValidItem(id))
                EquipNum[id] = std::max(0, EquipNum[id] - store.value);
            break;
        case StoreKind::ItemZero:
            if (ValidItem(id))
                EquipNum[id] = 0;
            break;
        case StoreKind::ItemSetIfZero:
            if (ValidItem(id)) {
                // Marked obtained even when the bag already holds some; a count of 3 stays 3.
                EquipObtained[id] = 1;
                if (EquipNum[id] == 0)
                    EquipNum[id] = 1;
            }
            break;
        case StoreKind::Join: JoinRoster(party, id); break;
        case StoreKind::ToggleFlag:
            if (id >= 0 && id < CEventList::kFlagCount)
                events.EventFlag[id] = events.EventFlag[id] == 0 ? 1 : 0;
            // Any value but 0 goes back to 0, so a flag at 2 becomes 0, not 1.
            break;
        case StoreKind::BossRecord:
            if (id >= 1 && id < kEnemyNumbers)
                party.DefeatCount[id] = store.value == kAverageLevel ? party.AverageLevel() : store.value;
            break;
        }
    }
}
