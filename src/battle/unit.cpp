#include "battle/unit.h"

#include "party/character.h"
#include "platform/dx.h"

#include <algorithm>

CUnit::~CUnit()
{
    if (Picture != 0)
        dx_delete_image(Picture);
}

void CUnit::AddDropEntry(int item, int rate)
{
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
