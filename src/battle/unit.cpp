/*
 * Gives battle units their shared behaviour: drawing a target slot, collecting drops and releasing
 * the picture, plus building a party unit from a character record. The target draw asks the owning
 * battle which slots are occupied and who holds the decoy skill, so Battle must be set before it
 * runs.
 */
#include "battle/unit.h"

#include "battle/battle.h"
#include "party/character.h"
#include "platform/dx.h"
#include "tables/subclass_skill_rows.h"

#include <algorithm>
#include <initializer_list>

CUnit::~CUnit()
{
    if (Picture != 0)
        dx_delete_image(Picture);
}

int CUnit::PickTarget(int mode) const
{
    int weights[kSlotCount] = {};
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (Battle->UnitId(slot) != 0)
            weights[slot] = Battle->SkillLevel(slot, passive_rule::kDecoy.skill) >= 1 ? passive_rule::kDecoy.weight : 1;

    // Confines the lottery to the front row and skews it by position; an empty slot stays at 0
    // whatever its factor.
    const auto scaleFront = [&](std::initializer_list<int> factors) {
        std::fill(weights + kFrontSlots, weights + kSlotCount, 0);
        int slot = 0;
        for (int factor : factors)
            weights[slot++] *= factor;
    };
    switch (mode) {
    case kPickFrontTowardFirst: scaleFront({ 60, 30, 10, 3 }); break;
    case kPickFrontEvenly: scaleFront({ 20, 20, 20, 20 }); break;
    case kPickFrontTowardLast: scaleFront({ 10, 20, 30, 40 }); break;
    case kPickForemost:
        for (int slot = 0; slot < kFrontSlots; ++slot)
            if (weights[slot] != 0)
                return slot;
        // With the front row empty the lottery runs over every occupied slot.
        break;
    case kPickEnemySide:
        std::fill(weights, weights + kPartySlots, 0);
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            weights[slot] *= 20;
        break;
    default: break;
    }
    int total = 0;
    for (int w : weights)
        total += w;
    if (total == 0)
        return -1;
    // Each slot owns as many tickets as its weight. With weights 60, 0, 10 the total is 70, and
    // ticket 65 passes slot 0 with 5 left, cannot match slot 1 and picks slot 2.
    int ticket = dx_get_rand(total - 1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (ticket < weights[slot])
            return slot;
        ticket -= weights[slot];
    }
    return -1;
}

void CUnit::AddDropEntry(int item, int rate)
{
    // An entry counts as free while its item is 0, so storing item 0 reserves nothing.
    const auto free = std::ranges::find(DropTable, 0, &DropEntry::item);
    if (free != std::end(DropTable))
        *free = { item, rate };
}

CFriend::CFriend(const CCharacter& record, CBattle* battle, int slot)
{
    Battle = battle;
    Side = 0;
    Id = record.Number;
    Slot = slot;
    Name = record.ShortName;
    Level = record.Level;
    HpRegen = record.HpRegen;
    MpRegen = record.MpRegen;
    Hp = record.Hp;
    Mp = record.Mp;
    Tp = record.Tp;
    std::copy_n(record.StatFinal, kStatSlots, Stats);
    // One stat-down resistance per stat, all from the record's single one.
    std::fill(Stats + kStatSlots, Stats + kUnitStatCount, record.StatFinal[kStatDownResist]);
}
