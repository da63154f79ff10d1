#include "tables/inventory.h"

#include "tables/equip_list.h"

void GainItem(int id, int count)
{
    if (id < 0 || id >= kItemIds) {
        return;
    }
    EquipNum[id] = ClampItemCount(EquipNum[id] + count);
    EquipObtained[id] = 1;
}
