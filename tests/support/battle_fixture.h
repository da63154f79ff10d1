// The smallest battle world: a party, a battle wired to it, party members built from their records and plain enemy
// units with neutral stats.
#pragma once

#include "battle/battle.h"
#include "party/party.h"

#include <algorithm>
#include <memory>

class BattleWorld {
public:
    BattleWorld()
    {
        battle->party = party.get();
        std::fill(std::begin(party->FormationSlots), std::end(party->FormationSlots), 0);
    }

    /// A joined roster member with neutral stats, no skills and no equipment, standing in slot.
    CUnit& Member(int slot, int roster)
    {
        CCharacter& record = Record(roster);
        party->JoinedFlag[roster] = 1;
        std::fill(std::begin(record.SkillSlots), std::end(record.SkillSlots), SkillSlot{});
        std::fill(std::begin(record.EquipSlots), std::end(record.EquipSlots), 0);
        Neutral(record.StatFinal);
        record.Hp = record.StatFinal[kStatMaxHp];
        record.Mp = record.StatFinal[kStatMaxMp];
        record.Tp = record.StatFinal[kStatMaxTp];
        battle->units[slot] = std::make_unique<CFriend>(record, battle.get(), slot);
        return *battle->units[slot];
    }

    /// A plain enemy unit (no turn logic) with neutral stats in slot.
    CUnit& Enemy(int slot, int id = 101)
    {
        auto unit = std::make_unique<CUnit>();
        unit->Battle = battle.get();
        unit->Side = 1;
        unit->Id = id;
        unit->Slot = slot;
        Neutral(unit->Stats);
        unit->Hp = unit->Stats[kStatMaxHp];
        battle->units[slot] = std::move(unit);
        return *battle->units[slot];
    }

    /// Gives the roster member skill at level (in the first free skill slot).
    void Learn(int roster, int skill, int level)
    {
        auto& slots = Record(roster).SkillSlots;
        *std::ranges::find(slots, 0, &SkillSlot::Id) = { skill, level };
    }

    void Equip(int roster, int item)
    {
        auto& slots = Record(roster).EquipSlots;
        *std::ranges::find(slots, 0) = item;
    }

    CCharacter& Record(int roster) { return *party->Characters[roster]; }
    CUnit& Unit(int slot) { return *battle->units[slot]; }

    std::unique_ptr<CParty> party = std::make_unique<CParty>();
    std::unique_ptr<CBattle> battle = std::make_unique<CBattle>();

private:
    /// HP 1,000, MP 100, TP 10, every battle stat 100, every affinity 100, no resistances.
    static void Neutral(int64_t* stats)
    {
        stats[kStatMaxHp] = 1000;
        stats[kStatMaxMp] = 100;
        stats[kStatMaxTp] = 10;
        std::fill(stats + kStatAttack, stats + kStatAccuracy + 1, 100);
        std::fill(stats + kStatAffinity, stats + kStatAffinity + 9, 100);
    }
};
